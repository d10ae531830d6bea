// The frames each tab builds, its refusals and OK's write-back.
#include "tests/frameeditor/EditorTestEnv.h"

using Tab = FrameEditorModel::Tab;

namespace {

// One lighting or automation case: type, commands, destination, level and
// interface (-1: as the set-up left it), and the frames expected.
struct DestCase
{
    // Index of the button type on its tab; in the rows of this struct 1 is the double type, which
    // builds two frames.
    int type;
    qint32 cmd;
    // -1 in rows of the single type, where the upper command is not picked.
    qint32 cmdUp;
    // The kind sets how par is written: 0 gives "0", 1 the plain number (0 becomes "00"), 2 the
    // number after "#", 3 a point. A point index is 16 times the first part plus the second: 21 =
    // 16 + 5 gives "15", and 165 = 10 * 16 + 5 gives "1005", with two digits for both parts once
    // one of them passes 9. Level 4 appends "#4#" and the interface in two digits; level 3 appends
    // nothing.
    qint32 kind, par, level, iface;
    // For the double type this frame carries the command of cmbCmdUP and the other one that of
    // cmbCmdDWN: picks 1 and 0 give "*1*0*2##" here and "*1*1*2##" in up.
    const char* dwn;
    const char* up;
};

} // namespace

TEST_F(EditorTest, DefaultFramesOfANewFrameButton)
{
    open(Tab::Scenari, 0);
    dest(3, 17);
    // The fields are the success flag, the two frames and the message number, 0 when nothing is
    // refused. Point 17 is 16 + 1, hence "11".
    EXPECT_EQ(build(), (BuildResult{true, "*0*1*11##", "", 0}));
    open(Tab::Illuminazione, 0);
    pick(m->cmbCmdDWN, 0);
    dest(0);
    EXPECT_EQ(build().dwn, "*1*0*0##");
    open(Tab::Automazione, 0);
    pick(m->cmbCmdDWN, 0);
    dest(0);
    EXPECT_EQ(build().dwn, "*2*0*0##");
    open(Tab::Diffusione, 0);
    pick(m->cmbCmdDWN, 13);
    dest(0);
    EXPECT_EQ(build().dwn, "*16*13*0##");
    open(Tab::ScenariPlus, 0);
    // At least one device type has to be ticked here, or the build is refused with 1907.
    m->setCheck(m->chkTypeDevice[0], 1);
    EXPECT_EQ(build(), (BuildResult{true, "*25*12*10##", "*25*11#0*10##", 0}));
}

TEST_F(EditorTest, LightingSingleAndDoubleFrames)
{
    const DestCase cases[] = {
        {0, 1, -1, 3, 21, 3, -1, "*1*1*15##", ""},
        {0, 0, -1, 0, -1, 3, -1, "*1*0*0##", ""},
        {0, 5, -1, 2, 3, 4, 2, "*1*5*#3#4#02##", ""},
        {0, 10, -1, 1, 0, 3, -1, "*1*10*00##", ""},
        {0, 9999, -1, 1, 4, 3, -1, "*1*1*4##", ""},
        {0, 9998, -1, 0, -1, 4, 15, "*1*1*0#4#15##", ""},
        {0, 1, -1, 1, 100, 3, -1, "*1*1*100##", ""},
        {0, 1, -1, 1, 100, 4, 1, "*1*1*100#4#01##", ""},
        {0, 1, -1, 1, 5, 4, 15, "*1*1*5#4#15##", ""},
        {0, 1, -1, 2, 12, 4, 3, "*1*1*#12#4#03##", ""},
        {0, 1, -1, 3, 165, 3, -1, "*1*1*1005##", ""},
        {0, 1, -1, 3, 12, 3, -1, "*1*1*0012##", ""},
        {0, 1, -1, 3, 92, 3, -1, "*1*1*0512##", ""},
        {0, 1, -1, 3, 81, 4, 1, "*1*1*51#4#01##", ""},
        {0, 1, -1, 3, 1, 3, -1, "*1*1*01##", ""},
        {1, 1, 0, 1, 2, 3, -1, "*1*0*2##", "*1*1*2##"},
        {1, 10, 5, 3, 35, 3, -1, "*1*5*23##", "*1*10*23##"},
    };
    for (const DestCase& c : cases) {
        open(Tab::Illuminazione, c.type);
        pick(m->cmbCmdDWN, c.cmd);
        if (c.cmdUp >= 0)
            pick(m->cmbCmdUP, c.cmdUp);
        dest(c.kind, c.par, c.level, c.iface);
        const BuildResult r = build();
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(r.dwn, QLatin1String(c.dwn));
        EXPECT_EQ(r.up, QLatin1String(c.up));
        EXPECT_EQ(pv.CMD_Doppio, c.type == 1) << c.dwn;
        // 9999 and 9998 never reach the frame. Both send command 1, and only the pending values
        // tell them apart: the first sets the cyclic flag, the second sets ISPULLDWN to 1.
        EXPECT_EQ(pv.IsCiclicoDWN, c.cmd == 9999) << c.dwn;
        EXPECT_EQ(pv.ISPULLDWN, c.cmd == 9998 ? 1 : 0) << c.dwn;
        EXPECT_FALSE(pv.SliderCmd);
    }
}

