// The bus link hands each widget only the frames that may address it. These
// tests hold real widgets of the kinds that name what addresses them against
// the same widgets taking every frame, through the real bus link.
#include "tests/widgets/WidgetTestEnv.h"

#include "app/Helpers.h"
#include "platform/GSlider.h"
#include "widgets/lighting/AttLuciZBL30.h"
#include "widgets/lighting/ComandoZBL30.h"
#include "widgets/lighting/MovimentatoreZBL30.h"
#include "widgets/sound/Ampli.h"
#include "widgets/thermo/Sonda.h"

#include <QProgressBar>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr const char* kIndexed = "10.0.0.1";
constexpr const char* kEveryFrame = "10.0.0.2";

// The same kind handed every frame of its gateway, as every widget was
// before the index: the reference the index is held against.
template <typename Kind> class TakesEveryFrame : public Kind
{
protected:
    FrameInterest frameInterest() const override { return FrameInterest::everyFrame(); }
};

// What a widget shows, as text.
QString stateOf(QWidget* w)
{
    if (auto* a = qobject_cast<AttLuciZBL30*>(w))
        return QStringLiteral("light %1 %2 %3")
            .arg(a->Status())
            .arg(a->levelBar() ? a->levelBar()->value() : -1)
            .arg(a->levelBar() ? a->levelBar()->toolTip() : QString());
    if (auto* m = qobject_cast<MovimentatoreZBL30*>(w))
        return QStringLiteral("shutter %1").arg(m->Status());
    if (auto* c = qobject_cast<ComandoZBL30*>(w)) {
        const HalfCommand& d = c->commandMode().DownCommand;
        return QStringLiteral("button %1 %2 %3 %4")
            .arg(d.What, d.AltWhat)
            .arg(c->slider()->value())
            .arg(c->commandConfig().M);
    }
    if (auto* s = qobject_cast<Sonda*>(w))
        return QStringLiteral("probe %1 %2 %3 %4 %5 %6")
            .arg(s->T_Measure())
            .arg(s->T_SetPoint())
            .arg(s->T_SetPoint_OffSet())
            .arg(s->T_Offset())
            .arg(s->T_Mode())
            .arg(s->Status());
    if (auto* p = qobject_cast<Ampli*>(w))
        return QStringLiteral("amplifier %1 %2").arg(p->Status()).arg(p->volume());
    return QStringLiteral("?");
}

// Two plants of the same widgets, one on each gateway: on kIndexed each
// takes what its interest names, on kEveryFrame every frame.
struct TwinPlants
{
    std::vector<std::unique_ptr<DeviceWidget>> indexed, everyFrame;
    QStringList indexedChanges, everyFrameChanges; // "widget:state", in order
    QStringList wheres;                            // the WHEREs the widgets answer to

    template <typename Kind, typename Setup> void add(Setup setup)
    {
        auto a = std::make_unique<Kind>();
        auto b = std::make_unique<TakesEveryFrame<Kind>>();
        setup(*a, QString::fromLatin1(kIndexed));
        setup(*b, QString::fromLatin1(kEveryFrame));
        const int n = int(indexed.size());
        if constexpr (std::is_base_of_v<LightingDevice, Kind>) {
            QObject::connect(a.get(), &LightingDevice::ChangeStato,
                             [this, n](int s) { indexedChanges << QStringLiteral("%1:%2").arg(n).arg(s); });
            QObject::connect(b.get(), &LightingDevice::ChangeStato, [this, n](int s) {
                everyFrameChanges << QStringLiteral("%1:%2").arg(n).arg(s);
            });
        }
        indexed.push_back(std::move(a));
        everyFrame.push_back(std::move(b));
    }
};

