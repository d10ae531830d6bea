#pragma once

#include "properties/PropRows.h"

// The sheets of the thermoregulation zone probe and central unit. Each adds
// its rows in a fixed order; a member its element cannot give leaves that
// row without a value and the sheet goes on.

void LoadPropSonda(QObject* element, PropertyList& grid, const PropCategories& cats);
void LoadPropCentraleT(QObject* element, PropertyList& grid, const PropCategories& cats);

// Puts these sheets into the builder's entries.
void InstallThermoSheets();
