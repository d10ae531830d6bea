#pragma once

#include "properties/PropRows.h"

// Fills a grid with the sheet of one element: the four category rows, the
// read-only index row (not on the sheet surface nor on a camera manager),
// the rows of the element's kind and, unless keep, the sheets the builder
// holds itself. Without keep the grid is emptied first. With finish false
// the update bracket is left open for the caller to close.
void BuildPropList(QObject* element, PropertyList& grid, bool finish, bool keep);
