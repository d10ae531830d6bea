// Received texts reaching the light actuators and shutter movers, and the
// controlled loads: every widget of a gateway looks at every text of that
// gateway, so the matching of frames to addresses runs once per widget per
// text.
#include "buslink/ClassZBL.h"
#include "widgets/devices/ElettroDLNK.h"
#include "widgets/devices/LoadFrames.h"
#include "widgets/lighting/AttLuciZBL30.h"
#include "widgets/lighting/FrameMatch.h"
#include "widgets/lighting/MovimentatoreZBL30.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

const QString kText = QStringLiteral("*1*1*15##*1*0*0213##*2*1*37##*#1*47*1*150##*1*1*#3##");

void BM_MatchFrames(benchmark::State& state)
{
    FrameMatch::DeviceAddress a;
    a.A = 2;
    a.PL = 13;
    a.Gruppi = QStringLiteral("|3|12|");
    const QVector<BusFrame> frames = BusFrames::split(kText);
    for (auto _ : state)
        benchmark::DoNotOptimize(FrameMatch::matchFrames(frames, a, FrameMatch::Family::Lighting));
}
BENCHMARK(BM_MatchFrames);

// The text received from 10.0.0.1 at every iteration, by n widgets.
void dispatch(benchmark::State& state, ClassZBL* link, const QString& text, int n)
{
    for (auto _ : state)
        emit link->RXOpenCmd(QStringLiteral("MON"), QStringLiteral("10.0.0.1"),
                             QStringLiteral("20000"), QString(), text, QString());
    state.SetItemsProcessed(state.iterations() * n);
}

// One monitor text handed to N actuators and N movers of its gateway.
void BM_DispatchToWidgets(benchmark::State& state)
{
    const int n = int(state.range(0));
    std::vector<std::unique_ptr<LightingDevice>> widgets;
    for (int i = 0; i < n; ++i) {
        std::unique_ptr<LightingDevice> w;
        if (i % 2)
            w = std::make_unique<AttLuciZBL30>();
        else
            w = std::make_unique<MovimentatoreZBL30>();
        w->setServerIp(QStringLiteral("10.0.0.1"));
        w->setConfiguratore_A(1 + i % 9);
        w->setConfiguratore_PL(1 + i / 9 % 15);
        widgets.push_back(std::move(w));
    }
    dispatch(state, widgets.front()->ZBLConnection(), kText, n);
}
BENCHMARK(BM_DispatchToWidgets)->Arg(100)->Arg(1000);

const QString kLoadText = QStringLiteral("*3*1*#2##*1*0*0213##*3*0*#7##*#1*47*1*150##*3*2*#4##");

void BM_LoadStateOfFrames(benchmark::State& state)
{
    const QVector<BusFrame> frames = BusFrames::split(kLoadText);
    const QString where = LoadFrames::whereOf(4);
    for (auto _ : state)
        for (const BusFrame& f : frames) {
            LoadFrames::LoadState s;
            benchmark::DoNotOptimize(LoadFrames::stateOf(f, where, s));
        }
}
BENCHMARK(BM_LoadStateOfFrames);

// One monitor text handed to N loads of its gateway.
void BM_DispatchToLoads(benchmark::State& state)
{
    const int n = int(state.range(0));
    std::vector<std::unique_ptr<ElettroDLNK>> loads;
    for (int i = 0; i < n; ++i) {
        loads.push_back(std::make_unique<ElettroDLNK>());
        loads.back()->setServerIp(QStringLiteral("10.0.0.1"));
        loads.back()->setADDCarico(1 + i % 8);
    }
    dispatch(state, loads.front()->ZBLConnection(), kLoadText, n);
}
BENCHMARK(BM_DispatchToLoads)->Arg(100)->Arg(1000);

} // namespace
