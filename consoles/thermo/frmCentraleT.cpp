/*
 * Shows one central unit in a unit view and a zone view, and passes the user's commands on to it.
 * ChangeView decides which skin controls belong to the view, while each refresh reads the unit and
 * the current zone and writes the grids, the set point and the offset scale. The two meet in the
 * Tag property: the refresh marks controls with VIEW, and ChangeView shows the marked ones in the
 * zone view. The set-point label's Tag holds the number that the manual commands read. The zone
 * list and programme windows are looked up by console number and may be null.
 */
#include "consoles/thermo/frmCentraleT.h"

#include "app/AppState.h"
#include "app/Texts.h"
#include "consoles/ConsoleHost.h"
#include "consoles/thermo/ThermoConsoleText.h"
#include "consoles/thermo/frmListT.h"
#include "consoles/thermo/frmRegT.h"
#include "platform/FlexGrid.h"
#include "platform/SMButton.h"
#include "platform/ShownText.h"
#include "platform/TextNumber.h"
#include "skin/SkinSetters.h"
#include "widgets/thermo/CentraleT.h"

namespace {

// Skin objects of the console.
enum : int
{
    CloseButton = 1,
    ScrollUp = 15,
    ScrollDown = 16,
    RequestButton = 42,
    UnitViewButton = 43,
    ZoneViewButton = 44,
    ProgrammeButton = 45,
    ManualButton = 46,
    ProtectionButton = 47,
    OffButton = 48,
    AutomaticZoneButton = 49,
    ManualZoneButton = 50,
    ProtectionZoneButton = 51,
    OffZoneButton = 52,
    UnlockZoneButton = 53,
    SetPointUp = 54,
    SetPointDown = 55,
    UnitLabel = 101,
    ZoneTitle = 112,
    SetPointTitle = 113,
    SetPointLabel = 114,
    ProgramTitle = 115,
    ModeTitle = 116,
    ZoneExtra = 117,
    UnitGrid = 409,
    ZoneGrid = 410,
    OffsetScale = 415,
    // Of the zone list window.
    ZoneListGrid = 411,
    PageLabel = 131,
};

// Row codes of the state grids, given by the skin.
enum : int
{
    UnitTitlesRow = 1012,
    UnitModeRow = 1013,
    RemoteRow = 1025,
    MeasureRow = 1014,
    ZoneModeRow = 1015,
    ZoneTitlesRow = 1027,
};

// The offset scale's looks: the selected column and the others.
const QString kSelectedCell = QStringLiteral("10110001");
// Both strings are keys into the store of lcVar_Status, where refreshSetPoint looks up the look of
// each cell.
const QString kPlainCell = QStringLiteral("10110002");
// Tag of the controls that ChangeView must show again on entering the zone view; hideUntagged
// takes it away.
const QString kViewTag = QStringLiteral("VIEW");

// The Tag is a dynamic property used as storage on the widget itself. A null widget reads as an
// empty tag, so callers need not test what control() returns.
QString tagOf(const QWidget* w)
{
    return w ? w->property("Tag").toString() : QString();
}

void setTag(QWidget* w, const QString& t)
{
    if (w)
        w->setProperty("Tag", t);
}

void setCaption(QWidget* w, const QString& t)
{
    if (w)
        w->setProperty("Caption", t);
}

// Hidden with an empty tag.
void hideUntagged(QWidget* w)
{
    if (!w)
        return;
    w->setVisible(false);
    setTag(w, QString());
}

QString withArg(int id, const QString& a)
{
    return GetResString(id).replace(QLatin1String("%1"), a);
}

} // namespace

int ThermoConsoleTables::limit()
{
    // Read from the program's limits at each call, not stored here.
    return gl().limits.get(LimitKind::ThermoUnits);
}

frmCentraleT::frmCentraleT(ConsoleHost& host, ThermoConsoleTables& tables)
    : SlotConsole(host, QStringLiteral("frmCentraleT"),
                  QStringLiteral("//synoptic/thermo_console/main")),
      m_tables(tables)
{
    addSkinArrays();
    enableVarStatus();
    addSideTable(m_tables.glThermoZoneLists);
    addSideTable(m_tables.glThermoProgWindows);
    Load();
}

