/*
 * Fills a property grid for one element. BuildPropList opens the update bracket and makes the four
 * category rows first, because the index row and the kind builders need them to place their own
 * rows. It then hands the grid to the builder found for the element's kind, or to the generic one.
 * BackgroundRows is a table for the sheet background, built once, whose picture row gets its text
 * from a function.
 */
#include "properties/BuildPropList.h"

#include "app/AppState.h"
#include "app/Texts.h"
#include "app/ValueLists.h"
#include "page/WorkArea.h"
#include "page/frmWork.h"
#include "properties/PropertySheets.h"
#include "properties/SheetRows.h"

namespace {

// The picture row tells whether the sheet has a background picture.
QVariant backgroundPicture(const QVariant&, const QObject* element)
{
    // Stays false when the element is no work area, its parent is no sheet or the sheet has no
    // background object, so the row then reads text 556.
    bool hasPicture = false;
    if (auto* area = qobject_cast<const WorkArea*>(element))
        if (auto* sheet = qobject_cast<const frmWork*>(area->parent()); sheet && sheet->imgBack)
            hasPicture = !sheet->imgBack->Picture().isNull();
    return GetResString(hasPicture ? 555 : 556);
}

} // namespace

const QList<SheetRow>& BackgroundRows()
{
    static const QList<SheetRow> rows = [] {
        SheetRow picture = Rows::picture("PICTURE", 554, 555, 556);
        // The text comes from the sheet behind the work area; backgroundPicture ignores the value
        // read for the row.
        picture.value = RowValue::Computed;
        picture.compute = backgroundPicture;
        return QList<SheetRow>{Rows::backColour(553), picture};
    }();
    return rows;
}

namespace {

PropertyItem* categoryRow(PropertyList& grid, const char* key, int captionId)
{
    const QString k = QString::fromLatin1(key);
    PropertyItem* row = grid.FindItem(k);
    // A category row left by an earlier fill is reused, so filling with keep does not add a second
    // one.
    if (!row)
        row = grid.AddBlankItem();
    row->setIsCategory(1);
    row->setKey(k);
    row->setCaption(GetResString(captionId));
    row->setShown(true);
    return row;
}

} // namespace

void BuildPropList(QObject* element, PropertyList& grid, bool finish, bool keep)
{
    grid.BeginListUpdate();
    if (!keep)
        grid.ClearList();
    PropCategories cats;
    cats.Identificazione = categoryRow(grid, "Identificazione", 520);
    cats.Posizione = categoryRow(grid, "Posizione", 521);
    cats.Aspetto = categoryRow(grid, "Aspetto", 522);
    cats.Configurazione = categoryRow(grid, "Configurazione", 523);

    if (element && !IsSheetSurface(element) && !IsCameraManager(element)) {
        const QVariant index = ReadPropOr(element, QStringLiteral("Index"));
        PropertyItem* row = grid.FindItem(QStringLiteral("INDEX"));
        if (!row)
            row = grid.AddItem(QString(), GetResString(524), ItemKindNumber, index);
        row->setKey(QStringLiteral("INDEX"));
        // Set again even after AddItem, because a row found in the grid may still hold the index
        // of the element shown before.
        row->setValue(index);
        row->PlaceInCategory(QString(), cats.Identificazione->RowNumber());
        row->setReadOnly(true);
    }

    if (element) {
        // A kind with a sheet of its own (lines too) shows it instead of the
        // rows every element has.
        if (const KindSheetEntry* kind = KindSheetEntryFor(element)) {
            // A kind that has an entry but no builder gets no rows here; it does not fall back to
            // the generic sheet.
            if (kind->build)
                kind->build(element, grid, cats);
        } else if (PropSheetBuilder generic = GenericSheet()) {
            generic(element, grid, cats);
        }
        if (!keep)
            if (const OwnSheetEntry* own = OwnSheetEntryFor(element); own && own->build)
                own->build(element, grid, cats);
    }

    if (finish)
        grid.EndListUpdate();
}
