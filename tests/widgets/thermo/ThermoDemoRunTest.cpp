// The real main window in run mode on the demo project, talking to a
// simulated gateway: the demo's central unit and probes show the gateway's
// temperatures and a command of the unit comes back. With
// CUSTOVAR_SCREENSHOT_DIR set (run under xvfb-run with QT_QPA_PLATFORM=xcb)
// the ground floor in run mode is kept there.
#include "tests/shell/ShellFixture.h"

#include "app/AppState.h"
#include "page/SheetControl.h"
#include "page/frmWork.h"
#include "platform/MsgBoxEx.h"
#include "shell/ShellRunHost.h"
#include "tests/widgets/QtPrinters.h"
#include "tools/gatewaysim/GatewaySimulator.h"
#include "widgets/thermo/CentraleT.h"
#include "widgets/thermo/Sonda.h"

#include <QDir>
#include <QLocale>
#include <QTest>

namespace {

using ThermoDemoRun = ShellTest;

} // namespace

TEST_F(ThermoDemoRun, TheDemosHeatingShowsTheGatewayAndFollowsACommand)
{
    GatewaySimOptions o;
    o.password = "12345";
    GatewaySimulator sim(o);
    ASSERT_TRUE(sim.listen());
    sim.state().zones[1].temperature = 213;
    sim.state().zones[2].temperature = 196;
    openDemoAndRun(sim.port());
    if (HasFatalFailure())
        return;

    CentraleT* unit = widgetOf<CentraleT>(1, "CentraleTW", 1);
    Sonda* living = widgetOf<Sonda>(1, "SondaW", 1);
    Sonda* bedroom = widgetOf<Sonda>(2, "SondaW", 1);
    Sonda* window = widgetOf<Sonda>(2, "SondaW", 2);
    ASSERT_TRUE(unit && living && bedroom && window);
    ASSERT_TRUE(waitUntil(
        [&] {
            return living->Status() == 1 && bedroom->Status() == 1 && window->Status() == 1 &&
                   unit->Status() == 1;
        },
        20000));
    EXPECT_EQ(living->temperatureText(), QLocale().toString(21.3, 'g', 15) + "°C");
    EXPECT_DOUBLE_EQ(bedroom->T_Measure(), 19.6);
    EXPECT_DOUBLE_EQ(window->T_Measure(), 19.8);
    QList<int> zones;
    QStringList names;
    ASSERT_TRUE(unit->GetALLZone(zones, names));
    EXPECT_EQ(zones, (QList<int>{1, 2}));

    // The console's set point for the bedroom.
    int zone = 2, manual = 4;
    double t = 23;
    unit->SetZoneMode(zone, manual, t);
    ASSERT_TRUE(waitUntil([&] { return bedroom->T_SetPoint() == 23; }, 5000));
    EXPECT_EQ(sim.state().zones[2].setPoint, 230);

    const QString dir = qEnvironmentVariable("CUSTOVAR_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        QTest::qWait(100);
        QDir().mkpath(dir);
        EXPECT_TRUE(SheetAt(1)->grab().toImage().save(dir + "/thermoregulation-run.png"));
    }
    ShellRunHost::setLeaveAnswerHook([](bool) { return 1; }); // back to design
    main->runTool("BandInterazione", "btStop");
    EXPECT_TRUE(waitUntil([] { return !gl().glRunMode; }, 5000));
    ShellRunHost::setLeaveAnswerHook({});
    EXPECT_EQ(living->Status(), 0);
}
