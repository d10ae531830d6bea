// The round trip of every family: what the builder wrote reopens in its tab
// and builds again the same frames and writes, over the small domains of
// each tab's choices.
#include "tests/frameeditor/RoundTrip.h"

using Tab = FrameEditorModel::Tab;
using Model = FrameEditorModel;

namespace {

// Selects by code and fails the test when the entry is missing. The assertion only leaves this
// helper: the set-up that called it runs on with the old selection, so further failures under the
// same label may just follow from this one.
void choose(Model& m, ComboBox& list, qint32 code)
{
    ASSERT_GE(m.SelectComboByItemData(list, code), 0) << "no entry " << code;
}

// A destination as the four codes that the lists take. -1 means that the list is left alone: the
// general kind has no parameter, and level 3 has no interface.
struct Where
{
    qint32 kind, par, level, iface;
};

// Every lighting destination: general, 11 rooms, 255 groups, 175 points.
QList<Where> everyLightingPlace()
{
    // 442 places in all, each on the private riser.
    QList<Where> all{{0, -1, 3, -1}};
    // Room 10 has code 100, so the rooms cannot be counted through like the groups and points.
    for (qint32 r : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 100})
        all.append({1, r, 3, -1});
    for (qint32 g = 1; g <= 255; ++g)
        all.append({2, g, 3, -1});
    for (qint32 p = 1; p <= 175; ++p)
        all.append({3, p, 3, -1});
    return all;
}

// A few of each kind, on both levels.
QList<Where> someLightingPlaces()
{
    // Twelve entries, the number that callers use in "% 12" to walk through them. Adding or
    // removing one means changing those divisors too, or an index runs past the end or a place is
    // left out.
    return {{0, -1, 3, -1}, {0, -1, 4, 15}, {1, 0, 3, -1},  {1, 100, 4, 1},
            {2, 1, 3, -1},  {2, 255, 4, 7}, {3, 1, 3, -1},  {3, 16, 3, -1},
            {3, 26, 4, 2},  {3, 92, 3, -1}, {3, 175, 4, 9}, {3, 161, 3, -1}};
}

// The order matters. Choosing the kind refills the parameter list, and changing to level 4 selects
// the first interface, so parameter and interface are lost if they are set before the list they
// depend on.
void place(Model& m, const Where& w)
{
    choose(m, m.cmbDest, w.kind);
    if (w.par >= 0)
        choose(m, m.cmbDestPar, w.par);
    choose(m, m.cmbLev, w.level);
    if (w.iface >= 0)
        choose(m, m.cmbInterf, w.iface);
}

// Names the failing combination, such as "lighting place 3 16 0". The loops set no trace of their
// own, so this text is the way to find the case.
std::string label(const char* what, std::initializer_list<qint64> values)
{
    std::string s = what;
    for (qint64 v : values)
        s += " " + std::to_string(v);
    return s;
}

// Changing the tab starts it at type 0, so the type must come second.
void use(Model& m, Tab tab, int type)
{
    ASSERT_TRUE(m.selectTab(tab));
    ASSERT_TRUE(m.setTipoPuls(type));
}

} // namespace

TEST_F(RoundTripTest, LightingDestinationsEveryKindLevelAndInterface)
{
    // 442 places times 16 interfaces gives 7072 trips. Interface 0 stands for the private riser,
    // and the level and interface stored in w are replaced by those of the loop.
    for (const Where& w : everyLightingPlace())
        for (qint32 iface = 0; iface <= 15; ++iface)
            expectTrip(
                [&](Model& m) {
                    use(m, Tab::Illuminazione, 0);
                    place(m, {w.kind, w.par, iface ? 4 : 3, iface ? iface : -1});
                },
                label("lighting place", {w.kind, w.par, iface}));
}

