// The demo project in the main window against a simulated gateway, through
// the real drivers: its frame button sends its programmed frame and follows
// the light, its clock shows the gateway's date and the clock-setting window
// sets it.
#include "tests/shell/DemoGateway.h"
#include "tests/shell/ShellFixture.h"

#include "app/AppState.h"
#include "buslink/RunSheets.h"
#include "consoles/frmClockSet.h"
#include "consoles/frmWebServer.h"
#include "page/ProjectSheets.h"
#include "page/RunActions.h"
#include "page/SheetControl.h"
#include "page/frmWork.h"
#include "platform/GSlider.h"
#include "platform/MsgBoxEx.h"
#include "platform/SMButton.h"
#include "project/ProjectFiles.h"
#include "shell/ConsolesPart.h"
#include "shell/ProjectFilesPart.h"
#include "shell/ShellRunHost.h"
#include "skin/SkinLabel.h"
#include "tests/skin/SkinDemo.h"
#include "tests/widgets/QtPrinters.h"
#include "tools/gatewaysim/GatewaySimulator.h"
#include "widgets/clock/OpenClock.h"
#include "widgets/devices/WSData.h"
#include "widgets/framebutton/SendOpen.h"

#include <QTest>

using FrameClockRun = ShellTest;

TEST_F(FrameClockRun, TheDemosFrameButtonAndClockAgainstTheSimulatedGateway)
{
    GatewaySimOptions o;
    o.password = QStringLiteral("12345");
    GatewaySimulator sim(o);
    ASSERT_TRUE(sim.listen());
    ASSERT_TRUE(installBuiltDefaultSkin(binDir()));
    main = load();
    main->setProjectFiles(std::make_unique<ProjectFilesPart>(*main));
    ProjectFiles::OpenCommandLineProject(binDir() + "/data/demo/Demo.cvp");
    ASSERT_TRUE(shown.isEmpty()) << shown.value(0).prompt.toStdString();
    frmWork* ground = SheetAt(1);
    ASSERT_TRUE(ground);
    // The demo's gateway is this simulator.
    for (int slot : pageProjectSheets().sheetSlots())
        for (SheetControl* c : SheetAt(slot)->Controls()) {
            QVariant port;
            if (c->getMember(QStringLiteral("PortIp"), port))
                c->setMember(QStringLiteral("PortIp"), QString::number(sim.port()));
        }
    SheetControl* fbElement = ground->Item(QStringLiteral("SendOpenW"), 1);
    SheetControl* clockElement = ground->Item(QStringLiteral("OpenClockW"), 1);
    ASSERT_TRUE(fbElement && clockElement);
    auto* button = qobject_cast<SendOpen*>(fbElement->widget());
    auto* clock = qobject_cast<OpenClock*>(clockElement->widget());
    ASSERT_TRUE(button && clock);

    answer = MsgBox::IdYes;
    main->runTool(QStringLiteral("btRun"));
    ASSERT_TRUE(gl().glRunMode);
    ASSERT_TRUE(waitUntil([&] { return sim.monitorSessions() > 0; }, 5000));

    // The frame button sends what it was programmed with; the gateway's
    // echo moves its slider and makes it switch off next, and the off
    // makes it switch on again; a level report moves the slider.
    ASSERT_EQ(button->Status(), 1);
    auto click = [button] {
        QTest::mouseClick(button->cmdDown(), Qt::LeftButton, {},
                          button->cmdDown()->rect().center());
    };
    click();
    ASSERT_TRUE(waitUntil([&] { return sim.receivedCommands().contains("*1*7*11##"); }, 5000));
    ASSERT_TRUE(waitUntil([&] { return button->analysisDown().Level == "0"; }, 5000));
    EXPECT_EQ(button->slider()->value(), 70);
    click();
    ASSERT_TRUE(waitUntil([&] { return sim.receivedCommands().contains("*1*0*11##"); }, 5000));
    ASSERT_TRUE(waitUntil([&] { return button->analysisDown().Level == "1"; }, 5000));
    sim.pushMonitor("*1*6*11##");
    ASSERT_TRUE(waitUntil([&] { return button->slider()->value() == 60; }, 5000));
    EXPECT_EQ(button->slider()->toolTip(), "Adjusted to 60%");

    // The clock polls its gateway (its first tick, without waiting for it)
    // and shows the gateway's date.
    EXPECT_TRUE(clock->Attivo());
    clock->tmrRefresh_Timer();
    ASSERT_TRUE(waitUntil([&] { return clock->GetDate() == QDate::currentDate(); }, 5000));
    ASSERT_TRUE(waitUntil([&] { return clock->GetTime().isValid(); }, 5000));
    EXPECT_EQ(clock->GetGMT(), 1);

    // A click opens the clock-setting window; it sets the gateway's clock.
    RunModeClick(*ground, clockElement);
    auto* dialog = dynamic_cast<frmClockSet*>(consoleRegistry().clockSet(false));
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->MyObj(), clock);
    const QDate christmasEve(2030, 12, 24);
    for (auto [id, text] : {std::pair{int(frmClockSet::DayLabel), "24"},
                            {frmClockSet::MonthLabel, "12"},
                            {frmClockSet::YearLabel, "2030"},
                            {frmClockSet::HourLabel, "18"},
                            {frmClockSet::MinuteLabel, "30"}})
        if (auto* label = qobject_cast<SkinLabel*>(dialog->control(id)))
            label->setCaption(QString::fromLatin1(text));
    ASSERT_TRUE(dialog->control(frmClockSet::ApplyButton));
    qobject_cast<SMButton*>(dialog->control(frmClockSet::ApplyButton))->click();
    const QString weekday = QString::number(christmasEve.dayOfWeek() % 7).rightJustified(2, '0');
    ASSERT_TRUE(waitUntil(
        [&] {
            return sim.receivedCommands().contains("*#13**#1*" + weekday + "*24*12*2030##") &&
                   sim.receivedCommands().contains("*#13**#0*18*30*00*001##");
        },
        5000));
    EXPECT_EQ(consoleRegistry().clockSet(false), nullptr);
    // Asked again, the gateway tells the date it was given.
    emit clock->ZBLConnection()->UpdWSStato(0, clock->ServerIp(), clock->PwdOpen(), 1);
    clock->tmrRefresh_Timer();
    ASSERT_TRUE(waitUntil([&] { return clock->GetDate() == christmasEve; }, 5000));

    // The stop of run mode unloads a window still open.
    RunModeClick(*ground, clockElement);
    ASSERT_TRUE(consoleRegistry().clockSet(false));
    ShellRunHost::setLeaveAnswerHook([](bool) { return 1; }); // back to design
    main->runTool(QStringLiteral("btStop"));
    ShellRunHost::setLeaveAnswerHook({});
    EXPECT_FALSE(gl().glRunMode);
    EXPECT_EQ(consoleRegistry().clockSet(false), nullptr);
    EXPECT_EQ(button->Status(), 0);
    EXPECT_EQ(clock->dateLabel()->text(), OpenClock::datePlaceholder());
}

