/*
 * Walks the controls of the loaded sheets, gathers their gateways into m_entries and then loads
 * these into the plant's registry. widgetSteps() handles the members of device arrays and
 * linkPointer() handles every control, with the optional claim steps called in between. The
 * registry is filled after both walks, when the ports and ambient lists of the entries are final.
 * On a medium other than the LAN the claim steps' own walk replaces all of this.
 */
#include "buslink/GatewayCollection.h"

#include "buslink/ClassZBL.h"
#include "buslink/ImpiantoZBL20.h"
#include "platform/ShownText.h"

namespace {

bool linked(const QString& link)
{
    return !link.isEmpty() && link != QLatin1String("0");
}

} // namespace

GatewayCollection::GatewayCollection(ImpiantoZBL20& plant, const RunSheets& sheets)
    : m_plant(plant), m_sheets(sheets)
{
}

QString GatewayCollection::ambientKey(int A, int LivelloZBL, int AddInterFaceZBL)
{
    // Level 4 with interface 7 turns ambient 5 into "5#4#07"; level 3 or interface 0 leaves it as
    // "5".
    if (LivelloZBL != 3 && AddInterFaceZBL != 0)
        return QString::number(A) + QLatin1Char('#') + QString::number(LivelloZBL) +
               QLatin1Char('#') +
               QString::number(AddInterFaceZBL).rightJustified(2, QLatin1Char('0'));
    return QString::number(A);
}

void GatewayCollection::BuildServerZBL()
{
    m_entries.clear();
    if (m_plant.TipoMedia() != ClassZBL::MediumLan) {
        if (m_steps)
            m_steps->otherMediaWalk(m_sheets);
        return;
    }
    if (m_steps)
        m_steps->begin();
    for (int slot : m_sheets.loadedSlots()) {
        for (const RunElement& e : m_sheets.controls(slot)) {
            const RunKind kind = runKindOf(e.name);
            // Element 0 of a device array gets no visibility or gateway step, though linkPointer()
            // still runs on it.
            if (isDeviceArray(e.name) && e.index > 0)
                widgetSteps(kind, e);
            linkPointer(kind, e);
        }
    }
    if (m_steps)
        m_steps->secondWalk(m_sheets);
    // Drops the gateways of an earlier collection. DeleteServer() refuses while the service is
    // active, so the service has to be stopped by now for the old records to go.
    m_plant.DeleteServer();
    // A refused entry (registry full, incomplete) is simply left out.
    for (const GatewayEntry& g : m_entries)
        m_plant.PutServerPWD(g.IP, g.Port, g.Password, g.Etichetta, g.PresA_CHI_1, g.PresA_CHI_2,
                             g.AddressMode, g.SystemAddress);
}

void GatewayCollection::widgetSteps(RunKind kind, const RunElement& e)
{
    RunMember::set(e, "Visible", !RunMember::flag(e, "InvisibleRunTime"));

    // A clock that shows the computer's time has no gateway.
    const bool gateway = kind != RunKind::OpenClock || RunMember::number(e, "WhichData") != 0;
    GatewayEntry* entry = nullptr;
    if (gateway) {
        const int mode = RunMember::number(e, "AddressMode");
        if (mode != 0) // discovery gives the address again in this run
            RunMember::call(e, "ResetIP4UPNP", {});
        const QString pwd = RunMember::text(e, "PwdOpen");
        const QString host = mode == 0 ? RunMember::text(e, "ServerIp") : QString();
        const int sys = mode == 0 ? 0 : RunMember::number(e, "SystemAddress");
        // Two widgets on one host with different passwords give two entries; with the same
        // password and different ports they share one.
        for (GatewayEntry& g : m_entries) {
            const bool same = mode == 0 ? g.AddressMode == 0 && g.IP == host
                                        : g.AddressMode == 1 && g.SystemAddress == sys;
            if (same && g.Password == pwd) {
                entry = &g;
                break;
            }
        }
        if (!entry) {
            m_entries.append(GatewayEntry{});
            // This points into m_entries and holds only until the next append, so it must not be
            // kept beyond this call.
            entry = &m_entries.last();
            entry->Password = pwd;
        }
        // Every mode other than 0 reaches the gateway by its system address.
        entry->IP = host;
        entry->AddressMode = mode == 0 ? 0 : 1;
        entry->SystemAddress = sys;
        QVariant port;
        const ElementKind* row = kindByArray(e.name);
        const GatewayPort gives = row ? row->gatewayPort : GatewayPort::None;
        if (gives != GatewayPort::None && RunMember::get(e, QStringLiteral("PortIp"), port)) {
            // A clock offers no port to set and keeps its default, so it gives
            // the gateway's port only until a widget whose port the user sets
            // is met: a clock met last must not move the gateway to 20000.
            const bool ownRow = gives == GatewayPort::Own;
            // A clock giving 20000 and then a widget with its own port 20001 leave 20001, and a
            // later clock changes nothing. Among widgets with their own port the last one met
            // wins.
            if (ownRow || !entry->PortFromPortRow)
                entry->Port = port.toString();
            entry->PortFromPortRow = entry->PortFromPortRow || ownRow;
        }
        // Without a WSData widget the label stays empty, and PutServerPWD() then uses the address
        // as the label.
        if (kind == RunKind::WSData)
            entry->Etichetta = ShownText::name(RunMember::text(e, "Etichetta"));
    }

    if (entry && (kind == RunKind::AttLuciZBL30 || kind == RunKind::MovimentatoreZBL30) &&
        RunMember::number(e, "Configuratore_M", -1) == 0) {
        const QString key = ambientKey(RunMember::number(e, "Configuratore_A"),
                                       RunMember::number(e, "LivelloZBL", 3),
                                       RunMember::number(e, "AddInterFaceZBL"));
        // These lists feed the lighting request of VerStatoSystemSingle(), so a repeated key would
        // ask the same ambient twice.
        QStringList& keys = kind == RunKind::AttLuciZBL30 ? entry->PresA_CHI_1 : entry->PresA_CHI_2;
        if (!keys.contains(key))
            keys.append(key);
    }

    // Called also for a clock without a gateway, and after the visibility is set.
    if (m_steps)
        m_steps->widgetStep(kind, e);
}

void GatewayCollection::linkPointer(RunKind kind, const RunElement& e)
{
    const char* linkMember = kind == RunKind::Label || kind == RunKind::Shape ? "LinkItem"
                             : kind == RunKind::Image                         ? "DataMember"
                                                                              : nullptr;
    if (linkMember && linked(RunMember::text(e, linkMember))) {
        RunMember::set(e, "MousePointer", 99);
        RunMember::set(e, "MouseIcon", m_linkIcon);
    } else {
        // Written even when there is no link, so that a pointer set for an earlier link does not
        // stay.
        RunMember::set(e, "MousePointer", 0);
    }
}
