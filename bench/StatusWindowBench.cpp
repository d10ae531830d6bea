// One refresh of the gateway state-update window: every gateway of the
// registry gives its row and the three summary lines are rewritten.
#include "app/AppState.h"
#include "buslink/WebServer.h"
#include "consoles/frmStatus.h"

#include <benchmark/benchmark.h>

namespace {

void BM_StatusWindowRefresh(benchmark::State& state)
{
    auto registry = std::make_shared<WebServers>();
    for (int i = 0; i < state.range(0); ++i) {
        WebServer& w = registry->Add();
        w.IP = QStringLiteral("10.0.0.%1").arg(i + 1);
        w.IsOnLine = i % 4 != 0;
        w.TotalSys2UPD = 5;
        w.SysStepUPD = i % 5;
        w.CounterStepUPD = 4;
        w.FrameStepUPD = 3;
        w.Obj4Step = 20;
        w.CurObjStep = i % 20;
    }
    gl().glWebServers = registry;
    frmStatus window(nullptr);
    window.InitGrid();
    for (auto _ : state)
        window.Timer1_Timer();
    gl().glWebServers.reset();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StatusWindowRefresh)->Arg(32);

} // namespace
