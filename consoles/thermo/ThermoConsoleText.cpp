/*
 * Turns the codes and values of a central unit into display text, and turns list rows, typed dates
 * and button presses back into values, keeping no state between calls. Texts come from
 * GetResString by number, with their placeholders filled in by withArg. The list builders and the
 * decoders weeklyProgramme and scenario share one row numbering, so a change to one must be made
 * in the other. The steppers wrap a single field without looking at the others; enteredDateTime
 * then judges the date as a whole.
 */
#include "consoles/thermo/ThermoConsoleText.h"

#include "app/Texts.h"
#include "widgets/thermo/ThermoFrames.h"

#include <QLocale>
#include <cmath>

namespace ThermoConsoleText {

namespace {

QString text(int id)
{
    return GetResString(id);
}

// Plain replacement, so every %1 in the text is filled. %2 is touched only when a2 is not null; an
// empty string that is not null removes it.
QString withArg(int id, const QString& a1, const QString& a2 = {})
{
    QString t = text(id);
    t.replace(QLatin1String("%1"), a1);
    if (!a2.isNull())
        t.replace(QLatin1String("%2"), a2);
    return t;
}

// The first character of a locale format that separates its fields.
QChar separatorOf(const QString& format, QChar fallback)
{
    // Quotes are skipped because they only delimit literal text in a format: dd/MM/yyyy gives the
    // slash, h:mm AP the colon.
    for (const QChar c : format)
        if (!c.isLetterOrNumber() && !c.isSpace() && c != QLatin1Char('\''))
            return c;
    return fallback;
}

QString parameterText(const QVariant& v)
{
    bool ok = false;
    // A value that reads as a number gets the locale's decimal separator; anything else is shown
    // as the text it holds.
    const double d = v.toDouble(&ok);
    return ok ? numberText(d) : v.toString();
}

} // namespace

// -- the refresh -------------------------------------------------------------------

QString zoneModeText(int T_Profile)
{
    switch (T_Profile) {
    case 102:
        return text(1496);
    case 103:
        return text(1502);
    case 110:
        return text(1500);
    case 111:
        return text(1497);
    case 202:
        return text(1481);
    case 203:
        return text(1501);
    case 210:
        return text(1499);
    case 211:
        return text(1498);
    case -1:
        return text(1504);
    default:
        return {};
    }
}

UnitText unitText(int state, const QVariant& Param_Status, const QDateTime& Param_Date)
{
    const QString param = parameterText(Param_Status);
    const QString date = endText(Param_Date);
    switch (state) {
    case -1:
        return {text(1486), {}};
    case 1:
        return {text(1472), {}};
    case 2:
        return {text(1481), {}};
    case 3:
        return {text(1478), {}};
    case 4:
        return {text(1477), {}};
    case 5:
        return {text(1474), Param_Status.toDouble() == 0 ? QString() : withArg(1487, param, date)};
    case 6:
        return {text(1473), {}};
    case 7:
        return {text(1485), withArg(1491, date)};
    case 8:
        return {text(1484), withArg(1491, date)};
    case 9:
        return {text(1480), withArg(1489, param)};
    case 10:
        return {text(1479), withArg(1489, param)};
    case 11:
        return {text(1483), withArg(1490, param)};
    case 12:
        return {text(1482), withArg(1490, param)};
    case 13:
        return {text(1476), withArg(1488, param)};
    case 14:
        return {text(1475), withArg(1488, param)};
    default:
        return {};
    }
}

std::optional<int> offsetColumn(int T_Offset)
{
    // Codes 1 to 3 lie right of the middle column 3, codes 11 to 13 left of it with the steps in
    // the last digit: 2 gives column 5 (+2), 12 gives column 1 (-2).
    switch (T_Offset) {
    case 13:
        return 0;
    case 12:
        return 1;
    case 11:
        return 2;
    case 0:
        return 3;
    case 1:
        return 4;
    case 2:
        return 5;
    case 3:
        return 6;
    case 4:
    case 5:
    case -1:
        return std::nullopt;
    default:
        return 0;
    }
}

QString setPointText(double celsius)
{
    // The one rounding of every set point, then two integer digits.
    const int tenths = ThermoFrames::tenthsOf(celsius);
    // The digits are taken from the absolute value and the sign is put back at the end. For -0.5,
    // tenths is -5, the whole part is 0 and the result is -00.5; the sign would be lost if it were
    // left to the whole part.
    const int whole = std::abs(tenths) / 10;
    QString t = QString::number(whole).rightJustified(2, QLatin1Char('0')) +
                QLocale().decimalPoint() + QString::number(std::abs(tenths) % 10);
    return tenths < 0 ? QLatin1Char('-') + t : t;
}

QString numberText(double value)
{
    return ThermoFrames::temperatureNumber(value);
}

QString endText(const QDateTime& end)
{
    if (!end.isValid())
        return {};
    const QLocale locale;
    // Only the separators follow the locale. The order day, month, year and the 24-hour clock are
    // fixed: 5 March 2024, 7:05 gives 05/03/24 07:05 with a slash and a colon.
    const QChar d = separatorOf(locale.dateFormat(QLocale::ShortFormat), QLatin1Char('/'));
    const QChar t = separatorOf(locale.timeFormat(QLocale::ShortFormat), QLatin1Char(':'));
    auto two = [](int n) { return QString::number(n).rightJustified(2, QLatin1Char('0')); };
    const QDate day = end.date();
    const QTime time = end.time();
    return two(day.day()) + d + two(day.month()) + d + two(day.year() % 100) + QLatin1Char(' ') +
           two(time.hour()) + t + two(time.minute());
}

// -- the programme window -----------------------------------------------------------

QVector<ListEntry> chooseList()
{
    return {{text(1514), 1}, {text(1515), 2}, {text(1516), 3}, {text(1517), 4}};
}

QVector<ListEntry> weeklyList()
{
    return {{text(1518), 1}, {text(1519), 2}, {text(1520), 3}, {text(1521), 4},
            {text(1524), 5}, {text(1525), 6}, {text(1526), 7}};
}

QVector<ListEntry> holidayList()
{
    // The rows keep their numbers 2 to 7 although the first one is dropped, so weeklyProgramme
    // decodes both lists alike.
    return weeklyList().mid(1);
}

QVector<ListEntry> scenarioList()
{
    QVector<ListEntry> out{{text(1528), 1}};
    for (int r = 1; r <= 16; ++r)
        out.append({withArg(1529, QString::number(r)), r + 1});
    // The label starts again at 1 while the row number runs on: r = 17 is labelled 1 and gets row
    // 18, which scenario turns back into mode 2, number 1.
    for (int r = 17; r <= 32; ++r)
        out.append({withArg(1530, QString::number(r - 16)), r + 1});
    return out;
}

std::optional<Programme> weeklyProgramme(int rowData)
{
    if (rowData == 1)
        return Programme{0, 0};
    if (rowData >= 2 && rowData <= 4)
        return Programme{1, rowData - 1};
    // Row 6 gives mode 2, number 2.
    if (rowData >= 5 && rowData <= 7)
        return Programme{2, rowData - 4};
    return std::nullopt;
}

std::optional<Programme> scenario(int rowData)
{
    if (rowData == 1)
        return Programme{0, 0};
    if (rowData >= 2 && rowData <= 17)
        return Programme{1, rowData - 1};
    if (rowData >= 18 && rowData <= 33)
        return Programme{2, rowData - 17};
    return std::nullopt;
}

std::optional<QDateTime> enteredDateTime(int day, int month, int year, int hour, int minute)
{
    if (year < 0 || year > 99)
        return std::nullopt;
    const int fullYear = year <= 29 ? 2000 + year : 1900 + year;
    // Months and days out of range carry over, as a date made of its parts does.
    const QDate date = QDate(fullYear, 1, 1).addMonths(month - 1).addDays(day - 1);
    // The comparison refuses a day the month lacks: 31 April becomes 1 May, and 1 is not 31. A
    // month of 13 passes as January of the next year.
    if (!date.isValid() || date.day() != day)
        return std::nullopt;
    // Only the sum is checked against one day, so 10 hours and 75 minutes are taken as 11:15,
    // while 24 hours and 0 minutes are refused.
    const qint64 seconds = qint64(hour) * 3600 + qint64(minute) * 60;
    if (seconds < 0 || seconds >= 86400)
        return std::nullopt;
    return QDateTime(date, QTime(0, 0)).addSecs(seconds);
}

std::optional<Stepper> stepperOf(int objectId)
{
    // Even ids step up and odd ids down. The day runs to 31 whatever the month is, as
    // enteredDateTime refuses the days that do not exist.
    switch (objectId) {
    case 58:
        return Stepper{123, 1, 1, 31};
    case 59:
        return Stepper{123, -1, 1, 31};
    case 60:
        return Stepper{124, 1, 1, 12};
    case 61:
        return Stepper{124, -1, 1, 12};
    case 62:
        return Stepper{125, 1, 0, 99};
    case 63:
        return Stepper{125, -1, 0, 99};
    case 64:
        return Stepper{126, 1, 0, 23};
    case 65:
        return Stepper{126, -1, 0, 23};
    case 66:
        return Stepper{127, 1, 0, 59};
    case 67:
        return Stepper{127, -1, 0, 59};
    default:
        return std::nullopt;
    }
}

int stepped(const Stepper& s, int value)
{
    const int v = value + s.step;
    // Each limit is tested only in the direction of the step: minute 59 goes up to 0, and day 1
    // goes down to 31.
    if (s.step > 0 && v > s.high)
        return s.low;
    if (s.step < 0 && v < s.low)
        return s.high;
    return v;
}

double steppedSetPoint(double t, bool up)
{
    // 0 counts as no set point yet, so either button starts at 18.
    if (t == 0)
        return 18.0;
    t += up ? 0.5 : -0.5;
    // As with the steppers, only the limit ahead is tested, but the value stops there instead of
    // wrapping: 3.0 stays 3.0 on a press down, and 40.0 stays 40.0 on a press up.
    if (!up && t < 3.0)
        t = 3.0;
    if (up && t > 40.0)
        t = 40.0;
    return t;
}

} // namespace ThermoConsoleText
