/*
 * Follows the controlled load from the text of a frame to its two state values, its picture and
 * the event told to the page. Frames and notices come in through the link, and what the load sends
 * is read back from the fake driver of its gateway. Forcing a load only sends a command; its state
 * changes when the answering frame arrives. A gateway reported offline puts both values to 3,
 * while the link going up or down puts both back to 0. The stored properties and the signatures of
 * the events are checked as well.
 */
#include "tests/widgets/WidgetTestEnv.h"

#include "app/AppState.h"
#include "buslink/RunSheets.h"
#include "buslink/WebServer.h"
#include "tests/widgets/lighting/LightingTestSupport.h"
#include "widgets/devices/ElettroDLNK.h"
#include "widgets/devices/LoadFrames.h"
#include "widgets/devices/WSData.h"

#include <QSignalSpy>
#include <memory>

namespace {

constexpr const char* kHost = "192.168.1.40";

// The load has no parent, so the caller owns it. Loads made here share one gateway address, and a
// test that needs a second gateway has to change it.
std::unique_ptr<ElettroDLNK> load(int number)
{
    auto w = std::make_unique<ElettroDLNK>();
    w->setServerIp(kHost);
    w->setADDCarico(number);
    return w;
}

BusFrame frameOf(const QString& text)
{
    const QVector<BusFrame> f = BusFrames::split(text);
    return f.isEmpty() ? BusFrame() : f.first();
}

// Keeps order and repeats, so a change told twice shows up as two entries.
QList<int> changes(const QSignalSpy& spy)
{
    QList<int> out;
    for (const auto& args : spy)
        out << args.at(0).toInt();
    return out;
}

} // namespace

class ElettroTest : public LightingTest
{
protected:
    // The three pictures differ in colour, which lets a single pixel tell the state that is drawn.
    void dress(ElettroDLNK& w)
    {
        w.setTipoIMM(1);
        w.setPictureOn(pictures.on);
        w.setPictureOff(pictures.off);
        w.setPictureUnknow(pictures.unknown);
    }
    QColor shown(ElettroDLNK& w) { return shownColour(w, QPoint(5, 5)); }
    void registerGateway()
    {
        // Taken by reference, so that a list created here is stored in the shared application
        // state and not in a local copy. Each call adds another record, so a test calls this once.
        auto& servers = gl().glWebServers;
        if (!servers)
            servers = std::make_shared<WebServers>();
        servers->Add().IP = kHost;
    }
};

// A frame is taken only if it belongs to family 3, has a value from 0 to 3 written without a
// leading zero and names exactly this load. The refused rows each break one of these: load 1 must
// not react to #12, to 1 without the mark, or to an address with an extension.
TEST(LoadFrames, StateOnlyFromFrameOfItsOwnLoad)
{
    struct Case
    {
        const char* text;
        int number;
        bool taken;
        // The two values differ on purpose: lcStatus is 0 or 1, while Status keeps the four frame
        // values apart as 1, 2, 4 and 5. Status 3 is left for the unknown state. In refused rows
        // the zeros are not compared.
        int lcStatus, status;
    } cases[] = {
        {"*3*0*#1##", 1, true, 0, 1},      {"*3*1*#1##", 1, true, 1, 2},
        {"*3*2*#8##", 8, true, 1, 4},      {"*3*3*#3##", 3, true, 1, 5},
        {"*3*4*#1##", 1, false, 0, 0},     {"*3*01*#1##", 1, false, 0, 0},
        {"*1*0*#1##", 1, false, 0, 0},     {"*3*0*#1#4#01##", 1, false, 0, 0},
        {"*3*0*#12##", 1, false, 0, 0},    {"*3*0*1##", 1, false, 0, 0},
        {"*3*0*#2##", 1, false, 0, 0},
    };
    for (const Case& c : cases) {
        LoadFrames::LoadState s;
        EXPECT_EQ(LoadFrames::stateOf(frameOf(c.text), LoadFrames::whereOf(c.number), s), c.taken) << c.text;
        if (c.taken) {
            EXPECT_EQ(s.lcStatus, c.lcStatus) << c.text;
            EXPECT_EQ(s.Status, c.status) << c.text;
        }
    }
    EXPECT_EQ(LoadFrames::forceFrame(4), "*3*2*#4##");
    EXPECT_EQ(LoadFrames::stateRequestTag(5), "LOAD,5");
}

