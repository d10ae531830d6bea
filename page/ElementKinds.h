#pragma once

#include "app/Limits.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

// What an element of a sheet is drawn as.
enum class ElementFamily { Widget, Line, Shape, Label, Image };

// The parts of a kind that the layers above the sheets own; each layer
// registers its own into the kind's descriptor (so nothing here depends on
// them) and finds them there again.
struct KindSheetEntry; // properties/PropertySheets.h
struct OwnSheetEntry;  // properties/PropertySheets.h
struct PictureSlotRow; // properties/PictureSlots.h
namespace Clipboard {
struct ClassBlock; // clipboard/ClassBlocks.h
}
namespace Plant {
struct KindEntry; // navigator/PlantTree.h
}
namespace ProjectProperties {
struct KindProperties; // project/ProjectProperties.h
}

struct KindParts
{
    // The property window: the kind's own sheet (used instead of the rows
    // every element has) and the sheet built after it, each with its rows.
    const KindSheetEntry* sheet = nullptr;
    const OwnSheetEntry* ownSheet = nullptr;
    // The picture rows: which member each picture row stands for.
    const PictureSlotRow* pictures = nullptr;
    // How its elements are copied and pasted.
    const Clipboard::ClassBlock* clipboard = nullptr;
    // How the plant-composition window lists its widgets.
    const Plant::KindEntry* plant = nullptr;
};

// The descriptor of an element kind, one control array of a sheet: the one
// place that names everything the layers look up about the kind. Its fixed
// names, its insert tool, its texts, its per-sheet maximum, the size of its
// template, its skin node and the tooltips its notes fill are here; the
// parts the layers above own (property sheet, picture slots, clipboard
// block, plant-window entry) are registered into parts, and the members the
// project keeps are the project's table for its class.
struct ElementKind
{
    const char* array;     // the control array's name ("AttLuciW")
    const char* className; // the class of its elements ("AttLuciZBL30")
    ElementFamily family;
    int toolCode;          // the insert or drawing tool that makes it
    LimitKind limit;       // its per-sheet maximum
    const char* listWord;  // the fixed word of the property window's object list
    int listTextId;        // the localised word of the text list
    int kindTextId;        // the kind's name in text 300
    int templateWidth;     // twips
    int templateHeight;
    // The tooltip members that show the kind's notes (TagString), in the
    // order they are written; blank-separated, empty for none.
    const char* notesTooltips = "";
    // The tool of the factory layout that inserts or draws it (a split
    // button where its drop-down chooses among several ways).
    const char* insertTool = "";
    // Its node in the skin descriptor ("//synoptic/actuator"); empty: none.
    const char* skinNode = "";
    // The localised word of the object lists when the sheet tree shows the
    // element's sheet (the word and the index: "Actuator -3-").
    int treeListTextId = 0;
    // Registered by the layers above.
    mutable KindParts parts{};

    QString name() const { return QString::fromLatin1(array); }
    bool isWidget() const { return family == ElementFamily::Widget; }
    // The current per-sheet maximum (capacity limits).
    int maximum() const;
    // "Attuatore (3)": the fixed word, a blank and the index in brackets.
    QString listEntry(int index) const;
    // "Actuator -3-": the localised word, a blank, the index between hyphens.
    QString listText(int index) const;
    QStringList notesTooltipMembers() const;
    // The members the project keeps of the kind's elements; nullptr for a
    // kind the project does not know.
    const ProjectProperties::KindProperties* storedProperties() const;
};

constexpr int kElementKindCount = 19;

// Every control array of a sheet, in the one order that every walk over the
// arrays of a sheet uses: the fifteen widget arrays, then lines, shapes,
// labels and pictures.
const std::array<ElementKind, kElementKindCount>& elementKinds();
// By array name, letter case ignored; nullptr when there is none.
const ElementKind* kindByArray(const QString& name);
// Kinds of a test's own, beyond the program's: found by array name, class
// and on every sheet as the program's are, never in elementKinds(). The
// caller keeps each alive until they are removed.
void addTestOnlyKind(const ElementKind& kind);
void removeTestOnlyKinds();
// By class name, letter case ignored; nullptr when there is none.
const ElementKind* kindByClass(const QString& className);
// The kind a tool code makes; nullptr for codes that make nothing.
const ElementKind* kindByToolCode(int toolCode);

// The lowest index from 1 to max for which loaded() is false; 0 when every
// index up to max is taken.
int FirstFreeIndex(int max, const std::function<bool(int)>& loaded);

// Text 300 for a kind whose per-sheet maximum is reached: %1 the sheet's
// caption, %2 the maximum, %3 the kind's name. objRef is the tool code of
// the kind; a code without a kind leaves %2 and %3 in the text.
QString InsertLimitText(int objRef, const QString& sheetCaption);
