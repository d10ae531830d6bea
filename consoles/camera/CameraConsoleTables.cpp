/*
 * Lists the loaded camera consoles by slot, with nullptr for gaps so that positions still match
 * slots.
 */
#include "consoles/camera/CameraConsoleTables.h"

#include "app/AppState.h"
#include "consoles/camera/frmCamera.h"

int CameraConsoleTables::limit()
{
    return gl().glMaxCameraConsoles;
}

QVector<ICameraConsole*> CameraConsoleTables::consoles() const
{
    QVector<ICameraConsole*> out;
    // An empty table gives -1, so the loop is skipped.
    const int last = std::min(limit(), glCameraConsoles.size() - 1);
    for (int slot = 1; slot <= last; ++slot) {
        frmCamera* c = glCameraConsoles.at(slot);
        out.append(c && !c->isUnloaded() ? c : nullptr);
    }
    return out;
}