frmCentraleT* frmCentraleT::BindThermoConsole(ConsoleHost& host, ThermoConsoleTables& tables,
                                              CentraleT* unit)
{
    if (!unit)
        return nullptr;
    // A unit reached by system address has no host of its own yet at run
    // start: its console is found by that address, so that the units of two
    // such gateways do not share one and a click finds it once discovery
    // has given the unit its host.
    const GatewayKey gateway = GatewayKey::make(unit->AddressMode(), unit->ServerIp(),
                                                unit->SystemAddress(), unit->PwdOpen());
    frmCentraleT* c = BindSlotConsole(host, tables, tables.glThermoConsoles, unit->ServerIp(),
                                      gateway, /*owned*/ true);
    // The unit is put in on every successful binding, so a later unit bound to the same console
    // takes the place of the earlier one. With no console found, the caller gets null.
    if (c)
        c->PutCentrale(unit);
    return c;
}

void frmCentraleT::Load()
{
    loadFrame(/*grids*/ true);
    // The unit view's button starts pressed to agree with ChangeView(0) below. Latched buttons
    // hold their state, which is why the click code has to release the opposite button itself.
    if (SMButton* b = skinButton(UnitViewButton)) {
        b->setLatched(true);
        b->setPressed(true);
    }
    for (int id : {ZoneViewButton, ProgrammeButton, ManualButton})
        if (SMButton* b = skinButton(id))
            b->setLatched(true);
    setCaption(control(ProgramTitle), GetResString(1492));
    setCaption(control(ZoneTitle), GetResString(1506));
    setCaption(control(SetPointTitle), GetResString(1507));
    setCaption(control(ModeTitle), GetResString(1508));
    setCaption(control(ZoneViewButton), GetResString(1587));
    setCaption(control(UnitViewButton), GetResString(1586));
    if (FlexGrid* g = grid(OffsetScale)) {
        // The order of the texts must match offsetColumn, which returns an index into this row:
        // column 3 is the 0. A grid with fewer columns gets only the first texts.
        const char* scale[] = {"-3", "-2", "-1", "0", "+1", "+2", "+3"};
        for (int c = 0; c < 7 && c < g->Cols(); ++c)
            if (g->Rows() > 0)
                g->setTextMatrix(0, c, QLatin1String(scale[c]));
    }
    // No zone is chosen until LoadAllZone or SetSingleZone sets one. The refresh starts last, when
    // the captions and the view are in place.
    m_currentZone = -1;
    ChangeView(0);
    startRefresh();
}

frmListT* frmCentraleT::zoneList() const
{
    // Null when this console has no zone list window, so callers test the result.
    return m_tables.glThermoZoneLists.at(lcPointerC);
}

frmRegT* frmCentraleT::programmeWindow() const
{
    return m_tables.glThermoProgWindows.at(lcPointerC);
}

void frmCentraleT::release(int objectId)
{
    if (SMButton* b = skinButton(objectId))
        b->setPressed(false);
}

CentraleT* frmCentraleT::MyObj() const
{
    return m_myObj;
}

void frmCentraleT::PutCentrale(CentraleT* Sin)
{
    // Only the reference changes here. The label with the unit's name is written by SetCentrale or
    // SetSingleZone, and the values follow with the next refresh.
    m_myObj = Sin;
}

void frmCentraleT::LoadSubForm()
{
    LoadSideWindow(m_tables.glThermoZoneLists, *this);
    lcClosed = false;
}

