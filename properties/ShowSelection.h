#pragma once

#include "platform/PropertyList.h"

class QObject;
class QWidget;

// Shows the selection in a grid: one element's sheet, or for a
// multi-selection of the active sheet only the rows whose captions every
// selected kind's sheet has, with the current element's values. Without a
// window the grid is the property window's; nothing changes while the
// active sheet draws a rubber band. The row that was current stays
// current when the new sheet has its key.
void ShowPropSelection(QObject* element, PropertyList& grid, QWidget* window = nullptr);
// Shows one element (its sheet built from an empty grid).
void ShowPropObj(QObject* element, PropertyList& grid, QWidget* window, bool finish);
// Binds the element to the grid's window and fills the grid; an absent
// element, or one without a Tag, leaves grid and window as they were.
void LoadPropObj(QObject* element, PropertyList& grid, bool finish, bool keep);
