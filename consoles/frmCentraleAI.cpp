/*
 * Rewrites one grid from the state of the current CentraleAILNK widget at every refresh. A refresh
 * stops its timer, copies the unit's tables and flags, walks the grid's rows by the code the skin
 * stored in each, and calls rearm() on the way out. Texts go straight into the cells, while looks
 * come from the store lcVar_Status() returns, found by row code and state number. The alarm found
 * on the way is kept in m_alarmPresent, which decides later whether a click on the alarm row opens
 * the alarm list.
 */
#include "consoles/frmCentraleAI.h"

#include "app/AppState.h"
#include "app/Texts.h"
#include "consoles/ConsoleHost.h"
#include "platform/FlexGrid.h"
#include "skin/SkinSetters.h"
#include "widgets/devices/CentraleAILNK.h"

namespace {

const GatewayConsoleKind kAlarms{
    "frmCentraleAI",
    "frmLstAI",
    "//synoptic/antitheft_console/main",
    "//synoptic/antitheft_console/right_window",
    RunKind::CentraleAILNK,
    404,
    403,
    /*consoleMagenta*/ false,
    /*listMagenta*/ true,
};

enum : int
{
    StateGrid = 404,
    UnitLabel = 101,
    RequestButton = 42,
};

// Row codes of the state grid, given by the skin.
enum RowCode : int
{
    StateRow = 1000,
    BatteryRow = 1002,
    ZonesRow = 1003,
    OtherZonesRow = 1004,
    TechnicalRow = 1119,
    GatewayRow = 1120,
    AlarmRow = 1121,
};

// Text number of a row's caption in column 0. 0 means the row has none, as for AlarmRow, and its
// column 0 then goes through the refresh like its other columns.
int captionOf(int code)
{
    switch (code) {
    case StateRow:
        return 901;
    case BatteryRow:
        return 902;
    case ZonesRow:
        return 903;
    case OtherZonesRow:
        return 904;
    case TechnicalRow:
        return 905;
    case GatewayRow:
        return 111;
    default:
        return 0;
    }
}

// Entry n (from 1) of a table the unit hands out from entry 1 on; 0 when absent.
int entry(const QVariantList& list, int n)
{
    // The range is tested before the read, so the empty list left when there is no unit gives 0; n
    // = 1 reads list.at(0).
    return n >= 1 && n <= list.size() ? list.at(n - 1).toInt() : 0;
}

// Cells with the same text side by side are drawn as one.
void mergeRow(FlexGrid* g, int row)
{
    // Spans of the previous refresh go first, since the texts may now group differently. Only
    // cells that really span are reset.
    for (int c = 0; c < g->Cols(); ++c)
        if (g->columnSpan(row, c) > 1)
            g->setSpan(row, c, 1, 1);
    int start = 0;
    // Runs one step past the last column so that the last group is closed too; the bounds test
    // comes first and keeps TextMatrix inside the row. With texts A B B B, c = 1 closes A without
    // a span, and c = 4 joins three cells from column 1.
    for (int c = 1; c <= g->Cols(); ++c) {
        if (c < g->Cols() && g->TextMatrix(row, c) == g->TextMatrix(row, start))
            continue;
        if (c - start > 1)
            g->setSpan(row, start, 1, c - start);
        start = c;
    }
}

} // namespace

frmCentraleAI::frmCentraleAI(ConsoleHost& host) : GatewayConsole(host, kAlarms)
{
    enableVarStatus();
}

QString frmCentraleAI::itemText(const RunElement& representative) const
{
    return RunMember::text(representative, "Etichetta");
}

void frmCentraleAI::loadSettings()
{
    setScrollButtons();
    FlexGrid* g = grid(StateGrid);
    if (g)
        g->hide(); // the first refresh shows it
    // Element 0 of the array gets no click handler. The clicked cell is not passed on: gridClick()
    // asks the grid for its current row.
    if (SkinControlArray* grids = controlArray(QStringLiteral("grid")))
        for (int i : grids->indexes())
            if (auto* each = qobject_cast<FlexGrid*>(grids->element(i)); each && i > 0)
                connect(each, &QTableWidget::cellClicked, this, [this, each] { gridClick(each); });
}