void frmCentraleT::SetCentrale()
{
    // The name is written here only on the first opening; SetSingleZone writes it at each call.
    if (!m_unitLabelWritten) {
        if (m_myObj)
            setCaption(control(UnitLabel), ShownText::name(m_myObj->Etichetta()));
        m_unitLabelWritten = true;
    }
    if (SMButton* b = skinButton(UnitViewButton))
        b->setPressed(true);
    release(ZoneViewButton);
    lcClosed = false;
    // Going to the unit view also slides the zone list in, so its lcNotActivate is cleared only
    // after that.
    ChangeView(0);
    if (frmListT* list = zoneList())
        list->lcNotActivate = false;
}

bool frmCentraleT::SetSingleZone(int ZAZB)
{
    // The zone is set before anything else, so that a refresh running during DoEvents below
    // already reads the new one.
    m_currentZone = ZAZB;
    release(UnitViewButton);
    if (SMButton* b = skinButton(ZoneViewButton))
        b->setPressed(true);
    if (m_myObj)
        setCaption(control(UnitLabel), ShownText::name(m_myObj->Etichetta()));
    // Marks the zone's row in the list and scrolls it to the top; the first match ends the search.
    // The isValid test matters because row data that was never set would convert to 0 and pass for
    // a zone 0.
    if (frmListT* list = zoneList())
        if (FlexGrid* g = list->zoneGrid())
            for (int r = 0; r < g->Rows(); ++r)
                if (g->RowData(r).isValid() && g->RowData(r).toInt() == ZAZB) {
                    g->setCurrentCell(r, 0);
                    g->setTopRow(r);
                    break;
                }
    ChangeView(1);
    // A programme window left from earlier is dropped together with the pressed state of both
    // buttons that open one.
    release(ProgrammeButton);
    release(ManualButton);
    UnloadProgrammeWindow();
    host().DoEvents();
    lcClosed = false;
    if (frmListT* list = zoneList())
        list->lcNotActivate = false;
    // The result is the same on every path and says nothing about whether the zone was in the
    // list.
    return false;
}

void frmCentraleT::LoadAllZone()
{
    QList<int> addresses;
    QStringList names;
    frmListT* list = zoneList();
    FlexGrid* g = list ? list->zoneGrid() : nullptr;
    QWidget* pageLabel = list ? list->control(PageLabel) : nullptr;
    // Without a unit, or when it gives no zones, the list is emptied and the page label cleared;
    // the current zone stays as it was.
    if (!m_myObj || !m_myObj->GetALLZone(addresses, names)) {
        if (g)
            g->setRows(0);
        setCaption(pageLabel, QString());
        return;
    }
    QString page;
    if (g) {
        const int zones = int(addresses.size());
        for (int k = 0; k < zones; ++k) {
            // Zones past the grid's last row are counted, not listed.
            if (k < g->Rows()) {
                const QString name = names.value(k);
                // A zone without a name is listed under a text made from its address. The address
                // goes into the row data, where SetSingleZone searches for it.
                g->setTextMatrix(
                    k, 0, name.isEmpty() ? withArg(1493, QString::number(addresses[k])) : name);
                g->setRowData(k, addresses[k]);
                g->setRowHidden(k, false);
            }
            // After the loop the Tag holds the number of all zones, including those without a row:
            // 40 zones in a grid of 30 rows leave 40.
            g->setProperty("Tag", QString::number(k + 1));
            // The first zone becomes the current one, so loading the list replaces an earlier
            // choice.
            if (k == 0)
                m_currentZone = addresses[0];
        }
        // Spare rows are hidden, not removed, so a later call with more zones can show them again.
        for (int r = zones; r < g->Rows(); ++r)
            g->setRowHidden(r, true);
        const int perPage = frmListT::rowsPerPage(g);
        // Both divisions round up. With 8 rows per page, TopRow 8 and 20 zones, current is (8 + 1
        // + 7) / 8 = 2 and pages is (20 + 7) / 8 = 3, shown as 2/3.
        const int current = (g->TopRow() + 1 + perPage - 1) / perPage;
        const int pages = (zones + perPage - 1) / perPage;
        page = QString::number(current) + QLatin1Char('/') + QString::number(pages);
        // These ids are looked up in the list window, not in the console, and are shown only when
        // the zones do not fit on one page.
        for (int id : {13, 14, 15, 16})
            if (QWidget* b = list->control(id))
                b->setVisible(zones > perPage);
    }
    setCaption(pageLabel, page);
}

