// What the frame button makes of its programmed frames: the command
// analysis of each family, the frames of clicks, push modes, delays and
// regulation, and what received frames change.
#include "widgets/framebutton/FrameButtonFrames.h"

#include <gtest/gtest.h>

using namespace FrameButton;

namespace {

BusFrame frameOf(const QString& text)
{
    const QVector<BusFrame> f = BusFrames::split(text);
    return f.isEmpty() ? BusFrame{} : f.first();
}

std::string s(const QString& t)
{
    return t.toStdString();
}

} // namespace

TEST(FrameButtonAnalysis, EachFamilyOfProgrammedFrame)
{
    struct Case
    {
        const char* frame;
        bool dimmer100;
        const char *who, *level, *where, *alternate, *speed;
        bool dim100Frame;
        int slider; // -1: the slider is not set
    } cases[] = {
        // Lighting: the level is the WHAT, the slider shows it in tens.
        {"*1*1*21##", false, "1", "1", "21", "0", "", false, 10},
        {"*1*0*21##", false, "1", "0", "21", "1", "", false, 0},
        {"*1*7*0##", false, "1", "7", "0", "0", "", false, 70},
        // A WHAT with a speed part is no number: the slider keeps its value.
        {"*1*1#3*21##", false, "1", "1#3", "21", "0", "", false, -1},
        // Dimmer 100: "1#" is full on at its speed, "0#" off at its speed.
        {"*1*1#3*21##", true, "1", "10", "21", "0", "3", false, 100},
        {"*1*0#2*21##", true, "1", "0", "21", "1", "2", false, 0},
        {"*#1*21*#1*150*0##", true, "1", "50", "21", "0", "0", true, 50},
        {"*#1*21*#1*100*4##", true, "1", "0", "21", "1", "4", true, 0},
        // Other families keep their WHO and WHAT.
        {"*2*1*41##", false, "2", "1", "41", "0", "", false, 10},
        {"*0*1*11##", false, "0", "1", "11", "0", "", false, 10},
        {"*15*3*12##", false, "15", "3", "12", "0", "", false, 30},
        {"*16*13*0##", false, "16", "13", "0", "0", "", false, 130},
        {"*3*2*#1##", false, "3", "2", "#1", "0", "", false, 20},
        {"*25*12*10##", false, "25", "12", "10", "0", "", false, 120},
    };
    for (const Case& c : cases) {
        CmdAnalysis a;
        const std::optional<int> slider = analyse(c.frame, c.dimmer100, true, a);
        const std::string at = std::string(c.frame) + (c.dimmer100 ? " dimmer100" : "");
        EXPECT_EQ(s(a.Who), c.who) << at;
        EXPECT_EQ(s(a.Level), c.level) << at;
        EXPECT_EQ(s(a.Where), c.where) << at;
        EXPECT_EQ(s(a.Alternate), c.alternate) << at;
        EXPECT_EQ(s(a.Speed), c.speed) << at;
        EXPECT_EQ(a.IsDim100Frame, c.dim100Frame) << at;
        EXPECT_EQ(slider.value_or(-1), c.slider) << at;
    }
}

TEST(FrameButtonAnalysis, ShapesThatAreNotAnalysedLeaveTheRecord)
{
    const CmdAnalysis before{"1", "5", "21", "0", "2", false};
    for (const char* text : {"", "*1*1*21##*1*1*22##", "*#4*#0##", "*6*9##",
                             "*#1*21*#1*150*0##" /* without dimmer 100 */}) {
        CmdAnalysis a = before;
        EXPECT_FALSE(analyse(text, false, true, a).has_value()) << text;
        EXPECT_EQ(a, before) << text;
    }
    // Without the slider shown nothing sets its value.
    CmdAnalysis a;
    EXPECT_FALSE(analyse("*1*5*21##", false, false, a).has_value());
    EXPECT_EQ(a.Level, "5");
    // A dimmer-100 frame without "0#" or "1#" keeps its level and speed.
    a = before;
    analyse("*1*1*23##", true, true, a);
    EXPECT_EQ(a.Level, "5");
    EXPECT_EQ(a.Speed, "2");
    EXPECT_EQ(a.Where, "23");
}

