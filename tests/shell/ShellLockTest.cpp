// The design/run lock of the shell: the flags of bands and tools in the run
// layout and back in the design layout, the banner, and the whole road from
// the run command to the stop.
#include "tests/shell/ShellFixture.h"

#include "app/AppState.h"
#include "buslink/WebServer.h"
#include "page/Selection.h"
#include "page/SelectionMarks.h"
#include "page/frmWork.h"
#include "platform/BandModel.h"
#include "platform/MsgBoxEx.h"
#include "platform/SMButton.h"
#include "shell/Banner.h"
#include "shell/ShellRunHost.h"
#include "skin/SkinLabel.h"

#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QStyle>
#include <QTest>
#include <QWidget>

namespace {

// For these tools only the enabled flag is checked in both layouts; the run hides the band that
// holds them as a whole.
const char* const projectTools[] = {"btNew", "btApri",   "btVerbatrix", "btSalva",
                                    "btDel", "btTaglia", "btCopia",     "btPaste"};
// Both flags of these tools switch, visible and enabled. That all ten come back in design rests on
// SetUp offering every kind.
const char* const insertTools[] = {"btPuntatore", "btLinea",        "btForma",         "btLabel",
                                   "btImmagine",  "btAttuatoreZBL", "btMovimentatore", "btOrologio",
                                   "btCamera",    "btCommandZBL"};
// Only the visible flag of these is checked, in either layout.
const char* const shownTools[] = {"btOpen", "btSonda", "btCentrTermo", "btSorgente", "btAmpli"};
const char* const drawingTools[] = {"btInFront", "btBotton", "btAllinea",
                                    "btBlocca",  "btCentra", "btRidimensiona"};
// These go the other way: enabled in the run layout, disabled in the design layout.
const char* const runTools[] = {"btBack", "btNext", "btLogZBL"};
// Hidden in a run and shown in design whatever the user did before. BandToolProp and BandToolPrj
// are not in the list, because their return depends on whether the user had them open.
const char* const shellBands[] = {"BandPrj",         "BandProgettazione", "BandDisegno",
                                  "BandInterazione", "bandMenu",          "Band13"};

} // namespace

// Holds the two columns of flags as expectRunLayout and expectDesignLayout, so that each test can
// drive the window and then compare the whole shell with one of them. The checks are non-fatal and
// name the tool or band, so one run reports each flag that is wrong.
class ShellLockTest : public ShellTest
{
protected:
    // A fatal failure in here makes the test body be skipped, so the tests can use main and sheet
    // without checking them again.
    void SetUp() override
    {
        ShellTest::SetUp();
        offerEveryKind(); // the layouts of every insert tool
        main = load();
        sheet = addSheet(*main);
        ASSERT_TRUE(sheet);
    }
    // A plain pointer that the fixture does not delete; a test that makes another project has to
    // set it anew.
    frmWork* sheet = nullptr;
    void TearDown() override
    {
        // The hook is static and outlives the test, and one test's hook refers to a local variable
        // of its body, so it is cleared before anything else is torn down.
        ShellRunHost::setLeaveAnswerHook({});
        ShellTest::TearDown();
    }