void frmCentraleT::ChangeView(int ActIn)
{
    // Any value other than 0 means the zone view.
    const bool unit = ActIn == 0;
    m_currentView = unit ? 0 : 1;
    // Only the unit view moves the zone list; the zone view leaves it where it is.
    if (unit)
        if (frmListT* list = zoneList())
            list->slideIn();
    // Collected during the loop and shown after it, because the loop itself hides the set-point
    // buttons and the scale in both views.
    QList<QWidget*> viewTagged;
    for (QWidget* w : skinControls(
             {QStringLiteral("smbutton"), QStringLiteral("label"), QStringLiteral("grid")})) {
        switch (skinObjectId(w)) {
        case ProgrammeButton:
        case ManualButton:
        case ProtectionButton:
        case OffButton:
        case ProgramTitle:
            w->setVisible(unit);
            break;
        case AutomaticZoneButton:
        case ManualZoneButton:
        case ProtectionZoneButton:
        case OffZoneButton:
        case UnlockZoneButton:
        case ZoneTitle:
        case SetPointTitle:
        case SetPointLabel:
        case ModeTitle:
        case ZoneExtra:
            w->setVisible(!unit);
            break;
        case SetPointUp:
        case SetPointDown:
        case OffsetScale:
            w->setVisible(false);
            break;
        case UnitGrid:
        case ZoneGrid: {
            // The scroll buttons serve the grid of the view.
            const bool ofView = (skinObjectId(w) == UnitGrid) == unit;
            w->setVisible(ofView);
            if (auto* g = qobject_cast<FlexGrid*>(w); g && ofView)
                showScrollButtons(this, g, g->Rows() - 1);
            break;
        }
        default:
            break;
        }
        if (tagOf(w) == kViewTag)
            viewTagged.append(w);
    }
    // Brings back what the last refresh had marked, without waiting for the next one. The unit
    // view skips this, so the marks survive there unseen.
    if (m_currentView == 1)
        for (QWidget* w : viewTagged)
            w->setVisible(true);
}

// -- the refresh ---------------------------------------------------------------------

void frmCentraleT::tmrRefresh_Timer()
{
    refreshTick();
}

void frmCentraleT::refresh()
{
    if (CentraleT* u = m_myObj) {
        // Every value that the two calls fill in has a starting value, so the rows below are
        // written from defined data even when the zone is not found.
        int state = 0;
        QVariant param;
        QDateTime date;
        u->GetStatusCentrale(state, param, date);
        double measure = 0, setPoint = 0, setPointOffset = 0;
        int offset = 0, mode = 0, profile = 0;
        bool valid = false;
        QString zoneName;
        const bool found = u->GetValZona(m_currentZone, measure, setPoint, setPointOffset, offset,
                                         mode, profile, valid, zoneName);
        QString zoneMode;
        // With no valid zone data the title keeps its last text, while the mode cell is emptied
        // because zoneMode stays blank.
        if (found && valid) {
            setCaption(control(ZoneTitle), GetResString(1506) + QLatin1Char(' ') + zoneName);
            zoneMode = ThermoConsoleText::zoneModeText(profile);
        }
        const ThermoConsoleText::UnitText unit = ThermoConsoleText::unitText(state, param, date);
        const bool locked = u->Status_Blocco_Remoto();

        // Rows are matched by the code in their row data, not by position, so the skin may order
        // them freely. A row with an unknown code gets an empty list and keeps its text. Redrawing
        // is off during the writes, so the grid is painted once.
        auto writeRows = [](FlexGrid* g, const std::function<QStringList(int code)>& cells) {
            if (!g)
                return;
            g->setRedraw(false);
            for (int i = 0; i < g->Rows(); ++i) {
                const QStringList c = cells(g->RowData(i).toInt());
                for (int j = 0; j < std::min<int>(2, g->Cols()) && j < c.size(); ++j)
                    g->setTextMatrix(i, j, c[j]);
            }
            g->setRedraw(true);
        };
        writeRows(grid(UnitGrid), [&](int code) -> QStringList {
            switch (code) {
            case UnitTitlesRow:
                return {GetResString(1467), GetResString(1468)};
            // The carriage return puts the detail on a second line of the same cell.
            case UnitModeRow:
                return {GetResString(1466), unit.status + QChar(13) + unit.detail};
            case RemoteRow:
                return {GetResString(1469), GetResString(locked ? 1470 : 1471)};
            default:
                return {};
            }
        });
        writeRows(grid(ZoneGrid), [&](int code) -> QStringList {
            switch (code) {
            case MeasureRow:
                return {GetResString(1494), withArg(1505, ThermoConsoleText::numberText(measure))};
            case ZoneModeRow:
                return {GetResString(1495), zoneMode};
            case ZoneTitlesRow:
                return {GetResString(1467), GetResString(1468)};
            default:
                return {};
            }
        });
        refreshSetPoint(mode, profile, setPoint, offset);
    }
}

