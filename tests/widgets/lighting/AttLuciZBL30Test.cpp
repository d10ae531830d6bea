/*
 * Drives the light actuator widget from outside and checks what it sends, shows, signals, logs and
 * stores. Clicks and state requests go out through a fake driver whose sent frames are inspected;
 * monitor frames and gateway notices come in the other way and change the state, the level bar and
 * the alarms. The later tests cover the property store, the skin and the layout. Gateway, link and
 * application state are shared by the widgets of a test, so a widget that is still alive also
 * hears frames meant for a later one.
 */
#include "tests/widgets/WidgetTestEnv.h"

#include "app/AppState.h"
#include "app/Helpers.h"
#include "app/Texts.h"
#include "tests/skin/SkinDemo.h"
#include "tests/widgets/lighting/LightingTestSupport.h"
#include "widgets/lighting/AttLuciZBL30.h"

#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {

constexpr const char* kHost = "192.168.1.35";

// Builds an addressed widget on the main bus unless level and interface say otherwise. The caller
// owns it, so in a loop the widget of one case is gone before the next case sends its frames.
std::unique_ptr<AttLuciZBL30> actuator(int A, int PL, int attMode = 0, int level = 3, int iface = 0)
{
    auto w = std::make_unique<AttLuciZBL30>();
    w->setServerIp(kHost);
    w->setConfiguratore_A(A);
    w->setConfiguratore_PL(PL);
    w->setLivelloZBL(level);
    w->setAddInterFaceZBL(iface);
    w->setAttMode(attMode);
    return w;
}

void press(QWidget& w, Qt::MouseButton b = Qt::LeftButton)
{
    QTest::mousePress(&w, b, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseRelease(&w, b, Qt::NoModifier, QPoint(5, 5));
}

} // namespace

class AttLuci : public LightingTest
{
protected:
    // The names stand in the order of the state numbers: 1 on, 2 off, 3 unknown, 4 faulty. The
    // tests rely on that when they compare a shown colour with pictures.colourOf(state).
    void dress(AttLuciZBL30& w)
    {
        LightingTest::dress(w, {"PictureOn", "PictureOff", "PictureUnknow", "PictureGuasto"});
    }
};

// --- commands ---------------------------------------------------------------------

TEST_F(AttLuci, ClickSendsTheFrameOfItsConfiguration)
{
    // The WHERE joins A and PL: 1 and 5 give "15", while a PL above 9 pads both to two digits, so
    // 0 and 12 give "0012". Level 4 with interface 2 appends "#4#02". A new widget is off, so
    // without an earlier frame the click sends 1; after "*1*1*15##" it sends 0.
    struct Case
    {
        int A, PL, level, iface;
        const char* before; // a monitor frame that sets the state first
        const char* frame;
    } cases[] = {
        {1, 1, 3, 0, nullptr, "*1*1*11##"},      {1, 1, 4, 2, nullptr, "*1*1*11#4#02##"},
        {1, 5, 3, 0, "*1*1*15##", "*1*0*15##"},  {1, 5, 4, 5, "*1*1*15#4#05##", "*1*0*15#4#05##"},
        {1, 5, 3, 0, "*1*19*15##", "*1*1*15##"}, // a faulty light is switched on
        {0, 12, 3, 0, nullptr, "*1*1*0012##"},   {10, 3, 3, 0, nullptr, "*1*1*1003##"},
    };
    for (const Case& c : cases) {
        auto w = actuator(c.A, c.PL, 0, c.level, c.iface);
        raiseOnline(true);
        if (c.before)
            receiveMonitor(kHost, c.before);
        // Discards anything sent while going online or taking the earlier frame, so that the list
        // compared below holds the click's frame alone.
        clearSent();
        QSignalSpy down(w.get(), &AttLuciZBL30::AttMouseDown);
        QSignalSpy clicks(w.get(), &AttLuciZBL30::Click);
        press(*w);
        EXPECT_EQ(sentFrames(), QStringList({c.frame})) << c.frame;
        ASSERT_NE(driverFor(kHost), nullptr);
        EXPECT_EQ(driverFor(kHost)->sent.last().queue, 1);
        EXPECT_EQ(driverFor(kHost)->sent.last().tag, QString());
        EXPECT_EQ(down.size(), 1);
        EXPECT_EQ(clicks.size(), 1);
    }
}

