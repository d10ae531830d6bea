// A thermoregulation plant run against a simulated gateway through the real
// driver: the run start gives the central unit its zones, the state update
// brings the measures, commands come back, faults come and go.
#include "app/Texts.h"
#include "buslink/RunModeProcedures.h"
#include "tests/buslink/BusFixture.h"
#include "tests/buslink/RunModeFakes.h"
#include "tools/gatewaysim/GatewaySimulator.h"
#include "widgets/lighting/AttLuciZBL30.h"
#include "widgets/thermo/CentraleT.h"
#include "widgets/thermo/Sonda.h"

#include <gtest/gtest.h>

namespace {

class ThermoRun : public BusFixture
{
protected:
    void SetUp() override
    {
        BusFixture::SetUp();
        fakes.reset(); // real drivers
        procedures = std::make_unique<RunModeProcedures>(*plant, sheets);
        procedures->sequencer().setInterval(100);
        setRunModeHost(procedures.get());
        answer = MsgBox::IdYes;
        GatewaySimOptions o;
        o.password = QStringLiteral("12345");
        sim = std::make_unique<GatewaySimulator>(o);
        ASSERT_TRUE(sim->listen());
        sheets.addSheet(1, "Ground floor");
        sheets.addSheet(2, "First floor");
    }
    void TearDown() override
    {
        setRunModeHost(nullptr);
        procedures.reset();
        sheets = FakeSheets();
        sim.reset();
        BusFixture::TearDown();
    }
    template <typename W> W& place(int slot, const char* array)
    {
        W& w = sheets.adopt(slot, array, std::make_unique<W>());
        w.setServerIp(sim->host());
        w.setPwdOpen(sim->options().password);
        w.show();
        return w;
    }
    Sonda& probe(int slot, int ZB, const QString& label, int MOD = 0, int SLA = 0)
    {
        Sonda& p = place<Sonda>(slot, "SondaW");
        p.setConfiguratore_ZB(ZB);
        p.setConfiguratore_MOD(MOD);
        p.setConfiguratore_SLA(SLA);
        p.setEtichetta(label);
        return p;
    }
    static double measureOf(const CentraleT& u, int zone, double* setPoint = nullptr,
                            int* profile = nullptr)
    {
        double m = 0, sp = 0, spo = 0;
        int o = 0, mode = 0, prof = 0;
        bool valid = false;
        QString name;
        if (!u.GetValZona(zone, m, sp, spo, o, mode, prof, valid, name) || !valid)
            return -100;
        if (setPoint)
            *setPoint = sp;
        if (profile)
            *profile = prof;
        return m;
    }
    static int unitState(const CentraleT& u)
    {
        int st = 0;
        QVariant param;
        QDateTime date;
        u.GetStatusCentrale(st, param, date);
        return st;
    }

    FakeSheets sheets;
    std::unique_ptr<RunModeProcedures> procedures;
    std::unique_ptr<GatewaySimulator> sim;
};

} // namespace

TEST_F(ThermoRun, TheUnitAndItsProbesFollowTheGatewayAndItsCommandsComeBack)
{
    auto& zones = sim->state().zones;
    zones[1].temperature = 205;
    zones[2].temperature = 214;
    zones[2].slaves = {{1, 198}};
    sim->state().thermoUnit.state = QStringLiteral("1102");
    // A light of the same gateway gives the gateway's port.
    AttLuciZBL30& light = place<AttLuciZBL30>(1, "AttLuciW");
    light.setPortIp(QString::number(sim->port()));
    light.setConfiguratore_A(1);
    light.setConfiguratore_PL(1);
    CentraleT& unit = place<CentraleT>(1, "CentraleTW");
    Sonda& living = probe(1, 1, "Living room");
    Sonda& bedroom = probe(2, 2, "Bedroom");
    Sonda& window = probe(2, 2, "Bedroom window", 1, 1);

    StartRunMode();
    ASSERT_TRUE(gl().glRunMode);

    // The run start gave the unit the zones of its master probes.
    QList<int> numbers;
    QStringList names;
    ASSERT_TRUE(unit.GetALLZone(numbers, names));
    EXPECT_EQ(numbers, (QList<int>{1, 2}));
    EXPECT_EQ(names, (QStringList{"Living room", "Bedroom"}));

    // The state update brings the measures to the probes and the unit.
    ASSERT_TRUE(waitUntil(
        [&] {
            return living.Status() == 1 && bedroom.Status() == 1 && window.Status() == 1 &&
                   unit.Status() == 1 && unitState(unit) == 9 && measureOf(unit, 1) > 0 &&
                   measureOf(unit, 2) > 0;
        },
        20000));
    EXPECT_DOUBLE_EQ(living.T_Measure(), 20.5);
    EXPECT_DOUBLE_EQ(bedroom.T_Measure(), 21.4);
    EXPECT_DOUBLE_EQ(window.T_Measure(), 19.8);
    EXPECT_DOUBLE_EQ(measureOf(unit, 1), 20.5);
    EXPECT_DOUBLE_EQ(measureOf(unit, 2), 21.4);
    EXPECT_EQ(living.temperatureText(), QLocale().toString(20.5, 'g', 15) + "°C");
    EXPECT_TRUE(sim->receivedCommands().contains("*#4*#0##"));
    EXPECT_TRUE(sim->receivedCommands().contains("*#4*#01##"));
    EXPECT_TRUE(sim->receivedCommands().contains("*#4*002*0##"));

    // A set point for zone 1: the gateway takes it, the unit and the probe
    // learn it from the answer to the request that follows it.
    int zone = 1, manual = 4;
    double t = 22.45; // shown and sent as 22.5
    unit.SetZoneMode(zone, manual, t);
    ASSERT_TRUE(waitUntil(
        [&] {
            double sp = 0;
            int profile = 0;
            measureOf(unit, 1, &sp, &profile);
            return sp == 22.5 && profile == 110 && living.T_SetPoint() == 22.5;
        },
        5000));
    EXPECT_EQ(zones[1].setPoint, 225);
    EXPECT_TRUE(sim->receivedCommands().contains("*#4*#1*#14*0225*3##"));

    // The unit switched off: the gateway announces its new state.
    unit.SetCentralOFF();
    ASSERT_TRUE(waitUntil([&] { return unitState(unit) == 3; }, 5000));
    int profile2 = 0;
    measureOf(unit, 2, nullptr, &profile2);
    EXPECT_EQ(profile2, 103);

    // A fault is shown while the unit reports it and goes once it no longer does.
    sim->state().thermoUnit.failure = true;
    unit.CounterStep = -1;
    bool send = true, immediate = true;
    unit.VerStato(send, immediate);
    ASSERT_TRUE(waitUntil([&] { return unit.Status_Fail(); }, 5000));
    sim->state().thermoUnit.failure = false;
    unit.VerStato(send, immediate);
    ASSERT_TRUE(waitUntil([&] { return !unit.Status_Fail(); }, 5000));

    // A measure on the bus reaches the probe.
    sim->pushMonitor("*#4*1*0*0230##");
    ASSERT_TRUE(waitUntil([&] { return living.T_Measure() == 23; }, 5000));

    bool pause = false, noCancel = false;
    ASSERT_TRUE(StopRunMode(pause, noCancel));
    EXPECT_FALSE(gl().glRunMode);
    EXPECT_EQ(unit.Status(), 0);
    EXPECT_EQ(living.Status(), 0);
    EXPECT_EQ(living.temperatureText(), GetResString(1505).replace("%1", "??"));
    EXPECT_EQ(unitState(unit), -1);
}
