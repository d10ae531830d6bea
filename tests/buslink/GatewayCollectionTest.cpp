// Run start: the gateway collection and the link medium check.
#include "buslink/GatewayCollection.h"
#include "buslink/LinkMediumCheck.h"
#include "tests/buslink/BusFixture.h"
#include "tests/buslink/RunModeFakes.h"

#include <gtest/gtest.h>

namespace {

class Collection : public BusFixture
{
protected:
    void SetUp() override
    {
        BusFixture::SetUp();
        collection = std::make_unique<GatewayCollection>(*plant, sheets);
        sheets.addSheet(1, "Ground floor");
    }
    void TearDown() override
    {
        collection.reset();
        BusFixture::TearDown();
    }
    FakeDevice& light(int slot, const QString& ip, const QString& pwd = {}, int A = 1)
    {
        FakeDevice& d = sheets.add(slot, "AttLuciW");
        d.ServerIp = ip;
        d.PwdOpen = pwd;
        d.Configuratore_A = A;
        return d;
    }
    // The registry as "ip|port|pwd|label|mode|sys|lights|shutters" lines.
    QStringList registryLines()
    {
        QStringList out;
        for (const auto& w : registry())
            out << QStringList{w->IP,
                               w->Port,
                               w->PwdOpen,
                               w->Etichetta,
                               QString::number(w->AddressMode),
                               QString::number(w->SystemAddress),
                               w->PresA_CHI_1.join(','),
                               w->PresA_CHI_2.join(',')}
                       .join('|');
        return out;
    }

    FakeSheets sheets;
    std::unique_ptr<GatewayCollection> collection;
};

struct Claims : GatewayClaimSteps
{
    void begin() override { log << "begin"; }
    void widgetStep(RunKind, const RunElement& e) override { log << e.object->objectName(); }
    void secondWalk(const RunSheets&) override { log << "second"; }
    void otherMediaWalk(const RunSheets&) override { log << "other media"; }
    QStringList log;
};

} // namespace