TEST_F(EditorTest, RegulationBoxesCountOnlyTickedAndEnabled)
{
    open(Tab::Illuminazione, 0);
    m->setCheck(m->chkRegDWN, 1);
    build();
    EXPECT_EQ(pv.EnableRegDWN, 1);
    // The box stays ticked; being disabled is enough to make it count as 0.
    m->chkRegDWN.enabled = false;
    build();
    EXPECT_EQ(pv.EnableRegDWN, 0);
    // The double type crosses the boxes: the upper frame's box sets EnableRegUP.
    open(Tab::Illuminazione, 1);
    m->setCheck(m->chkRegDWN, 1);
    build();
    EXPECT_EQ(pv.EnableRegUP, 1);
    EXPECT_EQ(pv.EnableRegDWN, 0);
    // With both boxes ticked the lower value is set as well, this time from the box named UP.
    m->setCheck(m->chkRegUP, 1);
    build();
    EXPECT_EQ(pv.EnableRegDWN, 1);
    // Back to single: no upper frame, no double flag.
    ASSERT_TRUE(m->setTipoPuls(0));
    // The single type must also clear what the double builds before it left in the pending values,
    // so a build cannot rely on the previous ones.
    const BuildResult r = build();
    EXPECT_TRUE(r.up.isEmpty());
    EXPECT_FALSE(pv.CMD_Doppio);
    EXPECT_EQ(pv.EnableRegUP, 0);
}

