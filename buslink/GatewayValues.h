#pragma once

#include <QDate>
#include <QTime>
#include <optional>

// The ranges of the values a gateway reports and is sent (its date, time,
// time zone, addresses and counters). A value outside its range is not a
// value of the gateway: the widgets show it as unknown and never send it
// back.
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

// The fields of a date: day 1–31, month 1–12, a year of four digits. A day
// past its month's end is in range (the calendar rolls it over).
bool isDateFields(int day, int month, int year);
bool isDate(const QDate& d);
// Hours 0–23, minutes and seconds 0–59.
bool isTimeFields(int hours, int minutes, int seconds);

} // namespace GatewayValues