TEST_F(AttLuci, ClickSendsNothingOfflineUnaddressedOrNotOperable)
{
    auto offline = actuator(1, 5);
    QSignalSpy down(offline.get(), &AttLuciZBL30::AttMouseDown);
    // This press comes before raiseOnline(true): the command is dropped but AttMouseDown is still
    // emitted.
    press(*offline, Qt::RightButton);
    EXPECT_TRUE(sentFrames().isEmpty());
    ASSERT_EQ(down.size(), 1); // the sheet still selects it
    EXPECT_EQ(down[0][0].toInt(), 2);
    // press() clicks at pixel 5, and 5 * 15 twips per pixel gives 75.
    EXPECT_FLOAT_EQ(down[0][2].toFloat(), 75.f); // twips

    auto unaddressed = actuator(0, 0);
    auto blocked = actuator(1, 5);
    blocked->setAzionabile(false);
    raiseOnline(true);
    press(*unaddressed);
    press(*blocked);
    // Nothing cleared the list since the test began, so this also requires that going online sends
    // no frame by itself.
    EXPECT_TRUE(sentFrames().isEmpty());
}

TEST_F(AttLuci, StateRequestCarriesTheSequencerCounters)
{
    auto w = actuator(1, 5, 0, 4, 1);
    int step = 6;
    // The counter is passed by reference and raised before the tag is built: step goes from 6 to
    // 7, and with the last argument 3 the tag reads "PP,7,3". The state turns to unknown until a
    // reply arrives.
    w->VerStato("15", step, 3);
    EXPECT_EQ(step, 7);
    EXPECT_EQ(w->Status(), 3);
    ASSERT_NE(driverFor(kHost), nullptr);
    const FakeDriver::Sent s = driverFor(kHost)->sent.last();
    EXPECT_EQ(s.text, "*#1*15#4#01##");
    EXPECT_EQ(s.queue, 3);
    EXPECT_EQ(s.tag, "PP,7,3");

    // By name, as the state-update sequencer calls it.
    clearSent();
    int counter = 1;
    // A call by name finds the method by its signature, so the argument type has to be spelled
    // int&. Within one thread the call is direct, which is why the raised value is back in counter
    // on return.
    ASSERT_TRUE(QMetaObject::invokeMethod(w.get(), "VerStato", Q_ARG(QString, "15"),
                                          Q_ARG(int&, counter), Q_ARG(int, 9)));
    EXPECT_EQ(counter, 2);
    EXPECT_EQ(driverFor(kHost)->sent.last().tag, "PP,2,9");

    // The reset of a gateway only marks the widget unknown.
    receiveMonitor(kHost, "*1*1*15#4#01##");
    ASSERT_EQ(w->Status(), 1);
    clearSent();
    int zero = 0;
    // With false as the last argument the state still becomes unknown, but no request is sent and
    // the counter keeps its value.
    w->VerStato("15", zero, 0, false);
    EXPECT_EQ(w->Status(), 3);
    EXPECT_EQ(zero, 0);
    EXPECT_TRUE(sentFrames().isEmpty());

    // A one-way device is never made unknown; another medium asks nothing.
    w->setMonoDirezionale(true);
    receiveMonitor(kHost, "*1*1*15#4#01##");
    w->VerStato("15", zero);
    EXPECT_EQ(w->Status(), 1);
    clearSent();
    // One-way mode is switched off again so that the serial medium alone accounts for the missing
    // request and the unchanged state.
    w->setMonoDirezionale(false);
    link()->setTipoMedia(ClassZBL::MediumSerial);
    w->VerStato("15", zero);
    EXPECT_EQ(w->Status(), 1);
    EXPECT_TRUE(sentFrames().isEmpty());
}

// --- received frames ------------------------------------------------------------------

