#pragma once

#include <QColor>
#include <QPalette>
#include <QtGlobal>

// Colours as the old platform stores them: a 32-bit number with red in the
// lowest byte, then green, then blue. A number with the top bit set stands
// for a system colour: 0x80000000 plus the index of the colour (15 button
// face, 17 grey text, ...). System colours follow the application palette.
namespace OleColor {

constexpr quint32 SystemFlag = 0x80000000u;
constexpr quint32 ButtonFace = 0x8000000Fu;
constexpr quint32 ButtonShadow = 0x80000010u;
constexpr quint32 GrayText = 0x80000011u;
constexpr quint32 ButtonText = 0x80000012u;
constexpr quint32 WindowBackground = 0x80000005u;
constexpr quint32 WindowText = 0x80000008u;

constexpr bool isSystem(quint32 c)
{
    return (c & SystemFlag) != 0;
}
constexpr quint32 rgb(int r, int g, int b)
{
    return quint32(r & 0xFF) | (quint32(g & 0xFF) << 8) | (quint32(b & 0xFF) << 16);
}

// The colour a number stands for. A system index the platform never had
// gives black, as the old system call did.
QColor toQColor(quint32 value, const QPalette& palette);
QColor toQColor(quint32 value);
// The number of a colour (never a system colour; alpha is dropped).
quint32 fromQColor(const QColor& color);

} // namespace OleColor