// Handles three cases in turn: a mode with a fixed text, a manual or automatic profile with its
// set point, and any other profile, which blanks the label. Only a manual profile offers the up
// and down buttons.
void frmCentraleT::refreshSetPoint(int T_Mode, int T_Profile, double T_SetPoint, int T_Offset)
{
    QWidget* label = control(SetPointLabel);
    if (!label)
        return; // without it neither the set-point buttons nor the scale
    QWidget* scale = control(OffsetScale);
    QWidget* up = control(SetPointUp);
    QWidget* down = control(SetPointDown);
    const bool zoneView = m_currentView == 1;
    // A zone that reports antifreeze, protection or off shows only that.
    const int fixedText = T_Mode == 102 ? 1510 : T_Mode == 202 ? 1481 : T_Mode == 303 ? 1511 : 0;
    // The early return leaves the label's Tag alone, so the number last stored there remains
    // readable for the manual commands.
    if (fixedText) {
        setCaption(label, GetResString(fixedText));
        hideUntagged(scale);
        hideUntagged(up);
        hideUntagged(down);
        return;
    }
    bool shown = false;
    const bool manual = T_Profile == 110 || T_Profile == 210;
    const bool automatic = T_Profile == 111 || T_Profile == 211;
    if (manual || automatic) {
        setCaption(label, withArg(1505, ThermoConsoleText::setPointText(T_SetPoint)));
        setTag(label, QString::number(T_SetPoint));
        shown = true;
        for (QWidget* b : {up, down}) {
            if (!b)
                continue;
            // The buttons are hidden for an automatic profile in either view. For a manual one
            // they are shown and marked only in the zone view; in the unit view they are left as
            // they are.
            if (automatic) {
                hideUntagged(b);
            } else if (zoneView) {
                b->setVisible(true);
                setTag(b, kViewTag);
            }
        }
    } else {
        setCaption(label, QString());
        hideUntagged(scale);
        hideUntagged(up);
        hideUntagged(down);
    }
    auto* g = qobject_cast<FlexGrid*>(scale);
    if (!g)
        return;
    // An offset code without a column selects no cell, so all are drawn plain. Code 12, for
    // example, selects column 1, the cell with -2.
    const std::optional<int> selected = ThermoConsoleText::offsetColumn(T_Offset);
    g->setRedraw(false);
    if (VarStatusStore* store = lcVar_Status())
        for (int j = 0; j < g->Cols(); ++j)
            if (const Vars_Status* vars =
                    store->Item(selected && j == *selected ? kSelectedCell : kPlainCell))
                ApplyVarsStatus(g, 0, j, 0, j, vars, gl().glSkinFolder);
    // In the unit view the scale is repainted but neither shown nor marked.
    if (zoneView) {
        g->setVisible(shown);
        setTag(g, kViewTag);
    }
    g->setRedraw(true);
}

