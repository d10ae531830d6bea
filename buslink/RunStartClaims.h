#pragma once

#include "buslink/GatewayCollection.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>

// The run-start steps of the program's gateway collection: the kinds that
// act once per gateway (or once per camera or sound channel of a gateway)
// claim it, the first widget met in walk order winning; alarm units and
// loads are enabled; a sound channel of a gateway is claimed by its first
// source (the others are disabled); the zone probes give the
// thermoregulation central units of their gateway their zones; the first
// clock of a gateway polls it.
//
// A kind's claim joins widgetStep (and, for the other media, otherMediaWalk)
// as one more case; its claim list is one more ClaimList member.
class RunStartClaims : public GatewayClaimSteps
{
public:
    // The gateway a claim is made for: by host (address mode 0) or by system
    // address (any other mode), with the password. Texts compare exactly.
    struct GatewayKey
    {
        int mode = 0; // 0 or 1
        QString host;
        int systemAddress = 0;
        QString password;

        static GatewayKey of(const RunElement& widget);
        // The key of a widget's gateway settings.
        static GatewayKey make(int AddressMode, const QString& ServerIp, int SystemAddress,
                               const QString& PwdOpen);
        bool operator==(const GatewayKey& o) const;
    };

    // The claims of one kind: a gateway key with the kind's extra fields.
    class ClaimList
    {
    public:
        // True when nothing had claimed it yet (and it is now claimed).
        bool claim(const GatewayKey& key, const QVariantList& extra = {});
        void clear() { m_claims.clear(); }
        int size() const { return int(m_claims.size()); }

    private:
        QVector<QPair<GatewayKey, QVariantList>> m_claims;
    };

    // One zone of the zone list, in the order its first probe was met.
    struct Zone
    {
        GatewayKey gateway;
        int number = 0;
        QString label;
        bool excluded = false; // a slave probe's zone is given to no unit
    };

    // The consoles a run start puts widgets on; each does nothing until the
    // console that takes them installs it.
    struct ConsoleBindings
    {
        std::function<void(const RunElement&)> thermo;  // the first central unit of a gateway
        std::function<void(const RunElement&)> camera;  // a camera of a gateway, once
        std::function<void(const RunElement&)> sources; // a sound channel of a gateway, once
    };
    void setBindings(ConsoleBindings bindings) { m_bindings = std::move(bindings); }

    void begin() override;
    void widgetStep(RunKind kind, const RunElement& widget) override;
    void secondWalk(const RunSheets& sheets) override;
    void otherMediaWalk(const RunSheets& sheets) override;

    const QVector<Zone>& zones() const { return m_zones; }

    // A probe's zone number: the decimal texts of its ZA and ZB one after
    // the other, read as a number (ZA 1, ZB 5 give 15).
    static int zoneNumber(int ZA, int ZB);

private:
    void panelStep(const RunElement& panel);
    void sourceStep(const RunElement& source);
    void probeStep(const RunElement& probe);
    void cameraStep(const RunElement& camera);
    void clockStep(const RunElement& clock);

    ConsoleBindings m_bindings;
    ClaimList m_panels;
    ClaimList m_sources; // gateway and Canale
    ClaimList m_thermoUnits;
    ClaimList m_cameras; // gateway, ADDTelecamera, LevelTelecamera
    ClaimList m_clocks;
    QVector<Zone> m_zones;
};
