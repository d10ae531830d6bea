/*
 * Answers gateway protocol frames from tables of device states held in memory. handle() checks a
 * frame, splits it at the asterisks and hands the fields to the method for its WHO number, where a
 * leading '#' on the first field marks a request. Requests turn table entries into answer frames,
 * while commands and dimension writes change the tables and set echo. Some requests also write: a
 * point, sensor or contact asked for the first time gets an entry. The thermo methods share
 * thermoUnit and zones, and the unit's state text decides whether they work in heating or cooling.
 * The clock offset set through gatewayData also shifts the end date and time the thermo unit
 * reports by default.
 */
#include "tools/gatewaysim/GatewayState.h"

#include "platform/GatewayProtocol.h"

#include <QDate>
#include <QTime>
#include <cstdlib>

namespace {

// The fields {"4", "111", "#0"} become "*4*111*#0##". An empty last field still gets its
// separator, so {"5", "1", ""} becomes "*5*1*##".
QByteArray frameOf(const QList<QByteArray>& fields)
{
    return '*' + fields.join('*') + "##";
}

QByteArray num(int v)
{
    return QByteArray::number(v);
}
// Pads to two digits, 7 giving "07"; longer numbers are not cut.
QByteArray num2(int v)
{
    return QByteArray::number(v).rightJustified(2, '0');
}

// WHERE text split into its address and its "#level#interface" extension.
struct Where
{
    QString base;
    QString ext;
    // Set for an address that starts with '#'; base then holds the whole text and ext stays empty.
    bool group = false;
};

// "15#4#01" gives base "15" and ext "#4#01". The ext keeps its leading '#', so two addresses can
// be compared by it directly.
Where splitWhere(const QString& w)
{
    Where r;
    if (w.startsWith(QLatin1Char('#'))) {
        r.group = true;
        r.base = w;
        return r;
    }
    const int hash = w.indexOf(QLatin1Char('#'));
    r.base = hash < 0 ? w : w.left(hash);
    r.ext = hash < 0 ? QString() : w.mid(hash);
    return r;
}

// Ambient of a point address, -1 when the text is no point.
int ambientOfPoint(const QString& b)
{
    // "15" lies in ambient 1 and "05" in ambient 0. "00" is left out because ambientAddress()
    // reads it as the whole of ambient 0.
    if (b.size() == 2 && b != QLatin1String("00") && b[0].isDigit() && b[1].isDigit())
        return b[0].digitValue();
    // In the four-character form "0015" is in ambient 0, "0115" in 1 and "1005" in 10. The "00"
    // test must come before the one for a single leading '0', which looks at the second character
    // only.
    if (b.size() == 4) {
        if (b.startsWith(QLatin1String("00")))
            return 0;
        if (b.startsWith(QLatin1String("100")))
            return 10;
        if (b.startsWith(QLatin1Char('0')) && b[1].isDigit())
            return b[1].digitValue();
    }
    return -1;
}

// Ambient named by an ambient address ("1".."9", "00", "100"), else -1.
int ambientAddress(const QString& b)
{
    if (b.size() == 1 && b[0] >= QLatin1Char('1') && b[0] <= QLatin1Char('9'))
        return b[0].digitValue();
    if (b == QLatin1String("00"))
        return 0;
    if (b == QLatin1String("100"))
        return 10;
    return -1;
}

// Tells whether a command or request for target reaches the point. Extensions must be equal, so
// "0" reaches all the points without an extension but not "15#4#01", which needs "0#4#01". Group
// addresses reach nothing here, as no table holds the members of a group.
bool covers(const QString& target, const QString& point)
{
    const Where t = splitWhere(target);
    const Where p = splitWhere(point);
    if (t.group || t.ext != p.ext)
        return false;
    if (t.base == p.base)
        return true;
    if (t.base == QLatin1String("0"))
        return true;
    // The ambient comes last, after the exact and the general address: target "1" reaches "11" to
    // "19" and also "0112".
    const int a = ambientAddress(t.base);
    return a >= 0 && ambientOfPoint(p.base) == a;
}

// The five-byte minimum and the two end checks are what let handle() cut one byte off the front
// and two off the back. Since only digits, '*' and '#' pass, the methods behind it never meet
// letters or a minus sign.
bool wellFormed(QByteArrayView f)
{
    if (f.size() < 5 || !f.startsWith('*') || !f.endsWith("##"))
        return false;
    for (const char c : f)
        if (!((c >= '0' && c <= '9') || c == '*' || c == '#'))
            return false;
    return true;
}

} // namespace

