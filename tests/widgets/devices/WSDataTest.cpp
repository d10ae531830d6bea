/*
 * Tests the decoding of a gateway's dimension 13 replies and the panel that polls for them and
 * shows them. The decoding tests split a text into a frame, decode it into a set of seven lines
 * and compare the line concerned. The panel tests inject a wall clock and a millisecond counter,
 * advance both by hand, call the timer handler directly and compare the frames that were sent.
 * Replies and state notices are then fed in through the link, and the panel's lines, status and
 * colour are checked. Steps inside a panel test build on each other, because the time of the last
 * poll and the last reply carry over.
 */
#include "tests/widgets/WidgetTestEnv.h"

#include "app/AppState.h"
#include "buslink/WebServer.h"
#include "tests/widgets/lighting/LightingTestSupport.h"
#include "widgets/devices/GatewayReplies.h"
#include "widgets/devices/WSData.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

constexpr const char* kHost = "192.168.1.50";

// The order matters, since the tests compare whole lists: 10, 12 and 11 stand between 15 and 13
// and are the three requests that can be left out.
const QStringList kStatics = {"*#13**15##", "*#13**10##", "*#13**12##", "*#13**11##",
                              "*#13**13##", "*#13**16##", "*#13**27##"};
// Asked again at every period. When the one-off values are due too, these follow them in the same
// tick.
const QStringList kPolls = {"*#13**0##", "*#13**1##", "*#13**19##"};

// Keeps only the first frame of the text, so anything after the first one is dropped. A text
// without a frame gives a default BusFrame rather than reading past the end of an empty vector.
BusFrame frameOf(const QString& text)
{
    const QVector<BusFrame> f = BusFrames::split(text);
    return f.isEmpty() ? BusFrame() : f.first();
}

} // namespace

TEST(GatewayReplies, PeriodsAndRequests)
{
    // Pairs of setting and seconds. The steps are not regular: 3 gives 180 but 4 gives 350, and a
    // setting outside the known ones gives 0, which means no polling.
    const int periods[][2] = {{0, 0}, {1, 60}, {3, 180}, {4, 350}, {8, 3600}, {9, 0}, {-1, 0}};
    for (const auto& p : periods)
        EXPECT_EQ(GatewayReplies::pollPeriodSeconds(p[0]), p[1]) << p[0];
    EXPECT_EQ(GatewayReplies::staticRequests(true, true, true), kStatics);
    // With all three flags off the requests for 10, 12 and 11 disappear and the other four keep
    // their order.
    EXPECT_EQ(GatewayReplies::staticRequests(false, false, false),
              QStringList({"*#13**15##", "*#13**13##", "*#13**16##", "*#13**27##"}));
    // Day comes before month, both padded to two digits, and an acknowledgement frame follows the
    // setting frame in the same text.
    EXPECT_EQ(GatewayReplies::clockDateText(QDate(2026, 3, 4)), "*#13**1*06*04*03*2026##*#*1##");
    EXPECT_EQ(GatewayReplies::clockTimeText(QTime(7, 5, 9)), "*#13**0*07*05*09##*#*1##");
}

// Decoding fixture that starts the program core and loads the English pack after the base set-up,
// so the expected texts are compared with that pack in place.
class GatewayRepliesDecode : public TestHome
{
protected:
    void SetUp() override
    {
        TestHome::SetUp();
        startProgramCore();
        loadEnglishPack();
    }
};

