/*
 * Turns the bands and tools of a model into real toolbars, docks, menus and a status bar on a main
 * window, and carries the user's changes back. A structural change marks the build dirty, and one
 * deferred render then discards everything built and makes a new generation; smaller changes reach
 * the widgets through signals tied to that generation. User moves, closes and clicks arrive
 * through signals and the event filter and are raised on the model. A shared counter, raised while
 * this code itself touches the windows, keeps those changes from coming back as user moves.
 */
#include "platform/BandRenderer.h"

#include "platform/BandCustomizeDialog.h"
#include "platform/BandModel.h"
#include "platform/PlainText.h"
#include "platform/Twips.h"

#include <QContextMenuEvent>
#include <QDockWidget>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A floating band has no toolbar area of its own, so DockFloating falls to the default and gets
// the top area.
Qt::ToolBarArea toolBarArea(int dock)
{
    switch (dock) {
    case Band::DockBottom:
        return Qt::BottomToolBarArea;
    case Band::DockLeft:
        return Qt::LeftToolBarArea;
    case Band::DockRight:
        return Qt::RightToolBarArea;
    default:
        return Qt::TopToolBarArea;
    }
}

int dockCodeOf(Qt::ToolBarArea area)
{
    switch (area) {
    case Qt::BottomToolBarArea:
        return Band::DockBottom;
    case Qt::LeftToolBarArea:
        return Band::DockLeft;
    case Qt::RightToolBarArea:
        return Band::DockRight;
    default:
        return Band::DockTop;
    }
}

// The fallback here is the left area, not the top one as for toolbars, so a floating dock is first
// added on the left.
Qt::DockWidgetArea dockWidgetArea(int dock)
{
    switch (dock) {
    case Band::DockTop:
        return Qt::TopDockWidgetArea;
    case Band::DockBottom:
        return Qt::BottomDockWidgetArea;
    case Band::DockRight:
        return Qt::RightDockWidgetArea;
    default:
        return Qt::LeftDockWidgetArea;
    }
}

// An area outside the three cases, such as Qt::NoDockWidgetArea, reads as left, which mirrors the
// fallback of dockWidgetArea().
int dockCodeOf(Qt::DockWidgetArea area)
{
    switch (area) {
    case Qt::TopDockWidgetArea:
        return Band::DockTop;
    case Qt::BottomDockWidgetArea:
        return Band::DockBottom;
    case Qt::RightDockWidgetArea:
        return Band::DockRight;
    default:
        return Band::DockLeft;
    }
}

QString shownCaption(const BandTool* t)
{
    return t->caption().isEmpty() ? t->text() : t->caption();
}

QString bandTitle(const Band* b)
{
    return b->caption().isEmpty() ? b->name() : b->caption();
}

// Picture 0 is the base: without it the icon stays empty even if the others are set. Pictures 1, 2
// and 3 serve the disabled, active and checked looks, and a missing one is left for Qt to derive
// from the base.
QIcon iconOf(const BandTool* t)
{
    QIcon icon;
    const QPixmap normal = t->picture(0);
    if (normal.isNull())
        return icon;
    icon.addPixmap(normal, QIcon::Normal, QIcon::Off);
    if (!t->picture(1).isNull())
        icon.addPixmap(t->picture(1), QIcon::Disabled, QIcon::Off);
    if (!t->picture(2).isNull())
        icon.addPixmap(t->picture(2), QIcon::Active, QIcon::Off);
    if (!t->picture(3).isNull())
        icon.addPixmap(t->picture(3), QIcon::Normal, QIcon::On);
    return icon;
}

// Portable text is parsed the same way in each locale, so a stored "Ctrl+S" does not depend on the
// language of the system.
QKeySequence keyOf(const BandTool* t)
{
    return QKeySequence(t->shortcut(), QKeySequence::PortableText);
}

// A menu entry shows its tool's key without binding it: the key is bound
// once per tool on the window, so that an entry and a button of one tool
// never make it ambiguous.
void showShortcut(const BandTool* t, QAction* a)
{
    a->setShortcutContext(Qt::WidgetShortcut);
    a->setShortcut(keyOf(t));
}

// Keeps a counter raised for the life of a scope.
struct Quiet
{
    // A count rather than a flag, so scopes can nest: an inner scope that ends takes 2 back to 1
    // and the outer one still holds. applyGeometry() relies on the depth, not just on zero or
    // non-zero.
    int& n;
    explicit Quiet(int& counter) : n(counter) { ++n; }
    ~Quiet() { --n; }
};

} // namespace

