#include "platform/WinColor.h"

#include "platform/TextNumber.h"

#include <QGuiApplication>
#include <QPalette>

namespace WinColor {

namespace {
QColor systemColor(quint32 index)
{
    const QPalette pal = QGuiApplication::palette();
    switch (index) {
    case 1:
        return pal.color(QPalette::Window); // desktop
    case 5:
        return pal.color(QPalette::Base); // window background
    case 6:
        return pal.color(QPalette::Dark); // window frame
    case 8:
        return pal.color(QPalette::Text); // window text
    case 13:
        return pal.color(QPalette::Highlight);
    case 14:
        return pal.color(QPalette::HighlightedText);
    case 15:
        return pal.color(QPalette::Button); // button face
    case 16:
        return pal.color(QPalette::Mid); // button shadow
    case 17:
        return pal.color(QPalette::Disabled, QPalette::Text); // grey text
    case 18:
        return pal.color(QPalette::ButtonText);
    case 20:
        return pal.color(QPalette::Light); // button highlight
    case 23:
        return pal.color(QPalette::ToolTipText);
    case 24:
        return pal.color(QPalette::ToolTipBase);
    default:
        return pal.color(QPalette::Window);
    }
}
} // namespace

QColor toQColor(quint32 value)
{
    if (value & 0x80000000u)
        return systemColor(value & 0xFFu);
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

quint32 fromQColor(const QColor& c)
{
    const QColor rgb = c.toRgb();
    return quint32(rgb.red()) | (quint32(rgb.green()) << 8) | (quint32(rgb.blue()) << 16);
}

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
