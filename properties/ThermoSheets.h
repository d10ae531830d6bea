#pragma once

#include "properties/SheetRows.h"

// The rows of the sheets of the thermoregulation zone probe and central unit. Each adds
// its rows in a fixed order; a member its element cannot give leaves that
// row without a value and the sheet goes on.

// The rows of these sheets.
const QList<SheetRow>& ProbeRows();
const QList<SheetRow>& ThermoUnitRows();

// Puts these sheets into the builder's entries.
void InstallThermoSheets();
