#pragma once

#include "consoles/ConsoleSlots.h"
#include "page/RunActions.h"
#include "skin/SkinWindow.h"

#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

class ConsoleHost;
class FlexGrid;
class QAbstractButton;
class QMouseEvent;
class SMButton;

// The frame that every run-time console window shares, the consoles and
// their side windows alike. What a window adds of its own goes into its own
// class; what more than one console needs belongs here.
//
// ConsoleWindow: a borderless tool window that takes its picture, outline,
// buttons, labels and grids from one skin node (LoadSkin, then shape); the
// clicks of its skin buttons reach skinButtonClick() and, by default,
// button() with the button's skin object id; setOwnerWindow() keeps it above
// the main window.
//
// ConsoleFrame (a console): dragging by its background and its labels (and
// its grids when it hooks them), the windows that follow a drag
// (dragFollowers), the side windows brought up with it on activation
// (activated, guarded against nested activations), its position per project
// (readPosition/writePosition in a section of the project's position file),
// where it opens and how it and its windows are kept on the screen
// (placeOpening, keepOnScreen) and the showing of a side window beside it
// (showBeside).
//
// ConsoleSideWindow: a side window of one console; activating it brings its
// console up, which brings the console's side windows along.
//
// SlidingSideWindow: a side window that slides out from behind its console
// and back, at the offsets its skin node gives.
//
// SlotConsole and SlotSideWindow: the consoles kept once per gateway in a
// slot of a registry (ConsoleSlots) with their side windows in the same slot
// of registries of their own: the console's slot names its position section,
// closing only hides it, and it unloads only while the run-time windows are
// unloaded for good (glExiting). One lifecycle serves them all: the run
// start's binding makes a console in a slot (BindSlotConsole,
// MakeSlotConsole, setUpInSlot), its side windows are made in their slots
// (LoadSideWindow), follow it, come up, close and unload with it by the
// tables it names (addSideTable), and its refresh runs once a second from its
// load to its unload (startRefresh, refresh).

// The control arrays the skin loader fills (grid, smbutton, label) and the
// pictures of the check lists (imgchecked, imgunchecked), as a window takes
// them; a skin entry of an array the window does not take is passed over.
enum SkinArray : int
{
    SkinGrids = 1,
    SkinButtons = 2,
    SkinLabels = 4,
    SkinCheckPictures = 8,
    AllSkinArrays = SkinGrids | SkinButtons | SkinLabels | SkinCheckPictures,
};
// Adds to the window the arrays and pictures named in arrays (SkinArray
// values), before its skin is loaded.
void addSkinArrays(SkinWindow& window, int arrays = AllSkinArrays);

class ConsoleWindow : public SkinWindow
{
    Q_OBJECT
public:
    // windowName: the window's name (also its position section where it has
    // one); skinNode: the XPath of its skin node.
    ConsoleWindow(const QString& windowName, const QString& skinNode);

    const QString& skinNode() const { return m_skinNode; }

    // Applies the skin node: picture into picSkin, the node's transparent
    // colour into lcTransparentColor, the buttons, labels and grids made.
    void LoadSkin();
    // Gives the window its picture and cuts its outline out of it: every
    // pixel but the shape colour (magenta, or lcTransparentColor; a colour
    // below 1 stands for the picture's top-left pixel, stored back).
    void shape(bool magenta = false);
    // The window stays above owner (nullptr: a window of its own).
    void setOwnerWindow(QWidget* owner);
    // Connects the clicks of every skin button (elements 1 and up of the
    // smbutton array) to skinButtonClick() and their double clicks to
    // skinButtonDoubleClick(). Run once after LoadSkin.
    void connectSkinButtons();
    // See the free addSkinArrays.
    void addSkinArrays(int arrays = AllSkinArrays) { ::addSkinArrays(*this, arrays); }
    // The elements the skin loader made (element 1 and up) of the arrays
    // named, array by array.
    QList<QWidget*> skinControls(const QStringList& arrays) const;

