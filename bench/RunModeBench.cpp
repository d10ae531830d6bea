// Run mode with a large plant: 2,000 light actuators and shutter movers on
// 32 gateways. A monitor frame enters at a gateway's driver instance, goes
// through the service window's filter and the bus link to the widgets of
// the frame's gateway (the link keeps its holders by host), which parse it,
// and the addressed widget changes its state and paints it. The
// dispatch is synchronous, so the time of one iteration is the time from
// the frame's arrival to the widget's new state. Also: the state-update
// sequencer's count of one gateway's systems over 30 sheets.
#include "app/AppState.h"
#include "buslink/ClassZBL.h"
#include "buslink/ImpiantoZBL20.h"
#include "buslink/RunSheets.h"
#include "buslink/StateRequests.h"
#include "buslink/WebServer.h"
#include "buslink/frmServer.h"
#include "platform/GatewayDriver.h"
#include "widgets/lighting/AttLuciZBL30.h"
#include "widgets/lighting/MovimentatoreZBL30.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

// A driver instance whose gateway is the benchmark: it is always connected
// and delivers the monitor frames it is given.
class BenchDriver : public GatewayDriver
{
public:
    using GatewayDriver::GatewayDriver;
    void configure(const GatewayDriverConfig& c) override { m_config = c; }
    const GatewayDriverConfig& config() const override { return m_config; }
    void start() override { emit linkStateChanged(1); }
    void stop() override {}
    void closeCommandChannel() override {}
    bool isCommandChannelOpen() const override { return true; }
    void send(const QString&, int, const QString&) override {}
    int linkState() const override { return 1; }
    void monitor(const QString& frames) { emit monitorFrames(frames); }

private:
    GatewayDriverConfig m_config;
};

QString hostOf(int gateway)
{
    return QStringLiteral("10.0.1.%1").arg(gateway + 1);
}

// The widgets of one sheet slot each, as the page would list them.
class PlantSheets : public RunSheets
{
public:
    int sheetSlots() const override { return 30; }
    bool hasSheet(int slot) const override { return slot >= 1 && slot <= 30; }
    QString sheetCaption(int slot) const override { return QString::number(slot); }
    QVector<RunElement> controls(int slot) const override { return m_sheets[slot - 1]; }
    void add(int slot, const QString& array, int index, QObject* w)
    {
        m_sheets[slot - 1].append(RunElement{array, index, nullptr, w});
    }

private:
    QVector<RunElement> m_sheets[30];
};

// The plant: bus link, registry of `gateways` records, `widgets` widgets
// spread over them (three actuators to one mover) and over 30 sheets.
struct Plant
{
    Plant(int gateways, int widgets)
    {
        AppState::reset();
        frmServer::setDriverFactory([this](QObject* parent) {
            auto* d = new BenchDriver(parent);
            drivers.push_back(d);
            return d;
        });
        plant = std::make_unique<ImpiantoZBL20>();
        for (int g = 0; g < gateways; ++g)
            plant->PutServerPWD(hostOf(g), QStringLiteral("20000"), QString(), {}, {}, {}, 0, 0);
        for (int state = 1; state <= 4; ++state) {
            QImage img(40, 40, QImage::Format_RGB32);
            img.fill(QColor::fromHsv(state * 60, 200, 200));
            pictures << dir.filePath(QStringLiteral("s%1.png").arg(state));
            img.save(pictures.last());
        }
        for (int i = 0; i < widgets; ++i) {
            const int g = i % gateways, n = i / gateways; // n-th widget of its gateway
            const bool isMover = i % 4 == 3;
            std::unique_ptr<LightingDevice> w;
            if (isMover)
                w = std::make_unique<MovimentatoreZBL30>();
            else
                w = std::make_unique<AttLuciZBL30>();
            w->setServerIp(hostOf(g));
            w->setConfiguratore_A(1 + n / 9 % 9);
            w->setConfiguratore_PL(1 + n % 9);
            const QStringList props =
                isMover ? QStringList{"PictureSu", "PictureGiu", "PictureUnknow", "PictureStop"}
                        : QStringList{"PictureOn", "PictureOff", "PictureUnknow", "PictureGuasto"};
            for (int p = 0; p < 4; ++p)
                w->setMember(props[p], pictures[p]);
            sheets.add(1 + i % 30, isMover ? "MovimentaW" : "AttLuciW", 1 + i / 30, w.get());
            if (!isMover)
                lights.push_back({static_cast<AttLuciZBL30*>(w.get()), g});
            all.push_back(std::move(w));
        }
        // Every widget online, as at run start.
        plant->ZBLConnection()->StartBusService();
    }
    ~Plant()
    {
        plant->ZBLConnection()->StopBusService();
        all.clear();
        plant.reset();
        frmServer::setDriverFactory({});
        AppState::reset();
    }
    BenchDriver* driverOf(int gateway) const
    {
        const QString host = hostOf(gateway);
        for (BenchDriver* d : drivers)
            if (d->config().host == host)
                return d;
        return nullptr;
    }

