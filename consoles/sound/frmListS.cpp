#include "consoles/sound/frmListS.h"

#include "consoles/sound/frmRegS.h"
#include "consoles/sound/frmSorgenti.h"
#include "platform/FlexGrid.h"
#include "platform/SMButton.h"
#include "platform/Twips.h"
#include "skin/SkinLabel.h"

#include <QEvent>

namespace {
constexpr int kListWait = 2; // refresh ticks left alone after a row click
}

frmListS::frmListS(frmSorgenti& console)
    : ConsoleSideWindow(console, QStringLiteral("frmListS"),
                        QStringLiteral("//synoptic/audio_console/right_window")),
      m_sources(console)
{
    addControlArray(SkinControlArray::of(QStringLiteral("grid"), new FlexGrid(this)));
    addControlArray(SkinControlArray::of(QStringLiteral("smbutton"), new SMButton(this)));
    addControlArray(SkinControlArray::of(QStringLiteral("label"), new SkinLabel(this)));
    addSkinImage(QStringLiteral("imgchecked"));
    addSkinImage(QStringLiteral("imgunchecked"));
}

void frmListS::Load()
{
    LoadSkin();
    shape(true);
    lcNotActivate = true;
    setOwnerWindow(m_sources.parentWidget());
    connectSkinButtons();
    if (FlexGrid* g = sourceGrid()) {
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->setFocusPolicy(Qt::NoFocus);
        connect(g, &QTableWidget::cellClicked, this, &frmListS::gridClick);
    }
}

void frmListS::Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    hide();
    deleteLater();
}

FlexGrid* frmListS::sourceGrid() const
{
    return grid(SourceGrid);
}

void frmListS::slide(bool out)
{
    lcExpand = out;
    const double left = Twips::fromPixels(m_sources.x()) + (out ? lcLeft_Exposed : lcLeft_Hidden);
    const double top = Twips::fromPixels(m_sources.y()) + (out ? lcTop_Exposed : lcTop_Hidden);
    move(Twips::toPixels(left), Twips::toPixels(top));
}

void frmListS::cancelMemorise()
{
    if (frmRegS* t = m_sources.tunerWindow())
        t->cancelMemorise();
}

void frmListS::gridClick(int row, int col)
{
    FlexGrid* g = sourceGrid();
    if (!g || row < 0 || col != 0)
        return;
    // The row picks the source by its channel; the gateway stays.
    m_sources.ChageWS(m_sources.ServerIp(), m_sources.PwdOpen(), g->RowData(row).toInt());
    m_sources.lcWaitChangeS = kListWait;
    cancelMemorise();
}

void frmListS::button(int objectId)
{
    setEnabled(false);
    FlexGrid* g = sourceGrid();
    switch (objectId) {
    case ScrollUp:
    case ScrollDown:
        if (g)
            g->setTopRow(g->TopRow() + (objectId == ScrollUp ? -1 : 1));
        cancelMemorise();
        break;
    case SlideButton:
        if (lcExpand) {
            m_sources.Show();
            slide(false);
        } else {
            slide(true);
        }
        cancelMemorise();
        break;
    default:
        break;
    }
    setEnabled(true);
}

bool frmListS::event(QEvent* e)
{
    // Until the console is opened on a source its side windows do not
    // bring it up.
    if (e->type() == QEvent::WindowActivate && lcNotActivate)
        return ConsoleWindow::event(e);
    return ConsoleSideWindow::event(e);
}
