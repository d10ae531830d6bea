// What each stored text opens as: tab, push-button type and the entries
// selected, or the custom tab showing the lower text.
#include "tests/frameeditor/RoundTrip.h"

using Tab = FrameEditorModel::Tab;

namespace {

// Must differ from -1, which check uses for "nothing selected", and from each code the tables
// expect. If a row expected this number, the comparison would be skipped silently.
constexpr qint32 any = -1000;

// Expected selections; `any` is not checked, -1 means no entry selected.
struct Opens
{
    // No default here, so a row has to name its tab. The members after it may be left off from the
    // right: type then means 0 and the selections mean "not checked".
    Tab tab;
    int type = 0;
    // Rows fill these by position, so inserting or reordering a member shifts the meaning of the
    // tables below. For the double types cmd is what cmbCmdDWN shows, which in most families comes
    // from the upper frame.
    qint32 cmd = any, cmdUp = any, kind = any, par = any, level = any, iface = any;
};

struct Case
{
    const char* dwn;
    const char* up;
    Opens shown; // Tab::Custom: the custom tab with the lower text
};

class DecoderTest : public RoundTripTest
{
protected:
    // Builds a button from the two texts and opens it through the fixture. The flags callback runs
    // after the texts are stored, so it sees the complete button and can add to it or override it.
    std::unique_ptr<FrameEditorModel> decode(const char* dwn, const char* up = "",
                                             const std::function<void(FakeButton&)>& flags = {})
    {
        FakeButton b;
        // The two keys differ in the case of their last part, "dwn" against "Up". A mistyped key
        // would store a separate entry instead of the text under test.
        b.values["OPENCMDdwn"] = QString::fromLatin1(dwn);
        b.values["OPENCMDUp"] = QString::fromLatin1(up);
        // The default argument is an empty std::function, and calling an empty one throws.
        if (flags)
            flags(b);
        return reopen(b);
    }

    // Decodes one row and compares the model with it. The tab is settled first, because the
    // remaining lists are only worth reading when the right tab is open.
    void expectShown(const Case& c, const std::function<void(FakeButton&)>& flags = {})
    {
        const auto m = decode(c.dwn, c.up, flags);
        const Opens& s = c.shown;
        const std::string where = std::string(c.dwn) + " / " + c.up;
        // A fatal assertion leaves only this helper, so a table loop in the calling test goes on
        // with its next row. The text in the message tells which row failed, since they all report
        // the same source line.
        ASSERT_EQ(m->currentTab(), s.tab) << where;
        if (s.tab == Tab::Custom) {
            // The tab shows the formatted form of the lower text, so the expected value goes
            // through the same formatter. Type and lists are not compared on this tab, even if the
            // row gives them.
            EXPECT_EQ(m->txtOPEN, FrameText::formatOpenMultiLine(QString::fromLatin1(c.dwn)))
                << where;
            return;
        }
        EXPECT_EQ(m->optTipoPuls.selected, s.type) << where;
        auto check = [&](const ComboBox& list, qint32 want, const char* name) {
            if (want == any)
                return;
            // An empty optional, meaning no selected entry, becomes -1. A row can thus demand
            // "nothing selected" with -1, which is different from leaving the list unchecked.
            EXPECT_EQ(list.code().value_or(-1), want) << where << " " << name;
        };
        check(m->cmbCmdDWN, s.cmd, "cmbCmdDWN");
        check(m->cmbCmdUP, s.cmdUp, "cmbCmdUP");
        check(m->cmbDest, s.kind, "cmbDest");
        check(m->cmbDestPar, s.par, "cmbDestPar");
        check(m->cmbLev, s.level, "cmbLev");
        check(m->cmbInterf, s.iface, "cmbInterf");
    }
};

const Opens custom{Tab::Custom};

} // namespace

TEST_F(DecoderTest, Dispatcher)
{
    // The lower text decides: an empty one opens the custom tab even beside a valid upper frame. A
    // missing final ## is tolerated for one frame, but not where it follows a second frame.
    // Address 11 is expected as 17, which is 1 * 16 + 1.
    const Case cases[] = {
        {"", "*1*1*11##", custom},
        {"*1*1*11##*1*0*11##", "", custom},
        {"*1*1*11", "", {Tab::Illuminazione, 0, 1, any, 3, 17, 3, -1}},
        {"*1*1*11##*1*0*11", "", custom},
        {"ABC", "", custom},
        {"*#6*1*4000##", "", custom},
        {"* 6*1*4000##", "", custom},
        {"*01*1*11##", "", custom},
        {"*#16*0*#1*5##", "", {Tab::Diffusione, 0, 1001, any, 0}},
        {"*7*1*11##", "", custom},
    };
    for (const Case& c : cases)
        expectShown(c);
    // The slider options are reset also when the text ends on the custom tab.
    const auto m = decode("ABC", "", [](FakeButton& b) {
        // Both values are the opposite of what is expected below, so a slider option taken over
        // from the button would be noticed.
        b.values["VediSlider"] = true;
        b.values["SliderPos"] = 1;
    });
    EXPECT_EQ(m->chkViewSlider.value, 0);
    EXPECT_EQ(m->optPosSlider.selected, 0);
}

