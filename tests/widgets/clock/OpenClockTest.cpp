// The gateway clock: its requests, what the replies show, the advance
// between readings, the setting frames, the computer clock and the store.
#include "tests/widgets/WidgetTestEnv.h"

#include "app/AppState.h"
#include "app/Helpers.h"
#include "platform/MemberTable.h"
#include "platform/OleColor.h"
#include "platform/PropertyBag.h"
#include "widgets/clock/OpenClock.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <memory>

namespace {

constexpr const char* kHost = "192.168.1.40";

} // namespace

class ClockTest : public WidgetTest
{
protected:
    std::unique_ptr<OpenClock> clock(int whichData = 1, bool attivo = true)
    {
        auto w = std::make_unique<OpenClock>();
        w->resize(100, 40);
        w->setServerIp(kHost);
        w->setPwdOpen("pw");
        w->setWhichData(whichData);
        w->setAttivo(attivo);
        w->setFormatDate(0);
        w->setFormatTime(1);
        w->setClock({[this] { return now; }, [this] { return tick; }});
        return w;
    }
    // Time passes for the clock.
    void wait(int seconds)
    {
        now = now.addSecs(seconds);
        tick += qint64(seconds) * 1000;
    }
    QStringList requests()
    {
        QStringList out;
        if (FakeDriver* d = driverFor(kHost, "pw"))
            for (const FakeDriver::Sent& s : d->sent)
                out << s.text + QLatin1Char('/') + QString::number(s.queue);
        clearSent();
        return out;
    }
    // A polling clock on line that has read 08:30:00 (UTC+1) on 10/03/2024.
    std::unique_ptr<OpenClock> clockThatHasRead()
    {
        auto w = clock();
        raiseOnline(true);
        emit link()->UpdWSStato(0, kHost, "pw", 1);
        w->tmrRefresh_Timer();
        receiveMonitor(kHost, "*#13**0*08*30*00*001##", "pw");
        receiveMonitor(kHost, "*#13**1*00*10*03*2024##", "pw");
        return w;
    }
    static QString shownTime(const QTime& t) { return OpenClock::timeText(t, 1); }
    static QString shownDate(const QDate& d) { return OpenClock::dateText(d, 0); }

    QDateTime now{QDate(2024, 3, 10), QTime(9, 0, 0)};
    qint64 tick = 1000000;
};

TEST_F(ClockTest, APollingClockAsksAfterFifteenSecondsThenEveryTenMinutes)
{
    auto w = clock();
    raiseOnline(true);
    EXPECT_TRUE(w->refreshTimer()->isActive());
    EXPECT_EQ(w->refreshTimer()->interval(), 15000);
    w->tmrRefresh_Timer();
    EXPECT_EQ(requests(), (QStringList{"*#13**0##/3", "*#13**1##/3"}));
    EXPECT_EQ(w->refreshTimer()->interval(), 1000);
    EXPECT_TRUE(w->refreshTimer()->isActive());

    receiveMonitor(kHost, "*#13**0*08*30*00*001##*#*1##", "pw");
    receiveMonitor(kHost, "*#13**1*00*10*03*2024##*#*1##", "pw");
    EXPECT_EQ(w->timeLabel()->text(), shownTime(QTime(8, 30, 0)));
    EXPECT_EQ(w->dateLabel()->text(), shownDate(QDate(2024, 3, 10)));
    EXPECT_EQ(w->GetGMT(), 1);

    // Until its gateway is reported on line the clock only shows replies.
    wait(1);
    w->tmrRefresh_Timer();
    EXPECT_EQ(w->timeLabel()->text(), shownTime(QTime(8, 30, 0)));
    emit link()->UpdWSStato(0, kHost, "pw", 1);
    EXPECT_EQ(w->gatewayState(), 1);
    w->tmrRefresh_Timer(); // the on-line report makes the requests due again
    EXPECT_EQ(requests().size(), 2);
    // From then on it advances once a second.
    wait(2);
    w->tmrRefresh_Timer();
    EXPECT_EQ(w->timeLabel()->text(), shownTime(QTime(8, 30, 3)));
    EXPECT_EQ(w->GetTime(), QTime(8, 30, 3));
    EXPECT_EQ(w->GetGMT(), 1);
    EXPECT_TRUE(requests().isEmpty());
    // Exactly 600 s after the request it still advances; past that it asks.
    wait(598);
    w->tmrRefresh_Timer();
    EXPECT_TRUE(requests().isEmpty());
    EXPECT_EQ(w->GetTime(), QTime(8, 40, 1));
    wait(1);
    w->tmrRefresh_Timer();
    EXPECT_EQ(requests().size(), 2);

    // A lost gateway shows the placeholders and stops the advance.
    emit link()->UpdWSStato(0, kHost, "pw", 0);
    EXPECT_EQ(w->timeLabel()->text(), OpenClock::timePlaceholder());
    EXPECT_EQ(w->dateLabel()->text(), OpenClock::datePlaceholder());
    EXPECT_FALSE(w->GetDate().isValid());
    wait(1);
    w->tmrRefresh_Timer();
    EXPECT_EQ(w->timeLabel()->text(), OpenClock::timePlaceholder());
    // The bus link going down stops the timer.
    raiseOnline(false);
    EXPECT_FALSE(w->refreshTimer()->isActive());
}