TEST_F(EditorTest, LightingDimmerDimmer100AndTimedFrames)
{
    open(Tab::Illuminazione, 2);
    pick(m->cmbCmdDWN, 5);
    dest(1, 3);
    // On the dimmer type the cyclic flag comes from this box, not from a special command code as
    // on the single type.
    m->setCheck(m->chkCycle, 1);
    EXPECT_EQ(build(), (BuildResult{true, "*1*5*3##", "", 0}));
    EXPECT_TRUE(pv.SliderCmd);
    EXPECT_FALSE(pv.IsDimmer100);
    EXPECT_TRUE(pv.IsCiclicoDWN);

    const struct
    {
        qint32 code;
        // Chooses the last field of the frame: 0 takes the time from the two lists, 1 writes 255
        // and 2 writes 0. With 1 the time is ignored, as the row with 3:03 shows.
        int speedOption;
        // The time is sent in seconds, 1:30 as 90, and must lie between 1 and 254. So 4:14 passes,
        // while 4:15 (255, the value option 1 writes) and 0:00 are refused with 1658.
        qint32 minutes, seconds;
        qint32 kind, par, level, iface;
        const char* dwn;
        // Message number of the refusal, 0 for a row that must build.
        int refusal;
    } d100[] = {
        {150, 2, 0, 0, 0, -1, 3, -1, "*#1*0*#1*150*0##", 0},
        {200, 1, 3, 3, 2, 3, 4, 2, "*#1*#3#4#02*#1*200*255##", 0},
        {101, 0, 1, 30, 3, 18, 3, -1, "*#1*12*#1*101*90##", 0},
        {101, 0, 4, 14, 3, 18, 3, -1, "*#1*12*#1*101*254##", 0},
        {101, 0, 4, 15, 3, 18, 3, -1, "", 1658},
        {101, 0, 0, 0, 3, 18, 3, -1, "", 1658},
        {101, 0, 0, 1, 3, 18, 3, -1, "*#1*12*#1*101*1##", 0},
    };
    for (const auto& c : d100) {
        open(Tab::Illuminazione, 3);
        pick(m->cmbCmdDWN, c.code);
        ASSERT_TRUE(m->setOption(m->optVel, c.speedOption));
        pick(m->cmbMin, c.minutes);
        pick(m->cmbSec, c.seconds);
        dest(c.kind, c.par, c.level, c.iface);
        const BuildResult r = build();
        EXPECT_EQ(r.ok, c.refusal == 0) << c.dwn;
        EXPECT_EQ(r.messageId, c.refusal);
        if (r.ok) {
            EXPECT_EQ(r.dwn, QLatin1String(c.dwn));
            EXPECT_TRUE(pv.SliderCmd && pv.IsDimmer100);
        } else {
            EXPECT_FALSE(pv.SliderCmd); // decided before any frame
        }
    }

    const struct
    {
        // Only 999 uses the period and builds the "#2" frame with hours, minutes and seconds as
        // separate fields; 17 and 18 build a plain command frame and accept a period of zero.
        qint32 code;
        int h, mi, s;
        qint32 kind, par;
        const char* dwn;
        int refusal;
    } timed[] = {
        {17, 0, 0, 0, 3, 21, "*1*17*15##", 0},
        {18, 0, 0, 0, 0, -1, "*1*18*0##", 0},
        {999, 1, 0, 30, 1, 4, "*#1*4*#2*1*0*30##", 0},
        {999, 0, 0, 5, 0, -1, "*#1*0*#2*0*0*5##", 0},
        {999, 0, 0, 0, 0, -1, "", 1657},
    };
    for (const auto& c : timed) {
        open(Tab::Illuminazione, 4);
        pick(m->cmbCmdDWN, c.code);
        m->setBoxText(m->lblOra, QString::number(c.h));
        m->setBoxText(m->lblMin, QString::number(c.mi));
        m->setBoxText(m->lblSec, QString::number(c.s));
        dest(c.kind, c.par);
        const BuildResult r = build();
        // 1657 refuses a period whose three parts are all zero; a single part above zero is
        // enough, as with 0:00:05.
        EXPECT_EQ(r.messageId, c.refusal) << c.dwn;
        if (r.ok) {
            EXPECT_EQ(r.dwn, QLatin1String(c.dwn));
        }
        EXPECT_FALSE(pv.SliderCmd);
    }
    // Empty period boxes read as 0.
    open(Tab::Illuminazione, 4);
    pick(m->cmbCmdDWN, 999);
    m->setBoxText(m->lblOra, "");
    EXPECT_EQ(build().messageId, 1657);
    // The 0 ends up in the box itself, so the user sees the value that was used.
    EXPECT_EQ(m->lblOra.text, "0");
}

TEST_F(EditorTest, AutomationFrames)
{
    const struct
    {
        int type;
        // 9997 is sent as command 1 with pull value 2, and 9996 as command 2 with pull value 3.
        // The codes themselves never appear in a frame.
        qint32 cmd, cmdUp, kind, par, level, iface;
        const char* dwn;
        const char* up;
        // The pull value travels with its command when the double type crosses the two. With 9997
        // in the lower list and 9996 in the upper one, the down frame gets command 2 and pull 3,
        // the up frame command 1 and pull 2.
        int pullDwn, pullUp;
    } cases[] = {
        {0, 1, -1, 3, 1, 3, -1, "*2*1*01##", "", 0, 0},
        {0, 9997, -1, 1, 3, 3, -1, "*2*1*3##", "", 2, 0},
        {0, 9996, -1, 2, 12, 4, 5, "*2*2*#12#4#05##", "", 3, 0},
        {0, 0, -1, 0, -1, 3, -1, "*2*0*0##", "", 0, 0},
        {0, 2, -1, 1, 0, 4, 1, "*2*2*00#4#01##", "", 0, 0},
        {0, 0, -1, 3, 28, 3, -1, "*2*0*0112##", "", 0, 0},
        {1, 9997, 9996, 3, 1, 3, -1, "*2*2*01##", "*2*1*01##", 3, 2},
        {1, 1, 2, 1, 100, 4, 2, "*2*2*100#4#02##", "*2*1*100#4#02##", 0, 0},
        {1, 0, 0, 0, -1, 3, -1, "*2*0*0##", "*2*0*0##", 0, 0},
    };
    for (const auto& c : cases) {
        open(Tab::Automazione, c.type);
        pick(m->cmbCmdDWN, c.cmd);
        if (c.cmdUp >= 0)
            pick(m->cmbCmdUP, c.cmdUp);
        dest(c.kind, c.par, c.level, c.iface);
        const BuildResult r = build();
        // Comparing the whole result also checks that no message number comes with a good build.
        EXPECT_EQ(r, (BuildResult{true, c.dwn, c.up, 0}));
        EXPECT_EQ(pv.ISPULLDWN, c.pullDwn) << c.dwn;
        EXPECT_EQ(pv.ISPULLUP, c.pullUp) << c.dwn;
        EXPECT_EQ(pv.CMD_Doppio, c.type == 1);
    }
}