TEST_F(DecoderTest, LightingClassification)
{
    // The type follows the frame: 0 single, 1 double, 2 dimmer, 3 dimmer with level and speed, 4
    // timed. The double type is crossed: lower *1*1*12## with upper *1*0*12## gives cmd 0 and
    // cmdUp 1. A lone WHAT 5 is a dimmer, but with an upper frame it becomes half of a double. An
    // upper text of just ## counts as absent.
    const Case cases[] = {
        {"*1*1*12##", "", {Tab::Illuminazione, 0, 1, any, 3, 18}},
        {"*1*1*12##", "*1*0*12##", {Tab::Illuminazione, 1, 0, 1}},
        {"*1*5*12##", "*1*0*12##", {Tab::Illuminazione, 1, 0, 5}},
        {"*1*5*12##", "", {Tab::Illuminazione, 2, 5, any, 3, 18}},
        {"*1*5*12##", "##", {Tab::Illuminazione, 2, 5}},
        {"*#1*5*12##", "", {Tab::Illuminazione, 2, 5}},
        {"*1*15*12##", "", {Tab::Illuminazione, 4, 15}},
        {"*#1*12*1##", "", {Tab::Illuminazione, 4, 12, any, 1, 1}},
        {"*1*19*12##", "", custom},
        {"*1*01*12##", "", custom},
        {"*1*1#255*12##", "", custom},
        {"*1*21#3*12##", "", custom},
        {"*1*10#5*12##", "", custom},
        {"*#1*12*#1*150*0##", "", {Tab::Illuminazione, 3, 150, any, 3, 18, 3, -1}},
        {"*#1*12*1*150*0##", "", custom},
        {"*#1*12*#2*0*30*0##", "", {Tab::Illuminazione, 4, 999}},
        {"*#1*12*#3*0*30*0##", "", custom},
        {"*#1*12##", "", custom},
        {"*1*1*12*##", "", custom},
        {"*#1*12*#1*150*0*0##", "", custom},
        // An upper frame that the lighting tab cannot pair stays with the
        // lower one on the custom tab, so that OK keeps both.
        {"*1*1*12##", "*2*1*12##", custom},
        {"*1*1*12##", "*1*25*12##", custom},
        {"*1*1*12##", "*1*1*12##*1*0*12##", custom},
        {"*1*5*21##", "*2*1*21##", custom},
        {"*#1*12*#1*150*0##", "*1*0*12##", custom},
    };
    // In *#1*12*1## the 12 is the command and 1 the destination, while in *#1*12*#1*150*0## the 12
    // is the destination and 150 the command. The rows hold both readings, so a change to one
    // branch shows up if it disturbs the other.
    for (const Case& c : cases)
        expectShown(c);
    // Whatever the last build of the program run was, a two-frame button
    // opens as the double command.
    session.pending.SliderCmd = true;
    expectShown({"*1*5*12##", "*1*0*12##", {Tab::Illuminazione, 1, 0, 5}});
}

// Destinations sort into kind 0 for "0", kind 1 for one digit, "00" or "100", kind 2 for # with a
// number from 1 to 255, and kind 3 for an address in two parts.
TEST_F(DecoderTest, LightingDestinations)
{
    // A two-part address becomes first * 16 + second: 21 gives 33, 0112 gives 1 * 16 + 12 = 28,
    // and 1015 gives 10 * 16 + 15 = 175. Leading zeros matter, since "5" is kind 1 and "05" is
    // kind 3, both with 5. Without a suffix the level is 3 and no interface is selected; #4#01 to
    // #4#15 gives level 4 and that interface.
    const struct
    {
        const char* where;
        // The zeros stand in only for refused rows, where nothing but the tab and text is
        // compared. Accepted rows spell out all four values.
        qint32 kind, par = 0, level = 0, iface = 0; // kind -1: the custom tab
    } cases[] = {
        {"0", 0, -1, 3, -1},
        {"0#4#01", 0, -1, 4, 1},
        {"0#4#15", 0, -1, 4, 15},
        {"0#4#16", -1},
        {"0#4#00", -1},
        {"0#3#01", -1},
        {"0#5#01", -1},
        {"0#x#01", -1},
        {"0#4", -1},
        {"5", 1, 5, 3, -1},
        {"00", 1, 0, 3, -1},
        {"100", 1, 100, 3, -1},
        {"10", 3, 16, 3, -1},
        {"05", 3, 5, 3, -1},
        {"5#4#02", 1, 5, 4, 2},
        {"100#4#02", 1, 100, 4, 2},
        {"#12", 2, 12, 3, -1},
        {"#255", 2, 255, 3, -1},
        {"#0", -1},
        {"#256", -1},
        {"#12#4#03", 2, 12, 4, 3},
        {"#12#3#03", -1},
        {"#12#4", -1},
        {"#5#4#01#7", -1},
        {"21", 3, 33, 3, -1},
        {"0112", 3, 28, 3, -1},
        {"1005", 3, 165, 3, -1},
        {"1015", 3, 175, 3, -1},
        {"1100", -1},
        {"21#4#02", 3, 33, 4, 2},
        {"21#4", -1},
        {"0#4#01#3", -1},
        {"zz", -1},
        {"", -1},
        // A number that cannot be read selects nothing: no earlier value is reused.
        {"#12#4#x", -1},
        {"0#4#", -1},
        {"#x", -1},
    };
    for (const auto& c : cases) {
        const QString dwn = QStringLiteral("*1*1*%1##").arg(QLatin1String(c.where));
        // Case keeps bare pointers, so this byte array has to live until expectShown has returned.
        const QByteArray text = dwn.toLatin1();
        if (c.kind < 0)
            expectShown({text.constData(), "", custom});
        else
            expectShown({text.constData(),
                         "",
                         {Tab::Illuminazione, 0, 1, any, c.kind, c.par, c.level, c.iface}});
    }
}

