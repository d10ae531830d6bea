// The zone probe: its request, the frames it reads as a master and as a
// slave, its label, activity log, link states, store, font members, skin and
// picture sets.
#include "tests/widgets/WidgetTestEnv.h"

#include "app/AppState.h"
#include "buslink/RunSheets.h"
#include "platform/PropertyBag.h"
#include "skin/SkinLabel.h"
#include "skin/SkinSetters.h"
#include "tests/skin/SkinDemo.h"
#include "tests/widgets/lighting/LightingTestSupport.h"
#include "widgets/common/StoreValues.h"
#include "widgets/thermo/Sonda.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <memory>

namespace {

// Drives a single Sonda against a fake gateway link and reads the outcome back from its getters,
// its label and the frames the fake driver recorded. Most input arrives through receiveMonitor,
// which hands the probe frame text for a host and password; RunMember::call, setMember and SetProp
// reach it by name instead. Three Status values recur in the checks: 0 before any measure or when
// offline, 1 once a measure is shown, 2 while the state is unknown. The link, the global settings
// and the record of sent frames are shared within a test, so clearSent has to run before frames
// are counted.
constexpr const char* kHost = "192.168.1.50";

// Formats with the current locale, so the expected decimal separator follows the machine the test
// runs on. Up to 15 significant digits without padding give 21.5 and not 21.50.
QString degrees(double v)
{
    return QLocale().toString(v, 'g', 15) + QStringLiteral("°C");
}

} // namespace

class ZoneProbe : public LightingTest
{
protected:
    // Builds a probe on the same host and password that the tests pass to receiveMonitor. With MOD
    // and SLA left at 0 it is a master; MOD 1 makes it a slave with number SLA. The caller owns
    // it, and it is destroyed at the end of the test's scope.
    std::unique_ptr<Sonda> probe(int ZA, int ZB, int MOD = 0, int SLA = 0)
    {
        auto p = std::make_unique<Sonda>();
        p->setServerIp(kHost);
        p->setPwdOpen("pw");
        p->setConfiguratore_ZA(ZA);
        p->setConfiguratore_ZB(ZB);
        p->setConfiguratore_MOD(MOD);
        p->setConfiguratore_SLA(SLA);
        return p;
    }
};

TEST_F(ZoneProbe, RequestsAsTheSequencerAndTheResetCallThem)
{
    const struct
    {
        int ZA, ZB, MOD, SLA;
        // A master asks by its zone number, 5 or 12. A slave asks with a 0 before the two zone
        // digits, 0 and 05, and its own number 2 does not appear in the request.
        const char* frame;
    } cases[] = {{0, 5, 0, 0, "*#4*5##"}, {1, 2, 0, 0, "*#4*12##"}, {0, 5, 1, 2, "*#4*005*0##"}};
    for (const auto& c : cases) {
        auto p = probe(c.ZA, c.ZB, c.MOD, c.SLA);
        // Gives the two masters a temperature first, so that the question marks checked below
        // prove that VerStato cleared it. The slave ignores this frame, since it carries the
        // zone's number 5 and not 205, and so goes from state 0 to 2.
        receiveMonitor(kHost, QStringLiteral("*#4*%1*0*0215##").arg(p->address().zoneText()), "pw");
        clearSent();
        bool send = true;
        // VerStato takes both by reference and raises the step before it builds the tag: 7 becomes
        // 8, and the tag then reads TERMO,8,3.
        int step = 7, object = 3;
        ASSERT_TRUE(RunMember::call(p.get(), "VerStato", {send, step, object}));
        EXPECT_EQ(step, 8);
        EXPECT_EQ(p->Status(), 2);
        EXPECT_EQ(p->temperatureText(), "??°C");
        ASSERT_EQ(driverFor(kHost, "pw")->sent.size(), 1);
        const FakeDriver::Sent s = driverFor(kHost, "pw")->sent.first();
        EXPECT_EQ(s.text, c.frame);
        EXPECT_EQ(s.tag, "TERMO,8,3");
        EXPECT_EQ(s.queue, 3);
    }
    // The reset of a gateway's objects shows the state unknown and sends nothing.
    auto p = probe(0, 5);
    // The probe needs a shown measure again; otherwise the unknown label below would prove
    // nothing.
    receiveMonitor(kHost, "*#4*5*0*0215##", "pw");
    clearSent();
    bool send = false;
    ASSERT_TRUE(RunMember::call(p.get(), "VerStato", {send}));
    EXPECT_EQ(p->Status(), 2);
    EXPECT_EQ(p->temperatureText(), "??°C");
    // Called without arguments it sends nothing either, so the list of sent frames is still empty
    // after both calls.
    p->VerStato();
    EXPECT_TRUE(sentFrames().isEmpty());
    // Off the local network nothing changes.
    receiveMonitor(kHost, "*#4*5*0*0215##", "pw");
    // The measure received just before has put the state at 1. Finding 1 and step 0 afterwards
    // shows that the call neither marked the state unknown nor counted a request.
    link()->setTipoMedia(1);
    send = true;
    int step = 0, object = 0;
    p->VerStato(send, step, object);
    EXPECT_EQ(p->Status(), 1);
    EXPECT_EQ(step, 0);
}

