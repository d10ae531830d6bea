/*
 * Checks that GSlider tells changes made by the program, which stay silent, from moves made by the
 * user, which are signalled, and that its properties can be set by name through MemberTable.
 */
#include "platform/GSlider.h"
#include "platform/MemberTable.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

TEST(GSlider, ProgramValuesAreQuietAndUserMovesAreReported)
{
    QWidget host;
    auto* slider = new GSlider(&host);
    slider->setGeometry(0, 0, 200, 24);
    host.show();
    QSignalSpy changed(slider, &GSlider::changed);
    QSignalSpy scrolled(slider, &GSlider::scrolled);

    // The frame button's dimmer range.
    slider->setMin(20);
    slider->setMax(100);
    slider->setSmallChange(10);
    slider->setValue(50);
    // 50 lies below the new minimum and becomes 60; lowering the minimum again leaves it there.
    slider->setMin(60); // pulls the value up, still quiet
    EXPECT_EQ(slider->value(), 60);
    slider->setMin(20);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(scrolled.count(), 0);

    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Right);
    ASSERT_EQ(changed.count(), 1);
    // One key press adds the small change: 60 + 10 = 70.
    EXPECT_EQ(changed.at(0).at(0).toInt(), 70);

    // Dragging: scrolled while moving, changed once at the end.
    changed.clear();
    // Holding the slider down makes each new position count as part of a drag, so 80 and 90 give
    // two scrolled signals, and the release gives one changed with the final 90.
    slider->setSliderDown(true);
    slider->setSliderPosition(80);
    slider->setSliderPosition(90);
    EXPECT_EQ(scrolled.count(), 2);
    EXPECT_EQ(changed.count(), 0);
    slider->setSliderDown(false);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 90);

    QSignalSpy down(slider, &GSlider::mouseDown);
    QTest::mousePress(slider, Qt::LeftButton, Qt::ControlModifier, QPoint(10, 5));
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, QPoint(10, 5));
    ASSERT_EQ(down.count(), 1);
    // The arguments are 1 for the left button, 2 for Ctrl, then the x position of the press.
    EXPECT_EQ(down.at(0).at(0).toInt(), 1);
    EXPECT_EQ(down.at(0).at(1).toInt(), 2);
    EXPECT_EQ(down.at(0).at(2).toDouble(), 10.0);
}

TEST(GSlider, MembersByName)
{
    GSlider slider;
    // The range is set before the value, so that 35 lies within it and is not clamped.
    EXPECT_TRUE(MemberTable::setMember(&slider, "max", QString("100")));
    EXPECT_TRUE(MemberTable::setMember(&slider, "MIN", 1.0));
    EXPECT_TRUE(MemberTable::setMember(&slider, "Value", 34.6)); // rounds to the nearest
    EXPECT_TRUE(MemberTable::setMember(&slider, "Orientation", 1.0));
    EXPECT_TRUE(MemberTable::setMember(&slider, "ScaleMax", 100.0));
    EXPECT_TRUE(MemberTable::setMember(&slider, "Height", 330.0));
    EXPECT_EQ(slider.value(), 35);
    EXPECT_EQ(slider.minimum(), 1);
    EXPECT_EQ(slider.orientation(), Qt::Vertical);
    EXPECT_EQ(slider.scaleMax(), 100);
    EXPECT_EQ(slider.twipsHeight(), 330);
    // 330 twips divided by 15 are 22 pixels.
    EXPECT_EQ(slider.height(), 22);
}
