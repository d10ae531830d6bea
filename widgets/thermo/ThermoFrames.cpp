/*
 * Translates between the text frames of the thermoregulation bus and the values the widgets keep.
 * The reading side turns a unit's text into a state, a flag or a bare profile, and a probe's frame
 * into one typed value after checking its address. The building side returns lists of frames in
 * the order they are to be sent; for a command, an empty list means its arguments were refused.
 * ZoneTable keeps the zone records that the poll and update requests are built from. Nothing is
 * sent here: queues, tags and link state are left to the callers.
 */
#include "widgets/thermo/ThermoFrames.h"

#include "platform/TextNumber.h"

#include <QLocale>
#include <climits>
#include <cmath>

namespace ThermoFrames {

namespace {

QString n(int v)
{
    return QString::number(v);
}

// Pads but never cuts: 7 becomes "07", 112 stays "112".
QString two(int v)
{
    return QString::number(v).rightJustified(2, QLatin1Char('0'));
}

UnitReport state(int code, const QVariant& param, int profile)
{
    UnitReport r;
    r.kind = UnitReport::State;
    r.state = code;
    r.param = param;
    r.profile = profile;
    return r;
}

UnitReport flag(UnitFlag f, bool on)
{
    UnitReport r;
    r.kind = UnitReport::Flag;
    r.flag = f;
    r.on = on;
    return r;
}

// A 16-bit zero, whereas states that carry a parameter hold a double; code that looks at the
// variant's type sees the difference.
QVariant noParam()
{
    return QVariant::fromValue<qint16>(0);
}

double numberOf(const QString& text)
{
    return TextNumber::leadingNumber(text);
}

// The text between the first "#" and the next one (or the end).
QString afterHash(const QString& what)
{
    return what.section(QLatin1Char('#'), 1, 1);
}

// The three "115" (festive) rows, heating or cooling.
UnitReport festive(const QString& what, int code, int profile)
{
    // Three forms: with "#" the number after it is the parameter, the bare three digits give the
    // state without one, and anything longer, such as "1155", reports the profile alone and no
    // state.
    if (what.contains(QLatin1Char('#')))
        return state(code, numberOf(afterHash(what)), profile);
    if (what.size() == 3)
        return state(code, noParam(), profile);
    UnitReport r;
    r.kind = UnitReport::ProfilesOnly;
    r.profile = profile;
    return r;
}

// The "110" rows: manual with a temperature, or a weekly programme.
UnitReport weeklyOrManual(const QString& what, int manual, int manualProfile, int weekly,
                          int weeklyProfile)
{
    // "110#0215" is manual at 21.5 degrees, while "1101" is weekly programme 1. The "#" is tested
    // first because only its absence makes the length meaningful.
    if (what.contains(QLatin1Char('#')))
        return state(manual, temperatureAfterHash(what), manualProfile);
    if (what.size() == 4)
        return state(weekly, numberOf(what.right(1)), weeklyProfile);
    return {};
}

// The exact length guards the parameter: "13005" with length 5 and 3 digits gives 5, while a
// shorter or longer text gives an empty report.
UnitReport fixedLength(const QString& what, int length, int digits, int code, int profile)
{
    if (what.size() != length)
        return {};
    return state(code, numberOf(what.right(digits)), profile);
}

QString dateFrame(const QDateTime& d)
{
    // Day and month keep two digits, so day 5 of month 3 goes out as "05*03". The "#" before 30
    // makes this a write; pollFrames asks for the same value with a plain 30.
    QString t = d.date().toString(QStringLiteral("dd§MM§yyyy"));
    return QStringLiteral("*#4*#0*#30*") + t.replace(QChar(0x00A7), QLatin1Char('*')) +
           QStringLiteral("##");
}

QString timeFrame(const QDateTime& d)
{
    // Hours run from 00 to 23 and seconds are dropped: 18:05 becomes "18*05".
    QString t = d.time().toString(QStringLiteral("hh§mm"));
    return QStringLiteral("*#4*#0*#31*") + t.replace(QChar(0x00A7), QLatin1Char('*')) +
           QStringLiteral("##");
}

bool sendableTemperature(double t)
{
    // Both bounds are allowed. A NaN fails the comparisons and is refused, so it never reaches the
    // conversion to int in tenthsOf().
    return t >= 5 && t <= 40;
}

QString zoneRequest(int z)
{
    return QStringLiteral("*#4*") + n(z) + QStringLiteral("##");
}

} // namespace

// -- numbers and temperatures ----------------------------------------------------

int wholeNumber(const QString& text)
{
    const double v = std::nearbyint(numberOf(text));
    // The limits are tested while the value is still a double, since converting one outside the
    // range of int is undefined.
    if (v >= double(INT_MAX))
        return INT_MAX;
    if (v <= double(INT_MIN))
        return INT_MIN;
    return int(v);
}

int tenthsOf(double celsius)
{
    // Snapped to millionths of a degree first, so that 21.15 entered is a
    // half of a tenth and not the 211.4999... its binary value gives.
    const double snapped = std::round(celsius * 1e6) / 1e5;
    // 21.15 arrives here as 211.5 and gives 212; halves round away from zero, so -21.15 gives
    // -212.
    return int(std::round(snapped));
}

QString temperatureField(double celsius)
{
    // One sign digit, then the tenths in three digits: 21.5 is "0215" and -3 is "1030". The sign
    // is taken after rounding, so -0.04 becomes "0000". Magnitudes up to 99.9 fit the four
    // characters that readTemperature() demands.
    const int t = tenthsOf(celsius);
    return QLatin1String(t >= 0 ? "0" : "1") +
           QString::number(std::abs(t)).rightJustified(3, QLatin1Char('0'));
}

bool readTemperature(const QString& field, double& celsius)
{
    // On any other length celsius is left untouched, so the caller must look at the result first.
    if (field.size() != 4)
        return false;
    const double v = numberOf(field.mid(1)) / 10;
    celsius = field.startsWith(QLatin1Char('1')) ? -v : v;
    return true;
}

double temperatureAfterHash(const QString& what)
{
    // Uses the same sign digit as readTemperature() but asks for no fixed length: "110#1030" gives
    // -3.
    const QString t = afterHash(what);
    const double v = numberOf(t.mid(1)) / 10;
    return t.startsWith(QLatin1Char('1')) ? -v : v;
}

// -- zone table ---------------------------------------------------------------------

void ZoneTable::clear()
{
    // An emptied table still holds one record, the placeholder, and from here on add() accepts
    // zones.
    m_exists = true;
    m_entries = {ZoneRecord{}};
    m_entries[0].T_Mode = 0;
}

bool ZoneTable::add(int ZAZB, const QString& name)
{
    // A number already present is refused, so the first name given to a zone stays and find() has
    // at most one zone to match.
    if (!m_exists || find(ZAZB) >= 0)
        return false;
    ZoneRecord z;
    z.ZAZB = ZAZB;
    z.ZoneName = name;
    m_entries.append(z);
    return true;
}

int ZoneTable::find(int ZAZB) const
{
    for (int i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].ZAZB == ZAZB)
            return i;
    return -1;
}