    // A skin control by object id and element number; null when the skin
    // has none.
    QWidget* control(int objectId, int element = 0) const;
    FlexGrid* grid(int objectId) const;
    SMButton* skinButton(int objectId) const;

    // The skin node's transparent colour.
    int lcTransparentColor = 0;

    // The shape colour of the windows that cut their outline on magenta.
    static constexpr int Magenta = 0xFF00FF;

protected:
    // The skin node of the next LoadSkin (a window that takes one of several).
    void setSkinNode(const QString& node) { m_skinNode = node; }
    // A click on a skin button; the default passes its object id to button().
    virtual void skinButtonClick(QAbstractButton* b);
    virtual void button(int /*objectId*/) {}
    // A double click on a skin button; nothing by default.
    virtual void skinButtonDoubleClick(SMButton* /*b*/) {}

private:
    QString m_skinNode;
};

class ConsoleFrame : public ConsoleWindow
{
    Q_OBJECT
public:
    using ConsoleWindow::ConsoleWindow;

    // Shows the console and brings it to the front; its activation brings
    // its side windows along. A console that opens (was hidden) comes where
    // placeOpening puts it.
    virtual void Show();
    // Where the console opens, with the windows that follow it: without a
    // place of its own beside what opened it, else centred on the main
    // window, clear of the banner, on the screen slid out as well where there
    // is room for that (openingPlace over reaches()), its own place from then
    // on; with a place of its own it moves as keepOnScreen moves it.
    void placeOpening();
    // Moves the console, with the windows that follow it, by the least
    // amount that puts it and them on the screen: its sliding side windows
    // at both their places (slid in and slid out), every other follower
    // shown where it is; where they do not fit, as they lie now; else the
    // console alone. Nothing when they are on the screen already.
    void keepOnScreen();

    // The drag steps, with screen positions: a press with the left button
    // (code 1) starts a drag, any other press or a release ends it; each move
    // of a drag moves the console and its followers by the pointer's
    // movement since the previous one.
    void dragPress(int button, QPoint global);
    void dragMove(QPoint global);
    void dragRelease();

    // The position section's TOP and LEFT, each pulled into the screen; a
    // missing or empty key keeps that coordinate. Nothing without a project
    // file.
    void readPosition(const QString& section);
    // Writes TOP and then the left coordinate under leftKey (keys compare
    // without regard to letter case: "left" and "LEFT" are one key).
    void writePosition(const QString& section,
                       const QString& leftKey = QStringLiteral("LEFT")) const;
    // Shows a side window (one of the followers) at the console's right, or
    // at its left when it would pass the screen's right edge and has room
    // there, topOffset pixels below the console's top; then the console and
    // its windows are kept on the screen.
    void showBeside(QWidget* side, int topOffset);

    // The screen rectangle of what opens the console (a widget clicked, a
    // banner button): a console without a place of its own opens beside it.
    void openFrom(const QRect& opener) { m_opener = opener; }
    const QRect& opener() const { return m_opener; }
    // What the console and the windows that move with it take on the screen,
    // relative to its top-left corner, largest first: with its sliding side
    // windows both slid in and slid out, then as they lie now (each at the
    // place it is slid to), then the console alone; the other followers
    // count where they are, while shown.
    QList<QRect> reaches() const;

protected:
    // Presses on the skin labels, and on the grids when grids is true, drag
    // the console as presses on its background do. Run once after LoadSkin.
    void hookDragControls(bool grids);
    // The windows that move with the console in a drag, in order.
    virtual QList<QWidget*> dragFollowers() const { return {}; }
    // Whether activation brings the side windows along now.
    virtual bool activationEnabled() const { return true; }
    // The activation's own steps: by default the visible followers are
    // raised. The console raises itself afterwards.
    virtual void activated();
    // The activation step when it is enabled, guarded against nesting.
    void activate();
    // A mouse press on a hooked grid; true when the console took it.
    virtual bool gridPress(FlexGrid* /*grid*/, QMouseEvent* /*e*/) { return false; }

