#pragma once

#include "properties/SheetRows.h"

#include "kinds/ElementKinds.h"

// Where the sheets of the element kinds plug into the sheet builder. Each
// entry names a builder, or none while that kind's sheet is not built: the
// element then shows the builder's own rows only. The entries are
// registered for the kinds' rows (kinds/KindParts.h); an element finds its
// entries through its kind. Each entry also names the rows its builder makes.

// The kinds' own sheets, used instead of the rows of every element (and
// the camera manager's, found by its name).
struct KindSheetEntry
{
    RunKind kind; // None: the camera manager's, or a kind added to the program
    // BuildKindSheet once the kind's sheet is built (nullptr while not), or
    // a test's own builder.
    PropSheetBuilder build;
    const QList<SheetRow>& (*rows)() = nullptr;
    // Whether the sheet ends at the first member the element lacks.
    OnFail onFail = OnFail::Skip;
    // Which of the windows' four default labels ("Web Server", "Camera",
    // "Control unit", "Load") an emptied label takes, its tooltip following
    // it; -1: the kind has none, its label is written as it stands. A
    // numbered label is followed by the sheet's tag and the element's index.
    int defaultLabel = -1;
    bool numberedLabel = true;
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
    RunKind kind;           // None: the sheet surface's, or a kind added to the program
    PropSheetBuilder build; // BuildOwnSheet once built
    const QList<SheetRow>& (*rows)() = nullptr;
    OnFail onFail = OnFail::Skip;
};
const OwnSheetEntry* ownSheets(int& count);
const OwnSheetEntry* OwnSheetEntryFor(const QObject* element);

// The one builder of every kind's sheet: the rows of the element's entry,
// each grid row keeping the table row it was built from.
void BuildKindSheet(QObject* element, PropertyList& grid, const PropCategories& cats);
void BuildOwnSheet(QObject* element, PropertyList& grid, const PropCategories& cats);

// Puts another builder into the entry of a kind (its class, or "Camera1")
// or of an own sheet (its upper-case name or its class); gives back the
// one it replaced. For tests and for sheets installed at run time.
PropSheetBuilder replaceKindSheet(const char* className, PropSheetBuilder build);
PropSheetBuilder replaceOwnSheet(const char* nameOrClass, PropSheetBuilder build);
PropSheetBuilder replaceKindSheet(RunKind kind, PropSheetBuilder build);
PropSheetBuilder replaceOwnSheet(RunKind kind, PropSheetBuilder build);
// The camera manager's sheet.
PropSheetBuilder replaceCameraManagerSheet(PropSheetBuilder build);
PropSheetBuilder replaceGenericSheet(PropSheetBuilder build);
PropSheetBuilder replaceLineSheet(PropSheetBuilder build);

// Registers the entries for their kinds (once; every lookup above does it
// first).
void RegisterPropertySheets();
// A kind's entries, registered by a kind added to the program.
void RegisterKindSheet(const ElementKind& kind, const KindSheetEntry* entry);
void RegisterOwnSheet(const ElementKind& kind, const OwnSheetEntry* entry);
// The descriptor of an element's kind: its own for a placed element, else
// the kind of its class; nullptr when it is of none.
const ElementKind* ElementKindOf(const QObject* element);
// Whether the element is of that first-release kind.
bool IsOfKind(const QObject* element, RunKind kind);

// The sheet of the sheet background: its colour and its picture.
const QList<SheetRow>& BackgroundRows();