TEST_F(DecoderTest, LightingFlagsChooseEntriesAndTickBoxes)
{
    // Returns a callback that stores the given pairs. Copying an initializer_list does not copy
    // its elements, so the callback must be used within the same full expression that calls with,
    // as the calls below do. Keeping it in a variable for later would leave it pointing at dead
    // elements.
    auto with = [](std::initializer_list<std::pair<const char*, QVariant>> values) {
        return [values](FakeButton& b) {
            for (const auto& v : values)
                b.values[QString::fromLatin1(v.first)] = v.second;
        };
    };
    // The flags replace the plain command by a special entry: cyclic gives 9999 and push mode 1
    // gives 9998, whatever the WHAT in the frame was.
    expectShown({"*1*0*21##", "", {Tab::Illuminazione, 0, 9999}}, with({{"IsCiclicoDWN", true}}));
    expectShown({"*1*0*21##", "", {Tab::Illuminazione, 0, 9998}}, with({{"ISPULLDWN", 1}}));
    // Push mode 2 has no entry of its own in lighting, so the plain command stays selected.
    expectShown({"*1*0*21##", "", {Tab::Illuminazione, 0, 0}}, with({{"ISPULLDWN", 2}}));
    // With both flags set, cyclic is decided before the push mode.
    expectShown({"*1*1*21##", "", {Tab::Illuminazione, 0, 9999}},
                with({{"IsCiclicoDWN", true}, {"ISPULLDWN", 1}}));

    // The lower regulation flag also ticks the cycle box and locks it. The upper flag, tested next
    // on the same frame, ticks its own box and leaves the cycle box free.
    auto m = decode("*1*1*21##", "", with({{"EnableRegDWN", true}}));
    EXPECT_EQ(m->chkRegDWN.value, 1);
    EXPECT_EQ(m->chkCycle.value, 1);
    EXPECT_FALSE(m->chkCycle.enabled);
    m = decode("*1*1*21##", "", with({{"EnableRegUP", true}}));
    EXPECT_EQ(m->chkRegUP.value, 1);
    EXPECT_EQ(m->chkRegDWN.value, 0);
    EXPECT_TRUE(m->chkCycle.enabled);

    // The double command crosses the boxes, as its builder does.
    m = decode("*1*0*23##", "*1*1*23##", with({{"EnableRegDWN", true}}));
    // The lower flag of the button lands in the upper box here, matching the crossed commands of
    // the double type.
    EXPECT_EQ(m->chkRegUP.value, 1);
    EXPECT_EQ(m->chkRegDWN.value, 0);
    EXPECT_FALSE(m->chkCycle.enabled);
    m = decode("*1*0*23##", "*1*1*23##", with({{"EnableRegUP", true}}));
    EXPECT_EQ(m->chkRegDWN.value, 1);

    // Dimmer: the slider options of the button, set after the destination.
    m = decode("*1*5*#3##", "",
               with({{"SeguiDimmer", true},
                     {"VediSlider", false},
                     {"SliderPos", 1},
                     {"IsCiclicoDWN", true}}));
    EXPECT_EQ(m->optTipoPuls.selected, 2);
    // The box keeps the stored tick although the group destination #3 disables it, so value and
    // enabled state are checked apart.
    EXPECT_EQ(m->chkSegui.value, 1);
    EXPECT_FALSE(m->chkSegui.enabled); // a group cannot be followed
    EXPECT_EQ(m->chkViewSlider.value, 0);
    EXPECT_EQ(m->optPosSlider.selected, 1);
    EXPECT_EQ(m->chkCycle.value, 1);
    EXPECT_TRUE(m->chkCycle.enabled);
    // Only positions that name an existing option are taken. One beyond either end, here 2 and -1,
    // falls back to option 0.
    for (int pos : {2, -1})
        EXPECT_EQ(decode("*1*5*12##", "", with({{"SliderPos", pos}}))->optPosSlider.selected, 0);
    // A dimmer that falls back keeps the slider options reset.
    m = decode("*1*5*#3#3#01##", "", with({{"SeguiDimmer", true}, {"VediSlider", true}}));
    // Level 3 with an interface suffix is no valid destination, so this dimmer text is refused
    // after it was recognised as one. The set flags must not leak into the boxes.
    EXPECT_EQ(m->currentTab(), Tab::Custom);
    EXPECT_EQ(m->chkSegui.value, 0);
}