void lightingAddress(LightingDevice& w, const QString& host, int A, int PL, int M,
                     const QString& groups, int level, int iface, bool fromStore)
{
    if (fromStore) {
        PropertyBag bag;
        bag.set("ServerIp", host);
        bag.set("Configuratore_A", QString::number(A));
        bag.set("Configuratore_PL", QString::number(PL));
        bag.set("Configuratore_M", QString::number(M));
        bag.set("Gruppi", groups);
        bag.set("LIVELLO", QString::number(level));
        bag.set("ADDINTERFACCIA", QString::number(iface));
        w.ReadProperties(bag);
        return;
    }
    w.setServerIp(host);
    w.setConfiguratore_A(A);
    w.setConfiguratore_PL(PL);
    w.setConfiguratore_M(M);
    w.setGruppi(groups);
    w.setLivelloZBL(level);
    w.setAddInterFaceZBL(iface);
}

} // namespace

class FrameDispatch : public WidgetTest
{
};

TEST_F(FrameDispatch, TheIndexChangesTheSameWidgetsInTheSameOrderAsEveryFrameToEveryWidget)
{
    std::mt19937 rnd(20261229);
    auto pick = [&rnd](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rnd); };
    const QStringList groupLists = {"", "|3|", "|3|12|", "|1|2|3|", "||5|", "|12|", "|7||"};
    TwinPlants p;
    for (int i = 0; i < 360; ++i) {
        const int A = pick(0, 3) == 0 ? (pick(0, 1) ? 0 : 10) : pick(1, 9);
        const int PL = pick(0, 15);
        const int M = pick(0, 3) == 0 ? pick(1, 3) : 0;
        const QString groups = groupLists[pick(0, int(groupLists.size()) - 1)];
        const int level = pick(0, 2) == 0 ? 4 : 3;
        const int iface = pick(0, 3);
        const bool fromStore = pick(0, 1) == 1;
        p.wheres << MakeWhereAPL(A, PL) << QString::number(A) << "0" + MakeWhereAPL(A, PL);
        switch (i % 6) {
        case 0:
        case 1: {
            const int attMode = pick(0, 2);
            p.add<AttLuciZBL30>([&](AttLuciZBL30& w, const QString& host) {
                lightingAddress(w, host, A, PL, M, groups, level, iface, fromStore);
                w.setAttMode(attMode);
            });
            break;
        }
        case 2:
            p.add<MovimentatoreZBL30>([&](MovimentatoreZBL30& w, const QString& host) {
                lightingAddress(w, host, A, PL, M, groups, level, iface, fromStore);
            });
            break;
        case 3: {
            // Toggles (special 0, mode 0) and dimmers with a slider (special 3)
            // at every address form, the auxiliary one (WHO 9) included.
            const int cA = pick(0, 3) == 0 ? pick(12, 15) : pick(0, 10), cPL = pick(0, 9);
            const int cM = pick(0, 1) ? 0 : pick(1, 9), cSPE = cM == 0 ? 0 : 3;
            const bool slider = pick(0, 1), follow = pick(0, 1);
            p.add<ComandoZBL30>([&](ComandoZBL30& w, const QString& host) {
                w.setServerIp(host);
                w.setConfiguratore_A(cA);
                w.setConfiguratore_PL(cPL);
                w.setConfiguratore_M(cM);
                w.setConfiguratore_SPE(cSPE);
                w.setLivelloZBL(level);
                w.setAddInterFaceZBL(iface);
                w.setVediSlider(slider);
                w.setSeguiDimmer(follow);
                p.wheres << w.commandMode().DownCommand.Where;
            });
            break;
        }
        case 4: {
            const int ZA = pick(0, 9), ZB = pick(0, 9), MOD = pick(0, 1), SLA = pick(0, 8);
            p.add<Sonda>([&](Sonda& w, const QString& host) {
                w.setServerIp(host);
                w.setConfiguratore_ZA(ZA);
                w.setConfiguratore_ZB(ZB);
                w.setConfiguratore_MOD(MOD);
                w.setConfiguratore_SLA(SLA);
                p.wheres << w.address().zoneText() << w.address().slaveText();
            });
            break;
        }
        default: {
            const int aA = pick(0, 9), aPF = pick(0, 15);
            p.add<Ampli>([&](Ampli& w, const QString& host) {
                w.setServerIp(host);
                w.setConfiguratore_A(aA);
                w.setConfiguratore_PF(aPF);
                p.wheres << w.where();
            });
            break;
        }
        }
    }
    raiseOnline(true);

    // Every WHERE form: the widgets' own, general, ambients, groups, with
    // level and interface, numeric variants and malformed ones.
    QStringList wheres = p.wheres;
    wheres << "0" << "00" << "100" << "10" << "#" << "#3" << "#12" << "#5" << "#3|12" << "#|5"
           << "#1#2#3#4" << "#3#4#02" << "#12#4#01" << "#5#3" << "" << "abc" << " 11" << "11.0"
           << "1e1" << "&H0B" << "-0";
    for (int a = 1; a <= 9; ++a)
        wheres << QString::number(a);
    const int ownCount = int(p.wheres.size());
    for (int i = 0; i < ownCount; i += 3) {
        wheres << p.wheres[i] + "#4#0" + QString::number(pick(0, 3));
        wheres << p.wheres[i] + "#3";
        wheres << p.wheres[i] + "#4";
    }
    auto where = [&] { return wheres[pick(0, int(wheres.size()) - 1)]; };
    auto any = [&](const QStringList& l) { return l[pick(0, int(l.size()) - 1)]; };
    auto frame = [&]() -> QString {
        switch (pick(0, 13)) {
        case 0:
        case 1:
            return "*1*" + any({"0", "1", "2", "5", "10", "11", "18", "19", "1#2", "30"}) + "*" +
                   where() + "##";
        case 2:
            return "*#1*" + where() + "*" + any({"1", "#1", "01", "2", "1a"}) + "*" +
                   any({"100", "150", "175", "abc", ""}) + any({"", "*5"}) + "##";
        case 3:
            return "*#1*" + where() + "*1##"; // a dimension reply without its value
        case 4:
        case 5:
            return "*2*" + any({"0", "1", "2", "3"}) + "*" + where() + "##";
        case 6:
            return "*9*" + any({"0", "1", "2"}) + "*" + where() + "##";
        case 7:
            return "*4*" + any({"1", "102", "303"}) + "*" + where() + "##";
        case 8:
            return "*#4*" + where() + "*" + any({"0", "12", "13", "14", "20"}) + "*" +
                   any({"0215", "1025", "3", "21"}) + "##";
        case 9:
            return "*16*" + any({"3", "13", "0"}) + "*" + where() + "##";
        case 10:
            return "*#16*" + where() + "*" + any({"1", "5"}) + "*" + any({"12", "31", "x"}) + "##";
        case 11:
            return any({"*1*1##", "*1*1*12", "**##", "*#*1##", "junk##", "*#13**15##", "*1**##",
                        "*##", " \r\n"});
        default:
            return "*" + any({"1", "2", "#1", "4", "#4", "16", "#16", "9", "5"}) + "*" +
                   any({"0", "1"}) + "*" + where() + "*" + where() + "##";
        }
    };

    for (int t = 0; t < 1500; ++t) {
        QString text;
        const int frames = pick(1, 4);
        for (int f = 0; f < frames; ++f)
            text += frame();
        if (pick(0, 9) == 0)
            text += "*1*1*1"; // cut off
        receiveMonitor(kIndexed, text);
        receiveMonitor(kEveryFrame, text);
        ASSERT_EQ(p.indexedChanges, p.everyFrameChanges) << "text " << t << ": " << text.toStdString();
        for (std::size_t w = 0; w < p.indexed.size(); ++w)
            ASSERT_EQ(stateOf(p.indexed[w].get()), stateOf(p.everyFrame[w].get()))
                << "widget " << w << ", text " << t << ": " << text.toStdString();
    }
    // The table reached the widgets: many states changed.
    EXPECT_GT(p.indexedChanges.size(), 300);
}
