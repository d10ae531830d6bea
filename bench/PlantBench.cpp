// A user's plant in run mode, loaded from the sockets (bench_plant).
//
// BM_PlantFlood/<offered frames/s>: 32 gateways (gatewaysim processes, one
//   a gateway, on 127.0.0.2 to 127.0.0.33) flood 2,000 light actuators and
//   shutter movers on 30 sheets, one sheet shown; every flood frame switches
//   a light or moves a shutter of the plant. The program runs as a user
//   starts it: the run start collects the gateways from the widgets and
//   starts the bus service with the program's own drivers. For each offered
//   rate (the total of the 32 gateways): the frames that reached the bus
//   link per second, the state changes of the widgets per second, how late
//   a 10 ms timer of the window thread fires and how long a call posted to
//   it from another thread every 5 ms waits (p50, p99, max), the peak
//   resident memory, and how long the window needs to take the rest once
//   the flood stops.
// BM_SocketToState: one gateway with 2,000 widgets, flooding 8,000 frames/s
//   of its own: a frame for one light is written to the gateway's socket,
//   and the time until that light's new state (its ChangeStato) is taken.
//   The gateway is the simulator's code on a thread of this program, so
//   the write time and the state time are read from one clock; its sessions
//   send each write at once (no Nagle delay on the gateway's side).
//
// Run from the build folder: ./bin/bench_plant [--plant_seconds=N]
// (N seconds a rate, 6 by default). A table of the figures follows
// Google Benchmark's own report.
#include "bench/PlantRig.h"
#include "tools/gatewaysim/GatewaySimulator.h"
#include "widgets/lighting/AttLuciZBL30.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QThread>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <map>

using namespace bench;