TEST_F(FrameClockRun,
       AClockWhoseGatewayNeverTellsTheTimeShowsNoneAndTheSettingStartsFromTheComputer)
{
    GatewaySimOptions o;
    o.password = QStringLiteral("12345");
    o.answerDelayMs = 600000; // on line, but no request is answered while the test runs
    GatewaySimulator sim(o);
    ASSERT_TRUE(sim.listen());
    openDemoAndRun(sim.port());
    ASSERT_FALSE(HasFatalFailure());
    frmWork* ground = SheetAt(1);
    ASSERT_TRUE(ground);
    auto* clock = widgetOf<OpenClock>(1, "OpenClockW", 1);
    ASSERT_TRUE(clock && clock->Attivo());
    ASSERT_TRUE(waitUntil([&] { return clock->gatewayState() == 1; }, 10000))
        << clock->gatewayState();

    // Its ticks (without waiting for them): it asks, asks again after the
    // on-line report, and then has nothing to advance from.
    for (int i = 0; i < 3; ++i)
        clock->tmrRefresh_Timer();
    QTest::qWait(50);
    EXPECT_FALSE(clock->GetTime().isValid());
    EXPECT_EQ(clock->timeLabel()->text(), OpenClock::timePlaceholder());
    EXPECT_EQ(clock->dateLabel()->text(), OpenClock::datePlaceholder());

    // A click opens the clock-setting window on the computer's date and time.
    const QDateTime before = QDateTime::currentDateTime();
    QTest::mouseClick(clock, Qt::LeftButton, {}, clock->rect().center());
    const QDateTime after = QDateTime::currentDateTime();
    auto* dialog = dynamic_cast<frmClockSet*>(consoleRegistry().clockSet(false));
    ASSERT_TRUE(dialog && dialog->isVisible());
    auto caption = [dialog](int id) {
        auto* label = qobject_cast<SkinLabel*>(dialog->control(id));
        return label ? label->Caption() : QString();
    };
    const QString shown = caption(frmClockSet::YearLabel) + caption(frmClockSet::MonthLabel) +
                          caption(frmClockSet::DayLabel) + caption(frmClockSet::HourLabel) +
                          caption(frmClockSet::MinuteLabel);
    EXPECT_TRUE(shown == before.toString("yyyyMMddHHmm") || shown == after.toString("yyyyMMddHHmm"))
        << shown.toStdString();

    ShellRunHost::setLeaveAnswerHook([](bool) { return 1; }); // back to design
    main->runTool(QStringLiteral("btStop"));
    ShellRunHost::setLeaveAnswerHook({});
    EXPECT_FALSE(gl().glRunMode);
}

