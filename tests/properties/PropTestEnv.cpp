/*
 * Prepares and takes down the surroundings of the property-window tests and leads from a grid
 * row's key back to the SheetRow behind it. Elements loaded through place() get the widgets that
 * device() hands out, which works only because SetUp registers the creators first. TableRowOfKey()
 * searches the shown element's own tables before the full list from EverySheetTable().
 */
#include "tests/properties/PropTestEnv.h"

#include "app/AppState.h"
#include "app/ValueLists.h"
#include "kinds/ElementKinds.h"
#include "kinds/KindParts.h"
#include "page/SheetControl.h"
#include "page/WorkArea.h"
#include "page/frmWork.h"
#include "properties/BuildPropList.h"
#include "properties/CameraManagerSheet.h"
#include "properties/DeviceSheets.h"
#include "properties/PropertySheets.h"

void PropTest::SetUp()
{
    PageTest::SetUp();
    LoadresStringsGen();
    for (const ElementKind& k : elementKinds())
        if (k.isWidget())
            setElementCreator(k.name(), [](const ElementTemplate&) { return new FakeDevice; });
    sheet = newSheet(1, QStringLiteral("Sheet 1"));
    window = std::make_unique<frmProp>();
}

void PropTest::TearDown()
{
    // Reverse order of SetUp: the window may still show an element of the sheet, so it goes before
    // the page environment.
    window.reset();
    PageTest::TearDown();
}

SheetControl* PropTest::place(frmWork* s, const char* array, int index)
{
    SheetControl* c = s->Load(QLatin1String(array), index);
    if (c)
        c->setVisible(true);
    return c;
}

FakeDevice* PropTest::device(SheetControl* c) const
{
    return c ? qobject_cast<FakeDevice*>(c->widget()) : nullptr;
}

QStringList keysOf(const PropertyList& grid)
{
    QStringList keys;
    for (const PropertyItem* r : grid.ItemList())
        keys << r->Key();
    return keys;
}

QList<const QList<SheetRow>*> EverySheetTable()
{
    // Registration comes first, as the kinds' entries read below are filled by it. The list holds
    // pointers to the tables themselves, not copies.
    RegisterPropertySheets();
    QList<const QList<SheetRow>*> tables{&GenericRows(), &BackgroundRows(), &CameraManagerRows()};
    for (const ElementKind* k : allKinds()) {
        if (const KindSheetEntry* e = KindPart<KindSheetEntry>::of(k); e && e->rows)
            tables << &e->rows();
        if (const OwnSheetEntry* e = KindPart<OwnSheetEntry>::of(k); e && e->rows)
            tables << &e->rows();
    }
    return tables;
}

const SheetRow* TableRowOfKey(const QObject* shown, const QString& key)
{
    QList<const QList<SheetRow>*> tables;
    if (const KindSheetEntry* e = KindSheetEntryFor(shown); e && e->rows)
        tables << &e->rows();
    else
        tables << &GenericRows();
    if (const OwnSheetEntry* e = OwnSheetEntryFor(shown); e && e->rows)
        tables << &e->rows();
    // The shown element's tables appear a second time here, which does no harm because the first
    // match wins.
    tables += EverySheetTable();
    for (const QList<SheetRow>* table : tables)
        for (const SheetRow& row : *table)
            if (key.compare(QLatin1String(row.key), Qt::CaseInsensitive) == 0)
                return &row;
    return nullptr;
}
