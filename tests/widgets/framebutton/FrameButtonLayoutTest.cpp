// Where the frame button puts its halves and its slider.
#include "widgets/framebutton/FrameButtonLayout.h"

#include <gtest/gtest.h>

// Each row gives a size, the switches and slider settings, and the rectangles expected from one
// layoutFrameButton call. In the rows with a double command the slider stays hidden although vedi
// is true; in the rows with a single command there is no upper half.
TEST(FrameButtonLayout, HalvesAndSliderByCommandAndSliderSettings)
{
    // The percentage counts against the whole height: 25 of 600 gives a slider of 150 and leaves
    // 450 for the button. A fixed sh of 225 leaves 600 - 225 = 375. With sh and perc both 0 the
    // height is halved. At 615 the upper half of a double command is cut to 307, while a single
    // command keeps 307.5.
    struct Case
    {
        const char* name;
        double W, H;
        bool doppio, vedi;
        int pos, sh, perc;
        QRectF up, down, slider;
        bool upShown, sliderShown;
    } cases[] = {
        {"double",
         1500,
         600,
         true,
         true,
         0,
         0,
         50,
         {0, 0, 1500, 300},
         {0, 300, 1500, 300},
         {},
         true,
         false},
        {"double, odd",
         1500,
         615,
         true,
         true,
         0,
         0,
         50,
         {0, 0, 1500, 307},
         {0, 307, 1500, 322},
         {},
         true,
         false},
        {"no slider", 1500, 600, false, false, 1, 225, 25, {}, {0, 0, 1500, 600}, {}, false, false},
        {"above, 25 %",
         1500,
         600,
         false,
         true,
         0,
         0,
         25,
         {},
         {0, 150, 1500, 450},
         {0, 0, 1500, 150},
         false,
         true},
        {"below, fixed",
         1500,
         600,
         false,
         true,
         1,
         225,
         0,
         {},
         {0, 0, 1500, 375},
         {0, 375, 1500, 225},
         false,
         true},
        {"below, halves",
         1500,
         600,
         false,
         true,
         1,
         0,
         0,
         {},
         {0, 0, 1500, 300},
         {0, 300, 1500, 300},
         false,
         true},
        {"below, halves, odd",
         1500,
         615,
         false,
         true,
         1,
         0,
         0,
         {},
         {0, 0, 1500, 307.5},
         {0, 307.5, 1500, 322},
         false,
         true},
        {"zero high",
         1500,
         0,
         false,
         true,
         0,
         0,
         50,
         {},
         {0, 0, 1500, 0},
         {0, 0, 1500, 0},
         false,
         true},
    };
    for (const Case& c : cases) {
        FrameButtonLayoutInput in;
        in.W = c.W;
        in.H = c.H;
        in.CMD_Doppio = c.doppio;
        in.VediSlider = c.vedi;
        in.SliderPos = c.pos;
        in.SliderHeight = c.sh;
        in.PercSliderHeight = c.perc;
        const FrameButtonLayout l = layoutFrameButton(in);
        EXPECT_EQ(l.upShown, c.upShown) << c.name;
        EXPECT_EQ(l.sliderShown, c.sliderShown) << c.name;
        // The upper half and the slider are compared only when shown, so {} in the table is a
        // filler there and not an expected rectangle. The lower half is checked in every row, even
        // at height 0.
        if (c.upShown) {
            EXPECT_EQ(l.up, c.up) << c.name;
        }
        EXPECT_EQ(l.down, c.down) << c.name;
        if (c.sliderShown) {
            EXPECT_EQ(l.slider, c.slider) << c.name;
        }
    }
}