    bool event(QEvent* e) override;
    // An opening (not the window system's showing again) runs placeOpening.
    void showEvent(QShowEvent* e) override;
    // Moves the console and its followers by delta (see moveFollowers).
    void moveGroup(QPoint delta);
    // The followers after the console moved by delta to consoleAt: a sliding
    // side window to the place it is slid to beside the console, wherever it
    // was recorded last; any other by delta.
    void moveFollowers(QPoint delta, QPoint consoleAt);
    // A console placed by the window system (no place of its own) carries its
    // followers along, so they keep their places beside it, and then moves
    // as keepOnScreen moves it.
    void moveEvent(QMoveEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    bool m_dragging = false;
    bool m_moving = false;
    bool m_activating = false;
    QPoint m_dragLast;
    QRect m_opener;
};

class ConsoleSideWindow : public ConsoleWindow
{
    Q_OBJECT
public:
    ConsoleSideWindow(ConsoleFrame& console, const QString& windowName, const QString& skinNode);

    ConsoleFrame& console() const { return m_console; }

protected:
    // Whether activating the window brings its console up now.
    virtual bool raisesConsole() const { return true; }
    virtual void deactivated() {}
    bool event(QEvent* e) override;

private:
    ConsoleFrame& m_console;
    bool m_activating = false;
};

class SlidingSideWindow : public ConsoleSideWindow
{
    Q_OBJECT
    Q_PROPERTY(double lcTop_Hidden MEMBER lcTop_Hidden)
    Q_PROPERTY(double lcTop_Exposed MEMBER lcTop_Exposed)
    Q_PROPERTY(double lcLeft_Hidden MEMBER lcLeft_Hidden)
    Q_PROPERTY(double lcLeft_Exposed MEMBER lcLeft_Exposed)
public:
    using ConsoleSideWindow::ConsoleSideWindow;

    // Offsets of the top-left corner from the console's, in twips, slid in
    // (hidden) and slid out (exposed); the skin loader sets them by name.
    double lcTop_Hidden = 0, lcTop_Exposed = 0, lcLeft_Hidden = 0, lcLeft_Exposed = 0;
    bool lcExpand = false;

    // One jump to the place worked out from the console's place now.
    void slideIn();
    void slideOut();
    // The slide button (23): a window slid out brings its console up and
    // slides in; one slid in slides out, and the console and its windows are
    // kept on the screen (keepOnScreen).
    void slide();
    // Where the window is slid in and slid out, in screen pixels, beside its
    // console where it is now.
    QPoint hiddenPos() const { return hiddenPos(console().pos()); }
    QPoint exposedPos() const { return exposedPos(console().pos()); }
    // The same beside the console with its top-left corner at consoleAt, and
    // the one of them that the window is slid to (lcExpand).
    QPoint hiddenPos(QPoint consoleAt) const;
    QPoint exposedPos(QPoint consoleAt) const;
    QPoint slidPos(QPoint consoleAt) const
    {
        return lcExpand ? exposedPos(consoleAt) : hiddenPos(consoleAt);
    }
    // The list window's buttons 15 and 16 (its grid one row up or down; none
    // without the grid) and 23; false for any other object.
    bool listButton(int objectId, FlexGrid* grid);

protected:
    // A window on the console's left slides out to the console's Left minus
    // the exposed offset.
    virtual bool opensLeft() const { return false; }

private:
    // The slide button's arrow points where its click moves the window: the
    // skin's picture while the window is in, turned round while it is out.
    void turnSlideArrow();
    QPixmap m_outArrow, m_backArrow;
};

class SlotSideWindow;

class SlotConsole : public ConsoleFrame, public virtual IGatewayBound
{
    Q_OBJECT
public:
    SlotConsole(ConsoleHost& host, const QString& windowName, const QString& skinNode);
    // Side windows still in the console's slot (a console deleted without
    // its unload) go with it.
    ~SlotConsole() override;

    // IGatewayBound
    QString ServerIp() const override { return m_serverIp; }
    QString PwdOpen() const override { return m_pwdOpen; }
    // Shown, it brings its side windows up with it, as its activation does
    // (a window system may not activate a tool window it maps).
    void Show() override;
    void Own() override;
    void setOpener(const QRect& screenRect) override { openFrom(screenRect); }