TEST_F(ZoneProbe, AMeasureShowsOnTheLabelTurnsGreenAndIsLogged)
{
    gl().glActivityLog = true;
    auto p = probe(0, 5);
    receiveMonitor(kHost, "*#4*5*0*0215##", "pw");
    EXPECT_DOUBLE_EQ(p->T_Measure(), 21.5);
    EXPECT_EQ(p->temperatureText(), degrees(21.5));
    EXPECT_EQ(p->Status(), 1);
    EXPECT_EQ(p->shownBackColour(), DeviceFrame::Green);
    // One text can hold several frames. 1025 reads as minus 25 tenths, -2.5. The second frame has
    // three characters instead of four and the third names the zone 05 instead of 5, so both are
    // dropped and -2.5 stays.
    receiveMonitor(kHost, "*#4*5*0*1025##*#4*5*0*215##*#4*05*0*0300##", "pw");
    EXPECT_DOUBLE_EQ(p->T_Measure(), -2.5);
    EXPECT_EQ(p->temperatureText(), degrees(-2.5));
    receiveMonitor("192.168.1.51", "*#4*5*0*0300##", "pw");
    EXPECT_DOUBLE_EQ(p->T_Measure(), -2.5) << "another gateway's frame";

    QFile log(gl().glDocsFolder + "/LOGS/Activity_" + QDate::currentDate().toString("ddMMyyyy") +
              ".LOG");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
    // The two accepted measures, 21.5 and -2.5, leave a line each. The malformed frame, the one
    // for 05 and the other gateway's frame leave none. The assertion stops the test before
    // lines[0] is read from an empty list.
    ASSERT_EQ(lines.size(), 2);
    // P1, P3, P2, P4 ... after the time: TEMPERATURE, "", host, "", "05", "0", "0", value, °C.
    EXPECT_TRUE(lines[0].contains("\tTEMPERATURE\t\t192.168.1.50\t\t05\t0\t0\t" +
                                  QLocale().toString(21.5, 'g', 15) + "\t°C\t"))
        << lines[0].toStdString();

    // Set points, offset and mode change only what is read through them.
    receiveMonitor(kHost, "*#4*5*14*0200*3##*#4*5*12*0230*3##*#4*5*13*11##*4*303*5##*4*1*#5##",
                   "pw");
    EXPECT_DOUBLE_EQ(p->T_SetPoint(), 20);
    EXPECT_DOUBLE_EQ(p->T_SetPoint_OffSet(), 23);
    EXPECT_EQ(p->T_Offset(), 11);
    EXPECT_EQ(p->T_Mode(), 303);
    EXPECT_EQ(p->temperatureText(), degrees(-2.5));
}