const ZoneRecord* ZoneTable::zone(int ZAZB) const
{
    const int i = find(ZAZB);
    return i < 0 ? nullptr : &m_entries[i];
}

// The pointer leads into m_entries and must not be kept past the next add() or clear(), which can
// move or drop the records.
ZoneRecord* ZoneTable::zone(int ZAZB)
{
    const int i = find(ZAZB);
    return i < 0 ? nullptr : &m_entries[i];
}

// Zone number 0 is left out here, although the table may hold it and updateAllZonesFrames() does
// include it. The pointers have the same short life as those from zone().
QVector<ZoneRecord*> ZoneTable::realZones()
{
    QVector<ZoneRecord*> out;
    for (ZoneRecord& z : m_entries)
        if (z.ZAZB >= 1)
            out.append(&z);
    return out;
}

QVector<const ZoneRecord*> ZoneTable::realZones() const
{
    QVector<const ZoneRecord*> out;
    for (const ZoneRecord& z : m_entries)
        if (z.ZAZB >= 1)
            out.append(&z);
    return out;
}

// -- the unit ----------------------------------------------------------------------

UnitReport readUnitWhat(const QString& w)
{
    struct FlagWhat
    {
        const char* what;
        UnitFlag flag;
        bool on;
    };
    // Compared as whole texts and before the prefixes below: "22" and "23" also begin the cooling
    // scenario and vacation rows, where their length would have them dropped. Only "21" switches a
    // flag off; the other entries can only raise one.
    static const FlagWhat flags[] = {
        {"20", RemoteLock, true},      {"21", RemoteLock, false}, {"22", ProbeOff, true},
        {"23", ProbeAntiFreeze, true}, {"24", ProbeManual, true}, {"30", Failure, true},
        {"31", BatteryKO, true},
    };
    for (const FlagWhat& f : flags)
        if (w == QLatin1String(f.what))
            return flag(f.flag, f.on);
    // From here a leading 1 means heating and a leading 2 cooling. The last argument of state() is
    // the profile: programmes and scenarios share 111 or 211, manual has 110 or 210.
    if (w == QLatin1String("102"))
        return state(AntiFreeze, noParam(), 102);
    if (w == QLatin1String("202"))
        return state(ThermalProtection, noParam(), 202);
    if (w == QLatin1String("103"))
        return state(HeatingOff, noParam(), 103);
    if (w == QLatin1String("203"))
        return state(CoolingOff, noParam(), 203);
    if (w.startsWith(QLatin1String("13")))
        return fixedLength(w, 5, 3, VacationHeating, 111);
    if (w.startsWith(QLatin1String("23")))
        return fixedLength(w, 5, 3, VacationCooling, 211);
    // "1203" is heating scenario 3: two digits follow the prefix, against three for a vacation.
    if (w.startsWith(QLatin1String("12")))
        return fixedLength(w, 4, 2, ScenarioHeating, 111);
    if (w.startsWith(QLatin1String("22")))
        return fixedLength(w, 4, 2, ScenarioCooling, 211);
    if (w.startsWith(QLatin1String("110")))
        return weeklyOrManual(w, ManualHeating, 110, WeeklyHeating, 111);
    if (w.startsWith(QLatin1String("210")))
        return weeklyOrManual(w, ManualCooling, 210, WeeklyCooling, 211);
    if (w.startsWith(QLatin1String("115")))
        return festive(w, FestiveHeating, 111);
    if (w.startsWith(QLatin1String("215")))
        return festive(w, FestiveCooling, 211);
    return {};
}