TEST_F(Collection, OneRecordPerGatewayByHostOrSystemAddressAndPassword)
{
    struct Case
    {
        const char* name;
        std::function<void()> build;
        QStringList registry;
    } cases[] = {
        {"no widgets: the registry is emptied", [] {}, {}},
        {"one host and password, two ports: the port met last",
         [&] {
             light(1, "10.0.0.1", "p").PortIp = "20001";
             light(1, "10.0.0.1", "p").PortIp = "20002";
         },
         {"10.0.0.1|20002|p|10.0.0.1|0|0|,1|"}},
        {"a clock gives its port only until a widget with a port row is met",
         [&] {
             for (const char* ip : {"10.0.0.1", "10.0.0.2"}) {
                 FakeDevice& first = sheets.add(1, "OpenClockW");
                 first.WhichData = 1;
                 first.ServerIp = ip;
                 first.PwdOpen = "p";
                 first.PortIp = "20005";
                 light(1, ip, "p").PortIp = "20001";
                 FakeDevice& last = sheets.add(1, "OpenClockW");
                 last.WhichData = 1;
                 last.ServerIp = ip;
                 last.PwdOpen = "p";
                 last.PortIp = "20000";
             }
             FakeDevice& alone = sheets.add(1, "OpenClockW");
             alone.WhichData = 1;
             alone.ServerIp = "10.0.0.3";
             alone.PortIp = "20007";
         },
         {"10.0.0.1|20001|p|10.0.0.1|0|0|,1|", "10.0.0.2|20001|p|10.0.0.2|0|0|,1|",
          "10.0.0.3|20007||10.0.0.3|0|0||"}},
        {"passwords differing in letter case: two gateways",
         [&] {
             light(1, "10.0.0.1", "abc");
             light(1, "10.0.0.1", "ABC");
         },
         {"10.0.0.1|20000|abc|10.0.0.1|0|0|,1|", "10.0.0.1|20000|ABC|10.0.0.1|0|0|,1|"}},
        {"one device by address and by system address: two gateways",
         [&] {
             light(1, "10.0.0.5", "p");
             FakeDevice& s = light(1, "10.0.0.5", "p");
             s.AddressMode = 1;
             s.SystemAddress = 7;
         },
         {"10.0.0.5|20000|p|10.0.0.5|0|0|,1|", "|20000|p|7|1|7|,1|"}},
        {"kinds without a port keep 20000; a panel's port does not count",
         [&] {
             for (const char* array : {"LuxmetroW", "pctWsW", "SondaW", "AmpliW"}) {
                 FakeDevice& d = sheets.add(1, array);
                 d.ServerIp = "10.0.0.9";
                 d.PortIp = "1234";
             }
         },
         {"10.0.0.9|20000||10.0.0.9|0|0||"}},
        {"two panels of one gateway: the label of the last",
         [&] {
             for (const char* label : {"North", "South"}) {
                 FakeDevice& d = sheets.add(1, "pctWsW");
                 d.ServerIp = "10.0.0.2";
                 d.Etichetta = label;
             }
         },
         {"10.0.0.2|20000||South|0|0||"}},
        {"ambient keys with the bus level, once each; shutters apart; M not 0 adds none",
         [&] {
             light(1, "10.0.0.3", {}, 5);
             FakeDevice& l4 = light(1, "10.0.0.3", {}, 5);
             l4.LivelloZBL = 4;
             l4.AddInterFaceZBL = 7;
             light(1, "10.0.0.3", {}, 5);
             light(1, "10.0.0.3", {}, 6).Configuratore_M = 1;
             FakeDevice& m = sheets.add(1, "MovimentaW");
             m.ServerIp = "10.0.0.3";
             m.Configuratore_A = 5;
             m.LivelloZBL = 4;
             m.AddInterFaceZBL = 7;
         },
         {"10.0.0.3|20000||10.0.0.3|0|0|,5,5#4#07|,5#4#07"}},
        {"templates, clocks on the computer's time and empty slots add nothing",
         [&] {
             FakeDevice& t = sheets.add(1, "AttLuciW", 0);
             t.ServerIp = "10.0.0.1";
             t.InvisibleRunTime = true;
             FakeDevice& clock = sheets.add(3, "OpenClockW");
             clock.ServerIp = "10.0.0.2";
             clock.AddressMode = 1;
         },
         {}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        sheets = FakeSheets();
        sheets.addSheet(1, "Ground floor");
        c.build();
        // Leftovers of an earlier run are dropped first.
        put("10.9.9.9", "20000", "old");
        collection->BuildServerZBL();
        EXPECT_EQ(registryLines(), c.registry);
    }
    // The template was left alone; the clock was neither collected nor reset.
    EXPECT_TRUE(qobject_cast<FakeDevice*>(sheets.controls(1)[0].object)->Visible);
    EXPECT_TRUE(qobject_cast<FakeDevice*>(sheets.controls(3)[0].object)->calls.isEmpty());
}

TEST_F(Collection, WidgetStepsVisibilityDiscoveryResetClocksAndClaimHooks)
{
    Claims claims;
    collection->setClaimSteps(&claims);
    FakeDevice& hidden = light(1, "10.0.0.1");
    hidden.InvisibleRunTime = true;
    FakeDevice& shown = light(1, "10.0.0.1");
    shown.Visible = false;
    FakeDevice& bySystem = sheets.add(1, "SorgenteW");
    bySystem.AddressMode = 1;
    bySystem.SystemAddress = 4;
    bySystem.ServerIp = "10.0.0.77"; // found by discovery in an earlier run
    FakeDevice& clock = sheets.add(2, "OpenClockW");
    clock.WhichData = 1;
    clock.ServerIp = "10.0.0.8";
    clock.PortIp = "20005";
    collection->BuildServerZBL();

    EXPECT_FALSE(hidden.Visible);
    EXPECT_TRUE(shown.Visible);
    EXPECT_EQ(bySystem.calls, QStringList{"ResetIP4UPNP"});
    EXPECT_EQ(bySystem.ServerIp, "127.0.0.1");
    EXPECT_TRUE(hidden.calls.isEmpty());
    EXPECT_EQ(registryLines(), (QStringList{"10.0.0.1|20000||10.0.0.1|0|0|,1|", "|20000||4|1|4||",
                                            "10.0.0.8|20005||10.0.0.8|0|0||"}));
    EXPECT_EQ(claims.log, (QStringList{"begin", "AttLuciW(1)@1", "AttLuciW(2)@1", "SorgenteW(1)@1",
                                       "OpenClockW(1)@2", "second"}));
}

TEST_F(Collection, RegistryFullKeepsTheFirstGatewaysInWalkOrder)
{
    gl().glMaxServer = 3;
    for (int i = 1; i <= 5; ++i)
        light(i % 2 + 1, QStringLiteral("10.0.0.%1").arg(i));
    collection->BuildServerZBL();
    ASSERT_EQ(registry().Count(), 3);
    // Sheet 1 first (hosts 2 and 4), then sheet 2.
    EXPECT_EQ(registry().at(0).IP, "10.0.0.2");
    EXPECT_EQ(registry().at(1).IP, "10.0.0.4");
    EXPECT_EQ(registry().at(2).IP, "10.0.0.1");
}

TEST_F(Collection, LinkedLabelsRectanglesAndPicturesShowTheLinkPointer)
{
    QPixmap icon(16, 16);
    icon.fill(Qt::red);
    collection->setLinkIcon(icon);
    FakeDevice& linked = sheets.add(1, "LabelW");
    linked.LinkItem = "3";
    FakeDevice& zero = sheets.add(1, "ShapeW");
    zero.LinkItem = "0";
    FakeDevice& picture = sheets.add(1, "imageW");
    picture.DataMember = "2";
    FakeDevice& pictureByItem = sheets.add(1, "imageW");
    pictureByItem.LinkItem = "2"; // pictures carry the link in DataMember
    FakeDevice& alarmLabel = sheets.add(1, "lblAllarme");
    alarmLabel.LinkItem = "4";
    FakeDevice& widget = light(1, "10.0.0.1");
    collection->BuildServerZBL();
    EXPECT_EQ(linked.MousePointer, 99);
    EXPECT_EQ(linked.MouseIcon.cacheKey(), icon.cacheKey());
    EXPECT_EQ(picture.MousePointer, 99);
    for (FakeDevice* d : {&zero, &pictureByItem, &alarmLabel, &widget})
        EXPECT_EQ(d->MousePointer, 0) << d->objectName().toStdString();
}

TEST_F(Collection, OtherMediaOnlyRunTheirOwnWalk)
{
    Claims claims;
    collection->setClaimSteps(&claims);
    put("10.9.9.9", "20000", "old");
    FakeDevice& l = light(1, "10.0.0.1");
    l.InvisibleRunTime = true;
    sheets.add(1, "LabelW").LinkItem = "2";
    plant->setTipoMedia(ClassZBL::MediumSerial);
    collection->BuildServerZBL();
    EXPECT_EQ(claims.log, QStringList{"other media"});
    EXPECT_EQ(registryLines(), QStringList{"10.9.9.9|20000|old|10.9.9.9|0|0||"});
    EXPECT_TRUE(l.Visible);
    EXPECT_EQ(l.MousePointer, -1);
}

TEST(AmbientKey, LevelAndInterfaceExtension)
{
    EXPECT_EQ(GatewayCollection::ambientKey(5, 3, 0), "5");
    EXPECT_EQ(GatewayCollection::ambientKey(5, 3, 7), "5");
    EXPECT_EQ(GatewayCollection::ambientKey(5, 4, 0), "5");
    EXPECT_EQ(GatewayCollection::ambientKey(5, 4, 7), "5#4#07");
    EXPECT_EQ(GatewayCollection::ambientKey(10, 4, 12), "10#4#12");
    EXPECT_EQ(GatewayCollection::ambientKey(0, 3, 0), "0");
}

// --- link medium check -------------------------------------------------

TEST_F(Collection, SerialLinkListsTheWidgetsOfTheTenKinds)
{
    sheets.addSheet(2, "Plant");
    sheets.add(1, "pctCameraW").Etichetta = "Door";
    sheets.add(1, "pctCameraW", 0).Etichetta = "template";
    sheets.add(1, "AttLuciW");
    sheets.add(1, "ComandoW");
    sheets.add(1, "ElettroDLNK");
    sheets.add(1, "CentraleAILNK");
    sheets.add(1, "MovimentaW");
    sheets.add(1, "PPTSTATW").Etichetta = "Window";
    sheets.addBare(1, "OpenClockW").TagString = "Hall clock";
    sheets.add(1, "LuxmetroW").Etichetta = "Lux";
    sheets.addBare(1, "SendOpenW").TagString = "Scene";
    sheets.add(1, "SondaW").Etichetta = "Kitchen";
    sheets.add(1, "CentraleTW").Etichetta = "Unit";
    sheets.add(1, "SorgenteW").Etichetta = "Radio";
    sheets.add(1, "AmpliW");
    sheets.add(2, "pctWsW").ServerIp = "192.168.1.35";
    const QString untouched = "untouched";

    QString msg = untouched;
    EXPECT_TRUE(ValidatePrjZBL(sheets, ClassZBL::MediumLan, msg));
    EXPECT_EQ(msg, untouched);

    EXPECT_FALSE(ValidatePrjZBL(sheets, ClassZBL::MediumSerial, msg));
    auto t = [](int id) { return GetResString(id); };
    EXPECT_EQ(msg, t(450) + "\n" +                                   //
                       "Ground floor " + t(447) + " Door\n" +        //
                       "Ground floor " + t(1922) + " Window\n" +     //
                       "Ground floor " + t(1629) + " Hall clock\n" + //
                       "Ground floor " + t(1825) + " Lux\n" +        //
                       "Ground floor " + t(1240) + " Scene\n" +      //
                       "Ground floor " + t(1282) + " Kitchen\n" +    //
                       "Ground floor " + t(1284) + " Unit\n" +       //
                       "Ground floor " + t(1286) + " Radio\n" +      //
                       "Ground floor " + t(1288) + " \n" +           //
                       "Plant " + t(446) + " 192.168.1.35\n");
}

TEST_F(Collection, SerialLinkWithOnlyLightingLoadsAndAlarmsPasses)
{
    for (const char* array : {"AttLuciW", "MovimentaW", "ComandoW", "ElettroDLNK", "CentraleAILNK"})
        sheets.add(1, array);
    QString msg;
    EXPECT_TRUE(ValidatePrjZBL(sheets, ClassZBL::MediumSerial, msg));
    EXPECT_TRUE(msg.isEmpty());
}