// The hour set in the clock-setting window one step on: the gateway console
// opened next shows the time the gateway now holds, as the clock does.
TEST_F(FrameClockRun, TheGatewayConsoleOpenedAfterAClockSetShowsTheGatewaysNewTime)
{
    const std::unique_ptr<GatewaySimulator> sim = demoGateway();
    ASSERT_TRUE(sim);
    openDemoAndRun(sim->port());
    ASSERT_FALSE(HasFatalFailure());
    auto* clock = widgetOf<OpenClock>(1, "OpenClockW", 1);
    auto* panel = widgetOf<WSData>(1, "pctWsW", 1);
    ASSERT_TRUE(clock && panel);
    ASSERT_TRUE(waitUntil([&] { return sim->monitorSessions() > 0 && panel->isOnline(); }, 5000));
    // Their first polls, without waiting for them.
    clock->tmrRefresh_Timer();
    panel->tmrRefresh_Timer();
    auto shownTime = [](const QString& text) { return QTime::fromString(text, "HH:mm:ss"); };
    ASSERT_TRUE(waitUntil([&] { return clock->GetTime().isValid(); }, 5000));
    ASSERT_TRUE(waitUntil([&] { return shownTime(panel->Ora()).isValid(); }, 5000))
        << panel->Ora().toStdString();

    // The hour one step on, applied.
    QTest::mouseClick(clock, Qt::LeftButton, {}, clock->rect().center());
    auto* dialog = dynamic_cast<frmClockSet*>(consoleRegistry().clockSet(false));
    ASSERT_TRUE(dialog && dialog->isVisible());
    const int hour = dialog->caption(frmClockSet::HourLabel).toInt();
    auto* plus = qobject_cast<SMButton*>(dialog->control(64)); // the hour's plus
    ASSERT_TRUE(plus);
    QTest::mouseClick(plus, Qt::LeftButton, {}, plus->rect().center());
    ASSERT_EQ(dialog->caption(frmClockSet::HourLabel).toInt(), (hour + 1) % 24);
    auto* apply = qobject_cast<SMButton*>(dialog->control(frmClockSet::ApplyButton));
    ASSERT_TRUE(apply);
    QTest::mouseClick(apply, Qt::LeftButton, {}, apply->rect().center());
    ASSERT_TRUE(waitUntil([&] { return clock->GetTime().hour() == (hour + 1) % 24; }, 5000))
        << clock->GetTime().toString().toStdString();

    // What the gateway holds, give or take the moments between.
    auto gatewayTime = [&] {
        return QDateTime::currentDateTime().addSecs(sim->state().clockOffsetSecs).time();
    };
    auto nearGateway = [&](const QTime& t) {
        const int apart = std::abs(t.secsTo(gatewayTime()));
        return t.isValid() && std::min(apart, 86400 - apart) <= 5;
    };
    QTest::mouseClick(panel, Qt::LeftButton, {}, panel->rect().center());
    frmWebServer* console = dynamic_cast<ConsolesPart&>(main->consoles()).gateways();
    ASSERT_TRUE(console && console->isVisible());
    auto consoleTime = [&] {
        return shownTime(console->control(108)->property("Caption").toString());
    };
    EXPECT_TRUE(waitUntil([&] { return nearGateway(consoleTime()); }, 5000))
        << consoleTime().toString().toStdString() << " where the gateway holds "
        << gatewayTime().toString().toStdString();

    ShellRunHost::setLeaveAnswerHook([](bool) { return 1; }); // back to design
    main->runTool(QStringLiteral("btStop"));
    ShellRunHost::setLeaveAnswerHook({});
}
