/*
 * Checks how the contact interface turns frames into a state, a picture and alarms. Frames with 31
 * and 32 set ON and OFF whether or not an alarm follows. An alarm needs the #1 mark, the matching
 * AllarmON or AllarmOFF choice, IsMasterAllarm at -1 and the link online. ALLARM_IN_ACTION holds
 * the code of the open alarm from one frame to the next, so the order of frames matters. State
 * requests, the activity log and the stored properties are covered after that.
 */
#include "tests/widgets/WidgetTestEnv.h"

#include "app/AppState.h"
#include "app/Helpers.h"
#include "buslink/RunSheets.h"
#include "tests/widgets/lighting/LightingTestSupport.h"
#include "widgets/devices/PPTSTAT.h"

#include <QFile>
#include <QSignalSpy>
#include <memory>

namespace {

constexpr const char* kHost = "192.168.1.40";

// One raised alarm: Action, code, description and the password passed on.
QString alarmText(const QList<QVariant>& args)
{
    // The parts are picked by their position in the signal, so a change in its parameter order has
    // to be followed here. An alarm that starts reads "-1 50 ON pw", one that ends "0 60 OFF pw".
    return QStringLiteral("%1 %2 %3 %4")
        .arg(args[3].toInt())
        .arg(args[4].toInt())
        .arg(args[6].toString(), args[2].toString());
}

} // namespace

class Contact : public LightingTest
{
protected:
    // In frames the contact number follows a 3: contact 7 is 37 and contact 12 is 312.
    std::unique_ptr<PPTSTAT> contact(int n)
    {
        auto w = std::make_unique<PPTSTAT>();
        w->setServerIp(kHost);
        w->setPwdOpen("pw");
        w->setNumContact(n);
        LightingTest::dress(*w, {"PictureOn", "PictureOff", "PictureUnknow", "TagString"});
        return w;
    }
    QColor shown(PPTSTAT& w) { return w.grab().toImage().pixelColor(5, 5); }
};

TEST_F(Contact, FramesSetTheStateAndRaiseTheChosenAlarmsOnTheReportingWidget)
{
    // Each step: the text received, then the state, the alarms raised and
    // the open alarm afterwards.
    struct Step
    {
        const char* text;
        int status;
        QStringList alarms;
        // Code of the alarm left open, 0 for none. ON opens 50 and OFF opens 51; the ends are
        // reported with 60 for the first and 61 for the second.
        int inAction;
        bool isAllarmed;
    };
    struct Case
    {
        const char* name;
        bool on, off;
        // Goes into IsMasterAllarm: -1 for the widget that reports, 1 for its twin, 0 while this
        // has not been settled.
        int master;
        QList<Step> steps;
    } cases[] = {
        {"alarm on ON",
         true,
         false,
         -1,
         {{"*25*31#1*37##", 1, {"-1 50 ON pw"}, 50, true},
          {"*25*32#1*37##", 0, {"0 60 OFF pw"}, 0, false},
          {"*25*31#1*37##*25*31#1*37##", 1, {"-1 50 ON pw", "-1 50 ON pw"}, 50, true}}},
        {"alarm on both: each change ends one and starts the other",
         true,
         true,
         -1,
         {{"*25*32#1*37##", 0, {"-1 51 OFF pw"}, 51, true},
          {"*25*31#1*37##", 1, {"0 61 ON pw", "-1 50 ON pw"}, 50, true},
          {"*25*32#1*37##", 0, {"0 60 OFF pw", "-1 51 OFF pw"}, 51, true}}},
        {"frames without the alarm mark",
         true,
         true,
         -1,
         {{"*25*31*37##", 1, {}, 0, false},
          {"*25*31#0*37##", 1, {}, 0, false},
          {"*25*32#2*37##", 0, {}, 0, false}}},
        {"a twin shows but does not report", true, true, 1, {{"*25*31#1*37##", 1, {}, 0, false}}},
        {"no check ran", true, true, 0, {{"*25*31#1*37##", 1, {}, 0, false}}},
        {"two frames in one text: the last sets the state",
         false,
         false,
         -1,
         {{"*25*31#1*37##*25*32#1*37##", 0, {}, 0, false}}},
        {"other contacts, families and gateway levels",
         true,
         true,
         -1,
         {{"*25*31#1*371##*25*31#1*3##*1*31#1*37##*25*31#1*37#4#01##", 0, {}, 0, false}}},
    };
    // Each case has a fresh widget, but its steps share it, so an alarm opened in one step is
    // still open in the next.
    for (const Case& c : cases) {
        auto w = contact(7);
        w->setAllarmON(c.on);
        w->setAllarmOFF(c.off);
        w->IsMasterAllarm = c.master;
        raiseOnline(true);
        QSignalSpy raised(w.get(), &PPTSTAT::RaiseAllarm);
        for (const Step& s : c.steps) {
            // Leaves just the alarms of this step to be compared.
            raised.clear();
            receiveMonitor(kHost, s.text, "pw");
            EXPECT_EQ(w->Status(), s.status) << c.name << ": " << s.text;
            QStringList got;
            for (const QList<QVariant>& args : raised) {
                got << alarmText(args);
                EXPECT_EQ(args[1].toString(), kHost);
                // The event carries the contact number itself, 7, and not the 37 of the frame.
                EXPECT_EQ(args[5], QVariant(7));
            }
            // With both choices on, an ON frame while 51 is open first ends it with "0 61 ON pw"
            // and then starts "-1 50 ON pw"; the end has to come before the start. A repeated
            // marked ON frame raises its alarm again and leaves 50 open.
            EXPECT_EQ(got, s.alarms) << c.name << ": " << s.text;
            EXPECT_EQ(w->ALLARM_IN_ACTION, s.inAction) << c.name << ": " << s.text;
            EXPECT_EQ(w->IsAllarmed(), s.isAllarmed) << c.name << ": " << s.text;
        }
        // Takes the link down, so that the next case goes through the whole change to online
        // again.
        raiseOnline(false);
    }
}

