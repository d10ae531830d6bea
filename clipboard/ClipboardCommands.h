#pragma once

class SheetControl;

// The clipboard commands of the main window on the elements of the active
// sheet in design mode. Copy and cut fill the clipboard with the current
// element and the selection; paste re-creates the clipboard's content on the
// active sheet at the insertion point, each further paste two grid cells
// right and down of the last. Delete removes the current element and every marked
// element that has an entry in the property window's object list; the
// camera-console entry of that list closes its console instead.
namespace Clipboard {

// The position of the element's entry ("Attuatore (4)") in the object list
// cmbItem, matched exactly from the top; -1 when it has none.
int DeleteItemFromComboItem(const SheetControl* C);

// Copies the selection and the current element, numbered in the order of
// the sheet's registry, the current element last when it is not selected.
// False when there is no current element, it is the sheet surface, or a
// copy or cut is running.
bool CopySelection();
// The same in selection order, each element leaving the sheet; the
// selection is emptied and there is no current element afterwards.
bool CutSelection();
// Pastes the clipboard, the group keeping its shape, from the last copy to
// the first; stops at the first element that finds its kind full (text 300).
void PasteClipboard();

// Asks text 307 and deletes the current element and the selection with
// their object-list entries. False when there is no current element, it is
// the sheet surface, or the user answered No.
bool DeleteSelection();

// Closes the camera console at index and its snapshot window. An index
// outside the arrays or an empty slot is passed over.
void UnloadCameraConsole(int& index);

} // namespace Clipboard
