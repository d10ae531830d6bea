#pragma once

#include "properties/SheetRows.h"

// The rows of the sheets that the property builder holds itself for the
// light actuator, the shutter mover, the command button, labels, rectangles
// and pictures: each appends its rows under the categories "Aspetto" and
// "Configurazione", with the values read from the element by name.

// The rows of these sheets.
const QList<SheetRow>& ActuatorRows();
const QList<SheetRow>& MoverRows();
const QList<SheetRow>& CommandRows();
const QList<SheetRow>& LabelRows();
const QList<SheetRow>& ShapeRows();
const QList<SheetRow>& PictureRows();

// The choices of a sheet-link row: "none" (0), then every sheet of the sheet
// tree in tree order under its name, with its slot as value. Rebuilds the
// page-name table from the tree first.
void AddSheetLinkChoices(PropertyItem* row);

// Puts the six sheets into the builder's entries of their kinds.
void InstallOwnSheets();
