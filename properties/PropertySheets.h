#pragma once

#include "properties/SheetRows.h"

// Where the sheets of the element kinds plug into the sheet builder. Each
// entry names a builder, or none while that kind's sheet is not built: the
// element then shows the builder's own rows only.

// The kind builders, tried in table order by the element's class (the
// camera manager by its name); the first match is the element's builder.
struct KindSheetEntry
{
    const char* className;
    PropSheetBuilder build;
};
const KindSheetEntry* kindSheets(int& count);
// The entry of an element's kind; nullptr when it is of none of them.
const KindSheetEntry* KindSheetEntryFor(const QObject* element);
// Rows of every element that has no kind builder and is not a line (layer,
// position and size), and the rows of a line; nullptr while not built.
PropSheetBuilder GenericSheet();
PropSheetBuilder LineSheet();

// The sheets the builder holds itself, after the kind builder's rows: by
// the element's Name (sheet surface, labels, shapes, pictures) or by its
// class (command button, light actuator, shutter mover), in table order.
struct OwnSheetEntry
{
    const char* name;      // Name in upper case, or nullptr
    const char* className; // class, or nullptr
    PropSheetBuilder build;
};
const OwnSheetEntry* ownSheets(int& count);
const OwnSheetEntry* OwnSheetEntryFor(const QObject* element);

// Puts another builder into the entry of a kind (its class, or "Camera1")
// or of an own sheet (its upper-case name or its class); gives back the
// one it replaced. For tests and for sheets installed at run time.
PropSheetBuilder replaceKindSheet(const char* className, PropSheetBuilder build);
PropSheetBuilder replaceOwnSheet(const char* nameOrClass, PropSheetBuilder build);
PropSheetBuilder replaceGenericSheet(PropSheetBuilder build);
PropSheetBuilder replaceLineSheet(PropSheetBuilder build);

// The sheet of the sheet background: its colour and its picture.
const QList<SheetRow>& BackgroundRows();
void LoadPropBackground(QObject* element, PropertyList& grid, const PropCategories& cats);

// Every table the sheets are built from, installed in the builder or not,
// and the first row of a key among them (upper case); nullptr for a key no
// sheet has. An edit of a row writes as the row of its key says.
QList<const QList<SheetRow>*> AllSheetTables();
const SheetRow* SheetRowOfKey(const QString& key);
