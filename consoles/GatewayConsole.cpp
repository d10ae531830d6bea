/*
 * Runs a console that shows one gateway at a time, with a list window beside it to choose another.
 * Load() walks the loaded sheets once and keeps one representative widget for each distinct pair
 * of ServerIp and PwdOpen; the items, their keys and the list grid's rows all follow from the
 * index of that representative. A click in the list or a call of ChageWS() sets m_current, and the
 * searches over the sheets compare widgets with its two texts. The refresh timer runs from Load()
 * until Unload(), which happens once.
 */
#include "consoles/GatewayConsole.h"

#include "app/AppState.h"
#include "consoles/ConsoleHost.h"
#include "consoles/WindowPosition.h"
#include "platform/FlexGrid.h"
#include "platform/ShownText.h"
#include "widgets/common/DeviceWidget.h"

#include <QHeaderView>

namespace {

// Object ids of the frame.
enum : int
{
    CloseButton = 1,
    ScrollUp = 15,
    ScrollDown = 16,
};

void scrollGrid(FlexGrid* g, int step)
{
    if (g)
        g->setTopRow(g->TopRow() + step);
}

} // namespace

// The QPointers are read at each call, so a widget deleted meanwhile gives an element with a null
// object. Only container and object are filled in.
RunElement GatewayConsole::Unit::element() const
{
    RunElement e;
    e.container = container.data();
    e.object = object.data();
    return e;
}

// -- the list window ------------------------------------------------------------

ConsoleListWindow::ConsoleListWindow(GatewayConsole& owner, const GatewayConsoleKind& kind)
    : SlidingSideWindow(owner, QLatin1String(kind.listName), QLatin1String(kind.listNode)),
      m_owner(owner), m_kind(kind)
{
    addSkinArrays();
    LoadSkin();
    shape(kind.listMagenta);
    connectSkinButtons();
    if (FlexGrid* g = gatewayGrid()) {
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        connect(g, &QTableWidget::cellClicked, this, &ConsoleListWindow::gridClick);
    }
}

FlexGrid* ConsoleListWindow::gatewayGrid() const
{
    // Null when the skin has no such control or it is not a FlexGrid; callers test for that.
    return qobject_cast<FlexGrid*>(
        FindSkinControl(const_cast<ConsoleListWindow*>(this), m_kind.listGridId, 0));
}

void ConsoleListWindow::button(int objectId)
{
    setEnabled(false);
    listButton(objectId, gatewayGrid());
    setEnabled(true);
}

void ConsoleListWindow::gridClick(int row, int col)
{
    FlexGrid* g = gatewayGrid();
    if (!g || col != 0)
        return;
    // The row's data is the item key stored by fillGatewayGrid(); a row that was given none finds
    // no item and the click is ignored.
    const QString key = g->RowData(row).toString();
    const GatewayConsole::Item* item = m_owner.itemByKey(key);
    if (!item)
        return;
    // Selected first, so that an override of itemClick() already finds the new selection. The item
    // is then looked up again, because writing to m_items can detach a shared QVector and leave
    // the earlier pointer behind.
    m_owner.selectItem(key);
    m_owner.itemClick(m_owner.itemByKey(key));
}

// -- the console ------------------------------------------------------------------

GatewayConsole::GatewayConsole(ConsoleHost& host, const GatewayConsoleKind& kind)
    : ConsoleFrame(QLatin1String(kind.windowName), QLatin1String(kind.mainNode)), m_host(host),
      m_kind(kind)
{
    addSkinArrays();
    for (const char* n : {"imgForceCUp", "imgForceCDown"})
        addSkinImage(QLatin1String(n));
    // Only the interval is set here. Load() starts the timer, when the derived class that
    // implements tmrRefresh_Timer() exists.
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, [this] { tmrRefresh_Timer(); });
}

GatewayConsole::~GatewayConsole()
{
    // The list window holds a reference to this console and must not outlive it. If it is gone
    // already, the QPointer is null and delete does nothing.
    delete m_list.data();
}

