#include "buslink/GatewayValues.h"

namespace GatewayValues {

bool isZone(int hours)
{
    return hours >= MinZone && hours <= MaxZone;
}

std::optional<int> zoneOfCode(int code)
{
    if (code < 0)
        return std::nullopt;
    const int hours = code >= 100 ? 100 - code : code;
    if (!isZone(hours))
        return std::nullopt;
    return hours;
}

bool isDateFields(int day, int month, int year)
{
    return day >= 1 && day <= 31 && month >= 1 && month <= 12 && year >= MinYear && year <= MaxYear;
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

} // namespace GatewayValues
