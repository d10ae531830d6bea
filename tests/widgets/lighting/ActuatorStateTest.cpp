#include "widgets/lighting/ActuatorState.h"
#include "widgets/lighting/AlarmStep.h"

#include <gtest/gtest.h>

using namespace ActuatorState;

// Direction 1 steps up and 2 steps down. The rows sit mostly on the edges of the bands: 15 still
// goes up to 20, while 16 goes to 30. Below 5 a step down keeps the level, from 85 to 100 a step
// up keeps it, and above 100 both directions give 0.
TEST(ActuatorState, NextDimmerLevelFollowsTheStepTable)
{
    struct Case
    {
        short level;
        short up, down;
    } cases[] = {
        {0, 10, 0},    {4, 10, 4},   {5, 20, 1},     {10, 20, 1},  {15, 20, 1},   {16, 30, 10},
        {25, 30, 10},  {26, 40, 20}, {35, 40, 20},   {36, 50, 30}, {45, 50, 30},  {46, 60, 40},
        {53, 60, 40},  {54, 75, 50}, {60, 75, 50},   {67, 75, 50}, {68, 100, 60}, {75, 100, 60},
        {84, 100, 60}, {85, 85, 75}, {100, 100, 75}, {101, 0, 0},  {150, 0, 0},   {1, 10, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NextDimmerLevel(c.level, 1), c.up) << c.level << " up";
        EXPECT_EQ(NextDimmerLevel(c.level, 2), c.down) << c.level << " down";
    }
    // Level 50 would give 60 or 40 in a known direction, so the 0 comes from the direction being
    // neither 1 nor 2.
    EXPECT_EQ(NextDimmerLevel(50, 3), 0);
    EXPECT_EQ(NextDimmerLevel(50, 0), 0);
}

namespace {

// A light actuator reduced to what the frames change: its state, its bar
// and its memory. Walks the frames of a text as the widget does.
struct Light
{
    // The light starts off, which is state 2 with the bar at 0. A refused frame leaves the same
    // "2/0" as a real off, so the tests also compare the taken count.
    int attMode = Switch;
    FrameMatch::DeviceAddress address;
    int state = 2;
    int bar = 0;
    DimmerMemory memory;
    QStringList log;

    explicit Light(int mode, const char* gruppi = "|3|")
    {
        attMode = mode;
        // A 1 and PL 5 make the point "15" of the frames. The light also answers to its ambient
        // "1", its group "#3" and the general address "0".
        address.A = 1;
        address.PL = 5;
        address.Gruppi = QString::fromLatin1(gruppi);
    }
    int taken = 0;
    void receive(const char* text)
    {
        for (const auto& m : FrameMatch::matchFrames(BusFrames::split(QString::fromLatin1(text)),
                                                     address, FrameMatch::Family::Lighting)) {
            // The effect depends on the bar as it stands now and can change the memory, so the
            // frames have to be applied one by one and in order. In "*1*4*15##*1*0*15##*1*1*15##"
            // the bar goes to 40, then 0, and the last frame finds 40 again in the memory.
            const Effect e = effectOf(m, attMode, bar, memory);
            if (!e.taken)
                continue;
            ++taken;
            state = e.state;
            // The bar moves only when the effect asks for it, and barAfter gets the old bar along
            // with the new level. After "*1*10*15##" a step up is still taken, but the bar stays
            // at 100.
            if (e.setLevel)
                bar = barAfter(bar, e.level);
            log << QString::number(e.logKind);
        }
    }
    QString shown() const { return QStringLiteral("%1/%2").arg(state).arg(bar); }
};

} // namespace

