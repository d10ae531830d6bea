#pragma once

#include "buslink/RunSheets.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

class ImpiantoZBL20;

// The steps of the gateway collection that act once per gateway, camera or
// sound channel (panels, clocks, cameras, sources, alarm units and loads) and
// the thermoregulation zones. The collection calls them at their places in
// its walk; by default they do nothing.
class GatewayClaimSteps
{
public:
    virtual ~GatewayClaimSteps() = default;
    // A new collection begins: the claim and zone lists start empty.
    virtual void begin() {}
    // After the visibility and gateway steps of a device widget (index
    // above 0): the further step of its kind.
    virtual void widgetStep(RunKind /*kind*/, const RunElement& /*widget*/) {}
    // After the first walk, before the registry is loaded: the central units
    // get the zones of their gateway's probes.
    virtual void secondWalk(const RunSheets& /*sheets*/) {}
    // Instead of everything else when the plant is not on the local network.
    virtual void otherMediaWalk(const RunSheets& /*sheets*/) {}
};

// One gateway of the collection, in the argument order of PutServerPWD.
struct GatewayEntry
{
    QString IP;
    QString Port = QStringLiteral("20000");
    QString Password;
    QString Etichetta;
    QStringList PresA_CHI_1{QString()}; // ambient keys of the light actuators
    QStringList PresA_CHI_2{QString()}; // ambient keys of the shutter movers
    int AddressMode = 0;                // 0 by IP address, 1 by system address
    int SystemAddress = 0;
    bool PortFromPortRow = false; // a widget whose port the user sets has given Port
};

// Prepares the project's sheets for run mode and fills the gateway registry:
// hides the widgets marked for it, collects every distinct gateway of the
// widgets (by host or system address, and password; the port is not part of
// the identity) with the ambients its state update asks for, and marks the
// labels, rectangles and pictures that link to a sheet.
class GatewayCollection
{
public:
    GatewayCollection(ImpiantoZBL20& plant, const RunSheets& sheets);

    void setClaimSteps(GatewayClaimSteps* steps) { m_steps = steps; }
    // The mouse picture of linked elements (MouseIcon with MousePointer 99).
    void setLinkIcon(const QVariant& icon) { m_linkIcon = icon; }

    // Runs once per run start, before the bus service is restarted.
    void BuildServerZBL();

    // The gateways of the last collection, in the order first met.
    const QVector<GatewayEntry>& entries() const { return m_entries; }

    // The ambient key of a light actuator or shutter mover: "5", or with a
    // bus level other than 3 and an interface "5#4#07".
    static QString ambientKey(int A, int LivelloZBL, int AddInterFaceZBL);

private:
    void widgetSteps(RunKind kind, const RunElement& e);
    void linkPointer(RunKind kind, const RunElement& e);

    ImpiantoZBL20& m_plant;
    const RunSheets& m_sheets;
    GatewayClaimSteps* m_steps = nullptr;
    QVariant m_linkIcon;
    QVector<GatewayEntry> m_entries;
};