    QTemporaryDir dir;
    QStringList pictures;
    std::unique_ptr<ImpiantoZBL20> plant;
    std::vector<BenchDriver*> drivers;
    std::vector<std::unique_ptr<LightingDevice>> all;
    std::vector<std::pair<AttLuciZBL30*, int>> lights;
    PlantSheets sheets;
};

void reportLatencies(benchmark::State& state, std::vector<qint64>& ns)
{
    if (ns.empty())
        return;
    std::sort(ns.begin(), ns.end());
    state.counters["median_us"] = double(ns[ns.size() / 2]) / 1000.0;
    state.counters["p99_us"] = double(ns[ns.size() * 99 / 100]) / 1000.0;
    state.counters["frames_per_s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

// A frame that switches one light over, light after light across all
// gateways: arrival at the driver instance to the widget's new state.
void BM_MonitorFrameToWidgetState(benchmark::State& state)
{
    Plant p(int(state.range(0)), int(state.range(1)));
    std::vector<BenchDriver*> driverOf;
    for (int g = 0; g < int(state.range(0)); ++g)
        driverOf.push_back(p.driverOf(g));
    std::vector<qint64> ns;
    ns.reserve(1 << 16);
    std::size_t k = 0;
    QElapsedTimer t;
    for (auto _ : state) {
        const auto& [light, g] = p.lights[k++ % p.lights.size()];
        const bool on = light->Status() == AttLuciZBL30::On;
        const QString frame = QStringLiteral("*1*%1*%2%3##")
                                  .arg(on ? 0 : 1)
                                  .arg(light->Configuratore_A())
                                  .arg(light->Configuratore_PL());
        t.start();
        driverOf[std::size_t(g)]->monitor(frame);
        const qint64 took = t.nsecsElapsed();
        if ((light->Status() == AttLuciZBL30::On) == on) {
            state.SkipWithError("the widget did not change");
            break;
        }
        if (ns.size() < ns.capacity())
            ns.push_back(took);
    }
    reportLatencies(state, ns);
}
BENCHMARK(BM_MonitorFrameToWidgetState)
    ->Args({32, 2000})
    ->Args({1, 62}) // the widgets of one of those gateways alone
    ->Unit(benchmark::kMicrosecond);

// A frame of a gateway that addresses none of its widgets: what every frame
// costs the widgets before any state changes.
void BM_MonitorFrameNoWidget(benchmark::State& state)
{
    Plant p(int(state.range(0)), int(state.range(1)));
    BenchDriver* d = p.driverOf(0);
    const QString frames[] = {QStringLiteral("*1*1*99##"), QStringLiteral("*1*0*99##")};
    std::size_t k = 0;
    for (auto _ : state)
        d->monitor(frames[k++ % 2]);
    state.counters["frames_per_s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MonitorFrameNoWidget)->Args({32, 2000})->Args({1, 62})->Unit(benchmark::kMicrosecond);

// The sequencer counting the systems of one gateway: a walk over 30 sheets
// reading the widgets' members by name.
void BM_CountSystemsOfAGateway(benchmark::State& state)
{
    Plant p(32, 2000);
    StateRequests requests(*p.plant, p.sheets);
    int g = 0;
    for (auto _ : state) {
        SystemList systems;
        benchmark::DoNotOptimize(requests.GetNumSYS(hostOf(g++ % 32), QString(), systems));
    }
}
BENCHMARK(BM_CountSystemsOfAGateway)->Unit(benchmark::kMicrosecond);

} // namespace