// The steps run on one load in sequence, so the expected events of a step depend on the state left
// by the one before it.
TEST_F(ElettroTest, FramesSetBothStatesAndTellThePageOfEachChange)
{
    struct Case
    {
        const char* text;
        int lcStatus, status;
        QList<int> changeStato; // since the previous text
        int shownState;         // the picture: 0 off, 1 on
    } steps[] = {
        {"*3*0*#2##", 0, 1, {1}, 0},
        {"*3*0*#2##", 0, 1, {}, 0}, // the same state again: drawn, not told
        {"*3*1*#2##*3*0*#5##", 1, 2, {2}, 1},
        {"*3*2*#2##", 1, 4, {4}, 1},
        {"*3*3*#2##*3*9*#2##", 1, 5, {5}, 1},
        {"*1*0*#2##*3*0*#2#4#01##", 1, 5, {}, 1}, // other families and extensions pass by
    };
    auto w = load(2);
    dress(*w);
    w->show();
    raiseOnline(true);
    QSignalSpy spy(w.get(), &ElettroDLNK::ChangeStato);
    for (const Case& c : steps) {
        spy.clear();
        receiveMonitor(kHost, c.text);
        EXPECT_EQ(w->lcStatus(), c.lcStatus) << c.text;
        EXPECT_EQ(w->Status(), c.status) << c.text;
        // The event follows Status and not lcStatus: going from *3*1 to *3*2 keeps lcStatus at 1
        // and the same picture, yet 4 is told.
        EXPECT_EQ(changes(spy), c.changeStato) << c.text;
        // colourOf counts 1 for on and 2 for off, so a shownState of 0 has to be turned into 2.
        EXPECT_EQ(shown(*w), StatePictures::colourOf(c.shownState == 1 ? 1 : 2)) << c.text;
    }
    // After a resize the load still shows its own picture of lcStatus.
    receiveMonitor(kHost, "*3*0*#2##");
    w->resize(90, 90);
    // Size 1 is fixed, so the load goes back to 40 by 40 whatever size is asked for.
    EXPECT_EQ(w->size(), QSize(40, 40));
    EXPECT_EQ(shown(*w), StatePictures::colourOf(2));
}

TEST_F(ElettroTest, FramesOfOtherGatewaysCutOffOrWhileDisabledChangeNothing)
{
    auto w = load(1);
    // Both loads have number 1, so the gateway address alone decides which of them takes a frame.
    auto other = load(1);
    other->setServerIp("192.168.1.41");
    raiseOnline(true);
    QSignalSpy spy(w.get(), &ElettroDLNK::ChangeStato);
    receiveMonitor("192.168.1.41", "*3*1*#1##");
    EXPECT_EQ(other->Status(), 2);
    // Without the closing ## this is not a whole frame. Disabled is still off here, so the load
    // has to ignore it for that reason alone.
    receiveMonitor(kHost, "*3*1*#1");
    w->Disabled = true;
    receiveMonitor(kHost, "*3*1*#1##");
    EXPECT_EQ(w->Status(), 0);
    EXPECT_EQ(w->lcStatus(), 0);
    EXPECT_TRUE(spy.isEmpty());
}

TEST_F(ElettroTest, ForcingSendsOnlyOnTheLocalNetworkWithAGatewayRegistered)
{
    // One condition is added at a time: first no gateway is registered, then the medium is wrong,
    // and only the third call sends.
    auto w = load(8);
    w->Forza();
    EXPECT_TRUE(sentFrames().isEmpty()); // no gateway registered
    registerGateway();
    link()->setTipoMedia(1);
    w->Forza();
    EXPECT_TRUE(sentFrames().isEmpty());
    link()->setTipoMedia(ClassZBL::MediumLan);
    w->Forza();
    ASSERT_NE(driverFor(kHost), nullptr);
    const FakeDriver::Sent s = driverFor(kHost)->sent.last();
    EXPECT_EQ(s.text, "*3*2*#8##");
    EXPECT_EQ(s.queue, 1);
    EXPECT_EQ(s.tag, QString());
    EXPECT_EQ(w->gatewayPort(), "20000");
    EXPECT_EQ(w->Status(), 0); // the state comes back as a frame
}