TEST_F(ZoneProbe, ASlaveReadsOnlyItsOwnMeasure)
{
    // Slave 2 of zone 5 listens for measures under 205, its number followed by the two zone
    // digits.
    auto s = probe(0, 5, 1, 2);
    // None of the three may change it: the first is the zone's own measure, the second is a set
    // point under the slave's number, and the third is the zone's set point, which a slave does
    // not take.
    receiveMonitor(kHost, "*#4*5*0*0190##*#4*205*14*0200##*#4*5*14*0210##", "pw");
    EXPECT_EQ(s->Status(), 0);
    EXPECT_DOUBLE_EQ(s->T_SetPoint(), 0);
    // The mode is the exception: it arrives under the zone's number 5, and the slave takes it as a
    // master would.
    receiveMonitor(kHost, "*#4*205*0*0190##*4*303*5##", "pw");
    EXPECT_DOUBLE_EQ(s->T_Measure(), 19);
    EXPECT_EQ(s->Status(), 1);
    EXPECT_EQ(s->T_Mode(), 303);

    // With number 0 the slave's text would be 5, the same as its zone's, so the master's measure
    // must not be mistaken for its own.
    auto noNumber = probe(0, 5, 1, 0);
    receiveMonitor(kHost, "*#4*5*0*0190##", "pw");
    EXPECT_EQ(noNumber->Status(), 0) << "a slave without a number never shows a temperature";
}

TEST_F(ZoneProbe, GoingOfflineAndLosingTheGatewayForgetTheValues)
{
    auto p = probe(0, 5);
    // Mode 40 is set so that the later fall to 1 can be seen.
    receiveMonitor(kHost, "*#4*5*0*0215##*#4*5*14*0200##*4*40*5##", "pw");
    raiseOnline(true);
    EXPECT_EQ(p->Status(), 1);
    link()->UpdWSStato(0, kHost, "pw", 1);
    EXPECT_EQ(p->Status(), 1) << "an online gateway changes nothing";
    link()->UpdWSStato(7, kHost, "pw", 0);
    EXPECT_EQ(p->Status(), 1) << "a system address concerns system-addressed probes only";
    // Losing the gateway gives state 2 and a red frame, the measure and set point return to 0 and
    // the mode to 1. The two calls before it must come first, as they check that the values
    // survive.
    link()->UpdWSStato(0, kHost, "pw", 0);
    EXPECT_EQ(p->Status(), 2);
    EXPECT_EQ(p->shownBackColour(), DeviceFrame::Red);
    EXPECT_EQ(p->temperatureText(), "??°C");
    EXPECT_DOUBLE_EQ(p->T_Measure(), 0);
    EXPECT_DOUBLE_EQ(p->T_SetPoint(), 0);
    EXPECT_EQ(p->T_Mode(), 1);

    // Fills the probe again, because the loss above already emptied it. Going offline clears the
    // same values but ends in state 0 with a silver frame.
    receiveMonitor(kHost, "*#4*5*0*0215##*4*40*5##", "pw");
    raiseOnline(false);
    EXPECT_EQ(p->Status(), 0);
    EXPECT_EQ(p->shownBackColour(), DeviceFrame::Silver);
    EXPECT_EQ(p->T_Mode(), 1);
    EXPECT_DOUBLE_EQ(p->T_Measure(), 0);
    EXPECT_EQ(p->temperatureText(), "??°C");

    Sonda fresh;
    // A probe that has received nothing has mode 0, unlike the 1 that is left after values were
    // forgotten.
    EXPECT_EQ(fresh.T_Mode(), 0);
    EXPECT_EQ(fresh.temperatureText(), "??°C");
    EXPECT_EQ(fresh.shownBackColour(), DeviceFrame::Silver);
}

