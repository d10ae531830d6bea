#include "consoles/ConsoleFrame.h"

#include "app/AppState.h"
#include "consoles/ConsoleHost.h"
#include "consoles/WindowPosition.h"
#include "platform/FlexGrid.h"
#include "platform/SMButton.h"
#include "platform/Twips.h"
#include "skin/ApplySkin.h"
#include "skin/ShapedWindow.h"
#include "skin/SkinLabel.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScreen>
#include <QShowEvent>
#include <QTransform>

namespace {
constexpr Qt::WindowFlags kConsoleFlags = Qt::Tool | Qt::FramelessWindowHint;
} // namespace

int mouseButtonCode(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

QPoint twipsPos(const QWidget* w)
{
    return {Twips::fromPixels(w->x()), Twips::fromPixels(w->y())};
}

void moveToTwips(QWidget* w, double left, double top)
{
    w->move(Twips::toPixels(left), Twips::toPixels(top));
}

bool rowInView(const FlexGrid* grid, int row)
{
    if (!grid || row < 0 || row >= grid->Rows() || grid->isRowHidden(row))
        return false;
    int room = grid->height() - 2 * grid->frameWidth();
    if (!grid->horizontalHeader()->isHidden())
        room -= grid->horizontalHeader()->height();
    const int y = grid->rowViewportPosition(row);
    return y >= 0 && y + grid->rowHeight(row) <= room;
}

void showScrollButtons(QWidget* window, FlexGrid* grid, int lastRow)
{
    bool arrows = false;
    // Entries past the grid's rows are never shown: only its own rows can
    // scroll into view.
    if (grid)
        lastRow = std::min(lastRow, grid->Rows() - 1);
    if (grid && lastRow >= 0)
        arrows = !(rowInView(grid, 0) && rowInView(grid, lastRow));
    for (int id : {15, 16}) // the scroll buttons
        if (QWidget* b = FindSkinControl(window, id, 0))
            b->setVisible(arrows);
}

// -- the window -------------------------------------------------------------------

ConsoleWindow::ConsoleWindow(const QString& windowName, const QString& skinNode)
    : SkinWindow(nullptr, kConsoleFlags), m_skinNode(skinNode)
{
    setObjectName(windowName);
}

void ConsoleWindow::LoadSkin()
{
    ApplySkin(m_skinNode, this, picSkin(), lcTransparentColor, nullptr);
}

void ConsoleWindow::shape(bool magenta)
{
    int colour = magenta ? Magenta : lcTransparentColor;
    SetFormTrasparente(this, colour);
    if (!magenta)
        lcTransparentColor = colour;
}

void ConsoleWindow::setOwnerWindow(QWidget* owner)
{
    // An owned tool window stays above its owner.
    if (!owner || parentWidget() == owner)
        return;
    setOwnerKeepingPlace(this, owner, windowFlags());
}

void ConsoleWindow::connectSkinButtons()
{
    for (QWidget* w : skinControls({QStringLiteral("smbutton")}))
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            connect(b, &QAbstractButton::clicked, this, [this, b] { skinButtonClick(b); });
            if (auto* sb = qobject_cast<SMButton*>(b))
                connect(sb, &SMButton::doubleClicked, this,
                        [this, sb] { skinButtonDoubleClick(sb); });
        }
}

QList<QWidget*> ConsoleWindow::skinControls(const QStringList& arrays) const
{
    QList<QWidget*> out;
    for (const QString& name : arrays)
        if (SkinControlArray* a = controlArray(name))
            for (int i : a->indexes())
                if (QWidget* w = a->element(i); w && i > 0)
                    out.append(w);
    return out;
}

void addSkinArrays(SkinWindow& window, int arrays)
{
    if (arrays & SkinGrids)
        window.addControlArray(
            SkinControlArray::ofLater<FlexGrid>(QStringLiteral("grid"), &window));
    if (arrays & SkinButtons)
        window.addControlArray(
            SkinControlArray::ofLater<SMButton>(QStringLiteral("smbutton"), &window));
    if (arrays & SkinLabels)
        window.addControlArray(
            SkinControlArray::ofLater<SkinLabel>(QStringLiteral("label"), &window));
    if (arrays & SkinCheckPictures) {
        window.addSkinImage(QStringLiteral("imgchecked"));
        window.addSkinImage(QStringLiteral("imgunchecked"));
    }
}

void ConsoleWindow::skinButtonClick(QAbstractButton* b)
{
    button(skinObjectId(b));
}

QWidget* ConsoleWindow::control(int objectId, int element) const
{
    return FindSkinControl(const_cast<ConsoleWindow*>(this), objectId, element);
}

