// The state-update sequencer, tick by tick, with a clock of its own.
#include "buslink/StateUpdateSequencer.h"
#include "buslink/Pelidisc.h"
#include "buslink/RunMode.h"
#include "tests/buslink/BusFixture.h"
#include "tests/buslink/RunModeFakes.h"

#include <gtest/gtest.h>

namespace {

const QString gw = QStringLiteral("10.0.0.1");
const QString pwd = QStringLiteral("p");
const QString model = QStringLiteral("*#13**15##");

// Discovery that answers from a list and takes `costMs` of the fake clock.
struct FakeDiscovery : Pelidisc
{
    bool Refresh() override { return true; }
    QString GetIPFromSysAddress(const QString& sys) override
    {
        asked << sys;
        if (clock)
            *clock += costMs;
        return answers.value(sys.toInt(), QStringLiteral("0.0.0.0"));
    }
    void Stop() override {}
    QHash<int, QString> answers;
    QStringList asked;
    qint64* clock = nullptr;
    int costMs = 0;
};

struct LeaveHost : RunModeHost
{
    int askLeaveMonitoring(bool noCancel) override
    {
        asked << noCancel;
        return 2; // suspend
    }
    QList<bool> asked;
};

class Sequencer : public BusFixture
{
protected:
    void SetUp() override
    {
        BusFixture::SetUp();
        sheets.addSheet(1, "one");
        sequencer = std::make_unique<StateUpdateSequencer>(*plant, sheets);
        sequencer->setClock([this] { return now; });
        gl().glRunMode = true;
        answer = MsgBox::IdOk;
    }
    void TearDown() override
    {
        setRunModeHost(nullptr);
        sequencer.reset();
        BusFixture::TearDown();
    }
    // Registry records (ip, password), the bus service started, and the
    // records online with a forced update as the run start leaves them.
    void start(const QList<QPair<QString, QString>>& gateways)
    {
        for (const auto& [ip, password] : gateways)
            ASSERT_TRUE(put(ip, "20000", password));
        ASSERT_TRUE(zbl->StartBusService());
        for (auto& w : registry()) {
            w->StepUPDInprocess = 0;
            w->FORCE_UPD = true;
            w->Tipo = -1;
        }
        for (const auto& [ip, password] : gateways)
            fakes->find(ip, password)->setLink(1);
    }
    FakeDevice& add(const QString& array, int slot = 1)
    {
        FakeDevice& d = sheets.add(slot, array);
        d.ServerIp = gw;
        d.PwdOpen = pwd;
        return d;
    }
    void tick(int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            sequencer->tmrRequest_Timer();
            now += 4000;
        }
    }
    // The tagged reply of the gateway to its last frame.
    void replyLast(FakeDriver* d)
    {
        ASSERT_FALSE(d->sent.isEmpty());
        d->reply(d->sent.last().text, "*#*1##", d->sent.last().tag);
    }
    QStringList sentTexts(FakeDriver* d) const
    {
        QStringList out;
        for (const auto& s : d->sent)
            out << s.text + (s.tag.isEmpty() ? QString() : " [" + s.tag + "]");
        return out;
    }
    WebServer& record(int i = 0) { return registry().at(i); }

    FakeSheets sheets;
    std::unique_ptr<StateUpdateSequencer> sequencer;
    qint64 now = 1000000;
};

} // namespace