BandRenderer::BandRenderer(BandModel* model, QMainWindow* window, QObject* parent)
    : QObject(parent), m_model(model), m_window(window)
{
    connect(model, &BandModel::structureChanged, this, &BandRenderer::scheduleRebuild);
    // A recalculation does not wait for the timer: a pending rebuild runs now, and the timer later
    // finds m_dirty cleared and does nothing. Without a pending rebuild only titles and visibility
    // are applied again.
    connect(model, &BandModel::recalcRequested, this, [this] {
        if (m_dirty)
            render();
        else if (m_model)
            for (Band* b : m_model->Bands())
                applyBand(b);
    });
    connect(model, &BandModel::aboutToSave, this, &BandRenderer::syncAll);
    connect(model, &BandModel::customizeDialogRequested, this, &BandRenderer::showCustomizeDialog);
    // The provider captures this object, so the destructor has to replace it with an empty one.
    model->setScreenPosProvider([this](const BandTool* t) { return screenPosOf(t); });
    window->installEventFilter(this);
    render();
}

BandRenderer::~BandRenderer()
{
    // The model may outlive the renderer, and the provider set in the constructor would then call
    // into a destroyed object.
    if (m_model)
        m_model->setScreenPosProvider({});
    // clearRendered() uses m_window without a check, so this guard is its precondition; render()
    // tests the same before calling it.
    if (m_window)
        clearRendered();
}

// Folds many changes into one build: three structure changes in a row start one timer and cause
// one render once control is back in the event loop.
void BandRenderer::scheduleRebuild()
{
    m_dirty = true;
    if (m_scheduled)
        return;
    m_scheduled = true;
    QTimer::singleShot(0, this, [this] {
        // Reset before the build, so that a structure change raised during render() can schedule
        // another one.
        m_scheduled = false;
        if (m_dirty)
            render();
    });
}

void BandRenderer::clearRendered()
{
    // Taking windows apart can emit the same signals as a user's move; the raised counter makes
    // bandWindowMoved() ignore them.
    Quiet q(m_quiet);
    // Hosted windows belong to their creators: take them out before their
    // dock goes.
    for (const QPointer<QWidget>& w : std::as_const(m_hostedPlaced))
        if (w) {
            w->hide();
            w->setParent(m_window);
        }
    m_hostedPlaced.clear();
    for (const QPointer<QToolBar>& tb : std::as_const(m_toolBars))
        if (tb) {
            m_window->removeToolBar(tb);
            // Deletion is deferred because a rebuild may start inside a signal of one of these
            // widgets, for example when a click handler asks for a recalculation.
            tb->deleteLater();
        }
    m_toolBars.clear();
    for (const QPointer<QDockWidget>& d : std::as_const(m_docks))
        if (d) {
            m_window->removeDockWidget(d);
            d->deleteLater();
        }
    m_docks.clear();
    m_childPanels.clear();
    // The menu bar and the status bar belong to the main window and stay; only what was put into
    // them is removed.
    if (m_menuBand && m_window->menuBar())
        m_window->menuBar()->clear();
    m_menuBand = nullptr;
    if (m_statusPanel) {
        // QStatusBar::removeWidget() only hides the panel, so it still has to be deleted.
        m_window->statusBar()->removeWidget(m_statusPanel);
        m_statusPanel->deleteLater();
    }
    m_statusBand = nullptr;
    for (const QPointer<QMenu>& m : std::as_const(m_menus))
        if (m)
            m->deleteLater();
    m_menus.clear();
    // The keys leave the window at once (a new build binds them again); the
    // actions themselves go with their generation.
    for (const QPointer<QAction>& a : std::as_const(m_shortcuts))
        if (a)
            m_window->removeAction(a);
    m_shortcuts.clear();
    // The generation owns the actions and is the context of many connections to bands and tools,
    // so deleting it ends both together.
    if (m_generation)
        m_generation->deleteLater();
    m_actions.clear();
    m_statusLabels.clear();
}