    // Set once, when the run start makes the console: the gateway as the
    // run start claims it and the host the console talks to.
    void setGateway(const QString& ServerIp, const GatewayKey& gateway);
    // The console of that gateway, however discovery moves its host.
    bool servesGateway(const GatewayKey& key) const override { return key == m_gateway; }
    // A console of a gateway reached by system address takes the host
    // discovery found (the placeholder host until then).
    void followHost(const QString& ServerIp) override;

    // The run start's steps for a console just made for a slot: its gateway
    // (setGateway), its slot, what it takes of its gateway (gatewayTaken),
    // its stored place (ReadPos) and its side windows (LoadSubForm).
    void setUpInSlot(int slot, const QString& ServerIp, const GatewayKey& gateway);

    // The console's slot in its registry: its side windows' slot and the
    // suffix of its position section.
    int lcPointerC = 0;
    // Set by the close: activations bring nothing up until it is opened again.
    bool lcClosed = false;

    // "<window name>_<slot>".
    QString positionSection() const;
    // The stored place of the slot, pulled into the screen.
    void ReadPos();
    // Hides the console and its side windows (each as closeWithConsole
    // closes it), the main window taking the focus; they stay loaded.
    virtual void CloseMe();
    // Refused (false, nothing changes) unless glExiting is set: then the
    // refresh stops, the console's own steps run (unloadOwn), the position
    // is saved (when the console has one: a stored one or one it was shown
    // at), the side windows are taken from their slots and unloaded (each as
    // unloadWithConsole unloads it, then let go by letGo), and unloaded() is
    // emitted. The owner deletes the console.
    bool Unload();
    bool isUnloaded() const { return m_unloaded; }

    ConsoleHost& host() const { return m_host; }
    // The refresh of a console that has one: every second from its load
    // (startRefresh) to its unload.
    QTimer& refreshTimer() { return m_refresh; }

signals:
    void unloaded();

protected:
    bool activationEnabled() const override { return !lcClosed && !m_unloaded; }
    // Names a table of the console's side windows (the console's own is the
    // one in its slot), in the order they come up with it: the side windows
    // follow its drags, come up with it (those that showsWithConsole), close
    // and unload with it.
    template <class W> void addSideTable(ConsoleSlots<W>& table)
    {
        m_sideTables.push_back({[this, &table] { return table.at(lcPointerC); },
                                [this, &table] { return table.take(lcPointerC); }});
    }
    // The side windows in the console's slot, in the order of their tables.
    QList<SlotSideWindow*> sideWindows() const;
    QList<QWidget*> dragFollowers() const override;
    // The side windows that showsWithConsole are shown and raised in turn.
    void activated() override;
    // The frame steps of the console's load: its skin, its outline cut on
    // magenta, its skin buttons connected and the drags by its labels (and
    // grids where grids) hooked.
    void loadFrame(bool grids);
    // Starts the refresh: each tick stops it, runs refresh() and starts it
    // again unless the console has been unloaded meanwhile.
    void startRefresh() { m_refresh.start(); }
    // One refresh as a tick runs it (the console's tmrRefresh_Timer).
    void refreshTick();
    virtual void refresh() {}
    // What the console takes of its gateway once it is set (its title...).
    virtual void gatewayTaken() {}
    // The console's own unload steps (a recording, a grabber).
    virtual void unloadOwn() {}
    // Lets a side window taken from its slot at the unload go: deleted once
    // the events being handled are through.
    virtual void letGo(SlotSideWindow* w);
    // The window system's close only hides, as the close button does.
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    // After followHost moved the console to another host.
    virtual void hostChanged() {}

private:
    struct SideTable
    {
        std::function<SlotSideWindow*()> at, take;
    };

