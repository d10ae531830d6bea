#pragma once

#include "properties/SheetRows.h"

// The rows of the sheets of the sound amplifier and the sound source. Each adds its
// rows in a fixed order; a member its element cannot give leaves that row
// without a value and the sheet goes on.

// The rows of these sheets.
const QList<SheetRow>& AmplifierRows();
const QList<SheetRow>& SoundSourceRows();

// Puts these sheets into the builder's entries.
void InstallSoundSheets();