TEST_F(RoundTripTest, LightingSingleAndDoubleCommands)
{
    // Only the single commands that reopen as single commands; the levels 2 to 10 follow below, as
    // they change type.
    const qint32 singles[] = {1, 0, 9999, 9998};
    for (qint32 code : singles)
        for (const Where& w : someLightingPlaces())
            for (int reg = 0; reg <= 1; ++reg)
                expectTrip(
                    [&](Model& m) {
                        use(m, Tab::Illuminazione, 0);
                        choose(m, m.cmbCmdDWN, code);
                        place(m, w);
                        // Ticked after the command is chosen, because choosing one can clear the
                        // regulation box.
                        m.setCheck(m.chkRegDWN, reg);
                    },
                    label("single", {code, w.kind, w.par, reg}));
    // "ON at 20%" to "ON at 100%" reopen as the dimmer command, same frames.
    for (qint32 code = 2; code <= 10; ++code) {
        // Uses trip directly, since expectTrip would also demand the same type. Here the type goes
        // from 0 to 2 while the frames have to stay equal.
        Build first, second;
        ASSERT_TRUE(trip(
            [&](Model& m) {
                use(m, Tab::Illuminazione, 0);
                choose(m, m.cmbCmdDWN, code);
            },
            first, second));
        EXPECT_EQ(second.result, first.result);
        EXPECT_EQ(second.type, 2);
    }
    // 11 by 11 commands with the four tick combinations, 484 trips. Bit 0 of regs is the upper box
    // and bit 1 the lower, so 2 ticks the lower one alone. The place is taken from the sum: 10 and
    // 10 give 20 % 12 = 8, point 26 on interface 2.
    for (qint32 upper = 0; upper <= 10; ++upper)
        for (qint32 lower = 0; lower <= 10; ++lower)
            for (int regs = 0; regs < 4; ++regs)
                expectTrip(
                    [&](Model& m) {
                        use(m, Tab::Illuminazione, 1);
                        choose(m, m.cmbCmdDWN, upper);
                        choose(m, m.cmbCmdUP, lower);
                        place(m, someLightingPlaces()[(upper + lower) % 12]);
                        m.setCheck(m.chkRegDWN, regs & 1);
                        m.setCheck(m.chkRegUP, regs >> 1);
                    },
                    label("double", {upper, lower, regs}));
}

TEST_F(RoundTripTest, LightingDimmerWithItsSliderAndBoxes)
{
    // Each bit of flags is one choice: cyclic, regulation, slider shown, slider follows, slider
    // position. Flags 22, binary 10110, ticks regulation and the slider and takes position 1.
    // Regulation then ticks the cyclic box too, so some values lead to the same state.
    for (qint32 code = 2; code <= 10; ++code)
        for (int flags = 0; flags < 32; ++flags)
            expectTrip(
                [&](Model& m) {
                    use(m, Tab::Illuminazione, 2);
                    choose(m, m.cmbCmdDWN, code);
                    place(m, someLightingPlaces()[(code + flags) % 12]);
                    m.setCheck(m.chkCycle, flags & 1);
                    m.setCheck(m.chkRegDWN, (flags >> 1) & 1);
                    m.setCheck(m.chkViewSlider, (flags >> 2) & 1);
                    // A group destination locks this box, so it is only set where a user could set
                    // it. The place must therefore be chosen first.
                    if (m.chkSegui.enabled)
                        m.setCheck(m.chkSegui, (flags >> 3) & 1);
                    m.setOption(m.optPosSlider, (flags >> 4) & 1);
                },
                label("dimmer", {code, flags}));
}

TEST_F(RoundTripTest, LightingDimmer100LevelsAndSpeeds)
{
    // Place, regulation and slider are derived from the level instead of multiplying the loops.
    // Level 150 takes place 150 % 12 = 6, leaves regulation off and shows the slider.
    for (qint32 level = 101; level <= 200; ++level)
        for (int speed : {1, 2})
            expectTrip(
                [&](Model& m) {
                    use(m, Tab::Illuminazione, 3);
                    choose(m, m.cmbCmdDWN, level);
                    m.setOption(m.optVel, speed);
                    place(m, someLightingPlaces()[level % 12]);
                    m.setCheck(m.chkRegDWN, level % 2);
                    m.setCheck(m.chkViewSlider, level % 3 == 0);
                },
                label("dimmer 100", {level, speed}));
    // Speed option 0 goes with a ramp given in minutes and seconds. The total is split over the
    // two lists: 254 becomes 4 and 14, which stays within the five minute entries.
    for (qint32 seconds = 1; seconds <= 254; ++seconds)
        expectTrip(
            [&](Model& m) {
                use(m, Tab::Illuminazione, 3);
                m.setOption(m.optVel, 0);
                choose(m, m.cmbMin, seconds / 60);
                choose(m, m.cmbSec, seconds % 60);
                m.setCheck(m.chkCycle, seconds % 2);
            },
            label("dimmer 100 ramp", {seconds}));
}

