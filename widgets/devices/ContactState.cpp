#include "widgets/devices/ContactState.h"

#include "platform/TextNumber.h"

namespace ContactState {

QString where(int NumContact)
{
    return QLatin1Char('3') + QString::number(NumContact);
}

QString requestFrame(int NumContact)
{
    return QStringLiteral("*#25*") + where(NumContact) + QStringLiteral("##");
}

QString requestTag(int CounterStep, int CounterOBJ)
{
    return QStringLiteral("ILL,%1,%2").arg(CounterStep).arg(CounterOBJ);
}

namespace {

// The WHAT without its state prefix and "#": its leading number must be 1.
bool hasAlarmMark(QString what, const QString& prefixWithHash)
{
    what.remove(prefixWithHash);
    return TextNumber::leadingNumber(what) == 1.0;
}

} // namespace

FrameReading read(const BusFrame& frame, const QString& contactWhere)
{
    FrameReading r;
    // Every contact of a gateway reads every frame of it: no copies here. The
    // splitter cuts the frames at "##", so a WHERE never holds one.
    const QStringList& f = frame.fields;
    if (f.size() < 4 || f.at(1) != QLatin1String("25") || f.at(3) != contactWhere)
        return r;
    const QString& what = f.at(2);
    if (what.startsWith(QLatin1String("31"))) {
        r.state = Reading::On;
        r.alarmMark = hasAlarmMark(what, QStringLiteral("31#"));
    } else if (what.startsWith(QLatin1String("32"))) {
        r.state = Reading::Off;
        r.alarmMark = hasAlarmMark(what, QStringLiteral("32#"));
    }
    return r;
}

QStringList activityLine(int state, const QString& ServerIp, int NumContact)
{
    if (state != 0 && state != 1)
        return {};
    const bool on = state == 1;
    return {QStringLiteral("PPT_STAT"),
            ServerIp,
            QString(),
            QString(),
            QString(),
            QString::number(NumContact),
            QString(),
            on ? QStringLiteral("1") : QStringLiteral("0"),
            QString(),
            on ? QStringLiteral("ON") : QStringLiteral("OFF")};
}

} // namespace ContactState
