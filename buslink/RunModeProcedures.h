#pragma once

#include "buslink/AlarmSupervisor.h"
#include "buslink/GatewayCollection.h"
#include "buslink/RunMode.h"
#include "buslink/RunStartClaims.h"
#include "buslink/StateUpdateSequencer.h"

class ImpiantoZBL20;
class RunSheets;

// The run-mode procedures of the main window over the project's sheets: the
// gateway collection and the link medium check of the run start, the
// state-update sequencer and the alarm supervision. The main window derives
// from it (or forwards to it) and adds the hooks of the shell.
class RunModeProcedures : public RunModeHost
{
public:
    RunModeProcedures(ImpiantoZBL20& plant, const RunSheets& sheets);
    ~RunModeProcedures() override;

    bool ValidatePrjZBL(QString& MSGOUT) override;
    bool BuildServerZBL() override;
    void armStateUpdate(int intervalMs) override;

    GatewayCollection& gatewayCollection() { return m_collection; }
    // The run-start claims of the kinds, installed in the collection.
    RunStartClaims& claims() { return m_claims; }
    StateUpdateSequencer& sequencer() { return m_sequencer; }
    AlarmSupervisor& alarms() { return m_alarms; }

private:
    ImpiantoZBL20& m_plant;
    const RunSheets& m_sheets;
    RunStartClaims m_claims;
    GatewayCollection m_collection;
    StateUpdateSequencer m_sequencer;
    AlarmSupervisor m_alarms;
};