TEST_F(ClockTest, RepliesOfTheGatewayAndWhatTheyShow)
{
    struct Case
    {
        const char* text;
        QDate date;
        QTime time;
        int gmt;
    } cases[] = {
        {"*#13**0*14*05*09*001##", {}, QTime(14, 5, 9), 1},
        {"*#13**#0*14*05*09*105##", {}, QTime(14, 5, 9), -5},
        {"*#13**0*14*05*10*012##", {}, QTime(14, 5, 10), 12},
        {"*#13**0*14*05*11*100##", {}, QTime(14, 5, 11), 0},
        // Without a time-zone field the zone shown stays.
        {"*#13**0*23*59*58##", {}, QTime(23, 59, 58), 0},
        {"*#13**1*06*28*02*2023##", QDate(2023, 2, 28), {}, 0},
        {"*#13**#1*00*01*12*2024##", QDate(2024, 12, 1), {}, 0},
        // Only the first frame counts: an acknowledgement first hides the rest.
        {"*#*1##*#13**0*10*00*00*001##", {}, {}, 0},
        {"*#13**15*2##", {}, {}, 0},
        {"*#13**0*10*00*00*001", {}, {}, 0},
    };
    for (const Case& c : cases) {
        auto w = clock();
        receiveMonitor(kHost, c.text, "pw");
        EXPECT_EQ(w->GetTime(), c.time) << c.text;
        EXPECT_EQ(w->GetDate(), c.date) << c.text;
        EXPECT_EQ(w->GetGMT(), c.gmt) << c.text;
    }
    // The zone stays when a later time frame has none.
    auto w = clock();
    receiveMonitor(kHost, "*#13**0*10*00*00*105##", "pw");
    receiveMonitor(kHost, "*#13**0*10*00*01##", "pw");
    EXPECT_EQ(w->GetGMT(), -5);
    // Another gateway, a host that differs only by letter case, a computer
    // clock: nothing.
    auto other = clock();
    other->setServerIp("192.168.1.41");
    auto computer = clock(0);
    receiveMonitor("192.168.1.41", "*#13**0*11*00*00*001##", "pw");
    EXPECT_EQ(w->GetTime(), QTime(10, 0, 1));
    EXPECT_EQ(other->GetTime(), QTime(11, 0, 0));
    EXPECT_FALSE(computer->GetTime().isValid());
    receiveMonitor(kHost, "*#13**0*12*00*00*001##", "pw");
    EXPECT_FALSE(computer->GetTime().isValid());
    emit link()->UpdWSStato(0, kHost, "pw", 0);
    EXPECT_EQ(computer->gatewayState(), 0);
}