TEST_F(RoundTripTest, LightingTimedCommands)
{
    // The fixed timed commands. Code 999, which needs a period from the boxes, is swept separately
    // below.
    for (qint32 code : {18, 17, 11, 12, 13, 14, 15, 16})
        for (const Where& w : someLightingPlaces())
            expectTrip(
                [&](Model& m) {
                    use(m, Tab::Illuminazione, 4);
                    choose(m, m.cmbCmdDWN, code);
                    place(m, w);
                },
                label("timed", {code, w.kind, w.par}));
    // Runs one trip for a period of hours, minutes and seconds; the sum of the three picks the
    // place. It captures this because expectTrip belongs to the fixture.
    auto period = [this](int h, int mi, int s) {
        expectTrip(
            [&](Model& m) {
                use(m, Tab::Illuminazione, 4);
                choose(m, m.cmbCmdDWN, 999);
                m.setBoxText(m.lblOra, QString::number(h));
                m.setBoxText(m.lblMin, QString::number(mi));
                m.setBoxText(m.lblSec, QString::number(s));
                place(m, someLightingPlaces()[(h + mi + s) % 12]);
            },
            label("period", {h, mi, s}));
    };
    // Hour 0 is paired with one second, so the sweep holds no period of 0:0:0.
    for (int h = 0; h <= 255; ++h)
        period(h, 0, h ? 0 : 1);
    // Moves one box at a time through its range instead of combining them all, with a second or an
    // hour beside it so that the period is never zero.
    for (int v = 0; v <= 59; ++v) {
        period(0, v, 1);
        period(1, 0, v);
    }
}

TEST_F(RoundTripTest, AutomationCommands)
{
    // Five commands on all 442 places for the single type; the double type pairs each command with
    // each other one and itself, but on the twelve sample places only.
    const qint32 commands[] = {1, 9997, 2, 9996, 0};
    for (qint32 c : commands)
        for (const Where& w : everyLightingPlace())
            expectTrip(
                [&](Model& m) {
                    use(m, Tab::Automazione, 0);
                    choose(m, m.cmbCmdDWN, c);
                    place(m, w);
                },
                label("automation", {c, w.kind, w.par}));
    for (qint32 upper : commands)
        for (qint32 lower : commands)
            for (const Where& w : someLightingPlaces())
                expectTrip(
                    [&](Model& m) {
                        use(m, Tab::Automazione, 1);
                        choose(m, m.cmbCmdDWN, upper);
                        choose(m, m.cmbCmdUP, lower);
                        place(m, w);
                    },
                    label("automation double", {upper, lower, w.kind, w.par}));
}

TEST_F(RoundTripTest, ScenariosAndCen)
{
    // Covers each point on each interface. The scenario number simply goes along: point % 16 + 1
    // stays within 1 to 16, so point 175 takes 15 + 1 = 16.
    for (qint32 point = 1; point <= 175; ++point)
        for (qint32 iface = 0; iface <= 15; ++iface)
            expectTrip(
                [&](Model& m) {
                    use(m, Tab::Scenari, 0);
                    choose(m, m.cmbCmdDWN, point % 16 + 1);
                    // The kind is not chosen, as this type's set-up already offers the points in
                    // the parameter list.
                    choose(m, m.cmbDestPar, point);
                    choose(m, m.cmbLev, iface ? 4 : 3);
                    if (iface)
                        choose(m, m.cmbInterf, iface);
                },
                label("scenario place", {point, iface}));
    // Up to 300 seconds, that is 5 minutes and 0 seconds. The minute box accepts no more than 5,
    // so a larger total would be turned into a different delay.
    for (int delay = 0; delay <= 300; ++delay)
        expectTrip(
            [&](Model& m) {
                use(m, Tab::Scenari, 0);
                m.setBoxText(m.lblDelayinActionDWNMin, QString::number(delay / 60));
                m.setBoxText(m.lblDelayinActionDWNSec, QString::number(delay % 60));
            },
            label("scenario delay", {delay}));
    for (qint32 upper = 1; upper <= 16; ++upper)
        for (qint32 lower = 1; lower <= 16; ++lower)
            expectTrip(
                [&](Model& m) {
                    use(m, Tab::Scenari, 1);
                    choose(m, m.cmbCmdDWN, upper);
                    choose(m, m.cmbCmdUP, lower);
                    // The two delays use different boxes and values, so that mixing up the upper
                    // and the lower one would show. The remainder by 6 keeps the minutes within 0
                    // to 5.
                    m.setBoxText(m.lblDelayinActionDWNSec, QString::number(upper));
                    m.setBoxText(m.lblDelayinActionUPMin, QString::number(lower % 6));
                },
                label("double scenario", {upper, lower}));
    for (qint32 n = 0; n <= 255; ++n) {
        expectTrip(
            [&](Model& m) {
                use(m, Tab::Scenari, 2);
                choose(m, m.cmbCmdDWN, n);
            },
            label("CEN", {n}));
        expectTrip(
            [&](Model& m) {
                use(m, Tab::Scenari, 3);
                choose(m, m.cmbCmdDWN, n);
                // Runs against n, so the two commands always differ: 0 goes with 255, and 127 with
                // 128.
                choose(m, m.cmbCmdUP, 255 - n);
                // Keeps the point within 1 to 175 as n goes on to 255, which gives 80 + 1 = 81.
                choose(m, m.cmbDestPar, n % 175 + 1);
            },
            label("double CEN", {n}));
    }
}