TEST_F(AttLuci, ReceivedFramesSetStateLevelAndPicture)
{
    // Level rows by example: in mode 1, WHAT 4 sets 40, off shows 0, and the next plain on returns
    // to 40. In mode 2 a dimension value carries 100 plus the level, so 150 means 50 and the step
    // up (30) makes it 60; a step down (31) at 0 stays at 0. Mode 1 ignores the dimension reply,
    // and its state remains off.
    struct Case
    {
        int attMode;
        const char* frames;
        int state;
        int level; // -1: no bar
        const char* tooltip;
    } cases[] = {
        {0, "*1*1*15##", 1, -1, nullptr},
        {0, "*1*1*15##*1*0*15##", 2, -1, nullptr},
        {0, "*1*19*15##", 4, -1, nullptr},
        {0, "*1*5*15##", 2, -1, nullptr},
        {0, "*1*11*15##", 2, -1, nullptr},
        {0, "*1*11*1##", 1, -1, nullptr},
        {0, "*1*1*0##*1*0*#3##", 2, -1, nullptr},
        {1, "*1*1*15##", 1, 100, "Active to 100%"},
        {1, "*1*4*15##*1*0*15##*1*1*15##", 1, 40, "Active to 40%"},
        {1, "*1*8*15##*1*0*15##", 2, 0, "Not active"},
        {2, "*1*30*1##", 1, 10, "Active to 10%"},
        {2, "*#1*15*1*150##*1*30*1##", 1, 60, "Active to 60%"},
        {2, "*#1*15*1*100*0##*1*31*1##", 2, 0, "Active to 0%"},
        {2, "*#1*15*1*175*0##", 1, 75, "Active to 75%"},
        {1, "*#1*15*1*175*0##", 2, 0, nullptr},
    };
    for (const Case& c : cases) {
        auto w = actuator(1, 5, c.attMode);
        // Needed by the row that switches the light off through group 3 ("#3").
        w->setGruppi("|3|");
        dress(*w);
        w->show();
        receiveMonitor(kHost, c.frames);
        EXPECT_EQ(w->Status(), c.state) << c.frames;
        // The sampled point must lie in the picture, not on the bar: a dimmer is 40 by 49 with its
        // bar from y 40, so the centre at y 24 less 5 gives y 19.
        EXPECT_EQ(shownColour(*w, w->rect().center() - QPoint(0, 5)), pictures.colourOf(c.state))
            << c.frames;
        if (c.level < 0) {
            EXPECT_EQ(w->levelBar(), nullptr);
            continue;
        }
        ASSERT_NE(w->levelBar(), nullptr);
        EXPECT_EQ(w->levelBar()->value(), c.level) << c.frames;
        if (c.tooltip) {
            EXPECT_EQ(w->levelBar()->toolTip(), QString(c.tooltip)) << c.frames;
        }
    }
}

TEST_F(AttLuci, OnlyItsOwnGatewayIsHeard)
{
    auto w = actuator(1, 5);
    receiveMonitor("192.168.1.36", "*1*1*15##");
    // 2 is the state a new widget starts with, so the frame from the other host has changed
    // nothing.
    EXPECT_EQ(w->Status(), 2);
    // Another password of the same host is the same gateway to the widget.
    receiveMonitor(kHost, "*1*1*15##", "999");
    EXPECT_EQ(w->Status(), 1);
}

