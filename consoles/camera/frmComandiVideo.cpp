/*
 * Loads the window's skin frame, puts localised captions on its controls, and turns each button
 * press into one of two calls. An id that has an adjustment frame goes to the console's
 * SendOpenForReg; the rest go to the inherited listButton, here without a grid.
 */
#include "consoles/camera/frmComandiVideo.h"

#include "app/Localize.h"
#include "app/Texts.h"
#include "consoles/camera/frmCamera.h"
#include "platform/SMButton.h"
#include "skin/SkinLabel.h"

frmComandiVideo::frmComandiVideo(frmCamera& console)
    : SlotSideWindow(console, QStringLiteral("frmComandiVideo"),
                     QStringLiteral("//synoptic/camera_console/bottom_window"),
                     /*clearsOnDeactivate*/ false),
      m_camera(console)
{
    addSkinArrays(SkinButtons | SkinLabels);
    Load();
}

void frmComandiVideo::Load()
{
    loadFrame();
    // The window's tag is its console's slot, not a text id: only its
    // controls are localised, its title stays.
    const QString title = windowTitle();
    LocalizeForm(this);
    setWindowTitle(title);
    // brightness, contrast, colour, zoom, quality
    for (int i = 0; i < 5; ++i)
        if (QWidget* l = control(102 + i))
            l->setProperty("Caption", GetResString(910 + i));
}

QString frmComandiVideo::adjustmentFrame(int objectId)
{
    static const int what[] = {150, 151, 160, 161, 170, 171, 120, 121, 180, 181};
    if (objectId < 24 || objectId > 33)
        return {};
    // The range check above keeps the index inside the ten entries: id 24 reads index 0 and gives
    // "*7*150##", id 33 reads index 9 and gives "*7*181##".
    return QStringLiteral("*7*%1##").arg(what[objectId - 24]);
}

void frmComandiVideo::button(int objectId)
{
    setEnabled(false);
    const QString frame = adjustmentFrame(objectId);
    if (!frame.isEmpty())
        m_camera.SendOpenForReg(frame);
    else
        listButton(objectId, nullptr);
    setEnabled(true);
}
