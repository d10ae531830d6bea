#pragma once

#include <QHash>
#include <QList>
#include <QMultiHash>
#include <QObject>
#include <QPointer>
#include <QSet>

class Band;
class BandModel;
class BandTool;
class QAction;
class QBoxLayout;
class QDockWidget;
class QLabel;
class QMainWindow;
class QMenu;
class QMenuBar;
class QToolBar;
class QWidget;

// Shows a BandModel in a QMainWindow: the menu bar band as its QMenuBar,
// popup bands as QMenus of the tools that open them, toolbars as QToolBars,
// docking bands as QDockWidgets holding the hosted windows of their tools
// (and of their child bands), and the status band as labels in the status
// bar. Tool changes show at once; changes of the structure (tools or bands
// added, removed or loaded) are rebuilt at the next turn of the event loop
// or at RecalcLayout. Clicks, closing, moving and the band menu are reported
// through the model's signals. A tool's shortcut is bound once per master
// tool on the window and runs the first of its shown instances that is
// visible and enabled, as a click on it would; menu entries show the key.
class BandRenderer : public QObject
{
    Q_OBJECT

public:
    BandRenderer(BandModel* model, QMainWindow* window, QObject* parent = nullptr);
    ~BandRenderer() override;

    // Rebuilds every window of the model now.
    void render();

    QMenuBar* menuBar() const;
    QToolBar* toolBar(const QString& bandName) const;
    QDockWidget* dockWidget(const QString& bandName) const;
    // The first action shown for a tool (toolbar button or menu entry).
    QAction* actionOf(const BandTool* tool) const;
    QList<QAction*> actionsOf(const BandTool* tool) const;
    QLabel* statusLabelOf(const BandTool* tool) const;
    // The menu of the bands (show or hide, customise), as the right mouse
    // button offers it over the bands. The caller owns it.
    QMenu* createBandMenu(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void scheduleRebuild();
    void clearRendered();
    void buildMenuBar(Band* band);
    void buildToolBar(Band* band);
    void buildDock(Band* band);
    void buildStatus(Band* band);
    void addDockContent(Band* band, QBoxLayout* layout);
    QAction* makeAction(BandTool* tool, QSet<const Band*>& path);
    QMenu* makeMenu(const QString& title, const QList<BandTool*>& tools, QSet<const Band*>& path);
    QAction* makeSeparator(BandTool* tool);
    void bindShortcuts();
    void shortcutPressed(BandTool* master);
    void placeHosted(BandTool* tool, QBoxLayout* layout);
    void updateAction(BandTool* tool, QAction* action);
    void triggered(BandTool* tool, QAction* action);
    void applyBand(Band* band);
    void applyGeometry(Band* band);
    void syncFromWindows(Band* band);
    void bandWindowMoved(Band* band);
    void syncAll();
    QWidget* windowOf(const Band* band) const;
    Band* bandOfWindow(const QObject* window) const;
    QPoint screenPosOf(const BandTool* tool) const;
    void showCustomizeDialog(int mode);

    QPointer<BandModel> m_model;
    QPointer<QMainWindow> m_window;
    QPointer<QObject> m_generation; // owns the actions of one build
    QList<QPointer<QMenu>> m_menus;
    QList<QPointer<QAction>> m_shortcuts; // one per master tool with a key
    QHash<const Band*, QPointer<QToolBar>> m_toolBars;
    QHash<const Band*, QPointer<QDockWidget>> m_docks;
    QHash<const Band*, QPointer<QWidget>> m_childPanels; // child bands inside a dock
    QMultiHash<const BandTool*, QPointer<QAction>> m_actions;
    QHash<const BandTool*, QPointer<QLabel>> m_statusLabels;
    QList<QPointer<QWidget>> m_hostedPlaced;
    QPointer<QWidget> m_statusPanel;
    QPointer<Band> m_menuBand;
    QPointer<Band> m_statusBand;
    QByteArray m_appliedState;
    bool m_dirty = false;
    bool m_scheduled = false;
    int m_quiet = 0; // >0 while the renderer itself moves or shows windows
};
