#pragma once

#include <functional>

#include "shell/Banner.h"
#include "shell/MDIForm1.h"
#include "tests/common/TestEnv.h"

#include <QMdiArea>
#include <memory>

class Band;
class QImage;
class QWidget;
class SheetControl;
class frmWork;
class frmCamera;
class frmTelecomando;
class BandTool;

// A main window as the start-up makes it: program folders, the English
// pack, and the window loaded with the factory layout.
class ShellTest : public TestHome
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A new main window, loaded (MDIForm_Load).
    std::unique_ptr<MDIForm1> load();
    // A new project with its first sheet, the active sheet.
    frmWork* addSheet(MDIForm1& w);

    // The default files installed as the first start installs them, with the
    // default skin the program carries (until the test ends).
    static void installShippedDefaults();
    // Plain widgets stand for the kinds the factory cannot make yet, so that
    // their insert tools are offered (until the test ends).
    static void offerEveryKind();
    // The demo project, written by the program's own demo writer for a
    // gateway's port and password.
    QString writeDemo(quint16 port, const QString& password = QStringLiteral("12345"));
    // The main window with the default files installed and the default
    // skin, shown, with a project opened as from the command line.
    void openInMainWindow(const QString& project);
    // The demo written for a simulated gateway's port, opened in the main
    // window, and monitoring started (its question answered Yes).
    void openDemoAndRun(quint16 port);
    // Lets events run until done holds or ms pass.
    static bool waitUntil(const std::function<bool()>& done, int ms);
    // The widget of a sheet's element; null when there is none (or of another class).
    static QWidget* widgetAt(int slot, const char* array, int index);
    template <typename W> static W* widgetOf(int slot, const char* array, int index)
    {
        return qobject_cast<W*>(widgetAt(slot, array, index));
    }
    // With CUSTOVAR_SCREENSHOT_DIR set: the main window with the windows
    // drawn over it where they are, in that order, each cut to its outline,
    // kept there under the name.
    void keepWindowsShot(const QList<QWidget*>& windows, const char* name) const;

    // The demo written for a simulated gateway's port, opened in the main
    // window, every widget of it reaching its gateway by the system address,
    // which discovery finds at the host.
    void openDemoBySystemAddress(quint16 port, int SystemAddress, const QString& host);
    // Monitoring started (its question answered Yes), then until discovery
    // has given the widget the host.
    void runUntilDiscovered(const QObject* widget, const QString& host);
    // A new element of the sheet whose gateway, with the demo's password, is
    // reached by another system address that discovery does not find; its
    // widget placed below the given one.
    static SheetControl* addBySystemAddress(frmWork& sheet, const char* array, int index,
                                            int SystemAddress, const QWidget* below);

    // A camera console of the main window made in the slot as the run start
    // makes one (hidden, its side windows made).
    frmCamera* cameraConsoleIn(int slot) const;
    // The navigation console of the main window while it is loaded; null
    // once it is unloaded.
    frmTelecomando* navigationConsole() const;

    BandTool* tool(const char* band, const char* name) const;
    Band* band(const char* name) const;

    std::unique_ptr<MDIForm1> main;
};

// What a window shows of a widget: its pixels where it is not see-through.
QImage shownPixels(QWidget* w);
