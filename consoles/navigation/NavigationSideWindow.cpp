#include "consoles/navigation/NavigationSideWindow.h"

#include "consoles/navigation/frmTelecomando.h"
#include "platform/FlexGrid.h"
#include "platform/SMButton.h"
#include "skin/SkinLabel.h"

NavigationSideWindow::NavigationSideWindow(frmTelecomando& console, const QString& windowName,
                                           const QString& skinNode, int gridId)
    : ConsoleSideWindow(console, windowName, skinNode), m_navigation(console), m_gridId(gridId)
{
    addSkinArrays();
}

FlexGrid* NavigationSideWindow::listGrid() const
{
    return grid(m_gridId);
}

QWidget* NavigationSideWindow::titleLabel() const
{
    SkinControlArray* labels = controlArray(QStringLiteral("label"));
    return labels ? labels->element(1) : nullptr;
}

void NavigationSideWindow::hookControls()
{
    connectSkinButtons();
    if (FlexGrid* g = listGrid()) {
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->setFocusPolicy(Qt::NoFocus);
        connect(g, &QTableWidget::cellClicked, this, [this](int r, int c) { gridClick(r, c); });
    }
}

void NavigationSideWindow::button(int objectId)
{
    FlexGrid* g = listGrid();
    if (!g)
        return;
    if (objectId == ScrollUp)
        g->setTopRow(g->TopRow() - 1);
    else if (objectId == ScrollDown)
        g->setTopRow(g->TopRow() + 1);
}

QPixmap NavigationSideWindow::picture(const char* name) const
{
    SkinImage* i = skinImage(QLatin1String(name));
    return i ? i->Picture() : QPixmap();
}

void NavigationSideWindow::setTick(int row, int col, bool ticked)
{
    FlexGrid* g = listGrid();
    if (!g)
        return;
    const QPixmap p = picture(ticked ? "imgchecked" : "imgunchecked");
    g->setCell(FlexGrid::CellPicture, row, col, row, col, QVariant::fromValue(p));
    g->setCell(FlexGrid::CellPictureAlignment, row, col, row, col, g->ColAlignment(1));
}

bool NavigationSideWindow::isTicked(int row, int col) const
{
    FlexGrid* g = listGrid();
    if (!g)
        return false;
    const QVariant v = g->cell(FlexGrid::CellPicture, row, col);
    // Pictures are compared by their handles.
    return v.canConvert<QPixmap>() &&
           v.value<QPixmap>().cacheKey() == picture("imgchecked").cacheKey();
}

void NavigationSideWindow::Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    hide();
    deleteLater();
}
