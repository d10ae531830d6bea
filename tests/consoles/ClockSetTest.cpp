// The clock-setting window with the built default skin and a real clock:
// what it shows, its steps, the dates it refuses, and where it sends.
#include "tests/consoles/ConsoleTestEnv.h"

#include "app/Helpers.h"
#include "consoles/frmClockSet.h"
#include "platform/PropertyBag.h"
#include "platform/SMButton.h"
#include "skin/SkinLabel.h"
#include "skin/SkinWindow.h"
#include "widgets/clock/OpenClock.h"

#include <QAbstractButton>
#include <QDir>
#include <QTest>
#include <memory>

namespace {

constexpr const char* kHost = "192.168.1.40";

} // namespace

class ClockSetTest : public ConsoleTest
{
protected:
    void SetUp() override
    {
        ConsoleTest::SetUp();
        clock = std::make_unique<OpenClock>();
        clock->setServerIp(kHost);
        clock->setPwdOpen("4321");
        clock->setWhichData(1);
        raiseOnline(true);
        clearSent();
    }
    void TearDown() override
    {
        dialog.reset();
        clock.reset();
        ConsoleTest::TearDown();
    }
    frmClockSet* open()
    {
        dialog = std::make_unique<frmClockSet>(host_, [this](const QDateTime& d, int gmt) {
            allGateways << d.toString(Qt::ISODate) + QLatin1Char(' ') + QString::number(gmt);
        });
        dialog->setMyObj(clock.get());
        dialog->LoadData();
        return dialog.get();
    }
    // Presses and releases a button by its object id, as the mouse does.
    void step(int objectId, int times = 1)
    {
        auto* b = qobject_cast<SMButton*>(FindSkinControl(dialog.get(), objectId, 0));
        ASSERT_NE(b, nullptr) << objectId;
        for (int i = 0; i < times; ++i) {
            emit b->mouseDown(1, 0, 1, 1);
            emit b->mouseUp(1, 0, 1, 1);
        }
    }
    void setLabels(const char* d, const char* m, const char* y, const char* h = "10",
                   const char* n = "30")
    {
        for (auto [id, text] : {std::pair{int(frmClockSet::DayLabel), d},
                                {frmClockSet::MonthLabel, m},
                                {frmClockSet::YearLabel, y},
                                {frmClockSet::HourLabel, h},
                                {frmClockSet::MinuteLabel, n}})
            if (auto* l = qobject_cast<SkinLabel*>(FindSkinControl(dialog.get(), id, 0)))
                l->setCaption(QString::fromLatin1(text));
    }
    QStringList clockFrames()
    {
        QStringList out;
        if (FakeDriver* d = driverFor(kHost, "4321"))
            for (const FakeDriver::Sent& s : d->sent)
                out << s.text;
        clearSent();
        return out;
    }

    std::unique_ptr<OpenClock> clock;
    std::unique_ptr<frmClockSet> dialog;
    QStringList allGateways;
};

