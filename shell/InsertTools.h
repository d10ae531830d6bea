#pragma once

#include "kinds/ElementKinds.h"

#include <QPixmap>
#include <QString>

class BandModel;

// The insert tools of the design band: which tool code (glToolCode) and
// sub-code (glToolSubCode) each one sets for the next click on a sheet.
// The tools of the kinds are their rows' (ElementKind::insertTool and the
// entries of a split button's drop-down, ElementKind::tools); a few tools
// set a code without a kind of their own.
namespace InsertTools {

// Tool codes the sheet reads.
constexpr int Pointer = 0;

// A plain insert tool: sets its code, presses itself, leaves the sub-code.
// The tools that make no kind (toolsOfNoKind) and the kinds' tools without a
// drop-down.
using Plain = PlainTool;

// An entry of a split button's drop-down: sets the split button's code and
// its own sub-code, and lends the split button its picture.
using Entry = KindToolEntry;

// The frame-button families of PopupCMDOPEN, in the drop-down's order.
const Entry* frameFamilies(int& count);
// The light-sensor kinds of PopupLux.
const Entry* sensorKinds(int& count);

// The plain tool of that name (letter case ignored), or nullptr.
const Plain* plainTool(const QString& name);
// The kind whose drop-down holds the entry of that name (and the entry), or
// nullptr.
const ElementKind* entryKind(const QString& name, const Entry** entry = nullptr);
// The kind whose split button the tool of that name is, or nullptr.
const ElementKind* splitFaceKind(const QString& name);

// The code an insert tool sets: the plain tools, the frame-button and
// light-sensor faces and their entries; -1 for any other tool.
int codeOf(const QString& toolName);
// A tool is offered unless it inserts a widget kind that the element factory
// cannot make yet; a kind that joins the factory brings its tool with it.
bool offered(const QString& toolName);
// Hides and disables, in every band, the insert tools not offered; with
// false gives them back the state they had, so that a saved layout never
// keeps a tool withdrawn.
void withdrawUnoffered(BandModel& ab, bool withdraw = true);

// The insert tools of the design band that form one radio group: the
// kinds' tools, the pointer's and three more that insert no kind.
const char* const* radioGroup(int& count);
// Releases every tool of the radio group in BandProgettazione, with every
// other instance of the same tool (the Insert menu's); a name the band does
// not hold is passed over.
void UncheckInsertTools(BandModel& ab);

// The picture of a key of the main window's tool image list (imglisttool):
// the icons of the frame-button families, sensor kinds, alignment, centring
// and sizing entries. A null picture for an unknown key.
QPixmap imageListPicture(const QString& key);

} // namespace InsertTools