GatewayState::GatewayState()
{
    // Lights 11 to 15, 21 to 25 and 31 to 35 exist from the start, all off, so a general or
    // ambient request has something to list before any command.
    for (int a = 1; a <= 3; ++a)
        for (int pl = 1; pl <= 5; ++pl)
            lights.insert(QString::number(a * 10 + pl), 0);
    shutters.insert(QStringLiteral("41"), 0);
    shutters.insert(QStringLiteral("42"), 0);
    for (int i = 1; i <= 8; ++i)
        loads.insert(i, 1);
    for (int z = 1; z <= 4; ++z) {
        Zone zone;
        // Zones 1 to 4 start at 205, 210, 215 and 220 tenths, so their temperatures can be told
        // apart.
        zone.temperature = 200 + 5 * z;
        zones.insert(z, zone);
    }
    // One slave probe in zone 2 at 19.8 degrees; thermoFamily() reports it under the address 102.
    zones[2].slaves.insert(1, 198);
    initSound();
}

// Decodes and answers one frame. A result with understood false means NACK; one that is understood
// but has no frames is a bare ACK, which is how most unknown addresses in requests end.
GatewayState::Result GatewayState::handle(QByteArrayView frame)
{
    Result r;
    if (!wellFormed(frame)) {
        r.understood = false;
        return r;
    }
    // Drops the leading '*' and the closing "##" before splitting: "*#1*15##" leaves "#1" and
    // "15". The split gives at least one field, so f[0] exists.
    const QList<QByteArray> f = frame.sliced(1, frame.size() - 3).toByteArray().split('*');
    const bool request = f[0].startsWith('#');
    const QByteArray who = request ? f[0].mid(1) : f[0];
    // An empty WHO, as in "**1##", has to stop here: toInt() would make it 0 and the default case
    // would acknowledge it.
    if (who.isEmpty()) {
        r.understood = false;
        return r;
    }
    // A command needs a WHAT. The alarm case and videoFamily() read f[1] without a size check of
    // their own and rely on this; a request may consist of the WHO alone.
    if (!request && f.size() < 2) {
        r.understood = false;
        return r;
    }
    switch (who.toInt()) {
    case 1:
        // Only a request of exactly three fields with dimension 5, 6 or 7 goes to the sensors. Any
        // other lighting request is answered as a plain state request.
        if (request && f.size() == 3 && (f[2] == "5" || f[2] == "6" || f[2] == "7"))
            return sensorDimension(f);
        return pointFamily(lights, who, f, request);
    case 2:
        return pointFamily(shutters, who, f, request);
    case 3:
        return loadFamily(f, request);
    case 4:
        return thermoFamily(f, request);
    case 5:
        if (request) {
            // As a burglar-alarm unit in service answers: its system active
            // and its battery good, then engaged or not. Without the first,
            // the unit counts as in maintenance and shows nothing.
            for (const char* what : {"1", "5"})
                r.frames.append(frameOf({"5", what, ""}));
            // The stored state comes last, after the two fixed frames; at the start it is
            // "*5*9*##".
            r.frames.append(frameOf({"5", num(alarmState), ""}));
        } else {
            alarmState = f[1].toInt();
            r.echo = true;
        }
        return r;
    case 13:
        if (!request) { // gateway management takes requests only
            r.understood = false;
            return r;
        }
        return gatewayData(f);
    case 16:
        return soundFamily(f, request);
    case 6:
    case 7:
        return videoFamily(f, request);
    case 25:
        return contactFamily(f, request);
    default:
        // Families kept by no table: commands are acknowledged and shown on
        // the monitor sessions, requests answered with nothing.
        r.echo = !request;
        return r;
    }
}

