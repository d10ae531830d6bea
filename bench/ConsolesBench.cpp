// One refresh of the load console: every load widget of every sheet is
// looked at to find the eight loads of the chosen gateway.
#include "buslink/RunSheets.h"
#include "consoles/ConsoleHost.h"
#include "consoles/frmCarichi.h"
#include "widgets/devices/ElettroDLNK.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

class Sheets : public RunSheets
{
public:
    int sheetSlots() const override { return 30; }
    bool hasSheet(int slot) const override { return slot >= 1 && slot <= int(m_sheets.size()); }
    QString sheetCaption(int slot) const override { return QString::number(slot); }
    QVector<RunElement> controls(int slot) const override
    {
        return hasSheet(slot) ? m_sheets[std::size_t(slot - 1)] : QVector<RunElement>();
    }
    std::vector<QVector<RunElement>> m_sheets;
};

class Host : public ConsoleHost
{
public:
    const RunSheets& sheets() const override { return m_sheets; }
    std::optional<int> plantMedium() const override { return 2; }
    QWidget* mainWindow() const override { return nullptr; }
    void LoadAllarmi() override {}
    void DoEvents() override {}
    Sheets m_sheets;
};

// 30 sheets of N loads each; the loads spread over 32 gateways.
void BM_LoadConsoleRefresh(benchmark::State& state)
{
    const int perSheet = int(state.range(0));
    Host host;
    std::vector<std::unique_ptr<ElettroDLNK>> loads;
    for (int s = 0; s < 30; ++s) {
        QVector<RunElement> sheet;
        for (int i = 0; i < perSheet; ++i) {
            auto w = std::make_unique<ElettroDLNK>();
            w->setServerIp(QStringLiteral("10.0.0.%1").arg(i % 32));
            w->setADDCarico(1 + i % 8);
            sheet.append(RunElement{QStringLiteral("ElettroDLNK"), i + 1, nullptr, w.get()});
            loads.push_back(std::move(w));
        }
        host.m_sheets.m_sheets.push_back(sheet);
    }
    frmCarichi console(host);
    console.Load();
    console.ChageWS(QStringLiteral("10.0.0.5"), QString());
    for (auto _ : state)
        console.tmrRefresh_Timer();
    state.SetItemsProcessed(state.iterations() * 30 * perSheet);
}
BENCHMARK(BM_LoadConsoleRefresh)->Arg(10)->Arg(100);

} // namespace
