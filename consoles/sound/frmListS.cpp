#include "consoles/sound/frmListS.h"

#include "consoles/sound/frmRegS.h"
#include "consoles/sound/frmSorgenti.h"
#include "platform/FlexGrid.h"

frmListS::frmListS(frmSorgenti& console)
    : SoundSideWindow(console, QStringLiteral("frmListS"),
                      QStringLiteral("//synoptic/audio_console/right_window"),
                      /*clearsOnDeactivate*/ false)
{
    if (FlexGrid* g = sourceGrid()) {
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->setFocusPolicy(Qt::NoFocus);
        connect(g, &QTableWidget::cellClicked, this, &frmListS::gridClick);
    }
}

FlexGrid* frmListS::sourceGrid() const
{
    return grid(SourceGrid);
}

void frmListS::cancelMemorise()
{
    if (frmRegS* t = sources().tunerWindow())
        t->cancelMemorise();
}

void frmListS::gridClick(int row, int col)
{
    FlexGrid* g = sourceGrid();
    if (!g || row < 0 || col != 0)
        return;
    // The row picks the source by its channel; the gateway stays.
    sources().chooseSource(g->RowData(row).toInt());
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
        slide();
        cancelMemorise();
        break;
    default:
        break;
    }
    setEnabled(true);
}