TEST_F(ZoneProbe, StoreKeepsEveryKeyAndTheLabelTooltip)
{
    Sonda p;
    QFont f("Serif");
    f.setPointSizeF(11);
    f.setItalic(true);
    // The address is not a valid one on purpose of the check: the store must return the text as
    // written, without validating it.
    expectRoundTrip(p, {{"ServerIP", "10.0.0.999"},
                        {"PwdOpen", "12345"},
                        {"Etichetta", "Hall"},
                        {"Configuratore_ZA", "1"},
                        {"Configuratore_ZB", "2"},
                        {"Configuratore_MOD", "1"},
                        {"Configuratore_SLA", "3"},
                        {"TagString", "note"},
                        {"MaskColor", "255"},
                        {"TipoIMM", "3"},
                        {"Font", StoreValues::fontText(f)},
                        {"InvisibleRunTime", "-1"},
                        {"AddressMode", "1"},
                        {"SystemAddress", "4"}});
    EXPECT_EQ(p.ServerIp(), "10.0.0.999");
    EXPECT_EQ(p.temperatureLabel()->toolTip(), "note");

    // With two keys in the bag the other members take their defaults, and writing the probe out
    // again gives just those two keys, so defaults are not stored.
    Sonda only;
    PropertyBag bag;
    bag.set("Configuratore_ZA", "1");
    bag.set("Configuratore_ZB", "2");
    only.ReadProperties(bag);
    EXPECT_EQ(only.address().zoneText(), "12");
    EXPECT_FALSE(only.address().slave());
    expectMembers(only,
                  {{"ServerIp", "127.0.0.1"},
                   {"Etichetta", "Sonda"},
                   {"TipoIMM", 1},
                   {"SystemAddress", 1},
                   {"MaskColor", 12632256}},
                  false);
    PropertyBag out;
    only.WriteProperties(out);
    EXPECT_EQ(out.size(), 2);
}

TEST_F(ZoneProbe, TheFontMembersAreTheLabelsAndKeepItOnItsPoint)
{
    auto p = probe(0, 5);
    p->SetProp(skinProp("LEFT", 2, "50", "TEMPERATURE"));
    p->SetProp(skinProp("TOP", 2, "50", "TEMPERATURE"));
    p->setTipoIMM(3);
    // Both entries put the label's point at 50 percent, and type 3 is a square of 80 pixels, so
    // the point is 40, 40. The tolerance of 2 absorbs rounding for odd and even label sizes.
    const QPoint centre(40, 40);
    auto labelCentre = [&] { return p->temperatureLabel()->geometry().center(); };
    EXPECT_LE((labelCentre() - centre).manhattanLength(), 2);
    // "font" by name is the label's, not the widget's own font.
    ASSERT_TRUE(p->setMember("font", QFont("Serif", 20)));
    EXPECT_EQ(p->temperatureLabel()->font().pointSize(), 20);
    EXPECT_NE(p->font().pointSize(), 20);
    QVariant v;
    // Member names are matched without regard to case, and the size set through the whole font is
    // read back through its own member.
    ASSERT_TRUE(p->getMember("FONTSIZE", v));
    EXPECT_DOUBLE_EQ(v.toDouble(), 20);
    const struct
    {
        const char* member;
        QVariant value;
        bool (QFont::*get)() const;
    } flags[] = {{"FontBold", true, &QFont::bold},
                 {"FontItalic", true, &QFont::italic},
                 {"FontUnderline", true, &QFont::underline},
                 {"FontStrikethru", true, &QFont::strikeOut}};
    for (const auto& fl : flags) {
        ASSERT_TRUE(p->setMember(fl.member, fl.value)) << fl.member;
        EXPECT_TRUE((p->Font().*fl.get)()) << fl.member;
    }
    ASSERT_TRUE(p->setMember("FontName", "Monospace"));
    EXPECT_EQ(p->Font().family(), "Monospace");
    // The larger text needs a larger label, so its corner has to be worked out anew from the fixed
    // point.
    ASSERT_TRUE(p->setMember("FontSize", 26));
    EXPECT_LE((labelCentre() - centre).manhattanLength(), 2) << "a larger font stays centred";
    // "enabled" still reaches the widget's own member.
    ASSERT_TRUE(p->setMember("enabled", false));
    EXPECT_FALSE(p->isEnabled());
}

