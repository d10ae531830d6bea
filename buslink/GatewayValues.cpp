/*
 * Checks numbers and frame fields against the gateway's ranges and reads dates, times and zones
 * from them. wholeField() is the base: the readers judge each field with it and keep the worst
 * verdict through std::min, which rests on the order of the Field enumerators.
 */
#include "buslink/GatewayValues.h"

#include "platform/TextNumber.h"

#include <algorithm>
#include <limits>

namespace GatewayValues {

bool isZone(int hours)
{
    return hours >= MinZone && hours <= MaxZone;
}

std::optional<int> zoneOfCode(int code)
{
    if (code < 0)
        return std::nullopt;
    // Code 105 gives -5 and 100 gives 0; 113 gives -13 and is refused, as is 15.
    const int hours = code >= 100 ? 100 - code : code;
    if (!isZone(hours))
        return std::nullopt;
    return hours;
}

bool isCalendarDay(int day, int month, int year)
{
    return day >= 1 && day <= 31 && month >= 1 && month <= 12 && year >= MinYear &&
           year <= MaxYear && QDate(year, month, day).isValid();
}

bool isDate(const QDate& d)
{
    return d.isValid() && d.year() >= MinYear && d.year() <= MaxYear;
}

bool isTimeFields(int hours, int minutes, int seconds)
{
    return hours >= 0 && hours <= 23 && minutes >= 0 && minutes <= 59 && seconds >= 0 &&
           seconds <= 59;
}

Field wholeField(const QStringList& fields, int i, int low, int high, int* out)
{
    if (i < 0 || i >= fields.size())
        return Field::NotANumber;
    bool ok = false;
    const QString& text = fields.at(i);
    const double v = TextNumber::leadingNumber(text, &ok);
    if (!ok)
        return Field::NotANumber;
    // A leading number is not enough: "12abc", "-5" and "1.5" all begin with one and are turned
    // away here.
    for (QChar c : text)
        if (!c.isDigit())
            return Field::OutOfRange;
    if (v < low || v > high)
        return Field::OutOfRange;
    // The range check above comes first, so the value fits an int; on other verdicts the caller's
    // variable keeps what it had.
    if (out)
        *out = int(v);
    return Field::InRange;
}

Field wholeFields(const QStringList& fields, int from, int to, int low, int high)
{
    Field worst = Field::InRange;
    for (int i = from; i <= to; ++i)
        worst = std::min(worst, wholeField(fields, i, low, high));
    return worst;
}

Reading<QDate> readDate(const QStringList& fields, int day, int month, int year)
{
    int d = 0, m = 0, y = 0;
    Reading<QDate> r;
    r.field = std::min({wholeField(fields, day, 1, 31, &d), wholeField(fields, month, 1, 12, &m),
                        wholeField(fields, year, MinYear, MaxYear, &y)});
    if (r.field == Field::InRange) {
        // Day 31 of month 4 passes both field ranges but is no calendar day, so the verdict drops
        // to OutOfRange.
        if (isCalendarDay(d, m, y))
            r.value = QDate(y, m, d);
        else
            r.field = Field::OutOfRange;
    }
    return r;
}

Reading<QTime> readTime(const QStringList& fields, int hours, int minutes, int seconds)
{
    int h = 0, m = 0, s = 0;
    Reading<QTime> r;
    r.field =
        std::min({wholeField(fields, hours, 0, 23, &h), wholeField(fields, minutes, 0, 59, &m),
                  wholeField(fields, seconds, 0, 59, &s)});
    if (r.field == Field::InRange)
        r.value = QTime(h, m, s);
    return r;
}

Reading<std::optional<int>> readZone(const QStringList& fields, int i)
{
    int code = 0;
    Reading<std::optional<int>> r;
    r.field = wholeField(fields, i, 0, std::numeric_limits<int>::max(), &code);
    if (r.field == Field::InRange) {
        // The field check lets every non-negative int through; a code such as 50 is refused only
        // here.
        r.value = zoneOfCode(code);
        if (!r.value)
            r.field = Field::OutOfRange;
    }
    return r;
}

} // namespace GatewayValues
