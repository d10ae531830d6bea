/*
 * Builds the state requests of a light and presence sensor, turns received frames into typed
 * reports and composes its activity-log fields. In readFrames the WHO decides which field holds
 * the address, bus level and address then decide whether the frame concerns the sensor, and last
 * the kinds shown decide what is reported. The functions share no state and hand back plain
 * values.
 */
#include "widgets/sensor/SensorFrames.h"

#include "app/Helpers.h"
#include "buslink/WhereAddress.h"
#include "platform/TextNumber.h"
#include "widgets/lighting/ActivityLine.h"

#include <cmath>

namespace SensorFrames {

namespace {

// Matches "#1" to "#9" exactly: "#0" fails the range, "#12" and a bare "1" fail the length.
bool isSingleDigitGroup(const QString& w)
{
    return w.size() == 2 && w.at(0) == QLatin1Char('#') && w.at(1) >= QLatin1Char('1') &&
           w.at(1) <= QLatin1Char('9');
}

// A frame without extension reaches a sensor on a local bus only for the
// general address and the groups 1 to 9; a frame of a local bus only the
// sensor of that bus and interface.
bool levelAccepts(const WhereAddress& w, const FrameMatch::DeviceAddress& a)
{
    if (w.level == 0 && a.LivelloZBL == 4)
        return w.address == QLatin1String("0") || isSingleDigitGroup(w.address);
    if (w.level == 4)
        return a.LivelloZBL == 4 && w.iface == a.AddInterFaceZBL;
    // Other pairings pass here and are left to the address check that follows in readFrames.
    return true;
}

QString numberText(double v)
{
    // Fifteen significant digits hide binary noise, and a whole level stays one character: 2.0
    // gives "2", the form sensitivityWord looks up.
    return QString::number(v, 'g', 15);
}

// The field as a number; not a number counts 0.
double fieldNumber(const BusFrame& f, int i)
{
    return TextNumber::leadingNumber(f.field(i));
}

} // namespace

QStringList requestFrames(const FrameMatch::DeviceAddress& a, const SensorKind& kind)
{
    const QString where = MakeWhereAPL(a.A, a.PL) + whereExtension(a.LivelloZBL, a.AddInterFaceZBL);
    QStringList out;
    const auto ask = [&](const char* dimension) {
        // With dimension "6" and a WHERE of 25 this gives *#1*25*6##.
        out << QStringLiteral("*#1*") + where + QLatin1Char('*') + QLatin1String(dimension) +
                   QStringLiteral("##");
    };
    if (kind.ShowPresence) {
        ask("5");
        ask("7");
    }
    if (kind.ShowLux)
        ask("6");
    return out;
}

QString requestTag(int CounterStep, int CounterOBJ)
{
    return QStringLiteral("ILL,%1,%2").arg(CounterStep).arg(CounterOBJ);
}

QVector<Report> readFrames(const QVector<BusFrame>& frames, const FrameMatch::DeviceAddress& a,
                           const SensorKind& kind)
{
    QVector<Report> out;
    for (const BusFrame& f : frames) {
        const QString who = f.who();
        QString whereField;
        if (who == QLatin1String("1"))
            whereField = f.field(3);
        else if (who == QLatin1String("#1"))
            whereField = f.field(2);
        else
            continue;
        const WhereAddress w = WhereAddress::parse(whereField);
        // A frame of another bus is passed over alone: the frames after it
        // in the same text may still be this sensor's.
        if (!levelAccepts(w, a))
            continue;
        if (!FrameMatch::addresses(w.address, a))
            continue;
        Report r;
        if (who == QLatin1String("1")) {
            // Only the part before the first '#' is compared, so a WHAT with parameters such as
            // "34#1" still counts as presence.
            if (!kind.ShowPresence || f.field(2).section(QLatin1Char('#'), 0, 0) != QLatin1String("34"))
                continue;
            r.kind = Report::Presence;
        } else {
            const QString dimension = f.field(3);
            if (dimension == QLatin1String("5") && kind.ShowPresence) {
                r.kind = Report::Sensitivity;
                r.value = numberText(fieldNumber(f, 4));
            } else if (dimension == QLatin1String("7") && kind.ShowPresence) {
                r.kind = Report::HoldTime;
                // Fields 4, 5 and 6 hold hours, minutes and seconds: 0*1*30 gives 30 + 60 * 1 +
                // 3600 * 0 = 90 seconds.
                const double s = fieldNumber(f, 6) + 60 * fieldNumber(f, 5) + 3600 * fieldNumber(f, 4);
                r.seconds = int(std::nearbyint(s));
            } else if (dimension == QLatin1String("6") && kind.ShowLux) {
                r.kind = Report::LightLevel;
                r.value = f.field(4);
            } else {
                continue;
            }
        }
        out << r;
    }
    return out;
}

int resetAfterSeconds(int hold)
{
    // The quarter is rounded before it is added: a hold of 10 has the quarter 2.5, which goes to 2
    // and gives 12; a hold of 14 has 3.5, which goes to 4 and gives 18.
    return hold + int(std::nearbyint(hold * 25.0 / 100.0));
}

QString sensitivityWord(const QString& level)
{
    static const char* const words[] = {"LOW", "MEDIUM", "HIGHT", "MAX"};
    // Both checks guard the array index: the length turns away "10" and an empty text, the range
    // keeps the index within 0 to 3.
    if (level.size() == 1 && level.at(0) >= QLatin1Char('0') && level.at(0) <= QLatin1Char('3'))
        return QString::fromLatin1(words[level.at(0).unicode() - '0']);
    return {};
}

QStringList activityLine(LogLine line, const QString& ServerIp, const FrameMatch::DeviceAddress& a,
                         const QString& value)
{
    const auto make = [&](const char* what, const QString& p8, const QString& p9, const char* p10) {
        QStringList l = lightingActivityLine(QString::fromLatin1(what), ServerIp, a.A, a.PL,
                                             a.AddInterFaceZBL, p8, QString::fromLatin1(p10));
        // The helper is given no argument for this field, so it is filled afterwards; the list
        // must already hold at least nine entries.
        l[8] = p9;
        return l;
    };
    switch (line) {
    case LogLine::PresenceOn:
        return make("PRESENCE", QStringLiteral("1"), {}, "SOMEONE");
    case LogLine::PresenceOff:
        return make("PRESENCE", QStringLiteral("0"), {}, "NOBODY");
    case LogLine::Sensitivity:
        return make("PRESENCE_SENSIBILITY", value, sensitivityWord(value), "");
    case LogLine::LightLevel:
        return make("LUX", value, QStringLiteral("LUX"), "");
    }
    // Reached only by a value that is none of the enumerators; the caller then gets an empty list,
    // not ten fields.
    return {};
}

} // namespace SensorFrames
