#pragma once

#include "page/RunActions.h"

#include <QVector>

struct RunElement;
class frmCamera;

// The camera consoles of a run, one per gateway in the slots 1 ..
// glMaxCameraConsoles of glCameraConsoles (slot 0 never used).
namespace CameraConsoles {

// Puts a camera widget on the console of its gateway (host and password,
// compared exactly), made in the first free slot when there is none: its
// title "Cameras-" and the host, its slot, its stored position and its side
// windows; the camera joins the end of the console's list (named by its
// label, or "Camera" and its number). A camera whose gateway finds every
// slot taken by other gateways joins no console. The console stays hidden.
void BindCameraConsole(const RunElement& camera);

// The console of a slot; null for an empty slot.
frmCamera* console(int slot);
// The consoles by slot for the sheets' clicks, slot 1 first (index 0 of
// the list is slot 1).
QVector<ICameraConsole*> consoles();

// Unloads every console and its snapshot window and empties their slots
// (the run stop and the exit), with glExiting set while it runs.
void UnloadAll();

} // namespace CameraConsoles
