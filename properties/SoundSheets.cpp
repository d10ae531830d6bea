#include "properties/SoundSheets.h"

#include "app/AppState.h"
#include "app/ValueLists.h"
#include "properties/PropertySheets.h"
#include "properties/SheetRows.h"

namespace {

constexpr RowCat Config = RowCat::Configuration;

void digits(PropertyItem* r)
{
    AddChoices(r, gl().valueLists.glDigitList, true);
}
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

// Size and visibility, then the gateway.
QList<SheetRow> head()
{
    return QList<SheetRow>{Rows::width(), Rows::height(), Rows::invisible()} + Rows::gateway();
}

const QList<SheetRow>& ampliRows()
{
    // The amplifier's label is not on its sheet; "Controllable" is offered
    // as the 0 or 1 it holds.
    static const QList<SheetRow> rows =
        head() +
        QList<SheetRow>{Rows::choice("CONFIGURATORE_PF", 1321, Config, digits),
                        Rows::choice("CONFIGURATORE_A", 1320, Config, digits),
                        Rows::notes(),
                        Rows::left(),
                        Rows::top(),
                        Rows::layer(),
                        Rows::choice("COMANDABILE", 1322, Config, yesNo)} +
        Rows::fourStatePictures() + QList<SheetRow>{Rows::pictureSize(), Rows::maskColour()};
    return rows;
}

const QList<SheetRow>& sourceRows()
{
    static const QList<SheetRow> rows =
        head() +
        QList<SheetRow>{Rows::choice("TIPOSORGENTE", 1308, Config, sourceKinds),
                        Rows::choice("CANALE", 1307, Config, sources),
                        Rows::notes(),
                        Rows::label(),
                        Rows::left(),
                        Rows::top(),
                        Rows::layer()} +
        Rows::fourStatePictures() + QList<SheetRow>{Rows::pictureSize(), Rows::maskColour()};
    return rows;
}

} // namespace

void LoadPropAmpli(QObject* e, PropertyList& grid, const PropCategories& cats)
{
    BuildSheet(ampliRows(), e, grid, cats, OnFail::Skip);
}

void LoadPropSorgente(QObject* e, PropertyList& grid, const PropCategories& cats)
{
    BuildSheet(sourceRows(), e, grid, cats, OnFail::Skip);
}

void InstallSoundSheets()
{
    replaceKindSheet("Ampli", LoadPropAmpli);
    replaceKindSheet("Sorgente", LoadPropSorgente);
}
