/*
 * Builds command and state-request strings for the bus. Each frame builder picks a head, and
 * frame() appends the WHERE, its level and interface extension and the closing "##"; nothing is
 * sent or remembered here.
 */
#include "widgets/lighting/LightingFrames.h"

#include "app/Helpers.h"
#include "buslink/WhereAddress.h"

namespace LightingFrames {

namespace {
QString frame(const QString& head, const QString& where, int level, int iface)
{
    return head + where + whereExtension(level, iface) + QStringLiteral("##");
}
} // namespace

QString actuatorClick(int A, int PL, int Status, int LivelloZBL, int AddInterFaceZBL)
{
    const QString head = Status == 1 ? QStringLiteral("*1*0*") : QStringLiteral("*1*1*");
    return frame(head, MakeWhereAPL(A, PL), LivelloZBL, AddInterFaceZBL);
}

QString shutterCommand(ShutterCommand command, int A, int PL, int LivelloZBL, int AddInterFaceZBL)
{
    // The enum's number goes straight into the frame, so Down gives "*2*2*" and renumbering
    // ShutterCommand would change what is sent.
    const QString head = QStringLiteral("*2*%1*").arg(int(command));
    return frame(head, MakeWhereAPL(A, PL), LivelloZBL, AddInterFaceZBL);
}

QString stateRequest(int who, const QString& where, int LivelloZBL, int AddInterFaceZBL)
{
    return frame(QStringLiteral("*#%1*").arg(who), where, LivelloZBL, AddInterFaceZBL);
}

QString stateRequestTag(int CounterStep, int CounterOBJ)
{
    // Counters 2 and 5 give "PP,2,5".
    return QStringLiteral("PP,%1,%2").arg(CounterStep).arg(CounterOBJ);
}

} // namespace LightingFrames
