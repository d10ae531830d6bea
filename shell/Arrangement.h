#pragma once

class SheetControl;
class frmWork;

// Bringing the selected elements of a sheet to the front or sending them to
// the back. The sheet's element registry changes in step: the project keeps
// its order, so the stacking survives saving and reopening.
namespace Arrangement {

// Moves every marked element of the sheet ("ALIGN" on a rectangular
// element, any tag on a line), in the sheet's walk order, then current (the
// current element, marked or not). In front, the current element ends on
// top; at the back, it ends lowest, just above the background.
void BringToFront(frmWork* sheet, SheetControl* current);
void SendToBack(frmWork* sheet, SheetControl* current);

} // namespace Arrangement