void BandRenderer::render()
{
    if (!m_window || !m_model)
        return;
    // Cleared before the build starts, so that a change arriving while it runs marks the result
    // stale again instead of being lost.
    m_dirty = false;
    clearRendered();
    Quiet q(m_quiet);
    // Must exist before any build method runs, since they parent their actions to it.
    m_generation = new QObject(this);
    for (Band* b : m_model->Bands()) {
        switch (b->kind()) {
        case Band::MenuBar:
            // A window has one menu bar, so the first band of this kind wins and later ones are
            // not built. The status band follows the same rule.
            if (!m_menuBand)
                buildMenuBar(b);
            break;
        case Band::Toolbar:
            buildToolBar(b);
            break;
        case Band::Docking:
            buildDock(b);
            break;
        case Band::Status:
            if (!m_statusBand)
                buildStatus(b);
            break;
        case Band::Popup:
            break; // shown by the tools that open it
        }
    }
    // Runs after the bands are built, though the keys do not depend on it: shortcutPressed() looks
    // up the actions at the time of the press.
    bindShortcuts();
    // restoreState() matches toolbars and docks by object name, so they must all be on the window
    // already. A state equal to the one last applied or saved is not restored again, and a rebuild
    // therefore does not replay it.
    if (m_model->windowState() != m_appliedState) {
        m_appliedState = m_model->windowState();
        if (!m_appliedState.isEmpty())
            m_window->restoreState(m_appliedState);
    }
    // The band's own values go on after the restored state and so win over it. The signals are
    // connected last, once each band has been applied.
    for (Band* b : m_model->Bands()) {
        applyBand(b);
        applyGeometry(b);
        connect(b, &Band::changed, m_generation, [this, b] { applyBand(b); });
        connect(b, &Band::geometryChanged, m_generation, [this, b] { applyGeometry(b); });
    }
}

// ---------------------------------------------------------------- building

QAction* BandRenderer::makeSeparator(BandTool* tool)
{
    // The tool's change signal uses the action as its context, so the connection ends with the
    // action.
    auto* a = new QAction(m_generation);
    a->setSeparator(true);
    a->setVisible(tool->visible());
    connect(tool, &BandTool::changed, a, [a, tool] { a->setVisible(tool->visible()); });
    m_actions.insert(tool, a);
    return a;
}

// Makes one action for one appearance of a tool; a tool shown in several places has several
// entries in m_actions. The path holds the bands being opened from the root down to here, and it
// stops endless recursion through popup bands.
QAction* BandRenderer::makeAction(BandTool* tool, QSet<const Band*>& path)
{
    auto* a = new QAction(m_generation);
    m_actions.insert(tool, a);
    updateAction(tool, a);
    connect(tool, &BandTool::changed, a, [this, tool, a] { updateAction(tool, a); });
    // The tool is held weakly because the action can outlive it until the next rebuild.
    connect(a, &QAction::triggered, this, [this, t = QPointer<BandTool>(tool), a] {
        if (t)
            triggered(t, a);
    });
    // A named sub band takes precedence over the tool's own tools: if it is not found or is
    // already on the path, the action gets no menu at all.
    if (!tool->subBand().isEmpty()) {
        Band* sub = m_model->findBand(tool->subBand());
        // A popup band that opens itself again is shown once only.
        if (sub && !path.contains(sub)) {
            path.insert(sub);
            a->setMenu(makeMenu(shownCaption(tool), sub->Tools().items(), path));
            // Taken off again so that the path lists ancestors only. Two neighbouring tools may
            // both open band A, but when A opens B and B has a tool that opens A, that last tool
            // gets no menu.
            path.remove(sub);
        }
    } else if (tool->style() == BandTool::SplitButton && !tool->Tools().isEmpty()) {
        a->setMenu(makeMenu(shownCaption(tool), tool->Tools().items(), path));
    }
    return a;
}

QMenu* BandRenderer::makeMenu(const QString& title, const QList<BandTool*>& tools,
                              QSet<const Band*>& path)
{
    auto* menu = new QMenu(title, m_window);
    // Menus are children of the window, not of the generation, so clearRendered() needs this list
    // to delete them.
    m_menus.append(menu);
    for (BandTool* t : tools) {
        switch (t->style()) {
        case BandTool::Separator:
            menu->addAction(makeSeparator(t));
            break;
        case BandTool::FormHost:
            break; // windows are hosted by docking bands only
        default: {
            QAction* a = makeAction(t, path);
            showShortcut(t, a);
            // updateAction() does not touch the shortcut, so menu entries need this second
            // connection to keep the shown key current.
            connect(t, &BandTool::changed, a, [t, a] { showShortcut(t, a); });
            menu->addAction(a);
        }
        }
    }
    return menu;
}