FlexGrid* ConsoleWindow::grid(int objectId) const
{
    return qobject_cast<FlexGrid*>(control(objectId));
}

SMButton* ConsoleWindow::skinButton(int objectId) const
{
    return qobject_cast<SMButton*>(control(objectId));
}

// -- the console ------------------------------------------------------------------

void ConsoleFrame::Show()
{
    show();
    raise();
}

void ConsoleFrame::placeOpening()
{
    moveGroup(openingMove(this, reaches(), m_opener));
    // The place chosen is its own from now on, as a stored one: a window
    // manager does not place it anew, and it stays where the user drags it.
    if (openingsPlaced())
        setAttribute(Qt::WA_Moved);
}

void ConsoleFrame::keepOnScreen()
{
    moveGroup(insideMove(this, reaches()));
}

void ConsoleFrame::dragPress(int button, QPoint global)
{
    m_dragging = button == 1;
    m_dragLast = global;
}

void ConsoleFrame::dragMove(QPoint global)
{
    if (m_moving || !m_dragging)
        return;
    const QPoint delta = global - m_dragLast;
    m_dragLast = global;
    // Followers keep their offset, shown or not.
    moveGroup(delta);
}

void ConsoleFrame::dragRelease()
{
    m_dragging = false;
}

void ConsoleFrame::readPosition(const QString& section)
{
    readWindowPosition(this, section);
}

void ConsoleFrame::writePosition(const QString& section, const QString& leftKey) const
{
    writeWindowPosition(this, section, leftKey);
}

void ConsoleFrame::showBeside(QWidget* side, int topOffset)
{
    if (!side)
        return;
    const QRect console = frameGeometry();
    const QRect area = screenArea(this, console);
    const int width = frameRect(side).width();
    int left = console.right() + 1;
    // At the console's left where its right passes the screen's edge.
    if (left + width - 1 > area.right() && console.left() - width >= area.left())
        left = console.left() - width;
    side->move(left, y() + topOffset);
    side->show();
    side->raise();
    keepOnScreen();
}

QList<QRect> ConsoleFrame::reaches() const
{
    const QRect own = frameRect(this);
    QRect all = own, now = own;
    for (const QWidget* w : dragFollowers()) {
        if (!w)
            continue;
        // A sliding window comes with the console, slid in or out, wherever
        // it lay before.
        if (const auto* s = qobject_cast<const SlidingSideWindow*>(w)) {
            const QRect in(s->hiddenPos() - pos(), s->size());
            const QRect out(s->exposedPos() - pos(), s->size());
            all |= in | out;
            now |= s->lcExpand ? out : in;
        } else if (w->isVisible()) {
            const QRect at = w->frameGeometry().translated(-pos());
            all |= at;
            now |= at;
        }
    }
    return {all, now, own};
}

void ConsoleFrame::showEvent(QShowEvent* e)
{
    ConsoleWindow::showEvent(e);
    if (!e->spontaneous())
        placeOpening();
}

void ConsoleFrame::moveGroup(QPoint delta)
{
    if (delta.isNull())
        return;
    const bool moving = m_moving;
    m_moving = true;
    move(pos() + delta);
    moveFollowers(delta, pos());
    m_moving = moving;
}

void ConsoleFrame::moveFollowers(QPoint delta, QPoint consoleAt)
{
    for (QWidget* w : dragFollowers()) {
        // A sliding window goes to its place beside the console: the place
        // recorded for a window behind another can be stale.
        if (auto* s = qobject_cast<SlidingSideWindow*>(w))
            s->move(s->slidPos(consoleAt));
        else if (w)
            w->move(w->pos() + delta);
    }
}

void ConsoleFrame::hookDragControls(bool grids)
{
    QStringList arrays{QStringLiteral("label")};
    if (grids)
        arrays << QStringLiteral("grid");
    for (QWidget* w : skinControls(arrays)) {
        if (auto* g = qobject_cast<FlexGrid*>(w)) {
            g->setEditTriggers(QAbstractItemView::NoEditTriggers);
            g->viewport()->installEventFilter(this);
        } else {
            w->installEventFilter(this);
        }
    }
}

void ConsoleFrame::activated()
{
    for (QWidget* w : dragFollowers())
        if (w && w->isVisible())
            w->raise();
}

bool ConsoleFrame::event(QEvent* e)
{
    // Activating the console brings its side windows along; a nested
    // activation while that runs does nothing. Nothing lets pending events
    // run here.
    if (e->type() == QEvent::WindowActivate)
        activate();
    return ConsoleWindow::event(e);
}

void ConsoleFrame::activate()
{
    if (!activationEnabled() || m_activating)
        return;
    m_activating = true;
    activated();
    raise();
    m_activating = false;
}