TEST_F(DecoderTest, LightingDoubleCommands)
{
    // Commands are crossed: lower 0 and upper 1 open as cmd 1 and cmdUp 0, with address 23 as 2 *
    // 16 + 3 = 35. WHAT 11 is accepted alone as a timed command but not in either half of a pair,
    // and 01 is not taken for 1.
    const Case cases[] = {
        {"*1*0*23##", "*1*1*23##", {Tab::Illuminazione, 1, 1, 0, 3, 35, 3, -1}},
        {"*1*5*23##", "*1*10*23##", {Tab::Illuminazione, 1, 10, 5}},
        {"*#1*5*23##", "*1*10*23##", {Tab::Illuminazione, 1, 10, 5}},
        {"*1*1*23##", "*1*19*23##", custom},
        {"*1*1*23##", "*1*01*23##", custom},
        {"*1*1*23##", "*1*11*23##", custom},
        {"*1*11*23##", "*1*1*23##", custom},
        {"*1*A*23##", "*1*1*23##", custom},
        {"*1*1*23##", "*1*0*23#3#01##", custom},
        // One destination serves both frames: differing ones stay plain text.
        {"*1*0*45##", "*1*1*23##", custom},
        {"*1*1*##", "*1*0*23##", custom},
    };
    for (const Case& c : cases)
        expectShown(c);
    // The double lists offer no cyclic or press-and-release entry.
    for (const char* flag : {"IsCiclicoDWN", "IsCiclicoUP"})
        expectShown({"*1*0*23##", "*1*1*23##", custom},
                    [flag](FakeButton& b) { b.values[QString::fromLatin1(flag)] = true; });
    // Only mode 1 stands for press-and-release in lighting, so it forces the custom tab in either
    // half. Mode 2, checked below, changes nothing and the pair still opens.
    for (const char* flag : {"ISPULLDWN", "ISPULLUP"})
        expectShown({"*1*0*23##", "*1*1*23##", custom},
                    [flag](FakeButton& b) { b.values[QString::fromLatin1(flag)] = 1; });
    expectShown({"*1*0*23##", "*1*1*23##", {Tab::Illuminazione, 1, 1, 0}},
                [](FakeButton& b) { b.values["ISPULLDWN"] = 2; });
}

