// Received sound frames reaching the amplifiers and sources of a plant of
// full size: 200 amplifiers and 32 radio tuners on 32 gateways, each text
// handed out by the bus link as the driver hands it, to see the widgets'
// share of a busy sound system.
#include "app/AppState.h"
#include "buslink/ClassZBL.h"
#include "widgets/sound/Ampli.h"
#include "widgets/sound/Sorgente.h"
#include "widgets/sound/SoundFrames.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

constexpr int kGateways = 32;
constexpr int kAmplifiers = 200;

// A volume held up, a source switched and a tuner's reports.
const QString kText = QStringLiteral("*#16*15*1*12##*16*3*15##*16*3*101##*#16*101*6*0*101500##"
                                     "*#16*101*7*0*2##*#16*101*8*82*65*68*73*79##*16*13*27##");

QString hostOf(int g)
{
    return QStringLiteral("10.1.%1.1").arg(g);
}

void BM_SoundFrameDecoding(benchmark::State& state)
{
    const QVector<BusFrame> frames = BusFrames::split(kText);
    for (auto _ : state) {
        benchmark::DoNotOptimize(SoundFrames::readAmpli(frames, QStringLiteral("15")));
        benchmark::DoNotOptimize(SoundFrames::readSource(frames, 1));
    }
}
BENCHMARK(BM_SoundFrameDecoding);

// One monitor text of each gateway handed to its amplifiers and its source.
void BM_SoundTextsToWidgets(benchmark::State& state)
{
    AppState::reset();
    std::vector<std::unique_ptr<Ampli>> amplifiers;
    std::vector<std::unique_ptr<Sorgente>> sources;
    for (int i = 0; i < kAmplifiers; ++i) {
        auto a = std::make_unique<Ampli>();
        a->setServerIp(hostOf(i % kGateways));
        a->setConfiguratore_A(1 + i / kGateways % 9);
        a->setConfiguratore_PF(5);
        amplifiers.push_back(std::move(a));
    }
    for (int g = 0; g < kGateways; ++g) {
        auto s = std::make_unique<Sorgente>();
        s->setServerIp(hostOf(g));
        s->setTipoSorgente(Sorgente::RadioTuner);
        sources.push_back(std::move(s));
    }
    ClassZBL* link = sources.front()->ZBLConnection();
    for (auto _ : state)
        for (int g = 0; g < kGateways; ++g)
            emit link->RXOpenCmd(QStringLiteral("MON"), hostOf(g), QStringLiteral("20000"),
                                 QString(), kText, QString());
    state.SetItemsProcessed(state.iterations() * kGateways);
    state.counters["amplifiers"] = kAmplifiers;
    amplifiers.clear();
    sources.clear();
    AppState::reset();
}
BENCHMARK(BM_SoundTextsToWidgets)->Unit(benchmark::kMicrosecond);

} // namespace
