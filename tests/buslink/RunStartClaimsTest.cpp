// The run-start claims of the program's gateway collection: the first panel
// of a gateway asks it, alarm units and loads are enabled, and the central
// units get the zones of their gateway's master probes.
#include "buslink/RunStartClaims.h"
#include "buslink/RunModeProcedures.h"
#include "tests/buslink/BusFixture.h"
#include "tests/buslink/RunModeFakes.h"

#include <gtest/gtest.h>

namespace {

class Claims : public BusFixture
{
protected:
    void SetUp() override
    {
        BusFixture::SetUp();
        sheets.addSheet(1, "Ground floor");
        sheets.addSheet(3, "Attic");
        // The program's procedures, with the claims they install.
        procedures = std::make_unique<RunModeProcedures>(*plant, sheets);
        RunStartClaims::ConsoleBindings bindings;
        bindings.thermo = [this](const RunElement& e) { bound << e.object->objectName(); };
        bindings.sources = [this](const RunElement& e) { bound << e.object->objectName(); };
        procedures->claims().setBindings(bindings);
    }
    void TearDown() override
    {
        procedures.reset();
        BusFixture::TearDown();
    }
    FakeDevice& probe(int slot, const QString& ip, int ZA, int ZB, const QString& label,
                      int mod = 0)
    {
        FakeDevice& p = sheets.add(slot, "SondaW");
        p.ServerIp = ip;
        p.Configuratore_ZA = ZA;
        p.Configuratore_ZB = ZB;
        p.Configuratore_MOD = mod;
        p.Etichetta = label;
        return p;
    }
    FakeDevice& unit(int slot, const QString& ip, int mode = 0, int sys = 1)
    {
        FakeDevice& u = sheets.add(slot, "CentraleTW");
        u.ServerIp = ip;
        u.AddressMode = mode;
        u.SystemAddress = sys;
        return u;
    }
    void run() { procedures->BuildServerZBL(); }

    FakeSheets sheets;
    std::unique_ptr<RunModeProcedures> procedures;
    QStringList bound;
};

} // namespace

TEST(ZoneNumber, IsTheTwoDigitsWrittenOneAfterTheOther)
{
    EXPECT_EQ(RunStartClaims::zoneNumber(1, 5), 15);
    EXPECT_EQ(RunStartClaims::zoneNumber(0, 7), 7);
    EXPECT_EQ(RunStartClaims::zoneNumber(2, 12), 212);
    EXPECT_EQ(RunStartClaims::zoneNumber(0, 0), 0);
}

TEST_F(Claims, CentralUnitsGetTheZonesOfTheirGatewaysMasterProbesInWalkOrder)
{
    FakeDevice& first = unit(1, "10.0.0.1");
    probe(3, "10.0.0.1", 1, 5, "Hall");
    probe(1, "10.0.0.1", 0, 7, "Kitchen");
    probe(1, "10.0.0.1", 1, 5, "Hall again");    // same zone: the first label stays
    probe(1, "10.0.0.1", 0, 9, "Slave", 1);      // a slave probe's zone is not given
    probe(1, "10.0.0.1", 0, 9, "Bath");          // ... its master makes its own entry
    probe(1, "10.0.0.2", 0, 3, "Other gateway"); // another host
    FakeDevice& bySystem = probe(1, "10.0.0.1", 0, 4, "By system address");
    bySystem.AddressMode = 1;
    bySystem.SystemAddress = 7;
    FakeDevice& second = unit(3, "10.0.0.1"); // a second unit of the gateway
    FakeDevice& lonely = unit(1, "10.0.0.9"); // a gateway without probes
    FakeDevice& systemUnit = unit(1, "", 1, 7);
    FakeDevice& wrongPassword = unit(1, "10.0.0.1");
    wrongPassword.PwdOpen = "123";
    FakeDevice& templ = sheets.add(1, "CentraleTW", 0);
    templ.ServerIp = "10.0.0.1";

    run();
    // Sheet 1 is walked first: Kitchen, Hall again, Bath, then sheet 3's Hall.
    const QStringList zones{"DeleteALLZones", "SetZona(7,Kitchen)", "SetZona(15,Hall again)",
                            "SetZona(9,Bath)"};
    EXPECT_EQ(first.calls, zones);
    EXPECT_EQ(second.calls, zones);
    EXPECT_EQ(lonely.calls, QStringList{"DeleteALLZones"});
    EXPECT_EQ(systemUnit.calls,
              (QStringList{"ResetIP4UPNP", "DeleteALLZones", "SetZona(4,By system address)"}));
    EXPECT_EQ(wrongPassword.calls, QStringList{"DeleteALLZones"});
    EXPECT_TRUE(templ.calls.isEmpty()) << "the array's template is passed over";
    // The first unit of each gateway goes on the thermo console.
    EXPECT_EQ(bound, (QStringList{"CentraleTW(1)@1", "CentraleTW(2)@1", "CentraleTW(3)@1",
                                  "CentraleTW(4)@1"}));

    // The next run start begins with empty lists.
    bound.clear();
    first.calls.clear();
    run();
    EXPECT_EQ(first.calls, zones);
    EXPECT_EQ(bound.size(), 4);
}

