// The real main window in run mode on the demo project, talking to a
// simulated gateway: the banner's "Remote control" opens the navigation
// console, whose buttons, clicked as a user would, move between the sheets,
// suspend and resume monitoring and go back to design mode. With
// CUSTOVAR_SCREENSHOT_DIR set (run under xvfb-run with QT_QPA_PLATFORM=xcb)
// the run-mode picture is kept there.
#include "tests/shell/ShellFixture.h"

#include "app/AppState.h"
#include "app/DefaultFiles.h"
#include "buslink/WebServer.h"
#include "consoles/navigation/frmFiltri.h"
#include "consoles/navigation/frmLivelli.h"
#include "consoles/navigation/frmTelecomando.h"
#include "page/SheetControl.h"
#include "page/frmWork.h"
#include "platform/BandModel.h"
#include "platform/BandRenderer.h"
#include "platform/FlexGrid.h"
#include "platform/MsgBoxEx.h"
#include "platform/SMButton.h"
#include "platform/ZipArchive.h"
#include "project/ProjectFiles.h"
#include "shell/ProjectFilesPart.h"
#include "shell/ShellRunHost.h"
#include "shell/frmOpzioni.h"
#include "skin/SkinArchive.h"
#include "tests/common/UserMouse.h"
#include "tests/widgets/QtPrinters.h"
#include "tools/gatewaysim/GatewaySimulator.h"
#include "widgets/lighting/AttLuciZBL30.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>

namespace {

class NavigationRunTest : public ShellTest
{
protected:
    void TearDown() override
    {
        ShellRunHost::setLeaveAnswerHook({});
        ShellTest::TearDown();
    }
    static void press(QWidget* window, int objectId, int element = 0)
    {
        QWidget* b = FindSkinControl(window, objectId, element);
        ASSERT_TRUE(b && b->isVisible()) << objectId;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    QString shownSheet() const
    {
        auto* s = qobject_cast<frmWork*>(main->ActiveForm());
        return s ? s->Caption() : QString();
    }
    // The demo opened in the main window on a simulated gateway of its password.
    void openDemoOnSimulator()
    {
        GatewaySimOptions o;
        o.password = "12345";
        sim = std::make_unique<GatewaySimulator>(o);
        ASSERT_TRUE(sim->listen());
        openInMainWindow(writeDemo(sim->port()));
    }
    std::unique_ptr<GatewaySimulator> sim;
};

} // namespace

TEST_F(NavigationRunTest, RemoteControlMovesBetweenSheetsSuspendsAndStopsMonitoring)
{
    openDemoOnSimulator();
    if (HasFatalFailure())
        return;
    GatewaySimulator& sim = *this->sim;
    sim.state().lights["11"] = 1;
    EXPECT_EQ(shownSheet(), "Ground floor");

    answer = MsgBox::IdYes; // "Are you sure you want to start the monitoring?"
    main->runTool("BandInterazione", "btRun");
    ASSERT_TRUE(gl().glRunMode);
    // The kitchen light comes on with the state update.
    auto updated = [] {
        SheetControl* e = SheetAt(1) ? SheetAt(1)->Item("AttLuciW", 1) : nullptr;
        auto* light = e ? qobject_cast<AttLuciZBL30*>(e->widget()) : nullptr;
        return light && light->Status() == AttLuciZBL30::On;
    };
    EXPECT_TRUE(waitUntil(updated, 20000));

    // The banner's first button opens the console, above the main window.
    SMButton* remote = main->pctDummy->smbutton[0];
    ASSERT_TRUE(remote->isVisible());
    QTest::mouseClick(remote, Qt::LeftButton);
    QPointer<frmTelecomando> c = navigationConsole();
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->isVisible());
    EXPECT_EQ(c->parentWidget(), main.get());
    // The demo's two sheets on the first two quick page buttons.
    EXPECT_EQ(c->quickButton(1)->caption(), "Ground floor");
    EXPECT_EQ(c->quickButton(2)->caption(), "First floor");
    EXPECT_FALSE(c->quickButton(3)->isEnabled());

    press(c, frmTelecomando::QuickPageButton, 2);
    EXPECT_EQ(shownSheet(), "First floor");
    press(c, frmTelecomando::HomeButton);
    EXPECT_EQ(shownSheet(), "Ground floor");
    press(c, frmTelecomando::QuickPageButton, 2);
    EXPECT_EQ(shownSheet(), "First floor");