TEST_F(GatewayRepliesDecode, EachDimensionWritesItsLine)
{
    using L = GatewayReplies::ValueLines;
    // The member pointer picks which of the seven lines a row checks, so one loop can cover
    // replies that write different lines.
    struct Case
    {
        const char* text;
        QString L::*line;
        const char* expected; // nullptr: the line keeps "old"
    } cases[] = {
        {"*#13**10*192*168*1*35##", &L::IPmeas, "IP: 192.168.1.35"},
        {"*#13**11*255*255*255*0##", &L::MASKmeas, "MASK: 255.255.255.0"},
        {"*#13**11*255*255##", &L::MASKmeas, nullptr},
        {"*#13**12*0*3*80*18*52*86##", &L::MACmeas, "MAC:00-03-50-12-34-56"},
        {"*#13**12*0*3*x*18*52*86##", &L::MACmeas, nullptr},
        {"*#13**13*0##", &L::IDCODEmeas, ""},
        {"*#13**13*0123##", &L::IDCODEmeas, "IdCode: 0123"},
        {"*#13**15*4##", &L::TIPOmeas, "Art. SC300"},
        {"*#13**15*5##", &L::TIPOmeas, "Art. n.d."},
        {"*#13**27*65#66#67##", &L::TIPOmeas, "Art. ABC"},
        {"*#13**27*65#x#67##", &L::TIPOmeas, "Art. AC"},
        {"*#13**16*1*2*3##", &L::VERFRWmeas, "Vers: 1.2.3"},
        {"*#13**16*1*2##", &L::VERFRWmeas, ""},
        {"*#13**19*3*04*5*6##", &L::UPTIMEmeas, "Uptime: 3g 4h 5m "},
        {"*#13**19*3*04*5##", &L::UPTIMEmeas, ""},
        {"*#13**99*1*2*3*4##", &L::IPmeas, nullptr},
        {"*#1**10*1*2*3*4##", &L::IPmeas, nullptr},
    };
    for (const Case& c : cases) {
        // Every line starts as "old", which tells a line that was left alone from one that was
        // cleared: a firmware reply with two parts gives "", a mask with two parts keeps "old".
        L lines{"old", "old", "old", "old", "old", "old", "old"};
        const GatewayReplies::Reply r = GatewayReplies::decode(frameOf(c.text), lines);
        EXPECT_EQ(lines.*c.line, c.expected ? QString(c.expected) : QString("old")) << c.text;
        // Firmware is also returned apart from the display line, without the "Vers: " prefix.
        if (QString(c.text).startsWith("*#13**16*1*2*3")) {
            EXPECT_EQ(r.firmware.value_or("none"), "1.2.3");
        }
    }
    L lines;
    // The first field after the dimension is not part of the date; then come day, month and year,
    // so 31, 12, 2025 is 31 December 2025.
    const auto date = GatewayReplies::decode(frameOf("*#13**1*06*31*12*2025##"), lines);
    EXPECT_TRUE(date.hasDate);
    EXPECT_EQ(date.date, QDate(2025, 12, 31));
    // A month that is no number still reports dimension 1, but without a date. A caller must
    // therefore look at hasDate and not at the dimension alone.
    const auto bad = GatewayReplies::decode(frameOf("*#13**1*06*31*x*2025##"), lines);
    EXPECT_EQ(bad.dimension, 1);
    EXPECT_FALSE(bad.hasDate);
    // The frames that set the gateway's date and time tell what it now holds.
    const auto setDate = GatewayReplies::decode(frameOf("*#13**#1*02*24*12*2030##"), lines);
    EXPECT_EQ(setDate.dimension, 1);
    EXPECT_EQ(setDate.date, QDate(2030, 12, 24));
    // The fourth field, 001, has no effect on the time.
    const auto setTime = GatewayReplies::decode(frameOf("*#13**#0*18*30*00*001##"), lines);
    EXPECT_EQ(setTime.dimension, 0);
    EXPECT_EQ(setTime.time, QTime(18, 30));
    const auto setOther = GatewayReplies::decode(frameOf("*#13**#10*1*2*3*4##"), lines);
    EXPECT_EQ(setOther.dimension, -1) << "nothing else is read from a setting frame";
    EXPECT_EQ(GatewayReplies::offlineLines().IPmeas, "IP: n.d.");
    EXPECT_EQ(GatewayReplies::offlineLines().UPTIMEmeas, "Uptime: n.d.");
}

