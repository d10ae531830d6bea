#include "widgets/lighting/CommandMode.h"

#include "tests/widgets/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

struct Frames
{
    Frames(QString cd = {}, QString cu = {}, QString pd = {}, QString rd = {}, QString pu = {},
           QString ru = {})
        : clickDown(cd), clickUp(cu), pressDown(pd), releaseDown(rd), pressUp(pu), releaseUp(ru)
    {
    }
    QString clickDown, clickUp, pressDown, releaseDown, pressUp, releaseUp;
};

Frames framesOf(const CommandConfig& c, const CommandMode& m)
{
    return {frameForAction(c, m, Half::Down, HalfAction::Click),
            frameForAction(c, m, Half::Up, HalfAction::Click),
            frameForAction(c, m, Half::Down, HalfAction::Press),
            frameForAction(c, m, Half::Down, HalfAction::Release),
            frameForAction(c, m, Half::Up, HalfAction::Press),
            frameForAction(c, m, Half::Up, HalfAction::Release)};
}

CommandConfig config(int spe, int m, int a, int pl, int level = 3, int iface = 0, int num = 1)
{
    CommandConfig c;
    c.SPE = spe;
    c.M = m;
    c.A = a;
    c.PL = pl;
    c.LivelloZBL = level;
    c.AddInterFaceZBL = iface;
    c.NumPulsante = num;
    return c;
}

} // namespace

TEST(CommandMode, ConfigurationGivesModeHalvesAndFrames)
{
    struct Case
    {
        const char* what;
        CommandConfig c;
        bool wrong;
        int pressMode;
        bool visibleUp, slider;
        Frames f; // checked only for a valid configuration
    } cases[] = {
        {"new widget", config(0, 0, 0, 0), true, 0, false, false, {}},
        {"toggle point", config(0, 0, 2, 3), false, 0, false, false, {"*1*1*23##"}},
        {"area 16", config(0, 0, 16, 1), true, 0, true, false, {}},
        {"area -1", config(0, 9, -1, 1), true, 0, true, false, {}},
        {"area 10", config(0, 0, 10, 1), true, 0, false, false, {}},
        {"area 11", config(0, 9, 11, 1), true, 0, true, false, {}},
        {"general ignores PL 0", config(0, 0, 12, 0), false, 0, false, false, {"*1*1*0##"}},
        {"general ignores PL 99", config(0, 10, 12, 99), false, 0, false, false, {"*1*1*0##"}},
        {"ambient PL 0", config(0, 0, 14, 0), true, 0, false, false, {}},
        {"ambient 5", config(0, 11, 14, 5), false, 0, false, false, {"*1*0*5##"}},
        {"group 9", config(0, 0, 13, 9), false, 0, false, false, {"*1*1*#9##"}},
        {"point PL 10", config(0, 0, 1, 10), true, 0, false, false, {}},
        {"aux on level 4", config(0, 12, 15, 2, 4, 1), true, 0, true, false, {}},
        {"aux shutter", config(0, 12, 15, 2), false, 0, true, false, {"*9*5*2##", "*9*4*2##"}},
        {"aux press mode never extended",
         config(0, 13, 15, 2, 5, 3),
         false,
         4,
         true,
         false,
         {"", "", "*9*5*2##", "*9*3*2##", "*9*4*2##", "*9*3*2##"}},
        {"press and release",
         config(0, 15, 1, 1),
         false,
         1,
         false,
         false,
         {"", "", "*1*1*11##", "*1*0*11##", "", ""}},
        {"two halves on/off",
         config(0, 9, 2, 3),
         false,
         0,
         true,
         false,
         {"*1*0*23##", "*1*1*23##"}},
        {"group on level 4",
         config(0, 13, 13, 4, 4, 2),
         false,
         4,
         true,
         false,
         {"", "", "*2*2*#4#4#02##", "*2*0*#4#4#02##", "*2*1*#4#4#02##", "*2*0*#4#4#02##"}},
        {"timed lighting", config(0, 5, 2, 3, 4, 1), false, 0, false, false, {"*1*15*23#4#01##"}},
        {"aux not in timed rows", config(0, 5, 15, 3), true, 0, false, false, {}},
        {"push button 7", config(0, 14, 3, 0, 3, 0, 7), false, 0, false, false, {"*15*07*30##"}},
        {"push button 12", config(0, 14, 3, 5, 3, 0, 12), false, 0, false, false, {"*15*12*35##"}},
        {"push button 0", config(0, 14, 3, 0, 3, 0, 0), true, 0, false, false, {}},
        {"push button 17", config(0, 14, 3, 0, 3, 0, 17), true, 0, false, false, {}},
        {"push button general", config(0, 14, 12, 0), true, 0, false, false, {}},
        {"push button on level 4", config(0, 14, 3, 1, 4, 1), true, 0, false, false, {}},
        {"mode 16", config(0, 16, 2, 3), true, 0, true, false, {}},
        {"SPE 1 off", config(1, 1, 2, 3), false, 0, false, false, {"*14*0*23##"}},
        {"SPE 1 on", config(1, 2, 2, 3), false, 0, false, false, {"*14*1*23##"}},
        {"SPE 1 both", config(1, 3, 12, 0), false, 0, true, false, {"*14*0*0##", "*14*1*0##"}},
        {"SPE 1 aux row needs aux", config(1, 4, 2, 3), true, 0, false, false, {}},
        {"SPE 1 aux 9", config(1, 4, 15, 3), false, 0, false, false, {"*9*9*3##"}},
        {"SPE 1 aux 10", config(1, 5, 15, 3), false, 0, false, false, {"*9*10*3##"}},
        {"SPE 1 aux 8", config(1, 6, 15, 3), false, 0, false, false, {"*9*8*3##"}},
        {"SPE 1 M 0", config(1, 0, 2, 3), true, 0, true, false, {}},
        {"SPE 1 M 7", config(1, 7, 2, 3), true, 0, true, false, {}},
        {"SPE 2 M 0", config(2, 0, 1, 1), false, 0, false, false, {"*1*20*11##"}},
        {"SPE 2 M 9", config(2, 9, 1, 1), false, 0, false, false, {"*1*29*11##"}},
        {"SPE 2 M 10", config(2, 10, 1, 1), true, 0, true, false, {}},
        {"dimmer without level", config(3, 0, 2, 3), true, 3, false, true, {}},
        {"dimmer 60", config(3, 5, 2, 3), false, 3, false, true, {"*1*6*23##"}},
        {"dimmer 100", config(3, 9, 2, 3), false, 3, false, true, {"*1*10*23##"}},
        {"scenario area 0", config(4, 3, 0, 5), false, 0, false, false, {"*0*3*05##"}},
        {"scenario ambient", config(4, 9, 14, 2), false, 0, false, false, {"*0*9*2##"}},
        {"scenario M 0", config(4, 0, 1, 1), true, 0, true, false, {}},
        {"SPE 5", config(5, 1, 1, 1), true, 0, true, false, {}},
        {"level 3 with interface",
         config(0, 10, 2, 3, 3, 7),
         false,
         0,
         false,
         false,
         {"*1*1*23##"}},
        {"level 4 without interface",
         config(0, 10, 2, 3, 4, 0),
         false,
         0,
         false,
         false,
         {"*1*1*23##"}},
    };
    for (const auto& c : cases) {
        CommandMode m; // VisibleUp starts true: rows that do not run keep it
        BuildCmdMode(c.c, m);
        EXPECT_EQ(m.ConfigWrong, c.wrong) << c.what;
        EXPECT_EQ(m.PressMode, c.pressMode) << c.what;
        EXPECT_EQ(m.VisibleUp, c.visibleUp) << c.what;
        EXPECT_EQ(m.SliderVisible, c.slider) << c.what;
        if (c.wrong)
            continue;
        const Frames f = framesOf(c.c, m);
        EXPECT_EQ(f.clickDown, c.f.clickDown) << c.what;
        EXPECT_EQ(f.clickUp, c.f.clickUp) << c.what;
        EXPECT_EQ(f.pressDown, c.f.pressDown) << c.what;
        EXPECT_EQ(f.releaseDown, c.f.releaseDown) << c.what;
        EXPECT_EQ(f.pressUp, c.f.pressUp) << c.what;
        EXPECT_EQ(f.releaseUp, c.f.releaseUp) << c.what;
    }
}

