/*
 * Converts between OLE colour numbers and QColor, with system colours looked up in a palette whose
 * entries are set to distinct values, so that a wrong role or group shows at once.
 */
#include "platform/OleColor.h"

#include <QApplication>
#include <gtest/gtest.h>

TEST(OleColor, NumbersAndSystemColours)
{
    QPalette pal;
    pal.setColor(QPalette::Active, QPalette::Button, QColor(1, 2, 3));
    pal.setColor(QPalette::Disabled, QPalette::Text, QColor(4, 5, 6));
    pal.setColor(QPalette::Active, QPalette::ButtonText, QColor(7, 8, 9));
    struct Case
    {
        // Red sits in the lowest byte, so 0x0000FF is red. With the top bit set the low part is an
        // index: 0x8000000F gives the button colour, and the unknown index 0xFF gives black.
        quint32 value;
        QColor expected;
    } cases[] = {
        {0x0000FF, QColor(255, 0, 0)},       {0xFF0000, QColor(0, 0, 255)},
        {0x00C0C0C0, QColor(192, 192, 192)}, {0xFF00FF, QColor(255, 0, 255)},
        {0x8000000F, QColor(1, 2, 3)},       {0x80000011, QColor(4, 5, 6)},
        {0x80000012, QColor(7, 8, 9)},       {0x800000FF, QColor(0, 0, 0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OleColor::toQColor(c.value, pal), c.expected) << std::hex << c.value;
    EXPECT_EQ(OleColor::fromQColor(QColor(255, 0, 255)), 0xFF00FFu);
    // The alpha of 40 is dropped, as the number holds only three channels.
    EXPECT_EQ(OleColor::fromQColor(QColor(10, 20, 30, 40)), OleColor::rgb(10, 20, 30));
    EXPECT_EQ(OleColor::toQColor(OleColor::fromQColor(QColor(12, 34, 56)), pal),
              QColor(12, 34, 56));
    EXPECT_TRUE(OleColor::isSystem(OleColor::GrayText));
    EXPECT_FALSE(OleColor::isSystem(0xFFFFFF));
}
