#pragma once

#include "buslink/FrameIndex.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

// The thermoregulation family (WHO 4) as the central unit and the zone
// probe speak it: temperature fields, the zone table of a central unit, the
// unit's operating states and flags, and the frames of its commands. Pure
// functions: no widget, no bus link.
namespace ThermoFrames {

// -- numbers and temperatures ------------------------------------------------

// The numeric value of the number a text begins with, rounded to a whole
// number (halves to even); 0 when the text has none.
int wholeNumber(const QString& text);

// A set temperature in tenths of a degree: the one rounding of every set
// point the program shows or sends, halves away from zero (21.25 gives 213,
// -0.05 gives -1).
int tenthsOf(double celsius);
// The four characters of a set temperature: "0" (or "1" below 0) and the
// tenths with at least three digits: 21.5 gives "0215", 5 gives "0050".
QString temperatureField(double celsius);
// A received temperature: exactly four characters, "1" first for a negative
// value, then the tenths ("0215" 21.5, "1025" -2.5). False for any other
// length (nothing is decoded).
bool readTemperature(const QString& field, double& celsius);
// The temperature between the first "#" of a text and the next "#" (or its
// end), of any length ("110#0215" gives 21.5).
double temperatureAfterHash(const QString& what);

// -- the zone table of a central unit ------------------------------------------

struct ZoneRecord
{
    int ZAZB = -1; // the zone number; -1 marks the placeholder at position 0
    QString ZoneName;
    double T_Measure = 0;
    double T_SetPoint = 0;
    double T_SetPoint_OffSet = 0;
    int T_Offset = 0;
    int T_Mode = 303;
    int T_Profile = 0;
    bool Valido = false;
};

// The table does not exist until it is first emptied; it then holds the
// placeholder and the zones in the order added, each number once.
class ZoneTable
{
public:
    bool exists() const { return m_exists; }
    // Emptied anew: the placeholder alone.
    void clear();
    // Appends a zone unless its number is there (the entry, its name
    // included, stays) or the table does not exist. True when added.
    bool add(int ZAZB, const QString& name);
    // The position of the first entry of that number, -1 when none.
    int find(int ZAZB) const;
    const ZoneRecord* zone(int ZAZB) const;
    ZoneRecord* zone(int ZAZB);
    const QVector<ZoneRecord>& entries() const { return m_entries; }
    // The zones from number 1 on (the placeholder and zone 0 left out).
    QVector<ZoneRecord*> realZones();
    QVector<const ZoneRecord*> realZones() const;

private:
    bool m_exists = false;
    QVector<ZoneRecord> m_entries;
};

// -- the central unit's frames ------------------------------------------------------

// The operating states of a central unit.
enum UnitState
{
    NothingYet = 0,
    Unknown = -1,
    AntiFreeze = 1,
    ThermalProtection = 2,
    HeatingOff = 3,
    CoolingOff = 4,
    FestiveHeating = 5,
    FestiveCooling = 6,
    VacationHeating = 7,
    VacationCooling = 8,
    WeeklyHeating = 9,
    WeeklyCooling = 10,
    ScenarioHeating = 11,
    ScenarioCooling = 12,
    ManualHeating = 13,
    ManualCooling = 14,
};

// The six flags a central unit reports.
enum UnitFlag
{
    RemoteLock,
    ProbeOff,
    ProbeAntiFreeze,
    ProbeManual,
    Failure,
    BatteryKO,
    FlagCount
};

// What a unit frame (*4*WHAT*#0##) tells.
struct UnitReport
{
    enum Kind
    {
        Ignored,
        Flag,         // flag := on
        State,        // state, param and the zone modes
        ProfilesOnly, // the zone modes only
    } kind = Ignored;
    UnitFlag flag = RemoteLock;
    bool on = false;
    int state = 0;
    QVariant param; // a 16-bit 0 for the states without a parameter, else a double
    int profile = 0;
};
UnitReport readUnitWhat(const QString& what);

// The state request tag: "TERMO,<step>,<object>"; empty for a negative step.
QString requestTag(int CounterStep, int CounterOBJ);
// The step counter before a tagged request: one more, unless negative (no
// tag, unchanged) or at the largest value (unchanged).
void countRequest(int& CounterStep);

// The poll of a central unit: its state (online only), the mode of every
// zone from number 1 on ("*#4*#05##"), its date and time (online only).
QStringList pollFrames(bool online, const ZoneTable& zones);

// The frames of the commands (empty: nothing to send).
QStringList zoneModeFrames(int ZAZB, int Mode, double Set_Temp);
QStringList allZonesManualFrames(double Set_Temp);
QStringList updateAllZonesFrames(const ZoneTable& zones);
QStringList unlockZoneFrames(int ZAZB);
QStringList weekProgramFrames(int Mode, int NumberPrg);
QStringList scenarioFrames(int Mode, int NumberPrg);
QStringList festiveFrames(int Mode, int NumberPrg, const QDateTime& end);
// The day count is from the calendar day of now to that of the end.
QStringList vacationFrames(int Mode, int NumberPrg, const QDateTime& end, const QDateTime& now);
QStringList unitFrame(int what); // "*4*<what>*#0##"

// -- the zone probe ---------------------------------------------------------------

struct ProbeAddress
{
    int ZA = 0, ZB = 0, MOD = 0, SLA = 0;

    bool slave() const { return MOD == 1; }
    // ZA and ZB written one after the other, read as a number.
    int zoneNumber() const;
    QString zoneText() const;  // the zone number written ("5", "12")
    QString slaveText() const; // SLA, ZA and ZB written, read as a number ("205")
    // A master asks for its zone's whole state, a slave for its measure.
    QString requestFrame() const;
    // ZA and ZB as written, not normalised ("05").
    QString zoneDigits() const;
};

// What one received frame tells a probe.
struct ProbeReport
{
    enum Kind
    {
        Ignored,
        Mode,     // T_Mode := number
        Measure,  // the measured temperature
        SetPoint, // T_SetPoint
        SetPointWithOffset,
        Offset, // T_Offset := number
    } kind = Ignored;
    double value = 0;
    int number = 0;
};
ProbeReport readProbeFrame(const QStringList& fields, const ProbeAddress& a);
// The frames readProbeFrame may take for the probe at that address.
FrameInterest probeInterest(const ProbeAddress& a);

// The activity-log line of a measure, fields 1 to 10.
QStringList measureLogLine(const QString& ServerIp, const ProbeAddress& a, const QString& value);
// A temperature as a label shows it: as few digits as it needs, the user's
// decimal separator, then "°C".
QString shownTemperature(double celsius);
// The same without the unit.
QString temperatureNumber(double celsius);

} // namespace ThermoFrames
