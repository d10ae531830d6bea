#include "page/Gestures.h"
#include "page/DrawnElements.h"

#include <gtest/gtest.h>

using namespace Gestures;

// 15 twips per pixel and a grid of 5 pixels: a grid step is 75 twips.
TEST(Gestures, TheMovedPointerSnapsAndStopsAtTheFarEdgesOnly)
{
    struct Case
    {
        float v;
        int length;
        float snapped;
    } cases[] = {
        {1000, 15000, 975},  {74, 15000, 0},        {-30, 15000, 0},       {-100, 15000, -75},
        {-150, 15000, -150}, {16000, 15000, 15000}, {15010, 15010, 15000}, {20000, 15010, 15010},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SnapMove(c.v, 15, 5, c.length), c.snapped) << c.v << " in " << c.length;
}

TEST(Gestures, ADrawnBoxStartsAtThePressPointAndIsAtLeastOneStep)
{
    struct Case
    {
        float sx, sy;
        QRect box;
    } cases[] = {
        {1500, 1200, QRect(750, 600, 750, 600)}, // plain drag right and down
        {825, 675, QRect(750, 600, 75, 75)},     // exactly one grid step
        {750, 600, QRect(750, 600, 150, 150)},   // released where pressed
        {300, 1200, QRect(750, 600, 150, 600)},  // left of the press point
        {1500, 0, QRect(750, 600, 750, 150)},    // above it
        {780, 610, QRect(750, 600, 150, 150)},   // less than a step
    };
    for (const Case& c : cases)
        EXPECT_EQ(StretchRect(750, 600, c.sx, c.sy, 15, 15, 5), c.box) << c.sx << "," << c.sy;
    // A grid of 10 pixels doubles the default.
    EXPECT_EQ(StretchRect(750, 600, 750, 600, 15, 15, 10), QRect(750, 600, 300, 300));
}

TEST(Gestures, TheBandSpansFromThePressPointInEveryDirection)
{
    EXPECT_EQ(BandRect(1500, 1500, 2250, 1800), QRect(1500, 1500, 750, 300));
    EXPECT_EQ(BandRect(1500, 1500, 750, 1050), QRect(750, 1050, 750, 450));
    EXPECT_EQ(BandRect(1500, 1500, 1500, 1500), QRect(1500, 1500, 0, 0));
}

TEST(Gestures, TheBandScrollsOneSmallStepWhenPulledOutOfTheVisiblePart)
{
    // Below the visible part one step down, above it one step up, held in range.
    EXPECT_EQ(AutoScroll(100, 1000, 10, 700, 600), 110);
    EXPECT_EQ(AutoScroll(995, 1000, 10, 700, 600), 1000);
    EXPECT_EQ(AutoScroll(100, 1000, 10, -5, 600), 90);
    EXPECT_EQ(AutoScroll(5, 1000, 10, -5, 600), 0);
    EXPECT_EQ(AutoScroll(100, 1000, 10, 300, 600), 100);
}

TEST(LabelOrientation, AVerticalCaptionHoldsOneCharacterPerLine)
{
    const QString crlf = "\r\n";
    struct Case
    {
        QString caption, field, result;
    } cases[] = {
        {"ABC", "1", "A" + crlf + "B" + crlf + "C"},
        {"A" + crlf + "B" + crlf + "C", "0", "ABC"},
        {"A" + crlf + "B" + crlf + "C", "1", "A" + crlf + "B" + crlf + "C"}, // twice is once
        {"X", "1", "X"},
        {"", "1", ""},
        {"", "0", ""},
        {"A" + crlf + "B", "", "AB"},                  // empty orientation is horizontal
        {"AB", "vertical", "AB"},                      // only "1" is vertical
        {"A\rB", "1", "A" + crlf + "\r" + crlf + "B"}, // a lone CR stays, as a character
        {QString::fromUtf8("a\xF0\x9F\x94\x94"), "1",
         "a" + crlf + QString::fromUtf8("\xF0\x9F\x94\x94")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OrientedCaption(c.caption, c.field), c.result) << c.caption.toStdString();
}
