#pragma once

#include <QString>

class RunSheets;

// Before run mode starts: on the serial link (medium 1) ten widget kinds do
// not work (gateway panels, cameras, contact interfaces, clocks, light
// sensors, frame buttons, zone probes, thermoregulation units, sound sources
// and amplifiers). Lists every placed widget of those kinds, one line each:
// the sheet's caption, the kind's text and the widget's label. True when
// nothing is listed (MSGOUT unchanged); false with text 450 and the list in
// MSGOUT.
bool ValidatePrjZBL(const RunSheets& sheets, int TipoMedia, QString& MSGOUT);