TEST_F(ZoneProbe, SkinPicturesFollowTheProbesSetAndItsLabelEntries)
{
    // The skin must be installed before LoadSkin runs and before the lambda below reads the
    // expected pictures from the skin folder.
    ASSERT_TRUE(installBuiltDefaultSkin(binDir()));
    auto p = probe(0, 5, 1, 1);
    p->show();
    p->LoadSkin();
    EXPECT_EQ(p->MaskColor(), 16711935u);
    EXPECT_EQ(p->size(), QSize(40, 40));
    // Compares the pixels of the shown picture with the file. The file name is made of the set,
    // the state and a size letter, S for type 1 and M for type 2.
    auto shows = [&](const char* file) {
        return p->statePicture().toImage() == LoadSkinPicture(gl().glSkinFolder, file).toImage();
    };
    EXPECT_TRUE(shows("probe_slave_offS.gif"));
    p->setConfiguratore_MOD(0);
    EXPECT_TRUE(shows("probe_master_offS.gif")) << "the set follows the mode at once";
    p->setTipoIMM(2);
    // State 0 comes last so that the probe is left on the off picture, which the check with MOD 2
    // expects.
    for (const auto& [state, file] : {std::pair{1, "probe_master_onM.gif"},
                                      {2, "probe_master_unknownM.gif"},
                                      {3, "probe_master_damageM.gif"},
                                      {0, "probe_master_offM.gif"}}) {
        p->setMember("Status", state);
        p->Layout();
        EXPECT_TRUE(shows(file)) << state;
    }
    p->setConfiguratore_MOD(2);
    EXPECT_TRUE(shows("probe_master_offM.gif")) << "any mode but 1 is a master";
    // Sizes: squares of 40, 60 and 80 pixels, or the sheet's size; the
    // label stays on its point.
    for (const auto& [tipo, side] : {std::pair{1, 40}, {2, 60}, {3, 80}}) {
        p->setTipoIMM(tipo);
        EXPECT_EQ(p->size(), QSize(side, side)) << tipo;
        EXPECT_NEAR(p->temperatureLabel()->geometry().center().x(), side / 2, 1) << tipo;
    }
    // Type 4 leaves the size to the sheet. The label's point lies at 86 percent of the height, and
    // 0.86 times 50 is 43.
    p->setTipoIMM(4);
    p->resize(120, 50);
    EXPECT_EQ(p->size(), QSize(120, 50));
    EXPECT_NEAR(p->temperatureLabel()->geometry().center().y(), 43, 1) << "86 percent down";
    p->setTipoIMM(2);

    // The label's skin entries: the point by type 2 only, its members, its font.
    EXPECT_EQ(p->anchoredLabel().anchorLeft(), 50);
    p->SetProp(skinProp("LEFT", 1, "10", "TEMPERATURE"));
    EXPECT_EQ(p->anchoredLabel().anchorLeft(), 50);
    // The label's entries are found whatever the case of their section name.
    p->SetProp(skinProp("ForeColor", 4, "255", "temperature"));
    EXPECT_EQ(p->temperatureLabel()->ForeColor(), 255u);
    p->SetProp(skinProp("Size", 4, "14", "STDFONT", "TEMPERATURE"));
    EXPECT_EQ(p->Font().pointSize(), 14);
    // A font entry under another parent must not touch the label, so the size stays 14.
    p->SetProp(skinProp("Size", 4, "9", "STDFONT", "OTHER"));
    EXPECT_EQ(p->Font().pointSize(), 14);

    // The label's mouse events reach the sheet from the widget's surface.
    EXPECT_TRUE(p->temperatureLabel()->testAttribute(Qt::WA_TransparentForMouseEvents));
}
