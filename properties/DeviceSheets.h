#pragma once

#include "properties/SheetRows.h"

// The sheet of the elements without a kind sheet of their own (layer,
// position and size), and the rows of drawn lines and of the gateway panel,
// the controlled load, the burglar-alarm unit, the camera and the contact
// interface. Each sheet adds its rows in a fixed order and ends at the
// first member the element cannot give; the rows made so far stay.

void LoadPropGeneric(QObject* element, PropertyList& grid, const PropCategories& cats);

// The rows of these sheets.
const QList<SheetRow>& GenericRows();
const QList<SheetRow>& LineRows();
const QList<SheetRow>& ContactRows();
const QList<SheetRow>& GatewayPanelRows();
const QList<SheetRow>& LoadRows();
const QList<SheetRow>& AlarmUnitRows();
const QList<SheetRow>& CameraRows();

// Puts these sheets into the builder's entries.
void InstallDeviceSheets();