TEST_F(Sequencer, ModelThenSystemsOneByOneThenClosed)
{
    FakeDevice& light = add("AttLuciW");
    light.Configuratore_A = 1;
    light.Configuratore_PL = 1;
    start({{gw, pwd}});
    FakeDriver* d = fakes->find(gw, pwd);
    WebServer& w = record();
    ASSERT_TRUE(w.IsOnLine);
    w.PresA_CHI_1 = QStringList{"", "1"};

    tick(); // the model question
    EXPECT_EQ(sentTexts(d), QStringList{model});
    EXPECT_EQ(w.Tipo, -2);
    d->reply(model, "*#13**15*4##*#*1##", {});
    EXPECT_EQ(w.Tipo, 4);
    EXPECT_TRUE(gl().glGatewaysUpdating);

    tick(); // counting
    EXPECT_EQ(w.TotalSys2UPD, 2);
    ASSERT_TRUE(w.cSys);
    EXPECT_EQ(w.cSys->KeyAt(1), "ILL");
    EXPECT_EQ(w.cSys->KeyAt(2), "PP");

    tick(); // lighting: the ambient
    EXPECT_EQ(sentTexts(d).mid(1), QStringList{"*#1*1## [ILL,1,1]"});
    EXPECT_EQ(w.SysStepUPD, 1);
    EXPECT_EQ(w.CounterStepUPD, 1);
    EXPECT_EQ(w.Obj4Step, 1);
    EXPECT_EQ(w.CurSysUPDstr, GetResString(1859));

    tick(); // the reply is missing: nothing more is sent
    EXPECT_EQ(d->sent.size(), 2);
    replyLast(d);
    EXPECT_EQ(w.FrameStepUPD, 1);

    light.Status = 3; // the ambient request brought no state for it
    tick();           // point to point
    EXPECT_EQ(w.SysStepUPD, 2);
    EXPECT_EQ(sheets.journal, QStringList{"AttLuciW(1)@1: VerStato(11,1,1,1)"});
    EXPECT_EQ(w.CounterStepUPD, 1);
    EXPECT_EQ(w.FrameStepUPD, 0);
    d->reply("*#1*11##", "*1*0*11##*#*1##", "PP,1,1");
    EXPECT_EQ(w.CurSysUPDstr, GetResString(1865));

    tick();
    EXPECT_EQ(w.StepUPDInprocess, 4);
    EXPECT_TRUE(w.FORCE_UPD);
    tick();
    EXPECT_FALSE(w.FORCE_UPD);
    EXPECT_EQ(w.TotalSys2UPD, 0);
    EXPECT_TRUE(gl().glGatewaysUpdating); // FORCE_UPD was still set in that tick
    tick();
    EXPECT_FALSE(gl().glGatewaysUpdating);
    EXPECT_EQ(d->sent.size(), 2); // nothing more asked
    EXPECT_EQ(w.StepUPDInprocess, 4);
}

TEST_F(Sequencer, ModelAskedNineTimesThenTakenAsZero)
{
    start({{gw, pwd}});
    FakeDriver* d = fakes->find(gw, pwd);
    WebServer& w = record();
    for (int k = 1; k <= 9; ++k) {
        tick();
        EXPECT_EQ(w.Tipo, -(k + 1));
    }
    EXPECT_EQ(sentTexts(d), QStringList(9, model));
    tick();
    EXPECT_EQ(w.Tipo, 0);
    EXPECT_EQ(w.TotalSys2UPD, -1);
    tick(); // counting: no widgets, no systems
    EXPECT_EQ(w.TotalSys2UPD, 0);
    tick();
    EXPECT_EQ(w.StepUPDInprocess, 4);
    tick();
    EXPECT_FALSE(w.FORCE_UPD);
    EXPECT_EQ(d->sent.size(), 9);
}

TEST_F(Sequencer, MissingRepliesAreWaitedForWhileTheyComeThenGivenUp)
{
    FakeDevice& sensor = add("LuxmetroW");
    sensor.framesPerRequest = 3;
    add("AttLuciW").Status = 3;
    start({{gw, pwd}});
    FakeDriver* d = fakes->find(gw, pwd);
    WebServer& w = record();
    w.Tipo = 2; // model known
    tick(2);    // counting, then lighting: the sensor's three frames
    ASSERT_EQ(w.SysStepUPD, 1);
    ASSERT_EQ(w.CounterStepUPD, 3);

    // A reply every now and then keeps the system waiting past the bound.
    for (int step = 1; step <= 2; ++step) {
        now += StateUpdateSequencer::DefaultReplyWaitMs - 1000;
        d->reply("*#1*12*6##", "*#*1##", QStringLiteral("ILL,%1,1").arg(step));
        tick();
        EXPECT_EQ(w.SysStepUPD, 1);
    }
    // The last reply never comes: the wait ends and the next system is asked.
    const qint64 lastReply = now - 4000; // the tick that saw step 2
    now = lastReply + StateUpdateSequencer::DefaultReplyWaitMs - 1;
    tick();
    EXPECT_EQ(w.SysStepUPD, 1);
    now = lastReply + StateUpdateSequencer::DefaultReplyWaitMs;
    tick();
    EXPECT_EQ(w.SysStepUPD, 2);
    EXPECT_EQ(w.CurSysUPDstr, GetResString(1865));
    EXPECT_EQ(sheets.journal.last(), "AttLuciW(1)@1: VerStato(00,1,1,1)");
}

