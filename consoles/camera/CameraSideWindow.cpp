/*
 * Ties a sliding side window to its camera console and loads its frame.
 */
#include "consoles/camera/CameraSideWindow.h"

#include "consoles/camera/frmCamera.h"

CameraSideWindow::CameraSideWindow(frmCamera& console, const QString& windowName,
                                   const QString& skinNode)
    : SlidingSideWindow(console, windowName, skinNode), m_camera(console)
{
    setProperty("Tag", QString::number(console.lcPointerC));
}

void CameraSideWindow::loadFrame(QWidget* owner)
{
    LoadSkin();
    shape(true);
    connectSkinButtons();
    // Set before the owner, so raisesConsole already answers false if that step activates the
    // window.
    lcNotActivate = true;
    setOwnerWindow(owner);
}

void CameraSideWindow::button(int objectId)
{
    if (objectId == 23)
        toggleSlide();
}