TEST_F(ClockTest, TheAdvanceCarriesTheDateOverMidnight)
{
    auto w = clock();
    raiseOnline(true);
    w->tmrRefresh_Timer();
    receiveMonitor(kHost, "*#13**0*23*59*50*001##", "pw");
    receiveMonitor(kHost, "*#13**1*02*31*12*2024##", "pw");
    emit link()->UpdWSStato(0, kHost, "pw", 1);
    w->tmrRefresh_Timer(); // asks again
    receiveMonitor(kHost, "*#13**0*23*59*50*001##", "pw");
    receiveMonitor(kHost, "*#13**1*02*31*12*2024##", "pw");
    wait(15);
    w->tmrRefresh_Timer();
    EXPECT_EQ(w->GetTime(), QTime(0, 0, 5));
    EXPECT_EQ(w->GetDate(), QDate(2025, 1, 1));
    EXPECT_EQ(w->dateLabel()->text(), shownDate(QDate(2025, 1, 1)));
    // The next real reply sets the clock again.
    receiveMonitor(kHost, "*#13**1*03*01*01*2025##", "pw");
    EXPECT_EQ(w->GetDate(), QDate(2025, 1, 1));
}

TEST_F(ClockTest, BeforeItsFirstReadingTheClockShowsNoTimeAndAReadingIsOnlyAValueGiven)
{
    auto w = clock();
    raiseOnline(true);
    w->tmrRefresh_Timer(); // asks
    emit link()->UpdWSStato(0, kHost, "pw", 1);
    w->tmrRefresh_Timer(); // asks again
    EXPECT_EQ(requests().size(), 4);
    // The gateway is on line and has not answered: nothing to advance from.
    wait(1);
    w->tmrRefresh_Timer();
    EXPECT_FALSE(w->GetTime().isValid());
    EXPECT_FALSE(w->GetDate().isValid());
    EXPECT_EQ(w->timeLabel()->text(), OpenClock::timePlaceholder());
    EXPECT_EQ(w->dateLabel()->text(), OpenClock::datePlaceholder());
    // Frames that give no value are no reading.
    receiveMonitor(kHost, "*#13**0*10*30##", "pw");
    receiveMonitor(kHost, "*#13**1*06*12*03##", "pw");
    wait(5);
    w->tmrRefresh_Timer();
    EXPECT_FALSE(w->GetTime().isValid());
    EXPECT_FALSE(w->GetDate().isValid());
    EXPECT_EQ(w->timeLabel()->text(), OpenClock::timePlaceholder());
    // A date alone is shown as it came: no time, no midnight to carry it.
    receiveMonitor(kHost, "*#13**1*06*30*03*2024##", "pw");
    wait(90000);
    w->tmrRefresh_Timer();
    EXPECT_EQ(w->GetDate(), QDate(2024, 3, 30));
    EXPECT_FALSE(w->GetTime().isValid());
    EXPECT_EQ(w->timeLabel()->text(), OpenClock::timePlaceholder());
}

TEST_F(ClockTest, TheAdvanceCountsTheMidnightsPassedSinceTheDateWasRead)
{
    struct Case
    {
        const char* name;
        const char* date;
        int dateAfterTime; // seconds from the time reply to the date reply
        int later;         // seconds from the date reply to the tick
        QDate shownDate;
        QTime shownTime;
    } cases[] = {
        // Asked before midnight, the date came after it: the date has turned already.
        {"date after midnight", "*#13**1*03*01*01*2025##", 2, 1, QDate(2025, 1, 1), QTime(0, 0, 1)},
        // The date came before midnight: the advance turns it.
        {"date before midnight", "*#13**1*02*31*12*2024##", 0, 15, QDate(2025, 1, 1),
         QTime(0, 0, 13)},
        {"no midnight yet", "*#13**1*02*31*12*2024##", 0, 1, QDate(2024, 12, 31),
         QTime(23, 59, 59)},
    };
    for (const Case& c : cases) {
        auto w = clock();
        raiseOnline(true);
        w->tmrRefresh_Timer();
        emit link()->UpdWSStato(0, kHost, "pw", 1);
        w->tmrRefresh_Timer();
        receiveMonitor(kHost, "*#13**0*23*59*58*001##", "pw");
        wait(c.dateAfterTime);
        receiveMonitor(kHost, c.date, "pw");
        wait(c.later);
        w->tmrRefresh_Timer();
        EXPECT_EQ(w->GetDate().toString(Qt::ISODate), c.shownDate.toString(Qt::ISODate)) << c.name;
        EXPECT_EQ(w->GetTime().toString(Qt::ISODate), c.shownTime.toString(Qt::ISODate)) << c.name;
        raiseOnline(false);
    }
}