TEST_F(Sequencer, UpdateGatewaysCommandStartsOverWithoutTheModelQuestion)
{
    FakeDevice& light = add("AttLuciW");
    light.Configuratore_A = 2;
    light.Configuratore_PL = 5;
    start({{gw, pwd}});
    FakeDriver* d = fakes->find(gw, pwd);
    WebServer& w = record();
    w.Tipo = 3;
    w.FORCE_UPD = false;
    w.StepUPDInprocess = 4;
    sequencer->tmrRequest().stop();
    sequencer->UpdateAllGateways();
    EXPECT_EQ(d->commandCloses, 1);
    EXPECT_EQ(sheets.journal, QStringList{"AttLuciW(1)@1: VerStato(25,0,0,0)"});
    EXPECT_TRUE(w.FORCE_UPD);
    EXPECT_EQ(w.TotalSys2UPD, -1);
    EXPECT_TRUE(sequencer->tmrRequest().isActive());
    EXPECT_EQ(sequencer->tmrRequest().interval(), 50);
    tick();
    EXPECT_EQ(w.TotalSys2UPD, 2);
    EXPECT_TRUE(d->sent.isEmpty());
}

// The update command while the replies of a system are still coming: those
// late replies belong to the update before and hold up none.
TEST_F(Sequencer, RepliesOfAnUpdateStartedOverDoNotHoldUpTheNewOne)
{
    add("AttLuciW"); // the gateway has lighting, asked by its ambients
    start({{gw, pwd}});
    FakeDriver* d = fakes->find(gw, pwd);
    WebServer& w = record();
    w.PresA_CHI_1 = QStringList{"1", "2"};
    w.Tipo = 3;
    tick(2); // counting, then lighting: both ambients
    ASSERT_EQ(sentTexts(d), (QStringList{"*#1*1## [ILL,1,1]", "*#1*2## [ILL,2,2]"}));
    d->reply("*#1*1##", "*1*0*11##*#*1##", "ILL,1,1");
    EXPECT_EQ(w.FrameStepUPD, 1);

    sequencer->UpdateAllGateways();
    // The late reply of the update before.
    d->reply("*#1*2##", "*#*1##", "ILL,2,2");
    tick(); // counting
    EXPECT_EQ(w.TotalSys2UPD, 2);
    tick(); // lighting again, at once
    EXPECT_EQ(sentTexts(d).mid(2), (QStringList{"*#1*1## [ILL,1,1]", "*#1*2## [ILL,2,2]"}));
    EXPECT_EQ(w.SysStepUPD, 1);
    EXPECT_EQ(w.FrameStepUPD, 0);
}

TEST_F(Sequencer, AGatewayComingOnlineInRunModeStartsItsUpdateAgain)
{
    start({{gw, pwd}});
    FakeDriver* d = fakes->find(gw, pwd);
    WebServer& w = record();
    w.FORCE_UPD = false;
    w.Tipo = 5;
    d->setLink(0);
    d->setLink(1);
    EXPECT_TRUE(w.FORCE_UPD);
    EXPECT_EQ(w.Tipo, -1);
    EXPECT_EQ(w.StepUPDInprocess, 0);

    gl().glRunMode = false;
    w.FORCE_UPD = false;
    d->setLink(0);
    d->setLink(1);
    EXPECT_FALSE(w.FORCE_UPD);
}

TEST_F(Sequencer, TimerRearmedOnlyInRunMode)
{
    // Empty registry.
    sequencer->arm();
    EXPECT_EQ(sequencer->tmrRequest().interval(), 50);
    sequencer->tmrRequest_Timer();
    EXPECT_TRUE(sequencer->tmrRequest().isActive());
    EXPECT_EQ(sequencer->tmrRequest().interval(), 4000);

    // Outside run mode online gateways still advance, then the timer stays off.
    start({{gw, pwd}});
    gl().glRunMode = false;
    sequencer->tmrRequest_Timer();
    EXPECT_FALSE(sequencer->tmrRequest().isActive());
    EXPECT_EQ(record().Tipo, -2);
}