TEST_F(EditorTest, ScenarioAndCenFrames)
{
    const struct
    {
        // Types 0 and 1 build "*0*" frames, types 2 and 3 "*15*" frames; 1 and 3 are the double
        // ones, with the same crossing of the two commands as in lighting.
        int type;
        // In the "*15*" frames the command has at least two digits, so 5 becomes "05", while the
        // "*0*" frames write 1 as it is.
        qint32 cmd, cmdUp, point, level, iface;
        const char* dwn;
        const char* up;
        // In the "*15*" rows the pull value depends on the command: 5 and 31 give 6, 32 and 255
        // give 0. In the type 3 row, 03 sets 6 for the down frame and 40 leaves 0 for the up
        // frame.
        int pullDwn, pullUp;
    } cases[] = {
        {0, 1, -1, 21, 3, -1, "*0*1*15##", "", 0, 0},
        {0, 1, -1, 21, 4, 2, "*0*1*15#4#02##", "", 0, 0},
        {0, 16, -1, 161, 3, -1, "*0*16*1001##", "", 0, 0},
        {2, 5, -1, 21, 3, -1, "*15*05*15##", "", 6, 0},
        {2, 31, -1, 21, 3, -1, "*15*31*15##", "", 6, 0},
        {2, 32, -1, 21, 3, -1, "*15*32*15##", "", 0, 0},
        {2, 255, -1, 21, 3, -1, "*15*255*15##", "", 0, 0},
        {3, 40, 3, 21, 3, -1, "*15*03*15##", "*15*40*15##", 6, 0},
        {1, 2, 7, 21, 3, -1, "*0*7*15##", "*0*2*15##", 0, 0},
    };
    for (const auto& c : cases) {
        open(Tab::Scenari, c.type);
        pick(m->cmbCmdDWN, c.cmd);
        if (c.cmdUp >= 0)
            pick(m->cmbCmdUP, c.cmdUp);
        // These rows have no destination kind, hence the -1; the point is coded as in lighting,
        // 161 = 10 * 16 + 1 giving "1001".
        dest(-1, c.point, c.level, c.iface);
        EXPECT_EQ(build(), (BuildResult{true, c.dwn, c.up, 0}));
        EXPECT_EQ(pv.ISPULLDWN, c.pullDwn) << c.dwn;
        EXPECT_EQ(pv.ISPULLUP, c.pullUp) << c.dwn;
        EXPECT_EQ(pv.CMD_Doppio, c.type == 1 || c.type == 3);
    }
    // Initial delays: 5:00 accepted, 5:01 refused; the double type pairs the
    // upper boxes with the upper frame.
    open(Tab::Scenari, 1);
    m->setBoxText(m->lblDelayinActionDWNMin, "1");
    m->setBoxText(m->lblDelayinActionDWNSec, "15");
    m->setBoxText(m->lblDelayinActionUPMin, "5");
    EXPECT_TRUE(build().ok);
    // 1:15 from the boxes named DWN is 75 seconds and lands in the UP value; 5:00 from the other
    // pair is 300, the highest delay accepted.
    EXPECT_EQ(pv.DelayActionUP, 75);
    EXPECT_EQ(pv.DelayActionDWN, 300);
    m->setBoxText(m->lblDelayinActionUPSec, "1");
    const BuildResult r = build();
    EXPECT_EQ(r.messageId, 1891);
    // The refusal comes after the first delay has been stored: 75 is already there, while the 301
    // seconds of the other pair leave the reset value 0. Pending values of a refused build are
    // therefore partly filled and must not be written.
    EXPECT_EQ(pv.DelayActionUP, 75);
    EXPECT_EQ(pv.DelayActionDWN, 0);
    open(Tab::Scenari, 0);
    m->setBoxText(m->lblDelayinActionDWNMin, "5");
    m->setBoxText(m->lblDelayinActionDWNSec, "59");
    // The single type takes its delay from the boxes named DWN, and 5:59 is 359 seconds, over the
    // limit of 300.
    EXPECT_EQ(build().messageId, 1891);
    // CEN types read no delay boxes.
    ASSERT_TRUE(m->setTipoPuls(2));
    EXPECT_TRUE(build().ok);
    EXPECT_EQ(pv.DelayActionDWN, 0);
}