TEST(ActuatorState, ReceivedFramesSetStateAndLevel)
{
    // Hundred-level frames carry the level plus 100: 175 gives a bar of 75, 100 gives 0 and turns
    // the light off, and 201 or 99 is refused. A step moves the bar by 10, so 160 followed by two
    // steps down ends at 40. On a ten-step dimmer, stepping down from 20 to 0 leaves the state at
    // 1.
    struct Case
    {
        int attMode;
        const char* text;
        const char* shown; // state/bar afterwards
        int taken;
    } cases[] = {
        // Switch: on, off, fault, timed on to its ambient or group only.
        {Switch, "*1*1*15##", "1/0", 1},
        {Switch, "*1*1*15##*1*0*15##", "2/0", 2},
        {Switch, "*1*19*15##", "4/0", 1},
        {Switch, "*1*5*15##", "2/0", 0}, // a level means nothing to a switch
        {Switch, "*1*11*15##", "2/0", 0},
        {Switch, "*1*11*1##", "1/0", 1},
        {Switch, "*1*18*0##*1*0*1##*1*29*#3##", "1/0", 3},
        {Switch, "*1*19*0##", "4/0", 1},
        {Switch, "*1*30*1##", "2/0", 0},
        {Switch, "*1*99*15##*1*01*15##", "2/0", 0}, // WHAT compared as text
        // Parameters of on and off: one from 0 to 255, never from a point.
        {Switch, "*1*1#50*1##", "1/0", 1},
        {Switch, "*1*1#256*1##", "2/0", 0},
        {Switch, "*1*1#5*15##", "2/0", 0},
        {Switch, "*1*1#5#6*1##", "2/0", 0},
        {Switch, "*1*19#7#8*15##", "4/0", 1}, // a fault in any form
        {Switch, "*1*11#3*1##", "2/0", 0},
        // Ten-step dimmer.
        {Dimmer10, "*1*1*15##", "1/100", 1}, // nothing remembered: full
        {Dimmer10, "*1*4*15##*1*0*15##*1*1*15##", "1/40", 3},
        {Dimmer10, "*1*4*15##*1*30*1##", "1/50", 2},
        {Dimmer10, "*1*10*15##*1*30*1##", "1/100", 2}, // beyond 100 refused
        {Dimmer10, "*1*2*15##*1*31*1##*1*31*1##", "1/0", 3},
        {Dimmer10, "*1*30*15##", "2/0", 0}, // steps never from a point
        {Dimmer10, "*1*30#5#200*1##", "1/10", 1},
        {Dimmer10, "*1*30#0#200*1##*1*30#5*1##*1*30#5#256*1##", "2/0", 0},
        {Dimmer10, "*#1*15*1*175*0##", "2/0", 0}, // hundred levels only
        {Dimmer10, "*1*7*15##*1*0*15##", "2/0", 2},
        // Hundred-level dimmer.
        {Dimmer100, "*1*4*15##*1*0*15##*1*1*15##", "1/40", 3},
        {Dimmer100, "*#1*15*1*150##*1*30*1##", "1/60", 2},
        {Dimmer100, "*#1*15*1*100*0##", "2/0", 1},
        {Dimmer100, "*#1*15*1*100*0##*1*31*1##", "2/0", 2},
        {Dimmer100, "*#1*15*1*175*0##", "1/75", 1},
        {Dimmer100, "*#1*15*1*175##*1*0*15##*1*1*15##", "1/75", 3},
        {Dimmer100, "*#1*15*1*100##*1*1*15##", "1/100", 2}, // on after 0 %: full
        {Dimmer100, "*#1*15*1*201##*#1*15*1*99##", "2/0", 0},
        {Dimmer100, "*#1*0*1*150##*#1*#3*1*160##", "1/60", 2},
        {Dimmer100, "*#1*0*1*150#2##", "2/0", 0}, // no parameter but from a point
        {Dimmer100, "*#1*15*1*150#2##", "1/50", 1},
        {Dimmer100, "*#1*15*1*160##*1*31*0##*1*31*0##", "1/40", 3},
        {Dimmer100, "*#1*15*1*101##*1*31*1##", "1/1", 2}, // one step down from 1 % keeps 1 %
    };
    for (const Case& c : cases) {
        // A new light for each row keeps a level remembered in one row from deciding what "on"
        // does in the next.
        Light light(c.attMode);
        light.receive(c.text);
        EXPECT_EQ(light.shown(), QString::fromLatin1(c.shown)) << c.text << " mode " << c.attMode;
        EXPECT_EQ(light.taken, c.taken) << c.text << " mode " << c.attMode;
    }
}