GatewayState::Result GatewayState::pointFamily(QMap<QString, int>& table, const QByteArray& who,
                                               const QList<QByteArray>& f, bool request)
{
    Result r;
    if (request) {
        if (f.size() < 2 || f[1].isEmpty())
            return r;
        const QString where = QString::fromLatin1(f[1]);
        // Only a single point is created by asking. A general or ambient address lists what exists
        // and may get no frame at all. The key is the full text, so "15" and "15#4#01" are
        // separate entries.
        if (!table.contains(where) && ambientOfPoint(splitWhere(where).base) >= 0)
            table.insert(where, 0); // a point asked for the first time exists, off
        for (auto it = table.cbegin(); it != table.cend(); ++it)
            if (covers(where, it.key()))
                r.frames.append(frameOf({who, num(it.value()), it.key().toLatin1()}));
        return r;
    }
    if (f.size() < 3 || f[2].isEmpty()) {
        r.understood = false;
        return r;
    }
    const QString where = QString::fromLatin1(f[2]);
    const int what = f[1].toInt();
    // A command to a point creates it when needed, while a wider address changes only the points
    // already in the table: at the start "*1*1*1##" switches on 11 to 15 and does not add 16.
    if (ambientOfPoint(splitWhere(where).base) >= 0)
        table.insert(where, what);
    else
        for (auto it = table.begin(); it != table.end(); ++it)
            if (covers(where, it.key()))
                it.value() = what;
    // Set even when no entry matched, as for a group address, so the command still shows on the
    // monitor sessions.
    r.echo = true;
    return r;
}

// "*#1*WHERE*5##" sensitivity, "*6##" light level, "*7##" hold time (h*m*s):
// a point asked for the first time is a sensor with the default values.
GatewayState::Result GatewayState::sensorDimension(const QList<QByteArray>& f)
{
    Result r;
    if (f[1].isEmpty())
        return r;
    const QString where = QString::fromLatin1(f[1]);
    // Writing back the value just looked up keeps a known sensor as it is and stores the defaults
    // for a new one; the iterator that insert() returns then gives the entry in both cases.
    const LightSensor& s = *sensors.insert(where, sensors.value(where));
    QList<QByteArray> fields{"#1", f[1], f[2]};
    if (f[2] == "5") {
        fields << num(s.sensitivity);
    } else if (f[2] == "6") {
        fields << num(s.lux);
    } else {
        // The default 90 seconds go out as the three fields 0, 1 and 30, without padding.
        fields << num(s.holdSeconds / 3600) << num(s.holdSeconds / 60 % 60)
               << num(s.holdSeconds % 60);
    }
    r.frames.append(frameOf(fields));
    return r;
}

// "*#25*3N##" asks contact N for its state ("*25*31*3N##" closed, "*25*32*3N##"
// open); a contact asked first is open. "*25*31*3N##" and "*25*32*3N##" make
// the contact change, as when it closes or opens on the bus.
GatewayState::Result GatewayState::contactFamily(const QList<QByteArray>& f, bool request)
{
    Result r;
    // A contact address is a '3' followed by at least one digit, with no extension.
    auto isContact = [](const QByteArray& w) {
        if (w.size() < 2 || w[0] != '3')
            return false;
        for (qsizetype i = 1; i < w.size(); ++i)
            if (w[i] < '0' || w[i] > '9')
                return false;
        return true;
    };
    if (request) {
        if (f.size() < 2 || !isContact(f[1]))
            return r;
        const QString where = QString::fromLatin1(f[1]);
        // The lookup falls back to 32, so the first request stores the contact as open and later
        // ones find the stored state.
        const int state = *contacts.insert(where, contacts.value(where, 32));
        r.frames.append(frameOf({"25", num(state), f[1]}));
        return r;
    }
    r.echo = true;
    if (f.size() >= 3 && isContact(f[2]) && (f[1] == "31" || f[1] == "32"))
        contacts.insert(QString::fromLatin1(f[2]), f[1].toInt());
    return r;
}