// Separates two kinds of bad field. A number outside its range replaces the line with the unknown
// text, while a field that is no number leaves the line. A twenty-digit number, too big for 64
// bits, counts as out of range, and in 999, -5, abc the out-of-range -5 decides although abc is no
// number.
TEST_F(GatewayRepliesDecode, AValueOutsideItsRangeIsUnknown)
{
    using L = GatewayReplies::ValueLines;
    const struct
    {
        const char* text;
        QString L::*line;
        const char* expected;
    } cases[] = {
        {"*#13**10*999*999*999*999##", &L::IPmeas, "IP: n.d."},
        {"*#13**10*192*168*1*-1##", &L::IPmeas, "IP: n.d."},
        {"*#13**10*192*168*1*99999999999999999999##", &L::IPmeas, "IP: n.d."},
        {"*#13**11*256*256*256*256##", &L::MASKmeas, "MASK: n.d."},
        {"*#13**12*0*3*80*18*52*256##", &L::MACmeas, "MAC: n.d."},
        {"*#13**12*0*3*80*18*-52*86##", &L::MACmeas, "MAC: n.d."},
        {"*#13**19*-1*-1*-1*0##", &L::UPTIMEmeas, "Uptime: n.d."},
        {"*#13**19*3*24*5*6##", &L::UPTIMEmeas, "Uptime: n.d."},
        {"*#13**19*3*4*60*6##", &L::UPTIMEmeas, "Uptime: n.d."},
        {"*#13**19*3*4*5*60##", &L::UPTIMEmeas, "Uptime: n.d."},
        {"*#13**19*99999999999999999999*4*5*6##", &L::UPTIMEmeas, "Uptime: n.d."},
        {"*#13**16*999*-5*abc##", &L::VERFRWmeas, "Vers: n.d."},
        {"*#13**16*2*1.5*0##", &L::VERFRWmeas, "Vers: n.d."},
        {"*#13**16*999*0*12##", &L::VERFRWmeas, "Vers: 999.0.12"},
        // A field without a number leaves the line as it was.
        {"*#13**16*2*1*x##", &L::VERFRWmeas, "old"},
        // At their ends the ranges still hold.
        {"*#13**10*0*255*0*255##", &L::IPmeas, "IP: 0.255.0.255"},
        {"*#13**19*0*23*59*59##", &L::UPTIMEmeas, "Uptime: 0g 23h 59m "},
        // The article's characters are shown without control characters.
        {"*#13**27*65#7#10#66##", &L::TIPOmeas, "Art. AB"},
    };
    for (const auto& c : cases) {
        L lines{"old", "old", "old", "old", "old", "old", "old"};
        GatewayReplies::decode(frameOf(c.text), lines);
        EXPECT_EQ(lines.*c.line, c.expected) << c.text;
    }
    L lines;
    // A year below or above the accepted range, 31 February, and 29 February in 2025, which is not
    // a leap year. Unlike an unreadable field, these also set outOfRange.
    for (const char* text : {"*#13**1*06*01*01*-2026##", "*#13**1*06*01*01*10000##",
                             "*#13**1*06*31*02*2026##", "*#13**1*06*29*02*2025##"}) {
        const auto r = GatewayReplies::decode(frameOf(text), lines);
        EXPECT_EQ(r.dimension, 1) << text;
        EXPECT_FALSE(r.hasDate) << text;
        EXPECT_TRUE(r.outOfRange) << text;
    }
}

// Panel fixture with a clock under the test's control. The two clock functions read now and tick
// through this, so both must outlive the panel; they are declared before it and it is released in
// TearDown.
class PanelTest : public LightingTest
{
protected:
    void SetUp() override
    {
        LightingTest::SetUp();
        // A day later than the 9 May that the replies carry, so a date taken from the local clock
        // would show up as a wrong line.
        now = QDateTime(QDate(2026, 5, 10), QTime(12, 0, 0));
        panel = std::make_unique<WSData>();
        panel->setClock({[this] { return now; }, [this] { return tick; }});
        panel->setServerIp(kHost);
        // Without this the panel stays idle: its timer does not start when the gateway comes
        // online.
        panel->setAttivo(true);
    }
    void TearDown() override
    {
        // The panel goes first, while what the base fixture set up still stands.
        panel.reset();
        LightingTest::TearDown();
    }
    // Advances the clock and runs one tick of the polling timer.
    QStringList tickAfter(int seconds)
    {
        // Both clocks move by the same amount, as they would in real time. Earlier frames are
        // cleared before the handler runs, so the result holds only what this tick sent.
        now = now.addSecs(seconds);
        tick += qint64(seconds) * 1000;
        clearSent();
        panel->tmrRefresh_Timer();
        return sentFrames();
    }
    QString dateLine() const { return panel->dateLine()->text(); }
    QString timeLine() const { return panel->timeLine()->text(); }