TEST_F(RoundTripTest, ScenarioPlusAndCenPlus)
{
    for (qint32 value = 0; value <= 100; ++value)
        for (qint32 devices = 1; devices <= 7; ++devices)
            expectTrip(
                [&](Model& m) {
                    use(m, Tab::ScenariPlus, 0);
                    choose(m, m.cmbCmdDWN, value);
                    for (int i = 0; i < 3; ++i)
                        m.setCheck(m.chkTypeDevice[i], (devices >> i) & 1);
                    choose(m, m.cmbCmdDWNPar, (value + devices) % 8 + 1);
                    // Odd values address a point, and even ones keep the general destination of
                    // the set-up. The point runs from 1*2+1 = 3 to 99*2+7 = 205, inside the list
                    // of 255.
                    if (value % 2) {
                        choose(m, m.cmbDest, 3);
                        choose(m, m.cmbDestPar, value * 2 + devices);
                    }
                },
                label("scenario plus", {value, devices}));
    // The sweep above reaches points 3 to 205 only, so the full range is run here with a single
    // command.
    for (qint32 point = 1; point <= 255; ++point)
        expectTrip(
            [&](Model& m) {
                use(m, Tab::ScenariPlus, 0);
                m.setCheck(m.chkTypeDevice[1], 1);
                choose(m, m.cmbDest, 3);
                choose(m, m.cmbDestPar, point);
            },
            label("scenario plus point", {point}));
    for (int delay = 0; delay <= 300; ++delay)
        expectTrip(
            [&](Model& m) {
                use(m, Tab::ScenariPlus, 0);
                m.setCheck(m.chkTypeDevice[2], 1);
                m.setBoxText(m.lblDelayinActionDWNMin, QString::number(delay / 60));
                m.setBoxText(m.lblDelayinActionDWNSec, QString::number(delay % 60));
            },
            label("scenario plus delay", {delay}));
    for (qint32 push = 0; push <= 31; ++push)
        for (qint32 address : {0, 1, 9, 10, 99, 100, 999, 1000, 2047}) {
            expectTrip(
                [&](Model& m) {
                    use(m, Tab::ScenariPlus, 1);
                    choose(m, m.cmbCmdDWN, push);
                    m.setBoxText(m.lblDest, QString::number(address));
                },
                label("CEN plus", {push, address}));
            expectTrip(
                [&](Model& m) {
                    use(m, Tab::ScenariPlus, 2);
                    choose(m, m.cmbCmdDWN, push);
                    choose(m, m.cmbCmdUP, 31 - push);
                    m.setBoxText(m.lblDest, QString::number(address));
                },
                label("double CEN plus", {push, address}));
        }
    // Runs through all 2048 addresses once with the default push button, since combining them with
    // every button would multiply the trips by 32.
    for (qint32 address = 0; address <= 2047; ++address)
        expectTrip(
            [&](Model& m) {
                use(m, Tab::ScenariPlus, 1);
                m.setBoxText(m.lblDest, QString::number(address));
            },
            label("CEN plus address", {address}));
}

