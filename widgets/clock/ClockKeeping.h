#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <optional>

// The time keeping of a gateway clock, apart from its labels, its timer and
// the bus link: what a text of its gateway says, the readings it keeps, when
// it asks its gateway again and the date and time it shows between two
// readings. Every moment is a value of the computer's millisecond tick
// counter, which only goes forward: setting the computer's clock moves
// neither the advance nor the poll.
namespace ClockKeeping {

constexpr int TickMs = 1000;       // the clock's cycle
constexpr int FirstPollMs = 15000; // the first tick after the bus link comes up
constexpr int PollSeconds = 600;   // the requests go again once more than this has passed
constexpr int RequestQueue = 3;

QString timeRequest();
QString dateRequest();

// What the first frame of a text of the gateway says.
struct Reply
{
    enum Kind
    {
        None, // not a date or time of the gateway's clock
        Date,
        Time
    };
    Kind kind = None;
    // The value the reply gives: invalid when a field it needs is missing or
    // holds no number (no reading: the clock keeps what it read last) or a
    // value lies outside its range.
    QDate date;
    QTime time;
    // The time zone of a time reply in whole hours; none without its field.
    std::optional<int> zone;
    // A value of the reply lies outside its range (a day, month or year, a
    // date that is not a day of the calendar, an hour, minute or second, a
    // time zone): the gateway's date or time is not known. It outweighs a
    // field that holds no number.
    bool outOfRange = false;
};
Reply decode(const QString& BufferIN);

// The clock's state from one tick to the next.
class Keeper
{
public:
    enum GatewayState
    {
        Unreported = 0, // since the bus link changed
        OnLine = 1,
        Lost = 3
    };

    // The bus link came up or went down: the gateway's values are
    // forgotten and the requests are due. The readings stay: a later run
    // advances from them until its own first reply.
    void linkChanged();
    void resetGatewayState() { m_state = Unreported; }
    // The gateway was reported on line (the next tick asks again) or lost.
    void gatewayReported(bool online);
    int gatewayState() const { return m_state; }

    enum class Step
    {
        Nothing,
        Ask,    // send the two requests
        Advance // show advance()
    };
    // The tick at the moment now: the requests are due when none was made
    // since the link changed or the gateway was reported on line, or when
    // more than PollSeconds whole seconds have passed since the last. Due,
    // a polling clock asks (the requests count as made) and one that does
    // not poll does nothing; not due, it advances while its gateway is on line.
    Step tick(qint64 now, bool polling);

    // A reply taken at the moment now: the value it gives becomes the
    // gateway's value and the reading the advance runs from; a reply
    // without a value changes neither. Returns the gateway's value, which is
    // what the clock shows (invalid: none).
    QDate takeDate(const QDate& date, qint64 now);
    QTime takeTime(const QTime& time, qint64 now);
    // A reply whose value lies outside its range: the gateway's value and the
    // reading are forgotten, so neither is shown nor advanced until the next
    // good reply.
    void forgetDate();
    void forgetTime();

    // The date and time at the moment now, which become the gateway's
    // values: the time read last plus the whole seconds passed since, and
    // the date read last, turned at every midnight that the gateway's clock
    // has passed since the date was read. Each is invalid before its first
    // reading (a date without a time is never turned).
    struct Values
    {
        QDate date;
        QTime time;
    };
    Values advance(qint64 now);

private:
    template <typename T> struct Reading
    {
        T value;
        qint64 at = 0;
    };
    std::optional<Reading<QDate>> m_dateRead;
    std::optional<Reading<QTime>> m_timeRead;
    QDate m_date; // the gateway's values, read or advanced
    QTime m_time;
    std::optional<qint64> m_lastRequest;
    int m_state = Unreported;
};

} // namespace ClockKeeping