    QDateTime now;
    qint64 tick = 100000;
    std::unique_ptr<WSData> panel;
};

TEST_F(PanelTest, PollsOneOffValuesOnceAndTimeDateUptimeAtEachPeriod)
{
    raiseOnline(true);
    EXPECT_TRUE(panel->refreshTimer()->isActive());
    // The first tick comes 15 seconds after going online; that tick then shortens the interval to
    // one second.
    EXPECT_EQ(panel->refreshTimer()->interval(), 15000);
    EXPECT_EQ(tickAfter(15), kStatics + kPolls);
    EXPECT_EQ(driverFor(kHost)->sent.last().queue, 3);
    EXPECT_EQ(panel->refreshTimer()->interval(), 1000);
    EXPECT_TRUE(tickAfter(30).isEmpty());
    EXPECT_TRUE(tickAfter(30).isEmpty()); // 60 seconds: not more than the period
    // 30 + 30 + 1 = 61 seconds since the last poll, which exceeds the period of 60. The one-off
    // values are not asked again.
    EXPECT_EQ(tickAfter(1), kPolls);

    // The gateway console forces a full poll.
    QVariant polled;
    ASSERT_TRUE(panel->getMember("LastRun", polled));
    EXPECT_EQ(polled.toDateTime(), now);
    // Clearing LastRun brings back the one-off requests as well, although only one second passes
    // before the next tick.
    ASSERT_TRUE(panel->setMember("LastRun", 0));
    EXPECT_EQ(tickAfter(1), kStatics + kPolls);

    // After the gateway did not answer the one-off values are asked again.
    emit link()->UpdWSStato(0, kHost, QString(), 0);
    EXPECT_EQ(tickAfter(61), kStatics + kPolls);

    // Switched off: due polls send nothing and leave LastRun.
    const QDateTime last = panel->LastRun;
    panel->setDisabled(true);
    // 120 seconds is twice the period, so only the disabled state holds the poll back.
    EXPECT_TRUE(tickAfter(120).isEmpty());
    EXPECT_EQ(panel->LastRun, last);
    panel->setDisabled(false);
    // Because LastRun was left alone the poll is overdue, and one second after enabling everything
    // is asked again.
    EXPECT_EQ(tickAfter(1), kStatics + kPolls);

    // Setting 4 means 350 seconds, and the limit is again exclusive: nothing at 350, a poll at
    // 351.
    panel->setTimeRefresh(4);
    EXPECT_TRUE(tickAfter(350).isEmpty());
    EXPECT_EQ(tickAfter(1), kPolls);
    panel->setTimeRefresh(0);
    EXPECT_TRUE(tickAfter(100000).isEmpty());

    // Offline: the timer stops and a late tick does not start it again.
    raiseOnline(false);
    EXPECT_FALSE(panel->refreshTimer()->isActive());
    // Stands for a timeout already on its way when the timer was stopped.
    tickAfter(1);
    EXPECT_FALSE(panel->refreshTimer()->isActive());
    EXPECT_EQ(dateLine(), "--/--/----");
    EXPECT_EQ(timeLine(), "--,--,--");
    EXPECT_EQ(panel->shownBackColour(), DeviceFrame::Silver);
}

TEST_F(PanelTest, AnInactivePanelOrOneWithoutShownAddressesAsksLess)
{
    panel->setVediIP(false);
    panel->setVediMAC(false);
    panel->setVediMASK(false);
    raiseOnline(true);
    EXPECT_EQ(tickAfter(15), QStringList({"*#13**15##", "*#13**13##", "*#13**16##",
                                          "*#13**27##"}) + kPolls);
    // Given an address but never made active, so coming online does not start its timer.
    WSData idle;
    idle.setServerIp("192.168.1.51");
    raiseOnline(true);
    EXPECT_FALSE(idle.refreshTimer()->isActive());
}

