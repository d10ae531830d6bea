/*
 * Turns clicks on the zone grid into calls on the owning console and pages the grid. A click hands
 * the zone number stored with the row to SetSingleZone, while button() sends the two page buttons
 * to page() and other ids to listButton. The page number is kept in a property of the page label,
 * which page() reads, moves and writes back.
 */
#include "consoles/thermo/frmListT.h"

#include "consoles/thermo/frmCentraleT.h"
#include "platform/FlexGrid.h"
#include "platform/SMButton.h"

namespace {

enum : int
{
    PreviousPage = 13,
    NextPage = 14,
    PageLabel = 131,
    ZoneGrid = 411,
};

// The current page kept by the page label apart from its caption.
const char* const kPageProperty = "DataField";

} // namespace

frmListT::frmListT(frmCentraleT& console)
    : SlotSideWindow(console, QStringLiteral("frmListT"),
                     QStringLiteral("//synoptic/thermo_console/right_window"),
                     /*clearsOnDeactivate*/ true),
      m_owner(console)
{
    addSkinArrays();
    loadFrame();
    if (FlexGrid* g = zoneGrid()) {
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        connect(g, &QTableWidget::cellClicked, this, &frmListT::gridClick);
    }
}

FlexGrid* frmListT::zoneGrid() const
{
    return grid(ZoneGrid);
}

int frmListT::rowsPerPage(const FlexGrid* g)
{
    // Falls back to one row a page, so page() can divide by the result without a check.
    if (!g)
        return 1;
    // A grid without a least row height counts its first row's.
    int rowHeight = g->RowHeightMin();
    if (rowHeight <= 0)
        rowHeight = g->Rows() > 0 ? g->RowHeightTwips(0) : 0;
    if (rowHeight <= 0)
        return 1;
    return std::max(1, g->Height() / rowHeight);
}

void frmListT::gridClick(int row, int col)
{
    FlexGrid* g = zoneGrid();
    if (!g || col != 0 || row < 0)
        return;
    // The zone number comes from the row's data, not its position; a row without data ignores the
    // click.
    const QVariant zone = g->RowData(row);
    if (zone.isValid())
        m_owner.SetSingleZone(zone.toInt());
}

void frmListT::button(int objectId)
{
    setEnabled(false);
    switch (objectId) {
    case PreviousPage:
        page(-1);
        break;
    case NextPage:
        page(1);
        break;
    default:
        listButton(objectId, zoneGrid());
        break;
    }
    setEnabled(true);
}

void frmListT::page(int step)
{
    FlexGrid* g = zoneGrid();
    if (!g)
        return;
    const int perPage = rowsPerPage(g);
    g->setRedraw(false);
    if (QWidget* label = control(PageLabel)) {
        int current = label->property(kPageProperty).toInt();
        if (current < 1)
            current = 1;
        const int zones = g->property("Tag").toInt();
        // Rounds up, so a part-filled last page counts: 23 zones at 10 a page give (23 + 9) / 10 =
        // 3 pages, and page 3 starts at row 20.
        const int pages = (zones + perPage - 1) / perPage;
        int next = current + step;
        if (next < 1)
            next = 1;
        if (next > pages)
            next = pages;
        label->setProperty(kPageProperty, QString::number(next));
        g->setTopRow((next - 1) * perPage);
        label->setProperty("Caption",
                           QString::number(next) + QLatin1Char('/') + QString::number(pages));
    }
    g->setRedraw(true);
}
