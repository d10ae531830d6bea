#pragma once

class SheetControl;

// The clipboard commands of the main window on the elements of the active
// sheet in design mode. Delete removes the current element and every marked
// element that has an entry in the property window's object list; the
// camera-console entry of that list closes its console instead.
namespace Clipboard {

// The position of the element's entry ("Attuatore (4)") in the object list
// cmbItem, matched exactly from the top; -1 when it has none.
int DeleteItemFromComboItem(const SheetControl* C);

// Asks text 307 and deletes the current element and the selection with
// their object-list entries. False when there is no current element, it is
// the sheet surface, or the user answered No.
bool DeleteSelection();

// Closes the camera console at index and its snapshot window. An index
// outside the arrays or an empty slot is passed over.
void UnloadCameraConsole(int& index);

} // namespace Clipboard
