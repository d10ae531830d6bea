#include "consoles/navigation/frmLivelli.h"

#include "app/Localize.h"
#include "app/Texts.h"
#include "consoles/navigation/NavigationHost.h"
#include "consoles/navigation/frmTelecomando.h"
#include "page/SheetLinks.h"
#include "platform/FlexGrid.h"
#include "platform/SMButton.h"

namespace {
constexpr int kMaxTicks = 3;
constexpr int kTitle = 944;
} // namespace

frmLivelli::frmLivelli(frmTelecomando& console)
    : NavigationSideWindow(console, QStringLiteral("frmLivelli"),
                           QStringLiteral("//synoptic/navigation_console/sheet_window"), SheetGrid)
{
}

void frmLivelli::Load()
{
    LocalizeForm(this);
    LoadSkin();
    shape();
    hookControls();
    LoadLivelli();
    if (QWidget* title = titleLabel())
        title->setProperty("Caption", GetResString(kTitle));
    setOwnerWindow(navigation().host().mainWindow());
}

void frmLivelli::LoadLivelli()
{
    const std::array<QString, 3> stored = frmTelecomando::readQuickKeys();
    FlexGrid* g = listGrid();
    if (!g)
        return;
    const ISheetTree& tree = sheetTree();
    // As many sheets as the grid has rows.
    int row = 0;
    int sheets = 0;
    for (int p = 1; p <= tree.nodeCount(); ++p) {
        const QString key = tree.nodeKey(p);
        if (key == QLatin1String("root"))
            continue;
        ++sheets;
        if (row >= g->Rows())
            continue;
        g->setRowData(row, key);
        for (int c = 0; c < g->Cols(); ++c) {
            const int kind = g->ColData(c).toInt();
            if (kind == NameColumn) {
                g->setTextMatrix(row, c, tree.nodeText(p));
            } else if (kind == TickColumn) {
                const bool ticked =
                    std::any_of(stored.begin(), stored.end(), [&](const QString& s) {
                        return !s.isEmpty() && s.compare(key, Qt::CaseInsensitive) == 0;
                    });
                setTick(row, c, ticked);
            }
        }
        ++row;
    }
    for (int r = row; r < g->Rows(); ++r)
        g->setRowHidden(r, true);
    showScrollButtons(this, g, sheets - 1);
}

void frmLivelli::gridClick(int row, int col)
{
    FlexGrid* g = listGrid();
    if (!g || row < 0 || col < 0)
        return;
    switch (g->ColData(col).toInt()) {
    case NameColumn:
        frmTelecomando::showSheet(g->RowData(row).toString());
        break;
    case TickColumn:
        setTick(row, col, !isTicked(row, col));
        keepThreeTicks(col, row);
        rebindQuickButtons();
        break;
    default:
        break;
    }
}

void frmLivelli::keepThreeTicks(int col, int clickedRow)
{
    FlexGrid* g = listGrid();
    // The sheet just ticked stays; the topmost other ticked sheet loses its tick.
    for (;;) {
        int count = 0;
        for (int r = 0; r < g->Rows(); ++r)
            if (!g->isRowHidden(r) && isTicked(r, col))
                ++count;
        if (count <= kMaxTicks)
            return;
        int drop = -1;
        for (int r = 0; r < g->Rows() && drop < 0; ++r)
            if (r != clickedRow && !g->isRowHidden(r) && isTicked(r, col))
                drop = r;
        if (drop < 0)
            return;
        setTick(drop, col, false);
    }
}

void frmLivelli::rebindQuickButtons()
{
    frmTelecomando& console = navigation();
    for (int n = 1; n <= 3; ++n) {
        if (SMButton* b = console.quickButton(n)) {
            b->setTag({});
            b->setCaption({});
            b->setEnabled(false);
            frmTelecomando::writeQuickKey(n, {});
        }
    }
    // The names are read from column 0 and the ticks from column 1, by position.
    FlexGrid* g = listGrid();
    int n = 0;
    for (int r = 0; r < g->Rows() && n < 3; ++r) {
        if (!isTicked(r, 1))
            continue;
        ++n;
        const QString key = g->RowData(r).toString();
        if (SMButton* b = console.quickButton(n)) {
            b->setCaption(console.SetCaption4Cmd(g->TextMatrix(r, 0), b));
            b->setTag(key);
            b->setEnabled(true);
            frmTelecomando::writeQuickKey(n, key);
        }
    }
}
