/*
 * Checks, for three widget sizes, where the four bars and the circle of the sensor's drawing go,
 * and that the light label is centred on the point the skin gives in percent.
 */
#include "widgets/sensor/SensorLayout.h"

#include <gtest/gtest.h>

namespace {

struct Expected
{
    int tipo;
    double side;
    double barWidth;
    double lefts[4], heights[4], tops[4];
    double diameter, circleTop, circleLeft;
    bool borders;
};

} // namespace

TEST(SensorLayout, BarsAndCircleBySize)
{
    // Neighbouring bars overlap by 15: width 90 with lefts 75 apart. The circle's centre lies at
    // three quarters of the width, level with the second bar's top: 585 + 90 = 675 and 630 + 90 =
    // 720 for side 900.
    const Expected cases[] = {
        {2, 900, 90, {75, 150, 225, 300}, {60, 120, 180, 240}, {780, 720, 660, 600}, 180, 630, 585, true},
        {1, 600, 60, {75, 120, 165, 210}, {30, 60, 90, 120}, {510, 480, 450, 420}, 120, 420, 390, false},
        // A large free size: the group is centred in the left half.
        {4, 3000, 300, {150, 435, 720, 1005}, {195, 390, 585, 780}, {2610, 2415, 2220, 2025}, 585, 2122.5,
         1957.5, true},
    };
    for (const Expected& e : cases) {
        const SensorLayout l = SensorLayout::compute(QSizeF(e.side, e.side), e.tipo, 15, 15);
        SCOPED_TRACE(e.tipo);
        for (int i = 0; i < 4; ++i) {
            EXPECT_DOUBLE_EQ(l.bars[i].left(), e.lefts[i]) << i;
            EXPECT_DOUBLE_EQ(l.bars[i].width(), e.barWidth) << i;
            EXPECT_DOUBLE_EQ(l.bars[i].height(), e.heights[i]) << i;
            EXPECT_DOUBLE_EQ(l.bars[i].top(), e.tops[i]) << i;
        }
        EXPECT_DOUBLE_EQ(l.circle.width(), e.diameter);
        EXPECT_DOUBLE_EQ(l.circle.height(), e.diameter);
        EXPECT_DOUBLE_EQ(l.circle.top(), e.circleTop);
        EXPECT_DOUBLE_EQ(l.circle.left(), e.circleLeft);
        EXPECT_EQ(l.barBorders, e.borders);
    }
}

TEST(SensorLayout, LabelCentredOnSkinPoint)
{
    // Half the label is taken off the point: 900 * 50% - 150 = 300 across and 900 * 30% - 100 =
    // 170 down.
    EXPECT_EQ(luxLabelPosition(QSizeF(900, 900), QSizeF(300, 200), 50, 30), QPointF(300, 170));
    // Without skin values the centre sits on the top left corner.
    EXPECT_EQ(luxLabelPosition(QSizeF(900, 900), QSizeF(300, 200), 0, 0), QPointF(-150, -100));
}