TEST_F(AttLuci, FramesRaiseChangeStatoAndAlarmsOnTheMaster)
{
    auto w = actuator(1, 5);
    w->setAllarmGUASTO(true);
    w->setAllarmON(true);
    w->IsMasterAllarm = -1;
    raiseOnline(true);
    QSignalSpy changes(w.get(), &AttLuciZBL30::ChangeStato);
    QSignalSpy alarms(w.get(), &AttLuciZBL30::RaiseAllarm);

    receiveMonitor(kHost, "*1*19*15##");
    ASSERT_EQ(alarms.size(), 1);
    // Argument 3 tells start from end, -1 or 0, and argument 4 is the event code, which differs
    // between the two: the fault starts with 52 and ends with 62.
    EXPECT_EQ(alarms[0][3].toInt(), -1);
    EXPECT_EQ(alarms[0][4].toInt(), 52);
    EXPECT_EQ(alarms[0][1].toString(), kHost);
    EXPECT_EQ(alarms[0][5].toString(), "15");
    EXPECT_EQ(alarms[0][6].toString(), GetResString(878));
    EXPECT_TRUE(w->IsAllarmed());
    EXPECT_EQ(w->ALLARM_IN_ACTION, 52);

    // The fault closes before the on-alarm opens.
    receiveMonitor(kHost, "*1*1*15##");
    // One frame raises two more alarms here, the end of the fault and the start of the on-alarm.
    // The order matters to a listener that keeps a single open record per widget.
    ASSERT_EQ(alarms.size(), 3);
    EXPECT_EQ(alarms[1][3].toInt(), 0);
    EXPECT_EQ(alarms[1][4].toInt(), 62);
    EXPECT_EQ(alarms[2][3].toInt(), -1);
    EXPECT_EQ(alarms[2][4].toInt(), 50);
    EXPECT_EQ(alarms[2][6].toString(), GetResString(876));

    // The same state again: ChangeStato, no alarm.
    receiveMonitor(kHost, "*1*1*15##");
    EXPECT_EQ(alarms.size(), 3);
    // ChangeStato has come once for each of the three frames, including the repeated one.
    EXPECT_EQ(changes.size(), 3);
    EXPECT_EQ(changes.last()[0].toInt(), 1);

    // Not the master of its address: states change, no alarm is raised.
    auto other = actuator(1, 5);
    other->setAllarmON(true);
    other->IsMasterAllarm = 1;
    QSignalSpy otherAlarms(other.get(), &AttLuciZBL30::RaiseAllarm);
    // Off comes first so that the second frame is a real change to on, which would raise the alarm
    // if this widget were the master.
    receiveMonitor(kHost, "*1*0*15##*1*1*15##");
    EXPECT_EQ(other->Status(), 1);
    EXPECT_TRUE(otherAlarms.isEmpty());
}

TEST_F(AttLuci, GoingOfflineDropsTheAlarmAndShowsOff)
{
    auto w = actuator(1, 5, 1);
    dress(*w);
    w->show();
    w->setAllarmON(true);
    w->IsMasterAllarm = -1;
    raiseOnline(true);
    receiveMonitor(kHost, "*1*7*15##");
    ASSERT_TRUE(w->IsAllarmed());
    // No AlarmRecord follows this widget, so the test puts in the identifier that going offline
    // has to clear.
    w->setID_EVENTO("{OPEN}");
    // The spies are created after the alarm has started, so they count only what going offline
    // emits, which must be nothing.
    QSignalSpy alarms(w.get(), &AttLuciZBL30::RaiseAllarm);
    QSignalSpy changes(w.get(), &AttLuciZBL30::ChangeStato);
    raiseOnline(false);
    EXPECT_TRUE(alarms.isEmpty());
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_EQ(w->Status(), 2);
    EXPECT_EQ(w->ALLARM_IN_ACTION, 0);
    EXPECT_EQ(w->ID_EVENTO(), "");
    EXPECT_FALSE(w->IsAllarmed());
    EXPECT_EQ(w->levelBar()->value(), 0);
    EXPECT_EQ(shownColour(*w, QPoint(20, 20)), pictures.colourOf(2));
}

TEST_F(AttLuci, ItsGatewayGoingOfflineMakesItUnknown)
{
    auto w = actuator(1, 5);
    w->setPwdOpen("12");
    // The notice carries system address, host, password and online flag. Unlike a received frame
    // it is matched on the password too: "13" is ignored for a widget set to "12". The online
    // notice that follows changes nothing either; only the offline one with the right password
    // makes the state unknown.
    emit link()->UpdWSStato(0, kHost, "13", 0);
    EXPECT_EQ(w->Status(), 2);
    emit link()->UpdWSStato(0, kHost, "12", 1);
    EXPECT_EQ(w->Status(), 2);
    emit link()->UpdWSStato(0, kHost, "12", 0);
    EXPECT_EQ(w->Status(), 3);

    auto bySystem = actuator(1, 6);
    bySystem->setServerIp("10.0.0.9");
    // In address mode 1 the system address decides: 4 matches although the notice names a
    // different host.
    bySystem->setAddressMode(1);
    bySystem->setSystemAddress(4);
    emit link()->UpdWSStato(4, "10.1.1.1", "", 0);
    EXPECT_EQ(bySystem->Status(), 3);
    // A widget reached by its host hears its host also when the notice
    // carries a system address.
    auto byHost = actuator(1, 7);
    emit link()->UpdWSStato(4, kHost, "", 0);
    EXPECT_EQ(byHost->Status(), 3);
}

