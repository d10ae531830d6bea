#include "consoles/frmWebServer.h"

#include "app/Texts.h"
#include "consoles/ConsoleHost.h"
#include "platform/FlexGrid.h"
#include "platform/ShownText.h"

namespace {

const GatewayConsoleKind kGateways{
    "frmWebServer",
    "frmLstWS",
    "//synoptic/gateway_console/main",
    "//synoptic/gateway_console/right_window",
    RunKind::WSData,
    414,
    406,
    /*consoleMagenta*/ false,
    /*listMagenta*/ false,
};

enum : int
{
    LabelCaption = 101,
    LabelTime = 108,
    LabelDate = 109,
    MeasureGrid = 414,
    UpdateButton = 42,
};

// Measure codes of the rows of the measure grid.
enum : int
{
    MeasureModel = 1104,
    MeasureAddressType = 1111,
    MeasureSystemAddress = 1112,
};

constexpr int kNotAvailable = 884;

// The measures a panel sets to their placeholder (label text, a blank and
// "n.d.") while its gateway is offline; their rows are hidden meanwhile.
struct Measure
{
    int code;
    const char* member;
    int labelId;
};
constexpr Measure kMeasures[] = {
    {1105, "VERFRWmeas", 885}, {1106, "IPmeas", 880},     {1107, "MASKmeas", 879},
    {1108, "MACmeas", 881},    {1109, "UPTIMEmeas", 886}, {1110, "IDCODEmeas", 882},
};

const Measure* measureOf(int code)
{
    for (const Measure& m : kMeasures)
        if (m.code == code)
            return &m;
    return nullptr;
}

void showValue(FlexGrid& g, int r, const QString& value)
{
    if (g.isRowHidden(r))
        g.setRowHidden(r, false);
    g.setTextMatrix(r, 0, value);
}

} // namespace

frmWebServer::frmWebServer(ConsoleHost& host) : GatewayConsole(host, kGateways) {}

void frmWebServer::loadSettings()
{
    // Decided once per load, before a tick hides any row.
    if (FlexGrid* g = grid(MeasureGrid))
        showScrollButtons(this, g, g->Rows() - 1);
}

QString frmWebServer::itemText(const RunElement& representative) const
{
    const QString label = ShownText::name(RunMember::text(representative, "Etichetta"));
    return label.isEmpty() ? RunMember::text(representative, "ServerIp") : label;
}

void frmWebServer::tmrRefresh_Timer()
{
    refreshTimer().stop();
    const RunElement panel = current();
    if (hasCurrent()) {
        const std::pair<int, const char*> labels[] = {
            {LabelCaption, "Etichetta"}, {LabelTime, "Ora"}, {LabelDate, "Data"}};
        for (const auto& [id, member] : labels) {
            QVariant v;
            if (QWidget* l = control(id); l && RunMember::get(panel, QLatin1String(member), v))
                l->setProperty("Caption", ShownText::name(v.toString()));
        }
    }
    FlexGrid* g = grid(MeasureGrid);
    if (g && hasCurrent()) {
        const QString na = GetResString(kNotAvailable);
        const int addressMode = RunMember::number(panel, "AddressMode");
        for (int r = 0; r < g->Rows(); ++r) {
            const int code = g->RowData(r).toInt();
            if (const Measure* m = measureOf(code)) {
                QVariant v;
                if (!RunMember::get(panel, QLatin1String(m->member), v))
                    continue;
                if (v.toString() == GetResString(m->labelId) + QLatin1Char(' ') + na)
                    g->setRowHidden(r, true);
                else
                    showValue(*g, r, v.toString());
            } else if (code == MeasureModel) {
                QVariant v;
                if (RunMember::get(panel, QStringLiteral("TIPOmeas"), v))
                    g->setTextMatrix(r, 0, v.toString());
            } else if (code == MeasureAddressType) {
                g->setTextMatrix(r, 0,
                                 GetResString(1935) + QLatin1Char(' ') +
                                     GetResString(addressMode == 0 ? 1932 : 1933));
            } else if (code == MeasureSystemAddress) {
                if (addressMode == 1)
                    showValue(*g, r,
                              GetResString(1937) + QLatin1Char(' ') +
                                  QString::number(RunMember::number(panel, "SystemAddress")));
                else
                    g->setRowHidden(r, true);
            }
        }
    }
    rearm();
    host().DoEvents();
}

void frmWebServer::scrollConsoleGrid(FlexGrid* g, int step)
{
    if (!g)
        return;
    // Hidden rows are stepped over: up as far as row 0, down at most four
    // tries.
    const int t = g->TopRow();
    if (step < 0) {
        for (int r = t - 1; r >= 0; --r) {
            g->setTopRow(r);
            if (g->TopRow() != t || g->TopRow() == 0)
                break;
        }
    } else {
        for (int k = 1; k <= 4; ++k) {
            g->setTopRow(t + k);
            if (g->TopRow() != t)
                break;
        }
    }
}

void frmWebServer::SetWSLastRun()
{
    const RunElement e =
        firstOnLan([](const RunElement& w) { return !RunMember::flag(w, "Disabled"); });
    if (e.object)
        RunMember::set(e, "LastRun", 0);
}

void frmWebServer::ownButton(int objectId)
{
    if (objectId == UpdateButton)
        SetWSLastRun();
}