QString requestTag(int CounterStep, int CounterOBJ)
{
    if (CounterStep < 0)
        return {};
    return QStringLiteral("TERMO,") + n(CounterStep) + QLatin1Char(',') + n(CounterOBJ);
}

void countRequest(int& CounterStep)
{
    // A negative counter stands for untagged requests and must stay negative; counting -1 up to 0
    // would start tagging them. INT_MAX is kept to avoid overflow.
    if (CounterStep >= 0 && CounterStep < INT_MAX)
        ++CounterStep;
}

// The unit is asked first, then its zones in table order, then its date and time. Zones are
// written with "#" and two digits here, so zone 7 is "*#4*#07##", unlike the "*#4*7##" of
// zoneRequest(). When not online only the zone requests remain.
QStringList pollFrames(bool online, const ZoneTable& zones)
{
    QStringList out;
    if (online)
        out << QStringLiteral("*#4*#0##");
    for (const ZoneRecord* z : zones.realZones())
        out << QStringLiteral("*#4*#") + two(z->ZAZB) + QStringLiteral("##");
    if (online)
        out << QStringLiteral("*#4*#0*30##") << QStringLiteral("*#4*#0*31##");
    return out;
}

QStringList zoneModeFrames(int ZAZB, int Mode, double Set_Temp)
{
    const QString z = n(ZAZB);
    const char* what = nullptr;
    switch (Mode) {
    case 0: what = "311"; break;
    case 1: what = "102"; break;
    case 2: what = "202"; break;
    case 3: what = "303"; break;
    case 5: what = "302"; break;
    case 4:
        // Zone 7 at 21.5 degrees gives "*#4*#7*#14*0215*3##", then "*#4*7*14##" to read the set
        // point back. A temperature outside 5 to 40 yields no frame at all.
        if (!sendableTemperature(Set_Temp))
            return {};
        return {QStringLiteral("*#4*#") + z + QStringLiteral("*#14*") + temperatureField(Set_Temp) +
                    QStringLiteral("*3##"),
                QStringLiteral("*#4*") + z + QStringLiteral("*14##")};
    default:
        return {};
    }
    // Mode 1 on zone 7 gives "*4*102*#7##" followed by "*#4*7##", so the zone reports its new
    // state. Set_Temp plays no part in these modes.
    return {QStringLiteral("*4*") + QLatin1String(what) + QStringLiteral("*#") + z +
                QStringLiteral("##"),
            zoneRequest(ZAZB)};
}