TEST_F(AttLuci, DimmingLinesGoToTheActivityLog)
{
    gl().glActivityLog = true;
    // The trailing fields asserted below come from this setup: A 1, PL 5, interface 2, then the
    // level and the state word. The three frames log 60 for WHAT 6, 0 for off and -1 for a fault.
    auto w = actuator(1, 5, 1, 3, 2);
    receiveMonitor(kHost, "*1*6*15##*1*0*15##*1*19*15##");
    QFile f(activityLogPath(QDateTime::currentDateTime()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Each line ends in "\r\n", so the empty piece after the last one is skipped to keep the count
    // at 3.
    const QStringList lines = QString::fromUtf8(f.readAll()).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    // Date and time, then P1, P3, P2, P4 ... each followed by a tab.
    EXPECT_TRUE(lines[0].endsWith("\tDIMMING\t\t192.168.1.35\t\t1\t5\t2\t60\t\tON\t"))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[1].endsWith("\t1\t5\t2\t0\t\tOFF\t")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].endsWith("\t1\t5\t2\t-1\t\tERROR\t")) << lines[2].toStdString();
}

// --- properties, store and skin -------------------------------------------------------

TEST_F(AttLuci, StoreKeepsEveryKeyWithItsDefault)
{
    AttLuciZBL30 fresh;
    fresh.InitProperties();
    PropertyBag empty;
    fresh.WriteProperties(empty);
    // Values equal to their default are left out of the store, so an untouched widget writes an
    // empty bag. The defaults used when reading must therefore agree with those used when writing.
    EXPECT_TRUE(empty.isEmpty()) << empty.keys().join(",").toStdString();

    AttLuciZBL30 restored;
    restored.ReadProperties(PropertyBag());
    const QList<MemberValue> defaults = {
        {"Version", QString()},
        {"Configuratore_A", 0},
        {"Configuratore_PL", 0},
        {"Configuratore_G1", 0},
        {"Configuratore_G2", 0},
        {"Configuratore_G3", 0},
        {"Configuratore_M", 0},
        {"Gruppi", ""},
        {"AllarmON", false},
        {"AllarmOFF", false},
        {"AllarmGUASTO", false},
        {"IsAllarmed", false},
        {"Azionabile", true},
        {"AttMode", 0},
        {"MaskColor", 0xC0C0C0u},
        {"AutoSize", true},
        {"ServerIp", "127.0.0.1"},
        {"PortIp", "20000"},
        {"PwdOpen", ""},
        {"TipoIMM", 1},
        {"MonoDirezionale", false},
        {"TagString", ""},
        {"ID_EVENTO", ""},
        {"LivelloZBL", 3},
        {"AddInterFaceZBL", 0},
        {"InvisibleRunTime", false},
        {"AddressMode", 0},
        {"SystemAddress", 1},
        {"Status", 2},
    };
    // Version is skipped because the widget reports the link's version, not the null string in the
    // table.
    expectMembers(restored, defaults, /*skipVersion=*/true);

    // Every key, away from its default, comes back.
    const StoreKeys keys = {
        {"Version", "9.9"},        {"Configuratore_A", "4"},   {"Configuratore_PL", "12"},
        {"Configuratore_G1", "1"}, {"Configuratore_G2", "2"},  {"Configuratore_G3", "3"},
        {"Configuratore_M", "1"},  {"Gruppi", "|3|7|"},        {"AllarmON", "-1"},
        {"AllarmOFF", "-1"},       {"AllarmGUASTO", "-1"},     {"IsAllarmed", "-1"},
        {"Azionabile", "0"},       {"AttMode", "2"},           {"MaskColor", "16711935"},
        {"AutoSize", "0"},         {"ServerIp", "300.1.1"},    {"PortIp", "20001x"},
        {"PwdOpen", "12345"},      {"TipoIMM", "3"},           {"MonoDirezionale", "-1"},
        {"TagString", "hall"},     {"ID_EVENTO", "{ID}"},      {"LIVELLO", "4"},
        {"ADDINTERFACCIA", "2"},   {"InvisibleRunTime", "-1"}, {"AddressMode", "1"},
        {"SystemAddress", "7"},
    };
    AttLuciZBL30 w;
    expectRoundTrip(w, keys);
    // Read as stored: the store does not validate the host or the port.
    EXPECT_EQ(w.ServerIp(), "300.1.1");
    EXPECT_EQ(w.PortIp(), "20001x");
    // A restored dimmer shows its bar at once.
    ASSERT_NE(w.levelBar(), nullptr);
    EXPECT_EQ(w.levelBar()->toolTip(), GetResString(836));
    // Laid out at the stored size; in alarm the height is left as it was.
    EXPECT_EQ(w.width(), 80);
}