// The step is counted up before it goes into the tag, so 9 gives 10 and "LOAD,10". A step of -1
// stays as it is and leaves the tag empty. Without sending, the step is untouched, but the load
// still shows unknown.
TEST_F(ElettroTest, StateRequestShowsUnknownAndCountsTheStep)
{
    struct Case
    {
        bool send;
        int step, stepAfter;
        const char* tag; // nullptr: nothing sent
    } cases[] = {{true, 9, 10, "LOAD,10"}, {true, 0, 1, "LOAD,1"}, {true, -1, -1, ""},
                 {false, 4, 4, nullptr}};
    for (const Case& c : cases) {
        auto w = load(3);
        dress(*w);
        // The cases share one gateway driver, so a frame sent in an earlier case would otherwise
        // be found again here.
        clearSent();
        int step = c.step;
        w->VerStato(2, c.send, step);
        EXPECT_EQ(step, c.stepAfter);
        EXPECT_EQ(w->Status(), 3);
        EXPECT_EQ(w->lcStatus(), 3);
        EXPECT_EQ(w->shownBackColour(), DeviceFrame::Red);
        EXPECT_EQ(shown(*w), StatePictures::colourOf(3));
        // A null tag means that nothing was sent, an empty one that the request went out without a
        // tag.
        if (!c.tag) {
            EXPECT_TRUE(sentFrames().isEmpty());
            continue;
        }
        ASSERT_NE(driverFor(kHost), nullptr);
        const FakeDriver::Sent s = driverFor(kHost)->sent.last();
        // The request names no load, even though it comes from load 3.
        EXPECT_EQ(s.text, "*#3##");
        EXPECT_EQ(s.queue, 3);
        EXPECT_EQ(s.tag, QString(c.tag));
    }
    // Another medium: nothing at all. By name, as the gateway reset calls it.
    auto w = load(3);
    int medium = 1;
    bool send = true;
    RunElement e{QStringLiteral("ElettroDLNK"), 1, nullptr, w.get()};
    // True tells that the member was called, not that it did anything: with medium 1 the state
    // stays 0 although sending is on.
    EXPECT_TRUE(RunMember::call(e, "VerStato", {medium, send}));
    EXPECT_EQ(w->Status(), 0);
    medium = 2;
    send = false;
    EXPECT_TRUE(RunMember::call(e, "VerStato", {medium, send}));
    EXPECT_EQ(w->Status(), 3);
}

