#include "buslink/StateRequests.h"

#include "app/Helpers.h"
#include "buslink/ImpiantoZBL20.h"
#include "buslink/WebServer.h"

#include <QSet>
#include <tuple>

namespace A = RunArrays;

QString StateRequests::systemKey(int system)
{
    switch (system) {
    case Lighting:
        return QStringLiteral("ILL");
    case BurglarAlarm:
        return QStringLiteral("AI");
    case Sound:
        return QStringLiteral("DIFF");
    case Thermo:
        return QStringLiteral("TERMO");
    case Loads:
        return QStringLiteral("LOAD");
    case PointToPoint:
        return QStringLiteral("PP");
    default:
        return {};
    }
}

StateRequests::StateRequests(ImpiantoZBL20& plant, const RunSheets& sheets)
    : m_plant(plant), m_sheets(sheets)
{
}

bool StateRequests::belongs(const RunElement& e, const QString& ip, const QString& pwd) const
{
    return e.index > 0 && RunMember::text(e, "ServerIp") == ip &&
           RunMember::text(e, "PwdOpen") == pwd;
}

QVector<RunElement> StateRequests::ofGateway(int slot, const char* array, const QString& ip,
                                             const QString& pwd) const
{
    QVector<RunElement> out;
    for (const RunElement& e : m_sheets.arrayElements(slot, QLatin1String(array)))
        if (belongs(e, ip, pwd))
            out.append(e);
    return out;
}

bool StateRequests::anyOfGateway(const char* array, const QString& ip, const QString& pwd) const
{
    for (int slot : m_sheets.loadedSlots())
        if (!ofGateway(slot, array, ip, pwd).isEmpty())
            return true;
    return false;
}

int StateRequests::GetNumSYS(const QString& IpIN, const QString& PwdOpenIN, SystemList& cSys) const
{
    int count = 0;
    bool lightsSeen = false, lightingCounted = false, sensorsSeen = false, alarmSeen = false,
         soundSeen = false, thermoSeen = false, loadSeen = false;
    auto has = [&](int slot, const char* array) {
        return !ofGateway(slot, array, IpIN, PwdOpenIN).isEmpty();
    };
    auto lighting = [&] {
        if (!lightingCounted) {
            ++count;
            lightingCounted = true;
        }
        cSys.Add(Lighting, systemKey(Lighting));
    };
    for (int slot : m_sheets.loadedSlots()) {
        if (!lightsSeen && (has(slot, A::AttLuci) || has(slot, A::Movimenta))) {
            lighting();
            lightsSeen = true;
        }
        if (!sensorsSeen && has(slot, A::Luxmetro)) {
            lighting();
            sensorsSeen = true;
        }
        const std::tuple<bool&, System, const char*, const char*> others[] = {
            {alarmSeen, BurglarAlarm, A::CentraleAI, nullptr},
            {soundSeen, Sound, A::Sorgente, A::Ampli},
            {thermoSeen, Thermo, A::CentraleT, A::Sonda},
            {loadSeen, Loads, A::Elettro, nullptr},
        };
        for (const auto& [seen, system, first, second] : others) {
            if (seen || !(has(slot, first) || (second && has(slot, second))))
                continue;
            ++count;
            cSys.Add(short(system), systemKey(system));
            seen = true;
        }
        // Every system but the point-to-point one is known: later sheets can
        // only add light actuators or shutter movers, so stop once those
        // were met too (else movers on later sheets would never be asked).
        if (count >= 5 && lightsSeen)
            break;
    }
    if (lightsSeen) {
        ++count;
        cSys.Add(PointToPoint, systemKey(PointToPoint));
    }
    return count;
}

void StateRequests::askWidget(const RunElement& e, int& CounterStep, int& NumOBJ)
{
    bool send = true;
    int object = NumOBJ;
    RunMember::call(e, "VerStato", {send, CounterStep, object});
}

void StateRequests::askPoints(const char* array, const QString& ip, const QString& pwd,
                              int& CounterStep, int& NumOBJ) const
{
    for (int slot : m_sheets.loadedSlots()) {
        for (const RunElement& e : ofGateway(slot, array, ip, pwd)) {
            ++NumOBJ;
            askWidget(e, CounterStep, NumOBJ);
        }
    }
}