TEST_F(AttLuci, SettersCheckAndNotify)
{
    AttLuciZBL30 w;
    QSignalSpy changed(&w, &DeviceWidget::PropertyChanged);
    w.setLivelloZBL(4);
    w.setAddInterFaceZBL(2);
    w.setPortIp("");
    w.setPortIp("20001x");
    w.setGruppi("|3|7|");
    w.setConfiguratore_G1(5);
    QStringList keys;
    for (const auto& c : changed)
        keys << c[0].toString();
    // PortIp appears once for two calls: the empty text is refused without a notice, and "20001x"
    // is cut to its digits. The first two keys are the store names, which differ from the setter
    // names.
    EXPECT_EQ(keys,
              QStringList({"LIVELLO", "ADDINTERFACCIA", "PortIp", "Gruppi", "Configuratore_G1"}));
    EXPECT_EQ(w.PortIp(), "20001");
    EXPECT_EQ(w.Gruppi(), "|3|7|"); // the old group does not reach the list

    // Read-only members refuse a write by name.
    for (const char* name :
         {"Version", "IsAllarmed", "Status", "Enabled", "AutoSize", "BorderStyle", "UPNPResolved"})
        EXPECT_FALSE(w.setMember(name, QVariant(1))) << name;
    EXPECT_FALSE(w.setMember("NoSuchMember", QVariant(1)));
    QVariant v;
    // Member names are matched without regard to case, for reading here and for writing below.
    ASSERT_TRUE(w.getMember("version", v));
    EXPECT_EQ(v.toString(), link()->Version());
    EXPECT_TRUE(w.setMember("ismasterallarm", -1));
    EXPECT_EQ(w.IsMasterAllarm, -1);
    EXPECT_TRUE(w.setMember("ALLARM_IN_ACTION", 52));
    EXPECT_EQ(w.ALLARM_IN_ACTION, 52);
}

TEST_F(AttLuci, SkinGivesPictureNamesAndMaskColour)
{
    AttLuciZBL30 w;
    // The mask colour is taken from the entry with 4 as its second argument; the same entry with 1
    // is ignored. Picture names work the other way: 1 is accepted, and the "OFF" entry with 2
    // leaves state 2 without a name.
    w.SetProp(skinProp("TRANSPARENT_COLOR", 4, "255", "actuator", ""));
    EXPECT_EQ(w.MaskColor(), 255u);
    w.SetProp(skinProp("TRANSPARENT_COLOR", 1, "128", "actuator", ""));
    EXPECT_EQ(w.MaskColor(), 255u);
    w.SetProp(skinProp("on", 1, "lamp_on", "status_img", "actuator"));
    w.SetProp(skinProp("DAMAGE", 1, "lamp_bad", "STATUS_IMG", "actuator"));
    w.SetProp(skinProp("OFF", 2, "ignored", "STATUS_IMG", "actuator"));
    EXPECT_EQ(w.skinPictureName(1), "lamp_on");
    EXPECT_EQ(w.skinPictureName(4), "lamp_bad");
    EXPECT_EQ(w.skinPictureName(2), "");

    // The default skin dresses the widget.
    ASSERT_TRUE(installBuiltDefaultSkin(binDir()));
    // A new widget is used so that names set by the calls above cannot satisfy the checks on the
    // loaded skin.
    AttLuciZBL30 skinned;
    skinned.LoadSkin();
    EXPECT_EQ(skinned.MaskColor(), 16711935u);
    EXPECT_EQ(skinned.skinPictureName(2), "attuatore_spento");
    EXPECT_EQ(skinned.skinPictureName(3), "attuatore_offline");
}

