#include "tests/widgets/WidgetTestEnv.h"

#include "app/AppState.h"
#include "buslink/ImpiantoZBL20.h"
#include "buslink/RunSheets.h"
#include "buslink/frmServer.h"
#include "tests/skin/SkinDemo.h"
#include "tests/widgets/lighting/LightingTestSupport.h"
#include "tools/gatewaysim/GatewaySimulator.h"
#include "widgets/devices/AlarmIcon.h"
#include "widgets/devices/CentraleAILNK.h"

#include <QSignalSpy>
#include <memory>

namespace {

constexpr const char* kHost = "192.168.1.50";

// One raised event: code@marker, Action, parameter and description.
QString eventText(const QList<QVariant>& a)
{
    return QStringLiteral("%1@%2 %3 [%4] [%5]")
        .arg(a[4].toInt())
        .arg(a[7].toInt())
        .arg(a[3].toInt())
        .arg(a[5].toString(), a[6].toString());
}

QStringList events(const QSignalSpy& spy)
{
    QStringList out;
    for (const QList<QVariant>& a : spy)
        out << eventText(a);
    return out;
}

} // namespace

class AlarmUnit : public LightingTest
{
protected:
    // A unit as the run start leaves it: the link went down and came up.
    std::unique_ptr<CentraleAILNK> unit(int master = -1)
    {
        auto w = std::make_unique<CentraleAILNK>();
        w->setServerIp(kHost);
        w->setPwdOpen("pw");
        w->setEtichetta("Main unit");
        LightingTest::dress(*w, {"PictureOn", "PictureOff", "PictureUnknow", "TagString"});
        w->IsMasterAllarm = master;
        raiseOnline(false);
        raiseOnline(true);
        return w;
    }
    QColor shown(CentraleAILNK& w) { return w.grab().toImage().pixelColor(1, 1); }
};

TEST_F(AlarmUnit, FramesRaiseTheirEventsWithTextsAndTheStatePicture)
{
    auto w = unit();
    QSignalSpy raised(w.get(), &CentraleAILNK::RaiseAllarm);
    receiveMonitor(kHost, "*5*1##*5*12*#3##*5*15*#9##*5*11*#2##", "pw");
    EXPECT_EQ(events(raised),
              QStringList({"69@12 0 [] [Activation]", "23@3 -1 [3] [ON Auxiliary]",
                           "5@9 -1 [Auxiliary] [Intrusion]", "66@12 0 [PIPPPPPP] [Division]"}));
    ASSERT_FALSE(raised.isEmpty());
    EXPECT_EQ(raised[0][1].toString(), kHost);
    EXPECT_EQ(raised[0][2].toString(), "pw");
    EXPECT_TRUE(w->IsAllarmed());
    EXPECT_EQ(shown(*w), StatePictures::colourOf(2)); // not engaged: PictureOff

    raised.clear();
    receiveMonitor(kHost, "*5*8##", "pw");
    EXPECT_EQ(events(raised), QStringList({"73@12 0 [] [Insertion]", "33@3 0 [3] [OFF Auxiliary]",
                                           "0@12 0 [] [Insertion]"}));
    EXPECT_EQ(w->Status(), 1);
    EXPECT_EQ(shown(*w), StatePictures::colourOf(1));

    // The console's tables, from number 1 on.
    QVariant parz, zones, aux;
    w->GetParz(parz);
    w->GetZoneAll(zones);
    w->GetAux(aux);
    EXPECT_EQ(parz.toList().size(), 8);
    EXPECT_EQ(parz.toList()[1].toInt(), 1);
    EXPECT_EQ(zones.toList().size(), 8);
    EXPECT_EQ(aux.toList(), QVariantList(9, 0));
    // Another gateway changes nothing.
    raised.clear();
    receiveMonitor("192.168.1.51", "*5*9##", "pw");
    EXPECT_EQ(w->Status(), 1);
    EXPECT_TRUE(raised.isEmpty());
}

TEST_F(AlarmUnit, OnlyTheReportingWidgetRaisesAndNotWhileDisabled)
{
    struct Case
    {
        int master;
        bool disabled;
        bool raises;
    } cases[] = {{-1, false, true}, {-1, true, false}, {1, false, false}, {0, false, false}};
    for (const Case& c : cases) {
        auto w = unit(c.master);
        w->Disabled = c.disabled;
        QSignalSpy raised(w.get(), &CentraleAILNK::RaiseAllarm);
        receiveMonitor(kHost, "*5*1##*5*8##*5*4##", "pw");
        EXPECT_EQ(!raised.isEmpty(), c.raises) << c.master << c.disabled;
        // Decoding goes on either way.
        EXPECT_EQ(w->Status(), 1);
        EXPECT_EQ(w->lcBattKO(), 1);
    }
}