GatewayState::Result GatewayState::loadFamily(const QList<QByteArray>& f, bool request)
{
    Result r;
    // "#3" gives 3; an address without '#' gives 0, which a request takes as all loads and a
    // command refuses.
    auto loadOf = [](const QByteArray& w) { return w.startsWith('#') ? w.mid(1).toInt() : 0; };
    if (request) {
        const int only = f.size() >= 2 ? loadOf(f[1]) : 0;
        for (auto it = loads.cbegin(); it != loads.cend(); ++it)
            if (only == 0 || only == it.key())
                r.frames.append(frameOf({"3", num(it.value()), '#' + num(it.key())}));
        return r;
    }
    const int n = f.size() >= 3 ? loadOf(f[2]) : 0;
    // The range check comes before loads[n], which would otherwise add an entry for a load that
    // does not exist.
    if (n < 1 || n > 8) {
        r.understood = false;
        return r;
    }
    loads[n] = f[1].toInt();
    r.echo = true;
    return r;
}

namespace {

// The first digit is the sign, 0 for plus and 1 for minus, followed by at least three digits of
// tenths: 215 gives "0215" and -5 gives "1005". thermoWrite() reads the same form back.
QByteArray t4(int tenths)
{
    return (tenths < 0 ? "1" : "0") + QByteArray::number(std::abs(tenths)).rightJustified(3, '0');
}

// The first digit of the unit's state holds the season: "2101", "202" and "210#0215" are cooling,
// while "1101" is heating.
bool cooling(const QString& unitState)
{
    return unitState.startsWith(QLatin1Char('2'));
}

// The zone mode the unit gives its zones in an operating state.
int profileOf(const QString& unitState)
{
    static const QStringList fixed{QStringLiteral("102"), QStringLiteral("202"),
                                   QStringLiteral("103"), QStringLiteral("203")};
    if (fixed.contains(unitState))
        return unitState.toInt();
    // The '#' belongs to the test: "1101", a weekly programme, also starts with 110 but has to
    // fall through to 111.
    if (unitState.startsWith(QLatin1String("110#")))
        return 110;
    if (unitState.startsWith(QLatin1String("210#")))
        return 210;
    return cooling(unitState) ? 211 : 111;
}

} // namespace

GatewayState::Result GatewayState::thermoFamily(const QList<QByteArray>& f, bool request)
{
    // Set point, date and time writes arrive with a '#' on the WHO too, so they count as requests
    // and are told apart below by the '#' on their dimension.
    if (!request)
        return thermoCommand(f);
    if (f.size() < 2)
        return {};
    // The unit's own address has to be caught before the general '#' case, which would look for a
    // zone 0.
    if (f[1] == "#0")
        return thermoUnitState(f);
    if (f.size() >= 4 && f[2] == "#14")
        return thermoWrite(f);
    Result r;
    if (f[1].startsWith('#')) { // the mode the unit gives a zone
        const int z = f[1].mid(1).toInt();
        if (zones.contains(z))
            r.frames.append(frameOf({"4", num(zones[z].profile), '#' + num(z)}));
        return r;
    }
    const QByteArray dim = f.size() >= 3 ? f[2] : QByteArray();
    if (f[1].size() > 1 && f[1].startsWith('0')) { // "0" + ZA + ZB: the slave probes
        // The leading zeros vanish in the conversion, so "002" asks for zone 2. Each probe answers
        // under probe * 100 + zone: probe 1 there sends "*#4*102*0*0198##".
        const int z = f[1].toInt();
        if (zones.contains(z) && (dim.isEmpty() || dim == "0"))
            for (auto it = zones[z].slaves.cbegin(); it != zones[z].slaves.cend(); ++it)
                r.frames.append(frameOf({"#4", num(it.key() * 100 + z), "0", t4(it.value())}));
        return r;
    }
    return zoneState(f[1].toInt(), dim);
}

