#pragma once

#include <QCursor>
#include <QPixmap>
#include <QWidget>
#include <Qt>
#include <iterator>

// Mouse buttons, shift keys and mouse pointers as the controls of the old
// platform report and take them.
namespace MouseCodes {

enum Button
{
    Left = 1,
    Right = 2,
    Middle = 4
};
enum Shift
{
    ShiftKey = 1,
    CtrlKey = 2,
    AltKey = 4
};
enum Pointer
{
    Default = 0,
    Custom = 99
};

inline int buttons(Qt::MouseButtons b)
{
    return (b & Qt::LeftButton ? Left : 0) | (b & Qt::RightButton ? Right : 0) |
           (b & Qt::MiddleButton ? Middle : 0);
}

inline int shift(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? ShiftKey : 0) | (m & Qt::ControlModifier ? CtrlKey : 0) |
           (m & Qt::AltModifier ? AltKey : 0);
}

// The cursor of a pointer code (0 default .. 15 size all, 99 the custom
// icon); false when the control should use its default cursor.
inline bool cursorFor(int pointer, const QPixmap& icon, QCursor& out)
{
    static const Qt::CursorShape shapes[] = {
        Qt::ArrowCursor,     Qt::ArrowCursor,   Qt::CrossCursor,     Qt::IBeamCursor,
        Qt::ArrowCursor,     Qt::SizeAllCursor, Qt::SizeBDiagCursor, Qt::SizeVerCursor,
        Qt::SizeFDiagCursor, Qt::SizeHorCursor, Qt::UpArrowCursor,   Qt::WaitCursor,
        Qt::ForbiddenCursor, Qt::BusyCursor,    Qt::WhatsThisCursor, Qt::SizeAllCursor};
    if (pointer == Custom) {
        if (icon.isNull())
            return false;
        out = QCursor(icon);
        return true;
    }
    if (pointer <= Default || pointer >= int(std::size(shapes)))
        return false;
    out = QCursor(shapes[pointer]);
    return true;
}

// Gives the control the cursor of a pointer code, or its default cursor.
inline void applyPointer(QWidget* control, int pointer, const QPixmap& icon = {})
{
    QCursor c;
    if (cursorFor(pointer, icon, c))
        control->setCursor(c);
    else
        control->unsetCursor();
}

// A control whose pointer is one of its settings, kept with it: it can show
// another pointer for a while (the sheet's move pointer in design) and keep
// its own setting as it was.
class ShowsPointer
{
public:
    virtual void showPointer(int pointer) = 0;

protected:
    ~ShowsPointer() = default;
};

} // namespace MouseCodes