TEST_F(AttLuci, LayoutAtEveryPictureSize)
{
    // Types 1 to 3 are squares of 40, 60 and 80, and a bar adds 9 below: 40 becomes 49. Type 4
    // keeps the given size, so the bar takes its 9 from inside, starting at 70 - 9 = 61.
    struct Case
    {
        int TipoIMM, attMode;
        QSize given, size;
        QRect bar;
    } cases[] = {
        {1, 0, {10, 10}, {40, 40}, {}},
        {2, 0, {10, 10}, {60, 60}, {}},
        {3, 0, {10, 10}, {80, 80}, {}},
        {4, 0, {100, 70}, {100, 70}, {}},
        {1, 1, {10, 10}, {40, 49}, {0, 40, 40, 9}},
        {2, 2, {10, 10}, {60, 69}, {0, 60, 60, 9}},
        {3, 1, {10, 10}, {80, 89}, {0, 80, 80, 9}},
        {4, 2, {100, 70}, {100, 70}, {0, 61, 100, 9}},
    };
    for (const Case& c : cases) {
        AttLuciZBL30 w;
        w.setAttMode(c.attMode);
        // Resized before the type is set, since type 4 keeps whatever size the widget has at that
        // moment.
        w.resize(c.given);
        w.setTipoIMM(c.TipoIMM);
        EXPECT_EQ(w.size(), c.size) << c.TipoIMM << "/" << c.attMode;
        if (c.attMode == 0) {
            EXPECT_EQ(w.levelBar(), nullptr);
            continue;
        }
        ASSERT_NE(w.levelBar(), nullptr);
        EXPECT_EQ(w.levelBar()->geometry(), c.bar) << c.TipoIMM << "/" << c.attMode;
        // The picture ends where the bar begins and is measured in twips: a bar at y 40 means a
        // height of 40 * 15 = 600.
        EXPECT_EQ(w.pictureSize().height(), (c.bar.top()) * 15.0);
    }

    // The bar comes and goes with the type; no second bar is made.
    AttLuciZBL30 w;
    w.setAttMode(1);
    QProgressBar* bar = w.levelBar();
    w.setAttMode(2);
    EXPECT_EQ(w.levelBar(), bar);
    EXPECT_EQ(w.findChildren<QProgressBar*>().size(), 1);
    w.setAttMode(0);
    EXPECT_EQ(w.levelBar(), nullptr);
    EXPECT_EQ(w.size(), QSize(40, 40));

    // In alarm the height stays; it follows again once the alarm is over.
    auto alarmed = actuator(1, 5);
    alarmed->setAllarmON(true);
    alarmed->IsMasterAllarm = -1;
    raiseOnline(true);
    receiveMonitor(kHost, "*1*1*15##");
    ASSERT_TRUE(alarmed->IsAllarmed());
    alarmed->setTipoIMM(3);
    EXPECT_EQ(alarmed->size(), QSize(40, 40));
    // Going offline ends the alarm, and the type set meanwhile takes effect without another call:
    // 40 by 40 becomes 80 by 80.
    raiseOnline(false);
    EXPECT_EQ(alarmed->size(), QSize(80, 80));
}

TEST_F(AttLuci, PictureOfTheStateAndKeptPictureOnAFailedFile)
{
    AttLuciZBL30 w;
    dress(w);
    w.show();
    EXPECT_EQ(shownColour(w, QPoint(20, 20)), pictures.colourOf(2));
    // A file that cannot be loaded keeps what the widget showed.
    w.setPictureOff(path("missing.png"));
    EXPECT_EQ(shownColour(w, QPoint(20, 20)), pictures.colourOf(2));
    // The painted picture follows the picture size.
    w.setPictureOff(pictures.off);
    w.setTipoIMM(2);
    // Type 2 is 60 by 60, so pixel 55 lies outside the former 40 by 40 area and shows the colour
    // only if the picture grew with the widget.
    EXPECT_EQ(shownColour(w, QPoint(55, 55)), pictures.colourOf(2));
}
