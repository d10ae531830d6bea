#include "page/Gestures.h"
#include "page/DrawnElements.h"

#include <QLocale>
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

TEST(Gestures, TheMarkOfADraggedLineStaysOnTheWorkArea)
{
    struct Case
    {
        int p1, p2, d, m1, m2, limit;
        int r1, r2;
    } cases[] = {
        {300, 900, 150, 300, 900, 3000, 450, 1050},     // inside: moved
        {900, 300, 150, 900, 300, 3000, 1050, 450},     // either direction
        {300, 900, 2100, 2250, 2850, 3000, 2250, 2850}, // past the far edge: stays
        {300, 900, -450, 0, 600, 3000, 0, 600},         // left end held at 0, right end kept
        {900, 300, -450, 600, 0, 3000, 600, 0},         // the mirror case
        {300, 300, -600, 75, 75, 3000, 75, 0},          // zero length counts as the mirror case
        {300, 900, 2100, 300, 900, 3000, 300, 900},     // e2 == limit does not move it either
    };
    for (const Case& c : cases) {
        const QPair<int, int> r = LineRuleAxis(c.p1, c.p2, c.d, c.m1, c.m2, c.limit);
        EXPECT_EQ(r.first, c.r1) << c.p1 << "," << c.p2 << " by " << c.d;
        EXPECT_EQ(r.second, c.r2) << c.p1 << "," << c.p2 << " by " << c.d;
    }
    // Both axes at once: right of the edge horizontally, still following vertically.
    EXPECT_EQ(
        LineRule(QLine(2700, 300, 2850, 600), 300, 150, QLine(2700, 300, 2850, 600), 3000, 3000),
        QLine(2700, 450, 2850, 750));
}

TEST(Gestures, HandlesFramesScrollingAndTheReadout)
{
    EXPECT_EQ(CentredHandle(1500, 150), 1425);
    EXPECT_EQ(CentredHandle(1500, 151), 1425);
    EXPECT_EQ(ClampFrame(-15, 1000), 0);
    EXPECT_EQ(ClampFrame(1200, 1000), 1000);
    EXPECT_EQ(ClampFrame(-15, -300), -300); // a frame larger than the room
    // Below the visible part one step down, above it one step up, held in range.
    EXPECT_EQ(AutoScroll(100, 1000, 10, 700, 600), 110);
    EXPECT_EQ(AutoScroll(995, 1000, 10, 700, 600), 1000);
    EXPECT_EQ(AutoScroll(100, 1000, 10, -5, 600), 90);
    EXPECT_EQ(AutoScroll(5, 1000, 10, -5, 600), 0);
    EXPECT_EQ(AutoScroll(100, 1000, 10, 300, 600), 100);

    EXPECT_EQ(Readout("X=", 975, 15), "X=65");
    QLocale::setDefault(QLocale(QLocale::Italian));
    EXPECT_EQ(Readout("X=", 1234, 15), "X=82,26667");
    EXPECT_EQ(Readout("X=", 15000, 15), "X=1000");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(Readout("X=", 15000, 15), "X=1000");
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(Readout("Y=", 1234, 15), "Y=82.26667");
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