// An empty dimension gives the mode and the four measures, a known one just its own frame, and an
// unknown zone or dimension no frames.
GatewayState::Result GatewayState::zoneState(int z, const QByteArray& dim)
{
    Result r;
    if (!zones.contains(z))
        return r;
    const Zone& zone = zones[z];
    // Dimension 12 is the set point with the probe's local offset applied, in whole degrees. From
    // 200 tenths, code 2 gives 220 and code 12 gives 180; codes outside both ranges leave it
    // unchanged.
    int adjusted = zone.setPoint;
    if (zone.offset >= 1 && zone.offset <= 3)
        adjusted += zone.offset * 10;
    else if (zone.offset >= 11 && zone.offset <= 13)
        adjusted -= (zone.offset - 10) * 10;
    const bool all = dim.isEmpty();
    if (all)
        r.frames.append(frameOf({"4", num(zone.mode), num(z)}));
    if (all || dim == "0")
        r.frames.append(frameOf({"#4", num(z), "0", t4(zone.temperature)}));
    if (all || dim == "14")
        r.frames.append(frameOf({"#4", num(z), "14", t4(zone.setPoint), "3"}));
    if (all || dim == "13")
        r.frames.append(frameOf({"#4", num(z), "13", num(zone.offset)}));
    if (all || dim == "12")
        r.frames.append(frameOf({"#4", num(z), "12", t4(adjusted), "3"}));
    return r;
}

// Without a dimension it reports the unit's state and flags; with one it reads or writes the end
// of a programme, or passes a set point for all zones on to thermoWrite().
GatewayState::Result GatewayState::thermoUnitState(const QList<QByteArray>& f)
{
    Result r;
    ThermoUnit& u = thermoUnit;
    if (f.size() == 2) {
        // The operating state with every flag that stands.
        r.frames.append(frameOf({"4", u.state.toLatin1(), "#0"}));
        // The remote lock is reported either way, 20 or 21, unlike the flags below, which appear
        // only while they are set.
        r.frames.append(frameOf({"4", u.remoteLock ? "20" : "21", "#0"}));
        const std::pair<bool, const char*> flags[] = {
            {u.probeOff, "22"}, {u.probeAntiFreeze, "23"}, {u.probeManual, "24"},
            {u.failure, "30"},  {u.batteryKO, "31"}};
        for (const auto& [on, what] : flags)
            if (on)
                r.frames.append(frameOf({"4", what, "#0"}));
        return r;
    }
    const QDateTime now = QDateTime::currentDateTime().addSecs(clockOffsetSecs);
    // Until a valid end is stored, the current simulated date and time stand in for it.
    const QDate d = u.endDate.isValid() ? u.endDate : now.date();
    const QTime t = u.endTime.isValid() ? u.endTime : now.time();
    if (f[2] == "30")
        r.frames.append(frameOf({"#4", "#0", "30", num2(d.day()), num2(d.month()), num(d.year())}));
    else if (f[2] == "31")
        r.frames.append(frameOf({"#4", "#0", "31", num2(t.hour()), num2(t.minute())}));
    else if (f[2] == "#14" && f.size() >= 4)
        return thermoWrite(f);
    else if (f[2] == "#30" && f.size() >= 6) {
        // The frame carries day, month, year and QDate takes them the other way round. An
        // impossible date is stored as invalid, and the next request then answers with the current
        // day again.
        u.endDate = QDate(f[5].toInt(), f[4].toInt(), f[3].toInt());
        r.echo = true;
    } else if (f[2] == "#31" && f.size() >= 5) {
        u.endTime = QTime(f[3].toInt(), f[4].toInt());
        r.echo = true;
    }
    return r;
}

// A set point written to one zone ("*#4*#5*#14*0215*3##") or to all
// ("#0"): the zones go manual at it.
GatewayState::Result GatewayState::thermoWrite(const QList<QByteArray>& f)
{
    Result r;
    // The reverse of t4(): "0215" gives 215 and "1005" gives -5.
    const int tenths = (f[3].startsWith('1') ? -1 : 1) * f[3].mid(1).toInt();
    const bool cool = cooling(thermoUnit.state);
    // Manual keeps the season's first digit, so cooling() gives the same answer after the state is
    // replaced below.
    const int manual = cool ? 210 : 110;
    if (f[1] == "#0") {
        thermoUnit.state = QString::number(manual) + QLatin1Char('#') + QString::fromLatin1(t4(tenths));
        for (Zone& z : zones) {
            z.setPoint = tenths;
            z.profile = manual;
        }
        r.announce.append(frameOf({"4", thermoUnit.state.toLatin1(), "#0"}));
    } else {
        const int z = f[1].mid(1).toInt();
        // Looking up a missing key with zones[z] would create a zone, hence the check first. A
        // write to one zone leaves the unit's own state alone.
        if (!zones.contains(z))
            return r;
        zones[z].setPoint = tenths;
        zones[z].profile = manual;
        r.announce.append(frameOf({"4", num(manual), '#' + num(z)}));
    }
    r.echo = true;
    return r;
}