namespace {

constexpr int kGateways = 32;
constexpr int kWidgets = 2000;
int g_seconds = 6;

// Widget i on gateway i % 32; on its gateway the n-th widget is at point
// 11, 12 .. 19, 21 ..., every fourth a shutter mover.
std::vector<WidgetPlace> floodPlantPlaces()
{
    std::vector<WidgetPlace> places;
    for (int i = 0; i < kWidgets; ++i) {
        const int n = i / kGateways;
        places.push_back({i % kGateways, n % 4 == 3, 1 + n / 9, 1 + n % 9, 3, 0});
    }
    return places;
}
constexpr int kPointsPerGateway = (kWidgets + kGateways - 1) / kGateways;

// The plant of BM_PlantFlood, made once for all its rates.
struct FloodPlant
{
    FloodPlant()
    {
        if (!home.ok()) {
            error = home.error();
            return;
        }
        sims = std::make_unique<GatewayProcesses>(
            kGateways, QStringList{"--flood-points", QString::number(kPointsPerGateway)});
        if (!sims->ok()) {
            error = sims->error();
            return;
        }
        rig = std::make_unique<PlantRig>(sims->endpoints(), floodPlantPlaces());
        if (!rig->startRun(error))
            return;
        rig->settle(1000, 30000);
    }
    ~FloodPlant()
    {
        rig.reset(); // the run stops before its gateways go
        sims.reset();
    }
    ProgramHome home;
    std::unique_ptr<GatewayProcesses> sims;
    std::unique_ptr<PlantRig> rig;
    QString error;
};
std::unique_ptr<FloodPlant> g_floodPlant;

struct FloodRow
{
    int offered = 0;
    double delivered = 0, changes = 0, gatewaySent = 0, gatewayDropped = 0;
    Percentiles late, posted;
    double peakMb = 0, recoverS = 0;
    bool recovered = true;
    int online = 0;
};
std::vector<FloodRow> g_floodRows;

struct LatencyRow
{
    Percentiles latency;
    int lost = 0;
    double flood = 0;
};
std::vector<LatencyRow> g_latencyRows;

void BM_PlantFlood(benchmark::State& state)
{
    if (!g_floodPlant)
        g_floodPlant = std::make_unique<FloodPlant>();
    FloodPlant& p = *g_floodPlant;
    if (!p.error.isEmpty()) {
        state.SkipWithError(qPrintable(p.error));
        return;
    }
    const int offered = int(state.range(0));
    FloodRow row;
    row.offered = offered;
    for (auto _ : state) {
        // The gateways flood for a second of warm-up and the measured
        // seconds, then stop by themselves; the measures count only in the
        // window after the warm-up, on the steady clock.
        constexpr qint64 kMs = 1'000'000;
        const qint64 from = nowNs() + 1000 * kMs, to = from + g_seconds * 1000 * kMs;
        GatewayProcesses::Stats before, after;
        p.sims->stats(before);
        p.rig->setWindow(from, to);
        ResponsivenessProbe probe;
        probe.start(from, to);
        resetPeakMemory();
        p.sims->setTotalFlood(offered, 1 + g_seconds);
        runUntil([&] { return nowNs() >= to; }, 1000 + g_seconds * 1000);
        probe.stop();
        row.online = p.rig->gatewaysOnline();
        row.delivered = double(p.rig->windowFrames()) / g_seconds;
        row.changes = double(p.rig->windowChanges()) / g_seconds;
        row.late = probe.timerLateness();
        row.posted = probe.postedWait();
        // What is left in the sockets still comes in: the time until the
        // frames stop, at most 30 s; after that the bus service restarts,
        // dropping the rest.
        constexpr int kRecoverMs = 30000;
        QElapsedTimer recover;
        recover.start();
        runUntil([&] { return nowNs() - p.rig->lastFrameNs() > 500 * kMs; }, kRecoverMs);
        row.recovered = nowNs() - p.rig->lastFrameNs() > 500 * kMs;
        row.recoverS = std::max(0.0, double(p.rig->lastFrameNs() - to) / 1e9);
        row.peakMb = memoryPeakMb();
        p.sims->stats(after);
        const double floodS = 1.0 + g_seconds;
        row.gatewaySent = double(after.sent - before.sent) / floodS;
        row.gatewayDropped = double(after.dropped - before.dropped) / floodS;
        if (!row.recovered && !p.rig->restartBusService()) {
            p.error = QStringLiteral("the gateways did not come online again after %1 frames/s")
                          .arg(offered);
            state.SkipWithError(qPrintable(p.error));
        }
        p.rig->settle(500, 10000);
        state.SetIterationTime(g_seconds);
    }
    state.counters["offered_per_s"] = offered;
    state.counters["delivered_per_s"] = row.delivered;
    state.counters["state_changes_per_s"] = row.changes;
    state.counters["gateway_sent_per_s"] = row.gatewaySent;
    state.counters["gateway_dropped_per_s"] = row.gatewayDropped;
    state.counters["timer_late_p50_ms"] = row.late.p50;
    state.counters["timer_late_p99_ms"] = row.late.p99;
    state.counters["timer_late_max_ms"] = row.late.max;
    state.counters["timer_ticks"] = double(row.late.count);
    state.counters["posted_wait_p50_ms"] = row.posted.p50;
    state.counters["posted_wait_p99_ms"] = row.posted.p99;
    state.counters["posted_wait_max_ms"] = row.posted.max;
    state.counters["peak_rss_mb"] = row.peakMb;
    state.counters["gateways_online"] = row.online;
    state.counters["recover_s"] = row.recoverS;
    state.counters["recovered"] = row.recovered ? 1 : 0;
    g_floodRows.push_back(row);
}
BENCHMARK(BM_PlantFlood)
    ->Arg(16000)
    ->Arg(32000)
    ->Arg(50000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// A gateway on a thread of its own, made of the simulator's code.
class GatewayThread
{
public:
    explicit GatewayThread(const GatewaySimOptions& options)
    {
        m_anchor.moveToThread(&m_thread);
        m_thread.start();
        QMetaObject::invokeMethod(
            &m_anchor,
            [this, options] {
                m_sim = new GatewaySimulator(options);
                m_sim->listen();
                m_port = m_sim->port();
            },
            Qt::BlockingQueuedConnection);
    }
    ~GatewayThread()
    {
        QMetaObject::invokeMethod(
            &m_anchor, [this] { delete m_sim; }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    quint16 port() const { return m_port; }
    void setFlood(int framesPerSecond)
    {
        QMetaObject::invokeMethod(&m_anchor,
                                  [this, framesPerSecond] { m_sim->setFlood(framesPerSecond); });
    }
    // Every session sends what is written at once, without waiting to
    // gather small writes (Nagle's algorithm): the time taken is the
    // program's, not the sender's.
    void sendAtOnce()
    {
        QMetaObject::invokeMethod(
            &m_anchor,
            [this] {
                for (QTcpSocket* s : m_sim->findChildren<QTcpSocket*>())
                    s->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            },
            Qt::BlockingQueuedConnection);
    }
    // Writes frames to every monitor session at once; *writtenNs gets the
    // moment the write returned: on the loopback the bytes are then in the
    // program's socket, and the sender's own buffering is not counted.
    void push(const QByteArray& frames, std::atomic<qint64>* writtenNs)
    {
        QMetaObject::invokeMethod(&m_anchor, [this, frames, writtenNs] {
            m_sim->pushMonitor(frames);
            for (QTcpSocket* s : m_sim->findChildren<QTcpSocket*>())
                s->flush();
            writtenNs->store(nowNs());
        });
    }

private:
    QThread m_thread;
    QObject m_anchor; // lives on the gateway's thread
    GatewaySimulator* m_sim = nullptr;
    quint16 m_port = 0;
};

// The n-th widget of the one gateway: the first 81 on the main bus at
// points 11 to 99, the others on bus level 4, interfaces 1, 2 ...; every
// fourth a shutter mover.
std::vector<WidgetPlace> oneGatewayPlaces()
{
    std::vector<WidgetPlace> places;
    for (int n = 0; n < kWidgets; ++n) {
        const int k = n % 81, iface = n / 81;
        places.push_back({0, n % 4 == 3, 1 + k / 9, 1 + k % 9, iface ? 4 : 3, iface});
    }
    return places;
}

void BM_SocketToState(benchmark::State& state)
{
    g_floodPlant.reset();
    ProgramHome home;
    if (!home.ok()) {
        state.SkipWithError(qPrintable(home.error()));
        return;
    }
    GatewaySimOptions options;
    options.floodPoints = 81; // the background flood switches the widgets of the main bus
    GatewayThread gateway(options);
    if (!gateway.port()) {
        state.SkipWithError("the gateway does not listen");
        return;
    }
    PlantRig rig({{QStringLiteral("127.0.0.1"), QString::number(gateway.port())}},
                 oneGatewayPlaces());
    QString error;
    if (!rig.startRun(error)) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    rig.settle(1000, 30000);
    gateway.sendAtOnce();
    const int flood = int(state.range(0));
    gateway.setFlood(flood);
    runFor(1000);

    // The lights the flood does not reach, and the one a frame is for now.
    std::vector<AttLuciZBL30*> targets;
    AttLuciZBL30* target = nullptr;
    int expected = 0;
    qint64 changedNs = 0;
    QObject context;
    for (int i = 0; i < rig.widgetCount(); ++i)
        if (auto* light = qobject_cast<AttLuciZBL30*>(rig.widget(i));
            light && light->LivelloZBL() == 4) {
            targets.push_back(light);
            QObject::connect(light, &LightingDevice::ChangeStato, &context, [&, light](int s) {
                if (light == target && s == expected && !changedNs)
                    changedNs = nowNs();
            });
        }

    constexpr int kProbes = 500;
    constexpr int kWaitMs = 5000;
    std::vector<double> ms;
    int lost = 0;
    std::atomic<qint64> writtenNs{0};
    const qint64 frames = rig.framesDelivered();
    QElapsedTimer t;
    t.start();
    for (auto _ : state) {
        for (int k = 0; k < kProbes && t.elapsed() < 30000; ++k) {
            target = targets[std::size_t(k * 7) % targets.size()];
            const bool on = target->Status() == AttLuciZBL30::On;
            expected = on ? AttLuciZBL30::Off : AttLuciZBL30::On;
            changedNs = 0;
            writtenNs = 0;
            const QByteArray frame = QStringLiteral("*1*%1*%2%3#4#%4##")
                                         .arg(on ? 0 : 1)
                                         .arg(target->Configuratore_A())
                                         .arg(target->Configuratore_PL())
                                         .arg(target->AddInterFaceZBL(), 2, 10, QLatin1Char('0'))
                                         .toLatin1();
            gateway.push(frame, &writtenNs);
            // The wait may end later than told when the window thread is held
            // up; a frame whose state has not come by then counts with the
            // time it waited, so the percentiles do not hide it.
            runUntil([&] { return changedNs != 0 && writtenNs != 0; }, kWaitMs);
            if (!changedNs)
                ++lost;
            ms.push_back(double((changedNs ? changedNs : nowNs()) - writtenNs.load()) / 1e6);
            // Probes at no fixed phase of the flood's own ticks.
            runFor(2 + QRandomGenerator::global()->bounded(12));
        }
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
    }
    LatencyRow row;
    row.latency = Percentiles::of(ms);
    row.lost = lost;
    row.flood = double(rig.framesDelivered() - frames) / (double(t.nsecsElapsed()) / 1e9);
    gateway.setFlood(0);
    state.counters["median_ms"] = row.latency.p50;
    state.counters["p99_ms"] = row.latency.p99;
    state.counters["max_ms"] = row.latency.max;
    state.counters["frames"] = double(row.latency.count);
    state.counters["lost"] = lost;
    state.counters["delivered_per_s"] = row.flood;
    g_latencyRows.push_back(row);
}
BENCHMARK(BM_SocketToState)
    ->Arg(8000)
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void printTables()
{
    if (!g_floodRows.empty()) {
        std::printf("\n32 gateways, %d widgets on 30 sheets, one shown; %d s a rate\n", kWidgets,
                    g_seconds);
        std::printf("%9s %9s %11s %9s %9s | %30s | %24s | %7s %6s %9s\n", "offered/s", "sent/s",
                    "delivered/s", "changes/s", "dropped/s", "timer ticks, late p50/p99/max ms",
                    "posted wait p50/p99/max", "peak MB", "online", "recover s");
        for (const FloodRow& r : g_floodRows)
            std::printf("%9d %9.0f %11.0f %9.0f %9.0f | %5lld %7.1f %7.1f %8.1f | %7.1f %7.1f "
                        "%8.1f | %7.0f %6d %8.1f%s\n",
                        r.offered, r.gatewaySent, r.delivered, r.changes, r.gatewayDropped,
                        static_cast<long long>(r.late.count), r.late.p50, r.late.p99, r.late.max,
                        r.posted.p50, r.posted.p99, r.posted.max, r.peakMb, r.online, r.recoverS,
                        r.recovered ? "" : "+");
        std::printf("sent, dropped: by the gateways (dropped for a reader too slow); delivered: "
                    "at the bus link; changes: of the widgets' states;\n"
                    "timer: a 10 ms timer on time ticks %d times in the window; recover: from the "
                    "end of the flood to the last frame (+: cut at 30 s)\n",
                    g_seconds * 100);
    }
    for (const LatencyRow& r : g_latencyRows)
        std::printf("\nsocket to state, one gateway with %d widgets, background flood %.0f "
                    "frames/s delivered:\n  median %.3f ms, p99 %.3f ms, max %.3f ms over %lld "
                    "frames, %d without a new state when their wait ended\n",
                    kWidgets, r.flood, r.latency.p50, r.latency.p99, r.latency.max,
                    static_cast<long long>(r.latency.count), r.lost);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Our own flag goes before Google Benchmark sees the arguments.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--plant_seconds=", 16) == 0)
            g_seconds = std::max(1, std::atoi(argv[i] + 16));
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    g_floodPlant.reset();
    benchmark::Shutdown();
    printTables();
    return 0;
}
