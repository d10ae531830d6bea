#pragma once

#include "buslink/RunSheets.h"
#include "consoles/ConsoleFrame.h"
#include "page/RunActions.h"

#include <QPointer>
#include <QTimer>
#include <QVector>
#include <functional>

class ConsoleHost;
class FlexGrid;
class GatewayConsole;

// What sets one console of gateways apart from the other: its window name
// (also the section of the position file), its skin nodes, the widgets it
// lists and the skin objects and colours that differ.
struct GatewayConsoleKind
{
    const char* windowName; // "frmCarichi"
    const char* listName;   // "frmLstCarichi"
    const char* mainNode;   // "//synoptic/energy_console/main"
    const char* listNode;   // "//synoptic/energy_console/right_window"
    RunKind kind;           // the kind of the widgets it lists
    int consoleGridId;      // the grid scrolled by buttons 15 and 16
    int listGridId;         // the list window's gateway grid
    bool consoleMagenta;    // the console's region colour is magenta, not the skin's
    bool listMagenta;       // the same for the list window
};

// The list window beside a console: the console's gateways in a grid; it
// slides out from behind the console and back (button 23), and a click in
// the gateway column switches the console to that gateway.
class ConsoleListWindow : public SlidingSideWindow
{
    Q_OBJECT
public:
    ConsoleListWindow(GatewayConsole& owner, const GatewayConsoleKind& kind);

    FlexGrid* gatewayGrid() const;
    // The buttons' action by object id (15, 16, 23).
    void button(int objectId) override;
    // A click on a cell of the gateway grid.
    void gridClick(int row, int col);

private:
    GatewayConsole& m_owner;
    const GatewayConsoleKind& m_kind;
};

// The single consoles switched from gateway to gateway (the loads', the
// burglar-alarm unit's and the gateways'), on the console frame: its
// position kept per project in the section of its window name, its list
// window (which follows a drag), the button dispatch by skin object id, the
// gateway list and the switch between gateways. Load() must run once after
// construction.
class GatewayConsole : public ConsoleFrame, public IGatewayConsole
{
    Q_OBJECT
public:
    // One gateway of the hidden gateway list.
    struct Item
    {
        QString text;
        int tag = 0; // the index of its representative
        QString key; // "ITEM_" and the tag
        bool selected = false;
    };

    GatewayConsole(ConsoleHost& host, const GatewayConsoleKind& kind);
    ~GatewayConsole() override;

    // The load step: skin, shape, stored position, list window, gateway list.
    void Load();
    // Saves the position, closes the list window and the console. Emits
    // unloaded(); the owner deletes the window.
    void Unload();

    // IGatewayConsole
    void ChageWS(const QString& ServerIp, const QString& PwdOpen) override;
    void setLcStop(bool stop) override { lcStop = stop; }
    void ReposAll() override;
    void tmrRefresh_Timer() override = 0;
    void Show() override;
    void Own() override;
    void setOpener(const QRect& screenRect) override { openFrom(screenRect); }

    void CloseMe();
    // The item-click member of the hidden list: its representative becomes
    // the current one (the load console also selects the item).
    virtual void itemClick(const Item* item);

    bool lcStop = false;
    bool lcPositioned = false;
    bool isUnloaded() const { return m_unloaded; }

    const GatewayConsoleKind& kind() const { return m_kind; }
    ConsoleListWindow* listWindow() const { return m_list; }
    const QVector<Item>& items() const { return m_items; }
    const Item* itemByKey(const QString& key) const;
    void selectItem(const QString& key);
    // The text of the selected item, empty when none is.
    QString selectedText() const;
    // A widget the console keeps; it may go while the console stays.
    struct Unit
    {
        QPointer<QObject> container, object;
        RunElement element() const;
    };
    // The representatives, element 0 unused.
    const QVector<Unit>& representatives() const { return m_units; }
    RunElement current() const { return m_current.element(); }
    bool hasCurrent() const { return !m_current.object.isNull(); }
    QTimer& refreshTimer() { return m_timer; }
    // The position file of the current project; empty without a project file.
    static QString positionFile();

    // The host and password of the current gateway, read once for a walk
    // over the sheets; a widget matches when both are equal.
    struct GatewayMatch
    {
        bool valid = false;
        QString ip, pwd;
        bool operator()(const RunElement& e) const;
    };
    GatewayMatch currentGateway() const;
    // The console's widgets of one sheet in array order, templates left out.
    QVector<RunElement> widgetsOf(int slot) const;
    // The first widget of the current gateway, in sheet and array order,
    // that passes the test; none off the local network or without a current
    // gateway.
    RunElement firstOnLan(const std::function<bool(const RunElement&)>& test) const;
    // The button dispatch by object id.
    void button(int objectId) override;

signals:
    void unloaded();

protected:
    // The console's own steps of the load, after the skin and before shaping.
    virtual void loadSettings() {}
    // The text of a new gateway's item (its control characters are taken out).
    virtual QString itemText(const RunElement& representative) const = 0;
    // Buttons other than 1, 15 and 16.
    virtual void ownButton(int /*objectId*/) {}
    // Buttons 15 (step -1) and 16 (step 1) on the console's own grid.
    virtual void scrollConsoleGrid(FlexGrid* grid, int step);
    // Whether ReposAll and the activation show the list window.
    virtual bool showsList() const { return true; }
    // Whether the refresh timer is re-armed (lcStop is False).
    void rearm();

    ConsoleHost& host() const { return m_host; }

    // The frame: the list window follows a drag; activation shows it (when
    // the console shows it) once the console has laid itself out.
    QList<QWidget*> dragFollowers() const override;
    bool activationEnabled() const override { return lcPositioned; }
    void activated() override;

private:
    void buildGatewayList();
    void fillGatewayGrid();

    ConsoleHost& m_host;
    const GatewayConsoleKind& m_kind;
    QPointer<ConsoleListWindow> m_list;
    QVector<Unit> m_units;
    QVector<Item> m_items;
    Unit m_current;
    QTimer m_timer;
    bool m_inRepos = false;
    bool m_unloaded = false;
};