TEST_F(Sequencer, OneHostWithTwoPasswordsIsNoDuplicate)
{
    auto host = std::make_unique<LeaveHost>();
    setRunModeHost(host.get());
    start({{gw, "a"}, {gw, "b"}});
    tick(3);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(gl().glRunMode);
    EXPECT_TRUE(host->asked.isEmpty());
}

TEST_F(Sequencer, OneGatewayByAddressAndBySystemAddressEndsTheMonitoring)
{
    auto host = std::make_unique<LeaveHost>();
    setRunModeHost(host.get());
    start({{gw, pwd}});
    // The same gateway once more, by system address, found by discovery
    // but not connected yet.
    ASSERT_TRUE(plant->PutServerPWD({}, "20000", pwd, {}, {}, {}, 1, 7));
    registry().at(1).IP = gw;
    tick();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].prompt, GetResString(1938));
    EXPECT_EQ(shown[0].style, MsgBox::Critical);
    EXPECT_EQ(shown[0].title, GetResString(102));
    EXPECT_EQ(host->asked, QList<bool>{true}); // no cancel
    EXPECT_FALSE(gl().glRunMode);
    EXPECT_FALSE(sequencer->tmrRequest().isActive());
}

TEST_F(Sequencer, DiscoveryGivesSystemAddressedGatewaysTheirAddress)
{
    auto discovery = std::make_shared<FakeDiscovery>();
    gl().myPelidisc = discovery;
    ASSERT_TRUE(plant->PutServerPWD({}, "20000", pwd, {}, {}, {}, 1, 7));
    ASSERT_TRUE(zbl->StartBusService());
    WebServer& w = record();
    FakeDevice& mine = add("AttLuciW");
    mine.AddressMode = 1;
    mine.SystemAddress = 7;
    FakeDevice& fixed = add("AttLuciW");
    fixed.SystemAddress = 7;
    FakeDevice& other = add("AttLuciW");
    other.AddressMode = 1;
    other.SystemAddress = 8;
    FakeDevice& templ = sheets.add(1, "AttLuciW", 0);
    templ.AddressMode = 1;
    templ.SystemAddress = 7;

    for (const char* unknown : {"0.0.0.0", "", "999.1.1.1", "gateway.local"}) {
        SCOPED_TRACE(unknown);
        discovery->answers[7] = unknown;
        tick();
        EXPECT_TRUE(w.IP.isEmpty());
        EXPECT_TRUE(mine.calls.isEmpty());
    }
    EXPECT_EQ(discovery->asked, QStringList(4, "7"));

    discovery->answers[7] = "10.0.0.7";
    w.Connected = -1;
    tick();
    EXPECT_EQ(w.IP, "10.0.0.7");
    EXPECT_EQ(w.Connected, 0);
    EXPECT_EQ(mine.calls, QStringList{"SetIP4UPNP(10.0.0.7)"});
    for (FakeDevice* d : {&fixed, &other, &templ})
        EXPECT_TRUE(d->calls.isEmpty());
    FakeDriver* driver = fakes->find("10.0.0.7", pwd);
    ASSERT_TRUE(driver);
    EXPECT_EQ(driver->starts, 1);

    // The address it holds already: no restart, no widget change.
    tick();
    EXPECT_EQ(driver->starts, 1);
    EXPECT_EQ(mine.calls.size(), 1);

    // Outside run mode offline gateways are not looked up.
    gl().glRunMode = false;
    const int asked = discovery->asked.size();
    tick();
    EXPECT_EQ(discovery->asked.size(), asked);
}

TEST_F(Sequencer, SlowDiscoveryPutsGatewaysOffButNeverTwiceInARow)
{
    auto discovery = std::make_shared<FakeDiscovery>();
    discovery->clock = &now;
    discovery->costMs = 600;
    gl().myPelidisc = discovery;
    for (int sys : {1, 2, 3})
        ASSERT_TRUE(plant->PutServerPWD({}, "20000", pwd, {}, {}, {}, 1, sys));
    tick(); // 1 takes the budget; 2 and 3 wait
    EXPECT_EQ(discovery->asked, QStringList{"1"});
    tick(); // 1 within the budget, 2 and 3 put off once already
    EXPECT_EQ(discovery->asked, (QStringList{"1", "1", "2", "3"}));
    tick();
    EXPECT_EQ(discovery->asked.mid(4), QStringList{"1"});
}