TEST_F(ClockTest, TheComputersClockSetBackHoldsNeitherTheRequestsNorTheAdvance)
{
    auto w = clock();
    raiseOnline(true);
    emit link()->UpdWSStato(0, kHost, "pw", 1);
    w->tmrRefresh_Timer();
    EXPECT_EQ(requests().size(), 2);
    receiveMonitor(kHost, "*#13**0*08*30*00*001##", "pw");
    now = now.addSecs(-3600);
    wait(30);
    w->tmrRefresh_Timer();
    EXPECT_EQ(w->GetTime(), QTime(8, 30, 30));
    wait(571);
    w->tmrRefresh_Timer();
    EXPECT_EQ(requests().size(), 2) << "ten minutes have passed";
}

TEST_F(ClockTest, AClockThatDoesNotPollNeverAsks)
{
    auto w = clock(1, false);
    raiseOnline(true);
    EXPECT_FALSE(w->refreshTimer()->isActive());
    w->tmrRefresh_Timer();
    emit link()->UpdWSStato(0, kHost, "pw", 1);
    w->tmrRefresh_Timer();
    EXPECT_TRUE(requests().isEmpty());
    // It shows what arrives, unchanged until the next frame, and keeps it
    // when the link stops.
    receiveMonitor(kHost, "*#13**0*07*15*00*001##", "pw");
    wait(30);
    w->tmrRefresh_Timer();
    EXPECT_EQ(w->GetTime(), QTime(7, 15, 0));
    raiseOnline(false);
    EXPECT_EQ(w->GetTime(), QTime(7, 15, 0));
}

TEST_F(ClockTest, SettingTheGatewaysClock)
{
    auto w = clock();
    const QDateTime sunday(QDate(2024, 3, 3), QTime(14, 5, 9));
    EXPECT_FALSE(w->SetDateTime(sunday, 1)); // not online: nothing
    EXPECT_TRUE(sentFrames().isEmpty());
    raiseOnline(true);
    clearSent();
    EXPECT_FALSE(w->SetDateTime(sunday, 1));
    EXPECT_EQ(requests(), (QStringList{"*#13**#1*00*03*03*2024##/1", "*#13**#0*14*05*09*001##/1"}));
    struct Zone
    {
        int gmt;
        const char* code;
    } zones[] = {{-5, "105"}, {0, "000"}, {12, "012"}};
    for (const Zone& z : zones) {
        w->SetDateTime(sunday, z.gmt);
        EXPECT_EQ(requests().value(1), QString("*#13**#0*14*05*09*%1##/1").arg(z.code)) << z.gmt;
    }
}

TEST_F(ClockTest, AValueOutsideItsRangeIsShownUnknownAndNeverSetBack)
{
    struct Case
    {
        const char* text;
        bool dateKnown, timeKnown;
    } cases[] = {
        {"*#13**1*03*01*01*-2026##", false, true},
        {"*#13**1*03*01*01*10000##", false, true},
        {"*#13**1*03*00*01*2026##", false, true},
        {"*#13**1*03*32*01*2026##", false, true},
        {"*#13**1*03*01*13*2026##", false, true},
        {"*#13**1*03*01*00*2026##", false, true},
        {"*#13**1*03*01*-1*2026##", false, true},
        {"*#13**0*24*00*00*001##", true, false},
        {"*#13**0*-1*00*00*001##", true, false},
        {"*#13**0*10*60*00*001##", true, false},
        {"*#13**0*10*00*60*001##", true, false},
        {"*#13**0*10*00*00*015##", true, false},
        {"*#13**0*10*00*00*113##", true, false},
        {"*#13**0*10*00*00*999##", true, false},
        // Not a day of the calendar: no roll-over into the next month.
        {"*#13**1*03*31*02*2026##", false, true},
    };
    for (const Case& c : cases) {
        auto w = clockThatHasRead();
        receiveMonitor(kHost, c.text, "pw");
        EXPECT_EQ(w->GetDate().isValid(), c.dateKnown) << c.text;
        EXPECT_EQ(w->GetTime().isValid(), c.timeKnown) << c.text;
        if (!c.dateKnown) {
            EXPECT_EQ(w->dateLabel()->text(), OpenClock::datePlaceholder()) << c.text;
        }
        if (!c.timeKnown) {
            EXPECT_EQ(w->timeLabel()->text(), OpenClock::timePlaceholder()) << c.text;
            EXPECT_EQ(w->GetGMT(), 0) << c.text;
        }
        // The advance brings back no earlier reading.
        wait(1);
        w->tmrRefresh_Timer();
        EXPECT_EQ(w->GetDate().isValid(), c.dateKnown) << c.text;
        EXPECT_EQ(w->GetTime().isValid(), c.timeKnown) << c.text;
        raiseOnline(false);
    }

    // A date or zone outside its range is never sent to the gateway.
    auto w = clock();
    raiseOnline(true);
    clearSent();
    const QTime t(14, 5, 9);
    const struct
    {
        QDate date;
        int gmt;
    } refused[] = {{QDate(-2026, 1, 1), 1},
                   {QDate(10000, 1, 1), 1},
                   {QDate(2026, 1, 1), 15},
                   {QDate(2026, 1, 1), -13}};
    for (const auto& r : refused) {
        w->SetDateTime(QDateTime(r.date, t), r.gmt);
        EXPECT_TRUE(requests().isEmpty()) << r.date.year() << " " << r.gmt;
    }
    w->SetDateTime(QDateTime(QDate(2026, 1, 1), t), 14);
    EXPECT_EQ(requests(), (QStringList{"*#13**#1*04*01*01*2026##/1", "*#13**#0*14*05*09*014##/1"}));
}

