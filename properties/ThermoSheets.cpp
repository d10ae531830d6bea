#include "properties/ThermoSheets.h"

#include "app/AppState.h"
#include "app/ValueLists.h"
#include "properties/PropertySheets.h"
#include "properties/SheetRows.h"

namespace {

void probeSlaves(PropertyItem* r)
{
    AddChoices(r, gl().valueLists.glProbeSlaveList, true);
}
void probeModes(PropertyItem* r)
{
    AddChoices(r, gl().valueLists.glProbeModeList, true);
}

constexpr RowCat Config = RowCat::Configuration;

// Position, layer, the four state pictures, picture size and transparency.
QList<SheetRow> tail()
{
    return QList<SheetRow>{Rows::left(), Rows::top(), Rows::layer()} + Rows::statePictures();
}

} // namespace

const QList<SheetRow>& ProbeRows()
{
    static const QList<SheetRow> rows =
        Rows::sizeAndGateway() +
        QList<SheetRow>{
            Rows::choice("CONFIGURATORE_SLA", 1294, Config, probeSlaves),
            Rows::choice("CONFIGURATORE_MOD", 1293, Config, probeModes),
            Rows::choice("CONFIGURATORE_ZB", 1292, Config, Rows::digitChoices),
            Rows::choice("CONFIGURATORE_ZA", 1291, Config, Rows::digitChoices),
            Rows::notes(),
            Rows::font(),
            Rows::label(),
        } +
        tail();
    return rows;
}

const QList<SheetRow>& ThermoUnitRows()
{
    static const QList<SheetRow> rows =
        Rows::sizeAndGateway() + QList<SheetRow>{Rows::notes(), Rows::label()} + tail();
    return rows;
}

void InstallThermoSheets()
{
    for (RunKind kind : {RunKind::Sonda, RunKind::CentraleT})
        replaceKindSheet(kind, BuildKindSheet);
}
