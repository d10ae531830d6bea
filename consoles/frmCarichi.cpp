/*
 * Shows the loads of the selected gateway, read from the widgets on the loaded sheets, and sends
 * the operator's force and state requests back to those widgets. Each run of the refresh timer
 * collects the widgets again, repaints the grid and rearms the timer. The grid also carries state
 * for the mouse: a row's data is its load number, and the picture in the force column decides
 * whether a press counts.
 */
#include "consoles/frmCarichi.h"

#include "app/AppState.h"
#include "app/Localize.h"
#include "app/Texts.h"
#include "buslink/WebServer.h"
#include "consoles/ConsoleHost.h"
#include "platform/FlexGrid.h"
#include "platform/ShownText.h"

#include <QMouseEvent>

namespace {

const GatewayConsoleKind kLoads{
    "frmCarichi",
    "frmLstCarichi",
    "//synoptic/energy_console/main",
    "//synoptic/energy_console/right_window",
    RunKind::ElettroDLNK,
    405,
    406,
    /*consoleMagenta*/ true,
    /*listMagenta*/ false,
};

enum : int
{
    LoadsGrid = 405,
    GatewayLabel = 101,
    RequestButton = 42,
    // A column position, unlike the three values below, which are compared with the grid's column
    // data and so do not depend on the column order.
    ForceColumn = 2,
    LabelColumn = 1112,
    StatusColumn = 1113,
    ForceCodeColumn = 1114,
};

constexpr int kLoadContr = 105; // a gateway without a label
constexpr int kLoad = 106;      // a load without a label

// A skin without this image gives a null picture.
QPixmap imagePicture(const SkinWindow& w, const char* name)
{
    SkinImage* i = w.skinImage(QLatin1String(name));
    return i ? i->Picture() : QPixmap();
}

} // namespace

frmCarichi::frmCarichi(ConsoleHost& host) : GatewayConsole(host, kLoads) {}

void frmCarichi::loadSettings()
{
    LocalizeForm(this);
    const std::optional<int> medium = host().plantMedium();
    // The list is shown when the medium is unknown too, whereas RequestLoadStates needs it to be
    // 2.
    lcShowList = !medium || *medium == 2;
}

QString frmCarichi::itemText(const RunElement& representative) const
{
    const QString ip = RunMember::text(representative, "ServerIp");
    const QString pwd = RunMember::text(representative, "PwdOpen");
    if (const auto& gateways = gl().glWebServers)
        for (const auto& g : *gateways)
            if (g && g->IP == ip && g->PwdOpen == pwd) {
                if (!g->Etichetta.isEmpty())
                    return g->Etichetta;
                break;
            }
    return GetResString(kLoadContr);
}

void frmCarichi::itemClick(const Item* item)
{
    if (!item)
        return;
    GatewayConsole::itemClick(item);
    selectItem(item->key);
}

// The index is the load number itself, 1 to 8, so index 0 stays unused and a load without a widget
// keeps a null object.
std::array<RunElement, 9> frmCarichi::loadSlots() const
{
    std::array<RunElement, 9> found{};
    if (!hasCurrent())
        return found;
    const GatewayMatch same = currentGateway();
    for (int slot : host().sheets().loadedSlots())
        for (const RunElement& e : widgetsOf(slot)) {
            if (!same(e))
                continue;
            const int n = RunMember::number(e, "ADDCarico");
            // Of several widgets with the same load number, the first one found is kept.
            if (n >= 1 && n <= 8 && !found[n].object)
                found[n] = e;
        }
    return found;
}

