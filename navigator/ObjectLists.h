#pragma once

class frmWork;

// Fills the property window's two object lists for the sheet shown: the
// work area first, chosen (the property window then shows it), then one
// entry per element in the order of the sheet's elements: the fixed word
// of its kind with its index ("Attuatore (3)", the index as item data) and,
// at the same position, the localised word ("Actuator -3-").
void FillObjectLists(frmWork& sheet);