TEST_F(EditorTest, ScenarioPlusAndCenPlusFrames)
{
    open(Tab::ScenariPlus, 0);
    pick(m->cmbCmdDWN, 100);
    // No point coding on this tab: the address is a "1" followed by the number as it is, so 255
    // gives "1255" and the 5 picked further down gives "15".
    dest(3, 255);
    m->setCheck(m->chkTypeDevice[0], 1);
    m->setCheck(m->chkTypeDevice[2], 1);
    pick(m->cmbCmdDWNPar, 8);
    m->setBoxText(m->lblDelayinActionDWNMin, "1");
    m->setBoxText(m->lblDelayinActionDWNSec, "15");
    EXPECT_EQ(build(), (BuildResult{true, "*25*12*1255##", "*25*11#100*1255##", 0}));
    // The ticked boxes add up as bits: the first and third give 1 + 4 = 5, and all of them give 7
    // below. Param2 is the value picked in cmbCmdDWNPar.
    EXPECT_EQ(pv.Param1, 5);
    EXPECT_EQ(pv.Param2, 8);
    EXPECT_EQ(pv.DelayActionDWN, 75);
    // This type builds two frames but has one pair of delay boxes, so both delays get the same 75
    // seconds.
    EXPECT_EQ(pv.DelayActionUP, 75);
    EXPECT_EQ(pv.ISPULLDWN, 4);
    EXPECT_EQ(pv.ISPULLUP, 4);
    EXPECT_TRUE(pv.CMD_Doppio);
    pick(m->cmbDestPar, 5);
    EXPECT_EQ(build().dwn, "*25*12*15##");

    // The delay is tested before the device types.
    m->setBoxText(m->lblDelayinActionDWNMin, "5");
    m->setBoxText(m->lblDelayinActionDWNSec, "1");
    for (CheckBox& b : m->chkTypeDevice)
        m->setCheck(b, 0);
    // Both the delay of 5:01 and the missing device type are wrong here; the number shows which
    // test comes first. With 5:00 the second refusal, 1907, comes through.
    EXPECT_EQ(build().messageId, 1891);
    m->setBoxText(m->lblDelayinActionDWNSec, "0");
    EXPECT_EQ(build().messageId, 1907);
    for (CheckBox& b : m->chkTypeDevice)
        m->setCheck(b, 1);
    EXPECT_TRUE(build().ok);
    EXPECT_EQ(pv.Param1, 7);
    EXPECT_EQ(pv.DelayActionDWN, 300);

    open(Tab::ScenariPlus, 1);
    // The address on types 1 and 2 is a "2" followed by the number, so 0 gives "20" and 2047 gives
    // "22047".
    EXPECT_EQ(build(), (BuildResult{true, "*25*22#0*20##", "", 0}));
    EXPECT_EQ(pv.ISPULLDWN, 5);
    EXPECT_EQ(pv.ISPULLUP, 0);
    EXPECT_FALSE(pv.CMD_Doppio);
    m->setBoxText(m->lblDest, "2047");
    EXPECT_EQ(build().dwn, "*25*22#0*22047##");
    open(Tab::ScenariPlus, 2);
    pick(m->cmbCmdDWN, 3);
    pick(m->cmbCmdUP, 4);
    // The text is read as a number: the leading zero goes and "012" gives "212", not "2012".
    m->setBoxText(m->lblDest, "012");
    // Unlike the double types of lighting, automation and scenarios, this one does not cross the
    // commands: the 3 of cmbCmdDWN stays in the down frame.
    EXPECT_EQ(build(), (BuildResult{true, "*25*22#3*212##", "*25*22#4*212##", 0}));
    EXPECT_EQ(pv.ISPULLDWN, 5);
    EXPECT_EQ(pv.ISPULLUP, 5);
    EXPECT_TRUE(pv.CMD_Doppio);
    // Level and interface never change a frame here.
    pick(m->cmbLev, 4);
    EXPECT_EQ(build().dwn, "*25*22#3*212##");
}