TEST_F(ClockSetTest, ItShowsTheClocksValuesAndNeverThePassword)
{
    receiveMonitor(kHost, "*#13**0*14*05*09*001##", "4321");
    receiveMonitor(kHost, "*#13**1*00*03*03*2024##", "4321");
    frmClockSet* w = open();
    // The skin gives every object of the window.
    for (int id : {1, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 150, 151, 152, 156})
        EXPECT_NE(qobject_cast<SMButton*>(w->control(id)), nullptr) << id;
    EXPECT_EQ(w->windowTitle(), "192.168.1.40-1");
    EXPECT_FALSE(w->windowTitle().contains("4321"));
    EXPECT_EQ(w->caption(frmClockSet::TitleLabel), "Web Server 192.168.1.40");
    EXPECT_EQ(w->caption(frmClockSet::DateCaption), "Date");
    EXPECT_EQ(w->caption(frmClockSet::HourCaption), "Hour");
    EXPECT_EQ(w->caption(frmClockSet::AllCaption), "Update all the installations");
    EXPECT_EQ(w->caption(frmClockSet::ComputerCaption), "Use the installation time");
    EXPECT_EQ(w->caption(frmClockSet::DayLabel), "03");
    EXPECT_EQ(w->caption(frmClockSet::MonthLabel), "03");
    EXPECT_EQ(w->caption(frmClockSet::YearLabel), "2024");
    EXPECT_EQ(w->caption(frmClockSet::HourLabel), "14");
    EXPECT_EQ(w->caption(frmClockSet::MinuteLabel), "05");
    EXPECT_EQ(w->caption(frmClockSet::ZoneLabel), "GMT+1");
    EXPECT_TRUE(qobject_cast<SMButton*>(w->control(frmClockSet::AllSwitch))->isLatched());

    // A clock that shows nothing opens with the computer's date and "GMT".
    OpenClock empty;
    empty.setWhichData(1);
    w->setMyObj(&empty);
    const QDate today = QDate::currentDate();
    w->LoadData();
    EXPECT_EQ(w->caption(frmClockSet::YearLabel), QString::number(today.year()));
    EXPECT_EQ(w->caption(frmClockSet::ZoneLabel), "GMT");
    EXPECT_EQ(frmClockSet::gmtText(-5), "GMT-5");

    // A gateway address kept as a project gave it is shown without control
    // characters.
    PropertyBag bag;
    bag.set("ServerIp", "10.0.0.9\n\a");
    bag.set("WhichData", "1");
    empty.ReadProperties(bag);
    w->LoadData();
    EXPECT_EQ(w->windowTitle(), "10.0.0.9-1");
}

TEST_F(ClockSetTest, EachValueStepsInsideItsOwnRangeAndHeldButtonsRepeat)
{
    frmClockSet* w = open();
    setLabels("31", "04", "2000", "00", "59");
    step(58); // day plus from 31
    EXPECT_EQ(w->caption(frmClockSet::DayLabel), "01");
    EXPECT_EQ(w->caption(frmClockSet::MonthLabel), "04");
    step(59);
    EXPECT_EQ(w->caption(frmClockSet::DayLabel), "31");
    step(65); // hour minus from 00
    EXPECT_EQ(w->caption(frmClockSet::HourLabel), "23");
    step(63); // year minus from 2000
    EXPECT_EQ(w->caption(frmClockSet::YearLabel), "2099");
    step(66);
    EXPECT_EQ(w->caption(frmClockSet::MinuteLabel), "00");
    step(60, 9);
    EXPECT_EQ(w->caption(frmClockSet::MonthLabel), "01");
    // A year the clock showed outside the range: plus gives 2000, minus 2099.
    setLabels("01", "01", "1999");
    step(62);
    EXPECT_EQ(w->caption(frmClockSet::YearLabel), "2000");
    // The zone wraps from 12 to -12.
    step(150, 13);
    EXPECT_EQ(w->zone(), -12);
    EXPECT_EQ(w->caption(frmClockSet::ZoneLabel), "GMT-12");
    step(151);
    EXPECT_EQ(w->caption(frmClockSet::ZoneLabel), "GMT+12");

    // Held: once on the press, then on each tick of the repeat.
    auto* plus = qobject_cast<SMButton*>(w->control(64));
    setLabels("01", "01", "2024", "10");
    emit plus->mouseDown(1, 0, 1, 1);
    EXPECT_TRUE(w->tmrRepeat().isActive());
    w->tmrRepeat_Timer();
    EXPECT_EQ(w->tmrRepeat().interval(), 100);
    w->tmrRepeat_Timer();
    EXPECT_EQ(w->caption(frmClockSet::HourLabel), "13");
    emit plus->mouseUp(1, 0, 1, 1);
    EXPECT_FALSE(w->tmrRepeat().isActive());
    EXPECT_EQ(w->tmrRepeat().interval(), 400);
}