    // The update asks the gateway for every state again and leaves
    // everything usable.
    sim.clearReceived();
    press(c, frmTelecomando::UpdateButton);
    EXPECT_TRUE(waitUntil([&] { return sim.receivedCommands().contains("*#1*1##"); }, 10000));
    EXPECT_TRUE(main->isEnabled());
    EXPECT_TRUE(c->isEnabled());
    EXPECT_TRUE(c->control(frmTelecomando::StopButton)->isEnabled());

    // The sheet list holds both sheets; a click on a name shows it.
    press(c, frmTelecomando::SheetToggle);
    ASSERT_TRUE(c->sheetList());
    EXPECT_TRUE(c->sheetList()->isVisible());
    FlexGrid* sheetGrid = c->sheetList()->listGrid();
    ASSERT_TRUE(sheetGrid);
    EXPECT_EQ(sheetGrid->TextMatrix(0, 0), "Ground floor");
    QTest::mouseClick(sheetGrid->viewport(), Qt::LeftButton, {},
                      sheetGrid->visualRect(sheetGrid->model()->index(0, 0)).center());
    EXPECT_EQ(shownSheet(), "Ground floor");
    QTest::qWait(200);
    keepWindowsShot({c, c->sheetList()}, "navigation-console.png");

    // Suspended, the console stays and its run button resumes monitoring.
    ShellRunHost::setLeaveAnswerHook([](bool) { return 2; });
    press(c, frmTelecomando::StopButton);
    EXPECT_FALSE(gl().glRunMode);
    ASSERT_TRUE(c);
    EXPECT_EQ(navigationConsole(), c.data());
    EXPECT_TRUE(c->isVisible());
    EXPECT_TRUE(c->isEnabled());
    EXPECT_TRUE(c->sheetList());
    EXPECT_TRUE(waitUntil([&] { return sim.monitorSessions() == 0; }, 5000));
    press(c, frmTelecomando::RunButton);
    EXPECT_TRUE(gl().glRunMode);
    EXPECT_TRUE(waitUntil([&] { return sim.monitorSessions() > 0; }, 10000));

    // Back to design the stop closes the console with its side window.
    QPointer<frmLivelli> sheets = c->sheetList();
    ShellRunHost::setLeaveAnswerHook([](bool) { return 1; });
    press(c, frmTelecomando::StopButton);
    EXPECT_FALSE(gl().glRunMode);
    EXPECT_TRUE(gl().glDesignMode);
    EXPECT_EQ(navigationConsole(), nullptr);
    EXPECT_TRUE(c.isNull());
    EXPECT_TRUE(sheets.isNull());
    EXPECT_FALSE(main->pctDummy->isVisible());
    EXPECT_TRUE(
        waitUntil([&] { return sim.monitorSessions() + sim.commandSessions() == 0; }, 5000));
}

namespace {

// A pane switch used where a user reaches it: its button in the design
// toolbar when the toolbar shows it, else its entry of the Tools menu.
void clickPaneSwitch(MDIForm1& main, const char* name)
{
    BandTool* t = main.bandTool("BandProgettazione", QLatin1String(name));
    ASSERT_TRUE(t) << name;
    QToolBar* bar = main.abView->toolBar("BandProgettazione");
    QWidget* button = bar ? bar->widgetForAction(main.abView->actionOf(t)) : nullptr;
    if (button && button->isVisible()) {
        QTest::mouseClick(button, Qt::LeftButton);
        return;
    }
    BandTool* entry = main.bandTool("PopStrumenti", QLatin1String(name));
    ASSERT_TRUE(entry) << name;
    for (QAction* a : main.abView->actionsOf(entry))
        for (QObject* o : a->associatedObjects())
            if (qobject_cast<QMenu*>(o)) {
                ASSERT_TRUE(a->isEnabled()) << name;
                a->trigger();
                return;
            }
    FAIL() << name << " is neither in the toolbar nor in the menu";
}

// The pane shown on the screen, and its switch showing it as shown.
void expectPane(MDIForm1& main, const char* band, const char* toggle, bool shown)
{
    QDockWidget* dock = main.abView->dockWidget(QLatin1String(band));
    ASSERT_TRUE(dock) << band;
    EXPECT_EQ(dock->isVisible(), shown) << band;
    EXPECT_EQ(main.ab->Bands().item(QLatin1String(band))->visible(), shown) << band;
    EXPECT_EQ(main.bandTool("BandProgettazione", QLatin1String(toggle))->checked(), shown)
        << toggle;
}

} // namespace

