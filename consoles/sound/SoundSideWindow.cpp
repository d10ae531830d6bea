#include "consoles/sound/SoundSideWindow.h"

#include "consoles/sound/SoundConsoles.h"
#include "consoles/sound/frmSorgenti.h"
#include "platform/FlexGrid.h"
#include "platform/SMButton.h"
#include "platform/Twips.h"
#include "skin/SkinLabel.h"

#include <QEvent>

SoundSideWindow::SoundSideWindow(frmSorgenti& console, const QString& windowName,
                                 const QString& skinNode, bool clearsOnDeactivate)
    : ConsoleSideWindow(console, windowName, skinNode), m_sources(console),
      m_clearsOnDeactivate(clearsOnDeactivate)
{
    addControlArray(SkinControlArray::of(QStringLiteral("grid"), new FlexGrid(this)));
    addControlArray(SkinControlArray::of(QStringLiteral("smbutton"), new SMButton(this)));
    addControlArray(SkinControlArray::of(QStringLiteral("label"), new SkinLabel(this)));
    addSkinImage(QStringLiteral("imgchecked"));
    addSkinImage(QStringLiteral("imgunchecked"));
    LoadSkin();
    shape(true);
    lcNotActivate = true;
    setOwnerWindow(console.consoles().owner());
    connectSkinButtons();
}

QString SoundSideWindow::tag() const
{
    return QString::number(m_sources.lcPointerC);
}

void SoundSideWindow::slideIn()
{
    moveTo(false);
}

void SoundSideWindow::slideOut()
{
    moveTo(true);
}

void SoundSideWindow::moveTo(bool out)
{
    lcExpand = out;
    const double left = Twips::fromPixels(m_sources.x()) + (out ? lcLeft_Exposed : lcLeft_Hidden);
    const double top = Twips::fromPixels(m_sources.y()) + (out ? lcTop_Exposed : lcTop_Hidden);
    move(Twips::toPixels(left), Twips::toPixels(top));
}

void SoundSideWindow::slide()
{
    if (lcExpand) {
        m_sources.Show();
        slideIn();
    } else {
        slideOut();
    }
}

bool SoundSideWindow::event(QEvent* e)
{
    if (e->type() == QEvent::WindowDeactivate && m_clearsOnDeactivate)
        lcNotActivate = false;
    // Until the console is opened on a source its side windows do not
    // bring it up.
    if (e->type() == QEvent::WindowActivate && lcNotActivate)
        return ConsoleWindow::event(e);
    return ConsoleSideWindow::event(e);
}
