/*
 * Checks the pure layout calculations for the light actuator and the shutter, without creating a
 * widget. Each row fills an input struct, calls the layout function once and compares the returned
 * rectangles and flags. Lengths are in twips, 15 to a pixel, so picture sizes 1, 2 and 3 are 40,
 * 60 and 80 pixels square.
 */
#include "widgets/lighting/LightingLayout.h"

#include <gtest/gtest.h>

using namespace LightingLayout;

TEST(LightingLayout, ActuatorAtEveryPictureSize)
{
    // The level bar adds 135 twips below a fixed picture, so 600 becomes 735 high. At free size it
    // is taken from the given height instead: 1050 - 135 = 915.
    struct Case
    {
        int TipoIMM;
        bool bar, alarm;
        QSizeF current, last;
        QSizeF picture, size;
        bool setW, setH;
    } cases[] = {
        {1, false, false, {1, 1}, {}, {600, 600}, {600, 600}, true, true},
        {2, false, false, {1, 1}, {}, {900, 900}, {900, 900}, true, true},
        {3, false, false, {1, 1}, {}, {1200, 1200}, {1200, 1200}, true, true},
        {1, true, false, {1, 1}, {}, {600, 600}, {600, 735}, true, true},
        {2, true, false, {1, 1}, {}, {900, 900}, {900, 1035}, true, true},
        {3, true, false, {1, 1}, {}, {1200, 1200}, {1200, 1335}, true, true},
        // Free size keeps what the container gave; the bar takes the bottom.
        {4, false, false, {1500, 1050}, {}, {1500, 1050}, {1500, 1050}, true, true},
        {4, true, false, {1500, 1050}, {}, {1500, 915}, {1500, 1050}, true, true},
        // In alarm nothing is resized without bar, only the width with it.
        {3, false, true, {600, 600}, {}, {1200, 1200}, {600, 600}, false, false},
        {3, true, true, {600, 735}, {}, {1200, 1200}, {1200, 735}, true, false},
        // Another size keeps the last picture.
        {7, false, false, {10, 10}, {900, 900}, {900, 900}, {900, 900}, true, true},
    };
    for (const Case& c : cases) {
        ActuatorInput in;
        in.TipoIMM = c.TipoIMM;
        in.levelBar = c.bar;
        in.inAlarm = c.alarm;
        in.current = c.current;
        in.lastPicture = c.last;
        const ActuatorLayout out = layoutActuator(in);
        EXPECT_EQ(out.picture, c.picture) << c.TipoIMM << " bar " << c.bar;
        EXPECT_EQ(out.size, c.size) << c.TipoIMM << " bar " << c.bar;
        EXPECT_EQ(out.setWidth, c.setW) << c.TipoIMM;
        EXPECT_EQ(out.setHeight, c.setH) << c.TipoIMM;
        // Without a level bar the rectangle is not checked; with one it starts where the picture
        // ends and has the picture's width.
        if (c.bar) {
            EXPECT_EQ(out.bar, QRectF(0, c.picture.height(), c.picture.width(), 135));
        }
    }
}

TEST(LightingLayout, ShutterAtEveryPictureSize)
{
    // Stop button values are percentages of the picture. At size 2, a width of 30 gives 270 and a
    // left of -30 gives -270; since nothing may start below 0, the picture moves right by 270 and
    // the widget becomes 1170 wide. At free size the given width is shared: 1200 / 1.5 leaves 800
    // for the picture and 400 for the button.
    struct Case
    {
        int TipoIMM;
        bool Azionabile;
        QSizeF current;
        int SW, SH, SL, ST;
        QSizeF size;
        QRectF picture, stop;
    } cases[] = {
        {1, false, {}, 25, 100, 100, 0, {600, 600}, {0, 0, 600, 600}, {}},
        {1, true, {}, 25, 100, 100, 0, {750, 600}, {0, 0, 600, 600}, {600, 0, 150, 600}},
        {2, true, {}, 30, 30, -30, 35, {1170, 900}, {270, 0, 900, 900}, {0, 315, 270, 270}},
        {3, true, {}, 20, 20, 50, 90, {1200, 1320}, {0, 0, 1200, 1200}, {600, 1080, 240, 240}},
        {3, true, {}, 20, 20, 50, -10, {1200, 1320}, {0, 120, 1200, 1200}, {600, 0, 240, 240}},
        {4, true, {1200, 900}, 50, 100, 100, 0, {1200, 900}, {0, 0, 800, 900}, {800, 0, 400, 900}},
        {4, true, {1200, 900}, 50, 50, 0, 100, {1200, 900}, {0, 0, 1200, 600}, {0, 600, 400, 300}},
        {4, true, {1200, 900}, 50, 100, 30, 0, {1200, 900}, {240, 0, 800, 900}, {0, 0, 400, 900}},
        {4, false, {1200, 900}, 50, 100, 100, 0, {1200, 900}, {0, 0, 1200, 900}, {}},
        // No skin values: a stop button of no size, the picture fills the widget.
        {1, true, {}, 0, 0, 0, 0, {600, 600}, {0, 0, 600, 600}, {0, 0, 0, 0}},
        {4, true, {900, 600}, 0, 0, 0, 0, {900, 600}, {0, 0, 900, 600}, {0, 0, 0, 0}},
        // A size outside 1 to 4 lays the widget out at 0 by 0.
        {9, true, {900, 600}, 25, 100, 100, 0, {0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        ShutterInput in;
        in.TipoIMM = c.TipoIMM;
        in.Azionabile = c.Azionabile;
        in.current = c.current;
        in.SW = c.SW;
        in.SH = c.SH;
        in.SL = c.SL;
        in.ST = c.ST;
        const ShutterLayout out = layoutShutter(in);
        EXPECT_EQ(out.size, c.size) << c.TipoIMM << " SL " << c.SL << " ST " << c.ST;
        EXPECT_EQ(out.picture, c.picture) << c.TipoIMM << " SL " << c.SL << " ST " << c.ST;
        EXPECT_EQ(out.stopVisible, c.Azionabile);
        // A shutter that cannot be operated has no stop rectangle to compare, only the flag above.
        if (c.Azionabile) {
            EXPECT_EQ(out.stop, c.stop) << c.TipoIMM << " SL " << c.SL << " ST " << c.ST;
        }
    }
}
