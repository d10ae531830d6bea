#pragma once

#include "app/Limits.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

// What an element of a sheet is drawn as.
enum class ElementFamily { Widget, Line, Shape, Label, Image };

// One control array of a sheet: an element kind with its fixed names, its
// texts, its per-sheet maximum and the size of its template.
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

    QString name() const { return QString::fromLatin1(array); }
    bool isWidget() const { return family == ElementFamily::Widget; }
    // The current per-sheet maximum (capacity limits).
    int maximum() const;
    // "Attuatore (3)": the fixed word, a blank and the index in brackets.
    QString listEntry(int index) const;
    // "Actuator -3-": the localised word, a blank, the index between hyphens.
    QString listText(int index) const;
    QStringList notesTooltipMembers() const;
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
