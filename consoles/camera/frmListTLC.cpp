/*
 * Turns a click on a camera's name into a SetSingleTLC call on the console, with the number and
 * level taken from the row data. Button presses go to the inherited listButton together with the
 * camera grid.
 */
#include "consoles/camera/frmListTLC.h"

#include "consoles/camera/frmCamera.h"
#include "platform/FlexGrid.h"
#include "platform/SMButton.h"
#include "platform/TextNumber.h"
#include "skin/SkinLabel.h"

frmListTLC::frmListTLC(frmCamera& console)
    : SlotSideWindow(console, QStringLiteral("frmListTLC"),
                     QStringLiteral("//synoptic/camera_console/right_window"),
                     /*clearsOnDeactivate*/ false),
      m_camera(console)
{
    addSkinArrays();
    Load();
}

void frmListTLC::Load()
{
    loadFrame();
    if (FlexGrid* g = cameraGrid()) {
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        connect(g, &QTableWidget::cellClicked, this, &frmListTLC::gridClick);
    }
}

void frmListTLC::gridClick(int row, int col)
{
    FlexGrid* g = cameraGrid();
    if (!g || col != 0 || row < 0)
        return;
    const QString data = g->RowData(row).toString();
    if (data.isEmpty())
        return;
    const QStringList parts = data.split(QLatin1Char('#'));
    // Splitting a text that is not empty gives at least one part, so parts[0] exists. "12#4" gives
    // number 12 and level 4; "12" alone gives level 3.
    const int number = TextNumber::leadingInt(parts[0]);
    // Row data without a level stands for the private riser.
    const int level = parts.size() >= 2 ? TextNumber::leadingInt(parts[1]) : 3;
    setEnabled(false);
    m_camera.SetSingleTLC(number, level);
    setEnabled(true);
}

void frmListTLC::button(int objectId)
{
    setEnabled(false);
    listButton(objectId, cameraGrid());
    setEnabled(true);
}