void frmCarichi::tmrRefresh_Timer()
{
    // Stopped during the repaint and started again by rearm() at the end.
    refreshTimer().stop();
    if (auto* l = control(GatewayLabel))
        l->setProperty("Caption", selectedText());
    const std::array<RunElement, 9> found = loadSlots();
    if (FlexGrid* g = grid(LoadsGrid)) {
        const QPixmap checked = imagePicture(*this, "imgchecked");
        const QPixmap unchecked = imagePicture(*this, "imgunchecked");
        const QPixmap forceUp = imagePicture(*this, "imgForceCUp");
        const QVariant align = g->ColAlignment(1);
        int r = 0;
        // Loads are packed from the top: if only loads 2 and 5 exist, they fill rows 0 and 1, with
        // 2 and 5 as row data.
        for (int n = 1; n <= 8 && r < g->Rows(); ++n) {
            const RunElement& e = found[n];
            if (!e.object)
                continue;
            const int status = RunMember::number(e, "lcStatus");
            g->setRowHidden(r, false);
            for (int c = 0; c < g->Cols(); ++c) {
                switch (g->ColData(c).toInt()) {
                case LabelColumn: {
                    QString label = ShownText::name(RunMember::text(e, "Etichetta"));
                    if (label.isEmpty())
                        label = GetResString(kLoad);
                    g->setTextMatrix(r, c, QString::number(n) + QStringLiteral(" - ") + label);
                    break;
                }
                case StatusColumn:
                    g->setCell(FlexGrid::CellPicture, r, c, r, c,
                               QVariant::fromValue(status != 0 ? checked : unchecked));
                    g->setCell(FlexGrid::CellPictureAlignment, r, c, r, c, align);
                    break;
                case ForceCodeColumn:
                    // Only a load with status 0 offers the force picture; for the others a null
                    // picture clears what an earlier refresh left there.
                    g->setCell(FlexGrid::CellPicture, r, c, r, c,
                               QVariant::fromValue(status == 0 ? forceUp : QPixmap()));
                    g->setCell(FlexGrid::CellPictureAlignment, r, c, r, c, align);
                    break;
                default:
                    break;
                }
            }
            // Row and load number can differ, so pressForce reads the number from here.
            g->setRowData(r, n);
            ++r;
        }
        for (int hide = r; hide < g->Rows(); ++hide)
            g->setRowHidden(hide, true);
        // r - 1 is the last filled row, or -1 when no load was found.
        showScrollButtons(this, g, r - 1);
    }
    rearm();
    host().DoEvents();
}

bool frmCarichi::pressForce(int row)
{
    FlexGrid* g = grid(LoadsGrid);
    if (!g || row < 0 || row >= g->Rows())
        return false;
    g->setCurrentCell(row, ForceColumn);
    const QPixmap shown = g->cell(FlexGrid::CellPicture, row, ForceColumn).value<QPixmap>();
    const QPixmap forceUp = imagePicture(*this, "imgForceCUp");
    // Copies of a pixmap share its cache key, so this recognises the force picture without
    // comparing pixels. A row with no picture, or one already showing the pressed picture, is
    // refused.
    if (shown.isNull() || shown.cacheKey() != forceUp.cacheKey())
        return false;
    // The pressed picture stays until the next refresh repaints the cell, and until then it blocks
    // a second press on the row.
    g->setCell(FlexGrid::CellPicture, row, ForceColumn, row, ForceColumn,
               QVariant::fromValue(imagePicture(*this, "imgForceCDown")));
    ForceLoadByNumber(g->RowData(row).toInt());
    return true;
}

bool frmCarichi::gridPress(FlexGrid* g, QMouseEvent* e)
{
    if (g != grid(LoadsGrid))
        return false;
    const QModelIndex at = g->indexAt(e->position().toPoint());
    if (!at.isValid() || at.column() != ForceColumn)
        return false;
    // The result is ignored: a press in the force column counts as handled even when the row
    // cannot be forced.
    pressForce(at.row());
    return true;
}

void frmCarichi::ForceLoadByNumber(int n)
{
    if (!hasCurrent())
        return;
    const GatewayMatch same = currentGateway();
    for (int slot : host().sheets().loadedSlots())
        for (const RunElement& e : widgetsOf(slot))
            if (same(e) && RunMember::number(e, "ADDCarico") == n) {
                RunMember::call(e, "Forza", {});
                // Ends the search in this slot only; the loop goes on with the next slot.
                break;
            }
}

void frmCarichi::RequestLoadStates()
{
    const std::optional<int> medium = host().plantMedium();
    if (!medium || *medium != 2 || !hasCurrent())
        return;
    int tipoMedia = *medium;
    int counter = -1;
    bool first = true;
    const GatewayMatch same = currentGateway();
    for (int slot : host().sheets().loadedSlots())
        for (const RunElement& e : widgetsOf(slot)) {
            if (!same(e))
                continue;
            // True only for the first matching widget: with three of them the calls carry true,
            // false, false.
            bool send = first;
            RunMember::call(e, "VerStato", {tipoMedia, send, counter});
            first = false;
        }
}

void frmCarichi::ownButton(int objectId)
{
    if (objectId == RequestButton)
        RequestLoadStates();
}