void frmCentraleAI::setScrollButtons()
{
    FlexGrid* g = grid(StateGrid);
    if (!g)
        return;
    showScrollButtons(this, g, g->Rows() - 1);
}

void frmCentraleAI::tmrRefresh_Timer()
{
    // Stopped while the grid is rewritten; both ways out call rearm(), and a new return must do so
    // too or the console stops updating.
    refreshTimer().stop();
    if (QWidget* l = control(UnitLabel))
        l->setProperty("Caption", selectedText());

    const RunElement unit = current();
    // These stay invalid when the current object is no CentraleAILNK; toList() then gives empty
    // lists and entry() reads 0 from them.
    QVariant aux, parz, zones;
    if (auto* u = qobject_cast<CentraleAILNK*>(unit.object)) {
        u->GetAux(aux);
        u->GetParz(parz);
        u->GetZoneAll(zones);
    }
    FlexGrid* g = grid(StateGrid);
    if (!g) {
        // Without a grid no alarm was evaluated, so the result of an earlier refresh must not
        // stay.
        m_alarmPresent = false;
        rearm();
        host().DoEvents();
        return;
    }
    g->setRedraw(false);

    QVariant activeValue;
    // The unit counts as active only when there is a current one, its lcImpAttivo can be read and
    // that is not 0. In other cases the rows take their inactive state numbers.
    const bool known =
        hasCurrent() && RunMember::get(unit, QStringLiteral("lcImpAttivo"), activeValue);
    const bool active = known && activeValue.toInt() != 0;
    const QVariantList auxList = aux.toList(), parzList = parz.toList(), zoneList = zones.toList();
    VarStatusStore* store = lcVar_Status();
    const QString skinFolder = gl().glSkinFolder;
    // Gives a cell the look stored for a row code and state. With no store, no key for the pair or
    // no entry under the key, the cell keeps the look it has.
    auto applyState = [&](int code, int row, int col, int state) {
        int key = 0;
        if (!store || !varStatusKey(code, state, key))
            return;
        if (const Vars_Status* vars = store->Item(QString::number(key)))
            ApplyVarsStatus(g, row, col, row, col, vars, skinFolder);
    };

    bool alarm = false;
    int alarmRow = 0;
    // Declared outside the loops because its text carries over from row to row; the battery row
    // relies on that.
    QString status;
    const int rows = std::min(7, g->Rows());
    const int cols = std::min(10, g->Cols());
    for (int i = 0; i < rows; ++i) {
        bool merged = false;
        for (int j = 0; j < cols; ++j) {
            const int code = g->RowData(i).toInt();
            // A captioned row uses column 0 for its caption, so its data starts at column 1 and j
            // is directly the number of the zone or entry.
            if (j == 0 && captionOf(code)) {
                g->setTextMatrix(i, 0, GetResString(captionOf(code)));
                continue;
            }
            switch (code) {
            case StateRow: {
                merged = true;
                // The flag reads inversely: lcInserito 0 is the engaged state, with text 114 and
                // look 1.
                const bool engaged = RunMember::number(unit, "lcInserito") == 0;
                status = !active ? GetResString(112)
                                 : GetResString(113) + QLatin1Char(' ') +
                                       GetResString(engaged ? 114 : 115);
                g->setTextMatrix(i, j, status);
                applyState(code, i, j, !active ? 3 : engaged ? 1 : 2);
                break;
            }
            case BatteryRow: {
                merged = true;
                if (active) {
                    const bool ko = RunMember::number(unit, "lcBattKO") != 0;
                    status = GetResString(ko ? 110 : 109);
                    alarm = alarm || ko;
                    applyState(code, i, j, ko ? 2 : 1);
                } else {
                    // For an inactive unit only the look is chosen here. The text written below is
                    // what status last held, which is text 112 when the state row stands above
                    // this one.
                    applyState(code, i, j, 3);
                }
                g->setTextMatrix(i, j, status);
                break;
            }
            case ZonesRow:
                // Zones run from 1 to 8, so column 9 of this row is left alone.
                if (j > 8)
                    break;
                g->setTextMatrix(i, j, QString::number(j));
                // A zone cell gets two looks in turn: first the one from parzList, then, for an
                // active unit, the one from zoneList. With both entries at 1 it gets look 2, then
                // look 3, and the alarm is raised.
                applyState(code, i, j, !active ? 5 : entry(parzList, j) == 0 ? 1 : 2);
                if (active) {
                    const int second = entry(zoneList, j) == 0 ? 4 : 3;
                    alarm = alarm || second == 3;
                    applyState(code, i, j, second);
                }
                break;
            case OtherZonesRow: {
                merged = true;
                // Columns 1 to 3, 4 to 5 and 6 to 9 each show one flag. The cells of a group get
                // the same text, which lets mergeRow() draw them as one. Both ternaries must keep
                // the same limits.
                const char* flagName = j <= 3   ? "lcZonaIns"
                                       : j <= 5 ? "lcAntipanico"
                                                : "lcZonaCentrale";
                g->setTextMatrix(i, j, GetResString(j <= 3 ? 906 : j <= 5 ? 907 : 908));
                int state = 3;
                if (active)
                    state = RunMember::number(unit, flagName) == 0 ? 2 : 1;
                alarm = alarm || state == 1;
                applyState(code, i, j, state);
                break;
            }
            case TechnicalRow: {
                g->setTextMatrix(i, j, QString::number(j));
                int state = 3;
                // Here a set entry is look 1 and an alarm, a clear one look 2; the zones row
                // numbers its looks differently.
                if (active)
                    state = entry(auxList, j) == 0 ? 2 : 1;
                alarm = alarm || state == 1;
                applyState(code, i, j, state);
                break;
            }
            case GatewayRow:
                merged = true;
                if (hasCurrent())
                    g->setTextMatrix(i, j, RunMember::text(unit, "ServerIp"));
                applyState(code, i, j, active ? 1 : 2);
                break;
            case AlarmRow:
                // Only its place is noted: whether there is an alarm is known once every row has
                // been read, so the row is filled after the loop.
                alarmRow = i;
                break;
            default:
                break;
            }
        }
        if (merged)
            mergeRow(g, i);
    }

    if (alarm && alarmRow < g->Rows()) {
        // The same text in each column makes mergeRow() turn the row into one wide cell.
        for (int j = 0; j < cols; ++j)
            g->setTextMatrix(alarmRow, j, GetResString(909));
        mergeRow(g, alarmRow);
        // The alarm row blinks: hidden and shown on alternate refreshes.
        if (g->property("Tag").toString().isEmpty()) {
            // Tag keeps the blink phase between refreshes: empty hides the row and stores ALL, and
            // the next refresh finds ALL, shows the row and empties it.
            g->setRowHidden(alarmRow, true);
            g->setProperty("Tag", QStringLiteral("ALL"));
        } else {
            g->setRowHidden(alarmRow, false);
            g->setProperty("Tag", QString());
        }
    } else if (alarmRow < g->Rows()) {
        g->setRowHidden(alarmRow, true);
    }
    g->setRedraw(true);
    g->show();
    m_alarmPresent = alarm;
    rearm();
    host().DoEvents();
}

void frmCentraleAI::gridClick(FlexGrid* g)
{
    // m_alarmPresent is the result of the last finished refresh; without it a click on the row
    // does nothing.
    if (g && g->RowData(g->Row()).toInt() == AlarmRow && m_alarmPresent)
        host().LoadAllarmi();
}

void frmCentraleAI::SetAILastRun()
{
    // The predicate accepts whatever firstOnLan() offers; when it finds nothing, no request is
    // made.
    const RunElement e = firstOnLan([](const RunElement&) { return true; });
    if (!e.object)
        return;
    int tipoMedia = 2;
    bool send = true;
    int counter = -1;
    RunMember::call(e, "VerStato", {tipoMedia, send, counter});
}

void frmCentraleAI::ownButton(int objectId)
{
    if (objectId == RequestButton)
        SetAILastRun();
}
