#pragma once

#include "properties/SheetRows.h"

// The sheets of the thermoregulation zone probe and central unit. Each adds
// its rows in a fixed order; a member its element cannot give leaves that
// row without a value and the sheet goes on.

void LoadPropSonda(QObject* element, PropertyList& grid, const PropCategories& cats);
void LoadPropCentraleT(QObject* element, PropertyList& grid, const PropCategories& cats);

// The rows of these sheets.
const QList<SheetRow>& ProbeRows();
const QList<SheetRow>& ThermoUnitRows();

// Puts these sheets into the builder's entries.
void InstallThermoSheets();