void ConsoleFrame::moveEvent(QMoveEvent* e)
{
    ConsoleWindow::moveEvent(e);
    // A place of ours (a stored position, a drag) moves the followers itself.
    if (testAttribute(Qt::WA_Moved) || m_moving)
        return;
    const QPoint delta = e->pos() - e->oldPos();
    if (delta.isNull())
        return;
    moveFollowers(delta, e->pos());
    // The window system's place, too, keeps the side windows on the screen.
    if (isVisible())
        keepOnScreen();
}

void ConsoleFrame::mousePressEvent(QMouseEvent* e)
{
    dragPress(mouseButtonCode(e->button()), e->globalPosition().toPoint());
}

void ConsoleFrame::mouseMoveEvent(QMouseEvent* e)
{
    dragMove(e->globalPosition().toPoint());
}

void ConsoleFrame::mouseReleaseEvent(QMouseEvent*)
{
    dragRelease();
}

bool ConsoleFrame::eventFilter(QObject* watched, QEvent* e)
{
    auto* me = dynamic_cast<QMouseEvent*>(e);
    if (!me)
        return ConsoleWindow::eventFilter(watched, e);
    switch (e->type()) {
    case QEvent::MouseButtonPress: {
        auto* g = qobject_cast<FlexGrid*>(watched->parent());
        if (g && gridPress(g, me))
            return false;
        dragPress(mouseButtonCode(me->button()), me->globalPosition().toPoint());
        break;
    }
    case QEvent::MouseMove:
        dragMove(me->globalPosition().toPoint());
        break;
    case QEvent::MouseButtonRelease:
        dragRelease();
        break;
    default:
        break;
    }
    return ConsoleWindow::eventFilter(watched, e);
}

// -- a side window ------------------------------------------------------------------

ConsoleSideWindow::ConsoleSideWindow(ConsoleFrame& console, const QString& windowName,
                                     const QString& skinNode)
    : ConsoleWindow(windowName, skinNode), m_console(console)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
}

bool ConsoleSideWindow::event(QEvent* e)
{
    // Activating a side window brings its console along.
    if (e->type() == QEvent::WindowActivate && !m_activating && raisesConsole()) {
        m_activating = true;
        m_console.Show();
        m_activating = false;
    } else if (e->type() == QEvent::WindowDeactivate) {
        deactivated();
    }
    return ConsoleWindow::event(e);
}

// -- a sliding side window ---------------------------------------------------------

QPoint SlidingSideWindow::hiddenPos(QPoint consoleAt) const
{
    return consoleAt + QPoint(Twips::toPixels(lcLeft_Hidden), Twips::toPixels(lcTop_Hidden));
}

QPoint SlidingSideWindow::exposedPos(QPoint consoleAt) const
{
    const int dx = Twips::toPixels(lcLeft_Exposed);
    return consoleAt + QPoint(opensLeft() ? -dx : dx, Twips::toPixels(lcTop_Exposed));
}

void SlidingSideWindow::slideIn()
{
    move(hiddenPos());
    lcExpand = false;
    turnSlideArrow();
}

void SlidingSideWindow::slideOut()
{
    lcExpand = true;
    move(exposedPos());
    turnSlideArrow();
}

void SlidingSideWindow::turnSlideArrow()
{
    auto* b = qobject_cast<SMButton*>(control(23));
    if (!b)
        return;
    // The skin draws the arrow pointing out; a picture that is not the one
    // turned here last is the skin's own (a new skin, a first slide).
    const QPixmap now = b->picture();
    if (now.isNull())
        return;
    if (now.cacheKey() != m_backArrow.cacheKey()) {
        m_outArrow = now;
        m_backArrow = now.transformed(QTransform().rotate(180));
    }
    b->setPicture(lcExpand ? m_backArrow : m_outArrow);
}

void SlidingSideWindow::slide()
{
    if (lcExpand) {
        console().Show();
        slideIn();
    } else {
        slideOut();
        // Slid out, it stays on the screen with its slide button: where it
        // would pass the screen's edge, its console moves with its windows.
        console().keepOnScreen();
    }
}

bool SlidingSideWindow::listButton(int objectId, FlexGrid* grid)
{
    switch (objectId) {
    case 15:
    case 16:
        if (grid)
            grid->setTopRow(grid->TopRow() + (objectId == 15 ? -1 : 1));
        return true;
    case 23:
        slide();
        return true;
    default:
        return false;
    }
}

// -- a console of a slot -------------------------------------------------------------

SlotConsole::SlotConsole(ConsoleHost& host, const QString& windowName, const QString& skinNode)
    : ConsoleFrame(windowName, skinNode), m_host(host)
{
    m_refresh.setInterval(1000);
    connect(&m_refresh, &QTimer::timeout, this, [this] { refreshTick(); });
}

