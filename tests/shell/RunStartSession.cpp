// The demo's run start as a user meets it: the real main window, the demo
// project on a simulated gateway, the confirmation answered Yes. Every
// widget that shows a state of its device shows it, every request the
// program sent is answered by the gateway, and the state-update window only
// ever goes forward.
#include "tests/shell/ShellFixture.h"

#include "app/AppState.h"
#include "app/Texts.h"
#include "buslink/WebServer.h"
#include "consoles/frmStatus.h"
#include "page/SheetControl.h"
#include "page/frmWork.h"
#include "platform/FlexGrid.h"
#include "platform/MemberTable.h"
#include "platform/MsgBoxEx.h"
#include "shell/ConsolesPart.h"
#include "tools/gatewaysim/GatewaySimulator.h"

#include <QTimer>

namespace {

using RunStartSession = ShellTest;

// What a widget of the demo shows while it has no state of its device: the
// value of its state member (the gateway clock asks at its own first poll,
// 15 s after the start, and is left out).
struct Unknown
{
    const char* array;
    const char* member;
    int value;
};
constexpr Unknown kUnknown[] = {
    {"AttLuciW", "Status", 3},      {"MovimentaW", "Status", 3}, {"ElettroDLNK", "lcStatus", 3},
    {"CentraleAILNK", "Status", 3}, {"PPTSTATW", "Status", 2},   {"SondaW", "Status", 2},
    {"SorgenteW", "Status", 2},     {"AmpliW", "Status", 2},     {"LuxmetroW", "Status", 2},
    {"CentraleTW", "Status", 2},    {"pctWsW", "Status", 0},     {"pctCameraW", "Status", 2},
};

// The widgets of the demo still without a state, as "array index" texts.
QStringList withoutState()
{
    QStringList out;
    for (int slot : {1, 2}) {
        frmWork* sheet = SheetAt(slot);
        if (!sheet)
            continue;
        for (SheetControl* c : sheet->Controls())
            for (const Unknown& u : kUnknown) {
                if (c->Name().compare(QLatin1String(u.array), Qt::CaseInsensitive) != 0)
                    continue;
                QVariant v;
                if (!c->widget() || !MemberTable::getMember(c->widget(), u.member, v) ||
                    v.toInt() == u.value)
                    out << c->Name() + QLatin1Char(' ') + QString::number(c->Index());
            }
    }
    return out;
}

// A request the gateway answers with frames of data: "*#" and no
// dimension write ("*#WHO*WHERE*#DIM*...").
bool asksForData(const QString& frame)
{
    return frame.startsWith(QLatin1String("*#")) &&
           !frame.section(QLatin1Char('*'), 3, 3).startsWith(QLatin1Char('#'));
}

} // namespace

TEST_F(RunStartSession, EveryWidgetShowsItsStateAndTheStateWindowOnlyGoesForward)
{
    GatewaySimOptions o;
    o.password = QStringLiteral("12345");
    GatewaySimulator sim(o);
    ASSERT_TRUE(sim.listen());
    openInMainWindow(writeDemo(sim.port()));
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
    EXPECT_TRUE(waitUntil([&] { return withoutState().isEmpty() && ticks >= 2; }, 20000))
        << withoutState().join(QLatin1String(", ")).toStdString();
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
    for (const QString& request : sim.receivedCommands()) {
        if (asksForData(request)) {
            EXPECT_FALSE(sim.state().handle(request.toLatin1()).frames.isEmpty())
                << request.toStdString();
        }
    }
}
