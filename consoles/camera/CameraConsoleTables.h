#pragma once

#include "consoles/ConsoleSlots.h"
#include "page/RunActions.h"

#include <QVector>

class frmCamera;
class frmComandiVideo;
class frmListTLC;
class frmSnapshot;

// The camera windows of the program by console slot: the consoles, made at
// run start one per gateway with cameras, and the snapshot, command and list
// windows of each console, in its slot.
struct CameraConsoleTables
{
    ConsoleSlots<frmCamera> glCameraConsoles;
    ConsoleSlots<frmSnapshot> glSnapshotWindows;
    ConsoleSlots<frmComandiVideo> glCameraCommandWindows;
    ConsoleSlots<frmListTLC> glCameraListWindows;

    // The console slots run from 1 to glMaxCameraConsoles.
    static int limit();
    // The loaded consoles for the sheets' clicks, slot 1 first, up to the
    // limit or the last slot the table has; an empty slot is nullptr.
    QVector<ICameraConsole*> consoles() const;
};