TEST_F(Contact, PictureBackColourAndTheFramesOfOtherGatewaysAndPasswords)
{
    auto w = contact(12);
    w->setAllarmON(true);
    w->IsMasterAllarm = -1;
    // Before any frame or notice the state is OFF and the back colour silver; green comes with the
    // first frame.
    EXPECT_EQ(w->shownBackColour(), DeviceFrame::Silver);
    EXPECT_EQ(shown(*w), StatePictures::colourOf(2)); // OFF: PictureOff
    raiseOnline(true);
    QSignalSpy raised(w.get(), &PPTSTAT::RaiseAllarm);
    // Same contact number on another gateway: the address alone keeps it out.
    receiveMonitor("192.168.1.41", "*25*31#1*312##", "pw");
    EXPECT_EQ(w->Status(), PPTSTAT::Off);
    EXPECT_TRUE(raised.isEmpty());
    // The password is not compared; the one of the frame goes with the alarm.
    receiveMonitor(kHost, "*25*31#1*312##", "other");
    EXPECT_EQ(w->Status(), PPTSTAT::On);
    EXPECT_EQ(w->shownBackColour(), DeviceFrame::Green);
    EXPECT_EQ(shown(*w), StatePictures::colourOf(1));
    ASSERT_EQ(raised.size(), 1);
    EXPECT_EQ(raised[0][2].toString(), "other");

    // Its gateway going offline: unknown, red. The link going down: OFF,
    // silver, and the open alarm is dropped without an end.
    w->setID_EVENTO("{id}");
    emit link()->UpdWSStato(0, kHost, "pw", 1);
    // An online notice leaves a known state as it is.
    EXPECT_EQ(w->Status(), PPTSTAT::On);
    emit link()->UpdWSStato(0, kHost, "pw", 0);
    EXPECT_EQ(w->Status(), PPTSTAT::Unknown);
    EXPECT_EQ(w->shownBackColour(), DeviceFrame::Red);
    EXPECT_EQ(shown(*w), StatePictures::colourOf(3));
    // Emptied here, so that the check further down speaks only for the link going down.
    raised.clear();
    raiseOnline(false);
    EXPECT_EQ(w->Status(), PPTSTAT::Off);
    EXPECT_EQ(w->shownBackColour(), DeviceFrame::Silver);
    EXPECT_EQ(w->ALLARM_IN_ACTION, 0);
    EXPECT_FALSE(w->IsAllarmed());
    EXPECT_EQ(w->ID_EVENTO(), "");
    EXPECT_TRUE(raised.isEmpty());
    // Offline, a marked frame changes the state but raises nothing.
    receiveMonitor(kHost, "*25*31#1*312##", "pw");
    EXPECT_EQ(w->Status(), PPTSTAT::On);
    EXPECT_TRUE(raised.isEmpty());
}