TEST_F(RoundTripTest, VideoDoorEntryLoadsAndThermoregulation)
{
    // The types change nothing on screen, but expectTrip compares them, so the written values must
    // carry the type through the reopening.
    for (int type = 0; type <= 2; ++type)
        for (qint32 address = 4000; address <= 4095; ++address)
            for (qint32 riser : {0, 2})
                expectTrip(
                    [&](Model& m) {
                        use(m, Tab::Videocontrollo, 0);
                        ASSERT_TRUE(m.setTipoPuls(type));
                        choose(m, m.cmbDest, address);
                        choose(m, m.cmbLev, riser);
                    },
                    label("video", {type, address, riser}));
    for (qint32 load = 1; load <= 8; ++load)
        expectTrip(
            [&](Model& m) {
                use(m, Tab::Carichi, 0);
                choose(m, m.cmbDest, load);
            },
            label("load", {load}));
    for (qint32 command : {303, 102, 202})
        for (qint32 zone = 0; zone <= 99; ++zone)
            expectTrip(
                [&](Model& m) {
                    use(m, Tab::Termoregolazione, 0);
                    choose(m, m.cmbCmdDWN, command);
                    choose(m, m.cmbDest, zone);
                },
                label("thermoregulation", {command, zone}));
}

TEST_F(RoundTripTest, SoundDiffusion)
{
    // Pairs of kind and parameter, with -1 for the general kind. Index 0 is general, 1 to 10 are
    // the rooms 0 to 9, and the loudspeakers follow from index 11.
    QList<std::pair<qint32, qint32>> amplifiers{{0, -1}};
    for (qint32 r = 0; r <= 9; ++r)
        amplifiers.append({1, r});
    for (qint32 s = 1; s <= 99; ++s)
        if (s % 10)
            amplifiers.append({3, s});
    // Kind first, since choosing it refills the parameter list.
    auto amplifier = [](Model& m, const std::pair<qint32, qint32>& a) {
        choose(m, m.cmbDest, a.first);
        if (a.second >= 0)
            choose(m, m.cmbDestPar, a.second);
    };
    for (const auto& a : amplifiers) {
        for (qint32 command : {3, 13})
            expectTrip(
                [&](Model& m) {
                    use(m, Tab::Diffusione, 0);
                    choose(m, m.cmbCmdDWN, command);
                    amplifier(m, a);
                },
                label("amplifier", {command, a.first, a.second}));
        expectTrip(
            [&](Model& m) {
                use(m, Tab::Diffusione, 2);
                amplifier(m, a);
            },
            label("amplifier double", {a.first, a.second}));
    }
    for (qint32 volume = 0; volume <= 31; ++volume)
        for (const auto& a : {amplifiers[0], amplifiers[3], amplifiers[20]})
            expectTrip(
                [&](Model& m) {
                    use(m, Tab::Diffusione, 0);
                    // The volume list is enabled by command 1001 only, so the command comes before
                    // the volume.
                    choose(m, m.cmbCmdDWN, 1001);
                    amplifier(m, a);
                    choose(m, m.cmbCmdDWNPar, volume);
                },
                label("volume", {volume, a.first, a.second}));
    for (qint32 source = 1; source <= 9; ++source) {
        // Command 23 greys the source list, yet the trip must hold for each source chosen under
        // it.
        for (qint32 command : {23, 3, 6001})
            expectTrip(
                [&](Model& m) {
                    use(m, Tab::Diffusione, 1);
                    choose(m, m.cmbCmdDWN, command);
                    choose(m, m.cmbDest, source);
                },
                label("source", {command, source}));
        expectTrip(
            [&](Model& m) {
                use(m, Tab::Diffusione, 3);
                choose(m, m.cmbDest, source);
            },
            label("source double", {source}));
    }
}

TEST_F(RoundTripTest, CustomFramesOfAFamilyReopenInItsTab)
{
    // A single frame whose family has a tab reopens there, while two frames together, an unknown
    // family and the last, longer form stay in the custom tab.
    const struct
    {
        const char* text;
        Tab tab;
    } cases[] = {{"*1*1*11##", Tab::Illuminazione}, {"*2*0*0##", Tab::Automazione},
                 {"*0*1*11##", Tab::Scenari},       {"*6*0*4000##", Tab::Videocontrollo},
                 {"*16*13*0##", Tab::Diffusione},   {"*1*1*11##*1*0*11##", Tab::Custom},
                 {"*9*9*9##", Tab::Custom},         {"*#1*12*#3*1##", Tab::Custom}};
    for (const auto& c : cases) {
        // Calls trip and compares the frames only: the tab is expected to change for most rows,
        // and expectTrip would count that as a failure.
        Build first, second;
        ASSERT_TRUE(trip(
            [&](Model& m) {
                use(m, Tab::Custom, 0);
                m.txtOPEN = QString::fromLatin1(c.text);
            },
            first, second));
        EXPECT_EQ(second.result, first.result) << c.text;
        EXPECT_EQ(second.tab, c.tab) << c.text;
        EXPECT_EQ(writesWhileDecoding, 0);
    }
}