// -- the commands -------------------------------------------------------------------

void frmCentraleT::skinButtonClick(QAbstractButton* b)
{
    // The cast gives null for a button of another class; buttonClick accepts that and still runs
    // the command.
    buttonClick(skinObjectId(b), qobject_cast<SMButton*>(b));
}

void frmCentraleT::buttonClick(int objectId, SMButton* b)
{
    // The console is disabled while a command runs, since some commands let events through with
    // DoEvents and a second click could otherwise start in the middle of the first. Every way out
    // must enable it again.
    setEnabled(false);
    CentraleT* u = m_myObj;
    // A local copy: whatever the unit's methods do with their argument, m_currentZone keeps its
    // value.
    int zone = m_currentZone;
    // A toggle button read as pressed is only released; otherwise its steps
    // run and it is released last (the button then inverts itself).
    auto toggle = [b](const std::function<void()>& steps) {
        if (b && b->isPressed()) {
            b->setPressed(false);
            return;
        }
        steps();
        if (b)
            b->setPressed(false);
    };
    // The zone is unlocked before its mode is set, and the order must stay. The mode numbers
    // passed below are 0 for automatic, 5 for protection and 3 for off; the manual button sends 4
    // itself, with a temperature.
    auto zoneMode = [&](int mode, double setTemp) {
        if (!u)
            return;
        u->UnLockZone(zone);
        u->SetZoneMode(zone, mode, setTemp);
    };
    switch (objectId) {
    case CloseButton:
        // This case returns early, so it enables the console itself, and does so before CloseMe.
        release(ProgrammeButton);
        release(ManualButton);
        setEnabled(true);
        CloseMe();
        return;
    case ScrollUp:
    case ScrollDown:
        // Moves the grid of the current view by one row; the same two buttons serve both grids.
        if (FlexGrid* g = grid(m_currentView == 0 ? UnitGrid : ZoneGrid))
            g->setTopRow(g->TopRow() + (objectId == ScrollUp ? -1 : 1));
        break;
    case RequestButton:
        // Both counters go back to -1 before the state is requested, and the update of all zones
        // comes after it.
        if (u) {
            u->CounterStep = -1;
            u->CounterOBJ = -1;
            bool send = true, immediate = false;
            int step = 0, object = 0;
            u->VerStato(send, immediate, step, object);
            u->UpdateAllZone();
        }
        break;
    case UnitViewButton:
        toggle([&] {
            release(ZoneViewButton);
            ChangeView(0);
        });
        break;
    case ZoneViewButton:
        // These steps stand outside the toggle, so the programme window is dropped even when the
        // button is already pressed and no change of view follows.
        release(ProgrammeButton);
        release(ManualButton);
        UnloadProgrammeWindow();
        host().DoEvents();
        toggle([&] {
            release(UnitViewButton);
            ChangeView(1);
        });
        break;
    case ProgrammeButton:
    case ManualButton:
        toggle([&] {
            // The two buttons share the one programme window of the console, so opening it from
            // one releases the other.
            release(objectId == ProgrammeButton ? ManualButton : ProgrammeButton);
            lcSubMenu = 0;
            OpenProgrammeWindow(objectId == ProgrammeButton ? frmRegT::Choose : frmRegT::Manual, 0);
        });
        break;
    case ProtectionButton:
        if (u)
            u->SetCentralGeneralProtection();
        break;
    case OffButton:
        if (u)
            u->SetCentralOFF();
        break;
    case AutomaticZoneButton:
        toggle([&] { zoneMode(0, 0); });
        break;
    case ManualZoneButton:
        toggle([&] {
            QWidget* label = control(SetPointLabel);
            if (!label || !u)
                return;
            // Works like the zoneMode helper but sends the temperature kept in the label's Tag,
            // which refreshSetPoint wrote or setPointStep changed. Without a label nothing is
            // sent, not even the unlock.
            u->UnLockZone(zone);
            // The number the tag begins with, "." its only decimal separator.
            double t = TextNumber::leadingNumber(tagOf(label));
            int mode = 4;
            u->SetZoneMode(zone, mode, t);
        });
        break;
    case ProtectionZoneButton:
        toggle([&] { zoneMode(5, 0); });
        break;
    case OffZoneButton:
        toggle([&] { zoneMode(3, 0); });
        break;
    case UnlockZoneButton:
        // Only lifts the lock; the mode of the zone is not set.
        if (u)
            u->UnLockZone(zone);
        break;
    case SetPointUp:
        setPointStep(0.5);
        break;
    case SetPointDown:
        setPointStep(-0.5);
        break;
    default:
        break;
    }
    setEnabled(true);
}

