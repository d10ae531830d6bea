#include "buslink/RunModeProcedures.h"

#include "buslink/ImpiantoZBL20.h"
#include "buslink/LinkMediumCheck.h"

RunModeProcedures::RunModeProcedures(ImpiantoZBL20& plant, const RunSheets& sheets)
    : m_plant(plant), m_sheets(sheets), m_collection(plant, sheets), m_sequencer(plant, sheets),
      m_alarms(sheets)
{
    m_collection.setClaimSteps(&m_claims);
}

RunModeProcedures::~RunModeProcedures() = default;

bool RunModeProcedures::ValidatePrjZBL(QString& MSGOUT)
{
    return ::ValidatePrjZBL(m_sheets, m_plant.TipoMedia(), MSGOUT);
}

bool RunModeProcedures::BuildServerZBL()
{
    m_collection.BuildServerZBL();
    return true;
}

void RunModeProcedures::armStateUpdate(int intervalMs)
{
    m_sequencer.arm(intervalMs);
}