TEST_F(DecoderTest, LightingDimmer100AndTimed)
{
    // The last number is the speed. 0 picks option 2, 255 picks option 1, and other values up to
    // 299 are split into minutes and seconds: 75 gives 1 and 15, 254 gives 4 and 14. 255 would be
    // 4 and 15, but is taken by its option. 300 and negative values are refused, unreadable text
    // counts as 0, and 90.5 as 90. The level must lie from 101 to 200.
    const struct
    {
        const char* dwn;
        int speedOption; // -1: the custom tab
        qint32 minutes = 0, seconds = 0;
    } speeds[] = {{"*#1*12*#1*150*0##", 2, 0, 0},    {"*#1*0*#1*200*255##", 1, 0, 0},
                  {"*#1*#3*#1*101*75##", 0, 1, 15},  {"*#1*5#4#03*#1*120*30##", 0, 0, 30},
                  {"*#1*12*#1*150*254##", 0, 4, 14}, {"*#1*12*#1*150*299##", 0, 4, 59},
                  {"*#1*12*#1*150*300##", -1},       {"*#1*12*#1*150*-5##", -1},
                  {"*#1*12*#1*150*x##", 2, 0, 0},    {"*#1*12*#1*150*90.5##", 0, 1, 30},
                  {"*#1*12*#1*100*0##", -1},         {"*#1*12*#1*201*0##", -1},
                  {"*#1*12*#1*abc*0##", -1},         {"*#1*#3#3#01*#1*150*0##", -1}};
    for (const auto& s : speeds) {
        const auto m = decode(s.dwn);
        if (s.speedOption < 0) {
            EXPECT_EQ(m->currentTab(), Tab::Custom) << s.dwn;
            continue;
        }
        // Used directly in the test body, a failure here ends the whole test, unlike the assertion
        // inside expectShown.
        ASSERT_EQ(m->optTipoPuls.selected, 3) << s.dwn;
        EXPECT_EQ(m->optVel.selected, s.speedOption) << s.dwn;
        // The minute list is usable only when the speed is given as a time, that is, with option
        // 0.
        EXPECT_EQ(m->cmbMin.enabled, s.speedOption == 0);
        if (s.speedOption == 0) {
            EXPECT_EQ(m->cmbMin.code(), s.minutes) << s.dwn;
            EXPECT_EQ(m->cmbSec.code(), s.seconds) << s.dwn;
        }
    }
    // Checks that the parts do not get mixed up: 5#4#03 supplies destination and interface, 120
    // the level and 30 the speed.
    auto m = decode("*#1*5#4#03*#1*120*30##");
    EXPECT_EQ(m->cmbCmdDWN.code(), 120);
    EXPECT_EQ(m->cmbDest.code(), 1);
    EXPECT_EQ(m->cmbDestPar.code(), 5);
    EXPECT_EQ(m->cmbInterf.code(), 3);

    // The fixed timed commands keep their WHAT as the code, while a frame with a free period is
    // shown as entry 999. A leading zero in the WHAT is refused.
    const Case timed[] = {
        {"*1*11*0##", "", {Tab::Illuminazione, 4, 11, any, 0, any, 3}},
        {"*#1*11*0##", "", {Tab::Illuminazione, 4, 11}},
        {"*1*18*0##", "", {Tab::Illuminazione, 4, 18}},
        {"*1*011*0##", "", custom},
        {"*1*0*#2*1*30*0##", "", {Tab::Illuminazione, 4, 999, any, 0}},
        {"*#1*0#3#01*#2*1*30*0##", "", custom},
    };
    for (const Case& c : timed)
        expectShown(c);
    // Each part is judged alone: hours may reach 255, minutes and seconds 59, and a part that is
    // out of range or unreadable shows 0 without refusing the frame. 01*075*x thus gives 1, 0 and
    // 0, because 75 is too many minutes.
    const struct
    {
        const char* dwn;
        const char *h, *mi, *s;
    } periods[] = {{"*#1*0*#2*1*30*0##", "1", "30", "0"},
                   {"*#1*0*#2*01*075*x##", "1", "0", "0"},
                   {"*#1*0*#2*255*59*59##", "255", "59", "59"},
                   {"*#1*0*#2*256*60*-1##", "0", "0", "0"},
                   {"*#1*0*#2*0*0*0##", "0", "0", "0"}};
    // Reuses m, so after the loop it holds the model of the last row. The check that follows
    // relies on that row having a period of zero; add other rows before it.
    for (const auto& p : periods) {
        m = decode(p.dwn);
        EXPECT_TRUE(m->pctTempo.visible);
        EXPECT_EQ(m->lblOra.text, p.h) << p.dwn;
        EXPECT_EQ(m->lblMin.text, p.mi) << p.dwn;
        EXPECT_EQ(m->lblSec.text, p.s) << p.dwn;
    }
    // A period of nothing decodes, and confirming it stops at the message.
    EXPECT_EQ(MakeOpen(*m, session.pending).messageId, 1657);
}

TEST_F(DecoderTest, VideoDoorEntryLoadsAndThermoregulation)
{
    // Video addresses run from 4000 to 4095, and WHAT 0, 12 and 10 give types 0, 1 and 2. The
    // interface is 0 without a suffix and 2 with #2, #3 or a bare #. Loads accept 1 to 8 with or
    // without the #, and #0#5 reads as 5. Thermoregulation zones run from 0 to 99.
    const Case cases[] = {
        {"*6*0*4000##", "", {Tab::Videocontrollo, 0, 1, any, 4000, any, 0}},
        {"*6*12*4005#2##", "", {Tab::Videocontrollo, 1, 1, any, 4005, any, 2}},
        {"*6*10*4095##", "", {Tab::Videocontrollo, 2, any, any, 4095, any, 0}},
        {"*6*0*4000#3##", "", {Tab::Videocontrollo, 0, any, any, 4000, any, 2}},
        {"*6*0*4000###", "", {Tab::Videocontrollo, 0, any, any, 4000, any, 2}},
        {"*6*10*4096##", "", custom},
        {"*6*10*3999##", "", custom},
        {"*6*0*4000#2#1##", "", custom},
        {"*6*1*4000##", "", custom},
        {"*6*0*4000*1##", "", custom},
        {"*6*0*##", "", custom},
        {"*6*0*4000##", "*6*0*4001##", custom},
        {"*3*2*#1##", "", {Tab::Carichi, 0, 2, any, 1}},
        {"*3*2*#8##", "", {Tab::Carichi, 0, 2, any, 8}},
        {"*3*2*5##", "", {Tab::Carichi, 0, 2, any, 5}},
        {"*3*2*#0#5##", "", {Tab::Carichi, 0, 2, any, 5}},
        {"*3*2*#9##", "", custom},
        {"*3*2*#0##", "", custom},
        {"*3*1*#1##", "", custom},
        {"*3*2*#1*0##", "", custom},
        {"*3*2*#X##", "", custom},
        {"*4*303*#0##", "", {Tab::Termoregolazione, 0, 303, any, 0}},
        {"*4*102*#5##", "", {Tab::Termoregolazione, 0, 102, any, 5}},
        {"*4*202*#99##", "", {Tab::Termoregolazione, 0, 202, any, 99}},
        {"*4*303*7##", "", {Tab::Termoregolazione, 0, 303, any, 7}},
        {"*4*202*#100##", "", custom},
        {"*4*1*#5##", "", custom},
        {"*4*303*#X##", "", custom},
    };
    for (const Case& c : cases)
        expectShown(c);
}

