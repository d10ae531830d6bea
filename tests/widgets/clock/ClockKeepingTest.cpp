// The gateway clock's time keeping on its own: when it asks, and what it
// advances to from the readings it has (and from none).
#include "widgets/clock/ClockKeeping.h"

#include <gtest/gtest.h>

using ClockKeeping::Keeper;
using Step = Keeper::Step;

namespace {

constexpr qint64 kSecond = 1000;

std::string iso(const QDate& d)
{
    return d.toString(Qt::ISODate).toStdString();
}
std::string iso(const QTime& t)
{
    return t.toString(Qt::ISODate).toStdString();
}

} // namespace

TEST(ClockKeeper, AsksAtTheFirstTickAfterEachOnLineReportAndOnlyPastTenMinutes)
{
    Keeper k;
    qint64 t = 5 * kSecond;
    EXPECT_EQ(k.tick(t, false), Step::Nothing) << "a clock that does not poll never asks";
    EXPECT_EQ(k.tick(t, false), Step::Nothing) << "nor advances";
    EXPECT_EQ(k.tick(t, true), Step::Ask);
    EXPECT_EQ(k.tick(t + kSecond, true), Step::Nothing) << "not reported on line yet";
    k.gatewayReported(true);
    EXPECT_EQ(k.tick(t += kSecond, true), Step::Ask);
    struct
    {
        qint64 after; // since the last request
        Step step;
    } ticks[] = {{kSecond, Step::Advance},
                 {600 * kSecond, Step::Advance},
                 {600 * kSecond + 999, Step::Advance}, // 600 whole seconds
                 {601 * kSecond, Step::Ask}};
    for (const auto& c : ticks)
        EXPECT_EQ(k.tick(t + c.after, true), c.step) << c.after;
    k.gatewayReported(false);
    EXPECT_EQ(k.tick(t + 602 * kSecond, true), Step::Nothing) << "lost: no advance";
    k.gatewayReported(true);
    k.linkChanged();
    k.resetGatewayState();
    EXPECT_EQ(k.tick(t + 603 * kSecond, true), Step::Ask);
    EXPECT_EQ(k.tick(t + 604 * kSecond, true), Step::Nothing) << "until reported on line again";
}

TEST(ClockKeeper, AdvancesOnlyWhatWasReadAndTurnsTheDateAtTheGatewaysMidnight)
{
    Keeper k;
    EXPECT_FALSE(k.advance(kSecond).time.isValid());
    EXPECT_FALSE(k.advance(kSecond).date.isValid());
    // A reply without a value is no reading.
    EXPECT_FALSE(k.takeTime(QTime(), 2 * kSecond).isValid());
    EXPECT_FALSE(k.takeDate(QDate(), 2 * kSecond).isValid());
    EXPECT_FALSE(k.advance(3 * kSecond).time.isValid());

    // A date alone is never turned.
    EXPECT_EQ(k.takeDate(QDate(2024, 12, 31), 10 * kSecond), QDate(2024, 12, 31));
    EXPECT_EQ(iso(k.advance(200000 * kSecond).date), "2024-12-31");
    EXPECT_FALSE(k.advance(200000 * kSecond).time.isValid());

    // The date read at 23:59:59, the time two seconds later: one midnight
    // between them already.
    const qint64 dateAt = 300000 * kSecond;
    k.takeDate(QDate(2024, 12, 31), dateAt);
    EXPECT_EQ(k.takeTime(QTime(0, 0, 1), dateAt + 2 * kSecond), QTime(0, 0, 1));
    Keeper::Values v = k.advance(dateAt + 2 * kSecond + 1500);
    EXPECT_EQ(iso(v.time), "00:00:02");
    EXPECT_EQ(iso(v.date), "2025-01-01");
    v = k.advance(dateAt + 2 * kSecond + 86400 * kSecond);
    EXPECT_EQ(iso(v.time), "00:00:01");
    EXPECT_EQ(iso(v.date), "2025-01-02");

    // A later run keeps the readings and advances from them until its own
    // first reply.
    k.linkChanged();
    v = k.advance(dateAt + 2 * kSecond + 86410 * kSecond);
    EXPECT_EQ(iso(v.time), "00:00:11");
    EXPECT_EQ(iso(v.date), "2025-01-02");
    EXPECT_EQ(k.takeTime(QTime(), dateAt), v.time)
        << "a reply without a value shows the advanced one";
}