void frmCentraleT::setPointStep(double step)
{
    QWidget* label = control(SetPointLabel);
    if (!label)
        return;
    bool ok = false;
    // An empty or unreadable Tag counts as 0, and 0 becomes 18 in either direction. Otherwise the
    // step is added: a Tag of 21.5 and a step of -0.5 give 21.
    double t = tagOf(label).toDouble(&ok);
    if (!ok)
        t = 0;
    t = t == 0 ? 18 : t + step;
    // The new number is stored at once, so quick presses add up even before the unit has answered.
    // The caption is left to the refresh, which shows the set point the unit reports and then
    // rewrites the Tag from it.
    setTag(label, QString::number(t));
    // The console itself does not limit it: the unit sends only 5 to 40.
    if (CentraleT* u = m_myObj) {
        int zone = m_currentZone, mode = 4;
        u->SetZoneMode(zone, mode, t);
    }
}

void frmCentraleT::skinButtonDoubleClick(SMButton* b)
{
    buttonDoubleClick(skinObjectId(b), b);
}

void frmCentraleT::buttonDoubleClick(int objectId, SMButton* b)
{
    // The listed ids are those that buttonClick runs through its toggle. A button added there
    // needs a case here too.
    switch (objectId) {
    case UnitViewButton:
    case ZoneViewButton:
    case ProgrammeButton:
    case ManualButton:
    case AutomaticZoneButton:
    case ManualZoneButton:
    case ProtectionZoneButton:
    case OffZoneButton:
        // Released for good: a toggle button does not press itself again.
        if (b && b->isPressed())
            b->releaseForGood();
        break;
    default:
        break;
    }
}

// -- the programme window -----------------------------------------------------------

frmRegT* frmCentraleT::OpenProgrammeWindow(int view, int subMenu, const frmRegT* offsetsOf)
{
    // The offsets are read first, because offsetsOf may be the very window that is unloaded next.
    double left = 0, top = 0;
    if (offsetsOf) {
        left = offsetsOf->lcLeft_Exposed;
        top = offsetsOf->lcTop_Exposed;
    }
    UnloadProgrammeWindow();
    host().DoEvents();
    auto* w = new frmRegT(*this);
    // The window is entered in the table, and its view and submenu are set, before LoadView runs,
    // so code called from there can already find it through programmeWindow.
    m_tables.glThermoProgWindows.put(lcPointerC, w);
    w->lcSubMenu = subMenu;
    w->lcView = view;
    w->LoadView();
    // With no window to copy from, the new one keeps the offsets it has after LoadView, which is
    // why they are read only here.
    if (!offsetsOf) {
        left = w->lcLeft_Exposed;
        top = w->lcTop_Exposed;
    }
    // Slid out at those offsets from the console, it follows the console's
    // drags there. Opened below a console by the screen's edge, it comes on
    // the screen with the console.
    w->lcLeft_Exposed = left;
    w->lcTop_Exposed = top;
    w->slideOut();
    w->show();
    keepOnScreen();
    return w;
}

void frmCentraleT::UnloadProgrammeWindow()
{
    // The window is taken from the table before it is unloaded, so a lookup during the unloading
    // does not return it. With no window open nothing happens, which lets callers skip the test.
    if (frmRegT* w = m_tables.glThermoProgWindows.take(lcPointerC))
        w->unload();
}
