// Received thermoregulation frames reaching the zone probes and central
// units: 200 probes on 32 gateways, as a plant of that size loads the
// program. The gateways are gatewaysim child processes flooding measures on
// their monitor sessions, read by the real drivers; one text is also handed
// out without the network, to see the widgets' share.
#include "app/AppState.h"
#include "bench/FloodingGateway.h"
#include "buslink/ClassZBL.h"
#include "buslink/ImpiantoZBL20.h"
#include "buslink/WebServer.h"
#include "widgets/thermo/CentraleT.h"
#include "widgets/thermo/Sonda.h"
#include "widgets/thermo/ThermoFrames.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

constexpr int kGateways = 32;
constexpr int kProbes = 200;

const QString kText = QStringLiteral("*#4*3*0*0215##*#4*5*14*0200*3##*4*111*#05##*#4*7*0*0190##"
                                     "*4*1101*#0##*#4*2*12*0210*3##");

// The probes of zones 1 to 8 spread over the gateways, and one central unit
// per gateway with those zones.
struct ThermoPlant
{
    explicit ThermoPlant(const std::function<QString(int)>& hostOf)
    {
        for (int g = 0; g < kGateways; ++g) {
            auto u = std::make_unique<CentraleT>();
            u->setServerIp(hostOf(g));
            u->DeleteALLZones();
            for (int z = 1; z <= 8; ++z) {
                QString name = QStringLiteral("Zone %1").arg(z);
                u->SetZona(z, name);
            }
            units.push_back(std::move(u));
        }
        for (int i = 0; i < kProbes; ++i) {
            auto p = std::make_unique<Sonda>();
            p->setServerIp(hostOf(i % kGateways));
            p->setConfiguratore_ZB(1 + i / kGateways % 8);
            probes.push_back(std::move(p));
        }
    }
    std::vector<std::unique_ptr<CentraleT>> units;
    std::vector<std::unique_ptr<Sonda>> probes;
};

void BM_ThermoFrameDecoding(benchmark::State& state)
{
    const ThermoFrames::ProbeAddress a{0, 5, 0, 0};
    const QVector<BusFrame> frames = BusFrames::split(kText);
    for (auto _ : state)
        for (const BusFrame& f : frames)
            benchmark::DoNotOptimize(ThermoFrames::readProbeFrame(f.fields, a));
}
BENCHMARK(BM_ThermoFrameDecoding);

// One monitor text of each gateway handed to its probes and its unit.
void BM_ThermoTextsToWidgets(benchmark::State& state)
{
    AppState::reset();
    ThermoPlant plant([](int g) { return QStringLiteral("10.0.%1.1").arg(g); });
    ClassZBL* link = plant.units.front()->ZBLConnection();
    for (auto _ : state)
        for (int g = 0; g < kGateways; ++g)
            emit link->RXOpenCmd(QStringLiteral("MON"), QStringLiteral("10.0.%1.1").arg(g),
                                 QStringLiteral("20000"), QString(), kText, QString());
    state.SetItemsProcessed(state.iterations() * kGateways);
    state.counters["probes"] = kProbes;
}
BENCHMARK(BM_ThermoTextsToWidgets)->Unit(benchmark::kMicrosecond);

QString loopbackHost(int g)
{
    return QStringLiteral("127.0.0.%1").arg(g + 2);
}

// 32 flooding gateways (one process each, on loopback addresses of their
// own) and 200 probes: the measures per second that reach the probes and how
// late a 10 ms timer of the window thread fires meanwhile.
void BM_ThermoFloodTo200Probes(benchmark::State& state)
{
    AppState::reset();
    std::vector<std::unique_ptr<FloodingGateway>> sims;
    for (int g = 0; g < kGateways; ++g)
        sims.push_back(std::make_unique<FloodingGateway>(
            int(state.range(0)), QStringList{"--host", loopbackHost(g), "--flood-thermo"}));
    auto control = std::make_unique<ImpiantoZBL20>();
    ClassZBL* zbl = control->ZBLConnection();
    for (int g = 0; g < kGateways; ++g)
        control->PutServerPWD(loopbackHost(g), sims[std::size_t(g)]->port(), QString(), {}, {}, {},
                              0, 0);
    ThermoPlant plant(loopbackHost);
    qint64 frames = 0;
    QObject::connect(zbl, &ClassZBL::RXOpenCmd,
                     [&frames](const QString&, const QString&, const QString&, const QString&,
                               const QString& buffer,
                               const QString&) { frames += buffer.count(QLatin1String("##")); });
    zbl->StartBusService();
    QElapsedTimer wait;
    wait.start();
    auto online = [&] {
        int n = 0;
        for (const auto& w : control->webServers())
            n += w->IsOnLine ? 1 : 0;
        return n;
    };
    while (wait.elapsed() < 10000 && online() < kGateways)
        runFor(20);
    if (online() < kGateways) {
        state.SkipWithError("gateways did not come online");
        zbl->StopBusService();
        return;
    }
    runFor(200);
    TimerLateness late;
    double seconds = 0;
    qint64 total = 0;
    for (auto _ : state) {
        frames = 0;
        const double s = late.run(500);
        state.SetIterationTime(s);
        seconds += s;
        total += frames;
    }
    int measured = 0;
    for (const auto& p : plant.probes)
        measured += p->Status() == 1 ? 1 : 0;
    state.counters["frames_per_s"] = double(total) / seconds;
    // Each probe looks at the texts of its own gateway.
    state.counters["probe_frames_per_s"] = double(total) / seconds * kProbes / kGateways;
    state.counters["late_max_ms"] = late.worst;
    state.counters["probes_measured"] = measured;
    zbl->StopBusService();
    control.reset();
    AppState::reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_ThermoFloodTo200Probes)
    ->Arg(100)
    ->Arg(2000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(4);

} // namespace
