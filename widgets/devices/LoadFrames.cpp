#include "widgets/devices/LoadFrames.h"

namespace LoadFrames {

QString forceFrame(int ADDCarico)
{
    return QStringLiteral("*3*2*#%1##").arg(ADDCarico);
}

QString stateRequest()
{
    return QStringLiteral("*#3##");
}

QString stateRequestTag(int CounterStep)
{
    return QStringLiteral("LOAD,%1").arg(CounterStep);
}

QString whereOf(int ADDCarico)
{
    return QStringLiteral("#%1").arg(ADDCarico);
}

bool stateOf(const BusFrame& frame, const QString& where, LoadState& out)
{
    if (frame.fields.size() < 4 || frame.fields.at(1) != QLatin1String("3") ||
        frame.fields.at(3) != where)
        return false;
    static const LoadState byWhat[] = {{0, 1}, {1, 2}, {1, 4}, {1, 5}};
    const QString& what = frame.fields.at(2);
    if (what.size() != 1 || what[0] < QLatin1Char('0') || what[0] > QLatin1Char('3'))
        return false;
    out = byWhat[what[0].unicode() - '0'];
    return true;
}

} // namespace LoadFrames