void BandRenderer::bindShortcuts()
{
    // Keys are bound per master tool, and the state of its instances decides whether the key is
    // live. With one instance hidden and another visible and enabled, the key stays enabled.
    for (BandTool* master : m_model->Tools()) {
        if (master->shortcut().isEmpty())
            continue;
        auto* key = new QAction(m_generation);
        key->setShortcut(keyOf(master));
        key->setShortcutContext(Qt::WindowShortcut);
        connect(key, &QAction::triggered, this, [this, m = QPointer<BandTool>(master)] {
            if (m)
                shortcutPressed(m);
        });
        // The key is taken from the window only while an instance can run.
        auto update = [key, m = QPointer<BandTool>(master)] {
            if (!m)
                return;
            key->setShortcut(keyOf(m));
            const QList<BandTool*> shown = m->instances();
            key->setEnabled(std::any_of(shown.begin(), shown.end(), [](const BandTool* t) {
                return t->visible() && t->enabled();
            }));
        };
        update();
        connect(master, &BandTool::changed, key, update);
        // An instance can be hidden or disabled without its master changing, so each one has to
        // trigger the update as well.
        for (BandTool* t : master->instances())
            connect(t, &BandTool::changed, key, update);
        m_window->addAction(key);
        m_shortcuts.append(key);
    }
}

// Runs the first instance that is visible and enabled and has an enabled action, then stops, so
// one key press gives at most one click. The click is reported for that instance, not for the
// master. An instance with no built action is passed over.
void BandRenderer::shortcutPressed(BandTool* master)
{
    for (BandTool* t : master->instances()) {
        if (!t->visible() || !t->enabled())
            continue;
        for (QAction* a : actionsOf(t))
            if (a->isEnabled()) {
                triggered(t, a);
                return;
            }
    }
}

void BandRenderer::updateAction(BandTool* tool, QAction* a)
{
    a->setText(shownCaption(tool));
    a->setToolTip(PlainText::shownToolTip(tool->toolTipText()));
    a->setIcon(iconOf(tool));
    a->setVisible(tool->visible());
    // A label in a menu or dock strip is an ordinary action, and disabling it keeps it from being
    // clicked.
    a->setEnabled(tool->enabled() && tool->style() != BandTool::Label);
    // Tools of other styles are checkable only while their checked flag is set, so that the mark
    // can be shown without making them toggles.
    a->setCheckable(tool->style() == BandTool::Check || tool->checked());
    a->setChecked(tool->checked());
}

// Common end of mouse clicks and shortcut keys. Qt has already flipped a checkable action when it
// reports a click, while a shortcut has flipped nothing, so the new state is worked out from the
// tool and not from the action.
void BandRenderer::triggered(BandTool* tool, QAction* a)
{
    if (tool->style() == BandTool::Check) {
        // The master holds the shared state. With the tool unchecked, the master is set to checked
        // and the tool then takes over whatever the master reports.
        BandTool* owner = tool->master() ? tool->master() : tool;
        owner->setChecked(!tool->checked());
        tool->setChecked(owner->checked());
    } else {
        // The command decides the checked state, not the click.
        a->setChecked(tool->checked());
    }
    // Raised last, so that a handler reads the new checked state. The handler may cause a rebuild,
    // so the tool and action should not be used after this call.
    m_model->raiseToolClick(tool);
}

void BandRenderer::buildMenuBar(Band* band)
{
    m_menuBand = band;
    QMenuBar* bar = m_window->menuBar();
    bar->clear();
    // A rebuild installs the filter again on the same bar; Qt keeps a single registration per
    // filter object, so events are not handled twice.
    bar->installEventFilter(this);
    // The path starts with the band itself, so a tool cannot open the band it sits on as a
    // submenu.
    QSet<const Band*> path{band};
    for (BandTool* t : band->Tools()) {
        if (t->style() == BandTool::Separator)
            bar->addAction(makeSeparator(t));
        else if (t->style() != BandTool::FormHost)
            bar->addAction(makeAction(t, path));
    }
}

