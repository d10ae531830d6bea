#include "page/Grid.h"
#include "page/ScrollLayout.h"

#include <gtest/gtest.h>

TEST(Grid, SnapsWithHalvesToEvenAndTruncation)
{
    struct Case { double v; int tpp, U; double want; } cases[] = {
        // unit 5 at 15 twips per pixel: one step is 75 twips
        {74, 15, 5, 0}, {75, 15, 5, 75}, {149, 15, 5, 75}, {150, 15, 5, 150},
        {112.5, 15, 5, 75},  // 112.5 rounds to 112
        {74.5, 15, 5, 0},    // 74.5 rounds to 74
        {75.5, 15, 5, 75},   // 75.5 rounds to 76
        {-74, 15, 5, 0}, {-75, 15, 5, -75}, {-149, 15, 5, -75}, {0, 15, 5, 0},
        // other units
        {119, 15, 8, 0}, {120, 15, 8, 120}, {359.9, 15, 8, 360}, {299, 15, 10, 150},
        {1e6, 15, 5, 999975},
        // a unit below 1 counts as 1 (never a division by zero)
        {44, 15, 0, 30}, {44, 15, -3, 30},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Grid::Snap(c.v, c.tpp, c.U), c.want) << c.v << " U=" << c.U;
    EXPECT_EQ(Grid::roundHalfEven(2.5), 2);
    EXPECT_EQ(Grid::roundHalfEven(3.5), 4);
    EXPECT_EQ(Grid::roundHalfEven(-2.5), -2);
    EXPECT_EQ(Grid::roundHalfEven(1e300), std::numeric_limits<int>::max());
}

TEST(Grid, DotsStartOneTwipInAndStayInside)
{
    // 1500 pixels at unit 5: 150 dots every 150 twips, the first at 1.
    const Grid::DotAxis a = Grid::Dots(1500 * 15, 15, 5);
    EXPECT_EQ(a.first, 1);
    EXPECT_EQ(a.step, 150);
    EXPECT_EQ(a.count, 150);
    EXPECT_LE(a.at(a.count - 1), 1500 * 15);
    EXPECT_EQ(Grid::Dots(151, 15, 5).count, 2); // 1 and 151
    EXPECT_EQ(Grid::Dots(150, 15, 5).count, 1);
    EXPECT_EQ(Grid::Dots(0, 15, 5).count, 0);
    EXPECT_EQ(Grid::Dots(1500 * 15, 15, 8).step, 240);
}

TEST(Grid, RescalingPutsCoordinatesOnTheNewGrid)
{
    const double r = Grid::RescaleRatio(800, 1600);
    EXPECT_EQ(r, 2.0);
    EXPECT_EQ(Grid::RescaleCoordinate(1500, r, 15, 5), 3000);
    EXPECT_EQ(Grid::RescaleCoordinate(1512, r, 15, 5), 3000); // 3024 is not on the grid
    EXPECT_EQ(Grid::RescaleCoordinate(1000, Grid::RescaleRatio(600, 1200), 15, 5), 1950);
    EXPECT_EQ(Grid::RescaleCoordinate(310, Grid::RescaleRatio(1000, 640), 15, 5), 150);
    // An old size of 0 (or less) keeps positions and only snaps them.
    EXPECT_EQ(Grid::RescaleRatio(0, 1600), 1.0);
    EXPECT_EQ(Grid::RescaleRatio(800, 0), 1.0);
    EXPECT_EQ(Grid::RescaleCoordinate(1512, Grid::RescaleRatio(0, 1600), 15, 5), 1500);
}

