#pragma once

#include "consoles/GatewayConsole.h"

// The gateway console: the gateways that the sheets' gateway status panels
// (pctWsW) talk to, and the data of the current one (label, date, time and
// the measures of its panel), read from the panel every second. Button 42
// makes the first enabled panel of the current gateway poll at once. It
// sends no frame itself.
class frmWebServer : public GatewayConsole
{
    Q_OBJECT
public:
    explicit frmWebServer(ConsoleHost& host);

    void tmrRefresh_Timer() override;
    // Update now: the first enabled panel of the current gateway polls at
    // its next tick; only on the local network.
    void SetWSLastRun();

protected:
    void loadSettings() override;
    QString itemText(const RunElement& representative) const override;
    void ownButton(int objectId) override;
    void scrollConsoleGrid(FlexGrid* grid, int step) override;
};
