#include "buslink/StateRequests.h"

#include "app/Helpers.h"
#include "buslink/ImpiantoZBL20.h"
#include "buslink/WebServer.h"

#include <QSet>
#include <algorithm>
#include <tuple>

namespace {

using R = KindRequests;

// The kinds the state update asks, in the order it asks them: by system,
// then by their place among its kinds.
QVector<const ElementKind*> requestKinds()
{
    QVector<const ElementKind*> out;
    for (const ElementKind* k : allKinds())
        if (k->isWidget() && k->requests.form != R::Unset && k->requests.form != R::Never)
            out.append(k);
    std::stable_sort(out.begin(), out.end(), [](const ElementKind* a, const ElementKind* b) {
        return std::pair(a->requests.system, a->requests.rank) <
               std::pair(b->requests.system, b->requests.rank);
    });
    return out;
}

// The kinds of a system asked in one form (any form: Unset).
QVector<const ElementKind*> kindsOf(int system, R::Form form = R::Unset)
{
    QVector<const ElementKind*> out;
    for (const ElementKind* k : requestKinds())
        if ((system == 0 || k->requests.system == system) &&
            (form == R::Unset || k->requests.form == form))
            out.append(k);
    return out;
}

} // namespace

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

QVector<RunElement> StateRequests::ofGateway(int slot, const ElementKind* kind, const QString& ip,
                                             const QString& pwd) const
{
    QVector<RunElement> out;
    for (const RunElement& e : m_sheets.arrayElements(slot, kind->name()))
        if (belongs(e, ip, pwd))
            out.append(e);
    return out;
}

bool StateRequests::anyOfGateway(const QVector<const ElementKind*>& kinds, const QString& ip,
                                 const QString& pwd) const
{
    for (int slot : m_sheets.loadedSlots())
        for (const ElementKind* k : kinds)
            if (!ofGateway(slot, k, ip, pwd).isEmpty())
                return true;
    return false;
}