TEST_F(EditorTest, SoundVideoLoadAndThermoregulationFrames)
{
    open(Tab::Diffusione, 0);
    pick(m->cmbCmdDWN, 13);
    dest(0);
    EXPECT_EQ(build(), (BuildResult{true, "*16*13*0##", "", 0}));
    // 1001 builds a different kind of frame, which starts with "*#16*" and takes its last field
    // from cmbCmdDWNPar.
    pick(m->cmbCmdDWN, 1001);
    dest(1, 0);
    pick(m->cmbCmdDWNPar, 31);
    EXPECT_EQ(build().dwn, "*#16*#0*#1*31##");
    pick(m->cmbCmdDWN, 3);
    // On this tab kind 3 writes the number in two decimal digits: 1 gives "01" and 12 gives "12",
    // without the split by 16 used in lighting.
    dest(3, 1);
    EXPECT_EQ(build().dwn, "*16*3*01##");
    open(Tab::Diffusione, 1);
    pick(m->cmbCmdDWN, 23);
    pick(m->cmbDest, 5);
    // Command 23 writes 100 even though 5 is picked; 3 and 6001 write 100 plus the pick, 9 giving
    // 109.
    EXPECT_EQ(build().dwn, "*16*23*100##");
    pick(m->cmbCmdDWN, 3);
    pick(m->cmbDest, 9);
    EXPECT_EQ(build().dwn, "*16*3*109##");
    pick(m->cmbCmdDWN, 6001);
    pick(m->cmbDest, 1);
    EXPECT_EQ(build().dwn, "*16*6001*101##");
    open(Tab::Diffusione, 2);
    dest(3, 12);
    // Types 2 and 3 bring their own pair of commands, 13 with 3 and 6001 with 23, so only the
    // destination is picked.
    EXPECT_EQ(build(), (BuildResult{true, "*16*13*12##", "*16*3*12##", 0}));
    EXPECT_TRUE(pv.CMD_Doppio);
    open(Tab::Diffusione, 3);
    pick(m->cmbDest, 2);
    EXPECT_EQ(build(), (BuildResult{true, "*16*6001*102##", "*16*23*100##", 0}));

    open(Tab::Videocontrollo, 0);
    EXPECT_EQ(build(), (BuildResult{true, "*6*0*4000##", "", 0}));
    ASSERT_TRUE(m->setTipoPuls(1));
    pick(m->cmbDest, 4005);
    pick(m->cmbLev, 2);
    // The type decides the command (0, 12 or 10), and type 1 adds the pick of cmbLev after a "#".
    EXPECT_EQ(build().dwn, "*6*12*4005#2##");
    ASSERT_TRUE(m->setTipoPuls(2));
    pick(m->cmbDest, 4095);
    pick(m->cmbLev, 0);
    EXPECT_EQ(build().dwn, "*6*10*4095##");

    open(Tab::Termoregolazione);
    // A fresh tab builds at once, from command 303 and destination 0; the destination always
    // follows a "#" in these frames.
    EXPECT_EQ(build().dwn, "*4*303*#0##");
    pick(m->cmbCmdDWN, 102);
    pick(m->cmbDest, 5);
    EXPECT_EQ(build().dwn, "*4*102*#5##");
    pick(m->cmbCmdDWN, 202);
    pick(m->cmbDest, 99);
    EXPECT_EQ(build().dwn, "*4*202*#99##");
    open(Tab::Carichi);
    EXPECT_EQ(build().dwn, "*3*2*#1##");
    pick(m->cmbDest, 8);
    EXPECT_EQ(build(), (BuildResult{true, "*3*2*#8##", "", 0}));
    // A load frame leaves every pending value at its default, which shows that nothing remains
    // from the tabs built before it.
    EXPECT_EQ(pv, PendingValues());
}