void StateRequests::UpdStatoZBL_LAN(const QString& IpIN, const QString& PwdOpenIN, int& CounterStep,
                                    int SYS2UPDin, int& NumOBJ, QString& SYSstr) const
{
    switch (SYS2UPDin) {
    case Lighting: {
        SYSstr = systemKey(Lighting);
        const bool lights = anyOfGateway(A::AttLuci, IpIN, PwdOpenIN) ||
                            anyOfGateway(A::Movimenta, IpIN, PwdOpenIN);
        askPoints(A::Luxmetro, IpIN, PwdOpenIN, CounterStep, NumOBJ);
        askPoints(A::PPTSTAT, IpIN, PwdOpenIN, CounterStep, NumOBJ);
        if (lights)
            m_plant.VerStatoSystemSingle(1, IpIN, PwdOpenIN, CounterStep, &NumOBJ);
        break;
    }
    case BurglarAlarm:
        SYSstr = systemKey(BurglarAlarm);
        if (anyOfGateway(A::CentraleAI, IpIN, PwdOpenIN)) {
            ++NumOBJ;
            m_plant.VerStatoSystemSingle(5, IpIN, PwdOpenIN, CounterStep, &NumOBJ);
        }
        break;
    case Sound: {
        SYSstr = systemKey(Sound);
        bool any = false;
        // Each source and each amplifier is one object; each counts the
        // tagged requests it sends into CounterStep.
        for (int slot : m_sheets.loadedSlots())
            for (const char* array : {A::Sorgente, A::Ampli})
                for (const RunElement& e : ofGateway(slot, array, IpIN, PwdOpenIN)) {
                    any = true;
                    ++NumOBJ;
                    askWidget(e, CounterStep, NumOBJ);
                }
        if (any) {
            ++NumOBJ;
            m_plant.VerStatoSystemSingle(16, IpIN, PwdOpenIN, CounterStep, &NumOBJ);
        }
        break;
    }
    case Thermo: {
        SYSstr = systemKey(Thermo);
        // Only the first central unit is asked; it takes the counters from
        // its public variables.
        bool unitAsked = false;
        for (int slot : m_sheets.loadedSlots()) {
            if (unitAsked)
                break;
            const QVector<RunElement> units = ofGateway(slot, A::CentraleT, IpIN, PwdOpenIN);
            if (units.isEmpty())
                continue;
            const RunElement& unit = units.first();
            unitAsked = true;
            ++NumOBJ;
            RunMember::set(unit, "CounterStep", CounterStep);
            RunMember::set(unit, "CounterOBJ", NumOBJ);
            bool send = true, immediate = true;
            RunMember::call(unit, "VerStato", {send, immediate});
            CounterStep = RunMember::number(unit, "CounterStep", CounterStep);
        }
        // A zone is asked once per probe role.
        QSet<QString> asked;
        for (int slot : m_sheets.loadedSlots()) {
            for (const RunElement& e : ofGateway(slot, A::Sonda, IpIN, PwdOpenIN)) {
                const int zone = (QString::number(RunMember::number(e, "Configuratore_ZA")) +
                                  QString::number(RunMember::number(e, "Configuratore_ZB")))
                                     .toInt();
                const int main = RunMember::number(e, "Configuratore_MOD") == 1 ? 1 : 0;
                const QString key = RunMember::text(e, "ServerIp") + QLatin1Char('\n') +
                                    QString::number(zone) + QLatin1Char('/') +
                                    QString::number(main);
                if (asked.contains(key))
                    continue;
                ++NumOBJ;
                askWidget(e, CounterStep, NumOBJ);
                asked.insert(key);
            }
        }
        break;
    }
    case Loads:
        SYSstr = systemKey(Loads);
        if (anyOfGateway(A::Elettro, IpIN, PwdOpenIN)) {
            ++NumOBJ;
            m_plant.VerStatoSystemSingle(3, IpIN, PwdOpenIN, CounterStep, &NumOBJ);
        }
        break;
    case PointToPoint:
        SYSstr = systemKey(PointToPoint);
        for (int slot : m_sheets.loadedSlots()) {
            for (const char* array : {A::AttLuci, A::Movimenta})
                for (const RunElement& e : ofGateway(slot, array, IpIN, PwdOpenIN)) {
                    if (RunMember::number(e, "Status") != 3)
                        continue;
                    ++NumOBJ;
                    QString where = MakeWhereAPL(RunMember::number(e, "Configuratore_A"),
                                                 RunMember::number(e, "Configuratore_PL"));
                    int object = NumOBJ;
                    RunMember::call(e, "VerStato", {where, CounterStep, object});
                }
        }
        break;
    default:
        break;
    }
}

void StateRequests::ResetObject4Server(const QString& IpIN, const QString& PwdOpenIN) const
{
    for (int slot : m_sheets.loadedSlots()) {
        for (const char* array : {A::AttLuci, A::Movimenta})
            for (const RunElement& e : ofGateway(slot, array, IpIN, PwdOpenIN)) {
                QString where = MakeWhereAPL(RunMember::number(e, "Configuratore_A"),
                                             RunMember::number(e, "Configuratore_PL"));
                int step = 0, object = 0;
                bool send = false;
                RunMember::call(e, "VerStato", {where, step, object, send});
            }
        for (const char* array : {A::Luxmetro, A::PPTSTAT, A::Ampli, A::Sonda})
            for (const RunElement& e : ofGateway(slot, array, IpIN, PwdOpenIN)) {
                bool send = false;
                RunMember::call(e, "VerStato", {send});
            }
        for (const RunElement& e : ofGateway(slot, A::Elettro, IpIN, PwdOpenIN)) {
            int medium = 2;
            bool send = false;
            RunMember::call(e, "VerStato", {medium, send});
        }
    }
}
