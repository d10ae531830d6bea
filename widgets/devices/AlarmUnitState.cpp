/*
 * Turns text received from the gateway into changes of a Unit and a list of events, without
 * touching a widget. decode cuts the text at "##" and passes the WHO 5 frames to applyFrame, which
 * updates the flags and tables and compares many of them with their old value to tell a change
 * from a repeat. Frames work on the same Unit in turn, so their order matters. reset sets the
 * values from which later changes are measured. eventTextId, eventAction and raisedParam then
 * supply what a caller needs to raise an event.
 */
#include "widgets/devices/AlarmUnitState.h"

#include "platform/TextNumber.h"
#include "skin/Twips.h"

#include <QStringList>
#include <cmath>

namespace AlarmUnitState {

namespace {

constexpr int kWholeUnit = 12;
constexpr int kConnection = -1;

// The number a WHERE stands for: its text without "#", read as its leading
// number (0 when there is none).
double whereNumber(const QString& bare)
{
    return TextNumber::leadingNumber(bare);
}

// A table index from that number, halves to the even neighbour; -1 when it
// lies outside [low, high] (nothing is written then).
int tableIndex(double n, int low, int high)
{
    // The range test comes before the cast so that a huge number never reaches int(), and its
    // negated form also turns a NaN into -1. For 1 to 8, 8.5 passes and rounds to 8, while 0.5
    // passes, rounds to 0 and is refused by the second test.
    if (!(n > low - 1 && n < high + 1))
        return -1;
    const int i = int(std::nearbyint(n));
    return i >= low && i <= high ? i : -1;
}

// The marker of a numbered event: the rounded number, held within 32 bits.
int markerOf(double n)
{
    return Twips::roundHalfEven(n);
}

bool isWhole(double n, int low, int high)
{
    return n >= low && n <= high && n == std::floor(n);
}

QString partitionDigits(const Unit& u)
{
    // Partition 1 is the leftmost digit, so partitions 1 and 3 set give "10100000".
    QString s;
    for (int i = 1; i <= 8; ++i)
        s += QLatin1Char(u.partitions[i] ? '1' : '0');
    return s;
}

bool anyAux(const Unit& u)
{
    for (int i = 1; i <= 9; ++i)
        if (u.aux[i])
            return true;
    return false;
}

// The default parameter is an empty string, not an invalid QVariant; Event's operator== compares
// param, so the two are not interchangeable.
void add(QVector<Event>& events, int code, int marker, const QVariant& param = QString(),
         int textId = 0)
{
    events.push_back(Event{code, marker, param, textId});
}

void partitionChanged(Unit& u, double n, int value, QVector<Event>& events)
{
    // The digits before and after are compared so that a repeated frame, or a number outside 1 to
    // 8, gives no event. With all partitions clear, WHERE "#2" under WHAT 11 gives one event 66
    // with "01000000"; the same frame again gives none.
    const QString before = partitionDigits(u);
    const int i = tableIndex(n, 1, 8);
    if (i > 0)
        u.partitions[i] = value;
    const QString after = partitionDigits(u);
    if (after != before)
        add(events, 66, kWholeUnit, after);
}

// WHAT 15 and 16: an intrusion or a tamper alarm of a zone, of the
// anti-panic input (9), of the connectors (0) or of the control unit (12).
void zoneAlarm(Unit& u, int code, double n, const QString& bare, QVector<Event>& events)
{
    // A numbered zone carries its WHERE text as parameter, while inputs 9, 0 and 12 carry a text
    // id instead. An empty WHERE reads as 0 and so lands in the connectors branch. There is no
    // change test here: a repeated frame gives its event again.
    if (n >= 1 && n <= 8) {
        const int i = tableIndex(n, 1, 8);
        if (i > 0)
            u.zones[i] = 1;
        u.IsAllarmed = true;
        add(events, code, markerOf(n), bare);
    } else if (n == 9) {
        u.lcAntipanico = 1;
        u.IsAllarmed = true;
        add(events, code, 9, QString(), 852);
    } else if (n == 0) {
        u.lcZonaIns = 1;
        u.IsAllarmed = true;
        add(events, code, 0, QString(), 853);
    } else if (n == 12) {
        u.lcZonaCentrale = 1;
        u.IsAllarmed = true;
        add(events, code, 12, QString(), 854);
    }
}

} // namespace

void applyFrame(Unit& u, const QString& what, const QString& where, QVector<Event>& events)
{
    QString bare = where;
    bare.remove(QLatin1Char('#'));
    const double n = whereNumber(bare);

    bool ok = false;
    const int w = what.toInt(&ok);
    if (!ok || what.startsWith(QLatin1Char('+')) || what.startsWith(QLatin1Char('-')) ||
        QString::number(w) != what)
        return; // WHAT is compared as text: "08" or "8#1" is none of the rows
    switch (w) {
    case 0:
        // The event needs the opposite value to be stored already. A new or reset Unit holds 0, so
        // a first WHAT 0 is silent, while a first WHAT 1 gives event 69.
        if (u.lcImpAttivo == -1)
            add(events, 68, kWholeUnit);
        u.lcImpAttivo = 0;
        break;
    case 1:
        if (u.lcImpAttivo == 0)
            add(events, 69, kWholeUnit);
        u.lcImpAttivo = -1;
        break;
    case 4:
        if (u.lcBattKO != 1)
            add(events, 3, kWholeUnit);
        u.lcBattKO = 1;
        u.IsAllarmed = true;
        break;
    case 5:
        if (u.lcBattKO != 0)
            add(events, 4, kWholeUnit);
        u.lcBattKO = 0;
        // The alarm ends only when no auxiliary channel, intrusion, 24-hour or anti-panic flag is
        // left. Those flags hold 1 or -1 when set, depending on the WHAT, so they are tested
        // against 0.
        if (!anyAux(u) && u.lcAllInt == 0 && u.lcAll24h == 0 && u.lcAntipanico == 0)
            u.IsAllarmed = false;
        break;
    case 6:
        if (u.lcRete == -1)
            add(events, 71, kWholeUnit);
        u.lcRete = 0;
        break;
    case 7:
        if (u.lcRete == 0)
            add(events, 72, kWholeUnit);
        u.lcRete = -1;
        break;
    case 8:
        // Engaging counts only from the not-engaged value -1, which WHAT 9 and reset store. A
        // repeated WHAT 8 therefore clears nothing and gives no events.
        if (u.lcInserito != -1)
            break;
        add(events, 73, kWholeUnit);
        u.lcInserito = 0;
        u.zones.fill(0);
        // Channels still on are closed one by one before the table is cleared: channel 3 gives
        // code 33 with marker 3. These events lie between 73 and the final 0.
        for (int c = 1; c <= 9; ++c) {
            if (!u.aux[c])
                continue;
            add(events, 30 + c, c, c);
            u.aux[c] = 0;
        }
        u.lcAll24h = u.lcAllInt = u.lcAntipanico = u.lcZonaIns = u.lcZonaCentrale = 0;
        // A battery fault outlives engaging, so IsAllarmed stays set until WHAT 5 or 13 finds
        // nothing left.
        if (u.lcBattKO == 0)
            u.IsAllarmed = false;
        add(events, 0, kWholeUnit);
        u.Status = Engaged;
        break;
    case 9:
        if (u.lcInserito == 0)
            add(events, 67, kWholeUnit);
        u.lcInserito = -1;
        u.Status = NotEngaged;
        break;
    case 10:
        u.IsAllarmed = true;
        add(events, 3, kWholeUnit);
        break;
    case 11:
        partitionChanged(u, n, 1, events);
        break;
    case 12: {
        const int i = tableIndex(n, 1, 9);
        if (i > 0)
            u.aux[i] = 1;
        // The event code is built from the channel, so it needs a whole number: 3 gives code 23
        // with marker 3. IsAllarmed is set below whatever the number is.
        if (isWhole(n, 1, 9))
            add(events, 20 + int(n), int(n), QString::number(int(n)));
        u.IsAllarmed = true;
        break;
    }
    case 13: {
        const int i = tableIndex(n, 1, 9);
        if (i > 0)
            u.aux[i] = 0;
        if (isWhole(n, 1, 9))
            add(events, 30 + int(n), int(n), int(n));
        // A channel still on keeps the alarm (and its icon) as battery OK does.
        if (!anyAux(u) && u.lcAllInt == 0 && u.lcAll24h == 0 && u.lcAntipanico == 0 &&
            u.lcBattKO == 0)
            u.IsAllarmed = false;
        break;
    }
    case 15:
        // Set before the zone is looked at, this flag keeps WHAT 5 and 13 from ending the alarm;
        // WHAT 8 or reset clears it.
        u.lcAllInt = -1;
        zoneAlarm(u, 5, n, bare, events);
        break;
    case 16:
        u.lcAll24h = -1;
        zoneAlarm(u, 6, n, bare, events);
        break;
    case 17:
        if (bare == QLatin1String("9")) {
            u.lcAntipanico = -1;
            u.IsAllarmed = true;
            add(events, 7, 9, QStringLiteral("9"));
        } else {
            const int i = tableIndex(n, 1, 8);
            if (i > 0)
                u.zones[i] = 1;
            u.IsAllarmed = true;
            add(events, 7, markerOf(n), bare);
        }
        break;
    case 18:
        partitionChanged(u, n, 0, events);
        break;
    default:
        break; // 2, 3, 14, 20 to 25 and the rest: nothing
    }
}

Decoded decode(Unit& u, const QString& BufferIN)
{
    Decoded out;
    static const QString kEnd = QStringLiteral("##");
    qsizetype from = 0;
    for (;;) {
        const qsizetype end = BufferIN.indexOf(kEnd, from);
        if (end < 0)
            break;
        const QString piece = BufferIN.mid(from, end - from).trimmed();
        from = end + kEnd.size();
        if (piece.isEmpty())
            continue;
        // A frame starts with "*", so field 0 is empty: "*5*11*#2" splits into "", "5", "11",
        // "#2". value() returns an empty string for a field that is not there, and applyFrame
        // ignores an empty WHAT.
        const QStringList f = piece.split(QLatin1Char('*'));
        if (f.size() < 2 || f.at(1) != QLatin1String("5"))
            continue;
        applyFrame(u, f.value(2), f.value(3), out.events);
        out.unitFrames = true;
        // A system that is not active always shows the not-engaged picture.
        if (u.lcImpAttivo == 0)
            u.Status = NotEngaged;
    }
    // Taken once, after the last frame, so an alarm that starts and ends within one text leaves
    // the icon hidden. It is also set for a text without any unit frame.
    out.hideIcon = !u.IsAllarmed;
    return out;
}

QVector<Event> reset(Unit& u, bool busLinkDown, const QString& Etichetta)
{
    u.aux.fill(0);
    u.partitions.fill(0);
    u.zones.fill(0);
    u.lcBattKO = u.lcImpAttivo = u.lcRete = u.lcAll24h = u.lcAllInt = 0;
    u.lcAntipanico = u.lcZonaIns = u.lcZonaCentrale = 0;
    // Not 0 like the other flags: -1 is not engaged, and the next WHAT 8 is recognised as a change
    // only from there.
    u.lcInserito = -1;
    u.IsAllarmed = false;
    u.Status = busLinkDown ? NotEngaged : GatewayOffline;
    return {Event{2, kConnection, Etichetta, 0}};
}

int eventTextId(int code)
{
    if (code >= 21 && code <= 29)
        return 839;
    if (code >= 31 && code <= 39)
        return 840;
    switch (code) {
    case 0:
    case 73:
        return 844;
    case 2:
        return 843;
    case 3:
        return 842;
    case 5:
        return 838;
    case 6:
        return 837;
    case 7:
        return 841;
    case 66:
        return 848;
    case 67:
        return 845;
    case 68:
        return 847;
    case 69:
        return 846;
    case 70:
        return 849;
    case 71:
        return 850;
    default:
        return 0; // 1, 4, 72 and unknown codes
    }
}

int eventAction(int code)
{
    if (code >= 21 && code <= 29)
        return -1;
    switch (code) {
    case 2:
    case 3:
    case 5:
    case 6:
    case 7:
    case 71:
        return -1;
    default:
        return 0;
    }
}

QVariant raisedParam(int code, const QVariant& param)
{
    if (code != 66)
        return param;
    // "10000001" becomes "IPPPPPPI". The letters are not digits, so the second replacement cannot
    // touch the result of the first.
    QString s = param.toString();
    s.replace(QLatin1Char('0'), QLatin1Char('P')).replace(QLatin1Char('1'), QLatin1Char('I'));
    return s;
}

QVector<int> partitionList(const Unit& u)
{
    // Entry 0 is unused and skipped, so partition 1 is at index 0 of the list.
    return QVector<int>(u.partitions.begin() + 1, u.partitions.end());
}

QVector<int> zoneList(const Unit& u)
{
    return QVector<int>(u.zones.begin() + 1, u.zones.end());
}

QVector<int> auxList(const Unit& u)
{
    return QVector<int>(u.aux.begin() + 1, u.aux.end());
}

} // namespace AlarmUnitState
