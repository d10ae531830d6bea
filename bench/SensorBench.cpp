// Received texts reaching the light and presence sensors: every sensor of a
// gateway looks at every text of that gateway.
#include "buslink/ClassZBL.h"
#include "widgets/sensor/Luxmetro.h"
#include "widgets/sensor/SensorFrames.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

const QString kText = QStringLiteral("*1*34*15##*#1*15*6*350##*1*1*0213##*#1*47*5*2##*1*34*#3##");

void BM_SensorReadFrames(benchmark::State& state)
{
    FrameMatch::DeviceAddress a;
    a.A = 2;
    a.PL = 13;
    a.Gruppi = QStringLiteral("|3|12|");
    const QVector<BusFrame> frames = BusFrames::split(kText);
    for (auto _ : state)
        benchmark::DoNotOptimize(SensorFrames::readFrames(frames, a, SensorFrames::SensorKind{}));
}
BENCHMARK(BM_SensorReadFrames);

// One monitor text handed to N sensors of its gateway, none of them addressed.
void BM_DispatchToSensors(benchmark::State& state)
{
    const int n = int(state.range(0));
    std::vector<std::unique_ptr<Luxmetro>> sensors;
    for (int i = 0; i < n; ++i) {
        auto w = std::make_unique<Luxmetro>();
        w->setServerIp(QStringLiteral("10.0.0.1"));
        w->setShowLux(true);
        w->setConfiguratore_A(3 + i % 6);
        w->setConfiguratore_PL(1 + i / 6 % 15);
        sensors.push_back(std::move(w));
    }
    ClassZBL* link = sensors.front()->ZBLConnection();
    for (auto _ : state)
        emit link->RXOpenCmd(QStringLiteral("MON"), QStringLiteral("10.0.0.1"),
                             QStringLiteral("20000"), QString(), kText, QString());
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_DispatchToSensors)->Arg(100)->Arg(1000);

} // namespace