// Reaches the pure virtual itemText() through buildGatewayList(), so it cannot be called from this
// class's constructor.
void GatewayConsole::Load()
{
    lcPositioned = false;
    LoadSkin();
    loadSettings();
    shape(m_kind.consoleMagenta);
    readPosition(QLatin1String(m_kind.windowName));
    // Needed before fillGatewayGrid(), which writes into this window's grid; buildGatewayList() in
    // turn must come before the filling, as it makes the items.
    m_list = new ConsoleListWindow(*this, m_kind);
    connectSkinButtons();
    hookDragControls(true);
    buildGatewayList();
    fillGatewayGrid();
    m_timer.start();
    // Owned before it is first shown: a window manager then keeps it above
    // the main window from its first showing (a new owner while shown
    // would hide it and show it anew).
    Own();
}

QString GatewayConsole::positionFile()
{
    return projectPositionFile();
}

QVector<RunElement> GatewayConsole::widgetsOf(int slot) const
{
    QVector<RunElement> out;
    for (const RunElement& e : m_host.sheets().arrayElements(slot, kindOf(m_kind.kind).name()))
        if (e.index > 0 && e.object)
            out.append(e);
    return out;
}

void GatewayConsole::buildGatewayList()
{
    // The empty unit at index 0 makes real tags start at 1, so a default tag of 0 never names a
    // gateway.
    m_units = {Unit{}};
    m_items.clear();
    const RunSheets& sheets = m_host.sheets();
    const QLatin1String array(kindOf(m_kind.kind).array);
    for (int slot : sheets.loadedSlots()) {
        // Within a sheet, in the order the widgets were created: the first
        // one placed for a gateway represents it, whatever index it took.
        for (const RunElement& e : sheets.controls(slot)) {
            if (e.index <= 0 || !e.object || e.name.compare(array, Qt::CaseInsensitive) != 0)
                continue;
            const QString ip = RunMember::text(e, "ServerIp");
            const QString pwd = RunMember::text(e, "PwdOpen");
            bool known = false;
            // Widgets with the pairs (A, x), (A, x) and (B, x) leave three units, the empty one
            // included, and the items ITEM_1 and ITEM_2: the second widget equals unit 1 and is
            // passed over.
            for (int k = 1; k < m_units.size() && !known; ++k) {
                const RunElement u = m_units[k].element();
                known =
                    RunMember::text(u, "ServerIp") == ip && RunMember::text(u, "PwdOpen") == pwd;
            }
            if (known)
                continue;
            m_units.append(Unit{e.container, e.object});
            const int k = int(m_units.size()) - 1;
            m_items.append(Item{ShownText::name(itemText(e)), k,
                                QStringLiteral("ITEM_") + QString::number(k)});
        }
    }
}

void GatewayConsole::fillGatewayGrid()
{
    FlexGrid* g = m_list ? m_list->gatewayGrid() : nullptr;
    if (!g)
        return;
    // A grid with fewer rows than gateways shows the first ones only.
    const int n = std::min<int>(int(m_items.size()), g->Rows());
    // Row i gets the item with tag i + 1, since both lists grow together and only the units have
    // the empty first element.
    for (int i = 0; i < n; ++i) {
        g->setTextMatrix(i, 0, m_items[i].text);
        g->setRowData(i, m_items[i].key);
    }
    for (int r = n; r < g->Rows(); ++r)
        g->setRowHidden(r, true);
    // The last argument is the index of the last gateway, so -1 when there is none.
    showScrollButtons(m_list, g, int(m_items.size()) - 1);
}

// The pointer goes into m_items and holds only until that list changes.
const GatewayConsole::Item* GatewayConsole::itemByKey(const QString& key) const
{
    for (const Item& i : m_items)
        if (i.key == key)
            return &i;
    return nullptr;
}

// At most one item stays selected; an unknown key deselects them all.
void GatewayConsole::selectItem(const QString& key)
{
    for (Item& i : m_items)
        i.selected = i.key == key;
}

QString GatewayConsole::selectedText() const
{
    for (const Item& i : m_items)
        if (i.selected)
            return i.text;
    return {};
}

void GatewayConsole::itemClick(const Item* item)
{
    if (!item || item->tag < 1 || item->tag >= m_units.size())
        return;
    // Copies the weak pointers, not the widget: once the widget is deleted, hasCurrent() turns
    // false by itself.
    m_current = m_units[item->tag];
}

GatewayConsole::GatewayMatch GatewayConsole::currentGateway() const
{
    if (!hasCurrent())
        return {};
    const RunElement c = current();
    return {true, RunMember::text(c, "ServerIp"), RunMember::text(c, "PwdOpen")};
}

