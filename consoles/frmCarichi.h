#pragma once

#include "consoles/GatewayConsole.h"

#include <array>

// The load console: the controlled loads (ElettroDLNK) of one gateway, up to
// eight, with their number and label, a picture of their state and a force
// button for a detached load; button 42 asks the gateway for every load's
// state again. It reads what the load widgets keep and acts only through
// them.
class frmCarichi : public GatewayConsole
{
    Q_OBJECT
public:
    explicit frmCarichi(ConsoleHost& host);

    void tmrRefresh_Timer() override;
    void itemClick(const Item* item) override;

    // The list window is used: the plant is on the local network, or its
    // medium could not be read.
    bool lcShowList = true;

    // The first load widget of each number 1 to 8 of the current gateway, in
    // sheet order and then array order; an empty slot has no object.
    std::array<RunElement, 9> loadSlots() const;
    // Forces load n of the current gateway: the first such widget of every sheet.
    void ForceLoadByNumber(int n);
    // Every load of the current gateway shows unknown; the first asks the gateway.
    void RequestLoadStates();
    // A press in the force column of a row (2): the pressed picture and the force.
    bool pressForce(int row);

protected:
    void loadSettings() override;
    QString itemText(const RunElement& representative) const override;
    void ownButton(int objectId) override;
    bool showsList() const override { return lcShowList; }
    bool gridPress(FlexGrid* grid, QMouseEvent* e) override;
};