TEST(Grid, LineHitAtTheSnappedPoint)
{
    struct Case { double x1, y1, x2, y2, sx, sy; bool hit; } cases[] = {
        {150, 0, 150, 750, 150, 300, true},   // vertical: same x, y within
        {150, 0, 150, 750, 225, 300, false},  // another x
        {150, 0, 150, 750, 150, 825, false},  // beyond the end
        {150, 750, 150, 0, 150, 750, true},   // ends either way, bounds included
        {0, 300, 1500, 300, 750, 300, true},  // horizontal
        {0, 300, 1500, 300, 750, 375, false},
        {0, 0, 1500, 1500, 750, 750, true},   // slanted: height at sx snapped
        {0, 0, 1500, 1500, 750, 675, false},
        {0, 0, 1500, 750, 300, 150, true},    // 150 on the grid
        {0, 0, 1500, 700, 300, 75, true},     // 140 snaps to 75
        {0, 0, 1500, 1500, 1575, 1575, false}, // on the prolongation only
    };
    for (const Case& c : cases)
        EXPECT_EQ(Grid::LineHit(c.x1, c.y1, c.x2, c.y2, c.sx, c.sy, 5), c.hit)
            << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2 << " at " << c.sx << "," << c.sy;
}

TEST(ScrollLayout, BarsFollowTheOverhang)
{
    const int bw = 240, bh = 240; // 16 pixels
    const ScrollBarState none;
    // Smaller in both directions: nothing shown.
    ScrollLayout l = LayoutScrollBars(9000, 6000, 6000, 4500, bw, bh, none, none);
    EXPECT_FALSE(l.h.visible);
    EXPECT_FALSE(l.v.visible);
    EXPECT_FALSE(l.holeVisible);

    // Wider only: the horizontal bar across the whole width.
    l = LayoutScrollBars(9000, 6000, 12000, 4500, bw, bh, none, none);
    EXPECT_TRUE(l.h.visible);
    EXPECT_FALSE(l.v.visible);
    EXPECT_EQ(l.h.max, 3000);
    EXPECT_EQ(l.hBar, QRect(0, 6000 - bh, 9000, bh));
    EXPECT_EQ(l.h.smallChange, 30);
    EXPECT_EQ(l.h.largeChange, 300);

    // Wider, and high enough to overhang once the bar takes its room: both,
    // the maxima counting the other bar at once.
    l = LayoutScrollBars(9000, 6000, 12000, 5900, bw, bh, none, none);
    EXPECT_TRUE(l.h.visible);
    EXPECT_TRUE(l.v.visible);
    EXPECT_EQ(l.h.max, 12000 - (9000 - bw));
    EXPECT_EQ(l.v.max, 5900 - (6000 - bh));
    EXPECT_EQ(l.hBar.width(), 9000 - bw);
    EXPECT_EQ(l.vBar.height(), 6000 - bh);
    EXPECT_TRUE(l.holeVisible);
    EXPECT_EQ(l.hole, QRect(9000 - bw, 6000 - bh, bw, bh));
}

TEST(ScrollLayout, PositionKeepsItsShareAndNoSizeIsTooLarge)
{
    ScrollBarState h;
    h.visible = true;
    h.max = 1000;
    h.value = 400;
    // SW 3000, W 4500: maximum 1500, position 400 of 1000 becomes 600.
    ScrollLayout l = LayoutScrollBars(3000, 9000, 4500, 3000, 240, 240, h, {});
    EXPECT_EQ(l.h.max, 1500);
    EXPECT_EQ(l.h.value, 600);
    // A smaller maximum clamps the position first.
    h.value = 900;
    l = LayoutScrollBars(3000, 9000, 3500, 3000, 240, 240, h, {});
    EXPECT_EQ(l.h.max, 500);
    EXPECT_EQ(l.h.value, 250);
    // Back to fitting: hidden, at 0.
    l = LayoutScrollBars(3000, 9000, 2000, 3000, 240, 240, h, {});
    EXPECT_FALSE(l.h.visible);
    EXPECT_EQ(l.h.value, 0);
    // A sheet of 10000 pixels overhangs far beyond 16 bits.
    l = LayoutScrollBars(15000, 12000, 150000, 150000, 240, 240, {}, {});
    EXPECT_EQ(l.h.max, 150000 - (15000 - 240));
    EXPECT_EQ(l.v.max, 150000 - (12000 - 240));
}