TEST_F(PanelTest, RepliesSetTheLinesAndTheOwnClockRunsBetweenThem)
{
    raiseOnline(true);
    // Reply and acknowledgement arrive in one text; the acknowledgement does not disturb the time
    // just read.
    receiveMonitor(kHost, "*#13**0*10*20*30*001##*#*1##");
    receiveMonitor(kHost, "*#13**1*06*09*05*2026##");
    EXPECT_EQ(timeLine(), "10:20:30");
    EXPECT_EQ(dateLine(), "09/05/2026");
    panel->LastRun = now; // no poll due
    now = now.addMSecs(5500);
    tick += 5500;
    panel->tmrRefresh_Timer();
    // 30 seconds plus 5.5 shows 35: the fraction is dropped from the display.
    EXPECT_EQ(timeLine(), "10:20:35");
    EXPECT_EQ(dateLine(), "09/05/2026");
    // Counted from the real reply, not from the panel's own frames.
    now = now.addMSecs(3500);
    tick += 3500;
    panel->tmrRefresh_Timer();
    // 5.5 + 3.5 is 9 seconds since the reply, so 30 becomes 39. Adding whole seconds to the shown
    // 35 would lose the two halves and give 38.
    EXPECT_EQ(timeLine(), "10:20:39");

    // Across midnight the time wraps and the date waits for the next reply.
    receiveMonitor(kHost, "*#13**0*23*59*58##");
    tickAfter(3);
    // 23:59:58 plus 3 seconds.
    EXPECT_EQ(timeLine(), "00:00:01");
    EXPECT_EQ(dateLine(), "09/05/2026");

    // Another host is ignored whatever its password; another password of
    // its own host is read.
    receiveMonitor("192.168.1.99", "*#13**0*01*01*01##");
    receiveMonitor(kHost, "*#13**10*10*0*0*7##", "other");
    EXPECT_EQ(panel->IPmeas, "IP: 10.0.0.7");
    EXPECT_EQ(timeLine(), "00:00:01");
    // An acknowledgement alone changes nothing.
    receiveMonitor(kHost, "*#*1##");
    EXPECT_EQ(timeLine(), "00:00:01");

    // While red the clock stands.
    emit link()->UpdWSStato(0, kHost, QString(), 0);
    EXPECT_EQ(timeLine(), "--,--,--");
    EXPECT_EQ(panel->IPmeas, "IP: n.d.");
    // A tick must not bring back the time by counting on from the last reply.
    tickAfter(1);
    EXPECT_EQ(timeLine(), "--,--,--");
}

// The two lines are not symmetrical. A date out of range blanks only the date, but a time out of
// range blanks both, and a good time afterwards restores only the time; the date needs a reply of
// its own.
TEST_F(PanelTest, ADateOrTimeOutsideItsRangeShowsTheLineUnknown)
{
    raiseOnline(true);
    // Each reply in turn and the lines it leaves.
    const struct
    {
        const char *reply, *date, *time;
    } steps[] = {
        {"*#13**0*10*20*30*001##", nullptr, "10:20:30"},
        {"*#13**1*06*09*05*2026##", "09/05/2026", "10:20:30"},
        {"*#13**1*06*09*05*-2026##", "--/--/----", "10:20:30"},
        {"*#13**0*10*61*30*001##", "--/--/----", "--,--,--"},
        {"*#13**0*10*20*30*001##", "--/--/----", "10:20:30"},
        {"*#13**1*06*09*05*2026##", "09/05/2026", "10:20:30"},
        // A reply that cannot be read leaves what is shown.
        {"*#13**1*06*x*05*2026##", "09/05/2026", "10:20:30"},
        {"*#13**0*10*x*30*001##", "09/05/2026", "10:20:30"},
        // A day that is not in the calendar is no date either.
        {"*#13**1*06*31*04*2026##", "--/--/----", "10:20:30"},
        {"*#13**0*24*00*00*001##", "--/--/----", "--,--,--"},
    };
    for (const auto& step : steps) {
        receiveMonitor(kHost, step.reply);
        if (step.date) {
            EXPECT_EQ(dateLine(), step.date) << step.reply;
        }
        EXPECT_EQ(timeLine(), step.time) << step.reply;
    }
    panel->LastRun = now; // no poll due
    // The last row, 24:00:00, was out of range, so the running clock has no time to count from and
    // the earlier 10:20:30 must not return.
    tickAfter(1);
    EXPECT_EQ(dateLine(), "--/--/----");
    EXPECT_EQ(timeLine(), "--,--,--");
}