void BandRenderer::buildToolBar(Band* band)
{
    auto* tb = new QToolBar(bandTitle(band), m_window);
    // QMainWindow saves and restores its layout by object name, so the name has to stay the same
    // from one build to the next.
    tb->setObjectName(band->name());
    m_toolBars.insert(band, tb);
    int iconSide = 16;
    QSet<const Band*> path{band};
    for (BandTool* t : band->Tools()) {
        const QPixmap pm = t->picture(0);
        // The icon size is the longest side of any base picture, but at least 16: pictures of
        // 16x16 and 24x20 give 24.
        if (!pm.isNull())
            iconSide = qMax(iconSide, qMax(pm.width(), pm.height()));
        switch (t->style()) {
        case BandTool::Separator:
            tb->addAction(makeSeparator(t));
            break;
        case BandTool::Label: {
            auto* label = PlainText::label(new QLabel(tb));
            QAction* holder = tb->addWidget(label);
            auto update = [t, label, holder] {
                label->setText(shownCaption(t));
                label->setToolTip(PlainText::shownToolTip(t->toolTipText()));
                label->setEnabled(t->enabled());
                // In a toolbar the visibility of an embedded widget is governed by the action that
                // addWidget() returns, so the holder is switched and not the label.
                holder->setVisible(t->visible());
            };
            update();
            connect(t, &BandTool::changed, label, update);
            m_statusLabels.insert(t, label);
            break;
        }
        case BandTool::FormHost:
            if (QWidget* w = t->hostedWindow()) {
                QAction* holder = tb->addWidget(w);
                // addWidget() makes the toolbar the parent; this entry lets clearRendered() take
                // the window out before the toolbar is deleted.
                m_hostedPlaced.append(w);
                holder->setVisible(t->visible());
                connect(t, &BandTool::changed, holder,
                        [t, holder] { holder->setVisible(t->visible()); });
            }
            break;
        default: {
            QAction* a = makeAction(t, path);
            if (!a->menu()) {
                tb->addAction(a);
                break;
            }
            // A tool with a menu gets its own button, because the popup mode has to be chosen: a
            // split button opens the menu from its arrow only, other styles open it on any press.
            auto* button = new QToolButton(tb);
            button->setDefaultAction(a);
            button->setPopupMode(t->style() == BandTool::SplitButton ? QToolButton::MenuButtonPopup
                                                                     : QToolButton::InstantPopup);
            button->setToolButtonStyle(tb->toolButtonStyle());
            QAction* holder = tb->addWidget(button);
            // The button sits in the toolbar through a second action, the holder, so hiding the
            // tool's own action would not remove it.
            holder->setVisible(t->visible());
            connect(t, &BandTool::changed, holder,
                    [t, holder] { holder->setVisible(t->visible()); });
        }
        }
    }
    tb->setIconSize(QSize(iconSide, iconSide));
    m_window->addToolBar(toolBarArea(band->dockingArea()), tb);
    tb->installEventFilter(this);
    connect(tb, &QToolBar::topLevelChanged, this, [this, band] { bandWindowMoved(band); });
}

void BandRenderer::placeHosted(BandTool* tool, QBoxLayout* layout)
{
    QWidget* w = tool->hostedWindow();
    if (!w)
        return;
    layout->addWidget(w, 1);
    m_hostedPlaced.append(w);
    w->setVisible(tool->visible());
    // The hosted window outlives the build, so the generation is the context here. The comparison
    // skips a window that the tool no longer hosts.
    connect(tool, &BandTool::changed, m_generation, [tool, w = QPointer<QWidget>(w)] {
        if (w && w == tool->hostedWindow())
            w->setVisible(tool->visible());
    });
}

// Stacks the content from top to bottom. Neighbouring tools share one strip, and a hosted window
// ends it: button, button, window, button gives a strip of two, the window, and a strip of one.
// Child bands follow below, each in its own panel, by recursion.
void BandRenderer::addDockContent(Band* band, QBoxLayout* layout)
{
    QToolBar* strip = nullptr;
    QSet<const Band*> path{band};
    for (BandTool* t : band->Tools()) {
        if (t->style() == BandTool::FormHost) {
            placeHosted(t, layout);
            strip = nullptr;
            continue;
        }
        if (!strip) {
            // The layout must already be set on a widget, as the callers do by constructing it
            // with one; otherwise parentWidget() is null.
            strip = new QToolBar(layout->parentWidget());
            layout->addWidget(strip);
        }
        strip->addAction(t->style() == BandTool::Separator ? makeSeparator(t)
                                                           : makeAction(t, path));
    }
    for (Band* child : band->ChildBands()) {
        auto* panel = new QWidget(layout->parentWidget());
        auto* inner = new QVBoxLayout(panel);
        inner->setContentsMargins(0, 0, 0, 0);
        addDockContent(child, inner);
        layout->addWidget(panel, 1);
        m_childPanels.insert(child, panel);
        panel->setVisible(child->visible());
        connect(child, &Band::changed, panel,
                [child, panel] { panel->setVisible(child->visible()); });
    }
}