TEST_F(DecoderTest, ScenariosAndCen)
{
    // The two families differ in strictness: WHO 0 refuses a leading zero as well as 0 and 17,
    // while WHO 15 reads 05 as 5 and goes up to 255. Types 0 and 1 are the single and double of
    // WHO 0, types 2 and 3 those of WHO 15. Both doubles are crossed, so lower 5 with upper 40
    // gives cmd 40 and cmdUp 5.
    const Case cases[] = {
        {"*0*5*21##", "", {Tab::Scenari, 0, 5, any, 3, 33, 3, -1}},
        {"*0*1*21##", "*0*2*21##", {Tab::Scenari, 1, 2, 1, 3, 33}},
        {"*0*05*21##", "", custom},
        {"*0*0*21##", "", custom},
        {"*0*17*21##", "", custom},
        {"*15*05*21##", "", {Tab::Scenari, 2, 5}},
        {"*15*255*21##", "", {Tab::Scenari, 2, 255}},
        {"*15*256*21##", "", custom},
        {"*15*-1*21##", "", custom},
        {"*15*5*21#4#01##", "", {Tab::Scenari, 2, 5, any, 3, 33, 4, 1}},
        {"*15*5*21#3#01##", "", custom},
        {"*15*5*21#4#00##", "", custom},
        {"*15*5*21#4#16##", "", custom},
        {"*15*5*21#4##", "", custom},
        {"*15*5*#2##", "", custom},
        {"*0*3*0##", "", custom},
        {"*15*5*21##", "##", {Tab::Scenari, 2, 5}},
        {"*15*5*21##", "*15*40*21##", {Tab::Scenari, 3, 40, 5}},
        {"*15*5#1*21##", "", custom},
        {"*0*3*21*1##", "", custom},
        // An upper frame of another family or destination is not the pair.
        {"*15*5*21##", "*1*1*55##", custom},
        {"*15*5*21##", "*15*6*22##", custom},
        {"*0*1*21##", "*15*2*21##", custom},
        {"*15*5*21#4#01##", "*15*x*21#4#01##", custom},
    };
    for (const Case& c : cases)
        expectShown(c);
    // A delay is stored in seconds and shown in two labels: 75 is 1 * 60 + 15, and 300 leaves 0
    // seconds.
    const struct
    {
        qint32 delay;
        const char *minutes, *seconds;
    } delays[] = {{75, "1", "15"}, {300, "5", "0"}, {59, "0", "59"}, {0, "0", "0"}};
    for (const auto& d : delays) {
        const auto m =
            decode("*0*5*21##", "", [&d](FakeButton& b) { b.values["DelayActionDWN"] = d.delay; });
        EXPECT_EQ(m->lblDelayinActionDWNMin.text, d.minutes);
        EXPECT_EQ(m->lblDelayinActionDWNSec.text, d.seconds);
    }
    const auto m = decode("*0*1*21##", "*0*2*21##", [](FakeButton& b) {
        b.values["DelayActionDWN"] = 10;
        b.values["DelayActionUP"] = 70;
    });
    // The delays cross along with the commands: the stored upper delay of 70 appears in the DWN
    // labels as 1 and 10, and the lower delay of 10 in the UP labels.
    EXPECT_EQ(m->lblDelayinActionDWNMin.text, "1");
    EXPECT_EQ(m->lblDelayinActionDWNSec.text, "10");
    EXPECT_EQ(m->lblDelayinActionUPMin.text, "0");
    EXPECT_EQ(m->lblDelayinActionUPSec.text, "10");
}

