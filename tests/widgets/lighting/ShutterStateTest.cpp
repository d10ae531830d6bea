/*
 * Checks three pure functions with tables of cases: the next state for a received text, the fields
 * of a status log line, and the hit test that turns a press on a picture into a command. Every
 * input is passed as an argument, so no widget is built, the cases share no state and their order
 * does not matter.
 */
#include "widgets/lighting/ShutterState.h"

#include <gtest/gtest.h>

using namespace ShutterState;

TEST(ShutterState, AutomationFramesDriveTheState)
{
    // A text asking for the direction already running gives 0, and the opposite one gives Stop
    // instead of a reversal: Up with "2" is Stop, and only a second "2", now from Stop, gives
    // Down. "0" gives Stop even when already stopped. The text must match whole, so "01" and "1#2"
    // give 0.
    struct Case
    {
        int current;
        const char* what;
        int next; // 0: nothing at all
    } cases[] = {
        {Up, "1", 0},      {Up, "2", Stop},    {Up, "0", Stop},      {Down, "1", Stop},
        {Down, "2", 0},    {Down, "0", Stop},  {Stop, "1", Up},      {Stop, "2", Down},
        {Stop, "0", Stop}, {Unknown, "1", Up}, {Unknown, "2", Down}, {Unknown, "0", Stop},
        {Stop, "3", 0},    {Stop, "01", 0},    {Stop, "1#2", 0},     {Unknown, "", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nextState(c.current, c.what), c.next) << c.current << " + " << c.what;
}

// The eighth field is the state as a number (1, -1, 0) and the tenth the same state as a word.
// Unknown has neither and gives an empty list.
TEST(ShutterState, StatusLogLines)
{
    EXPECT_EQ(statusLog(Up, "10.0.0.1", 1, 15, 2),
              QStringList({"SHUTTER STATUS", "10.0.0.1", "", "", "1", "15", "2", "1", "", "UP"}));
    EXPECT_EQ(statusLog(Down, "h", 0, 3, 0),
              QStringList({"SHUTTER STATUS", "h", "", "", "0", "3", "0", "-1", "", "DOWN"}));
    EXPECT_EQ(statusLog(Stop, "h", 0, 3, 0),
              QStringList({"SHUTTER STATUS", "h", "", "", "0", "3", "0", "0", "", "STOP"}));
    EXPECT_TRUE(statusLog(Unknown, "h", 0, 3, 0).isEmpty());
}

TEST(ShutterState, PressOnThePictureSendsUpOrDown)
{
    // Here the numbers are left, top, width and height in percent. On a 600 by 600 picture `close`
    // covers y 300 to 600, so a press at y 450 is Down, while y 300 lies on both borders and
    // belongs to neither area. Where areas overlap, as at y 330 in the seventh case, `close` wins.
    const PercentArea open{0, 0, 100, 50}, close{0, 50, 100, 50};
    const PercentArea none{};
    struct Case
    {
        QRectF picture;
        QPointF press;
        PercentArea close, open;
        Press sent;
    } cases[] = {
        {{0, 0, 600, 600}, {300, 450}, close, open, Press::Down},
        {{0, 0, 600, 600}, {300, 150}, close, open, Press::Up},
        {{0, 0, 600, 600}, {300, 300}, close, open, Press::None}, // on the shared edge
        {{0, 0, 600, 600}, {0, 150}, close, open, Press::None},   // on the picture's edge
        {{0, 0, 600, 600}, {600, 450}, close, open, Press::None},
        {{0, 0, 600, 600}, {650, 450}, close, open, Press::None}, // beside the picture
        {{0, 0, 600, 600}, {300, 330}, {0, 0, 100, 60}, {0, 40, 100, 60}, Press::Down},
        {{0, 0, 600, 600}, {300, 150}, none, none, Press::None},
        // A picture moved right by the stop button: the press on its right
        // part lies on the drawn picture and is taken.
        {{300, 0, 1500, 600}, {1600, 450}, close, open, Press::Down},
        {{300, 0, 1500, 600}, {1600, 150}, close, open, Press::Up},
        {{300, 0, 1500, 600}, {200, 450}, close, open, Press::None},
        // The areas are measured on the picture: its left 10 % here.
        {{300, 0, 1500, 600}, {400, 150}, {0, 0, 10, 100}, none, Press::Down},
        {{300, 0, 1500, 600}, {500, 150}, {0, 0, 10, 100}, none, Press::None},
        {{0, 270, 900, 900}, {450, 500}, close, open, Press::Up},
        {{0, 270, 900, 900}, {450, 1000}, close, open, Press::Down},
        {{0, 270, 900, 900}, {450, 200}, close, open, Press::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pressCommand(c.press, c.picture, c.close, c.open), c.sent)
            << c.press.x() << "," << c.press.y();
}

TEST(ShutterState, StopAreaUsesRightAndBottomEdges)
{
    const QRectF button(600, 0, 150, 600);
    // The last two numbers are edges here, not sizes: 10 to 90 percent of the width is x 615 to
    // 735, so 742.5 is outside. Read as a width, 90 would reach 100 percent and let it in.
    const PercentArea area{10, 0, 90, 100};
    EXPECT_TRUE(inStopArea({675, 300}, button, area));
    EXPECT_FALSE(inStopArea({600 + 0.95 * 150, 300}, button, area));
    EXPECT_FALSE(inStopArea({600 + 0.10 * 150, 300}, button, area)); // on the left edge
    EXPECT_FALSE(inStopArea({675, 0}, button, area));
    EXPECT_FALSE(inStopArea({675, 300}, button, PercentArea{}));
}