    // Every flag of the run layout's column.
    void expectRunLayout()
    {
        for (const char* n : projectTools)
            EXPECT_FALSE(tool("BandPrj", n)->enabled()) << n;
        for (const char* n : insertTools) {
            EXPECT_FALSE(tool("BandProgettazione", n)->visible()) << n;
            EXPECT_FALSE(tool("BandProgettazione", n)->enabled()) << n;
        }
        for (const char* n : shownTools)
            EXPECT_FALSE(tool("BandProgettazione", n)->visible()) << n;
        EXPECT_FALSE(tool("BandProgettazione", "btToolProp")->checked());
        EXPECT_FALSE(tool("BandProgettazione", "btToolProp")->enabled());
        EXPECT_FALSE(tool("BandProgettazione", "btConfigPRJ")->enabled());
        EXPECT_FALSE(tool("BandProgettazione", "btconfigZBL")->enabled());
        for (const char* n : drawingTools)
            EXPECT_FALSE(tool("BandDisegno", n)->enabled()) << n;
        EXPECT_FALSE(tool("BandDisegno", "btCaptureColor")->enabled());
        for (const char* n : runTools)
            EXPECT_TRUE(tool("BandInterazione", n)->enabled()) << n;
        EXPECT_TRUE(tool("BandInterazione", "btAllarme")->enabled());
        EXPECT_TRUE(tool("BandInterazione", "btAllarme")->visible());
        for (BandTool* t : main->anyTool("btUpdZBL")->instances())
            EXPECT_TRUE(t->enabled());
        // Goes through whatever tools the two menus hold, so an entry added to them later is
        // checked too.
        for (const char* b : {"PopModifica", "PopFile"})
            for (BandTool* t : band(b)->Tools())
                EXPECT_FALSE(t->enabled()) << b << " " << t->name().toStdString();
        for (const char* b : shellBands)
            EXPECT_FALSE(band(b)->visible()) << b;
        EXPECT_FALSE(band("BandToolProp")->visible());
        EXPECT_FALSE(band("BandToolPrj")->visible());
        // isVisibleTo asks whether the banner would show if the main window did. Most tests here
        // never show the window, and isVisible would then be false in both layouts.
        EXPECT_TRUE(main->pctDummy->isVisibleTo(main.get()));
        const char* captions[] = {"Remote control", "Alarms", "Options"};
        // The order counts: the caption at each index belongs to the button of the same index. The
        // texts are those of the English pack.
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(main->pctDummy->smbutton[i]->isVisibleTo(main->pctDummy));
            EXPECT_EQ(main->pctDummy->smbutton[i]->caption(), QLatin1String(captions[i]));
        }
    }

    // The design layout's column and what it leaves as the run layout set it;
    // the panes as the user had them before the run (both, as loaded).
    void expectDesignLayout(bool navigatorPane = true, bool propertyPane = true)
    {
        for (const char* n : projectTools)
            EXPECT_TRUE(tool("BandPrj", n)->enabled()) << n;
        for (const char* n : insertTools) {
            EXPECT_TRUE(tool("BandProgettazione", n)->visible()) << n;
            EXPECT_TRUE(tool("BandProgettazione", n)->enabled()) << n;
        }
        for (const char* n : shownTools)
            EXPECT_TRUE(tool("BandProgettazione", n)->visible()) << n;
        EXPECT_TRUE(tool("BandProgettazione", "btToolProp")->enabled());
        // The switch and its pane must agree. With expectDesignLayout(false, true), btToolPrj is
        // unchecked and BandToolPrj hidden, while btToolProp is checked and BandToolProp shown.
        EXPECT_EQ(tool("BandProgettazione", "btToolProp")->checked(), propertyPane);
        EXPECT_TRUE(tool("BandProgettazione", "btToolPrj")->enabled());
        EXPECT_EQ(tool("BandProgettazione", "btToolPrj")->checked(), navigatorPane);
        EXPECT_TRUE(tool("BandProgettazione", "btConfigPRJ")->enabled());
        for (const char* n : drawingTools)
            EXPECT_TRUE(tool("BandDisegno", n)->enabled()) << n;
        // Enabled again only by the property window for a colour item.
        EXPECT_FALSE(tool("BandDisegno", "btCaptureColor")->enabled());
        for (const char* n : runTools)
            EXPECT_FALSE(tool("BandInterazione", n)->enabled()) << n;
        EXPECT_FALSE(tool("BandInterazione", "btAllarme")->visible());
        EXPECT_FALSE(main->anyTool("btUpdZBL")->enabled());
        for (const char* b : {"PopModifica", "PopFile"})
            for (BandTool* t : band(b)->Tools())
                EXPECT_TRUE(t->enabled()) << b << " " << t->name().toStdString();
        for (const char* b : shellBands)
            EXPECT_TRUE(band(b)->visible()) << b;
        EXPECT_EQ(band("BandToolProp")->visible(), propertyPane);
        EXPECT_EQ(band("BandToolPrj")->visible(), navigatorPane);
        EXPECT_FALSE(main->pctDummy->isVisibleTo(main.get()));
        // Asked relative to the banner itself, so the banner being hidden is not enough: each
        // button must have been hidden on its own.
        for (SMButton* b : main->pctDummy->smbutton)
            EXPECT_FALSE(b->isVisibleTo(main->pctDummy));
        EXPECT_FALSE(main->pctDummy->imgLNKQV->isVisibleTo(main->pctDummy));
        EXPECT_FALSE(main->pctDummy->imgLNKLorvani->isVisibleTo(main->pctDummy));
    }
};