QStringList allZonesManualFrames(double Set_Temp)
{
    // Address #0 reaches the whole plant with one frame; unlike the command for a single zone, no
    // request follows to read the result.
    if (!sendableTemperature(Set_Temp))
        return {};
    return {QStringLiteral("*#4*#0*#14*") + temperatureField(Set_Temp) + QStringLiteral("*3##")};
}

QStringList updateAllZonesFrames(const ZoneTable& zones)
{
    QStringList out;
    for (const ZoneRecord& z : zones.entries())
        if (z.ZAZB >= 0)
            out << zoneRequest(z.ZAZB);
    return out;
}

QStringList unlockZoneFrames(int ZAZB)
{
    return {QStringLiteral("*4*40*") + n(ZAZB) + QStringLiteral("##"), zoneRequest(ZAZB)};
}

QStringList unitFrame(int what)
{
    return {QStringLiteral("*4*") + n(what) + QStringLiteral("*#0##")};
}

QStringList weekProgramFrames(int Mode, int NumberPrg)
{
    // Mode 0 resumes the last programme, so NumberPrg is ignored and may be out of range.
    if (Mode == 0)
        return unitFrame(3100);
    if ((Mode != 1 && Mode != 2) || NumberPrg < 1 || NumberPrg > 3)
        return {};
    // Cooling programme 3 becomes 2103, the same form readUnitWhat() takes for a weekly state:
    // "210" and one digit.
    return unitFrame(Mode * 1000 + 100 + NumberPrg);
}

QStringList scenarioFrames(int Mode, int NumberPrg)
{
    if (Mode == 0)
        return unitFrame(3200);
    // Sixteen scenarios against three programmes, hence the two digits: heating scenario 16 is
    // 1216.
    if ((Mode != 1 && Mode != 2) || NumberPrg < 1 || NumberPrg > 16)
        return {};
    return unitFrame(Mode * 1000 + 200 + NumberPrg);
}

QStringList festiveFrames(int Mode, int NumberPrg, const QDateTime& end)
{
    if ((Mode != 1 && Mode != 2) || NumberPrg < 1 || NumberPrg > 3)
        return {};
    // Heating programme 2 gives "*4*315#1102*#0##". The end date and time follow as frames of
    // their own, so the three belong together and in this order.
    return {QStringLiteral("*4*315#") + n(Mode * 1000 + 100 + NumberPrg) + QStringLiteral("*#0##"),
            dateFrame(end), timeFrame(end)};
}

QStringList vacationFrames(int Mode, int NumberPrg, const QDateTime& end, const QDateTime& now)
{
    // Counts calendar days and ignores the time of day: from 23:00 today to 01:00 tomorrow is 1.
    // An end earlier today still counts as 0 and is accepted.
    const qint64 days = now.date().daysTo(end.date());
    if (days < 0 || days > 255)
        return {};
    if ((Mode != 1 && Mode != 2) || NumberPrg < 1 || NumberPrg > 3)
        return {};
    // Ten days with heating programme 2 give "*4*33010#1102*#0##". The check above keeps the sum
    // between 33000 and 33255.
    return {QStringLiteral("*4*") + n(33000 + int(days)) + QLatin1Char('#') +
                n(Mode * 1000 + 100 + NumberPrg) + QStringLiteral("*#0##"),
            dateFrame(end), timeFrame(end)};
}

// -- the probe ---------------------------------------------------------------------