TEST_F(ClockSetTest, ApplyRefusesDatesThatDoNotExistAndSendsTheOthers)
{
    struct Case
    {
        const char *d, *m, *y;
        bool accepted;
    } cases[] = {{"31", "04", "2024", false},
                 {"30", "02", "2024", false},
                 {"29", "02", "2023", false},
                 {"29", "02", "2024", true}};
    for (const Case& c : cases) {
        shown.clear();
        frmClockSet* w = open();
        setLabels(c.d, c.m, c.y, "10", "30");
        step(150, 2);
        ASSERT_TRUE(clickButton(w, frmClockSet::ApplyButton));
        if (!c.accepted) {
            ASSERT_EQ(shown.size(), 1) << c.d << c.m << c.y;
            EXPECT_EQ(shown[0].prompt, "Date/Time entered not correct");
            EXPECT_EQ(shown[0].title, "Attention");
            EXPECT_EQ(shown[0].style, 64);
            EXPECT_FALSE(w->isUnloaded());
            EXPECT_TRUE(w->isEnabled());
            EXPECT_TRUE(clockFrames().isEmpty());
            continue;
        }
        EXPECT_TRUE(shown.isEmpty());
        EXPECT_TRUE(w->isUnloaded());
        // The seconds are always 00; the zone is the one stepped to.
        EXPECT_EQ(clockFrames(),
                  (QStringList{"*#13**#1*04*29*02*2024##", "*#13**#0*10*30*00*002##"}));
    }
}

TEST_F(ClockSetTest, AValueOutsideItsRangeIsNeverSentBackToTheGateway)
{
    // The gateway reported a year no clock has: the window starts from the
    // computer's date, and what it sends is a date of this era.
    receiveMonitor(kHost, "*#13**0*14*05*09*001##", "4321");
    receiveMonitor(kHost, "*#13**1*03*01*01*-2026##", "4321");
    frmClockSet* w = open();
    const QDate today = QDate::currentDate();
    EXPECT_EQ(w->caption(frmClockSet::YearLabel), QString::number(today.year()));
    EXPECT_EQ(w->caption(frmClockSet::DayLabel), today.toString("dd"));
    ASSERT_TRUE(clickButton(w, frmClockSet::ApplyButton));
    QStringList frames = clockFrames();
    ASSERT_EQ(frames.size(), 2);
    EXPECT_FALSE(frames.join(' ').contains("-2026")) << frames.join(' ').toStdString();
    EXPECT_TRUE(frames[0].endsWith(today.toString("dd*MM*yyyy") + "##")) << frames[0].toStdString();

    // Values typed outside their ranges are refused, as a date that does
    // not exist is.
    struct Case
    {
        const char *d, *m, *y, *h, *n;
    } cases[] = {{"01", "01", "-2026", "10", "30"}, {"01", "01", "10000", "10", "30"},
                 {"01", "01", "2026", "24", "30"},  {"01", "01", "2026", "-1", "30"},
                 {"01", "01", "2026", "10", "60"},  {"01", "13", "2026", "10", "30"},
                 {"00", "01", "2026", "10", "30"}};
    for (const Case& c : cases) {
        shown.clear();
        w = open();
        setLabels(c.d, c.m, c.y, c.h, c.n);
        ASSERT_TRUE(clickButton(w, frmClockSet::ApplyButton));
        ASSERT_EQ(shown.size(), 1) << c.d << c.m << c.y << " " << c.h << ":" << c.n;
        EXPECT_EQ(shown[0].prompt, "Date/Time entered not correct");
        EXPECT_FALSE(w->isUnloaded());
        EXPECT_TRUE(clockFrames().isEmpty()) << c.y << " " << c.h << ":" << c.n;
    }
}

