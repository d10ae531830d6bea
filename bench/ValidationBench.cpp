// The project check over a large project: 30 sheets of light actuators, every
// address used on two sheets, so that every widget has one clone to find.
#include "validation/ProjectCheck.h"
#include "widgets/lighting/AttLuciZBL30.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

class Sheets : public RunSheets
{
public:
    Sheets(int sheets, int perSheet)
    {
        m_controls.resize(sheets + 1);
        for (int s = 1; s <= sheets; ++s) {
            for (int i = 0; i <= perSheet; ++i) {
                auto w = std::make_unique<AttLuciZBL30>();
                w->setServerIp(QStringLiteral("10.0.0.%1").arg(1 + s % 4));
                // Sheets s and s + 4 share a gateway and the addresses.
                w->setConfiguratore_A(1 + i / 16 % 9);
                w->setConfiguratore_PL(1 + i % 15);
                w->setConfiguratore_G1((s / 4) % 2);
                m_controls[s].append(RunElement{QStringLiteral("AttLuciW"), i, nullptr, w.get()});
                m_owned.push_back(std::move(w));
            }
        }
    }
    int sheetSlots() const override { return int(m_controls.size()) - 1; }
    bool hasSheet(int slot) const override { return slot >= 1 && slot < m_controls.size(); }
    QString sheetCaption(int slot) const override { return QString::number(slot); }
    QVector<RunElement> controls(int slot) const override { return m_controls.value(slot); }

private:
    QVector<QVector<RunElement>> m_controls;
    std::vector<std::unique_ptr<QObject>> m_owned;
};

void BM_ProjectCheck(benchmark::State& state)
{
    const Sheets sheets(30, int(state.range(0)));
    for (auto _ : state) {
        CheckOutcome out;
        benchmark::DoNotOptimize(CheckClones(sheets, [] { return 2; }, nullptr, out));
    }
    state.SetItemsProcessed(state.iterations() * 30 * state.range(0));
}
BENCHMARK(BM_ProjectCheck)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);

} // namespace