bool GatewayConsole::GatewayMatch::operator()(const RunElement& e) const
{
    // Without this test, a match made with no current gateway would hold two empty texts and
    // accept widgets whose own texts are empty.
    if (!valid)
        return false;
    // Device widgets are asked directly: a refresh looks at every widget of
    // every sheet once a second.
    if (const auto* d = qobject_cast<const DeviceWidget*>(e.object))
        return d->PwdOpen() == pwd && d->ServerIp() == ip;
    return RunMember::text(e, "PwdOpen") == pwd && RunMember::text(e, "ServerIp") == ip;
}

RunElement GatewayConsole::firstOnLan(const std::function<bool(const RunElement&)>& test) const
{
    const std::optional<int> medium = m_host.plantMedium();
    if (!medium || *medium != 2 || !hasCurrent())
        return {};
    const GatewayMatch same = currentGateway();
    for (int slot : m_host.sheets().loadedSlots())
        for (const RunElement& e : widgetsOf(slot))
            if (same(e) && test(e))
                return e;
    return {};
}

// Sets the current gateway directly and does not go through itemClick(), so what an override does
// there is not run. When no representative fits, the current gateway and the selection stay as
// they were.
void GatewayConsole::ChageWS(const QString& ServerIp, const QString& PwdOpen)
{
    for (int k = 1; k < m_units.size(); ++k) {
        const RunElement u = m_units[k].element();
        if (!u.object || RunMember::text(u, "ServerIp") != ServerIp ||
            RunMember::text(u, "PwdOpen") != PwdOpen)
            continue;
        m_current = m_units[k];
        for (Item& i : m_items)
            i.selected = i.tag == k;
        const QString key = QStringLiteral("ITEM_") + QString::number(k);
        // A gateway beyond the grid's last row has no row to find; it still becomes current, and
        // the grid keeps its position.
        if (FlexGrid* g = m_list ? m_list->gatewayGrid() : nullptr)
            for (int r = 0; r < g->Rows(); ++r)
                if (g->RowData(r).toString() == key) {
                    g->setRow(r);
                    g->setTopRow(r);
                    break;
                }
        return;
    }
}

void GatewayConsole::Show()
{
    ConsoleFrame::Show();
}

void GatewayConsole::Own()
{
    setOwnerWindow(m_host.mainWindow());
}

void GatewayConsole::ReposAll()
{
    // A call that arrives while the windows are being shown returns at once instead of starting
    // over.
    if (m_inRepos)
        return;
    m_inRepos = true;
    if (m_list) {
        m_list->slideIn();
        m_list->setOwnerWindow(m_host.mainWindow());
        if (showsList())
            m_list->show();
    }
    Show();
    // Set after Show(), so activationEnabled() still answers false while the console is first
    // being shown.
    lcPositioned = true;
    m_inRepos = false;
}

void GatewayConsole::CloseMe()
{
    Unload();
    if (QWidget* main = m_host.mainWindow())
        main->setFocus();
}

void GatewayConsole::Unload()
{
    if (m_unloaded)
        return;
    // Set before anything else, so that neither a second Unload() nor a rearm() after this point
    // has an effect.
    m_unloaded = true;
    m_timer.stop();
    writePosition(QLatin1String(m_kind.windowName));
    if (m_list)
        m_list->hide();
    hide();
    emit unloaded();
}

void GatewayConsole::rearm()
{
    if (!lcStop && !m_unloaded)
        m_timer.start();
}

void GatewayConsole::button(int objectId)
{
    setEnabled(false);
    switch (objectId) {
    case CloseButton:
        CloseMe();
        // Leaves the console disabled, as it has been unloaded.
        return;
    case ScrollUp:
        scrollConsoleGrid(grid(m_kind.consoleGridId), -1);
        break;
    case ScrollDown:
        scrollConsoleGrid(grid(m_kind.consoleGridId), 1);
        break;
    default:
        ownButton(objectId);
        break;
    }
    setEnabled(true);
}

void GatewayConsole::scrollConsoleGrid(FlexGrid* g, int step)
{
    scrollGrid(g, step);
}

QList<QWidget*> GatewayConsole::dragFollowers() const
{
    // The list window goes along, shown or not.
    return {m_list.data()};
}

void GatewayConsole::activated()
{
    // Showing depends on showsList(), raising only on visibility: a list window already visible
    // comes to the front even when showsList() is false.
    if (m_list && showsList() && !m_list->isVisible())
        m_list->show();
    if (m_list && m_list->isVisible())
        m_list->raise();
}
