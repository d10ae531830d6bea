#include "widgets/lighting/CommandLayout.h"

#include "tests/widgets/QtPrinters.h"

#include <gtest/gtest.h>

namespace {
CommandLayoutInput input(double W, double H, bool up, bool down, int pressMode = 0)
{
    CommandLayoutInput in;
    in.W = W;
    in.H = H;
    in.visibleUp = up;
    in.visibleDown = down;
    in.pressMode = pressMode;
    return in;
}
} // namespace

TEST(CommandLayout, TwoHalvesShareTheHeight)
{
    struct Case
    {
        double H;
        double upH, downTop, downH;
    } cases[] = {
        {600, 300, 300, 300}, {601, 300, 300, 315}, {615, 307, 307, 322},
        {30, 15, 15, 15},     {15, 7, 7, 22},       {0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const CommandLayout l = layoutCommandButton(input(900, c.H, true, true));
        EXPECT_TRUE(l.moved);
        EXPECT_EQ(l.up, QRectF(0, 0, 900, c.upH)) << c.H;
        EXPECT_EQ(l.down, QRectF(0, c.downTop, 900, c.downH)) << c.H;
        EXPECT_FALSE(l.sliderShown);
    }
}

TEST(CommandLayout, OneHalfCoversTheWidget)
{
    CommandLayout l = layoutCommandButton(input(900, 601, true, false));
    EXPECT_EQ(l.up, QRectF(0, 0, 900, 601));
    l = layoutCommandButton(input(900, 601, false, true, 0));
    EXPECT_EQ(l.down, QRectF(0, 0, 900, 601));
    EXPECT_FALSE(l.sliderShown);
    l = layoutCommandButton(input(900, 601, false, false));
    EXPECT_FALSE(l.moved);
}

TEST(CommandLayout, DimmerSliderAboveTheLowerHalf)
{
    struct Case
    {
        double H;
        int perc, fixed, M;
        bool vedi;
        double sliderH, downTop, downH;
        int value;
        bool downOnTop;
    } cases[] = {
        {1000, 33, 0, 0, true, 330, 330, 670, 20, false},
        {1000, 0, 400, 5, true, 400, 400, 600, 60, false},
        {1000, 50, 0, 9, true, 500, 500, 500, 100, false},
        {1001, 50, 0, 1, true, 500, 500, 515.5, 20, false}, // 500.5 + one pixel
        {1000, 0, 0, 0, true, 500, 500, 500, 20, false},    // both 0: half the height
        {1000, 0, 1500, 0, true, 1000, 1000, 0, 20, false}, // slider taller than the widget
        {1000, 120, 0, 0, true, 1000, 1000, 0, 20, false},
        {1000, 33, 0, 0, false, 330, 0, 1000, 20, true},
    };
    for (const auto& c : cases) {
        CommandLayoutInput in = input(900, c.H, false, true, 3);
        in.percSliderHeight = c.perc;
        in.sliderHeight = c.fixed;
        in.configuratoreM = c.M;
        in.vediSlider = c.vedi;
        const CommandLayout l = layoutCommandButton(in);
        EXPECT_TRUE(l.sliderShown);
        EXPECT_EQ(l.slider, QRectF(0, 0, 900, c.sliderH)) << c.H << " " << c.perc;
        EXPECT_EQ(l.down, QRectF(0, c.downTop, 900, c.downH)) << c.H << " " << c.perc;
        EXPECT_EQ(l.sliderValue, c.value);
        EXPECT_EQ(l.downOnTop, c.downOnTop);
    }
}
