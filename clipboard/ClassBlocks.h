#pragma once

#include "kinds/ElementKinds.h"

#include <QString>
#include <vector>

// How each class of sheet element travels through the clipboard: one class
// block per class, with the properties its copy reads from the element and
// its paste writes to the new element, each at its position in the copy and
// in the paste sequence. Each block is registered for the kinds it pastes
// to, where its kinds find it: the first kinds' blocks are the table in
// ClassBlocks.cpp, a kind added to the program registers its own.
namespace Clipboard {

enum class Op
{
    Property,      // the property by name, unchanged (paste: from `from` when given)
    SetTrue,       // the property set True
    PictureName,   // paste: a fresh temporary copy of the named picture file
    ColourFromTag, // paste: the line's colour from the copy's saved TAG, else BorderColor
    LineEnds,      // paste: the line's end points at the insertion point, on the surface
    LineLayer,     // the line's layer, through the layer collections
    StoredBytes,   // copy: a picture element's stored bytes into a file of its copy
    PictureFile,   // paste: a picture element's picture from a fresh copy of its file
    Position,      // paste: Top and Left at the insertion point
    KeepOnSurface, // paste: moved back onto the work area with its size at that moment
    ClearPicFile   // copy: the clipboard's picture-bytes file name emptied
};

struct Step
{
    Op op;
    const char* name; // the property (empty for operations without one)
    double at;        // position in its sequence
    const char* from = nullptr;
};

// Where one kind of clipboard copy is pasted: the sheet kind, the text id
// of the object text list's kind word, and the paste sequence.
struct PasteTarget
{
    const ElementKind* kind;
    int listTextId;
    std::vector<Step> paste;
    // The kind code of the message at a full sheet; 0 for the kind's tool code.
    int limitCode = 0;
};

struct ClassBlock
{
    const ElementKind* classKind; // whose class names the elements and their copies
    std::vector<Step> copy;
    // One target per sheet array of the class; a copy goes to the first whose
    // array name its own name contains (letter case ignored).
    std::vector<PasteTarget> targets;

    const char* className() const { return classKind->className; }
};

// The blocks, in the order the copy dispatch tries them.
const std::vector<ClassBlock>& classBlocks();
// Registers each block for its targets' kinds (once; the lookups below do
// it first).
void RegisterBlocks();
// The block of a kind added to the program, for its targets' kinds.
void RegisterBlock(const ClassBlock& block);
// The block of the elements of a sheet array; nullptr when none.
const ClassBlock* blockForArray(const QString& array);
// The block of a clipboard copy's class; nullptr when none.
const ClassBlock* blockForClass(const QString& className);
// The target of a copy by its name; nullptr when none fits.
const PasteTarget* targetFor(const ClassBlock& block, const QString& copyName);
// A sequence in the order of its positions (stable for equal positions).
std::vector<Step> ordered(const std::vector<Step>& steps);

} // namespace Clipboard