// The matched frames are built by hand, without the matcher, to check fields that the light above
// does not keep, such as the tooltip and whether the level goes before the state.
TEST(ActuatorState, EffectOrderTooltipAndLogLine)
{
    DimmerMemory mem;
    FrameMatch::Matched off{"1", "0", {}, "15", FrameMatch::AddressKind::Point};
    Effect e = effectOf(off, Dimmer10, 80, mem);
    EXPECT_TRUE(e.setLevel);
    EXPECT_EQ(e.level, 0);
    EXPECT_EQ(e.tooltip, Tooltip::NotActive);
    EXPECT_EQ(e.logKind, 2);
    EXPECT_FALSE(e.levelFirst);

    // A switch has no bar to set.
    e = effectOf(off, Switch, 0, mem);
    EXPECT_FALSE(e.setLevel);
    EXPECT_EQ(e.tooltip, Tooltip::Unchanged);

    // The hundred-level reply sets the level before the state.
    FrameMatch::Matched level{"#1", "130", {}, "15", FrameMatch::AddressKind::Point};
    // The value 130 stands for level 30, but the memory keeps the text "130" as received and
    // leaves the step text empty.
    e = effectOf(level, Dimmer100, 0, mem);
    EXPECT_TRUE(e.levelFirst);
    EXPECT_EQ(e.level, 30);
    EXPECT_EQ(e.tooltip, Tooltip::Level);
    EXPECT_EQ(mem.level, "130");
    EXPECT_EQ(mem.step, "");

    FrameMatch::Matched fault{"1", "19", {}, "15", FrameMatch::AddressKind::Point};
    // A fault changes the state and leaves the bar alone, so the level of 30 stays.
    e = effectOf(fault, Dimmer100, 30, mem);
    EXPECT_EQ(e.state, 4);
    EXPECT_EQ(e.logKind, 4);
    EXPECT_FALSE(e.setLevel);
}

// The first argument has the numbering of logKind: 1 on, 2 off, 4 fault. Only "on" writes the
// level it was given; "off" writes 0 and a fault -1, although "80" is passed each time. Kind 3
// returns an empty list, so there is no line to log.
TEST(ActuatorState, DimmingLogTexts)
{
    EXPECT_EQ(dimmingLog(1, "10.0.0.1", 1, 5, 2, "80"),
              QStringList({"DIMMING", "10.0.0.1", "", "", "1", "5", "2", "80", "", "ON"}));
    EXPECT_EQ(dimmingLog(2, "10.0.0.1", 10, 15, 0, "80"),
              QStringList({"DIMMING", "10.0.0.1", "", "", "10", "15", "0", "0", "", "OFF"}));
    EXPECT_EQ(dimmingLog(4, "h", 0, 1, 0, "80"),
              QStringList({"DIMMING", "h", "", "", "0", "1", "0", "-1", "", "ERROR"}));
    EXPECT_TRUE(dimmingLog(3, "h", 0, 1, 0, "80").isEmpty());
}