void BandRenderer::buildDock(Band* band)
{
    auto* dock = new QDockWidget(bandTitle(band), m_window);
    dock->setObjectName(band->name());
    auto* content = new QWidget(dock);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The content and its layout are completed before setWidget(), since QDockWidget expects the
    // layout to be in place by then.
    addDockContent(band, layout);
    dock->setWidget(content);
    m_docks.insert(band, dock);
    m_window->addDockWidget(dockWidgetArea(band->dockingArea()), dock);
    dock->installEventFilter(this);
    connect(dock, &QDockWidget::dockLocationChanged, this, [this, band] { bandWindowMoved(band); });
    connect(dock, &QDockWidget::topLevelChanged, this, [this, band] { bandWindowMoved(band); });
}

void BandRenderer::buildStatus(Band* band)
{
    m_statusBand = band;
    QStatusBar* bar = m_window->statusBar();
    bar->installEventFilter(this);
    auto* panel = new QWidget(bar);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    for (BandTool* t : band->Tools()) {
        if (t->style() == BandTool::FormHost) {
            placeHosted(t, layout);
            continue;
        }
        if (t->style() == BandTool::Separator) {
            // A separator here is plain spacing without an action, so it does not follow the
            // tool's visibility.
            layout->addSpacing(8);
            continue;
        }
        auto* label = PlainText::label(new QLabel(panel));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setMinimumWidth(40);
        layout->addWidget(label);
        auto update = [t, label] {
            label->setText(shownCaption(t));
            label->setToolTip(PlainText::shownToolTip(t->toolTipText()));
            label->setEnabled(t->enabled());
            label->setVisible(t->visible());
        };
        update();
        connect(t, &BandTool::changed, label, update);
        m_statusLabels.insert(t, label);
    }
    // Takes up the remaining width, so that the labels stay together at the start of the bar.
    layout->addStretch(1);
    bar->addWidget(panel, 1);
    m_statusPanel = panel;
}

// ---------------------------------------------------------------- state

QWidget* BandRenderer::windowOf(const Band* band) const
{
    // Only toolbars and docks have a window of their own; for menu, status and popup bands the
    // result is null and callers skip them.
    if (QToolBar* tb = m_toolBars.value(band))
        return tb;
    if (QDockWidget* d = m_docks.value(band))
        return d;
    return nullptr;
}

// Reverse lookup by a plain search through both maps. Their keys are const pointers, and the cast
// gives back the modifiable band that the callers need.
Band* BandRenderer::bandOfWindow(const QObject* window) const
{
    for (auto it = m_toolBars.begin(); it != m_toolBars.end(); ++it)
        if (it.value() == window)
            return const_cast<Band*>(it.key());
    for (auto it = m_docks.begin(); it != m_docks.end(); ++it)
        if (it.value() == window)
            return const_cast<Band*>(it.key());
    return nullptr;
}

void BandRenderer::applyBand(Band* band)
{
    if (!m_window)
        return;
    Quiet q(m_quiet);
    // Menu and status bands have no entry in the window maps, so their visibility goes to the main
    // window's own bars.
    if (band == m_menuBand) {
        m_window->menuBar()->setVisible(band->visible());
        return;
    }
    if (band == m_statusBand) {
        m_window->statusBar()->setVisible(band->visible());
        return;
    }
    if (QWidget* w = windowOf(band)) {
        w->setWindowTitle(bandTitle(band));
        w->setVisible(band->visible());
    }
}

void BandRenderer::applyGeometry(Band* band)
{
    QWidget* w = windowOf(band);
    // One raised level is allowed because render() holds one while it places the bands. At two or
    // more the call comes from inside another guarded change and is dropped.
    if (!w || m_quiet > 1)
        return;
    Quiet q(m_quiet);
    const bool floating = band->dockingArea() == Band::DockFloating;
    if (auto* d = qobject_cast<QDockWidget*>(w)) {
        if (d->isFloating() != floating)
            d->setFloating(floating);
        // The dock is added again only if its area differs, since adding it anew would change its
        // place among its neighbours.
        if (!floating && m_window->dockWidgetArea(d) != dockWidgetArea(band->dockingArea()))
            m_window->addDockWidget(dockWidgetArea(band->dockingArea()), d);
    } else if (auto* tb = qobject_cast<QToolBar*>(w)) {
        if (!floating && !tb->isFloating() &&
            m_window->toolBarArea(tb) != toolBarArea(band->dockingArea()))
            m_window->addToolBar(toolBarArea(band->dockingArea()), tb);
    }
    // Position and size apply to top-level windows only; a docked one is laid out by the main
    // window.
    if (w->isWindow()) {
        // Left and Top place the outer frame; Width and Height include it.
        const QRect px =
            Twips::toPixels(QRect(band->left(), band->top(), band->width(), band->height()));
        const QSize frame = w->frameGeometry().size() - w->size();
        // The frame is subtracted because resize() sets the inner size: an outer 300x200 with a
        // frame of 8x30 gives 292x170, and never less than 1x1. A band without a positive size
        // keeps the window's current size but is still moved.
        if (px.width() > 0 && px.height() > 0)
            w->resize((px.size() - frame).expandedTo(QSize(1, 1)));
        w->move(px.topLeft());
    }
}