TEST_F(DecoderTest, ScenarioPlusAndCenPlus)
{
    auto m = decode("*25*12*10##", "*25*11#0*10##", [](FakeButton& b) {
        b.values["DelayActionDWN"] = 75;
        b.values["Param1"] = 5;
        b.values["Param2"] = 7;
    });
    ASSERT_EQ(m->currentTab(), Tab::ScenariPlus);
    EXPECT_EQ(m->optTipoPuls.selected, 0);
    EXPECT_EQ(m->cmbCmdDWN.code(), 0);
    EXPECT_EQ(m->cmbDest.code(), 0);
    EXPECT_EQ(m->lblDelayinActionDWNMin.text, "1");
    EXPECT_EQ(m->lblDelayinActionDWNSec.text, "15");
    // Param1 is read as bits, one for each box: 5 is binary 101, so boxes 0 and 2 are ticked and
    // box 1 is not.
    EXPECT_EQ(m->chkTypeDevice[0].value, 1);
    EXPECT_EQ(m->chkTypeDevice[1].value, 0);
    EXPECT_EQ(m->chkTypeDevice[2].value, 1);
    // The step count comes from Param2, not from either frame.
    EXPECT_EQ(m->cmbCmdDWNPar.code(), 7);

    auto steps = [](qint32 p2) { return [p2](FakeButton& b) { b.values["Param2"] = p2; }; };
    // The command number is taken from the upper frame, 11#55. In the destination the leading 1 is
    // a prefix, so 1123 gives 123, and 1256 in the table below is refused.
    expectShown({"*25*12*1123##", "*25*11#55*1123##", {Tab::ScenariPlus, 0, 55, any, 3, 123}},
                steps(1));
    // The same two frames with a step count of 0 no longer fit the tab, so Param2 takes part in
    // the decision.
    expectShown({"*25*12*1123##", "*25*11#55*1123##", custom}, steps(0));
    // WHAT 22 is the other form, alone as type 1 or paired as type 2. This pair is not crossed:
    // lower 5 and upper 6 give cmd 5 and cmdUp 6. The 12 form needs its matching 11 upper frame
    // and falls back without it.
    const Case cases[] = {
        {"*25*12*1256##", "*25*11#55*1256##", custom},
        {"*25*22#5*2123##", "", {Tab::ScenariPlus, 1, 5}},
        {"*25*22#5*2123##", "*25*22#6*2123##", {Tab::ScenariPlus, 2, 5, 6}},
        {"*25*22#32*2123##", "", custom},
        {"*25*22*2123##", "", custom},
        {"*25*22#1#2*2123##", "", custom},
        {"*25*13#1*10##", "", custom},
        {"*25*11#1*10##", "", custom},
        {"*25*2207#3*2123##", "", {Tab::ScenariPlus, 1, 3}},
        {"*25*12*10##", "", custom},
        {"*25*12*10##", "*1*1*10##", custom},
        {"*25*22#5*2123##", "*25*22#x*2123##", custom},
    };
    // Passing a valid step count makes sure that a refused row is refused for its text and not for
    // its parameter.
    for (const Case& c : cases)
        expectShown(c, steps(1));
    EXPECT_EQ(decode("*25*22#5*2123##")->lblDest.text, "123");
    // The label drops the leading 2 and any zeros after it, so 20042 shows 42.
    EXPECT_EQ(decode("*25*22#5*20042##")->lblDest.text, "42");
    // Outside the building edition the tab does not exist.
    FakeButton b;
    b.values["OPENCMDdwn"] = QString("*25*22#5*2123##");
    auto home = std::make_unique<FrameEditorModel>([](int id) { return QString::number(id); });
    // The model is loaded by hand here so that false can be passed to Form_Load. The text is one
    // that opened on its own tab above, which leaves the edition as the reason for the fallback.
    home->Form_Load(false);
    LoadConfig(*home, session, readButton(b));
    EXPECT_EQ(home->currentTab(), Tab::Custom);
    EXPECT_EQ(home->txtOPEN, "*25*22#5*2123##");
}

// The automation decoder, the inverse of its builder: WHO 2, WHAT 0, 1 or
// 2, the lighting destinations; the push modes pick the press-and-release
// entries; an upper frame of the same form and destination is the double.
TEST_F(DecoderTest, Automation)
{
    // Sets both push modes at once. Decoding treats them separately, one for each frame.
    auto pull = [](qint32 dwn, qint32 up) {
        return [dwn, up](FakeButton& b) {
            b.values["ISPULLDWN"] = dwn;
            b.values["ISPULLUP"] = up;
        };
    };
    // Mode 2 turns WHAT 1 into 9997 and mode 3 turns WHAT 2 into 9996; with the modes swapped the
    // plain command stays. In the double the results are crossed: lower WHAT 2 with mode 3 ends up
    // as cmdUp 9996, upper WHAT 1 with mode 2 as cmd 9997.
    const struct
    {
        Case c;
        qint32 pullDwn, pullUp;
    } cases[] = {
        {{"*2*1*01##", "", {Tab::Automazione, 0, 1, any, 3, 1, 3, -1}}, 0, 0},
        {{"*2*1*3##", "", {Tab::Automazione, 0, 9997, any, 1, 3}}, 2, 0},
        {{"*2*2*#12#4#05##", "", {Tab::Automazione, 0, 9996, any, 2, 12, 4, 5}}, 3, 0},
        {{"*2*2*#12##", "", {Tab::Automazione, 0, 2}}, 2, 0},
        {{"*2*1*3##", "", {Tab::Automazione, 0, 1}}, 3, 0},
        {{"*2*0*0##", "", {Tab::Automazione, 0, 0, any, 0}}, 0, 0},
        {{"*2*2*00#4#01##", "", {Tab::Automazione, 0, 2, any, 1, 0, 4, 1}}, 0, 0},
        {{"*2*2*01##", "*2*1*01##", {Tab::Automazione, 1, 9997, 9996}}, 3, 2},
        {{"*2*2*100#4#02##", "*2*1*100#4#02##", {Tab::Automazione, 1, 1, 2, 1, 100, 4, 2}}, 0, 0},
        {{"*2*0*0##", "*2*0*0##", {Tab::Automazione, 1, 0, 0}}, 0, 0},
        {{"*2*3*01##", "", custom}, 0, 0},
        {{"*2*01*01##", "", custom}, 0, 0},
        {{"*2*1*01*1##", "", custom}, 0, 0},
        {{"*2*1*01#3#01##", "", custom}, 0, 0},
        {{"*2*1*01##", "*2*2*02##", custom}, 0, 0},
        {{"*2*1*01##", "*1*1*01##", custom}, 0, 0},
        {{"*2*1*01##", "*2*9*01##", custom}, 0, 0},
    };
    for (const auto& c : cases)
        expectShown(c.c, pull(c.pullDwn, c.pullUp));
}