TEST_F(EditorTest, CustomTextMustBeWellFormedFrames)
{
    const struct
    {
        // Line breaks are removed and blanks at both ends are cut before the test, so frames on
        // separate lines join into one text. A blank between two frames, a blank inside one or a
        // leading tab is refused.
        const char* typed;
        const char* stored; // nullptr: refused with text 1435
    } cases[] = {
        {"*1*1*0##", "*1*1*0##"},
        {"*1*1*0##*2*1*0##", "*1*1*0##*2*1*0##"},
        {"*1*1*0##\r\n*2*1*0##\r\n", "*1*1*0##*2*1*0##"},
        {"  *1*1*0##  ", "*1*1*0##"},
        {"*#13**15##", "*#13**15##"},
        {"*#1*12*#1*150*0##", "*#1*12*#1*150*0##"},
        {"", nullptr},
        {"   \r\n", nullptr},
        {"1*1*0##", nullptr},
        {"*1*1*0#", nullptr},
        {"*1*1*0####", nullptr},
        {"*1*1*0###", nullptr},
        {"*1*1*0## *2*1*0##", nullptr},
        {"\t*1*1*0##", nullptr},
        // Only the protocol's characters: digits, "*" and "#".
        {"*##", nullptr},
        {"*abc##", nullptr},
        {"*1*1*0 ##", nullptr},
        {"**1*0##", nullptr},
    };
    for (const auto& c : cases) {
        open(Tab::Custom);
        m->txtOPEN = QString::fromLatin1(c.typed);
        const BuildResult r = build();
        // A null expected text stands for the refusal, since an empty one is itself refused.
        EXPECT_EQ(r.ok, c.stored != nullptr) << c.typed;
        if (c.stored) {
            EXPECT_EQ(r.dwn, QLatin1String(c.stored));
            EXPECT_TRUE(r.up.isEmpty());
        } else {
            EXPECT_EQ(r.messageId, 1435) << c.typed;
        }
        EXPECT_EQ(m->txtOPEN, QString::fromLatin1(c.typed)); // never written back
    }
}

TEST_F(EditorTest, NoTabNoFrames)
{
    m->selectedTab = -1;
    const BuildResult r = build();
    EXPECT_FALSE(r.ok);
    // Without a tab there is no frame, and a failed result must turn into an empty list so that OK
    // leaves the button as it was.
    EXPECT_TRUE(okWrites(r, pv, *m).isEmpty());
}

TEST_F(EditorTest, OkWritesInOrderForBothSliderBranches)
{
    open(Tab::Illuminazione, 2);
    pick(m->cmbCmdDWN, 6);
    m->setCheck(m->chkCycle, 1);
    m->setCheck(m->chkViewSlider, 1);
    m->setCheck(m->chkSegui, 1);
    ASSERT_TRUE(m->setOption(m->optPosSlider, 1));
    BuildResult r = build();
    // The order is part of the expectation. In this branch the dimmer and cyclic flags come before
    // CMD_Doppio and the three slider properties are last; in the other branch the slider
    // properties come before those flags.
    const PropertyWrites slider{
        {"OPENCMDdwn", QString("*1*6*01##")},
        {"OPENCMDUp", QString()},
        {"ISPULLDWN", 0},
        {"ISPULLUP", 0},
        {"DelayActionDWN", 0},
        {"DelayActionUP", 0},
        {"Param1", 0},
        {"Param2", 0},
        {"EnableRegDWN", false},
        {"EnableRegUP", false},
        {"IsDimmer100", false},
        {"IsCiclicoDWN", true},
        {"IsCiclicoUP", false},
        {"CMD_Doppio", false},
        {"SeguiDimmer", true},
        {"VediSlider", true},
        {"SliderPos", 1},
    };
    EXPECT_EQ(okWrites(r, pv, *m), slider);

    // Not a dimmer: the slider is cleared whatever its controls show.
    ASSERT_TRUE(m->setTipoPuls(1));
    // Under the double type this box sets the upper value, which is why the list below expects
    // EnableRegUP true and EnableRegDWN false.
    m->setCheck(m->chkRegDWN, 1);
    r = build();
    const PropertyWrites plain{
        {"OPENCMDdwn", QString("*1*0*01##")},
        {"OPENCMDUp", QString("*1*1*01##")},
        {"ISPULLDWN", 0},
        {"ISPULLUP", 0},
        {"DelayActionDWN", 0},
        {"DelayActionUP", 0},
        {"Param1", 0},
        {"Param2", 0},
        {"EnableRegDWN", false},
        {"EnableRegUP", true},
        {"CMD_Doppio", true},
        {"SeguiDimmer", false},
        {"VediSlider", false},
        {"SliderPos", 0},
        {"IsDimmer100", false},
        {"IsCiclicoDWN", false},
        {"IsCiclicoUP", false},
    };
    EXPECT_EQ(okWrites(r, pv, *m), plain);

    // Written to a button in that order; a refused build writes nothing.
    FakeButton button;
    // The first call changes the new button; the same list applied again must report 0, so the
    // return value tells whether anything changed.
    EXPECT_GT(applyWrites(button, okWrites(r, pv, *m)), 0);
    QStringList names;
    for (const PropertyWrite& w : plain)
        names << w.name;
    // The names recorded by the fake button must match the list one by one, which catches a
    // skipped write as well as a changed order.
    EXPECT_EQ(button.written, names);
    EXPECT_EQ(button.values["OPENCMDUp"].toString(), "*1*1*01##");
    EXPECT_EQ(applyWrites(button, okWrites(r, pv, *m)), 0); // nothing changes twice
    open(Tab::Custom);
    // The custom text is still empty here, so the build is refused and nothing may be written.
    EXPECT_TRUE(okWrites(build(), pv, *m).isEmpty());
}