// Counterpart of applyGeometry(): reads dock side and rectangle from the window into the band, in
// twips.
void BandRenderer::syncFromWindows(Band* band)
{
    QWidget* w = windowOf(band);
    if (!w || !m_window)
        return;
    int dock = band->dockingArea();
    if (w->isWindow())
        dock = Band::DockFloating;
    else if (auto* d = qobject_cast<QDockWidget*>(w))
        dock = dockCodeOf(m_window->dockWidgetArea(d));
    else if (auto* tb = qobject_cast<QToolBar*>(w))
        dock = dockCodeOf(m_window->toolBarArea(tb));
    // A floating window is measured with its frame, as applyGeometry() expects on the way back; a
    // docked one is given by its global position and inner size.
    const QRect g =
        w->isWindow() ? w->frameGeometry() : QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    const QRect tw = Twips::fromPixels(g);
    band->setGeometryQuietly(dock, tw.x(), tw.y(), tw.width(), tw.height());
}

void BandRenderer::bandWindowMoved(Band* band)
{
    // A raised counter means that the move was made by this class, so it is not reported as the
    // user's.
    if (m_quiet || !m_model)
        return;
    // The band is updated first, so that handlers of the event read the new position.
    syncFromWindows(band);
    m_model->raiseBandMoved(band);
}

void BandRenderer::syncAll()
{
    if (!m_window || !m_model)
        return;
    for (auto it = m_toolBars.begin(); it != m_toolBars.end(); ++it)
        syncFromWindows(const_cast<Band*>(it.key()));
    for (auto it = m_docks.begin(); it != m_docks.end(); ++it)
        syncFromWindows(const_cast<Band*>(it.key()));
    // Remembered as already applied, so that the next render() does not restore the state just
    // saved.
    m_appliedState = m_window->saveState();
    m_model->setWindowState(m_appliedState);
}

// Looks for the first visible appearance of the tool: its actions in toolbars, menus and the menu
// bar, then its label, then its hosted window. The result is the top left corner on screen in
// twips, or a null point if nothing is visible.
QPoint BandRenderer::screenPosOf(const BandTool* tool) const
{
    QPoint px;
    bool found = false;
    for (const QPointer<QAction>& a : m_actions.values(tool)) {
        if (!a)
            continue;
        for (QObject* o : a->associatedObjects()) {
            if (auto* tb = qobject_cast<QToolBar*>(o)) {
                QWidget* w = tb->widgetForAction(a);
                if (w && w->isVisible()) {
                    px = w->mapToGlobal(QPoint(0, 0));
                    found = true;
                }
            } else if (auto* m = qobject_cast<QMenu*>(o); m && m->isVisible()) {
                // Entries of menus and menu bars are not widgets, so their position comes from the
                // rectangle the menu keeps for the action.
                px = m->mapToGlobal(m->actionGeometry(a).topLeft());
                found = true;
            } else if (auto* bar = qobject_cast<QMenuBar*>(o); bar && bar->isVisible()) {
                px = bar->mapToGlobal(bar->actionGeometry(a).topLeft());
                found = true;
            }
            if (found)
                break;
        }
        if (found)
            break;
    }
    if (!found) {
        QWidget* w = m_statusLabels.value(tool);
        if (!w)
            w = tool->hostedWindow();
        if (w && w->isVisible()) {
            px = w->mapToGlobal(QPoint(0, 0));
            found = true;
        }
    }
    return found ? QPoint(Twips::fromPixels(px.x()), Twips::fromPixels(px.y())) : QPoint();
}

// ---------------------------------------------------------------- user actions