// Splits by address: "#0" is the unit itself, "#3" is zone 3 through the unit and "3" is the zone
// directly. The first two set profile, the last sets mode, and the two values are kept apart.
GatewayState::Result GatewayState::thermoCommand(const QList<QByteArray>& f)
{
    if (f.size() < 3)
        return Result{false, {}, false, {}};
    Result r;
    r.echo = true;
    const QString what = QString::fromLatin1(f[1]);
    const QByteArray& where = f[2];
    ThermoUnit& u = thermoUnit;
    // Taken before u.state changes, so 302 and 303 resolve in the season that held when the
    // command came.
    const bool cool = cooling(u.state);
    // The unit's answer to a mode: antifreeze or protection, off, automatic.
    auto modeOf = [cool](const QString& w) -> QString {
        if (w == QLatin1String("302"))
            return QLatin1String(cool ? "202" : "102");
        if (w == QLatin1String("303"))
            return QLatin1String(cool ? "203" : "103");
        return w;
    };
    if (where == "#0") {
        // These programme commands name no season and keep the current one: 3100 gives "1101" in
        // heating and "2101" in cooling. The two cases that follow take the first digit from the
        // command instead, so they can change the season: "33005#1101" becomes "13005".
        const QString prefix = QLatin1String(cool ? "2" : "1");
        if (what == QLatin1String("3000") || what == QLatin1String("3100"))
            u.state = prefix + QStringLiteral("101");
        else if (what == QLatin1String("3200"))
            u.state = prefix + QStringLiteral("201");
        else if (what.startsWith(QLatin1String("315#")))
            u.state = what.mid(4, 1) + QStringLiteral("15#") + what.right(1);
        else if (what.startsWith(QLatin1String("330")) && what.contains(QLatin1Char('#')))
            u.state = what.section(QLatin1Char('#'), 1).left(1) + QStringLiteral("3") +
                      what.section(QLatin1Char('#'), 0, 0).right(3);
        else
            u.state = modeOf(what);
        // Worked out from the new state, then given to every zone, which replaces any profile a
        // single zone was given before.
        const int profile = profileOf(u.state);
        for (Zone& z : zones)
            z.profile = profile;
        r.announce.append(frameOf({"4", u.state.toLatin1(), "#0"}));
        return r;
    }
    if (where.startsWith('#')) { // a zone through the unit
        const int z = where.mid(1).toInt();
        if (zones.contains(z)) {
            const QString mode = modeOf(what);
            // 311 is turned into 211 or 111 here, because modeOf() passes it through unchanged.
            zones[z].profile = mode == QLatin1String("311") ? (cool ? 211 : 111) : mode.toInt();
            r.announce.append(frameOf({"4", num(zones[z].profile), where}));
        }
        return r;
    }
    const int z = where.toInt();
    // WHAT 40 releases the zone from its local setting: no mode of its own.
    if (zones.contains(z) && f[1] != "40")
        zones[z].mode = f[1].toInt();
    return r;
}

