// The real main window in run mode on the demo project, talking to a
// simulated gateway: the run start makes the thermoregulation console of
// the gateway and claims its panels; a click on the central unit opens the
// console on the simulator's zones, and a set point changed from the
// console reaches the simulator and comes back. With CUSTOVAR_SCREENSHOT_DIR
// set (run under xvfb-run with QT_QPA_PLATFORM=xcb) the pictures of the
// console and its windows are kept there.
#include "tests/shell/ShellFixture.h"

#include "app/AppState.h"
#include "consoles/thermo/frmCentraleT.h"
#include "consoles/thermo/frmListT.h"
#include "consoles/thermo/frmRegT.h"
#include "page/RunActions.h"
#include "page/SheetControl.h"
#include "page/frmWork.h"
#include "platform/FlexGrid.h"
#include "platform/IniFile.h"
#include "platform/MsgBoxEx.h"
#include "platform/SMButton.h"
#include "shell/ShellRunHost.h"
#include "tests/widgets/QtPrinters.h"
#include "tools/gatewaysim/GatewaySimulator.h"
#include "widgets/devices/WSData.h"
#include "widgets/thermo/CentraleT.h"

#include <QPointer>
#include <QTest>

namespace {

class ThermoRunTest : public ShellTest
{
protected:
    void TearDown() override
    {
        ShellRunHost::setLeaveAnswerHook({});
        ShellTest::TearDown();
    }
    static frmCentraleT* thermoConsole()
    {
        const QVector<IThermoConsole*> all = consoleRegistry().thermoConsoles();
        return all.isEmpty() ? nullptr : dynamic_cast<frmCentraleT*>(all.first());
    }
    static void press(QWidget* window, int objectId)
    {
        auto* b = qobject_cast<SMButton*>(FindSkinControl(window, objectId, 0));
        ASSERT_TRUE(b && b->isVisible()) << objectId;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    void shoot(const QList<QWidget*>& windows, const char* name)
    {
        QTest::qWait(100);
        keepWindowsShot(windows, name);
    }
    // A click on the bedroom's probe, on the demo's second sheet.
    static void clickBedroomProbe()
    {
        frmWork* sheet = SheetAt(2);
        ASSERT_TRUE(sheet);
        SheetControl* probe = sheet->Item("SondaW", 1);
        ASSERT_TRUE(probe);
        RunModeClick(*sheet, probe);
    }
    static QString caption(QWidget* w, int objectId)
    {
        QWidget* c = FindSkinControl(w, objectId, 0);
        return c ? c->property("Caption").toString() : QString();
    }
};

} // namespace

TEST_F(ThermoRunTest, TheCentralUnitOpensItsConsoleOnTheZonesAndASetPointGoesToTheGatewayAndBack)
{
    GatewaySimOptions o;
    o.password = "12345";
    GatewaySimulator sim(o);
    ASSERT_TRUE(sim.listen());
    openInMainWindow(writeDemo(sim.port()));
    frmWork* ground = SheetAt(1);
    ASSERT_TRUE(ground);
    SheetControl* unitElement = ground->Item("CentraleTW", 1);
    ASSERT_TRUE(unitElement);
    auto* unit = qobject_cast<CentraleT*>(unitElement->widget());
    ASSERT_TRUE(unit);

    // The gateway's panel saved disabled, and a second panel of the gateway.
    SheetControl* panel = ground->Item("pctWsW", 1);
    ASSERT_TRUE(panel);
    auto* firstPanel = qobject_cast<WSData*>(panel->widget());
    ASSERT_TRUE(firstPanel);
    firstPanel->setDisabled(true);
    SheetControl* twin = ground->Load("pctWsW", 2);
    ASSERT_TRUE(twin);
    for (const char* m : {"ServerIp", "PwdOpen"}) {
        QVariant v;
        ASSERT_TRUE(panel->getMember(m, v));
        ASSERT_TRUE(twin->setMember(m, v));
    }
    auto* secondPanel = qobject_cast<WSData*>(twin->widget());
    ASSERT_TRUE(secondPanel);
    EXPECT_EQ(thermoConsole(), nullptr) << "no console in design mode";

    // Where the console was left in an earlier run of the project.
    IniFile(gl().glCacheFolder + "/Demo.ini").writeString("frmCentraleT_1", "TOP", "1800");
    IniFile(gl().glCacheFolder + "/Demo.ini").writeString("frmCentraleT_1", "LEFT", "1050");

    answer = MsgBox::IdYes;
    main->runTool("BandInterazione", "btRun");
    ASSERT_TRUE(gl().glRunMode);
    // The first panel of the gateway asks it, the second stays off.
    EXPECT_FALSE(firstPanel->Disabled());
    EXPECT_TRUE(secondPanel->Disabled());

    // The run start made the gateway's console, hidden, on the demo's unit.
    QPointer<frmCentraleT> c = thermoConsole();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->lcPointerC, 1);
    EXPECT_EQ(c->MyObj(), unit);
    EXPECT_EQ(c->ServerIp(), sim.host());
    EXPECT_FALSE(c->isVisible());
    EXPECT_EQ(c->pos(), QPoint(70, 120));
    EXPECT_EQ(consoleRegistry().thermoConsoles().size(), ThermoConsoleTables::limit());