TEST_F(ElettroTest, LinkAndGatewayNoticesFollowTheStateTable)
{
    auto w = load(1);
    w->setPwdOpen("pw");
    dress(*w);
    raiseOnline(true);
    receiveMonitor(kHost, "*3*1*#1##", "pw");
    // Attached after the first frame, so that its change to 2 is not counted. The spy staying
    // empty then shows that notices change Status without telling the page.
    QSignalSpy spy(w.get(), &ElettroDLNK::ChangeStato);

    // Address and password together identify the gateway; the same address with another password
    // is ignored.
    emit link()->UpdWSStato(0, kHost, "other", 0); // not its gateway
    EXPECT_EQ(w->Status(), 2);
    emit link()->UpdWSStato(0, kHost, "pw", 1); // online with lcStatus 1
    EXPECT_EQ(w->shownBackColour(), DeviceFrame::Green);
    EXPECT_EQ(w->Status(), 2);
    emit link()->UpdWSStato(0, kHost, "pw", 0);
    EXPECT_EQ(w->shownBackColour(), DeviceFrame::Red);
    EXPECT_EQ(w->lcStatus(), 3);
    EXPECT_EQ(w->Status(), 3);
    EXPECT_EQ(shown(*w), StatePictures::colourOf(3));
    emit link()->UpdWSStato(0, kHost, "pw", 1); // unknown stays until the state is asked
    EXPECT_EQ(w->Status(), 3);
    EXPECT_TRUE(spy.isEmpty());

    // An identifier is planted here to see that losing the link clears it.
    w->ID_EVENTO = "{open}";
    raiseOnline(false);
    EXPECT_EQ(w->Status(), 0);
    EXPECT_EQ(w->lcStatus(), 0);
    EXPECT_EQ(w->ID_EVENTO, QString());
    EXPECT_EQ(w->shownBackColour(), DeviceFrame::Red);
    // The back colour is red as for an unknown state, but the picture is the one for off, since
    // lcStatus is 0 and not 3.
    EXPECT_EQ(shown(*w), StatePictures::colourOf(2));
    receiveMonitor(kHost, "*3*0*#1##", "pw");
    emit link()->UpdWSStato(0, kHost, "pw", 1); // online with lcStatus 0
    EXPECT_EQ(w->Status(), 1);
    // The link coming up resets the state just as its going down does, so a state learned before
    // is not carried over.
    raiseOnline(true);
    EXPECT_EQ(w->Status(), 0);
    EXPECT_EQ(w->lcStatus(), 0);
}

TEST_F(ElettroTest, StoreKeepsItsKeysAndTheLoadNumberIsOneToEight)
{
    ElettroDLNK w;
    expectRoundTrip(w, {{"ServerIP", "10.1.1.1"},
                        {"PwdOpen", "99"},
                        {"Etichetta", "Oven"},
                        {"ADDCarico", "12"}, // a stored number is kept as it is
                        {"TagString", "x"},
                        {"TipoIMM", "2"},
                        {"MaskColor", "255"},
                        {"InvisibleRunTime", "-1"},
                        {"AddressMode", "1"},
                        {"SystemAddress", "3"}});
    PropertyBag out;
    w.WriteProperties(out);
    // Compared as a list, so the order in which the properties are written counts as well as their
    // names.
    EXPECT_EQ(out.keys(), QStringList({"ServerIP", "PwdOpen", "Etichetta", "ADDCarico",
                                       "TagString", "TipoIMM", "MaskColor", "InvisibleRunTime",
                                       "AddressMode", "SystemAddress"}));
    QSignalSpy changed(&w, &DeviceWidget::PropertyChanged);
    // The call returns true because the member exists; the value itself is dropped and no change
    // is announced.
    for (int refused : {0, 9, -1})
        EXPECT_TRUE(w.setMember("ADDCarico", refused));
    EXPECT_EQ(w.ADDCarico(), 12);
    EXPECT_TRUE(changed.isEmpty());
    w.setADDCarico(8);
    EXPECT_EQ(w.ADDCarico(), 8);
    EXPECT_EQ(changed.size(), 1);

    ElettroDLNK fresh;
    EXPECT_EQ(fresh.size(), QSize(40, 40));
    EXPECT_EQ(fresh.Etichetta(), "Carico");
    EXPECT_EQ(fresh.ADDCarico(), 1);
}

// indexOfSignal gives -1 unless a signal has exactly this signature, so changing a parameter type
// of one of these events makes the test fail.
TEST(DeviceEvents, ThePageFindsTheEventsItFollows)
{
    struct Case
    {
        const QMetaObject* meta;
        const char* signature;
    } cases[] = {
        {&ElettroDLNK::staticMetaObject, "ChangeStato(int)"},
        {&ElettroDLNK::staticMetaObject,
         "RaiseAllarm(QDateTime,QString,QString,int,int,QVariant,QString)"},
        {&WSData::staticMetaObject,
         "RaiseAllarm(QDateTime,QString,QString,int,int,QVariant,QString)"},
    };
    for (const Case& c : cases)
        EXPECT_GE(c.meta->indexOfSignal(c.signature), 0) << c.signature;
}
