/*
 * Tests the project tree against the sheets it shows. A test fills the tree through makeProject,
 * then either calls the window's mouse and click handlers directly or sends real mouse events to
 * the viewport. Results are read back from the shared state in gl(), from the sheets, and from the
 * host that holds the element lists. Node 1 is the root and sheets follow in project order, so
 * sheet n sits at node n + 1: at(3) points to sheet 2.
 */
#include "app/AppState.h"
#include "page/WorkArea.h"
#include "page/frmWork.h"
#include "tests/navigator/NavigatorTestEnv.h"

#include <QAction>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

TEST_F(NavigatorTest, ANodeClickShowsItsSheetAloneAndListsItsElements)
{
    makeProject({"Ground", "First", "Garden"});
    frmWork* first = SheetAt(2);
    // Light actuators 1 and 3 and label 2, in this order of creation.
    ASSERT_TRUE(first->Load("AttLuciW", 3));
    // Indices run 3, 2, 1 while creation runs the other way, so a list sorted by index would fail
    // the check below.
    ASSERT_TRUE(first->Load("LabelW", 2));
    ASSERT_TRUE(first->Load("AttLuciW", 1));
    QSignalSpy shown(w.get(), &frmPrj::sheetShown);
    // The colour has to be set before the click, because sheetShown carries the work area's colour
    // as its first argument.
    first->pctWork->setBackColor(0x00FF00);

    show("First");
    EXPECT_EQ(gl().glCurrentSheet, 2);
    EXPECT_FALSE(first->isHidden());
    EXPECT_TRUE(SheetAt(1)->isHidden());
    EXPECT_TRUE(SheetAt(3)->isHidden());
    EXPECT_TRUE(first->pctWork->AutoRedraw());
    EXPECT_FALSE(SheetAt(1)->pctWork->AutoRedraw());
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0][0].toUInt(), 0x00FF00u);
    EXPECT_EQ(host.cmbItem, (QStringList{"Area di lavoro", "Attuatore (3)", "Etichetta (2)", "Attuatore (1)"}));
    EXPECT_EQ(host.cmbItemText, (QStringList{"Work area", "Actuator -3-", "Label -2-", "Actuator -1-"}));
    // itemData maps a list position to an element's index: position 1 holds actuator 3 and
    // position 3 holds actuator 1. Position 0, the work area, has no entry.
    EXPECT_EQ(host.itemData.value(1), 3);
    EXPECT_EQ(host.itemData.value(3), 1);
    EXPECT_FALSE(host.itemData.contains(0));
    // The work area is chosen; the display list follows under the guard.
    EXPECT_EQ(host.cmbItemIndex, 0);
    EXPECT_EQ(host.cmbItemTextIndex, 0);
    // The guard flag is expected to be set at the moment the display list is selected and cleared
    // again once the click is done.
    EXPECT_TRUE(host.comboSyncOnTextSelect);
    EXPECT_FALSE(gl().glComboSync);
    // The tree does not follow by itself.
    EXPECT_NE(w->selectedNode(), nodeOf("First"));

    // The sheet shown again, and the root: nothing changes.
    host.cmbItem = {"kept"};
    // "kept" is a marker. If this click rebuilt the lists, the marker would be replaced by the
    // sheet's real entries.
    show("First");
    w->TWPrj_NodeClick(1);
    EXPECT_EQ(host.cmbItem, QStringList{"kept"});
    EXPECT_EQ(gl().glCurrentSheet, 2);
    EXPECT_EQ(shown.size(), 1);

    // An empty sheet lists only its work area, chosen.
    show("Garden");
    EXPECT_EQ(host.cmbItem, QStringList{"Area di lavoro"});
    EXPECT_EQ(host.cmbItemIndex, 0);
    EXPECT_TRUE(first->isHidden());
}

TEST_F(NavigatorTest, TheGridShowsOnlyInDesignMode)
{
    makeProject({"A", "B"});
    gl().glShowGrid = true;
    gl().glRunMode = true;
    show("A");
    EXPECT_FALSE(SheetAt(1)->pctWork->gridImage());
    // A second sheet is needed here, since a click on the sheet already shown changes nothing and
    // would not bring the grid up.
    gl().glRunMode = false;
    show("B");
    EXPECT_TRUE(SheetAt(2)->pctWork->gridImage());
}

TEST_F(NavigatorTest, AClickWhileASheetComesUpIsIgnored)
{
    makeProject({"A", "B", "C"});
    // The events that run while A comes up hold a click on C.
    QTimer::singleShot(0, w.get(), [this] { show("C"); });
    show("A");
    // The nested click is dropped, not queued: had it been acted on, sheet 3 would be current and
    // visible here.
    EXPECT_EQ(gl().glCurrentSheet, 1);
    EXPECT_TRUE(SheetAt(3)->isHidden());
    // Afterwards clicks act again.
    show("C");
    EXPECT_EQ(gl().glCurrentSheet, 3);
}