SlotConsole::~SlotConsole()
{
    for (const SideTable& t : m_sideTables)
        delete t.take();
}

void SlotConsole::setGateway(const QString& ServerIp, const GatewayKey& gateway)
{
    m_serverIp = ServerIp;
    m_pwdOpen = gateway.password;
    m_gateway = gateway;
}

void SlotConsole::setUpInSlot(int slot, const QString& ServerIp, const GatewayKey& gateway)
{
    setGateway(ServerIp, gateway);
    lcPointerC = slot;
    gatewayTaken();
    ReadPos();
    LoadSubForm();
}

void SlotConsole::followHost(const QString& ServerIp)
{
    if (m_gateway.mode == 0 || ServerIp.isEmpty() || ServerIp == m_serverIp)
        return;
    m_serverIp = ServerIp;
    hostChanged();
}

void SlotConsole::Show()
{
    ConsoleFrame::Show();
    activate();
}

void SlotConsole::Own()
{
    setOwnerWindow(m_host.mainWindow());
}

QString SlotConsole::positionSection() const
{
    return objectName() + QLatin1Char('_') + QString::number(lcPointerC);
}

void SlotConsole::ReadPos()
{
    readPosition(positionSection());
}

void SlotConsole::loadFrame(bool grids)
{
    LoadSkin();
    shape(true);
    connectSkinButtons();
    hookDragControls(grids);
}

void SlotConsole::refreshTick()
{
    m_refresh.stop();
    refresh();
    if (!m_unloaded)
        m_refresh.start();
}

QList<SlotSideWindow*> SlotConsole::sideWindows() const
{
    QList<SlotSideWindow*> out;
    for (const SideTable& t : m_sideTables)
        if (SlotSideWindow* w = t.at())
            out.append(w);
    return out;
}

QList<QWidget*> SlotConsole::dragFollowers() const
{
    QList<QWidget*> out;
    for (SlotSideWindow* w : sideWindows())
        out.append(w);
    return out;
}

void SlotConsole::activated()
{
    for (SlotSideWindow* w : sideWindows())
        if (w->showsWithConsole()) {
            w->show();
            w->raise();
        }
}

void SlotConsole::CloseMe()
{
    lcClosed = true;
    // Each one looked up afresh: a window's close may take it from its slot.
    for (const SideTable& t : m_sideTables)
        if (SlotSideWindow* w = t.at())
            w->closeWithConsole();
    if (QWidget* main = m_host.mainWindow())
        main->setFocus();
    hide();
}

bool SlotConsole::Unload()
{
    if (m_unloaded)
        return true;
    if (!gl().glExiting)
        return false;
    m_unloaded = true;
    m_refresh.stop();
    unloadOwn();
    // A console never shown nor placed has no place of its own to keep.
    if (m_everShown || testAttribute(Qt::WA_Moved))
        writePosition(positionSection());
    for (const SideTable& t : m_sideTables)
        if (SlotSideWindow* w = t.take()) {
            w->unloadWithConsole();
            letGo(w);
        }
    hide();
    emit unloaded();
    return true;
}

void SlotConsole::letGo(SlotSideWindow* w)
{
    w->deleteLater();
}

void unloadForGood(SlotConsole* console)
{
    if (!console)
        return;
    AppState& st = gl();
    const bool exiting = st.glExiting;
    st.glExiting = true;
    console->Unload();
    st.glExiting = exiting;
    delete console;
}

void SlotConsole::showEvent(QShowEvent* e)
{
    m_everShown = true;
    ConsoleFrame::showEvent(e);
}

void SlotConsole::closeEvent(QCloseEvent* e)
{
    if (gl().glExiting) {
        Unload();
        e->accept();
        return;
    }
    e->ignore();
    CloseMe();
}

// -- a side window of a slot console ------------------------------------------------

SlotSideWindow::SlotSideWindow(SlotConsole& console, const QString& windowName,
                               const QString& skinNode, bool clearsOnDeactivate)
    : SlidingSideWindow(console, windowName, skinNode), m_console(console),
      m_clearsOnDeactivate(clearsOnDeactivate)
{
}

void SlotSideWindow::loadFrame()
{
    LoadSkin();
    shape(true);
    connectSkinButtons();
    lcNotActivate = true;
    setOwnerWindow(m_console.host().mainWindow());
}

void SlotSideWindow::closeWithConsole()
{
    hide();
    lcExpand = false;
}

void SlotSideWindow::deactivated()
{
    if (m_clearsOnDeactivate)
        lcNotActivate = false;
}