TEST_F(EditorTest, BuildsAreDeterministicAndStartFromReset)
{
    open(Tab::Scenari, 1);
    m->setBoxText(m->lblDelayinActionDWNSec, "20");
    const BuildResult first = build();
    const PendingValues firstValues = pv;
    // A second build from the same controls must give the same frames and the same values: delays
    // and flags are set anew, not added to.
    EXPECT_EQ(build(), first);
    EXPECT_EQ(pv, firstValues);
    // A timed build after a dimmer build: every flag back to its default.
    open(Tab::Illuminazione, 2);
    m->setCheck(m->chkRegDWN, 1);
    build();
    EXPECT_TRUE(pv.SliderCmd);
    open(Tab::Illuminazione, 4);
    build();
    // The whole set is compared, so a new pending value that the reset forgets can be caught here
    // too.
    EXPECT_EQ(pv, PendingValues());
}

TEST_F(EditorTest, DiagnosticDump)
{
    open(Tab::Automazione, 1);
    pick(m->cmbCmdDWN, 9997);
    const BuildResult r = build();
    const QString text = diagnosticText(r, pv);
    const QStringList lines = text.split(QLatin1Char('\r'));
    // The text ends with a CR, so the split yields an empty part after the 15 lines.
    ASSERT_EQ(lines.size(), 16);
    EXPECT_TRUE(lines.last().isEmpty()); // a CR after line 15 too
    EXPECT_EQ(lines[0], "OPENDWN:*2*2*01##");
    EXPECT_EQ(lines[1], "OPENUP:*2*1*01##");
    // 9997 was picked in the lower list, yet its pull value 2 appears under UP because the double
    // type crosses the commands. The labels have a single L before the direction, unlike the
    // property names, and are compared as they are.
    EXPECT_EQ(lines[3], "ISPULUP:2");
    EXPECT_EQ(lines[6], "ISPULDWN:0");
    EXPECT_EQ(lines[14], "CMD_Doppio:True");
    // The regulation values are numbers, as the builder set them.
    EXPECT_EQ(lines[9], "EnableRegDWN:0");
    EXPECT_EQ(lines[10], "EnableRegUP:0");
    open(Tab::Illuminazione, 0);
    m->setCheck(m->chkRegDWN, 1);
    const QStringList regulated = diagnosticText(build(), pv).split(QLatin1Char('\r'));
    ASSERT_EQ(regulated.size(), 16);
    EXPECT_EQ(regulated[9], "EnableRegDWN:1");
    EXPECT_EQ(regulated[10], "EnableRegUP:0");
    // Flags are printed as True or False, in contrast to the 0 and 1 of the regulation values just
    // above.
    EXPECT_EQ(regulated[11], "IsDimmer100:False");
}
