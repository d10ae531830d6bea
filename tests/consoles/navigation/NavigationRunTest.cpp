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

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

class NavigationRunTest : public ShellTest
{
protected:
    void TearDown() override
    {
        ShellRunHost::setLeaveAnswerHook({});
        ShellTest::TearDown();
    }
    frmTelecomando* console() const
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (frmTelecomando* c : main->findChildren<frmTelecomando*>())
            if (!c->isUnloaded())
                return c;
        return nullptr;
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
};

} // namespace

TEST_F(NavigationRunTest, RemoteControlMovesBetweenSheetsSuspendsAndStopsMonitoring)
{
    GatewaySimOptions o;
    o.password = "12345";
    GatewaySimulator sim(o);
    ASSERT_TRUE(sim.listen());
    sim.state().lights["11"] = 1;
    openInMainWindow(writeDemo(sim.port()));
    if (HasFatalFailure())
        return;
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
    QPointer<frmTelecomando> c = console();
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

    // The sheet window lists both sheets; a click on a name shows it.
    press(c, frmTelecomando::SheetToggle);
    ASSERT_TRUE(c->sheetWindow());
    EXPECT_TRUE(c->sheetWindow()->isVisible());
    FlexGrid* sheetGrid = c->sheetWindow()->listGrid();
    ASSERT_TRUE(sheetGrid);
    EXPECT_EQ(sheetGrid->TextMatrix(0, 0), "Ground floor");
    QTest::mouseClick(sheetGrid->viewport(), Qt::LeftButton, {},
                      sheetGrid->visualRect(sheetGrid->model()->index(0, 0)).center());
    EXPECT_EQ(shownSheet(), "Ground floor");
    QTest::qWait(200);
    keepWindowsShot({c, c->sheetWindow()}, "navigation-console.png");

    // Suspended, the console stays and its run button resumes monitoring.
    ShellRunHost::setLeaveAnswerHook([](bool) { return 2; });
    press(c, frmTelecomando::StopButton);
    EXPECT_FALSE(gl().glRunMode);
    ASSERT_TRUE(c);
    EXPECT_EQ(console(), c.data());
    EXPECT_TRUE(c->isVisible());
    EXPECT_TRUE(c->isEnabled());
    EXPECT_TRUE(c->sheetWindow());
    EXPECT_TRUE(waitUntil([&] { return sim.monitorSessions() == 0; }, 5000));
    press(c, frmTelecomando::RunButton);
    EXPECT_TRUE(gl().glRunMode);
    EXPECT_TRUE(waitUntil([&] { return sim.monitorSessions() > 0; }, 10000));

    // Back to design the stop closes the console with its side window.
    QPointer<frmLivelli> sheets = c->sheetWindow();
    ShellRunHost::setLeaveAnswerHook([](bool) { return 1; });
    press(c, frmTelecomando::StopButton);
    EXPECT_FALSE(gl().glRunMode);
    EXPECT_TRUE(gl().glDesignMode);
    EXPECT_EQ(console(), nullptr);
    EXPECT_TRUE(c.isNull());
    EXPECT_TRUE(sheets.isNull());
    EXPECT_FALSE(main->pctDummy->isVisible());
    EXPECT_TRUE(
        waitUntil([&] { return sim.monitorSessions() + sim.commandSessions() == 0; }, 5000));
}

// A skin of the user's that gives the console nothing (the bare minimum a
// descriptor may be) still leaves monitoring a way back to design: the
// console's own buttons are drawn plainly where the skin gives none.
TEST_F(NavigationRunTest, ASkinWithoutTheConsoleStillLeadsBackToDesign)
{
    GatewaySimOptions o;
    o.password = "12345";
    GatewaySimulator sim(o);
    ASSERT_TRUE(sim.listen());
    openInMainWindow(writeDemo(sim.port()));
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
        userClick(b);
    };
    click(main->pctDummy->smbutton[0]);
    QPointer<frmTelecomando> c = console();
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
    EXPECT_EQ(console(), nullptr);
    EXPECT_TRUE(c.isNull());
}