    ConsoleHost& m_host;
    QString m_serverIp, m_pwdOpen;
    GatewayKey m_gateway;
    bool m_unloaded = false;
    bool m_everShown = false;
    QTimer m_refresh;
    std::vector<SideTable> m_sideTables;
};

// A side window of a slot console. Its tag is the console's slot; it raises
// the console on activation only once lcNotActivate is cleared (by the
// console's opening on a device, and by a deactivation where clearsOnDeactivate).
class SlotSideWindow : public SlidingSideWindow
{
    Q_OBJECT
    Q_PROPERTY(QString Tag READ tag)
public:
    SlotSideWindow(SlotConsole& console, const QString& windowName, const QString& skinNode,
                   bool clearsOnDeactivate);

    SlotConsole& slotConsole() const { return m_console; }
    QString tag() const { return QString::number(m_console.lcPointerC); }

    // The frame steps of a side window's load: its skin, its outline cut on
    // magenta, its skin buttons connected, the activation lock on and the
    // main window as its owner.
    void loadFrame();

    // What the console's opening, close and unload do to the window: it is
    // shown with its console (when showsWithConsole), hidden and marked slid
    // in by the close, hidden by the unload.
    virtual bool showsWithConsole() const { return true; }
    virtual void closeWithConsole();
    virtual void unloadWithConsole() { hide(); }

    bool lcNotActivate = true;

protected:
    bool raisesConsole() const override { return !lcNotActivate; }
    void deactivated() override;

private:
    SlotConsole& m_console;
    bool m_clearsOnDeactivate;
};

// The run start's console of a slot: made for the tables, set up in the slot
// (setUpInSlot) and, when owned, given the main window as its owner before it
// is first shown.
template <class C, class T>
C* MakeSlotConsole(ConsoleHost& host, T& tables, int slot, const QString& ServerIp,
                   const IGatewayBound::GatewayKey& gateway, bool owned)
{
    auto* c = new C(host, tables);
    c->setUpInSlot(slot, ServerIp, gateway);
    if (owned)
        c->Own();
    return c;
}

// The run start's binding of a widget to the console of its gateway in table:
// the console that serves the gateway, or one made (MakeSlotConsole) in the
// first free slot up to the tables' limit; none when every slot is taken.
template <class C, class T>
C* BindSlotConsole(ConsoleHost& host, T& tables, ConsoleSlots<C>& table, const QString& ServerIp,
                   const IGatewayBound::GatewayKey& gateway, bool owned)
{
    return BindToConsole<C>(table, T::limit(), gateway, [&](int slot) {
        return MakeSlotConsole<C>(host, tables, slot, ServerIp, gateway, owned);
    });
}

// The console's side window of its slot in table: made for the console and
// put in the slot when the slot has none, then slid in.
template <class W, class C> W* LoadSideWindow(ConsoleSlots<W>& table, C& console)
{
    W* w = table.at(console.lcPointerC);
    if (!w) {
        w = new W(console);
        table.put(console.lcPointerC, w);
    }
    w->slideIn();
    return w;
}

// Unloads the console for good (glExiting set meanwhile) and deletes it;
// nothing for none.
void unloadForGood(SlotConsole* console);
// The same for the console of one slot, whose slot is emptied first, and for
// every console of the table (the run stop and the exit).
template <class C> void UnloadSlotConsole(ConsoleSlots<C>& table, int slot)
{
    unloadForGood(table.take(slot));
}
template <class C> void UnloadSlotConsoles(ConsoleSlots<C>& table)
{
    for (int slot = 1; slot < table.size(); ++slot)
        UnloadSlotConsole(table, slot);
}

// Top-left corners in twips.
QPoint twipsPos(const QWidget* w);
void moveToTwips(QWidget* w, double left, double top);

// The mouse button code of the old platform: 1 left, 2 right, 4 middle.
int mouseButtonCode(Qt::MouseButton b);

// Whether a row of the grid lies wholly in its view, measured on the grid's
// own height (a window not shown yet has no laid-out viewport).
bool rowInView(const FlexGrid* grid, int row);

// Scroll buttons 15 and 16 of a window are shown when not every row from
// the first to lastRow is visible (lastRow past the grid's rows: more
// entries than rows); with no rows they are hidden.
void showScrollButtons(QWidget* window, FlexGrid* grid, int lastRow);
