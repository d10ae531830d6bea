// Received texts reaching the frame buttons and the clocks: every button and
// clock of a gateway looks at every text of that gateway.
#include "buslink/ClassZBL.h"
#include "widgets/clock/OpenClock.h"
#include "widgets/framebutton/FrameButtonFrames.h"
#include "widgets/framebutton/SendOpen.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

const QString kText = QStringLiteral("*1*1*21##*#1*15*1*175*0##*1*0*0##*1*7*34##*2*1*41##");

void BM_FrameButtonFollow(benchmark::State& state)
{
    FrameButton::FollowState s;
    s.IsCiclicoDWN = true;
    s.SeguiDimmer = true;
    s.sliderVisible = true;
    FrameButton::analyse(QStringLiteral("*1*1*34##"), false, true, s.down);
    const QVector<BusFrame> frames = BusFrames::split(kText);
    for (auto _ : state)
        for (const BusFrame& f : frames)
            FrameButton::follow(s, f);
    benchmark::DoNotOptimize(s.down.Level);
}
BENCHMARK(BM_FrameButtonFollow);

// One monitor text handed to N frame buttons (cyclic, following a dimmer)
// and N / 10 gateway clocks of its gateway.
void BM_DispatchToFrameButtonsAndClocks(benchmark::State& state)
{
    const int n = int(state.range(0));
    std::vector<std::unique_ptr<QWidget>> widgets;
    for (int i = 0; i < n; ++i) {
        auto w = std::make_unique<SendOpen>();
        w->setServerIp(QStringLiteral("10.0.0.1"));
        w->setIsCiclicoDWN(true);
        w->setOPENCMDdwn(QStringLiteral("*1*1*%1##").arg(11 + i % 80));
        widgets.push_back(std::move(w));
    }
    for (int i = 0; i < n / 10; ++i) {
        auto c = std::make_unique<OpenClock>();
        c->setServerIp(QStringLiteral("10.0.0.1"));
        c->setWhichData(1);
        widgets.push_back(std::move(c));
    }
    ClassZBL* link = static_cast<SendOpen*>(widgets.front().get())->ZBLConnection();
    for (auto _ : state)
        emit link->RXOpenCmd(QStringLiteral("MON"), QStringLiteral("10.0.0.1"),
                             QStringLiteral("20000"), QString(), kText, QString());
    state.SetItemsProcessed(state.iterations() * qint64(widgets.size()));
}
BENCHMARK(BM_DispatchToFrameButtonsAndClocks)->Arg(100)->Arg(1000);

} // namespace