TEST_F(AlarmUnit, TheIconBlinksWhileAnAlarmLastsAndTheLinkResetsTheUnit)
{
    auto w = unit();
    w->show();
    receiveMonitor(kHost, "*5*4##", "pw");
    ASSERT_TRUE(w->IsAllarmed());
    // By name, as the main window's alarm timer calls it.
    bool shownPhase = true;
    ASSERT_TRUE(RunMember::call(w.get(), "Flash", {shownPhase}));
    EXPECT_TRUE(w->alarmIcon()->isVisible());
    // A text without a frame leaves the icon while the alarm lasts ...
    receiveMonitor(kHost, "noise", "pw");
    EXPECT_TRUE(w->alarmIcon()->isVisible());
    // ... and the first text after its end hides it.
    receiveMonitor(kHost, "*5*5##", "pw");
    EXPECT_FALSE(w->alarmIcon()->isVisible());

    receiveMonitor(kHost, "*5*1##*5*8##*5*4##", "pw");
    w->Flash(true);
    QSignalSpy raised(w.get(), &CentraleAILNK::RaiseAllarm);
    // Its gateway offline: unknown, red, the tables new, the icon as it was.
    emit link()->UpdWSStato(0, kHost, "pw", 0);
    EXPECT_EQ(events(raised), QStringList({"2@-1 -1 [Main unit] [No communication]"}));
    EXPECT_EQ(w->Status(), 3);
    EXPECT_EQ(shown(*w), StatePictures::colourOf(3));
    EXPECT_TRUE(w->alarmIcon()->isVisible());
    EXPECT_EQ(w->ID_EVENTO_ALLARME_INT.size(), 13);
    EXPECT_EQ(w->ID_EVENTO_ANTIPANIC.size(), 10);
    EXPECT_EQ(w->lcInserito(), -1);
    EXPECT_FALSE(w->IsAllarmed());
    // Back online: green and code 1.
    raised.clear();
    emit link()->UpdWSStato(0, kHost, "pw", 1);
    EXPECT_EQ(events(raised), QStringList({"1@-1 0 [Main unit] []"}));
    EXPECT_EQ(w->shownBackColour(), DeviceFrame::Green);
    // Another gateway's notice: nothing.
    raised.clear();
    emit link()->UpdWSStato(0, kHost, "other", 0);
    EXPECT_TRUE(raised.isEmpty());
    // The bus link down: not engaged, the icon hidden.
    w->Flash(true);
    raiseOnline(false);
    EXPECT_EQ(w->Status(), 0);
    EXPECT_FALSE(w->alarmIcon()->isVisible());
    EXPECT_EQ(w->shownBackColour(), DeviceFrame::Red);
    // Coming up on another medium reports the link at once.
    raised.clear();
    link()->setTipoMedia(ClassZBL::MediumSerial);
    raiseOnline(true);
    EXPECT_EQ(events(raised), QStringList({"1@-1 0 [Main unit] []"}));
}

TEST_F(AlarmUnit, StateRequestTagsByTheStepCounter)
{
    auto w = unit();
    struct Case
    {
        int medium;
        bool send;
        int step;
        const char* tag; // nullptr: nothing sent
        int stepAfter;
    } cases[] = {
        {2, true, 5, "AI,6", 6},
        {2, true, -1, "", -1},
        {1, true, 0, nullptr, 0},
        {2, false, 0, nullptr, 0},
    };
    for (const Case& c : cases) {
        clearSent();
        int medium = c.medium, step = c.step;
        bool send = c.send;
        ASSERT_TRUE(RunMember::call(w.get(), "VerStato", {medium, send, step}));
        EXPECT_EQ(step, c.stepAfter);
        FakeDriver* d = driverFor(kHost, "pw");
        if (!c.tag) {
            EXPECT_TRUE(!d || d->sent.isEmpty()) << c.medium << c.send;
            continue;
        }
        ASSERT_NE(d, nullptr);
        ASSERT_EQ(d->sent.size(), 1);
        EXPECT_EQ(d->sent[0].text, "*#5##");
        EXPECT_EQ(d->sent[0].queue, 3);
        EXPECT_EQ(d->sent[0].tag, c.tag);
    }
}

TEST_F(AlarmUnit, SkinPlacesAndDressesTheAlarmIcon)
{
    ASSERT_TRUE(installBuiltDefaultSkin(binDir()));
    CentraleAILNK w;
    w.ReadProperties(PropertyBag());
    EXPECT_EQ(w.MaskColor(), 16711935u);
    EXPECT_EQ(w.skinPictureName(DeviceFrame::SkinOn), "antitheft_enable");
    // The default skin centres the icon over the whole widget and draws it
    // as a ring.
    EXPECT_EQ(w.alarmIcon()->geometry(), QRect(0, 0, 40, 40));
    EXPECT_EQ(w.alarmIcon()->Shape(), 4);
    EXPECT_EQ(w.alarmIcon()->BorderWidth(), 3);
    EXPECT_EQ(w.alarmIcon()->BackStyle(), 0);
    w.setTipoIMM(3);
    EXPECT_EQ(w.alarmIcon()->geometry(), QRect(0, 0, 80, 80));
    // While it blinks, the ring stays whole where the picture is see-through.
    w.Flash(true);
    const QRegion ring = w.alarmIcon()->paintedRegion();
    EXPECT_FALSE(ring.isEmpty());
    EXPECT_TRUE((ring - w.mask()).isEmpty());
    w.Flash(false);
    EXPECT_FALSE((ring - w.mask()).isEmpty());

    // Percentages of another type are ignored; the icon centre follows LEFT/TOP.
    w.SetProp(skinProp("width", 4, "10", "alarm_icon"));
    w.SetProp(skinProp("WIDTH", 2, "25", "ALARM_ICON"));
    w.SetProp(skinProp("HEIGHT", 2, "25", "ALARM_ICON"));
    w.SetProp(skinProp("LEFT", 2, "75", "ALARM_ICON"));
    w.SetProp(skinProp("TOP", 2, "25", "ALARM_ICON"));
    EXPECT_EQ(w.alarmIcon()->geometry(), QRect(50, 10, 20, 20));
    // A plain circle of the skin's colour without it.
    CentraleAILNK bare;
    EXPECT_EQ(bare.alarmIcon()->geometry().size(), QSize(0, 0));
    EXPECT_EQ(bare.alarmIcon()->FillColor(), QColor(255, 0, 0));
}

