// The bus link hands each widget only the frames that may address it. These
// tests hold real widgets of the kinds that name what addresses them against
// the same widgets taking every frame, through the real bus link.
#include "tests/widgets/WidgetTestEnv.h"

#include "app/Helpers.h"
#include "platform/GSlider.h"
#include "widgets/lighting/AttLuciZBL30.h"
#include "widgets/lighting/ComandoZBL30.h"
#include "widgets/lighting/MovimentatoreZBL30.h"
#include "widgets/sensor/Luxmetro.h"
#include "widgets/sound/Ampli.h"
#include "widgets/thermo/Sonda.h"

#include <QProgressBar>
#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace {

// Two hosts, so each plant hangs on a gateway of its own and a text sent to one is not heard by
// the other.
constexpr const char* kIndexed = "10.0.0.1";
constexpr const char* kEveryFrame = "10.0.0.2";

// The same kind handed every frame of its gateway, as every widget was
// before the index: the reference the index is held against.
template <typename Kind> class TakesEveryFrame : public Kind
{
protected:
    // Only the interest differs from Kind. What the widget then does with a frame is Kind's own
    // code, so a difference between twins points at the choice of frames.
    FrameInterest frameInterest() const override { return FrameInterest::everyFrame(); }
};

// What a widget shows, as text.
QString stateOf(QWidget* w)
{
    // qobject_cast also accepts a TakesEveryFrame twin, as it derives from the kind, so both twins
    // go through the same branch. A missing level bar reads as -1 with an empty tip.
    if (auto* a = qobject_cast<AttLuciZBL30*>(w))
        return QStringLiteral("light %1 %2 %3")
            .arg(a->Status())
            .arg(a->levelBar() ? a->levelBar()->value() : -1)
            .arg(a->levelBar() ? a->levelBar()->toolTip() : QString());
    if (auto* m = qobject_cast<MovimentatoreZBL30*>(w))
        return QStringLiteral("shutter %1").arg(m->Status());
    if (auto* c = qobject_cast<ComandoZBL30*>(w)) {
        // A button is judged by what its lower half would send next, which a followed frame can
        // alter, along with its slider value and M.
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
    if (auto* x = qobject_cast<Luxmetro*>(w))
        return QStringLiteral("sensor %1 %2 %3")
            .arg(x->luxText())
            .arg(x->presenceHoldTime())
            .arg(x->lastPresence().isValid());
    if (auto* p = qobject_cast<Ampli*>(w))
        return QStringLiteral("amplifier %1 %2").arg(p->Status()).arg(p->volume());
    // A kind without a branch above gives "?" for both twins, so their comparison would pass
    // whatever they did. A kind added to the plants needs its own branch.
    return QStringLiteral("?");
}

// Two plants of the same widgets, one on each gateway: on kIndexed each
// takes what its interest names, on kEveryFrame every frame.
struct TwinPlants
{
    // Index n in one list is the twin of index n in the other; add() keeps them in step by pushing
    // to both.
    std::vector<std::unique_ptr<DeviceWidget>> indexed, everyFrame;
    QStringList indexedChanges, everyFrameChanges; // "widget:state", in order
    QStringList wheres;                            // the WHEREs the widgets answer to

    // setup runs twice, once for each twin. Random values must therefore be drawn before the call
    // and captured; a draw inside setup would give the twins different settings.
    template <typename Kind, typename Setup> void add(Setup setup)
    {
        auto a = std::make_unique<Kind>();
        auto b = std::make_unique<TakesEveryFrame<Kind>>();
        setup(*a, QString::fromLatin1(kIndexed));
        setup(*b, QString::fromLatin1(kEveryFrame));
        // Taken before the push, so it is the index both twins are about to get, and their change
        // lists can be compared entry by entry.
        const int n = int(indexed.size());
        // Kinds that do not derive from LightingDevice have no ChangeStato to record here; the
        // test compares them through stateOf alone.
        if constexpr (std::is_base_of_v<LightingDevice, Kind>) {
            QObject::connect(a.get(), &LightingDevice::ChangeStato, [this, n](int s) {
                indexedChanges << QStringLiteral("%1:%2").arg(n).arg(s);
            });
            QObject::connect(b.get(), &LightingDevice::ChangeStato, [this, n](int s) {
                everyFrameChanges << QStringLiteral("%1:%2").arg(n).arg(s);
            });
        }
        indexed.push_back(std::move(a));
        everyFrame.push_back(std::move(b));
    }
};

// Gives a light or shutter the same values by one of two routes, the store read or the setters,
// since an address has to reach the index by either.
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
    // The fixed seed makes a failure repeatable. Adding, removing or moving a draw shifts all that
    // follow, so the plants and texts become different ones.
    std::mt19937 rnd(20261229);
    auto pick = [&rnd](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rnd); };
    const QStringList groupLists = {"", "|3|", "|3|12|", "|1|2|3|", "||5|", "|12|", "|7||"};
    TwinPlants p;
    for (int i = 0; i < 420; ++i) {
        // One widget in four gets an A at the edge, 0 or 10; the rest get 1 to 9.
        const int A = pick(0, 3) == 0 ? (pick(0, 1) ? 0 : 10) : pick(1, 9);
        const int PL = pick(0, 15);
        const int M = pick(0, 3) == 0 ? pick(1, 3) : 0;
        const QString groups = groupLists[pick(0, int(groupLists.size()) - 1)];
        const int level = pick(0, 2) == 0 ? 4 : 3;
        const int iface = pick(0, 3);
        const bool fromStore = pick(0, 1) == 1;
        // Three forms for each round: the point, its A alone, and the point with a zero in front.
        // They are added even in rounds whose widget draws other address values, so some frames
        // may find no widget.
        p.wheres << MakeWhereAPL(A, PL) << QString::number(A) << "0" + MakeWhereAPL(A, PL);
        // 420 rounds over seven cases give 120 AttLuciZBL30 and 60 of each other kind.
        switch (i % 7) {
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
            // SPE follows from M: M 0 goes with SPE 0, and M 1 to 9 with SPE 3.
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
                // Read back once all the setters have run, because the button works its WHERE out
                // from them. As setup runs for both twins, the WHERE enters the list twice, which
                // only makes it likelier to be drawn.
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
                // The probe's zone and slave texts depend on the four values above, so they are
                // read last.
                p.wheres << w.address().zoneText() << w.address().slaveText();
            });
            break;
        }
        case 5: {
            const bool lux = pick(0, 1);
            p.add<Luxmetro>([&](Luxmetro& w, const QString& host) {
                w.setServerIp(host);
                w.setConfiguratore_A(A);
                w.setConfiguratore_PL(PL);
                w.setGruppi(groups);
                w.setLivelloZBL(level);
                w.setAddInterFaceZBL(iface);
                w.setShowLux(lux);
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
    // Raised once all the widgets exist, as a signal reaches only what is connected when it is
    // emitted.
    raiseOnline(true);

    // Every WHERE form: the widgets' own, general, ambients, groups, with
    // level and interface, numeric variants and malformed ones.
    QStringList wheres = p.wheres;
    wheres << "0"
           << "00"
           << "100"
           << "10"
           << "#"
           << "#3"
           << "#12"
           << "#5"
           << "#3|12"
           << "#|5"
           << "#1#2#3#4"
           << "#3#4#02"
           << "#12#4#01"
           << "#5#3"
           << ""
           << "abc"
           << " 11"
           << "11.0"
           << "1e1"
           << "&H0B"
           << "-0";
    for (int a = 1; a <= 9; ++a)
        wheres << QString::number(a);
    // Every third WHERE is also tried with endings. For "11" this adds "11#4#00" to "11#4#03" by
    // the draw, then "11#3" and "11#4", so that level and interface matter as well as the point.
    const int ownCount = int(p.wheres.size());
    for (int i = 0; i < ownCount; i += 3) {
        wheres << p.wheres[i] + "#4#0" + QString::number(pick(0, 3));
        wheres << p.wheres[i] + "#3";
        wheres << p.wheres[i] + "#4";
    }
    auto where = [&] { return wheres[pick(0, int(wheres.size()) - 1)]; };
    // Returns a copy of the entry, so the list may be a temporary, as it is in the calls below.
    auto any = [&](const QStringList& l) { return l[pick(0, int(l.size()) - 1)]; };
    // Fifteen equally likely draws; kinds of frame with two case labels come twice as often, and
    // 13 and 14 fall to the default.
    auto frame = [&]() -> QString {
        switch (pick(0, 14)) {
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
            // Joins a head, a WHERE and a tail that need not belong together, then at times a
            // whole second frame with a WHERE of its own, for instance
            // "*#1*11*6*120##*#1*12*7*0*1*5##".
            return any({"*1*34*", "*1*34#1*", "*#1*"}) + where() +
                   any({"##", "*6*120##", "*5*2##"}) + any({"", "*#1*" + where() + "*7*0*1*5##"});
        case 12:
            // Pieces with empty fields or no proper end. "*1*1*12" has no "##", so it runs into
            // whatever frame is appended after it.
            return any({"*1*1##", "*1*1*12", "**##", "*#*1##", "junk##", "*#13**15##", "*1**##",
                        "*##", " \r\n"});
        default:
            // An address stands in both of the last two fields, while 0 or 1 takes the place where
            // a "#1" frame has its WHERE. An index that reads the wrong field picks other widgets
            // than the reference does.
            return "*" + any({"1", "2", "#1", "4", "#4", "16", "#16", "9", "5"}) + "*" +
                   any({"0", "1"}) + "*" + where() + "*" + where() + "##";
        }
    };

    for (int t = 0; t < 1500; ++t) {
        QString text;
        const int frames = pick(1, 4);
        for (int f = 0; f < frames; ++f)
            text += frame();
        // About one text in ten ends in an unfinished frame. Both gateways get the same tail, so
        // both plants must still agree afterwards.
        if (pick(0, 9) == 0)
            text += "*1*1*1"; // cut off
        // Both plants get the identical text before anything is compared; a text given to one
        // alone would set them apart for the rest of the run.
        receiveMonitor(kIndexed, text);
        receiveMonitor(kEveryFrame, text);
        // The lists grow over the whole run, so this checks the order of changes as well as their
        // number. ASSERT stops at the first text that parts them, which is the one printed.
        ASSERT_EQ(p.indexedChanges, p.everyFrameChanges)
            << "text " << t << ": " << text.toStdString();
        // Finds differences that raise no ChangeStato, such as a level, a temperature or a volume.
        for (std::size_t w = 0; w < p.indexed.size(); ++w)
            ASSERT_EQ(stateOf(p.indexed[w].get()), stateOf(p.everyFrame[w].get()))
                << "widget " << w << ", text " << t << ": " << text.toStdString();
    }
    // The table reached the widgets: many states changed.
    EXPECT_GT(p.indexedChanges.size(), 300);
}

namespace {

// The gateway is set first and the address after it, so even this helper relies on the index
// hearing of changes made after the widget joined its gateway.
std::unique_ptr<AttLuciZBL30> light(int A, int PL, const char* host = kIndexed)
{
    auto w = std::make_unique<AttLuciZBL30>();
    w->setServerIp(host);
    w->setConfiguratore_A(A);
    w->setConfiguratore_PL(PL);
    return w;
}

} // namespace

TEST_F(FrameDispatch, EveryChangeOfAnAddressReachesTheIndexBeforeTheNextText)
{
    // By setter, by the store read and by a change that only the kind works
    // out (the button's WHERE from its configurators).
    auto l = light(1, 1);
    receiveMonitor(kIndexed, "*1*1*11##");
    EXPECT_EQ(l->Status(), AttLuciZBL30::On);
    // The light is on and moves from 11 to 12. The off frame for 11 must now pass it by, and the
    // one for 12 must reach it.
    l->setConfiguratore_PL(2);
    receiveMonitor(kIndexed, "*1*0*11##");
    EXPECT_EQ(l->Status(), AttLuciZBL30::On);
    receiveMonitor(kIndexed, "*1*0*12##");
    EXPECT_EQ(l->Status(), AttLuciZBL30::Off);
    l->setGruppi("|7|");
    receiveMonitor(kIndexed, "*1*1*#7##");
    EXPECT_EQ(l->Status(), AttLuciZBL30::On);
    l->setConfiguratore_M(1); // no longer takes the general address
    receiveMonitor(kIndexed, "*1*0*0##");
    EXPECT_EQ(l->Status(), AttLuciZBL30::On);
    l->setConfiguratore_M(0);
    receiveMonitor(kIndexed, "*1*0*0##");
    EXPECT_EQ(l->Status(), AttLuciZBL30::Off);
    PropertyBag bag;
    bag.set("ServerIp", kIndexed);
    bag.set("Configuratore_A", "3");
    bag.set("Configuratore_PL", "4");
    // The store read moves the same light from point 12 to 34, with no setter called.
    l->ReadProperties(bag);
    receiveMonitor(kIndexed, "*1*1*34##");
    EXPECT_EQ(l->Status(), AttLuciZBL30::On);

    // The probe, the amplifier and the button (a toggle) follow a frame to
    // their address, and after a move one to the new address.
    struct Member
    {
        // A property by name, so that one loop can address three kinds that share no address
        // setters.
        const char* name;
        int value;
    };
    struct Case
    {
        std::function<std::unique_ptr<DeviceWidget>()> make;
        QList<Member> address;
        // The two frames of a case carry different values, 0215 then 0200, 10 then 12, 1 then 0,
        // because the loop notices a frame only by a change in stateOf.
        const char* first;
        Member moved;
        const char* second;
    } cases[] = {
        {[] { return std::make_unique<Sonda>(); },
         {{"Configuratore_ZA", 1}, {"Configuratore_ZB", 2}},
         "*#4*12*0*0215##",
         {"Configuratore_ZB", 3},
         "*#4*13*0*0200##"},
        {[] { return std::make_unique<Ampli>(); },
         {{"Configuratore_A", 1}, {"Configuratore_PF", 2}},
         "*#16*12*1*10##",
         {"Configuratore_PF", 3},
         "*#16*13*1*12##"},
        {[] { return std::make_unique<ComandoZBL30>(); },
         {{"Configuratore_A", 2}, {"Configuratore_PL", 3}},
         "*1*1*23##",
         {"Configuratore_PL", 4},
         "*1*0*24##"},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<DeviceWidget> w = c.make();
        w->setServerIp(kIndexed);
        // Set after the gateway, so each member is a change the index has to learn of. ASSERT also
        // catches a name the widget does not know.
        for (const Member& m : c.address)
            ASSERT_TRUE(w->setMember(m.name, m.value));
        // Taken after the address is set, so that the difference seen next comes from the frame
        // and not from the setup.
        const QString before = stateOf(w.get());
        receiveMonitor(kIndexed, c.first);
        const QString followed = stateOf(w.get());
        EXPECT_NE(followed, before) << c.first;
        ASSERT_TRUE(w->setMember(c.moved.name, c.moved.value));
        receiveMonitor(kIndexed, c.second);
        EXPECT_NE(stateOf(w.get()), followed) << c.second;
    }
}

TEST_F(FrameDispatch, WidgetsHearATextInTheOrderTheyRegistered)
{
    auto first = light(1, 1), second = light(1, 2), third = light(1, 1);
    QStringList order;
    // The name is copied into the handler, which runs long after the loop variable is gone.
    for (auto [w, name] :
         {std::pair{first.get(), "first"}, {second.get(), "second"}, {third.get(), "third"}})
        QObject::connect(w, &LightingDevice::ChangeStato, [&order, name](int) { order << name; });
    // The frame of the second comes first in the text: the widgets are still
    // called in their order, each with its frames in the text's order.
    receiveMonitor(kIndexed, "*1*1*12##*1*1*11##");
    // Going by the text, 12 before 11, would give second, first, third.
    EXPECT_EQ(order, QStringList({"first", "second", "third"}));
    // Away and back: registered anew, it comes last.
    first->setServerIp("10.0.0.9");
    first->setServerIp(kIndexed);
    order.clear();
    // Off this time, since the first text switched the lights on. The frame for 11 leads, yet the
    // light of point 12 is called first, as it now stands first in the order.
    receiveMonitor(kIndexed, "*1*0*11##*1*0*12##");
    EXPECT_EQ(order, QStringList({"second", "third", "first"}));
}

TEST_F(FrameDispatch, WidgetsThatGoMoveOrChangeTheirAddressDuringATextAreSafe)
{
    // Five lights of point 11; the first, when switched, destroys the
    // second, sends the third to another gateway, gives the fourth another
    // point and makes a new light of point 11.
    std::vector<std::unique_ptr<AttLuciZBL30>> l;
    // Made in this order, so l[0] is called first and its handler runs while the other four still
    // wait for their turn.
    for (int i = 0; i < 5; ++i)
        l.push_back(light(1, 1));
    std::unique_ptr<AttLuciZBL30> late;
    QObject::connect(l[0].get(), &LightingDevice::ChangeStato, [&](int) {
        // Later texts for point 11 switch l[0] again. Without this return, the on frame near the
        // end would replace late with a new light that had missed the text, and late would read as
        // off.
        if (late)
            return;
        // Destroyed while the text is being handed out; l[1] is null from here on and must not be
        // read below.
        l[1].reset();
        l[2]->setServerIp("10.0.0.9");
        l[3]->setConfiguratore_PL(2);
        late = light(1, 1);
    });
    receiveMonitor(kIndexed, "*1*1*11##");
    EXPECT_EQ(l[2]->Status(), AttLuciZBL30::Off); // it was on its way to the other gateway
    EXPECT_EQ(l[3]->Status(), AttLuciZBL30::Off); // its own rule with its new point
    EXPECT_EQ(l[4]->Status(), AttLuciZBL30::On);
    EXPECT_EQ(late->Status(), AttLuciZBL30::Off); // made after the text came
    // The next texts find each where it is now.
    receiveMonitor(kIndexed, "*1*1*12##");
    EXPECT_EQ(l[3]->Status(), AttLuciZBL30::On);
    receiveMonitor("10.0.0.9", "*1*1*11##");
    EXPECT_EQ(l[2]->Status(), AttLuciZBL30::On);
    // late has been off since it was made, so it is the on frame after this one that shows it is
    // being reached.
    receiveMonitor(kIndexed, "*1*0*11##");
    EXPECT_EQ(late->Status(), AttLuciZBL30::Off);
    receiveMonitor(kIndexed, "*1*1*11##");
    EXPECT_EQ(late->Status(), AttLuciZBL30::On);
    EXPECT_EQ(l[4]->Status(), AttLuciZBL30::On);
}
