#pragma once

#include "shell/CommandTable.h"
#include "shell/ShellLayout.h"
#include "shell/ShellServices.h"
#include "skin/SkinCallback.h"

#include <QMainWindow>
#include <QPointer>
#include <memory>
#include <optional>

class APPConfig;
class Band;
class BandModel;
class BandRenderer;
class BandTool;
class BannerStrip;
class ImpiantoZBL20;
class QMdiArea;
class QMdiSubWindow;
class QTimer;
class ShellPageHost;
class ShellRunHost;
class ShellRunSheets;
class frmWait;
class frmWork;
enum class StopCause;

// The main window: the parent of every sheet window, the owner of the band
// model that carries all menus, toolbars, docked panes and the status band,
// of the plant control, of the banner strip shown in run mode and of the two
// run-mode timers. Every menu entry and toolbar button reaches its command
// through ab_ToolClick by the tool's name; other parts run commands the same
// way.
class MDIForm1 : public QMainWindow, public ISkinTarget
{
    Q_OBJECT

public:
    explicit MDIForm1(QWidget* parent = nullptr);
    ~MDIForm1() override;

    // The load of the window: bands, settings, language menu, texts and
    // placement, leaving the shell in design mode. Opens no project.
    void MDIForm_Load();
    // Docks the service window (with /LOG only), the sheet tree and the
    // property window into their bands.
    void BindFormToAB();

    // The command dispatcher: runs the command named by the tool, then clears
    // the selection of the active sheet unless the command keeps it. A null
    // tool selects no command.
    void ab_ToolClick(BandTool* Tool);
    // A tool of a band by name (nullptr when the layout lacks it), and the
    // master tool of a name from the collection of all tools.
    BandTool* bandTool(const QString& band, const QString& tool) const;
    BandTool* anyTool(const QString& tool) const;
    // Runs a tool as a click would: ab_ToolClick with the tool looked up.
    void runTool(const QString& band, const QString& tool);
    void runTool(const QString& tool);

    // The run layout (Action true) or the design layout (Action false and
    // OnlyStop false); Action false with OnlyStop true keeps the layout.
    void BloccaMdi(bool Action, bool OnlyStop);
    void BlockSplit() {}
    void PosReg() {}
    void LoadresStringsAB();
    void UncheckInsertTools();
    // The recent-project entries of the File menu, from FileCfg.
    void applyRecentFiles();

    // A change of skin: unpacks the named skin (text 1541 with the name when
    // the default skin takes its place), stores it as the current skin and
    // re-skins the sheets, the consoles and, in run mode, the banner.
    void ChangeSkin(const QString& skinName);

    // The skin callback for the banner ("//synoptic/banner").
    int skinArgCount() const override { return 8; }
    bool SetProp(const SkinProp& prop) override;

    // Run-mode banner actions.
    void ShowRemoteControl();
    // The alarm list; opened the first time it opens beside opener (a
    // screen rectangle: what the user clicked), clear of the banner.
    void LoadAllarmi(const QRect& opener = {});
    // Opens a web address in the user's browser.
    void OpenURL(const QString& URL);
    // Starts companion function n (0 or 1) with " /nosplash".
    void startFunction(int n);

    // The sheet shown (the active child window); nullptr with no sheet, and
    // while the window of the last one shown is closed.
    QWidget* ActiveForm() const;
    QMdiArea* mdiArea() const { return m_mdi; }
    // Puts a sheet into the work area in a window of its own, hidden. A sheet
    // belongs to the project, not to its window: the window's close (its close
    // box, Ctrl+W, the Close of its menu) hides it with the sheet and takes
    // the selection off the sheet; showing the sheet brings it back as it
    // was. Only deleteSheet takes a sheet away.
    QMdiSubWindow* addSheetWindow(QWidget* sheet);
    // Deletes a sheet with its window: the window is taken out of the work
    // area and deleted, and the sheet with it (a sheet outside the work area
    // is deleted alone).
    void deleteSheet(QWidget* sheet);

    // The main window's caption and the version text of the configuration.
    static QString captionOf(const APPConfig& config);
    static QString versionTextOf(const APPConfig& config);
    // The layout files in the system folder of the data folder.
    static QString factoryLayoutPath();
    static QString userLayoutPath();
    // Writes the program's factory layout into the system folder when it is
    // missing or differs; false when it cannot be written.
    static bool installFactoryLayout();
    // Saves the user's layout at exit (the design layout first); nothing with
    // /LOG or in run mode; after a language change the file is deleted.
    void saveUserLayout();

