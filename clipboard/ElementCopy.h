#pragma once

#include <QPointer>
#include <QString>

class ClipCopy;
class SheetControl;
class frmWork;

// One element at a time into and out of the clipboard, by the class block
// of its class (ClassBlocks.h).
namespace Clipboard {

// Makes the clipboard copy of an element of the active sheet under copy
// number ID, named after its array, "_" and ID. With Button_Key "cut" the
// element then leaves the sheet (registry record, object-list entries,
// the element itself) and WctrlIn is cleared. An element of a class without
// a block is left alone. Resets the insertion point and the paste counter.
void CopyControl(const QString& Button_Key, QPointer<SheetControl>& WctrlIn, int ID);

// Creates one element on the active sheet from a clipboard copy at the
// insertion point (glPointerX, glPointerY as they are on entry). False when
// there is no copy or no active sheet, its class has no block, or the sheet
// has no free index for it (text 300 is shown then).
bool PasteControl(const ClipCopy* ClipCtrlIn);

// The visible origin of a sheet's work area snapped to the grid, in twips.
int ScrollOriginX(const frmWork& sheet);
int ScrollOriginY(const frmWork& sheet);

} // namespace Clipboard