TEST_F(ClockSetTest, ItStartsOnlyFromADayOfTheCalendarAndSendsNoOther)
{
    // What the gateway answered after 03/03/2024, and the day the window
    // starts from and sends (invalid: the computer's).
    struct Case
    {
        const char* reply;
        QDate start;
    } cases[] = {
        {"*#13**1*02*31*02*2026##", {}},
        {"*#13**1*02*29*02*2026##", {}},
        // A reply that cannot be read leaves the day last read.
        {"*#13**1*06*x*03*2024##", QDate(2024, 3, 3)},
    };
    for (const Case& c : cases) {
        dialog.reset();
        clock = std::make_unique<OpenClock>();
        clock->setServerIp(kHost);
        clock->setPwdOpen("4321");
        clock->setWhichData(1);
        raiseOnline(true);
        receiveMonitor(kHost, "*#13**0*14*05*09*001##", "4321");
        receiveMonitor(kHost, "*#13**1*00*03*03*2024##", "4321");
        receiveMonitor(kHost, c.reply, "4321");
        clearSent();
        const QDate start = c.start.isValid() ? c.start : QDate::currentDate();
        frmClockSet* w = open();
        EXPECT_EQ(w->caption(frmClockSet::DayLabel), start.toString("dd")) << c.reply;
        EXPECT_EQ(w->caption(frmClockSet::MonthLabel), start.toString("MM")) << c.reply;
        EXPECT_EQ(w->caption(frmClockSet::YearLabel), start.toString("yyyy")) << c.reply;
        ASSERT_TRUE(clickButton(w, frmClockSet::ApplyButton));
        const QStringList frames = clockFrames();
        ASSERT_EQ(frames.size(), 2) << c.reply;
        EXPECT_TRUE(frames[0].endsWith(start.toString("dd*MM*yyyy") + "##"))
            << c.reply << ": " << frames[0].toStdString();
    }
}

TEST_F(ClockSetTest, TheSwitchesSetEveryGatewayOrUseTheComputersClock)
{
    frmClockSet* w = open();
    setLabels("05", "06", "2024", "07", "08");
    ASSERT_TRUE(clickButton(w, frmClockSet::AllSwitch));
    ASSERT_TRUE(clickButton(w, frmClockSet::ApplyButton));
    EXPECT_EQ(allGateways, QStringList{"2024-06-05T07:08:00 0"});
    EXPECT_TRUE(clockFrames().isEmpty()); // the clock's own setting is not used
    EXPECT_TRUE(w->isUnloaded());

    // The computer's date, time and zone, whatever the labels say.
    w = open();
    setLabels("31", "02", "2024");
    ASSERT_TRUE(clickButton(w, frmClockSet::ComputerSwitch));
    const QDateTime before = QDateTime::currentDateTime();
    ASSERT_TRUE(clickButton(w, frmClockSet::ApplyButton));
    EXPECT_TRUE(shown.isEmpty());
    const QStringList frames = clockFrames();
    ASSERT_EQ(frames.size(), 2);
    EXPECT_TRUE(frames[0].contains(before.date().toString("dd*MM*yyyy")))
        << frames[0].toStdString();
    const int z = GetTimeZoneHours();
    EXPECT_TRUE(
        frames[1].endsWith(QString::number(z < 0 ? 100 - z : z).rightJustified(3, '0') + "##"));
}

TEST_F(ClockSetTest, TheCloseButtonKeepsThePositionForTheProject)
{
    frmClockSet* w = open();
    w->move(120, 90);
    ASSERT_TRUE(clickButton(w, frmClockSet::CloseButton));
    EXPECT_TRUE(w->isUnloaded());
    EXPECT_TRUE(clockFrames().isEmpty());
    frmClockSet* again = open();
    EXPECT_EQ(again->pos(), QPoint(120, 90));
}

// The window as the default skin draws it; kept in CUSTOVAR_SCREENSHOT_DIR
// when that is set (run under xvfb-run with QT_QPA_PLATFORM=xcb).
TEST_F(ClockSetTest, Screenshot)
{
    receiveMonitor(kHost, "*#13**0*14*05*09*001##", "4321");
    receiveMonitor(kHost, "*#13**1*00*03*03*2024##", "4321");
    frmClockSet* w = open();
    ASSERT_TRUE(clickButton(w, frmClockSet::AllSwitch));
    w->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    QTest::qWait(50);
    const QImage shot = w->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.size(), w->size());
    const QByteArray dir = qgetenv("CUSTOVAR_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(dir));
        EXPECT_TRUE(shot.save(QString::fromLocal8Bit(dir) + QStringLiteral("/clock-set.png")));
    }
}