QMenu* BandRenderer::createBandMenu(QWidget* parent)
{
    // The parent owns the menu. Without a model it is returned empty, not null.
    auto* menu = new QMenu(parent);
    if (!m_model)
        return menu;
    for (Band* b : m_model->Bands()) {
        if (b->kind() == Band::Popup || b->kind() == Band::MenuBar)
            continue;
        QAction* a = menu->addAction(bandTitle(b));
        a->setCheckable(true);
        a->setChecked(b->visible());
        // Ticking shows the band directly, but unticking raises the same close event as a dock's
        // close button, so both ways of closing take one route through the model. The band is held
        // weakly because it may go while the menu is open.
        connect(a, &QAction::triggered, this, [this, band = QPointer<Band>(b)](bool on) {
            if (!band || !m_model)
                return;
            if (on)
                band->setVisible(true);
            else if (band->visible())
                m_model->raiseBandClosed(band);
        });
    }
    const QString customize = m_model->interfaceString(33);
    // An empty caption leaves the customize entry out together with its separator.
    if (!customize.isEmpty()) {
        menu->addSeparator();
        connect(menu->addAction(customize), &QAction::triggered, this, [this] {
            if (m_model)
                m_model->raiseCustomizeRequest();
        });
    }
    return menu;
}

// Watches the main window and the band windows. Only a context menu request that is answered with
// the band menu is consumed; other events are passed on.
bool BandRenderer::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Close:
        // Reported only when the band still counts as visible and this class is not changing
        // windows itself, so a band hidden through the model raises no close event.
        if (auto* d = qobject_cast<QDockWidget*>(watched); d && !m_quiet && m_model) {
            if (Band* b = bandOfWindow(d); b && b->visible())
                m_model->raiseBandClosed(b);
        }
        break;
    case QEvent::Move:
        // Docked windows also get move events when the layout shifts, and isWindow() lets only
        // floating ones through.
        if (auto* w = qobject_cast<QWidget*>(watched); w && w->isWindow() && w != m_window) {
            if (Band* b = bandOfWindow(w))
                bandWindowMoved(b);
        }
        break;
    case QEvent::ContextMenu: {
        if (!m_window)
            break;
        const QPoint global = static_cast<QContextMenuEvent*>(event)->globalPos();
        bool ours = watched == m_window->menuBar() || watched == m_window->statusBar() ||
                    qobject_cast<QToolBar*>(watched);
        if (auto* d = qobject_cast<QDockWidget*>(watched))
            // Over the title, not over the window that the dock hosts.
            ours = !d->widget() || !d->widget()->geometry().contains(d->mapFromGlobal(global));
        else if (watched == m_window.data())
            // The gaps between the bands; events from the windows inside pass.
            ours = m_window->childAt(m_window->mapFromGlobal(global)) == nullptr;
        // For a toolbar or dock the event is taken only if the window belongs to a rendered band;
        // others on the main window keep their own handling.
        if (ours && (watched == m_window.data() || bandOfWindow(watched) ||
                     watched == m_window->menuBar() || watched == m_window->statusBar())) {
            QMenu* menu = createBandMenu(m_window);
            // popup() returns at once, so the menu has to delete itself on closing, or each
            // request would leave one behind as a child of the window.
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(global);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void BandRenderer::showCustomizeDialog(int mode)
{
    if (!m_model || !m_window)
        return;
    // exec() is modal and returns once the dialog is closed, so the dialog can live on the stack.
    BandCustomizeDialog dlg(m_model, mode, m_window);
    dlg.exec();
}

QMenuBar* BandRenderer::menuBar() const
{
    // Asking QMainWindow for its menu bar creates one if there is none, so it is asked only when a
    // menu band was built.
    return m_menuBand && m_window ? m_window->menuBar() : nullptr;
}

QToolBar* BandRenderer::toolBar(const QString& bandName) const
{
    // Null comes back for an unknown name as well as for a band of another kind, since only
    // toolbars are in this map.
    Band* b = m_model ? m_model->findBand(bandName) : nullptr;
    return b ? m_toolBars.value(b) : nullptr;
}

QDockWidget* BandRenderer::dockWidget(const QString& bandName) const
{
    Band* b = m_model ? m_model->findBand(bandName) : nullptr;
    return b ? m_docks.value(b) : nullptr;
}

QAction* BandRenderer::actionOf(const BandTool* tool) const
{
    const QList<QAction*> all = actionsOf(tool);
    return all.isEmpty() ? nullptr : all.first();
}

QList<QAction*> BandRenderer::actionsOf(const BandTool* tool) const
{
    QList<QAction*> out;
    const auto values = m_actions.values(tool);
    // values() lists the latest insertion first; report them in build order.
    for (auto it = values.rbegin(); it != values.rend(); ++it)
        if (*it)
            out.append(*it);
    return out;
}

QLabel* BandRenderer::statusLabelOf(const BandTool* tool) const
{
    // Covers labels on toolbars as well as those on the status bar, since both builders enter them
    // in this map.
    return m_statusLabels.value(tool);
}