TEST(AlarmStep, LightActuatorOpensAndClosesByState)
{
    // States 1, 2 and 4 open alarms 50, 51 and 52 if their flag is set, and the closing code is
    // the open one plus 10. With 50 open, state 2 and both flags set, one step returns close 60
    // and open 51, and 51 becomes the alarm in action.
    struct Case
    {
        int state;
        bool on, off, guasto;
        int inAction;
        int close, open;
        bool allarmed;
        int inActionAfter;
    } cases[] = {
        {1, true, false, false, 0, 0, 50, true, 50},
        {2, true, false, false, 50, 60, 0, false, 0},
        {2, true, true, false, 50, 60, 51, true, 51},
        {1, false, true, false, 51, 61, 0, false, 0},
        {1, false, false, true, 52, 62, 0, false, 0}, // the fault closes first
        {1, true, false, true, 52, 62, 50, true, 50},
        {3, true, true, true, 52, 0, 0, false, 52}, // an open fault stays open
        {3, true, false, false, 50, 60, 0, false, 0},
        {4, false, true, true, 51, 61, 52, true, 52},
        {2, false, false, false, 50, 0, 0, false, 50}, // flag cleared while open
        {1, true, false, false, 50, 0, 50, true, 50},  // not closed by its own state
    };
    for (const Case& c : cases) {
        // In these rows isAllarmed goes with a code being opened in this step, not with an alarm
        // that stays open: in state 3 the fault 52 remains in action while isAllarmed is false.
        const AlarmStep s = actuatorAlarmStep(c.state, c.on, c.off, c.guasto, c.inAction);
        EXPECT_EQ(s.closeCode, c.close) << "state " << c.state << " open " << c.inAction;
        EXPECT_EQ(s.openCode, c.open) << "state " << c.state << " open " << c.inAction;
        EXPECT_EQ(s.isAllarmed, c.allarmed) << "state " << c.state << " open " << c.inAction;
        EXPECT_EQ(s.allarmInAction, c.inActionAfter) << "state " << c.state;
    }
    // States 3 and 4 share one text, while the shutter below has a text of its own for each state.
    EXPECT_EQ(actuatorAlarmTextId(1), 876);
    EXPECT_EQ(actuatorAlarmTextId(2), 877);
    EXPECT_EQ(actuatorAlarmTextId(3), 878);
    EXPECT_EQ(actuatorAlarmTextId(4), 878);
}

TEST(AlarmStep, ShutterOpensAndClosesByState)
{
    // Codes 53, 54 and 55 belong to su, giu and stop, and 52 to the fault; closing again adds 10.
    // State 4 with su and stop set closes 53 with 63 and opens 55 in the same step. A fault is
    // closed by states 1, 2 and 4 but stays open in state 3.
    struct Case
    {
        int state;
        bool su, giu, stop, guasto;
        int inAction;
        int close, open;
        bool allarmed;
    } cases[] = {
        {1, true, false, false, false, 0, 0, 53, true},
        {4, true, false, false, false, 53, 63, 0, false},
        {4, true, false, true, false, 53, 63, 55, true},
        {2, false, false, true, false, 55, 65, 0, false},
        {1, false, true, false, false, 54, 64, 0, false},
        {3, true, true, true, true, 54, 64, 0, false},
        {3, false, false, false, true, 52, 0, 0, false}, // failed stays open
        {1, false, false, false, true, 52, 62, 0, false},
        {4, false, false, false, true, 52, 62, 0, false},
        {2, false, false, false, true, 52, 62, 0, false},
        {2, true, false, false, false, 53, 63, 0, false},
        {1, false, false, true, false, 55, 65, 0, false},
        {4, false, false, false, false, 55, 0, 0, false}, // stop does not close stop
    };
    for (const Case& c : cases) {
        const AlarmStep s = shutterAlarmStep(c.state, c.su, c.giu, c.stop, c.guasto, c.inAction);
        EXPECT_EQ(s.closeCode, c.close) << "state " << c.state << " open " << c.inAction;
        EXPECT_EQ(s.openCode, c.open) << "state " << c.state << " open " << c.inAction;
        EXPECT_EQ(s.isAllarmed, c.allarmed) << "state " << c.state << " open " << c.inAction;
    }
    // The texts run on without a gap, from 872 for state 1 to 875 for state 4.
    for (int state = 1; state <= 4; ++state)
        EXPECT_EQ(shutterAlarmTextId(state), 871 + state);
}