// Drives BloccaMdi directly through its four pairs of arguments. Only (false, false) brings the
// design layout back; (true, false), (true, true) and, after a run, (false, true) all show the run
// layout.
TEST_F(ShellLockTest, DesignRunDesign)
{
    // A bare object is enough to stand for the current element, as the test only looks at whether
    // the run layout lets go of it.
    QObject element;
    gl().glCurrentCtrl = &element;
    // The guides are switched on first, so that their hiding in the run layout and their return in
    // design are real changes.
    sheet->selection().marks().ShowGuides(true);
    main->BloccaMdi(true, false);
    expectRunLayout();
    EXPECT_EQ(gl().glCurrentCtrl, nullptr);
    EXPECT_FALSE(sheet->selection().marks().LineH().Visible);
    EXPECT_FALSE(sheet->selection().marks().LineV().Visible);
    // A second run layout leaves the same flags.
    main->BloccaMdi(true, true);
    expectRunLayout();
    // Only suspended: the run layout stays.
    main->BloccaMdi(false, true);
    expectRunLayout();
    main->BloccaMdi(false, false);
    expectDesignLayout();
    // The guides are the design layout's again.
    EXPECT_TRUE(sheet->selection().marks().LineH().Visible);
    EXPECT_TRUE(sheet->selection().marks().LineV().Visible);

    // The navigator closed by its switch stays closed after the next run,
    // the property pane comes back; a run layout laid twice notes nothing new.
    main->runTool("BandProgettazione", "btToolPrj");
    // If the switch had not closed the pane, the checks on its staying closed would say nothing.
    ASSERT_FALSE(band("BandToolPrj")->visible());
    main->BloccaMdi(true, false);
    // By now both panes are hidden by the run layout. Were their state noted again here, the
    // property pane would count as closed by the user and the (false, true) below would fail.
    main->BloccaMdi(true, false);
    expectRunLayout();
    main->BloccaMdi(false, false);
    expectDesignLayout(false, true);
    // Unlocking twice must not bring the navigator back or close the property pane either.
    main->BloccaMdi(false, false);
    expectDesignLayout(false, true);
}

TEST_F(ShellLockTest, InTheRunLayoutTheSheetShowsItsOwnTitleBar)
{
    main->setWindowState(Qt::WindowNoState);
    main->resize(900, 600);
    main->show();
    // The geometry compared below is only settled once the window is really on screen, hence the
    // wait here and the short ones after each change of layout.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    // A new project on the window shown, as a user makes it.
    sheet = addSheet(*main);
    ASSERT_TRUE(sheet);
    QTest::qWait(50);
    QMdiSubWindow* sub = main->mdiArea()->activeSubWindow();
    ASSERT_TRUE(sub);
    ASSERT_TRUE(sub->isMaximized());
    // In design the menu bar carries the title: the sheet fills its window.
    EXPECT_EQ(sub->widget()->geometry().top(), 0);
    gl().glCommEnabled = false;
    answer = MsgBox::IdYes;
    main->runTool("BandInterazione", "btRun");
    // Without a started run the title bar check below would measure the design layout.
    ASSERT_TRUE(gl().glRunMode);
    QTest::qWait(50);
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_EQ(sub->windowTitle(), sheet->Caption());
    // The title bar with the title and icon lies above the sheet, not under it.
    EXPECT_GE(sub->widget()->geometry().top(),
              sub->style()->pixelMetric(QStyle::PM_TitleBarHeight));
    // Answers the stop's question in place of the user. The tests here use 1 for back to design, 2
    // for suspend and 0 for cancel.
    ShellRunHost::setLeaveAnswerHook([](bool) { return 1; });
    main->runTool("btStop");
    ASSERT_FALSE(gl().glRunMode);
    QTest::qWait(50);
    EXPECT_TRUE(sub->isMaximized());
    // The room taken for the title bar in the run is given back, so the sheet starts at the top of
    // its window again.
    EXPECT_EQ(sub->widget()->geometry().top(), 0);
}

// Locking and unlocking must not depend on an active sheet. The sheet made in SetUp is closed
// here, so its pointer is not used afterwards.
TEST_F(ShellLockTest, WithoutASheetTheBandsAndTheBannerStillSwitch)
{
    main->mdiArea()->closeAllSubWindows();
    main->BloccaMdi(true, false);
    expectRunLayout();
    main->BloccaMdi(false, false);
    expectDesignLayout();
}

