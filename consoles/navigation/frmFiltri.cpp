#include "consoles/navigation/frmFiltri.h"

#include "app/AppState.h"
#include "app/Localize.h"
#include "app/Texts.h"
#include "consoles/navigation/NavigationHost.h"
#include "consoles/navigation/frmTelecomando.h"
#include "page/frmWork.h"
#include "platform/FlexGrid.h"

namespace {
constexpr int kTitle = 939;
} // namespace

frmFiltri::frmFiltri(frmTelecomando& console)
    : NavigationSideWindow(console, QStringLiteral("frmFiltri"),
                           QStringLiteral("//synoptic/navigation_console/filter_window"), LayerGrid)
{
}

void frmFiltri::Load()
{
    LocalizeForm(this);
    LoadSkin();
    if (QWidget* title = titleLabel())
        title->setProperty("Caption", GetResString(kTitle));
    shape();
    hookControls();
    LoadFiltri();
    setOwnerWindow(navigation().host().mainWindow());
}

void frmFiltri::LoadFiltri()
{
    FlexGrid* g = listGrid();
    if (!g)
        return;
    const auto& layers = gl().valueLists.glLayerTable;
    const int entries = int(layers.size());
    int last = -1;
    for (int r = 0; r < g->Rows(); ++r) {
        if (r >= entries) {
            g->setRowHidden(r, true);
            continue;
        }
        g->setRowHidden(r, false);
        for (int c = 0; c < g->Cols(); ++c) {
            const int kind = g->ColData(c).toInt();
            if (kind == LabelColumn)
                g->setTextMatrix(r, c, layers[size_t(r)].Label);
            else if (kind == TickColumn)
                setTick(r, c, layers[size_t(r)].Visible);
        }
        last = r;
    }
    showScrollButtons(this, g, last);
}

void frmFiltri::gridClick(int row, int col)
{
    FlexGrid* g = listGrid();
    if (!g || row < 0 || col < 0)
        return;
    auto& layers = gl().valueLists.glLayerTable;
    if (g->ColData(col).toInt() == TickColumn && row < int(layers.size())) {
        const bool on = !isTicked(row, col);
        setTick(row, col, on);
        layers[size_t(row)].Visible = on;
    }
    // Every click applies the layers again, a click on a label too.
    RefreshLayers();
}