    // The state update brings the zones' states from the simulator.
    auto zoneSetPoint = [&](int zone, double* setPoint = nullptr, int* profile = nullptr) {
        double m = 0, sp = 0, spo = 0;
        int off = 0, mode = 0, prof = 0;
        bool valid = false;
        QString name;
        const bool found = unit->GetValZona(zone, m, sp, spo, off, mode, prof, valid, name);
        if (setPoint)
            *setPoint = sp;
        if (profile)
            *profile = prof;
        return found && valid;
    };
    ASSERT_TRUE(waitUntil([&] { return zoneSetPoint(1) && zoneSetPoint(2); }, 20000));

    // A click on the central unit opens its console, above the main window,
    // on the unit, with the simulator's zones in its zone list.
    QTest::mouseClick(unit, Qt::LeftButton);
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->isVisible());
    EXPECT_EQ(c->parentWidget(), main.get());
    EXPECT_EQ(c->lcCurrentView(), 0);
    EXPECT_EQ(caption(c, 101), "Heating");
    frmListT* list = c->zoneList();
    ASSERT_TRUE(list && list->isVisible());
    FlexGrid* zones = list->zoneGrid();
    ASSERT_TRUE(zones);
    EXPECT_EQ(zones->TextMatrix(0, 0), "Living room");
    EXPECT_EQ(zones->TextMatrix(1, 0), "Bedroom");
    EXPECT_TRUE(zones->isRowHidden(2));
    FlexGrid* unitGrid = qobject_cast<FlexGrid*>(FindSkinControl(c, 409, 0));
    ASSERT_TRUE(unitGrid);
    EXPECT_TRUE(unitGrid->TextMatrix(1, 1).startsWith("Heating Program \rprogram 1"))
        << unitGrid->TextMatrix(1, 1).toStdString();
    press(list, 23); // slid out beside the console
    EXPECT_TRUE(list->lcExpand);
    shoot({list, c}, "thermo-console-unit.png");

    // The bedroom from the list: the zone view.
    QTest::mouseClick(zones->viewport(), Qt::LeftButton, {},
                      zones->visualRect(zones->model()->index(1, 0)).center());
    EXPECT_EQ(c->lcCurrentView(), 1);
    EXPECT_EQ(c->lcCurrentZone(), 2);
    ASSERT_TRUE(waitUntil([&] { return caption(c, 112) == "Programming Bedroom"; }, 3000));
    EXPECT_EQ(caption(c, 114), "20.0°C");

    // Manual at the zone's set point, then half a degree up: the simulator
    // takes it and the console shows what comes back.
    press(c, 50);
    ASSERT_TRUE(waitUntil(
        [&] {
            int profile = 0;
            return zoneSetPoint(2, nullptr, &profile) && profile == 110 &&
                   FindSkinControl(c, 54, 0)->isVisible();
        },
        10000));
    EXPECT_EQ(sim.state().zones[2].profile, 110);
    press(c, 54);
    ASSERT_TRUE(waitUntil([&] { return sim.state().zones[2].setPoint == 205; }, 10000));
    ASSERT_TRUE(waitUntil([&] { return caption(c, 114) == "20.5°C"; }, 10000));
    double setPoint = 0;
    zoneSetPoint(2, &setPoint);
    EXPECT_EQ(setPoint, 20.5);
    shoot({list, c}, "thermo-console-zone.png");

    // The programme windows below the console.
    press(c, 43);
    press(c, 45);
    frmRegT* prog = c->programmeWindow();
    ASSERT_TRUE(prog && prog->isVisible());
    shoot({list, prog, c}, "thermo-programme-choose.png");
    press(prog, 56); // the holiday's end date
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    prog = c->programmeWindow();
    ASSERT_TRUE(prog && prog->lcView == frmRegT::EndDate);
    shoot({list, prog, c}, "thermo-programme-holiday.png");
    press(prog, 1);
    press(c, 45);
    prog = c->programmeWindow();
    ASSERT_TRUE(prog);
    qobject_cast<FlexGrid*>(FindSkinControl(prog, 412, 0))->setCurrentCell(2, 0);
    press(prog, 56); // the scenarios
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    prog = c->programmeWindow();
    ASSERT_TRUE(prog && prog->lcView == frmRegT::List);
    shoot({list, prog, c}, "thermo-programme-scenarios.png");
    // A scenario confirmed reaches the simulator's unit.
    qobject_cast<FlexGrid*>(FindSkinControl(prog, 417, 0))->setCurrentCell(3, 0);
    sim.clearReceived();
    press(prog, 57);
    EXPECT_TRUE(waitUntil([&] { return sim.receivedCommands().contains("*4*1203*#0##"); }, 5000));
    EXPECT_TRUE(waitUntil([&] { return sim.state().thermoUnit.state == "1203"; }, 5000));
    press(c, 46);
    prog = c->programmeWindow();
    ASSERT_TRUE(prog && prog->lcView == frmRegT::Manual);
    shoot({list, prog, c}, "thermo-programme-manual.png");

    // Closed, it stays; a click on the bedroom's probe opens it on that zone.
    press(c, 1);
    EXPECT_FALSE(c->isVisible());
    ASSERT_TRUE(c);
    clickBedroomProbe();
    EXPECT_TRUE(c->isVisible());
    EXPECT_FALSE(c->lcClosed);
    EXPECT_EQ(c->lcCurrentView(), 1);
    EXPECT_EQ(c->lcCurrentZone(), 2);
    EXPECT_EQ(zones->Row(), 1);
    EXPECT_TRUE(list->isVisible());

    // The stop unloads it and keeps its place.
    press(c, 1);
    c->move(150, 130);
    ShellRunHost::setLeaveAnswerHook([](bool) { return 1; });
    main->runTool("BandInterazione", "btStop");
    EXPECT_FALSE(gl().glRunMode);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(c.isNull());
    EXPECT_EQ(thermoConsole(), nullptr);
    const QString positions = gl().glCacheFolder + "/Demo.ini";
    EXPECT_EQ(IniFile(positions).readString("frmCentraleT_1", "TOP"), "1950");
    EXPECT_EQ(IniFile(positions).readString("frmCentraleT_1", "LEFT"), "2250");

    // The next run start makes it anew, where it was left.
    main->runTool("BandInterazione", "btRun");
    ASSERT_TRUE(gl().glRunMode);
    c = thermoConsole();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->pos(), QPoint(150, 130));
    main->runTool("BandInterazione", "btStop");
}

