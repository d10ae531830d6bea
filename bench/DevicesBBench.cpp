// Received texts reaching the contact interfaces and the burglar-alarm unit:
// every contact of a gateway looks at every text of that gateway.
#include "buslink/ClassZBL.h"
#include "widgets/devices/AlarmUnitState.h"
#include "widgets/devices/PPTSTAT.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

// Contact 3 goes ON and OFF by turns; the other frames are for no contact.
const QString kContactText[] = {
    QStringLiteral("*25*31#1*33##*1*0*0213##*25*32*3120##*#1*47*1*150##*5*8##"),
    QStringLiteral("*25*32#1*33##*1*0*0213##*25*32*3120##*#1*47*1*150##*5*8##"),
};

// One monitor text handed to N contacts of its gateway.
void BM_DispatchToContacts(benchmark::State& state)
{
    const int n = int(state.range(0));
    std::vector<std::unique_ptr<PPTSTAT>> contacts;
    for (int i = 0; i < n; ++i) {
        contacts.push_back(std::make_unique<PPTSTAT>());
        contacts.back()->setServerIp(QStringLiteral("10.0.0.1"));
        contacts.back()->setNumContact(i % 256);
    }
    ClassZBL* link = contacts.front()->ZBLConnection();
    int turn = 0;
    for (auto _ : state)
        emit link->RXOpenCmd(QStringLiteral("MON"), QStringLiteral("10.0.0.1"),
                             QStringLiteral("20000"), QString(), kContactText[turn++ & 1],
                             QString());
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_DispatchToContacts)->Arg(100)->Arg(1000);

// The decoding of a burst of alarm frames by one unit.
void BM_AlarmUnitDecode(benchmark::State& state)
{
    const QString text = QStringLiteral(
        "*5*1##*5*9##*5*12*#3##*5*15*#2##*5*11*#4##*5*8##*5*13*#3##*5*18*#4##*5*4##*5*5##");
    AlarmUnitState::Unit unit;
    AlarmUnitState::reset(unit, true, QString());
    for (auto _ : state)
        benchmark::DoNotOptimize(AlarmUnitState::decode(unit, text));
}
BENCHMARK(BM_AlarmUnitDecode);

} // namespace