TEST_F(PanelTest, FirmwareGoesToTheRegistryRecordOfTheGateway)
{
    auto& servers = gl().glWebServers;
    if (!servers)
        servers = std::make_shared<WebServers>();
    // Same host but another password, and added first: a search by host alone would find this
    // record instead of the panel's own.
    WebServer& other = servers->Add();
    other.IP = kHost;
    other.PwdOpen = "x";
    WebServer& own = servers->Add();
    own.IP = kHost;
    receiveMonitor(kHost, "*#13**16*2*1*14##");
    EXPECT_EQ(panel->VERFRWmeas, "Vers: 2.1.14");
    EXPECT_EQ(own.VERS_FRW, "2.1.14");
    EXPECT_EQ(other.VERS_FRW, QString());
    // The three kinds of bad firmware reply differ in the registry: an unreadable part keeps the
    // stored version, while a missing part or one out of range empties it.
    receiveMonitor(kHost, "*#13**16*2*1*x##");
    EXPECT_EQ(own.VERS_FRW, "2.1.14");
    receiveMonitor(kHost, "*#13**16*2*1##");
    EXPECT_EQ(own.VERS_FRW, QString());
    // Fills the version again, so that the next reply can be seen to clear it.
    receiveMonitor(kHost, "*#13**16*2*1*14##");
    receiveMonitor(kHost, "*#13**16*999*-5*abc##");
    EXPECT_EQ(own.VERS_FRW, QString());
}

// In address mode 0 a notice concerns the panel when host and password both match. In mode 1 the
// configured address does not count: the notice must carry the system number, 4 here, or the
// address that was resolved.
TEST_F(PanelTest, GatewayNoticesColourThePanelWhenTheyConcernIt)
{
    struct Case
    {
        int addressMode;
        bool resolved;
        int sys;
        const char* host;
        const char* pwd;
        bool concerns;
    } cases[] = {
        {0, false, 0, kHost, "", true},         {0, false, 0, kHost, "pw", false},
        {0, false, 0, "10.0.0.1", "", false},   {1, false, 0, kHost, "", false},
        {1, true, 0, kHost, "", true},          {1, false, 4, "", "", true},
        {1, false, 5, "", "", false},           {0, false, 4, "", "", false},
    };
    for (const Case& c : cases) {
        // A new panel for each row, so a status set by one notice cannot pass for the effect of
        // the next.
        WSData w;
        w.setServerIp(kHost);
        w.setAddressMode(c.addressMode);
        w.setSystemAddress(4);
        if (c.resolved)
            w.SetIP4UPNP(kHost);
        emit link()->UpdWSStato(c.sys, c.host, c.pwd, 1);
        EXPECT_EQ(w.Status() == 1 && w.shownBackColour() == DeviceFrame::Green, c.concerns)
            << c.addressMode << " " << c.sys << " " << c.host << " " << c.pwd;
    }
    emit link()->UpdWSStato(0, kHost, QString(), 1);
    EXPECT_EQ(panel->Status(), 1);
    EXPECT_TRUE(panel->StatusOnLine());
    emit link()->UpdWSStato(0, kHost, QString(), 0);
    // The notice carries 0 but the panel's status becomes 3; the two numberings differ.
    EXPECT_EQ(panel->Status(), 3);
    EXPECT_FALSE(panel->StatusOnLine());
    EXPECT_EQ(panel->TIPOmeas, "Art. n.d.");

    // Switched on again in run mode: green at once; off: red.
    gl().glRunMode = true;
    panel->setDisabled(true);
    EXPECT_EQ(panel->shownBackColour(), DeviceFrame::Red);
    panel->setDisabled(false);
    EXPECT_EQ(panel->shownBackColour(), DeviceFrame::Green);
    // Run mode is global state, so it is switched back before the design mode check.
    gl().glRunMode = false;
    panel->setDisabled(true);
    EXPECT_EQ(panel->shownBackColour(), DeviceFrame::Green); // design mode paints nothing
    EXPECT_EQ(panel->Status(), 3);
}