TEST_F(Contact, StateRequestByNameAsTheSequencerCallsIt)
{
    auto w = contact(12);
    // Sets ON first, so that the change to unknown made by the request can be seen.
    receiveMonitor(kHost, "*25*31*312##", "pw");
    clearSent();
    bool send = true;
    int step = 3, object = 9;
    // The step is handed on by reference: the sequencer's own variable goes from 3 to 4, and the
    // tag holds the new step followed by the object, "ILL,4,9".
    ASSERT_TRUE(RunMember::call(w.get(), "VerStato", {send, step, object}));
    EXPECT_EQ(step, 4);
    EXPECT_EQ(w->Status(), PPTSTAT::Unknown);
    // The driver is looked up by address and password, as the request goes out with both.
    ASSERT_NE(driverFor(kHost, "pw"), nullptr);
    const FakeDriver::Sent s = driverFor(kHost, "pw")->sent.last();
    EXPECT_EQ(s.text, "*#25*312##");
    EXPECT_EQ(s.queue, 3);
    EXPECT_EQ(s.tag, "ILL,4,9");
    EXPECT_EQ(w->requestTag(), "ILL,4,9");

    // The reset of a gateway's requests only shows the unknown state; so
    // does a twin, which leaves the asking to its group's reporter.
    struct Case
    {
        const char* name;
        bool send;
        int master;
    } cases[] = {{"reset", false, -1}, {"twin", true, 1}};
    for (const Case& c : cases) {
        // Back to ON before each case, or the unknown state left by the one before would satisfy
        // the check.
        receiveMonitor(kHost, "*25*31*312##", "pw");
        clearSent();
        w->IsMasterAllarm = c.master;
        bool flag = c.send;
        int st = 0, obj = 0;
        // The reset passes the flag alone, while the twin gets all three arguments; its step
        // staying 0 shows that a step is not counted when nothing is asked.
        ASSERT_TRUE(c.send ? RunMember::call(w.get(), "VerStato", {flag, st, obj})
                           : RunMember::call(w.get(), "VerStato", {flag}));
        EXPECT_EQ(w->Status(), PPTSTAT::Unknown) << c.name;
        EXPECT_EQ(st, 0) << c.name;
        EXPECT_TRUE(sentFrames().isEmpty()) << c.name;
    }

    // Another medium: nothing at all.
    w->IsMasterAllarm = 0;
    receiveMonitor(kHost, "*25*31*312##", "pw");
    clearSent();
    // Unlike the reset, a request on another medium does not even show the unknown state, so ON
    // remains.
    link()->setTipoMedia(ClassZBL::MediumSerial);
    w->VerStato(send, step, object);
    EXPECT_EQ(w->Status(), PPTSTAT::On);
    EXPECT_TRUE(sentFrames().isEmpty());
}

TEST_F(Contact, EveryStateGoesToTheActivityLog)
{
    gl().glActivityLog = true;
    auto w = contact(5);
    // Three frames give two lines, since 33 is neither ON nor OFF. The link has not been raised
    // here, so logging does not depend on it.
    receiveMonitor(kHost, "*25*31#1*35##*25*32*35##*25*33*35##", "pw");
    QFile f(activityLogPath(QDateTime::currentDateTime()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    // Only the tail is compared: the address, the contact number, the state as a number and as a
    // word, with empty fields between the tabs. What comes before it is left open.
    EXPECT_TRUE(lines[0].endsWith("\tPPT_STAT\t\t192.168.1.40\t\t\t5\t\t1\t\tON\t"))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[1].endsWith("\tPPT_STAT\t\t192.168.1.40\t\t\t5\t\t0\t\tOFF\t"))
        << lines[1].toStdString();
}

TEST_F(Contact, StoreAndSetters)
{
    PPTSTAT w;
    expectRoundTrip(w, {{"ServerIP", "10.0.0.999"},
                        {"PwdOpen", "p"},
                        {"Etichetta", "Window"},
                        {"NumContact", "300"}, // kept as stored
                        {"TagString", "t"},
                        {"TipoIMM", "2"},
                        {"InvisibleRunTime", "-1"},
                        {"AllarmON", "-1"},
                        {"AllarmOFF", "-1"},
                        {"IsAllarmed", "-1"},
                        {"ID_EVENTO", "{x}"},
                        {"AddressMode", "1"},
                        {"SystemAddress", "3"}});
    // The store takes 300 as it is, while the setter accepts 0 to 255 only.
    EXPECT_EQ(w.NumContact(), 300);
    PropertyBag written;
    w.WriteProperties(written);
    // TagString has to be written directly before TipoIMM.
    EXPECT_EQ(written.keys().indexOf("TagString") + 1, written.keys().indexOf("TipoIMM"));

    PPTSTAT fresh;
    PropertyBag none;
    fresh.WriteProperties(none);
    // Properties still at their default are left out, so a fresh contact writes nothing at all.
    EXPECT_TRUE(none.isEmpty());
    expectMembers(fresh, {{"Etichetta", "PPTSTAT"}, {"NumContact", 0}, {"Status", 0}}, false);

    QSignalSpy changed(&fresh, &DeviceWidget::PropertyChanged);
    for (int n : {256, -1})
        fresh.setNumContact(n);
    EXPECT_EQ(fresh.NumContact(), 0);
    // A refused number leaves the value alone and announces no change.
    EXPECT_TRUE(changed.isEmpty());
    fresh.setNumContact(255);
    EXPECT_EQ(fresh.NumContact(), 255);
    // The alarm flag is the frames' own: writing it by name is refused.
    EXPECT_FALSE(fresh.setMember("IsAllarmed", true));
    EXPECT_FALSE(fresh.IsAllarmed());
    // The code of the open alarm, in contrast, can be written by name, and no range is applied to
    // 51 here.
    EXPECT_TRUE(fresh.setMember("ALLARM_IN_ACTION", 51));
    EXPECT_EQ(fresh.ALLARM_IN_ACTION, 51);
    QStringList keys;
    for (const QList<QVariant>& args : changed)
        keys << args[0].toString();
    // Writing ALLARM_IN_ACTION announces nothing, so the one accepted contact number is the only
    // change seen.
    EXPECT_EQ(keys, QStringList({"NumContact"}));
}
