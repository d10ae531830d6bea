#include "buslink/RunStartClaims.h"

#include "platform/TextNumber.h"

RunStartClaims::GatewayKey RunStartClaims::GatewayKey::of(const RunElement& w)
{
    return make(RunMember::number(w, "AddressMode"), RunMember::text(w, "ServerIp"),
                RunMember::number(w, "SystemAddress"), RunMember::text(w, "PwdOpen"));
}

RunStartClaims::GatewayKey RunStartClaims::GatewayKey::make(int AddressMode,
                                                            const QString& ServerIp,
                                                            int SystemAddress,
                                                            const QString& PwdOpen)
{
    GatewayKey k;
    // Every mode other than 0 reaches the gateway by its system address, as
    // the gateway collection counts it.
    k.mode = AddressMode == 0 ? 0 : 1;
    if (k.mode == 0)
        k.host = ServerIp;
    else
        k.systemAddress = SystemAddress;
    k.password = PwdOpen;
    return k;
}

bool RunStartClaims::GatewayKey::operator==(const GatewayKey& o) const
{
    if (mode != o.mode || password != o.password)
        return false;
    return mode == 0 ? host == o.host : systemAddress == o.systemAddress;
}

bool RunStartClaims::ClaimList::claim(const GatewayKey& key, const QVariantList& extra)
{
    for (const auto& [k, e] : m_claims)
        if (k == key && e == extra)
            return false;
    m_claims.append({key, extra});
    return true;
}

int RunStartClaims::zoneNumber(int ZA, int ZB)
{
    return TextNumber::leadingInt(QString::number(ZA) + QString::number(ZB));
}

void RunStartClaims::begin()
{
    m_panels.clear();
    m_sources.clear();
    m_thermoUnits.clear();
    m_cameras.clear();
    m_clocks.clear();
    m_zones.clear();
}

void RunStartClaims::widgetStep(RunKind kind, const RunElement& w)
{
    // The collection calls this for the widgets of index above 0 only.
    switch (kind) {
    case RunKind::WSData:
        panelStep(w);
        break;
    case RunKind::CentraleAILNK:
    case RunKind::ElettroDLNK:
        RunMember::set(w, "Disabled", w.index <= 0);
        break;
    case RunKind::Sonda:
        probeStep(w);
        break;
    case RunKind::CameraLNK:
        cameraStep(w);
        break;
    case RunKind::Sorgente:
        sourceStep(w);
        break;
    case RunKind::OpenClock:
        clockStep(w);
        break;
    default:
        break;
    }
}

void RunStartClaims::panelStep(const RunElement& panel)
{
    if (panel.index <= 0) {
        RunMember::set(panel, "Disabled", true);
        return;
    }
    // Only the first panel of a gateway asks it for its data.
    RunMember::set(panel, "Disabled", !m_panels.claim(GatewayKey::of(panel)));
}

void RunStartClaims::cameraStep(const RunElement& camera)
{
    // Each camera of a gateway (number and level) joins its console once.
    if (m_cameras.claim(GatewayKey::of(camera), {RunMember::number(camera, "ADDTelecamera"),
                                                 RunMember::number(camera, "LevelTelecamera")}) &&
        m_bindings.camera)
        m_bindings.camera(camera);
}

void RunStartClaims::sourceStep(const RunElement& source)
{
    // Each sound channel of a gateway goes on its console once; a second
    // source of that channel asks the bus nothing.
    const bool first =
        m_sources.claim(GatewayKey::of(source), {RunMember::number(source, "Canale")});
    if (first && m_bindings.sources)
        m_bindings.sources(source);
    RunMember::set(source, "Disabled", !first);
}

void RunStartClaims::clockStep(const RunElement& clock)
{
    if (clock.index <= 0)
        return;
    // A clock of the computer needs no gateway; of the further clocks of a
    // gateway each keeps the polling switch it has.
    if (RunMember::number(clock, "WhichData") == 0 || m_clocks.claim(GatewayKey::of(clock)))
        RunMember::set(clock, "Attivo", true);
}

void RunStartClaims::probeStep(const RunElement& probe)
{
    Zone z;
    z.gateway = GatewayKey::of(probe);
    z.number = zoneNumber(RunMember::number(probe, "Configuratore_ZA"),
                          RunMember::number(probe, "Configuratore_ZB"));
    z.excluded = RunMember::number(probe, "Configuratore_MOD") == 1;
    for (const Zone& known : m_zones)
        if (known.gateway == z.gateway && known.number == z.number && known.excluded == z.excluded)
            return; // the zone keeps the label of the first probe met
    z.label = RunMember::text(probe, "Etichetta");
    m_zones.append(z);
}

void RunStartClaims::secondWalk(const RunSheets& sheets)
{
    for (int slot : sheets.loadedSlots()) {
        for (const RunElement& unit : sheets.controls(slot)) {
            if (runKindOf(unit.name) != RunKind::CentraleT || unit.index <= 0)
                continue;
            RunMember::call(unit, "DeleteALLZones", {});
            const GatewayKey key = GatewayKey::of(unit);
            for (const Zone& z : m_zones) {
                if (z.excluded || !(z.gateway == key))
                    continue;
                int number = z.number;
                QString label = z.label;
                RunMember::call(unit, "SetZona", {number, label});
            }
            if (m_thermoUnits.claim(key) && m_bindings.thermo)
                m_bindings.thermo(unit);
        }
    }
}

void RunStartClaims::otherMediaWalk(const RunSheets& sheets)
{
    for (int slot : sheets.loadedSlots()) {
        for (const RunElement& e : sheets.controls(slot)) {
            switch (runKindOf(e.name)) {
            case RunKind::WSData:
                RunMember::set(e, "Disabled", true);
                break;
            case RunKind::CentraleAILNK:
            case RunKind::ElettroDLNK:
                if (e.index <= 0)
                    RunMember::set(e, "Disabled", true);
                break;
            default:
                break;
            }
        }
    }
}
