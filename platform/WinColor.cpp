#include "platform/WinColor.h"

#include "platform/OleColor.h"
#include "platform/TextNumber.h"

#include <QGuiApplication>
#include <QPalette>

namespace WinColor {

// One mapping of colour numbers for the whole program: the band and button
// code reads them through OleColor, skins and files through these names.
QColor toQColor(quint32 value) { return OleColor::toQColor(value); }

quint32 fromQColor(const QColor& c) { return OleColor::fromQColor(c); }

bool parse(const QString& text, quint32& value)
{
    bool ok = false;
    const double d = TextNumber::leadingNumber(text.trimmed(), &ok);
    if (!ok || d < -2147483648.0 || d > 4294967295.0)
        return false;
    value = d < 0 ? quint32(qint32(d)) : quint32(d);
    return true;
}

} // namespace WinColor