// Reads and writes both come in request form with an empty WHERE: "*#13**0##" splits into "#13",
// "" and "0", which puts the dimension in f[2].
GatewayState::Result GatewayState::gatewayData(const QList<QByteArray>& f)
{
    Result r;
    if (f.size() < 3)
        return r;
    const QByteArray dim = f[2];
    // The simulated clock is the host's clock plus an offset, so it keeps running after a write
    // and the host's clock is never set.
    const QDateTime now = QDateTime::currentDateTime().addSecs(clockOffsetSecs);
    if (dim.startsWith('#')) { // date or time write
        if (dim == "#0" && f.size() >= 6) {
            const QTime t(f[3].toInt(), f[4].toInt(), f[5].toInt());
            // Only the difference between the two times of day is added: writing 09:30:00 at a
            // simulated 10:00:00 moves the offset by -1800. An invalid time leaves the offset
            // alone, yet the time zone is still taken and the write acknowledged.
            if (t.isValid())
                clockOffsetSecs +=
                    QDateTime::currentDateTime().addSecs(clockOffsetSecs).time().secsTo(t);
            if (f.size() >= 7 && !f[6].isEmpty())
                timeZone = f[6];
        } else if (dim == "#1" && f.size() >= 7) {
            // f[3] stands where the answer to dimension 1 has the weekday, and it is not read.
            // Whole days are added, so the time of day stays.
            const QDate d(f[6].toInt(), f[5].toInt(), f[4].toInt());
            if (d.isValid())
                clockOffsetSecs += qint64(now.date().daysTo(d)) * 86400;
        }
        r.echo = true;
        return r;
    }
    QList<QByteArray> out{"#13", "", dim};
    switch (dim.toInt()) {
    case 0:
        out << num2(now.time().hour()) << num2(now.time().minute()) << num2(now.time().second())
            << timeZone;
        break;
    case 1:
        // Qt counts Monday as 1 and Sunday as 7; the remainder turns Sunday into 0.
        out << num2(now.date().dayOfWeek() % 7) << num2(now.date().day())
            << num2(now.date().month()) << num(now.date().year());
        break;
    case 10:
        for (int v : ip)
            out << num(v);
        break;
    case 11:
        for (int v : mask)
            out << num(v);
        break;
    case 12:
        for (int v : mac)
            out << num(v);
        break;
    case 13:
        out << num(idCode);
        break;
    case 15:
        out << num(model);
        break;
    case 16:
        // "1.2.3" goes out as three separate fields, since a frame has no place for dots.
        for (const QString& part : firmware.split(QLatin1Char('.')))
            out << part.toLatin1();
        break;
    case 19: {
        // Measured on the host's clock, so date and time writes do not change the uptime; the
        // lower bound of 0 covers a host clock that was set back. 90061 seconds give 1, 01, 01 and
        // 01.
        qint64 s = std::max<qint64>(0, started.secsTo(QDateTime::currentDateTime()));
        out << num(int(s / 86400)) << num2(int(s / 3600 % 24)) << num2(int(s / 60 % 60))
            << num2(int(s % 60));
        break;
    }
    case 27: { // the article name, one character code after the other
        QList<QByteArray> codes;
        const QString name = article.isEmpty() ? GatewayProtocol::modelName(model) : article;
        // Frames carry no letters, so "AB" is sent as "65#66" in one field.
        for (const QChar c : name)
            codes << num(c.unicode());
        out << codes.join('#');
        break;
    }
    default:
        return r; // unknown data: ACK with no frames
    }
    r.frames.append(frameOf(out));
    return r;
}

// WHO 6 chooses the camera and WHO 7 the zoom of its picture. Other commands of both are
// acknowledged and echoed without a change of state.
GatewayState::Result GatewayState::videoFamily(const QList<QByteArray>& f, bool request)
{
    Result r;
    if (request)
        return r; // nothing to tell
    const int what = f[1].toInt();
    if (f[0] == "6") {
        if (what == 0 && f.size() >= 3 && !f[2].isEmpty()) {
            video.camera = QString::fromLatin1(f[2]);
            // A newly chosen camera starts at the full view, whatever the last one was zoomed to.
            video.zoom = 0;
        } else if (what == 9) {
            video.camera.clear();
            video.zoom = 0;
        }
    } else if (what == 121) {
        // 121 goes back to the full view, stored as 0. The cell codes accepted next need both of
        // their last digits between 1 and 4, because the range alone would let 315 or 320 through.
        video.zoom = 0;
    } else if (what == 120 || (what >= 311 && what <= 344 && what % 10 >= 1 && what % 10 <= 4 &&
                               what / 10 % 10 >= 1 && what / 10 % 10 <= 4)) {
        video.zoom = what;
    }
    // Commands are shown on the monitor sessions as they came.
    r.echo = true;
    return r;
}
