#include "consoles/sound/SoundSideWindow.h"

#include "consoles/sound/frmSorgenti.h"
#include "platform/FlexGrid.h"
#include "platform/SMButton.h"
#include "skin/SkinLabel.h"

SoundSideWindow::SoundSideWindow(frmSorgenti& console, const QString& windowName,
                                 const QString& skinNode, bool clearsOnDeactivate)
    : SlotSideWindow(console, windowName, skinNode, clearsOnDeactivate), m_sources(console)
{
    addControlArray(SkinControlArray::of(QStringLiteral("grid"), new FlexGrid(this)));
    addControlArray(SkinControlArray::of(QStringLiteral("smbutton"), new SMButton(this)));
    addControlArray(SkinControlArray::of(QStringLiteral("label"), new SkinLabel(this)));
    addSkinImage(QStringLiteral("imgchecked"));
    addSkinImage(QStringLiteral("imgunchecked"));
    loadFrame();
}