    // The parts that plug in. The main window keeps them; until a part is
    // installed a stand-in takes its place.
    void setProjectFiles(std::unique_ptr<ShellProjectFiles> p);
    void setClipboard(std::unique_ptr<ShellClipboard> p);
    void setNavigator(std::unique_ptr<ShellNavigator> p);
    void setPropertyWindow(std::unique_ptr<ShellPropertyWindow> p);
    void setValidation(std::unique_ptr<ShellValidation> p);
    void setConsoles(std::unique_ptr<ShellConsoles> p);
    void setPlantImport(std::unique_ptr<ShellPlantImport> p);
    void setDialogs(std::unique_ptr<ShellDialogs> p);
    ShellProjectFiles& projectFiles() const { return *m_project; }
    ShellClipboard& clipboard() const { return *m_clipboard; }
    ShellNavigator& navigator() const { return *m_navigator; }
    ShellPropertyWindow& propertyWindow() const { return *m_properties; }
    ShellValidation& validation() const { return *m_validation; }
    ShellConsoles& consoles() const { return *m_consoles; }
    ShellPlantImport& plantImport() const { return *m_import; }
    ShellDialogs& dialogs() const { return *m_dialogs; }

    // The run-mode procedures over the project's sheets.
    ShellRunHost& runHost() const { return *m_runHost; }

    BandModel* ab = nullptr;
    BandRenderer* abView = nullptr;
    ImpiantoZBL20* ImpiantoZBL201 = nullptr;
    QTimer* tmrALL = nullptr;     // alarm supervision
    QTimer* tmrRequest = nullptr; // gateway state update
    BannerStrip* pctDummy = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class ShellRunHost;

    CommandEnd runCommand(Command c, BandTool* Tool);
    void resetSelection(Command c);
    // What every command does first: the value being typed in the property
    // window applied, a pending colour capture and its pointer ended.
    void beforeCommand(Command c);
    // The stop command for a cause (the dispatcher's btStop is the user's),
    // run as the dispatcher runs it.
    void dispatchStop(StopCause cause);
    CommandEnd stopCommand(StopCause cause);
    CommandEnd insertTool(Command c, BandTool* Tool);
    CommandEnd plainTool(const QString& name, BandTool* Tool, bool pointer);
    // An insert tool of an element kind: a plain one, a split button's face
    // or an entry of its drop-down.
    CommandEnd kindTool(BandTool* Tool);
    // The face of a split button: runs the entry of the drop-down band that
    // the button's tag names; false when the tag names none.
    bool splitFace(BandTool* Tool, const QString& dropDown);
    CommandEnd designLock(BandTool* Tool);
    CommandEnd updateGateways();
    CommandEnd deleteCommand();
    CommandEnd homeSheet();
    CommandEnd pane(BandTool* Tool, const QString& band, bool wholeBand);

    void buildLanguageMenu();
    void onLocalizeRequest();
    void updateClock();
    void bannerFunctionClick(int index);
    void bannerButtonClick(int index);
    void openLink(int which);
    void pctDummy_Resize();
    void MDIForm_Resize();
    void connectBandEvents();
    // The guide lines of the active sheet.
    void showSheetGuides(bool visible);
    // Applies the banner's skin and lays the banner out again.
    void skinBanner();
    // The screen rectangle of a part of the banner; none while it is hidden.
    static QRect bannerRect(const QWidget* part);
    // Lays the maximized sheets out again after the menu bar was shown or hidden.
    void refreshSheetFrames();
    // MakeGrid on the active sheet.
    void makeSheetGrid(bool Action);
    void clearSheetSelectionForRun();
    // Takes the selection off a sheet: its marks, the current element and the label editor.
    static void clearSheetSelection(frmWork& sheet);
    void showWait(const QString& line1, const QString& line2);
    void hideWait();

    QMdiArea* m_mdi = nullptr;
    QTimer* m_clock = nullptr;
    std::unique_ptr<ShellRunSheets> m_runSheets;
    std::unique_ptr<ShellRunHost> m_runHost;
    std::unique_ptr<ShellPageHost> m_pageHost;
    std::unique_ptr<ShellProjectFiles> m_project;
    std::unique_ptr<ShellClipboard> m_clipboard;
    std::unique_ptr<ShellNavigator> m_navigator;
    std::unique_ptr<ShellPropertyWindow> m_properties;
    std::unique_ptr<ShellValidation> m_validation;
    std::unique_ptr<ShellConsoles> m_consoles;
    std::unique_ptr<ShellPlantImport> m_import;
    std::unique_ptr<ShellDialogs> m_dialogs;
    QPointer<frmWait> m_wait;
    // The docked panes as the design layout had them, while the run layout is in place.
    std::optional<ShellLayout::Panes> m_designPanes;
    bool m_loaded = false;
};
