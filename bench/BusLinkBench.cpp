// Monitor frames through the bus link: how many frames per second driver
// instances take from flooding gateways and hand on as RXOpenCmd, and how
// long the GUI thread's event loop waits meanwhile. The gateways are
// gatewaysim child processes, so their work does not load the measured
// thread.
#include "app/AppState.h"
#include "bench/FloodingGateway.h"
#include "buslink/ClassZBL.h"
#include "buslink/ImpiantoZBL20.h"
#include "buslink/WebServer.h"
#include "platform/GatewayProtocol.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

// Plant control, bus link and `drivers` instances spread over `gateways`
// flooding processes; counts the frames the holders receive.
struct FloodRig
{
    FloodRig(int drivers, int gateways, int framesPerSecondEach)
    {
        AppState::reset();
        for (int g = 0; g < gateways; ++g)
            sims.push_back(std::make_unique<FloodingGateway>(framesPerSecondEach));
        plant = std::make_unique<ImpiantoZBL20>();
        zbl = plant->ZBLConnection();
        // Distinct passwords make distinct instances on one gateway.
        for (int d = 0; d < drivers; ++d)
            plant->PutServerPWD("127.0.0.1", sims[std::size_t(d % gateways)]->port(),
                                QString::number(d + 1), {}, {}, {}, 0, 0);
        QObject::connect(zbl, &ClassZBL::RXOpenCmd,
                         [this](const QString&, const QString&, const QString&, const QString&,
                                const QString& buffer,
                                const QString&) { frames += buffer.count(QLatin1String("##")); });
        zbl->StartBusService();
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 5000 && online() < drivers)
            runFor(20);
        runFor(200); // past the first burst
    }
    ~FloodRig()
    {
        zbl->StopBusService();
        plant.reset();
        AppState::reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    int online() const
    {
        int n = 0;
        for (const auto& w : plant->webServers())
            n += w->IsOnLine ? 1 : 0;
        return n;
    }

    std::vector<std::unique_ptr<FloodingGateway>> sims;
    std::unique_ptr<ImpiantoZBL20> plant;
    ClassZBL* zbl = nullptr;
    qint64 frames = 0;
};

void floodThroughput(benchmark::State& state, int drivers, int gateways, int rateEach)
{
    FloodRig rig(drivers, gateways, rateEach);
    if (rig.online() < drivers) {
        state.SkipWithError("gateways did not come online");
        return;
    }
    qint64 total = 0;
    double seconds = 0;
    for (auto _ : state) {
        rig.frames = 0;
        QElapsedTimer t;
        t.start();
        runFor(250);
        const double s = t.nsecsElapsed() / 1e9;
        state.SetIterationTime(s);
        seconds += s;
        total += rig.frames;
    }
    state.counters["frames_per_s"] = benchmark::Counter(double(total) / seconds);
    state.counters["per_driver_per_s"] = benchmark::Counter(double(total) / seconds / drivers);
}

void BM_FloodOneDriver(benchmark::State& state)
{
    floodThroughput(state, 1, 1, int(state.range(0)));
}
BENCHMARK(BM_FloodOneDriver)
    ->Arg(100000)
    ->Arg(2000000)
    ->Arg(8000000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(8);

void BM_Flood32Drivers(benchmark::State& state)
{
    floodThroughput(state, 32, 8, int(state.range(0)));
}
BENCHMARK(BM_Flood32Drivers)
    ->Arg(1000)
    ->Arg(50000)
    ->Arg(250000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(8);

// How late a 10 ms timer of the GUI thread fires while 32 instances take a
// flood: the time widgets, clicks and painting wait at most.
void BM_GuiLatencyWhileFlooding(benchmark::State& state)
{
    FloodRig rig(32, 8, int(state.range(0)));
    if (rig.online() < 32) {
        state.SkipWithError("gateways did not come online");
        return;
    }
    TimerLateness late;
    qint64 frames = 0;
    double seconds = 0;
    for (auto _ : state) {
        rig.frames = 0;
        const double s = late.run(500);
        state.SetIterationTime(s);
        seconds += s;
        frames += rig.frames;
    }
    state.counters["late_avg_ms"] = late.ticks ? late.sum / double(late.ticks) : 0;
    state.counters["late_max_ms"] = late.worst;
    state.counters["frames_per_s"] = double(frames) / seconds;
}
BENCHMARK(BM_GuiLatencyWhileFlooding)
    ->Arg(0)
    ->Arg(1000)
    ->Arg(50000)
    ->Arg(250000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(6);

// Cutting a received byte stream into frames, without the network.
void BM_FrameBufferFeed(benchmark::State& state)
{
    QByteArray chunk;
    for (int i = 0; i < 1000; ++i)
        chunk += "*1*" + QByteArray::number(i & 1) + "*" + QByteArray::number(11 + i % 40) + "##";
    GatewayProtocol::FrameBuffer buffer;
    qint64 frames = 0;
    for (auto _ : state) {
        buffer.feed(chunk, [&](QByteArrayView f) {
            benchmark::DoNotOptimize(f.data());
            ++frames;
        });
    }
    state.counters["frames_per_s"] =
        benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FrameBufferFeed);

} // namespace
