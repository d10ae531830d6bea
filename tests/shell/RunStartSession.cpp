// The demo's run start as a user meets it: the real main window, the demo
// project on a simulated gateway, the confirmation answered Yes. Every
// widget that shows a state of its device shows it, every request the
// program sent is answered by the gateway, and the state-update window only
// ever goes forward.
#include "tests/shell/ShellFixture.h"
#include "tests/shell/DemoGateway.h"

#include "tests/common/DemoStates.h"

#include "app/AppState.h"
#include "app/Texts.h"
#include "buslink/WebServer.h"
#include "consoles/frmStatus.h"
#include "page/AlarmRecords.h"
#include "platform/FlexGrid.h"
#include "platform/MsgBoxEx.h"
#include "shell/ConsolesPart.h"
#include "tools/gatewaysim/GatewaySimulator.h"
#include "widgets/devices/ElettroDLNK.h"

#include <QTimer>

namespace {

using RunStartSession = ShellTest;

// A request the gateway answers with frames of data: "*#" and no
// dimension write ("*#WHO*WHERE*#DIM*...").
bool asksForData(const QString& frame)
{
    return frame.startsWith(QLatin1String("*#")) &&
           !frame.section(QLatin1Char('*'), 3, 3).startsWith(QLatin1Char('#'));
}

// The event records the sheets write, as the log server gets them:
// "level/action description".
class RecordedLog : public IEventLog
{
public:
    bool LogObjEvent(const QDateTime&, const QObject*, const QString&, int Level, int Action,
                     const QString& Description, const QString&, const QString&,
                     const QString&) override
    {
        records << QStringLiteral("%1/%2 %3").arg(Level).arg(Action).arg(Description);
        return true;
    }
    bool LogObjEventClosing(const QDateTime&, const QObject*, int, const QString&, const QString&,
                            const QString&) override
    {
        return true;
    }
    QStringList records;
};

} // namespace

// A newcomer who only starts the demo meets no alarm: the simulated gateway
// keeps the demo's washing machine attached, as a household's load is. The
// burglar-alarm unit, in service, only logs its activation as an event.
TEST_F(RunStartSession, TheDemosRunStartRaisesNoAlarm)
{
    RecordedLog log;
    setEventLog(&log);
    const std::unique_ptr<GatewaySimulator> sim = demoGateway();
    ASSERT_TRUE(sim);
    openInMainWindow(writeDemo(sim->port()));
    if (HasFatalFailure()) {
        setEventLog(nullptr);
        return;
    }
    answer = MsgBox::IdYes; // "Are you sure you want to start the monitoring?"
    main->runTool("BandInterazione", "btRun");
    EXPECT_TRUE(gl().glRunMode);
    EXPECT_TRUE(waitUntil([&] { return DemoStates::withoutState().isEmpty(); }, 20000))
        << DemoStates::withoutState().join(QLatin1String(", ")).toStdString();
    auto* load = widgetOf<ElettroDLNK>(1, "ElettroDLNK", 1);
    ASSERT_TRUE(load);
    EXPECT_EQ(load->lcStatus(), 1);
    EXPECT_EQ(load->Status(), 2); // activated
    EXPECT_EQ(log.records, QStringList{QStringLiteral("3/0 Activation")})
        << log.records.join(QLatin1String(", ")).toStdString();
    setEventLog(nullptr);
}

TEST_F(RunStartSession, EveryWidgetShowsItsStateAndTheStateWindowOnlyGoesForward)
{
    const std::unique_ptr<GatewaySimulator> sim = demoGateway();
    ASSERT_TRUE(sim);
    openInMainWindow(writeDemo(sim->port()));
    if (HasFatalFailure())
        return;
    int ticks = 0;
    QObject::connect(main->tmrRequest, &QTimer::timeout, main.get(), [&] { ++ticks; });
    answer = MsgBox::IdYes; // "Are you sure you want to start the monitoring?"
    main->runTool("BandInterazione", "btRun");
    ASSERT_TRUE(gl().glRunMode);
    frmStatus* status = dynamic_cast<ConsolesPart&>(main->consoles()).statusWindow();
    ASSERT_TRUE(status && status->isVisible());

    // What the window shows of the gateway, at each of its refreshes.
    QStringList shownStates;
    QObject::connect(&status->Timer1(), &QTimer::timeout, status, [&] {
        const QString s = status->flex()->TextMatrix(1, 2);
        if (shownStates.isEmpty() || shownStates.last() != s)
            shownStates << s;
    });
    // Waits past the first tick of 4 s, which must not start anything again.
    EXPECT_TRUE(
        waitUntil([&] { return DemoStates::withoutState().isEmpty() && ticks >= 2; }, 20000))
        << DemoStates::withoutState().join(QLatin1String(", ")).toStdString();
    EXPECT_TRUE(waitUntil([&] { return !shownStates.isEmpty(); }, 2000));
    const WebServer& w = gl().glWebServers->at(0);
    EXPECT_FALSE(w.FORCE_UPD);
    EXPECT_TRUE(w.IsOnLine);

    const QString updated = GetResString(1857);
    const qsizetype first = shownStates.indexOf(updated);
    ASSERT_GE(first, 0) << shownStates.join(QLatin1String(" > ")).toStdString();
    EXPECT_EQ(shownStates.size(), first + 1)
        << shownStates.join(QLatin1String(" > ")).toStdString();

    // The gateway had frames to answer every request of data it was sent.
    for (const QString& request : sim->receivedCommands()) {
        if (asksForData(request)) {
            EXPECT_FALSE(sim->state().handle(request.toLatin1()).frames.isEmpty())
                << request.toStdString();
        }
    }
}
