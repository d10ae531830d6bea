#pragma once

#include "consoles/ConsoleSlots.h"

class ISoundConsole;
class frmListS;
class frmRegS;
class frmSorgenti;

// The sound windows of the program by console number: the consoles, made at
// run start one per gateway with sound sources, with the source list window
// and the tuner window of each.
struct SoundConsoleTables
{
    ConsoleSlots<frmSorgenti> glSourceConsoles;
    ConsoleSlots<frmListS> glSourceListWindows;
    ConsoleSlots<frmRegS> glTunerWindows;

    // The console numbers run from 1 to the per-sheet limit of sources.
    static int limit();
    // The consoles as the sheets look them up, slots 1 to the limit (an
    // empty slot or an unloaded console as nullptr).
    QVector<ISoundConsole*> consoles() const;
    // Unloads every console for good (glExiting set meanwhile), emptying its slot.
    void unloadAll();
};