int StateRequests::GetNumSYS(const QString& IpIN, const QString& PwdOpenIN, SystemList& cSys) const
{
    int count = 0;
    bool lightsSeen = false, lightingCounted = false, sensorsSeen = false, alarmSeen = false,
         soundSeen = false, thermoSeen = false, loadSeen = false;
    auto has = [&](int slot, const QVector<const ElementKind*>& kinds) {
        for (const ElementKind* k : kinds)
            if (k->requests.countsSystem && !ofGateway(slot, k, IpIN, PwdOpenIN).isEmpty())
                return true;
        return false;
    };
    auto lighting = [&] {
        if (!lightingCounted) {
            ++count;
            lightingCounted = true;
        }
        cSys.Add(Lighting, systemKey(Lighting));
    };
    // The light points, and the other kinds of the lighting system.
    const QVector<const ElementKind*> lights = kindsOf(Lighting, R::LightPoint);
    QVector<const ElementKind*> sensors = kindsOf(Lighting);
    sensors.removeIf([](const ElementKind* k) { return k->requests.form == R::LightPoint; });
    const QVector<const ElementKind*> alarm = kindsOf(BurglarAlarm), sound = kindsOf(Sound),
                                      thermo = kindsOf(Thermo), load = kindsOf(Loads);
    for (int slot : m_sheets.loadedSlots()) {
        if (!lightsSeen && has(slot, lights)) {
            lighting();
            lightsSeen = true;
        }
        if (!sensorsSeen && has(slot, sensors)) {
            lighting();
            sensorsSeen = true;
        }
        const std::tuple<bool&, System, const QVector<const ElementKind*>&> others[] = {
            {alarmSeen, BurglarAlarm, alarm},
            {soundSeen, Sound, sound},
            {thermoSeen, Thermo, thermo},
            {loadSeen, Loads, load},
        };
        for (const auto& [seen, system, kinds] : others) {
            if (seen || !has(slot, kinds))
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

void StateRequests::askPoints(int system, const QString& ip, const QString& pwd, int& CounterStep,
                              int& NumOBJ) const
{
    for (const ElementKind* k : kindsOf(system, R::EachWidget))
        for (int slot : m_sheets.loadedSlots()) {
            for (const RunElement& e : ofGateway(slot, k, ip, pwd)) {
                ++NumOBJ;
                askWidget(e, CounterStep, NumOBJ);
            }
        }
}

void StateRequests::askSystem(int system, const QString& ip, const QString& pwd, int& CounterStep,
                              int& NumOBJ) const
{
    const QVector<const ElementKind*> kinds = kindsOf(system, R::SystemRequest);
    if (kinds.isEmpty() || !anyOfGateway(kinds, ip, pwd))
        return;
    ++NumOBJ;
    m_plant.VerStatoSystemSingle(kinds.first()->requests.systemCode, ip, pwd, CounterStep, &NumOBJ);
}

void StateRequests::UpdStatoZBL_LAN(const QString& IpIN, const QString& PwdOpenIN, int& CounterStep,
                                    int SYS2UPDin, int& NumOBJ, QString& SYSstr) const
{
    switch (SYS2UPDin) {
    case Lighting: {
        SYSstr = systemKey(Lighting);
        const QVector<const ElementKind*> lights = kindsOf(Lighting, R::LightPoint);
        const bool any = anyOfGateway(lights, IpIN, PwdOpenIN);
        askPoints(Lighting, IpIN, PwdOpenIN, CounterStep, NumOBJ);
        if (any)
            m_plant.VerStatoSystemSingle(lights.first()->requests.systemCode, IpIN, PwdOpenIN,
                                         CounterStep, &NumOBJ);
        break;
    }
    case BurglarAlarm:
        SYSstr = systemKey(BurglarAlarm);
        askSystem(BurglarAlarm, IpIN, PwdOpenIN, CounterStep, NumOBJ);
        askPoints(BurglarAlarm, IpIN, PwdOpenIN, CounterStep, NumOBJ);
        break;
    case Sound: {
        SYSstr = systemKey(Sound);
        bool any = false;
        // Each source and each amplifier is one object; each counts the
        // tagged requests it sends into CounterStep.
        const QVector<const ElementKind*> kinds = kindsOf(Sound, R::EachWidget);
        for (int slot : m_sheets.loadedSlots())
            for (const ElementKind* k : kinds)
                for (const RunElement& e : ofGateway(slot, k, IpIN, PwdOpenIN)) {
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
        const QVector<const ElementKind*> units = kindsOf(Thermo, R::FirstUnit);
        for (int slot : m_sheets.loadedSlots()) {
            if (unitAsked)
                break;
            QVector<RunElement> found;
            for (const ElementKind* k : units)
                found += ofGateway(slot, k, IpIN, PwdOpenIN);
            if (found.isEmpty())
                continue;
            const RunElement& unit = found.first();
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
        const QVector<const ElementKind*> probes = kindsOf(Thermo, R::ZoneRole);
        for (int slot : m_sheets.loadedSlots()) {
            for (const ElementKind* k : probes)
                for (const RunElement& e : ofGateway(slot, k, IpIN, PwdOpenIN)) {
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
        askPoints(Thermo, IpIN, PwdOpenIN, CounterStep, NumOBJ);
        break;
    }
    case Loads:
        SYSstr = systemKey(Loads);
        askSystem(Loads, IpIN, PwdOpenIN, CounterStep, NumOBJ);
        askPoints(Loads, IpIN, PwdOpenIN, CounterStep, NumOBJ);
        break;
    case PointToPoint:
        SYSstr = systemKey(PointToPoint);
        for (int slot : m_sheets.loadedSlots()) {
            for (const ElementKind* k : kindsOf(Lighting, R::LightPoint))
                for (const RunElement& e : ofGateway(slot, k, IpIN, PwdOpenIN)) {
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
    const QVector<const ElementKind*> kinds = kindsOf(0);
    for (int slot : m_sheets.loadedSlots()) {
        for (R::Reset reset : {R::WhereStepObjectSend, R::Send, R::MediumSend})
            for (const ElementKind* k : kinds) {
                if (k->requests.reset != reset)
                    continue;
                for (const RunElement& e : ofGateway(slot, k, IpIN, PwdOpenIN)) {
                    bool send = false;
                    if (reset == R::WhereStepObjectSend) {
                        QString where = MakeWhereAPL(RunMember::number(e, "Configuratore_A"),
                                                     RunMember::number(e, "Configuratore_PL"));
                        int step = 0, object = 0;
                        RunMember::call(e, "VerStato", {where, step, object, send});
                    } else if (reset == R::Send) {
                        RunMember::call(e, "VerStato", {send});
                    } else {
                        int medium = 2;
                        RunMember::call(e, "VerStato", {medium, send});
                    }
                }
            }
    }
}
