#pragma once

#include <QDate>
#include <QStringList>
#include <QTime>
#include <optional>

// The ranges of the values a gateway reports and is sent (its date, time,
// time zone, addresses, counters and version). A value outside its range is
// not a value of the gateway: the widgets show it as unknown and never send
// it back. A field that holds no number at all is no reading: the value
// stays as it was.
namespace GatewayValues {

// The whole-hour offsets of the world's time zones.
constexpr int MinZone = -12;
constexpr int MaxZone = 14;
// A year as the date frame carries it: four digits.
constexpr int MinYear = 1;
constexpr int MaxYear = 9999;

bool isZone(int hours);
// The time zone a time frame's code stands for (0 to 99 east of Greenwich,
// 100 and above west: 105 is -5); none when it is outside the zones.
std::optional<int> zoneOfCode(int code);

// A day of the calendar: day 1–31, month 1–12, a year of four digits, and
// the day exists in that month of that year (no 31 April, no 29 February
// outside leap years).
bool isCalendarDay(int day, int month, int year);
bool isDate(const QDate& d);
// Hours 0–23, minutes and seconds 0–59.
bool isTimeFields(int hours, int minutes, int seconds);

// What the fields of a reported value say, the worst first: when one field
// is outside its range and another holds no number, the value is unknown.
enum class Field
{
    OutOfRange, // the value is not known
    NotANumber, // no reading: the value stays as it was
    InRange
};

// Field i of a frame as a whole number in [low, high]. A missing field or
// one that does not begin with a number is NotANumber; a sign, a fraction,
// text after the digits or a number past the range is OutOfRange.
Field wholeField(const QStringList& fields, int i, int low, int high, int* out = nullptr);
// The worst of the fields from..to, each in [low, high].
Field wholeFields(const QStringList& fields, int from, int to, int low, int high);

template <typename T> struct Reading
{
    Field field = Field::NotANumber;
    T value; // valid only when the field is InRange
};
// A date of the fields day, month and year: OutOfRange too when the three
// do not make a day of the calendar.
Reading<QDate> readDate(const QStringList& fields, int day, int month, int year);
// A time of the fields hours, minutes and seconds.
Reading<QTime> readTime(const QStringList& fields, int hours, int minutes, int seconds);
// The time zone of a time frame's code field.
Reading<std::optional<int>> readZone(const QStringList& fields, int i);

} // namespace GatewayValues
