#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVector>
#include <optional>

// What the thermoregulation console and its programme window show and send,
// as pure functions of the central unit's values: the texts of the refresh,
// the offset scale's column, the number and date formats, the programme
// lists and the commands their rows stand for, and the end-date entry.
namespace ThermoConsoleText {

// -- the refresh -------------------------------------------------------------------

// The zone's mode as the unit set it (T_Profile); empty for a code without
// a text.
QString zoneModeText(int T_Profile);

// The mode cell of the unit's state grid: the state's text and its detail.
struct UnitText
{
    QString status, detail;
};
UnitText unitText(int state, const QVariant& Param_Status, const QDateTime& Param_Date);

// The column of the offset scale ("-3" .. "+3") that an offset code selects;
// none for 4, 5 and -1; column 0 for any code not in the table.
std::optional<int> offsetColumn(int T_Offset);

// A set point in the form "00.0": at least two digits before the locale's
// decimal separator and one after it (5 gives 05.0).
QString setPointText(double celsius);
// A measured temperature: its general decimal text with the locale's
// decimal separator (21.5, 20).
QString numberText(double value);
// A programme's end as "DD/MM/YY hh:mm" with the locale's date and time
// separators.
QString endText(const QDateTime& end);

// -- the programme window -----------------------------------------------------------

// One row of a list: its text and the number it stands for.
struct ListEntry
{
    QString text;
    int rowData = 0;
};
// The choices: holiday, weekly programme, scenario, holidays (1 to 4).
QVector<ListEntry> chooseList();
// The weekly programmes: the last one, three of heating, three of air
// conditioning (1 to 7); the holiday list is the same without the first.
QVector<ListEntry> weeklyList();
QVector<ListEntry> holidayList();
// The last scenario, sixteen of heating, sixteen of air conditioning (1 to 33).
QVector<ListEntry> scenarioList();

// The mode (0 the last one, 1 heating, 2 air conditioning) and number a row
// of the weekly or holiday list stands for; none for any other row.
struct Programme
{
    int mode = 0, number = 0;
};
std::optional<Programme> weeklyProgramme(int rowData);
std::optional<Programme> scenario(int rowData);

// The end entered as day, month, two-digit year (00 to 29 are 2000 to
// 2029, 30 to 99 are 1930 to 1999), hour and minute: months and days out of
// range carry over, and a day that the month does not have is refused.
std::optional<QDateTime> enteredDateTime(int day, int month, int year, int hour, int minute);

// The steppers of the end-date view (objects 58 to 67): the object they
// step (123 day ... 127 minute) and the value after one step, wrapping.
struct Stepper
{
    int target = 0;
    int step = 0;
    int low = 0, high = 0;
};
std::optional<Stepper> stepperOf(int objectId);
int stepped(const Stepper& s, int value);

// The manual set point after one press of object 69 (down) or 70 (up): 0
// becomes 18 without a step; otherwise half a degree, kept within 3 to 40.
double steppedSetPoint(double t, bool up);

} // namespace ThermoConsoleText
