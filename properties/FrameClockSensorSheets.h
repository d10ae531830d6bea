#pragma once

#include "properties/SheetRows.h"

// The rows of the sheets of the frame button, the clock and the light
// sensor. The frame button's and the clock's sheets end at the first member
// the element lacks; the light sensor's makes every row.

// The rows of these sheets.
const QList<SheetRow>& FrameButtonRows();
const QList<SheetRow>& ClockRows();
const QList<SheetRow>& LightSensorRows();

// The family a frame button's lower frame belongs to, as its frame
// configuration row names it ("Lighting", "Scenarios" ...): "Custom" for
// several frames and for a frame of no family.
QString FrameFamilyText(const QString& frames);

// Puts these sheets into the builder's entries.
void InstallFrameClockSensorSheets();