int ProbeAddress::zoneNumber() const
{
    // The digits are joined as text, not added: ZA 1 and ZB 2 make 12, ZA 0 and ZB 7 make 7.
    return TextNumber::leadingInt(n(ZA) + n(ZB));
}

QString ProbeAddress::zoneText() const
{
    return n(zoneNumber());
}

QString ProbeAddress::slaveText() const
{
    // The slave number goes in front of the zone digits: SLA 1 in zone 07 is "107".
    return n(TextNumber::leadingInt(n(SLA) + n(ZA) + n(ZB)));
}

QString ProbeAddress::zoneDigits() const
{
    return n(ZA) + n(ZB);
}

QString ProbeAddress::requestFrame() const
{
    // A slave in zone 07 asks "*#4*007*0##", the measures only, with the leading zero kept by
    // zoneDigits(); a master asks for its whole zone with "*#4*7##".
    if (slave())
        return QStringLiteral("*#4*0") + zoneDigits() + QStringLiteral("*0##");
    return QStringLiteral("*#4*") + zoneText() + QStringLiteral("##");
}

ProbeReport readProbeFrame(const QStringList& f, const ProbeAddress& a)
{
    ProbeReport r;
    if (f.size() < 4)
        return r;
    const QString zone = a.zoneText();
    if (f[1] == QLatin1String("4")) {
        // A mode frame has the value before the address, the reverse of the "#4" frames below. A
        // slave probe takes its zone's mode too.
        if (!f[3].startsWith(QLatin1Char('#')) && f[3] == zone) {
            r.kind = ProbeReport::Mode;
            r.number = wholeNumber(f[2]);
        }
        return r;
    }
    if (f[1] != QLatin1String("#4") || f.size() < 5)
        return r;
    const QString& where = f[2];
    const QString& dim = f[3];
    const QString& value = f[4];
    double t = 0;
    if (where == zone) {
        // Values sent under the zone's own address belong to the master; a slave that took them
        // would show the master's temperature as its own.
        if (a.slave())
            return r;
        // The offset is a plain number, so it must be handled before readTemperature(), which
        // would turn it down for not having four characters.
        if (dim == QLatin1String("13")) {
            r.kind = ProbeReport::Offset;
            r.number = wholeNumber(value);
            return r;
        }
        if (!readTemperature(value, t))
            return r;
        if (dim == QLatin1String("0"))
            r.kind = ProbeReport::Measure;
        else if (dim == QLatin1String("14"))
            r.kind = ProbeReport::SetPoint;
        else if (dim == QLatin1String("12"))
            r.kind = ProbeReport::SetPointWithOffset;
        else
            return r;
        r.value = t;
        return r;
    }
    if (a.slave() && where == a.slaveText() && dim == QLatin1String("0") &&
        readTemperature(value, t)) {
        r.kind = ProbeReport::Measure;
        r.value = t;
    }
    return r;
}

FrameInterest probeInterest(const ProbeAddress& a)
{
    // Must cover every address readProbeFrame() accepts, or those frames would never reach it. A
    // slave also receives its zone's "#4" frames, which the reader then drops.
    FrameInterest interest = FrameInterest::addressed();
    interest.where(QStringLiteral("4"), a.zoneText()).where(QStringLiteral("#4"), a.zoneText());
    if (a.slave())
        interest.where(QStringLiteral("#4"), a.slaveText());
    return interest;
}

QStringList measureLogLine(const QString& ServerIp, const ProbeAddress& a, const QString& value)
{
    return {QStringLiteral("TEMPERATURE"),
            ServerIp,
            QString(),
            QString(),
            a.zoneDigits(),
            a.slave() ? n(a.SLA) : QStringLiteral("0"),
            QStringLiteral("0"),
            value,
            QStringLiteral("°C"),
            QString()};
}

QString temperatureNumber(double celsius)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // Fifteen significant digits hide the binary remainder of a double, and 'g' drops trailing
    // zeros: 21.0 shows as "21". The decimal sign follows the default locale, so 21.5 may read
    // "21,5".
    return locale.toString(celsius, 'g', 15);
}

QString shownTemperature(double celsius)
{
    return temperatureNumber(celsius) + QStringLiteral("°C");
}

} // namespace ThermoFrames
