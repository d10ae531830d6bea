#include "widgets/clock/ClockKeeping.h"

#include "buslink/GatewayValues.h"

#include <QStringList>
#include <algorithm>

namespace ClockKeeping {

namespace {

constexpr qint64 kDaySeconds = 86400;
constexpr qint64 kDayMs = kDaySeconds * 1000;

qint64 floorDiv(qint64 a, qint64 b)
{
    return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

} // namespace

QString timeRequest()
{
    return QStringLiteral("*#13**0##");
}

QString dateRequest()
{
    return QStringLiteral("*#13**1##");
}

Reply decode(const QString& BufferIN)
{
    using GatewayValues::Field;
    Reply r;
    const int end = BufferIN.indexOf(QLatin1String("##"));
    if (end < 0)
        return r;
    const QStringList f = BufferIN.left(end).split(QLatin1Char('*'));
    if (f.value(1) != QLatin1String("#13"))
        return r;
    const QString dimension = f.value(3);
    if (dimension == QLatin1String("1") || dimension == QLatin1String("#1")) {
        r.kind = Reply::Date;
        const GatewayValues::Reading<QDate> date = GatewayValues::readDate(f, 5, 6, 7);
        r.date = date.value;
        r.outOfRange = date.field == Field::OutOfRange;
    } else if (dimension == QLatin1String("0") || dimension == QLatin1String("#0")) {
        r.kind = Reply::Time;
        const GatewayValues::Reading<QTime> time = GatewayValues::readTime(f, 4, 5, 6);
        // The zone is read with its time: without a readable one (or a field
        // at all) the zone shown stays; one outside the zones leaves the
        // time unknown.
        const GatewayValues::Reading<std::optional<int>> zone = GatewayValues::readZone(f, 7);
        r.outOfRange = time.field == Field::OutOfRange || zone.field == Field::OutOfRange;
        if (time.field == Field::InRange && !r.outOfRange) {
            r.time = time.value;
            r.zone = zone.value;
        }
    }
    return r;
}

void Keeper::linkChanged()
{
    m_date = QDate();
    m_time = QTime();
    m_lastRequest.reset();
}

void Keeper::gatewayReported(bool online)
{
    if (online)
        m_lastRequest.reset();
    m_state = online ? OnLine : Lost;
}

Keeper::Step Keeper::tick(qint64 now, bool polling)
{
    const bool due = !m_lastRequest || (now - *m_lastRequest) / 1000 > PollSeconds;
    if (due) {
        if (!polling)
            return Step::Nothing; // stays due: a clock that does not poll never advances
        m_lastRequest = now;
        return Step::Ask;
    }
    return m_state == OnLine ? Step::Advance : Step::Nothing;
}

QDate Keeper::takeDate(const QDate& date, qint64 now)
{
    if (date.isValid()) {
        m_date = date;
        m_dateRead = Reading<QDate>{date, now};
    }
    return m_date;
}

QTime Keeper::takeTime(const QTime& time, qint64 now)
{
    if (time.isValid()) {
        m_time = time;
        m_timeRead = Reading<QTime>{time, now};
    }
    return m_time;
}

void Keeper::forgetDate()
{
    m_date = QDate();
    m_dateRead.reset();
}

void Keeper::forgetTime()
{
    m_time = QTime();
    m_timeRead.reset();
}

Keeper::Values Keeper::advance(qint64 now)
{
    Values v;
    if (m_timeRead) {
        const qint64 read = qint64(QTime(0, 0).msecsTo(m_timeRead->value));
        const qint64 elapsed = std::max<qint64>(0, now - m_timeRead->at);
        v.time = m_timeRead->value.addSecs(int((elapsed / 1000) % kDaySeconds));
        m_time = v.time;
        if (m_dateRead) {
            // The gateway's time of day when the date was read and now, both
            // counted from the midnight before the time reading: the days
            // between them are the midnights passed since the date reading.
            const qint64 atDate = read + (m_dateRead->at - m_timeRead->at);
            const qint64 atNow = read + elapsed;
            v.date = m_dateRead->value.addDays(floorDiv(atNow, kDayMs) - floorDiv(atDate, kDayMs));
        }
    } else if (m_dateRead) {
        v.date = m_dateRead->value;
    }
    if (v.date.isValid())
        m_date = v.date;
    return v;
}

} // namespace ClockKeeping