TEST_F(AlarmUnit, StoreAndTheUnitNumber)
{
    CentraleAILNK w;
    expectRoundTrip(w, {{"ServerIP", "10.0.0.1"},
                        {"PwdOpen", "p"},
                        {"Etichetta", "Shop"},
                        {"ADDTelecamera", "7"},
                        {"TagString", "t"},
                        {"TipoIMM", "2"},
                        {"MaskColor", "255"},
                        {"InvisibleRunTime", "-1"},
                        {"AddressMode", "1"},
                        {"SystemAddress", "3"}});
    QSignalSpy changed(&w, &DeviceWidget::PropertyChanged);
    for (int v : {100, -1})
        w.setADDTelecamera(v);
    EXPECT_EQ(w.ADDTelecamera(), 7);
    EXPECT_TRUE(changed.isEmpty());
    for (int v : {0, 99}) {
        w.setADDTelecamera(v);
        EXPECT_EQ(w.ADDTelecamera(), v);
    }
    EXPECT_EQ(changed.size(), 2);
    // The sheet's tables by name: empty until the first reset.
    CentraleAILNK fresh;
    QVariant v;
    ASSERT_TRUE(fresh.getMember("ID_EVENTO_AUX", v));
    EXPECT_TRUE(v.toStringList().isEmpty());
    ASSERT_TRUE(fresh.setMember("ID_EVENTO_AUX", QStringList({"", "{a}"})));
    EXPECT_EQ(fresh.ID_EVENTO_AUX.value(1), "{a}");
    expectMembers(fresh, {{"Etichetta", "Centrale"}, {"Status", 0}, {"lcInserito", 0}}, false);
}

// The unit asks a simulated gateway through the real bus link and driver,
// and follows what the gateway then shows on its monitor session.
TEST_F(AlarmUnit, EngagedThroughTheRealDriverAndASimulatedGateway)
{
    fakes.reset();
    link()->server()->setServiceActive(false);
    GatewaySimOptions o;
    o.password = "12345";
    GatewaySimulator gateway(o);
    ASSERT_TRUE(gateway.listen());
    ImpiantoZBL20 plant;
    ASSERT_TRUE(plant.PutServerPWD("127.0.0.1", QString::number(gateway.port()), "12345", {}, {},
                                   {}, 0, 0));
    CentraleAILNK w;
    w.setServerIp("127.0.0.1");
    w.setPwdOpen("12345");
    w.IsMasterAllarm = -1;
    QSignalSpy raised(&w, &CentraleAILNK::RaiseAllarm);
    ASSERT_TRUE(plant.ZBLConnection()->StartBusService());
    ASSERT_TRUE(waitUntil([&] { return gateway.monitorSessions() > 0; }));
    EXPECT_EQ(w.lcInserito(), -1); // reset when the start found the gateway offline

    // Activation as the keypad would send it: the monitor session shows it.
    int q = 1;
    plant.ZBLConnection()->SendOpenCmd("127.0.0.1", QString(), "12345", "*5*1##", q);
    ASSERT_TRUE(waitUntil([&] { return w.lcImpAttivo() == -1; }));
    EXPECT_EQ(w.Status(), 3); // unknown until the unit tells its state

    // The unit is engaged meanwhile; the state request's reply says so.
    gateway.state().alarmState = 8;
    int medium = 2, step = 0;
    bool send = true;
    w.VerStato(medium, send, step);
    EXPECT_EQ(step, 1);
    ASSERT_TRUE(waitUntil([&] { return w.Status() == 1; }));
    EXPECT_TRUE(gateway.receivedCommands().contains("*#5##"));
    QStringList codes;
    for (const QList<QVariant>& a : raised)
        if (a[4].toInt() != 1 && a[4].toInt() != 2) // leave out the link's own events
            codes << QString::number(a[4].toInt());
    EXPECT_EQ(codes, QStringList({"69", "73", "0"}));
    plant.ZBLConnection()->StopBusService();
    EXPECT_EQ(w.Status(), 0);
}
