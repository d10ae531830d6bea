#include "properties/SoundSheets.h"

#include "app/AppState.h"
#include "app/ValueLists.h"
#include "properties/PropertySheets.h"
#include "properties/SheetRows.h"

namespace {

constexpr RowCat Config = RowCat::Configuration;

void yesNo(PropertyItem* r)
{
    AddChoices(r, gl().valueLists.glYesNoList, true);
}
void sourceKinds(PropertyItem* r)
{
    AddChoices(r, gl().valueLists.glSourceKindList, true);
}
void sources(PropertyItem* r)
{
    AddChoices(r, gl().valueLists.glSourceList, true);
}

} // namespace

const QList<SheetRow>& AmplifierRows()
{
    // The amplifier's label is not on its sheet; "Controllable" is offered
    // as the 0 or 1 it holds.
    static const QList<SheetRow> rows =
        Rows::sizeAndGateway() +
        QList<SheetRow>{Rows::choice("CONFIGURATORE_PF", 1321, Config, Rows::digitChoices),
                        Rows::choice("CONFIGURATORE_A", 1320, Config, Rows::digitChoices),
                        Rows::notes(),
                        Rows::left(),
                        Rows::top(),
                        Rows::layer(),
                        Rows::choice("COMANDABILE", 1322, Config, yesNo)} +
        Rows::statePictures();
    return rows;
}

const QList<SheetRow>& SoundSourceRows()
{
    static const QList<SheetRow> rows =
        Rows::sizeAndGateway() +
        QList<SheetRow>{Rows::choice("TIPOSORGENTE", 1308, Config, sourceKinds),
                        Rows::choice("CANALE", 1307, Config, sources),
                        Rows::notes(),
                        Rows::label(),
                        Rows::left(),
                        Rows::top(),
                        Rows::layer()} +
        Rows::statePictures();
    return rows;
}

void InstallSoundSheets()
{
    for (RunKind kind : {RunKind::Ampli, RunKind::Sorgente})
        replaceKindSheet(kind, BuildKindSheet);
}
