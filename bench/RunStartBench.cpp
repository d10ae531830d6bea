// The demo's run start as a user meets it (bench_runstart).
//
// BM_DemoRunStart: the program's main window with the demo project, talking
//   to a gatewaysim process on 127.0.0.1 as `./build.sh run` starts it. Each
//   iteration clicks Run, answers the confirmation Yes and takes, from that
//   answer, the time until the gateway is online, until its model is known,
//   until every widget of the demo shows a state of its device, and until
//   the gateway's state update is closed; then it goes back to design. The
//   gateway clock and the gateway panel's date and time are left out: they
//   ask at their own first poll, 15 s after the start.
//
// Run from the build folder: ./bin/bench_runstart
#include "app/AppState.h"
#include "app/Texts.h"
#include "bench/MainWindowRig.h"
#include "bench/PlantRig.h"
#include "buslink/WebServer.h"
#include "platform/MsgBoxEx.h"
#include "shell/MDIForm1.h"
#include "shell/ShellRunHost.h"
#include "tests/common/DemoStates.h"

#include <QApplication>
#include <QProcess>
#include <benchmark/benchmark.h>
#include <map>

using namespace bench;

namespace {

// The demo in the main window, as a start from the command line opens it.
struct Demo
{
    Demo()
    {
        if (!home.ok()) {
            error = home.error();
            return;
        }
        MsgBox::setHook([this](const MsgBox::Request& r) {
            if (r.prompt == GetResString(310) && !answered.isValid())
                answered.start();
            return int(MsgBox::IdYes);
        });
        if (!installProgramFiles(error))
            return;
        sim = std::make_unique<GatewayProcesses>(
            1, QStringList{QStringLiteral("--password"), QStringLiteral("12345")}, 15000, 1);
        if (!sim->ok()) {
            error = sim->error();
            return;
        }
        const QString project = QDir(dir.path()).filePath(QStringLiteral("Demo.cvp"));
        QProcess writer;
        writer.start(QStringLiteral(CUSTOVAR_BIN_DIR "/projectdemo"),
                     {project, QStringLiteral("--port"), sim->endpoints()[0].port});
        if (!writer.waitForFinished(60000) || writer.exitCode() != 0) {
            error = QStringLiteral("projectdemo: ") +
                    QString::fromLocal8Bit(writer.readAllStandardError());
            return;
        }
        main = openInMainWindow(project, error);
        if (!main)
            return;
        watched = DemoStates::widgets();
    }
    ~Demo()
    {
        main.reset();
        MsgBox::setHook({});
        ShellRunHost::setLeaveAnswerHook({});
    }

    ProgramHome home;
    QTemporaryDir dir;
    QString error;
    std::unique_ptr<GatewayProcesses> sim;
    std::unique_ptr<MDIForm1> main;
    std::vector<DemoStates::Watched> watched;
    QElapsedTimer answered;
};

void BM_DemoRunStart(benchmark::State& state)
{
    Demo demo;
    if (!demo.error.isEmpty()) {
        state.SkipWithError(qPrintable(demo.error));
        return;
    }
    runFor(500); // the windows laid out and painted
    double returned = 0, online = 0, model = 0, first = 0, states = 0, closed = 0, runs = 0;
    double missing = 0;
    std::map<QString, double> lastOfKind;
    for (auto _ : state) {
        demo.answered.invalidate();
        demo.main->runTool(QStringLiteral("BandInterazione"), QStringLiteral("btRun"));
        if (!gl().glRunMode || !demo.answered.isValid()) {
            state.SkipWithError("the monitoring did not start");
            return;
        }
        returned += double(demo.answered.nsecsElapsed()) / 1e6;
        std::vector<double> seen(demo.watched.size(), -1);
        double tOnline = -1, tModel = -1, tClosed = -1;
        QTimer probe;
        QObject::connect(&probe, &QTimer::timeout, [&] {
            const double now = double(demo.answered.nsecsElapsed()) / 1e6;
            for (std::size_t i = 0; i < seen.size(); ++i)
                if (seen[i] < 0 && demo.watched[i].known())
                    seen[i] = now;
            const WebServers& ws = *gl().glWebServers;
            if (ws.Count() == 0)
                return;
            const WebServer& w = ws.at(0);
            if (tOnline < 0 && w.IsOnLine)
                tOnline = now;
            if (tModel < 0 && w.IsOnLine && w.Tipo >= 0)
                tModel = now;
            if (tClosed < 0 && w.IsOnLine && !w.FORCE_UPD)
                tClosed = now;
        });
        probe.start(1);
        runUntil(
            [&] {
                return tClosed >= 0 &&
                       std::none_of(seen.begin(), seen.end(), [](double t) { return t < 0; });
            },
            40000);
        probe.stop();
        double last = 0, earliest = 1e9;
        for (std::size_t i = 0; i < seen.size(); ++i) {
            if (seen[i] < 0) {
                ++missing;
                continue;
            }
            last = std::max(last, seen[i]);
            earliest = std::min(earliest, seen[i]);
            double& kind = lastOfKind[demo.watched[i].array];
            kind = std::max(kind, seen[i]);
        }
        state.SetIterationTime(last / 1000);
        online += tOnline;
        model += tModel;
        first += earliest;
        states += last;
        closed += tClosed;
        ++runs;
        backToDesign(*demo.main);
    }
    state.counters["run_start_returned_ms"] = returned / runs;
    state.counters["online_ms"] = online / runs;
    state.counters["first_state_ms"] = first / runs;
    state.counters["model_ms"] = model / runs;
    state.counters["all_states_ms"] = states / runs;
    state.counters["update_closed_ms"] = closed / runs;
    state.counters["widgets"] = double(demo.watched.size());
    state.counters["never_shown"] = missing / runs;
    // The latest widget of each kind over the iterations, in ms.
    std::string label;
    for (const auto& [kind, t] : lastOfKind)
        label +=
            (label.empty() ? "" : " ") + kind.toStdString() + '=' + std::to_string(int(t + 0.5));
    state.SetLabel(label);
}
BENCHMARK(BM_DemoRunStart)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
