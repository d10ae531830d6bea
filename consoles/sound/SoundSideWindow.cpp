#include "consoles/sound/SoundSideWindow.h"

#include "consoles/sound/frmSorgenti.h"

SoundSideWindow::SoundSideWindow(frmSorgenti& console, const QString& windowName,
                                 const QString& skinNode, bool clearsOnDeactivate)
    : SlotSideWindow(console, windowName, skinNode, clearsOnDeactivate), m_sources(console)
{
    addSkinArrays();
    loadFrame();
}