// The sound decoder, the inverse of its builder: the volume request, ON and
// OFF to an amplifier, the source commands, and the two double pairs.
TEST_F(DecoderTest, SoundDiffusion)
{
    // Volumes from 0 to 31 open as entry 1001. Amplifiers are "0", # with one digit, or two digits
    // such as 05, while 101 to 109 are sources shown by their last digit. The order inside a pair
    // counts: the lower frame must carry 13 or 6001 and the upper 3 or 23, and the codes open
    // crossed. Swapped frames fall back.
    const Case cases[] = {
        {"*#16*#0*#1*31##", "", {Tab::Diffusione, 0, 1001, any, 1, 0}},
        {"*#16*0*#1*0##", "", {Tab::Diffusione, 0, 1001, any, 0}},
        {"*#16*05*#1*12##", "", {Tab::Diffusione, 0, 1001, any, 3, 5}},
        {"*#16*05*#1*32##", "", custom},
        {"*#16*05*#2*12##", "", custom},
        {"*16*13*0##", "", {Tab::Diffusione, 0, 13, any, 0}},
        {"*16*3*01##", "", {Tab::Diffusione, 0, 3, any, 3, 1}},
        {"*16*3*#9##", "", {Tab::Diffusione, 0, 3, any, 1, 9}},
        {"*16*3*1##", "", custom},
        {"*16*3*10##", "", custom},
        {"*16*3*#10##", "", custom},
        {"*16*23*100##", "", {Tab::Diffusione, 1, 23}},
        {"*16*3*109##", "", {Tab::Diffusione, 1, 3, any, 9}},
        {"*16*6001*101##", "", {Tab::Diffusione, 1, 6001, any, 1}},
        {"*16*6001*110##", "", custom},
        {"*16*23*101##", "", custom},
        {"*16*13*12##", "*16*3*12##", {Tab::Diffusione, 2, 3, 13, 3, 12}},
        {"*16*6001*102##", "*16*23*100##", {Tab::Diffusione, 3, 23, 6001, 2}},
        {"*16*13*12##", "*16*3*13##", custom},
        {"*16*3*12##", "*16*13*12##", custom},
        {"*16*3*102##", "*16*23*100##", custom},
        {"*16*13*0##", "*1*1*0##", custom},
        {"*#16*0*#1*5##", "*16*3*0##", custom},
        {"*16*13*0*1##", "", custom},
    };
    for (const Case& c : cases)
        expectShown(c);
}

// A fallback keeps what it cannot show: confirmed unchanged, the button
// keeps both frames and its flags; a new text replaces them.
TEST_F(DecoderTest, ConfirmingAFallbackUnchangedKeepsBothFrames)
{
    FakeButton b;
    b.values["OPENCMDdwn"] = QString("*1*0*23##");
    b.values["OPENCMDUp"] = QString("*1*1*23##");
    // This flag is what makes the otherwise valid double pair fall back, since the double lists
    // have no cyclic entry.
    b.values["IsCiclicoDWN"] = true;
    b.values["ISPULLUP"] = 1;
    b.values["DelayActionDWN"] = 4;
    b.values["CMD_Doppio"] = true;
    // The copy is taken after the last flag is set, so the comparison below covers texts, push
    // mode, delay and double marker together.
    const FakeButton before = b;
    auto m = reopen(b);
    ASSERT_EQ(m->currentTab(), Tab::Custom);
    EXPECT_EQ(m->txtOPEN, "*1*0*23##"); // the lower frame, never the upper one
    BuildResult r = MakeOpen(*m, session.pending);
    ASSERT_TRUE(r.ok);
    applyWrites(b, okWrites(r, session.pending, *m));
    // Comparing the whole map also catches an added or removed entry, not just a changed text.
    EXPECT_EQ(b.values, before.values);

    // Reopens the button from what was just written, so the second half also proves that the
    // unchanged confirmation left something that opens again.
    m = reopen(b);
    m->txtOPEN = "*1*1*24##";
    r = MakeOpen(*m, session.pending);
    applyWrites(b, okWrites(r, session.pending, *m));
    EXPECT_EQ(b.values["OPENCMDdwn"].toString(), "*1*1*24##");
    EXPECT_EQ(b.values["OPENCMDUp"].toString(), "");
    // The new single text clears what belonged to the old pair. Left in place, the double marker
    // and push mode would describe an upper frame that is gone.
    EXPECT_FALSE(b.values["CMD_Doppio"].toBool());
    EXPECT_EQ(b.values["ISPULLUP"].toInt(), 0);
    // Covers both openings in this test: reading a button into the editor must not write to it.
    EXPECT_EQ(writesWhileDecoding, 0);
}