TEST_F(ClockTest, AReplyThatCannotBeReadKeepsTheLastReadingAndADayOffTheCalendarIsNone)
{
    // After 08:30:00 (UTC+1) on 10/03/2024, one more reply, one second:
    // what the clock shows.
    const QDate kept(2024, 3, 10);
    const QTime advanced(8, 30, 1);
    struct Case
    {
        const char* text;
        QDate date; // invalid: the placeholder
        QTime time;
        int gmt;
    } cases[] = {
        // A field without a number is no reading: the last one stays and advances.
        {"*#13**1*06*x*03*2024##", kept, advanced, 1},
        {"*#13**1*06*10**2024##", kept, advanced, 1},
        {"*#13**0*x*05*00*001##", kept, advanced, 1},
        {"*#13**0*09*00*00*x##", kept, QTime(9, 0, 1), 1},
        // A date that is not a day of the calendar is no date at all.
        {"*#13**1*02*31*02*2026##", {}, advanced, 1},
        {"*#13**1*02*29*02*2026##", {}, advanced, 1},
        {"*#13**1*02*31*04*2026##", {}, advanced, 1},
        // A field outside its range outweighs one that cannot be read, and
        // a number with more after it is no value of its field.
        {"*#13**1*02*x*13*2026##", {}, advanced, 1},
        {"*#13**1*02*3x*03*2026##", {}, advanced, 1},
        {"*#13**0*09*x*00*200##", kept, QTime(), 0},
        // The calendar's own days are shown.
        {"*#13**1*04*29*02*2024##", QDate(2024, 2, 29), advanced, 1},
    };
    for (const Case& c : cases) {
        auto w = clockThatHasRead();
        receiveMonitor(kHost, c.text, "pw");
        wait(1);
        w->tmrRefresh_Timer();
        EXPECT_EQ(w->GetDate().toString(Qt::ISODate), c.date.toString(Qt::ISODate)) << c.text;
        EXPECT_EQ(w->dateLabel()->text(),
                  c.date.isValid() ? shownDate(c.date) : OpenClock::datePlaceholder())
            << c.text;
        EXPECT_EQ(w->GetTime().toString(Qt::ISODate), c.time.toString(Qt::ISODate)) << c.text;
        EXPECT_EQ(w->GetGMT(), c.gmt) << c.text;
        raiseOnline(false);
    }
}