TEST_F(NavigationRunTest, BackToDesignGivesThePanesBackAsTheUserHadThem)
{
    openDemoOnSimulator();
    if (HasFatalFailure())
        return;
    // The user keeps the navigator and closes the property pane.
    expectPane(*main, "BandToolPrj", "btToolPrj", true);
    expectPane(*main, "BandToolProp", "btToolProp", true);
    clickPaneSwitch(*main, "btToolProp");
    expectPane(*main, "BandToolProp", "btToolProp", false);

    answer = MsgBox::IdYes; // "Are you sure you want to start the monitoring?"
    main->runTool("BandInterazione", "btRun");
    ASSERT_TRUE(gl().glRunMode);
    QTest::mouseClick(main->pctDummy->smbutton[0], Qt::LeftButton);
    QPointer<frmTelecomando> c = navigationConsole();
    ASSERT_TRUE(c);
    // The stop's question answered on its own window: back to design.
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        for (QAbstractButton* b : box->buttons())
            if (b->text() == "Back to design")
                b->click();
    });
    press(c, frmTelecomando::StopButton);
    ASSERT_FALSE(gl().glRunMode);
    ASSERT_TRUE(gl().glDesignMode);
    QTest::qWait(50);
    expectPane(*main, "BandToolPrj", "btToolPrj", true);
    expectPane(*main, "BandToolProp", "btToolProp", false);

    // The program ended now keeps the panes so at the next start.
    answer = MsgBox::IdYes; // "Are you sure you want to end the application?"
    gl().glModified = false;
    EXPECT_TRUE(main->close());
    main.reset();
    main = load();
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    expectPane(*main, "BandToolPrj", "btToolPrj", true);
    expectPane(*main, "BandToolProp", "btToolProp", false);
    // One click on the switch brings the pane back.
    clickPaneSwitch(*main, "btToolProp");
    expectPane(*main, "BandToolProp", "btToolProp", true);
}

// A skin of the user's that gives the console nothing (the bare minimum a
// descriptor may be) still leaves monitoring a way back to design: the
// console's own buttons are drawn plainly where the skin gives none.
TEST_F(NavigationRunTest, ASkinWithoutTheConsoleStillLeadsBackToDesign)
{
    openDemoOnSimulator();
    if (HasFatalFailure())
        return;
    {
        ZipArchive::Writer w(gl().glDataFolder + "/skin/Bare.zip");
        ASSERT_TRUE(w.add("skin.xml",
                          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TARVENIX_SKIN>"
                          "<NAME>Bare</NAME><VERSION>3.0</VERSION><synoptic/></TARVENIX_SKIN>\n",
                          skinArchivePassword()));
        ASSERT_TRUE(w.commit().ok);
    }
    answer = MsgBox::IdYes; // the change of skin, then the start of monitoring
    QTimer::singleShot(0, [] {
        auto* w = qobject_cast<frmOpzioni*>(QApplication::activeModalWidget());
        ASSERT_TRUE(w);
        w->cmbSkin->setCurrentIndex(w->cmbSkin->findText("Bare"));
        w->cmdOK->click();
    });
    main->runTool("mnuOpzioni");
    ASSERT_EQ(gl().glSkinDefault, "Bare");

    main->runTool("BandInterazione", "btRun");
    ASSERT_TRUE(gl().glRunMode);
    // Clicked where the operator sees them.
    auto click = [](QWidget* b) {
        ASSERT_TRUE(b && b->isVisible());
        const QPoint at = b->mapTo(b->window(), b->rect().center());
        QWidget* hit = b->window()->childAt(at);
        ASSERT_EQ(hit, b) << "covered by " << (hit ? hit->objectName().toStdString() : "nothing");
        userClickAt(b);
    };
    click(main->pctDummy->smbutton[0]);
    QPointer<frmTelecomando> c = navigationConsole();
    ASSERT_TRUE(c);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(c));
    keepWindowsShot({c}, "navigation-console-bare.png");
    for (int id : {frmTelecomando::CloseButton, frmTelecomando::RunButton,
                   frmTelecomando::StopButton, frmTelecomando::HomeButton}) {
        QWidget* b = c->control(id);
        ASSERT_TRUE(b) << id;
        EXPECT_TRUE(b->isVisible()) << id;
        EXPECT_TRUE(c->rect().contains(b->geometry())) << id;
    }
    // Each plain button says what it does.
    EXPECT_EQ(c->control(frmTelecomando::StopButton)->toolTip(), "Stop the monitoring");

    ShellRunHost::setLeaveAnswerHook([](bool) { return 1; });
    click(c->control(frmTelecomando::StopButton));
    EXPECT_FALSE(gl().glRunMode);
    EXPECT_TRUE(gl().glDesignMode);
    EXPECT_EQ(navigationConsole(), nullptr);
    EXPECT_TRUE(c.isNull());
}