// Goes through the tools as a user does instead of calling BloccaMdi, so it also covers the modes,
// the list of gateways and the lock that the commands set around the layout.
TEST_F(ShellLockTest, TheRunCommandLocksAndTheStopBackToDesignUnlocks)
{
    // A widget of the sheet names its gateway; the run start collects it.
    SheetControl* actuator = sheet->Load("AttLuciW", 1);
    ASSERT_TRUE(actuator);
    ASSERT_TRUE(actuator->setMember("ServerIp", "127.0.0.2"));
    ASSERT_TRUE(actuator->setMember("PwdOpen", "4321"));
    gl().glCommEnabled = false;
    answer = MsgBox::IdYes; // "Are you sure you want to start the monitoring?"
    main->runTool("BandInterazione", "btRun");
    EXPECT_TRUE(gl().glRunMode);
    // Fatal, because the entry at index 0 is read next. One widget naming one gateway must give
    // exactly one entry, with the address and password set on the widget.
    ASSERT_EQ(gl().glWebServers->Count(), 1);
    EXPECT_EQ(gl().glWebServers->at(0).IP, "127.0.0.2");
    EXPECT_EQ(gl().glWebServers->at(0).PwdOpen, "4321");
    EXPECT_TRUE(gl().glDesignLock);
    // The tool is checked to show the lock although the run layout disables it; the two flags are
    // independent.
    EXPECT_TRUE(tool("BandDisegno", "btBlocca")->checked());
    expectRunLayout();
    EXPECT_FALSE(main->anyTool("btRun")->enabled());
    EXPECT_TRUE(main->anyTool("btStop")->enabled());

    // Starts as true so that finding it false proves two things: the hook was called, and the stop
    // offered a cancel.
    bool askedNoCancel = true;
    ShellRunHost::setLeaveAnswerHook([&](bool noCancel) {
        askedNoCancel = noCancel;
        return 1; // back to design
    });
    main->runTool("btStop");
    EXPECT_FALSE(askedNoCancel);
    EXPECT_FALSE(gl().glRunMode);
    EXPECT_TRUE(gl().glDesignMode);
    EXPECT_FALSE(gl().glDesignLock);
    EXPECT_FALSE(tool("BandDisegno", "btBlocca")->checked());
    EXPECT_FALSE(main->pctDummy->lblPausa->isVisibleTo(main->pctDummy));
    expectDesignLayout();
    EXPECT_TRUE(main->anyTool("btRun")->enabled());
    EXPECT_FALSE(main->anyTool("btStop")->enabled());
    // Back in design no insert tool is left chosen: code 0 goes with btPuntatore being checked.
    EXPECT_EQ(gl().glToolCode, 0);
    EXPECT_TRUE(tool("BandProgettazione", "btPuntatore")->checked());
}

TEST_F(ShellLockTest, ASuspendedMonitoringKeepsTheRunLayoutWithThePauseNotice)
{
    gl().glCommEnabled = false;
    answer = MsgBox::IdYes;
    main->runTool("btRun");
    ShellRunHost::setLeaveAnswerHook([](bool) { return 2; });
    main->runTool("btStop");
    // Suspended is a state of its own, neither run nor design, and the design lock stays on
    // through it.
    EXPECT_FALSE(gl().glRunMode);
    EXPECT_FALSE(gl().glDesignMode);
    EXPECT_TRUE(gl().glDesignLock);
    EXPECT_TRUE(main->pctDummy->lblPausa->isVisibleTo(main->pctDummy));
    EXPECT_EQ(main->pctDummy->lblPausa->text(), "PAUSE");
    expectRunLayout();
    // Cancelling the stop changes nothing.
    main->runTool("btRun");
    ShellRunHost::setLeaveAnswerHook([](bool) { return 0; });
    main->runTool("btStop");
    EXPECT_TRUE(gl().glRunMode);
}

// Answering No must stop the start before anything is locked; a few flags stand for the whole
// layout here.
TEST_F(ShellLockTest, ARefusedStartLeavesTheDesignLayout)
{
    gl().glCommEnabled = false;
    answer = MsgBox::IdNo;
    main->runTool("btRun");
    EXPECT_FALSE(gl().glRunMode);
    EXPECT_FALSE(gl().glDesignLock);
    EXPECT_TRUE(band("BandPrj")->visible());
    EXPECT_TRUE(main->anyTool("btRun")->enabled());
}

// The pause notice as the program shows it: in the banner of the default
// skin, with its font, whole.
TEST_F(ShellTest, TheSkinnedPauseNoticeOfASuspendedMonitoringReadsPauseWhole)
{
    // The default files have to be in place before load() makes the window. The macro is needed
    // because a fatal failure inside a helper ends only the helper, not the test.
    ASSERT_NO_FATAL_FAILURE(installShippedDefaults());
    main = load();
    main->resize(1000, 700);
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    ASSERT_TRUE(addSheet(*main));
    gl().glCommEnabled = false;
    answer = MsgBox::IdYes;
    main->runTool("btRun");
    ShellRunHost::setLeaveAnswerHook([](bool) { return 2; }); // suspend
    main->runTool("btStop");
    // This test is on ShellTest, so the TearDown of ShellLockTest that clears the hook does not
    // run for it.
    ShellRunHost::setLeaveAnswerHook({});
    SkinLabel* pause = main->pctDummy->lblPausa;
    ASSERT_TRUE(pause->isVisible());
    EXPECT_EQ(pause->text(), "PAUSE");
    EXPECT_TRUE(pause->font().bold()) << "the skin's font";
    // The text measured in the label's own font must fit the label in width and, on the next line,
    // in height; otherwise the notice would be cut.
    EXPECT_LE(pause->fontMetrics().horizontalAdvance(pause->text()), pause->width());
    EXPECT_LE(pause->fontMetrics().height(), pause->height());
}
