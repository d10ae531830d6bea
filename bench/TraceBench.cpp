// Frame tracing (/LOG /LEVELLOG=3) under a flood: what each traced line costs
// the window's thread, and how the window's timers keep time while one
// gateway floods with every monitor text traced to the log list and file.
#include "app/AppState.h"
#include "app/Helpers.h"
#include "bench/FloodingGateway.h"
#include "buslink/ClassZBL.h"
#include "buslink/ImpiantoZBL20.h"
#include "buslink/WebServer.h"
#include "buslink/frmServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// The program's state with tracing on and its documents folder in a
// temporary folder.
struct TracingOn
{
    TracingOn()
    {
        AppState::reset();
        gl().glDocsFolder = docs.path();
        gl().glCommLog = true;
        gl().glActivityLog = true;
        gl().glLevelLog = 3;
    }
    ~TracingOn()
    {
        AppState::reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    qint64 logBytes() const
    {
        qint64 n = 0;
        for (const QFileInfo& f : QDir(docs.path() + "/LOGS").entryInfoList(QDir::Files))
            n += f.size();
        return n;
    }
    QTemporaryDir docs;
};

// One communication log line, as a traced monitor text gives it.
void BM_CommLogLine(benchmark::State& state)
{
    TracingOn on;
    ImpiantoZBL20 plant;
    frmServer* s = plant.ZBLConnection()->server();
    const QString text = QStringLiteral("RX *1*1*15##*1*0*16##*2*1*21##");
    qint64 lines = 0;
    for (auto _ : state) {
        s->InsLogWithLevel(frmServer::logLine({gl().glVersionText, QStringLiteral("MON"),
                                               QStringLiteral("127.0.0.1"),
                                               QStringLiteral("20000"), text}),
                           3);
        ++lines;
    }
    benchmark::DoNotOptimize(s->logListLines().size());
    state.counters["lines_per_s"] = benchmark::Counter(double(lines), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CommLogLine);

// One activity log line, as a widget's state change writes it.
void BM_ActivityLogLine(benchmark::State& state)
{
    TracingOn on;
    qint64 lines = 0;
    for (auto _ : state) {
        WriteActivityLog(QStringLiteral("DIMMING"), QStringLiteral("192.168.1.35"), QString(),
                         QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("0"),
                         QStringLiteral("60"), QString(), QStringLiteral("ON"));
        ++lines;
    }
    state.counters["lines_per_s"] = benchmark::Counter(double(lines), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ActivityLogLine);

// How late a 10 ms timer of the window's thread fires while one gateway
// floods at the given frames/s with tracing on, from the sockets.
void BM_TracedFloodLateness(benchmark::State& state)
{
    TracingOn on;
    FloodingGateway sim(int(state.range(0)));
    auto plant = std::make_unique<ImpiantoZBL20>();
    ClassZBL* zbl = plant->ZBLConnection();
    plant->PutServerPWD("127.0.0.1", sim.port(), "1", {}, {}, {}, 0, 0);
    // With /LOG the service window is on the screen, docked in the main window.
    zbl->server()->resize(600, 400);
    zbl->server()->show();
    qint64 frames = 0;
    QObject::connect(zbl, &ClassZBL::RXOpenCmd,
                     [&](const QString&, const QString&, const QString&, const QString&,
                         const QString& buffer,
                         const QString&) { frames += buffer.count(QLatin1String("##")); });
    zbl->StartBusService();
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 5000 && !plant->webServers().begin()->get()->IsOnLine)
        runFor(20);
    runFor(200);
    TimerLateness late;
    double seconds = 0;
    frames = 0;
    const qint64 bytesBefore = on.logBytes();
    for (auto _ : state) {
        const double s = late.run(500);
        state.SetIterationTime(s);
        seconds += s;
    }
    state.counters["late_avg_ms"] = late.ticks ? late.sum / double(late.ticks) : 0;
    state.counters["late_max_ms"] = late.worst;
    state.counters["frames_per_s"] = double(frames) / seconds;
    zbl->StopBusService();
    plant.reset();
    state.counters["log_MB_per_s"] = double(on.logBytes() - bytesBefore) / 1e6 / seconds;
}
BENCHMARK(BM_TracedFloodLateness)
    ->Arg(20000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(6);

} // namespace