TEST_F(ThermoRunTest, UnitsAndProbesReachedByTheirSystemAddressOpenTheConsoleOfTheirOwnGateway)
{
    GatewaySimOptions o;
    o.host = "127.0.0.2";
    o.password = "12345";
    GatewaySimulator sim(o);
    ASSERT_TRUE(sim.listen());
    // Every widget of the demo reaches its gateway by system address 7,
    // which discovery finds at the simulator.
    openDemoBySystemAddress(sim.port(), 7, sim.host());
    if (HasFatalFailure())
        return;
    // A central unit of another gateway, system address 8, with the same
    // password: not found by discovery.
    frmWork* ground = SheetAt(1);
    ASSERT_TRUE(ground);
    auto* unit = qobject_cast<CentraleT*>(ground->Item("CentraleTW", 1)->widget());
    ASSERT_TRUE(unit);
    SheetControl* otherElement = addBySystemAddress(*ground, "CentraleTW", 2, 8, unit);
    ASSERT_TRUE(otherElement);
    auto* other = qobject_cast<CentraleT*>(otherElement->widget());
    ASSERT_TRUE(other);

    runUntilDiscovered(unit, sim.host());
    if (HasFatalFailure())
        return;
    EXPECT_EQ(other->ServerIp(), "127.0.0.1") << "not resolved";

    // Each gateway has its console, on its own unit.
    const QVector<IThermoConsole*> all = consoleRegistry().thermoConsoles();
    QPointer<frmCentraleT> c = dynamic_cast<frmCentraleT*>(all.value(0));
    QPointer<frmCentraleT> second = dynamic_cast<frmCentraleT*>(all.value(1));
    ASSERT_TRUE(c && second);
    EXPECT_EQ(c->MyObj(), unit);
    EXPECT_EQ(second->MyObj(), other);

    // A click on the unit shows its console, and one on a probe of its
    // gateway shows it on the probe's zone.
    QTest::mouseClick(unit, Qt::LeftButton);
    EXPECT_TRUE(c->isVisible());
    EXPECT_FALSE(second->isVisible());
    press(c, 1);
    EXPECT_FALSE(c->isVisible());
    clickBedroomProbe();
    EXPECT_TRUE(c->isVisible());
    EXPECT_EQ(c->lcCurrentZone(), 2);
    EXPECT_FALSE(second->isVisible());
    press(c, 1);
    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_TRUE(second->isVisible());
    EXPECT_FALSE(c->isVisible());

    ShellRunHost::setLeaveAnswerHook([](bool) { return 1; });
    main->runTool("BandInterazione", "btStop");
    EXPECT_FALSE(gl().glRunMode);
}
