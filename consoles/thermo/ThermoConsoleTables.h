#pragma once

#include "consoles/ConsoleSlots.h"

class frmCentraleT;
class frmListT;
class frmRegT;

// The thermoregulation windows of the program by console number: the
// consoles, made at run start one per gateway with a central unit, their
// zone list windows and the programme window each console has open.
struct ThermoConsoleTables
{
    ConsoleSlots<frmCentraleT> glThermoConsoles;
    ConsoleSlots<frmListT> glThermoZoneLists;
    ConsoleSlots<frmRegT> glThermoProgWindows;

    // The console numbers run from 1 to the per-sheet limit of central units.
    static int limit();
};