TEST_F(Claims, TheFirstPanelOfAGatewayAsksItAndAlarmUnitsAndLoadsAreEnabled)
{
    FakeDevice& panel = sheets.add(1, "pctWsW");
    panel.ServerIp = "10.0.0.1";
    panel.Disabled = true;
    FakeDevice& twin = sheets.add(1, "pctWsW");
    twin.ServerIp = "10.0.0.1";
    FakeDevice& otherPassword = sheets.add(3, "pctWsW");
    otherPassword.ServerIp = "10.0.0.1";
    otherPassword.PwdOpen = "9";
    FakeDevice& load = sheets.add(1, "ElettroDLNK");
    load.Disabled = true;
    FakeDevice& alarm = sheets.add(1, "CentraleAILNK");
    alarm.Disabled = true;
    run();
    EXPECT_FALSE(panel.Disabled);
    EXPECT_TRUE(twin.Disabled);
    EXPECT_FALSE(otherPassword.Disabled);
    EXPECT_FALSE(load.Disabled);
    EXPECT_FALSE(alarm.Disabled);

    // Off the local network every panel and the templates are disabled,
    // and no zone is given.
    FakeDevice& loadTemplate = sheets.add(1, "ElettroDLNK", 0);
    FakeDevice& u = unit(1, "10.0.0.1");
    plant->setTipoMedia(ClassZBL::MediumSerial);
    run();
    EXPECT_TRUE(panel.Disabled);
    EXPECT_TRUE(otherPassword.Disabled);
    EXPECT_TRUE(loadTemplate.Disabled);
    EXPECT_FALSE(load.Disabled);
    EXPECT_TRUE(u.calls.isEmpty());
}

TEST_F(Claims, EachSoundChannelOfAGatewayIsClaimedByItsFirstSource)
{
    auto source = [&](int slot, const QString& ip, int channel, int mode = 0,
                      int sys = 1) -> FakeDevice& {
        FakeDevice& s = sheets.add(slot, "SorgenteW");
        s.ServerIp = ip;
        s.Canale = channel;
        s.AddressMode = mode;
        s.SystemAddress = sys;
        s.Disabled = true;
        return s;
    };
    FakeDevice& radio = source(3, "10.0.0.1", 1);
    FakeDevice& aux = source(1, "10.0.0.1", 2);
    FakeDevice& twin = source(3, "10.0.0.1", 1); // after the radio in walk order
    FakeDevice& otherHost = source(1, "10.0.0.2", 1);
    FakeDevice& bySystem = source(1, "10.0.0.1", 1, 1, 7); // the same device, another claim
    FakeDevice& bySystemTwin = source(3, "10.0.0.5", 1, 2, 7);
    FakeDevice& otherPassword = source(3, "10.0.0.1", 1);
    otherPassword.PwdOpen = "9";
    run();
    EXPECT_FALSE(radio.Disabled);
    EXPECT_FALSE(aux.Disabled);
    EXPECT_TRUE(twin.Disabled);
    EXPECT_FALSE(otherHost.Disabled);
    EXPECT_FALSE(bySystem.Disabled);
    EXPECT_TRUE(bySystemTwin.Disabled) << "any mode but 0 claims by system address";
    EXPECT_FALSE(otherPassword.Disabled);
    // Each claimed channel goes on the sound console once, in walk order.
    EXPECT_EQ(bound, (QStringList{aux.objectName(), otherHost.objectName(), bySystem.objectName(),
                                  radio.objectName(), otherPassword.objectName()}));

    // The next run start begins with an empty list.
    bound.clear();
    run();
    EXPECT_FALSE(radio.Disabled);
    EXPECT_TRUE(twin.Disabled);
    EXPECT_EQ(bound.size(), 5);
}

TEST_F(Claims, TheFirstClockOfAGatewayPollsItAndTheComputersClocksAlways)
{
    auto clock = [this](int slot, const QString& ip, int whichData,
                        bool attivo = false) -> FakeDevice& {
        FakeDevice& c = sheets.add(slot, "OpenClockW");
        c.ServerIp = ip;
        c.WhichData = whichData;
        c.Attivo = attivo;
        return c;
    };
    FakeDevice& first = clock(1, "10.0.0.1", 1);
    FakeDevice& second = clock(3, "10.0.0.1", 1);
    FakeDevice& keeps = clock(3, "10.0.0.1", 1, true); // a further clock keeps its switch
    FakeDevice& other = clock(3, "10.0.0.2", 1);
    FakeDevice& computer = clock(1, "10.0.0.1", 0);
    FakeDevice& computer2 = clock(3, "10.0.0.1", 0);
    FakeDevice& bySystem = clock(3, "10.0.0.1", 1);
    bySystem.AddressMode = 1;
    bySystem.SystemAddress = 4;
    FakeDevice& template0 = sheets.add(1, "OpenClockW", 0);
    template0.WhichData = 1;
    run();
    EXPECT_TRUE(first.Attivo);
    EXPECT_FALSE(second.Attivo);
    EXPECT_TRUE(keeps.Attivo);
    EXPECT_TRUE(other.Attivo);
    EXPECT_TRUE(computer.Attivo && computer2.Attivo);
    EXPECT_TRUE(bySystem.Attivo); // a system-addressed clock is another claim
    EXPECT_FALSE(template0.Attivo);

    // Each start claims anew; off the local network nothing changes.
    first.Attivo = false;
    run();
    EXPECT_TRUE(first.Attivo);
    EXPECT_FALSE(second.Attivo);
    first.Attivo = false;
    plant->setTipoMedia(ClassZBL::MediumSerial);
    run();
    EXPECT_FALSE(first.Attivo);
}