TEST_F(ClockTest, TheComputersClockShowsItsOwnTimeEverySecond)
{
    auto w = clock(0, false);
    EXPECT_EQ(w->timeLabel()->text(), OpenClock::timePlaceholder());
    raiseOnline(true);
    EXPECT_TRUE(w->refreshTimer()->isActive());
    EXPECT_EQ(w->refreshTimer()->interval(), 1000);
    w->tmrRefresh_Timer();
    EXPECT_EQ(w->GetTime(), QTime(9, 0, 0));
    EXPECT_EQ(w->GetDate(), QDate(2024, 3, 10));
    EXPECT_EQ(w->GetGMT(), GetTimeZoneHours());
    EXPECT_EQ(w->timeLabel()->text(), shownTime(QTime(9, 0, 0)));
    wait(1);
    w->tmrRefresh_Timer();
    EXPECT_EQ(w->GetTime(), QTime(9, 0, 1));
    EXPECT_TRUE(requests().isEmpty());
    // Online: a format change waits for the next value.
    w->setFormatTime(0);
    EXPECT_EQ(w->timeLabel()->text(), shownTime(QTime(9, 0, 1)));
    raiseOnline(false);
    EXPECT_EQ(w->dateLabel()->text(), OpenClock::datePlaceholder());
    EXPECT_FALSE(w->refreshTimer()->isActive());
    // Offline a format change shows the placeholders.
    w->setFormatDate(1);
    EXPECT_FALSE(w->GetDate().isValid());
}

TEST_F(ClockTest, TheStoreKeepsEveryKeyAndTheClockItsOwnEnabledFlag)
{
    OpenClock w;
    w.setBackColor(0x112233);
    w.setEnabledFlag(true);
    w.setBackStyle(0);
    w.setBorderStyle(1);
    w.setForeColor(0x0000FF);
    QFont f("DejaVu Sans");
    f.setPointSizeF(12);
    w.setClockFont(f);
    w.setWhichData(1);
    w.setAttivo(true);
    w.setServerIp("192.168.1.7");
    w.setPwdOpen("99");
    w.setPortIp(20001);
    w.setFormatDate(1);
    w.setFormatTime(1);
    w.setTagString("hall");
    w.setInvisibleRunTime(true);
    w.setAddressMode(1);
    w.setSystemAddress(9);
    PropertyBag bag;
    w.WriteProperties(bag);
    EXPECT_EQ(bag.keys(), (QStringList{"BackColor", "Enabled", "BackStyle", "BorderStyle",
                                       "ForeColor", "Font", "WhichData", "Attivo", "ServerIp",
                                       "PwdOpen", "PortIP", "FormatDate", "FormatTime", "TagString",
                                       "InvisibleRunTime", "AddressMode", "SystemAddress"}));
    OpenClock again;
    again.ReadProperties(bag);
    PropertyBag back;
    again.WriteProperties(back);
    EXPECT_EQ(back, bag);
    EXPECT_EQ(again.timeLabel()->font().pointSizeF(), 12.0);
    EXPECT_EQ(again.dateLabel()->font().pointSizeF(), 12.0);
    EXPECT_EQ(again.timeLabel()->text(), OpenClock::timePlaceholder());
    // The tag does not reach the tooltips from the store.
    EXPECT_TRUE(again.timeLabel()->toolTip().isEmpty());

    // Enabled is the kind's own: the clock keeps working when it is off.
    MemberTable::setMember(&again, "enabled", false);
    EXPECT_FALSE(again.Enabled());
    EXPECT_FALSE(again.testAttribute(Qt::WA_Disabled));

    OpenClock missing;
    missing.ReadProperties(PropertyBag());
    EXPECT_EQ(missing.PortIp(), 20000);
    EXPECT_EQ(missing.SystemAddress(), 1);
    EXPECT_EQ(missing.ForeColor(), 0u);
    EXPECT_EQ(missing.BackColor(), OleColor::ButtonFace);
    EXPECT_EQ(missing.BackStyle(), 1);
    EXPECT_EQ(missing.Font(), QApplication::font());
    // The colour and the font reach both labels.
    missing.setForeColor(0x00FF00);
    EXPECT_EQ(missing.timeLabel()->palette().color(QPalette::WindowText), QColor(0, 255, 0));
    EXPECT_EQ(missing.dateLabel()->palette().color(QPalette::WindowText), QColor(0, 255, 0));
    missing.setTagString("tip");
    EXPECT_EQ(missing.dateLabel()->toolTip(), "tip");
}
