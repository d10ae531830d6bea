#pragma once

#include <QWidget>

// A widget's own settings, whatever its parents are. Stored settings are
// read with these: while a parent is disabled or hidden (a save shows a wait
// window that disables the main window) the effective state of a child is
// not what the user set on it.
namespace OwnState {

inline bool enabled(const QWidget* w)
{
    return w && !w->testAttribute(Qt::WA_ForceDisabled);
}
inline bool visible(const QWidget* w)
{
    return w && !w->isHidden();
}

} // namespace OwnState
