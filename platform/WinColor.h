#pragma once

#include <QColor>

// Colours as the stored files and skins write them: 32-bit numbers with red
// in the low byte, then green, then blue. A number with the top bit set names
// a system colour (0x80000000 + index), taken from the application palette.
namespace WinColor {

QColor toQColor(quint32 value);
// The number of a colour (never a system colour).
quint32 fromQColor(const QColor& c);
// The number written as text in decimal, possibly negative ("-2147483633").
bool parse(const QString& text, quint32& value);

constexpr quint32 Magenta = 0xFF00FF;
constexpr quint32 Silver = 0xC0C0C0;

} // namespace WinColor
