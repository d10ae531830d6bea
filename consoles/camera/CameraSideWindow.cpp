#include "consoles/camera/CameraSideWindow.h"

#include "consoles/camera/frmCamera.h"
#include "skin/Twips.h"

#include <QEvent>

CameraSideWindow::CameraSideWindow(frmCamera& console, const QString& windowName,
                                   const QString& skinNode)
    : ConsoleSideWindow(console, windowName, skinNode), m_camera(console)
{
    setProperty("Tag", QString::number(console.lcPointerC));
}

void CameraSideWindow::loadFrame(QWidget* owner)
{
    LoadSkin();
    shape(true);
    connectSkinButtons();
    lcNotActivate = true;
    setOwnerWindow(owner);
}

QPoint CameraSideWindow::hiddenPos() const
{
    return m_camera.pos() + QPoint(Twips::toPixelsX(lcLeft_Hidden), Twips::toPixelsY(lcTop_Hidden));
}

QPoint CameraSideWindow::exposedPos() const
{
    const int dx = Twips::toPixelsX(lcLeft_Exposed);
    return m_camera.pos() + QPoint(opensLeft() ? -dx : dx, Twips::toPixelsY(lcTop_Exposed));
}

void CameraSideWindow::slideIn()
{
    move(hiddenPos());
    lcExpand = false;
}

void CameraSideWindow::slideOut()
{
    lcExpand = true;
    move(exposedPos());
}

void CameraSideWindow::toggleSlide()
{
    if (lcExpand) {
        m_camera.Show();
        slideIn();
    } else {
        slideOut();
    }
}

void CameraSideWindow::button(int objectId)
{
    if (objectId == 23)
        toggleSlide();
}

bool CameraSideWindow::event(QEvent* e)
{
    // Before the console is opened on a camera its side windows raise nothing.
    if (e->type() == QEvent::WindowActivate && lcNotActivate)
        return ConsoleWindow::event(e);
    return ConsoleSideWindow::event(e);
}