TEST(CommandMode, ToggleRowSwapsAndOtherRowsDoNot)
{
    CommandMode m;
    BuildCmdMode(config(0, 0, 2, 3), m);
    EXPECT_TRUE(m.DownCommand.Toggle);
    EXPECT_EQ(m.DownCommand.What, "1");
    EXPECT_EQ(m.DownCommand.AltWhat, "0");
    BuildCmdMode(config(0, 10, 2, 3), m);
    EXPECT_FALSE(m.DownCommand.Toggle);
    EXPECT_EQ(m.DownCommand.AltWhat, QString());
}

TEST(CommandMode, RowsWithoutUpperFrameKeepTheEarlierOne)
{
    CommandMode m;
    BuildCmdMode(config(0, 9, 2, 3), m);
    ASSERT_TRUE(m.VisibleUp);
    BuildCmdMode(config(0, 10, 4, 5), m);
    EXPECT_FALSE(m.VisibleUp);
    // The hidden upper half still sends the frame an earlier row left.
    EXPECT_EQ(frameForAction(config(0, 10, 4, 5), m, Half::Up, HalfAction::Click), "*1*1*23##");
    // A configuration without a row leaves the halves as they were.
    BuildCmdMode(config(5, 0, 4, 5), m);
    EXPECT_TRUE(m.ConfigWrong);
    EXPECT_FALSE(m.VisibleUp);
    EXPECT_FALSE(m.SliderVisible);
}

TEST(CommandMode, NeverSendsAFrameThatWasNeverBuilt)
{
    // A row without an upper frame on a new widget: the upper half has
    // nothing to send, not "***##".
    CommandMode m;
    BuildCmdMode(config(0, 10, 2, 3), m);
    EXPECT_EQ(frameForAction(config(0, 10, 2, 3), m, Half::Up, HalfAction::Click), QString());
}

TEST(CommandMode, PressesCountOnlyWithTheLeftButton)
{
    const CommandConfig c = config(0, 13, 2, 3);
    CommandMode m;
    BuildCmdMode(c, m);
    EXPECT_EQ(frameForAction(c, m, Half::Down, HalfAction::Press, false), QString());
    EXPECT_EQ(frameForAction(c, m, Half::Down, HalfAction::Release, false), "*2*0*23##");
    const CommandConfig c1 = config(0, 15, 1, 1);
    BuildCmdMode(c1, m);
    EXPECT_EQ(frameForAction(c1, m, Half::Down, HalfAction::Press, false), QString());
}
