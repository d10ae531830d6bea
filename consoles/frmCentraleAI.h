#pragma once

#include "consoles/GatewayConsole.h"

// The burglar-alarm console: the state of one burglar-alarm unit
// (CentraleAILNK) per gateway in a grid rewritten once a second (system
// state, battery, zones, other zones, technical alarms, gateway), an alarm
// row that blinks while the unit is in alarm and opens the alarm list when
// clicked, and button 42 that asks the unit for its state.
class frmCentraleAI : public GatewayConsole
{
    Q_OBJECT
public:
    explicit frmCentraleAI(ConsoleHost& host);

    void tmrRefresh_Timer() override;
    // The state request of the current unit's gateway, on the local network only.
    void SetAILastRun();
    // A click on a grid: the alarm list when the current row is the alarm row
    // during an alarm.
    void gridClick(FlexGrid* grid);

    bool lcAlarmPresent() const { return m_alarmPresent; }

protected:
    QString itemText(const RunElement& representative) const override;
    void ownButton(int objectId) override;

private:
    void setScrollButtons();
    void loadSettings() override;
    bool m_alarmPresent = false;
};