TEST_F(NavigatorTest, ARightClickSelectsTheNodeAndOffersTheCommandsThatFitIt)
{
    makeProject({"A", "B"});
    show("A");
    // Collects the visible commands in a fixed order, so one comparison checks both what is
    // offered and what is hidden.
    auto visible = [this] {
        QStringList v;
        for (QAction* a : {w->mnuUP, w->mnuDown, w->mnuVuoto, w->mnuAddF, w->mnuDelF, w->mnuRenameF})
            if (a->isVisible())
                v << a->objectName();
        return v;
    };

    w->TWPrj_MouseDown(Qt::RightButton, at(3));
    EXPECT_EQ(popups.size(), 1);
    EXPECT_EQ(w->selectedNode(), 3);
    EXPECT_EQ(gl().glCurrentSheet, 1); // selected, not shown
    EXPECT_EQ(visible(), (QStringList{"mnuUP", "mnuDown", "mnuVuoto", "mnuAddF", "mnuDelF", "mnuRenameF"}));
    EXPECT_EQ(w->mnuAddF->text(), "Add sheet");

    // The root is not a sheet, so only adding and renaming remain.
    w->TWPrj_MouseDown(Qt::RightButton, at(1));
    EXPECT_EQ(visible(), (QStringList{"mnuAddF", "mnuRenameF"}));

    // Empty space, and run mode: no menu.
    w->TWPrj_MouseDown(Qt::RightButton, QPoint(5, 390));
    gl().glRunMode = true;
    w->TWPrj_MouseDown(Qt::RightButton, at(2));
    // The two menus are those for nodes 3 and 1. The selection still on the root shows that the
    // click in run mode did not select node 2 either.
    EXPECT_EQ(popups.size(), 2);
    EXPECT_EQ(w->selectedNode(), 1);
}

TEST_F(NavigatorTest, ADragStartsAfterThreePixelsUpOrDownFromASheetNode)
{
    makeProject({"A", "B", "C"});
    // One press followed by one move. held is the button state reported with the move, which may
    // differ from the button pressed, and drags is the number of drags expected.
    struct Case
    {
        const char* what;
        int node;
        Qt::MouseButton press;
        QPoint move;
        Qt::MouseButtons held;
        bool runMode;
        int drags;
    };
    const Case cases[] = {
        {"2 pixels down", 3, Qt::LeftButton, {0, 2}, Qt::LeftButton, false, 0},
        {"3 pixels down", 3, Qt::LeftButton, {0, 3}, Qt::LeftButton, false, 1},
        {"3 pixels up", 3, Qt::LeftButton, {0, -3}, Qt::LeftButton, false, 1},
        {"sideways only", 3, Qt::LeftButton, {40, 0}, Qt::LeftButton, false, 0},
        {"two buttons held", 3, Qt::LeftButton, {0, 5}, Qt::LeftButton | Qt::RightButton, false, 0},
        {"from the root", 1, Qt::LeftButton, {0, 5}, Qt::LeftButton, false, 0},
        {"in run mode", 3, Qt::LeftButton, {0, 5}, Qt::LeftButton, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The counter belongs to the fixture and would otherwise carry over from the row before.
        drags = 0;
        gl().glRunMode = c.runMode;
        w->TWPrj_MouseDown(c.press, at(c.node));
        // Only the vertical distance from the press counts: 3 pixels either way start a drag, 40
        // pixels sideways do not. The left button must be the only one held.
        w->TWPrj_MouseMove(c.held, at(c.node) + c.move);
        EXPECT_EQ(drags, c.drags);
    }
    // A press on empty space drops the candidate.
    gl().glRunMode = false;
    // The last row left run mode on, and a press there gives no drag, so design mode is restored
    // first.
    w->TWPrj_MouseDown(Qt::LeftButton, at(2));
    EXPECT_EQ(w->dragNode(), 2);
    w->TWPrj_MouseDown(Qt::LeftButton, QPoint(5, 390));
    EXPECT_EQ(w->dragNode(), 0);
}

TEST_F(NavigatorTest, MovingThePointerShowsAHiddenCursorAgain)
{
    makeProject({"A"});
    gl().glCursorHidden = true;
    w->TWPrj_MouseMove(Qt::NoButton, at(2));
    EXPECT_FALSE(gl().glCursorHidden);
}

TEST_F(NavigatorTest, TheWindowStaysUntilTheProgramCloses)
{
    // close() returns false when the window refuses to close; glExiting is what lets it through.
    EXPECT_FALSE(w->close());
    EXPECT_FALSE(w->isHidden());
    gl().glExiting = true;
    EXPECT_TRUE(w->close());
}

TEST_F(NavigatorTest, LinksFindTheirSheetThroughTheTree)
{
    // The tree is the program's sheet tree while it exists.
    makeProject({"A", "B"});
    EXPECT_EQ(&sheetTree(), w.get());
    EXPECT_EQ(sheetTree().nodeKey(1), "root");
    EXPECT_EQ(sheetTree().nodeTag(3).toInt(), 2);
    EXPECT_FALSE(sheetTree().nodeTag(1).isValid());
    // Destroys the window, so from here on w is null and sheetTree() must no longer refer to it.
    w.reset();
    EXPECT_EQ(sheetTree().nodeKey(1), "root"); // the stand-in again
}

TEST_F(NavigatorTest, ClicksOnTheTreeReachTheSheetAndTheMenu)
{
    makeProject({"A", "B", "C"});
    // Real events on the viewport also check that the tree widget is connected to the handlers,
    // which the direct calls above bypass.
    QTest::mouseClick(w->TWPrj->viewport(), Qt::LeftButton, {}, at(3));
    EXPECT_EQ(gl().glCurrentSheet, 2);
    EXPECT_EQ(w->selectedNode(), 3);
    QTest::mouseClick(w->TWPrj->viewport(), Qt::RightButton, {}, at(4));
    EXPECT_EQ(popups.size(), 1);
    EXPECT_EQ(w->selectedNode(), 4);
    // The right click moved the selection to node 4, yet sheet 2 stays the current one.
    EXPECT_EQ(gl().glCurrentSheet, 2);
}