TEST(FrameButtonFrames, RebuiltFramesAndClicks)
{
    const CmdAnalysis dim{"1", "50", "21", "0", "0", true};
    EXPECT_EQ(plainFrame(dim), "*1*50*21##");
    EXPECT_EQ(dimmerLevelFrame(dim), "*#1*21*#1*150*0##");
    EXPECT_EQ(offFrame(dim), "*1*0*21##");
    EXPECT_EQ(offSpeedFrame(dim), "*1*0#0*21##");

    struct Case
    {
        const char* name;
        bool lower;
        Half h;
        bool segui, dimmer100;
        QStringList sent;
    } cases[] = {
        {"plain, two frames",
         true,
         {"*1*1*21##*1*1*22##", 0, 0, false, false, {}},
         false,
         false,
         {"*1*1*21##", "*1*1*22##"}},
        {"cyclic lower",
         true,
         {"*1*1*21##", 0, 0, false, true, {"1", "0", "21", "1", "", false}},
         false,
         false,
         {"*1*0*21##"}},
        {"follow, dimmer 100",
         true,
         {"x", 0, 0, false, false, dim},
         true,
         true,
         {"*#1*21*#1*150*0##"}},
        {"follow, dimmer 100 at 0",
         true,
         {"x", 0, 0, false, false, {"1", "0", "21", "1", "0", true}},
         true,
         true,
         {"*1*0*21##"}},
        {"upper ignores follow",
         false,
         {"*1*1*22##", 0, 0, false, false, dim},
         true,
         true,
         {"*1*1*22##"}},
        {"cyclic upper is plain",
         false,
         {"x", 0, 0, false, true, dim},
         false,
         true,
         {"*1*50*21##"}},
        {"push mode", true, {"*1*1*21##", 1, 0, false, false, {}}, false, false, {}},
        {"delay", true, {"*1*1*21##", 0, 5, false, false, {}}, false, false, {}},
        {"regulation", true, {"*1*1*21##", 0, 0, true, false, {}}, false, false, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clickFrames(c.lower, c.h, c.segui, c.dimmer100), c.sent) << c.name;
}

TEST(FrameButtonFrames, PushModesPressTicksAndRelease)
{
    struct Case
    {
        int mode;
        bool lower;
        const char* T;
        const char* press;
        QStringList ticks; // at steps 1 and 2
        const char* releaseHeld;
        const char* releaseShort;
    } cases[] = {
        {1, true, "*1*1*21##", "*1*1*21##", {}, "*1*0*21##", "*1*0*21##"},
        {2, true, "*2*0*41##", "*2*1*41##", {}, "*2*0*41##", "*2*0*41##"},
        {3, true, "*2*1*41##", "*2*2*41##", {}, "*2*0*41##", "*2*0*41##"},
        {4,
         false,
         "*25*12*21##",
         "*25*12*21##",
         {"*25*13#1#8*21##", "*25*13#1#8*21##"},
         "*25*15*21##",
         "*25*15*21##"},
        {5,
         true,
         "*25*22#3*221##",
         "",
         {"*25*22#3*221##", "*25*23#3*221##"},
         "*25*24#3*221##",
         "*25*21#3*221##"},
        {6,
         true,
         "*15*3*12##",
         "*15*3*12##",
         {"*15*3#3*12##", "*15*3#3*12##"},
         "*15*3#2*12##",
         "*15*3#1*12##"},
        {0, true, "*1*1*21##", "", {}, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pressFrame(c.mode, c.T), c.press) << c.mode;
        QStringList ticks;
        for (int step = 1; step <= 2; ++step)
            ticks += tickFrames(c.mode, c.lower, c.T, step, 1, 8);
        EXPECT_EQ(ticks, c.ticks) << c.mode;
        EXPECT_EQ(releaseFrame(c.mode, c.T, 2, 0), c.releaseHeld) << c.mode;
        EXPECT_EQ(releaseFrame(c.mode, c.T, 0, 0), c.releaseShort) << c.mode;
        EXPECT_EQ(holdsStepTimer(c.mode), c.mode >= 4) << c.mode;
    }
    // Scenario plus: one frame for all three kinds, else one per kind.
    EXPECT_EQ(tickFrames(4, true, "*25*11#1*21##", 1, 7, 3), QStringList{"*25*14#0#3*21##"});
    EXPECT_EQ(tickFrames(4, true, "*25*11#1*21##", 1, 5, 3),
              (QStringList{"*25*14#1#3*21##", "*25*14#3#3*21##"}));
    EXPECT_TRUE(tickFrames(4, true, "*25*11#1*21##", 1, 0, 3).isEmpty());
    // With its own delay the scenario plus release sends nothing.
    EXPECT_EQ(releaseFrame(4, "*25*12*21##", 0, 5), "");
    // A text too short for field 2 is sent as it splits.
    EXPECT_EQ(pressFrame(1, "*1##"), "*1##");
    EXPECT_EQ(whereTail("*25*11#1*21##"), "21##");
}

TEST(FrameButtonFrames, RegulationStepsAndShortPress)
{
    struct Case
    {
        bool lower, doppio, down;
        const char* frame;
    } cases[] = {
        {true, true, false, "*1*31*21##"},   {true, false, false, "*1*30*21##"},
        {true, false, true, "*1*31*21##"},   {false, true, true, "*1*30*21##"},
        {false, false, false, "*1*30*22##"}, {false, false, true, "*1*31*22##"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(regulationStep(c.lower, c.doppio, c.down, "21", "22"), c.frame) << c.frame;

    const Half plain{"*1*1*21##", 0, 0, true, false, {"1", "1", "21", "0", "", false}};
    EXPECT_EQ(shortPressFrame(plain, false, false), "*1*1*21##");
    EXPECT_EQ(shortPressFrame(plain, true, false), "*1*1*21##");
    const Half dim{"x", 0, 0, true, true, {"1", "0", "21", "1", "3", true}};
    EXPECT_EQ(shortPressFrame(dim, false, true), "*1*0#3*21##");
    EXPECT_EQ(shortPressFrame(dim, false, false), "*1*0*21##");
}

TEST(FrameButtonFrames, DelaysWaitAtMostAMinuteAtATime)
{
    struct Case
    {
        int D;
        QList<int> waits; // ms, the first one included
    } cases[] = {{5, {5000}}, {60, {60000}}, {120, {60000, 60000}}, {150, {60000, 60000, 30000}}};
    for (const Case& c : cases) {
        QList<int> waits{firstDelayInterval(c.D)};
        int M = 0;
        for (int guard = 0; guard < 10; ++guard) {
            const DelayTick t = delayTick(c.D, M);
            if (t.fire)
                break;
            waits << t.nextInterval;
        }
        EXPECT_EQ(waits, c.waits) << c.D;
    }
    EXPECT_EQ(delayedFrames("*1*1*21##*1*1*22##"), QStringList{"*1*1*21##*1*1*22##"});
    EXPECT_EQ(delayedFrames("*25*11#1*21##"), (QStringList{"*25*11#1*21##", "*25*15*21##"}));
    EXPECT_TRUE(delayedFrames("").isEmpty());
}

TEST(FrameButtonFollow, CyclicHalvesToggleOnTheirOwnPointsAmbientAndGeneral)
{
    FollowState st;
    st.IsCiclicoDWN = true;
    analyse("*1*1*21##", false, false, st.down);
    ASSERT_TRUE(follows(st));
    struct Step
    {
        const char* frame;
        const char* level; // the lower half's level after it
    } steps[] = {
        {"*1*1*21##", "0"},  {"*1*0*21##", "1"},      {"*1*1*0##", "0"},      {"*1*0*2##", "1"},
        {"*1*1*22##", "1"},  {"*1*1*21#4#01##", "1"}, {"*1*1*0#4#01##", "0"}, {"*1*0#3*21##", "1"},
        {"*1*18*21##", "1"}, {"*2*1*21##", "1"},
    };
    for (const Step& p : steps) {
        follow(st, frameOf(p.frame));
        EXPECT_EQ(s(st.down.Level), p.level) << p.frame;
        EXPECT_EQ(plainFrame(st.down), "*1*" + st.down.Level + "*21##") << p.frame;
    }
    // A timed on makes the cyclic half send off next, with the timed on as
    // its other level.
    st.down = {"1", "18", "21", "0", "", false};
    follow(st, frameOf("*1*18*21##"));
    EXPECT_EQ(st.down.Level, "0");
    EXPECT_EQ(st.down.Alternate, "18");

    // Without a cyclic lower half or a slider that follows, nothing is read.
    FollowState idle;
    idle.IsCiclicoUP = true;
    idle.sliderVisible = true;
    EXPECT_FALSE(follows(idle));
}

TEST(FrameButtonFollow, DimmerReportsMoveTheSliderAndRewriteTheFrame)
{
    // Dimmer 100 following the state: a dimension report of 75 %.
    FollowState st;
    st.SeguiDimmer = true;
    st.IsDimmer100 = true;
    st.sliderVisible = true;
    st.sliderMin = 1;
    analyse("*#1*21*#1*150*0##", true, true, st.down);
    follow(st, frameOf("*#1*21*1*175*0##"));
    EXPECT_TRUE(st.sliderSet);
    EXPECT_EQ(st.sliderValue, 75);
    EXPECT_EQ(st.down.Level, "75");
    EXPECT_EQ(st.cmdDown, "*#1*21*#1*175*0##");
    // A lighting level report in tens.
    follow(st, frameOf("*1*4*21##"));
    EXPECT_EQ(st.sliderValue, 40);
    EXPECT_EQ(st.cmdDown, "*#1*21*#1*140*0##");

    // Ten levels: the slider in tens, the frame rebuilt plain.
    FollowState ten;
    ten.SeguiDimmer = true;
    ten.sliderVisible = true;
    analyse("*1*5*21##", false, true, ten.down);
    follow(ten, frameOf("*1*8*21##"));
    EXPECT_EQ(ten.sliderValue, 80);
    EXPECT_EQ(ten.down.Level, "8");
    EXPECT_EQ(ten.cmdDown, "*1*8*21##");

    // A cyclic dimmer half: lit at a level it switches off next, with that
    // level as its other one; switched off it restores the last level.
    FollowState cyc;
    cyc.IsCiclicoDWN = true;
    cyc.IsDimmer100 = true;
    cyc.sliderVisible = true;
    cyc.sliderMin = 1;
    analyse("*#1*21*#1*160*0##", true, true, cyc.down);
    cyc.sliderValue = 60;
    follow(cyc, frameOf("*#1*21*1*130*0##"));
    EXPECT_EQ(cyc.down.Level, "0");
    EXPECT_EQ(cyc.down.Alternate, "30");
    EXPECT_EQ(cyc.sliderValue, 30); // the slider shows it, the level is not followed
    follow(cyc, frameOf("*#1*21*1*100*0##"));
    EXPECT_EQ(cyc.down.Level, "30");
    EXPECT_EQ(cyc.down.Alternate, "0");
    // Without dimmer 100 the other level is the report in tens.
    FollowState cyc10;
    cyc10.IsCiclicoDWN = true;
    analyse("*1*1*21##", false, false, cyc10.down);
    follow(cyc10, frameOf("*#1*21*1*157*0##"));
    EXPECT_EQ(cyc10.down.Level, "0");
    EXPECT_EQ(cyc10.down.Alternate, "5");
    follow(cyc10, frameOf("*1*6*21##"));
    EXPECT_EQ(cyc10.down.Alternate, "1");
}

TEST(FrameButtonFollow, TheUpperHalfIsFollowedOnlyThroughTheLowerHalfsPoint)
{
    FollowState st;
    st.IsCiclicoDWN = true;
    st.IsCiclicoUP = true;
    analyse("*1*1*21##", false, false, st.down);
    analyse("*1*1*32##", false, false, st.up);
    follow(st, frameOf("*1*1*32##")); // the upper half's own point: no match
    EXPECT_EQ(st.up.Level, "1");
    EXPECT_EQ(st.down.Level, "1");
    // Its ambient matches, and then every cyclic half at that level toggles.
    follow(st, frameOf("*1*1*3##"));
    EXPECT_EQ(st.up.Level, "0");
    EXPECT_EQ(st.down.Level, "0");
    follow(st, frameOf("*1*0*21##"));
    EXPECT_EQ(st.down.Level, "1");
    EXPECT_EQ(st.up.Level, "1");
}