// Each stored key must survive a write and a read. One set of font keys serves both lines, so
// their fonts must be equal afterwards.
TEST_F(PanelTest, StoreKeepsItsKeysAndTheLinesShareFontAndColour)
{
    WSData w;
    expectRoundTrip(w, {{"BackColor", "65280"},
                        {"MaskColor", "255"},
                        {"MousePointer", "2"},
                        {"ServerIp", "10.0.0.300"},
                        {"PortIp", "20001"},
                        {"PwdOpen", "1234"},
                        {"ForecolorDati", "0"},
                        {"VediIP", "0"},
                        {"VediMAC", "0"},
                        {"VediMASK", "0"},
                        {"TimeRefresh", "4"},
                        {"TipoIMM", "4"},
                        {"FontName", "Sans"},
                        {"FontItalic", "-1"},
                        {"FontSize", "9"},
                        {"FontBold", "-1"},
                        {"FontStrikethru", "-1"},
                        {"FontUnderline", "-1"},
                        {"ForeColor", "255"},
                        {"Attivo", "-1"},
                        {"Etichetta", "Main"},
                        {"Data", "x"},
                        {"Ora", "11.11.11"},
                        {"Disabled", "-1"},
                        {"DisableRic", "-1"},
                        {"TagString", "t"},
                        {"InvisibleRunTime", "-1"},
                        {"AddressMode", "1"},
                        {"SystemAddress", "2"}});
    EXPECT_EQ(w.timeLine()->font(), w.dateLine()->font());
    EXPECT_TRUE(w.timeLine()->font().bold());
    EXPECT_EQ(w.Ora(), "11.11.11");
    EXPECT_EQ(w.IPmeas, "IP: n.d.");
    // The text a new panel starts with; it differs in case and final stop from the one shown when
    // the gateway goes offline.
    EXPECT_EQ(w.UPTIMEmeas, "UPTIME: n.d");
    // The version cannot be set through the member interface; it is the link's own.
    EXPECT_FALSE(w.setMember("Version", "9.9.9"));
    EXPECT_EQ(w.Version(), link()->Version());

    w.setFontSize(15);
    EXPECT_EQ(w.timeLine()->font().pointSizeF(), 15);
    // 65280 is 255 * 256, so only the middle byte is set, which is green.
    w.setForeColor(65280);
    w.show();
    for (QLabel* l : {w.dateLine(), w.timeLine()}) {
        const QImage img = l->grab().toImage();
        int green = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                // Counts nearly pure green pixels. The margins allow for rendering differences,
                // and the comparison adds 1 or 0. One such pixel is enough to show that the line's
                // text took the colour.
                green += c.green() > 200 && c.red() < 60 && c.blue() < 60;
            }
        EXPECT_GT(green, 0) << l->objectName().toStdString();
    }
    WSData fresh;
    EXPECT_EQ(fresh.Etichetta(), "Web Server");
    EXPECT_EQ(fresh.TimeRefresh(), 1);
    EXPECT_FALSE(fresh.Attivo());
}

TEST_F(PanelTest, OnlyTheDateLineHandsItsPointerEventsOn)
{
    panel->setTipoIMM(4);
    panel->resize(150, 100);
    panel->show();
    QSignalSpy down(panel.get(), &DeviceWidget::MouseDown);
    QSignalSpy clicks(panel.get(), &DeviceWidget::Click);
    QTest::mouseClick(panel->dateLine(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 4));
    ASSERT_EQ(down.size(), 1);
    const QPoint at = panel->dateLine()->pos() + QPoint(3, 4);
    // Left button, no modifiers, then the position in the panel's coordinates at 15 units per
    // pixel. The point (3, 4) inside the line therefore adds 45 and 60 to the line's own offset.
    EXPECT_EQ(down[0], QVariantList({1, 0, float(at.x() * 15), float(at.y() * 15)}));
    QTest::mouseClick(panel->timeLine(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 4));
    EXPECT_EQ(down.size(), 1);
    // Neither line produces a Click, although mouseClick sends both press and release.
    EXPECT_TRUE(clicks.isEmpty());
}
