/*
 * Runs the sheet commands of the navigator tree: add, delete, rename, move and drag. The fixture
 * builds a project with makeProject, records message boxes in shown and replies to them with
 * answer. Two numberings run side by side: nodes count from 1 with the project as root, so the
 * first sheet is node 2, while slots index gl().glSheets and stay with a sheet when its node
 * moves. Commands act on the selected node, so tests select one before calling a handler.
 */
#include "app/AppState.h"
#include "app/Limits.h"
#include "page/SheetControl.h"
#include "page/WorkArea.h"
#include "page/frmWork.h"
#include "platform/MsgBoxEx.h"
#include "tests/navigator/NavigatorTestEnv.h"

#include <QAbstractItemDelegate>
#include <QLineEdit>
#include <tuple>

// Name and slot are chosen separately. With Sheet1 and Sheet3 in slots 1 and 2, the free name is
// Sheet2 and the free slot is 3, and the new node goes to the end.
TEST_F(NavigatorTest, AddTakesTheSmallestFreeNameAndTheSmallestFreeSlot)
{
    makeProject({"Sheet1", "Sheet3"});
    gl().glWorkAreaW = 640;
    gl().glWorkAreaH = 480;
    w->mnuAddF_Click();
    EXPECT_EQ(order(), (QStringList{"Sheet1", "Sheet3", "Sheet2"}));
    EXPECT_EQ(slotOrder(), (QList<int>{1, 2, 3}));
    frmWork* added = SheetAt(3);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->Tag(), "3");
    // The work area's size is multiplied by 15: 640 gives 9600 and 480 gives 7200.
    EXPECT_EQ(added->pctWork->Width(), 640 * 15);
    EXPECT_EQ(added->pctWork->Height(), 480 * 15);
    EXPECT_EQ(gl().glCurrentSheet, 3);
    // The root and two sheets come before it, so the new sheet is node 4.
    EXPECT_EQ(w->selectedNode(), 4);
    EXPECT_TRUE(gl().glModified);
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(NavigatorTest, AddRefusesPastTheMaximumAndInRunMode)
{
    for (int max : {4, 30}) {
        SCOPED_TRACE(max);
        gl().glMaxSheets = max;
        // Slots start at 1, so the list needs one entry more than the maximum.
        gl().glSheets.resize(max + 1);
        QStringList names;
        for (int i = 1; i <= max; ++i)
            names << QString("S%1").arg(i);
        makeProject(names);
        shown.clear();
        w->mnuAddF_Click();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0].prompt,
                  QString("The maximum number (%1) of sheets allowed has been reached.").arg(max));
        EXPECT_EQ(shown[0].style, MsgBox::Exclamation);
        EXPECT_EQ(shown[0].title, "Attention");
        EXPECT_EQ(w->nodeCount(), max + 1);
        EXPECT_FALSE(gl().glModified);
        // Frees the slots, so that the next makeProject starts from an empty project.
        for (int i = 1; i <= max; ++i)
            delete gl().glSheets[i].data();
    }

    gl().glMaxSheets = 30;
    makeProject({"A"});
    gl().glRunMode = true;
    w->mnuAddF_Click();
    // The root and sheet A: in run mode the command adds nothing.
    EXPECT_EQ(w->nodeCount(), 2);
}

// The last sheet is refused with a notice and no question. With two sheets the question appears,
// and answering No changes neither the tree nor the modified flag.
TEST_F(NavigatorTest, DeleteAsksFirstAndKeepsTheLastSheet)
{
    makeProject({"A"});
    w->setNodeSelected(2);
    w->mnuDelF_Click();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].prompt, "Cannot erase all the sheets");
    EXPECT_EQ(shown[0].style, MsgBox::Information);
    EXPECT_NE(SheetAt(1), nullptr);

    // Adding selects the new sheet, so the delete below asks about "Sheet1" and not "A". It also
    // marks the project modified, which is why the flag is cleared next.
    w->mnuAddF_Click();
    gl().glModified = false;
    shown.clear();
    answer = MsgBox::IdNo;
    w->mnuDelF_Click();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].prompt, "Are you sure you want to erase the current sheet?\nSheet \"Sheet1\"");
    EXPECT_EQ(shown[0].style, MsgBox::YesNo | MsgBox::Question);
    EXPECT_EQ(order(), (QStringList{"A", "Sheet1"}));
    EXPECT_FALSE(gl().glModified);

    // The root is never deleted, even when it is the selected node.
    answer = MsgBox::IdYes;
    w->setNodeSelected(1);
    w->mnuDelF_Click();
    EXPECT_EQ(w->nodeCount(), 3);
}

// Links store the target's slot number as text. Deleting C in slot 3 must turn every LinkItem of
// "3" into "0", on whichever sheet it stands, and leave other links alone.
TEST_F(NavigatorTest, DeleteUnloadsTheSheetClearsTheLinksToItAndShowsTheFirst)
{
    makeProject({"A", "B", "C", "D"});
    gl().glHomeSheetKey = "C";
    auto linked = [](int slot, const char* array, int index, const char* member, const char* to) {
        SheetControl* e = SheetAt(slot)->Load(array, index);
        EXPECT_TRUE(e && e->setMember(member, QString(to)));
        return e;
    };
    SheetControl* labelOnA = linked(1, "LabelW", 1, "LinkItem", "3");
    SheetControl* shapeOnB = linked(2, "ShapeW", 1, "LinkItem", "3");
    // A DataMember and a link to another slot serve as controls that must not change.
    SheetControl* pictureOnD = linked(4, "imageW", 1, "DataMember", "2");
    SheetControl* labelToD = linked(4, "LabelW", 2, "LinkItem", "4");
    // D is on screen and is not the sheet deleted, yet the first sheet is the one shown
    // afterwards.
    show("D");
    answer = MsgBox::IdYes;

    w->setNodeSelected(nodeOf("C"));
    w->mnuDelF_Click();
    EXPECT_EQ(SheetAt(3), nullptr);
    EXPECT_EQ(order(), (QStringList{"A", "B", "D"}));
    EXPECT_EQ(gl().glCurrentSheet, 1);
    EXPECT_EQ(w->selectedNode(), 2);
    EXPECT_TRUE(gl().glModified);
    // The home sheet's key is kept even though the sheet it names is gone.
    EXPECT_EQ(gl().glHomeSheetKey, "C");
    QVariant v;
    for (auto [e, member, expected] : {std::tuple{labelOnA, "LinkItem", "0"}, {shapeOnB, "LinkItem", "0"},
                                       {pictureOnD, "DataMember", "2"}, {labelToD, "LinkItem", "4"}}) {
        ASSERT_TRUE(e->getMember(member, v));
        EXPECT_EQ(v.toString(), expected) << e->Name().toStdString();
    }

    // A sheet added now takes the freed slot and shows when clicked.
    w->mnuAddF_Click();
    EXPECT_EQ(SheetAt(3)->Caption(), "Sheet1");
    // Moves away first, so that clicking the new sheet really has to switch to slot 3.
    show("A");
    show("Sheet1");
    EXPECT_EQ(gl().glCurrentSheet, 3);
}

// Renames Hall beside a sheet named Kitchen. Empty, taken, too long and reserved names are
// refused, "root" being the project node's key. Names are compared with case, so "kitchen" is
// accepted, and a bar becomes a blank. The leading digit is the one refusal after which the
// project counts as modified.
TEST_F(NavigatorTest, RenameAcceptsOnlyAFreeNameNotStartingWithADigit)
{
    gl().glHomeSheetKey = "Kitchen";
    struct Case
    {
        QString to;
        bool accepted;
        QString name; // of the node afterwards
        bool modified;
    };
    const QString longest(TextBounds::SheetName, 'x');
    const Case cases[] = {
        {"", false, "Hall", false},
        {"2nd floor", false, "Hall", true},
        {"Kitchen", false, "Hall", false},
        {"root", false, "Hall", false},
        {"kitchen", true, "kitchen", true},
        {"A|B", true, "A B", true},
        {longest, true, longest, true},
        {longest + "x", false, "Hall", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to.toStdString());
        makeProject({"Hall", "Kitchen"});
        gl().glModified = false;
        EXPECT_EQ(w->TWPrj_AfterLabelEdit(2, c.to), c.accepted);
        EXPECT_EQ(order(), (QStringList{c.name, "Kitchen"}));
        EXPECT_EQ(gl().glModified, c.modified);
        // Hall is the sheet renamed here, so the home key must stay on Kitchen, even when Hall
        // becomes "kitchen".
        EXPECT_EQ(gl().glHomeSheetKey, "Kitchen");
        delete gl().glSheets[1].data();
        delete gl().glSheets[2].data();
    }

    makeProject({"Hall", "Kitchen"});
    EXPECT_TRUE(w->TWPrj_AfterLabelEdit(3, "Cellar"));
    // Renaming the home sheet itself takes the home key along.
    EXPECT_EQ(gl().glHomeSheetKey, "Cellar");
    EXPECT_EQ(w->findKey("Kitchen"), 0);
}

// The name is cut to 20 characters and still accepted. The node's key stays "root", since other
// code finds the project node by it.
TEST_F(NavigatorTest, RenamingTheRootRenamesTheProject)
{
    makeProject({"A"});
    EXPECT_TRUE(w->TWPrj_AfterLabelEdit(1, "A project name of 25 chr"));
    EXPECT_EQ(gl().glProjectName, "A project name of 25");
    EXPECT_EQ(w->nodeText(1), "A project name of 25");
    EXPECT_EQ(w->nodeKey(1), "root");
    EXPECT_TRUE(gl().glModified);
}

TEST_F(NavigatorTest, TheRenameCommandEditsTheLabelInPlace)
{
    makeProject({"Hall", "Kitchen"});
    w->setNodeSelected(2);
    w->mnuRenameF_Click();
    // Opening the editor already marks the project modified, before a name is typed.
    EXPECT_TRUE(gl().glModified);
    auto* editor = w->TWPrj->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    // The end of the edit: a refused name leaves the label as it was.
    const QModelIndex index = w->TWPrj->currentIndex();
    editor->setText("Kitchen");
    // Commits the text by hand through the delegate, the way the view does when an edit ends. The
    // index was taken beforehand and serves for all three commits.
    w->TWPrj->itemDelegate()->setModelData(editor, w->TWPrj->model(), index);
    EXPECT_EQ(order(), (QStringList{"Hall", "Kitchen"}));
    editor->setText("Porch");
    w->TWPrj->itemDelegate()->setModelData(editor, w->TWPrj->model(), index);
    EXPECT_EQ(order(), (QStringList{"Porch", "Kitchen"}));
    // A longer name pasted is cut to the longest a sheet's name may be.
    editor->selectAll();
    // Inserting over the selection works like a paste and is subject to the editor's length limit.
    editor->insert(QString(TextBounds::SheetName + 45, 'y'));
    w->TWPrj->itemDelegate()->setModelData(editor, w->TWPrj->model(), index);
    EXPECT_EQ(order(), (QStringList{QString(TextBounds::SheetName, 'y'), "Kitchen"}));

    gl().glRunMode = true;
    gl().glModified = false;
    w->mnuRenameF_Click();
    EXPECT_FALSE(gl().glModified);
}

// Moving the first sheet up or the last one down beeps and changes nothing. Otherwise two
// neighbours change places, slots travel with their sheets and the selection follows the moved
// one.
TEST_F(NavigatorTest, MovesExchangeTwoSheetsAndBeepAtTheEnds)
{
    makeProject({"A", "B", "C", "D"});
    show("A");
    w->setNodeSelected(nodeOf("A"));
    w->mnuUP_Click();
    w->setNodeSelected(nodeOf("D"));
    w->mnuDown_Click();
    EXPECT_EQ(host.beeps, 2);
    EXPECT_EQ(order(), (QStringList{"A", "B", "C", "D"}));

    w->setNodeSelected(nodeOf("C"));
    w->mnuUP_Click();
    EXPECT_EQ(order(), (QStringList{"A", "C", "B", "D"}));
    EXPECT_EQ(slotOrder(), (QList<int>{1, 3, 2, 4}));
    EXPECT_EQ(w->selectedNode(), 3);
    // C is still selected, so it moves up again to give C, A, B, D; moving B down then gives C, A,
    // D, B.
    w->mnuUP_Click();
    w->setNodeSelected(nodeOf("B"));
    w->mnuDown_Click();
    EXPECT_EQ(order(), (QStringList{"C", "A", "D", "B"}));
    EXPECT_EQ(w->selectedNode(), 5);
    // The sheet shown and the project's saved state stay as they were.
    EXPECT_EQ(gl().glCurrentSheet, 1);
    EXPECT_FALSE(gl().glModified);
    EXPECT_EQ(w->sheetOrder(), (QVector<int>{3, 1, 4, 2}));
}

// The dragged sheet ends up at the target's position and the sheets between close the gap. D
// dropped on node 3, which is B, gives A, D, B, C; B dropped on node 5, which is D, gives A, C, D,
// B.
TEST_F(NavigatorTest, ADroppedSheetTakesTheTargetsPlace)
{
    struct Case
    {
        const char* dragged;
        int target; // node, 0 empty space
        QStringList after;
        const char* shownAfter;
    };
    const Case cases[] = {
        {"D", 3, {"A", "D", "B", "C"}, "D"},
        {"B", 5, {"A", "C", "D", "B"}, "B"},
        {"C", 4, {"A", "B", "C", "D"}, "C"},
        {"C", 1, {"A", "B", "C", "D"}, "C"},
        {"B", 0, {"A", "B", "C", "D"}, "B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dragged) + " onto " + std::to_string(c.target));
        makeProject({"A", "B", "C", "D"});
        show("A");
        // Pressing the button already shows the dragged sheet, so it is the one shown afterwards
        // even when the drop changes nothing.
        w->TWPrj_MouseDown(Qt::LeftButton, at(nodeOf(c.dragged)));
        const QPoint drop = c.target ? at(c.target) : QPoint(5, 390);
        // The root and empty space refuse a drop. The sheet's own node accepts it, but the order
        // stays the same.
        EXPECT_EQ(w->TWPrj_DragOver(drop), c.target > 1);
        w->TWPrj_DragDrop(drop);
        EXPECT_EQ(order(), c.after);
        EXPECT_EQ(SheetAt(gl().glCurrentSheet)->Caption(), c.shownAfter);
        EXPECT_EQ(w->nodeKey(w->selectedNode()), c.shownAfter);
        EXPECT_EQ(w->dragNode(), 0);
        EXPECT_FALSE(gl().glModified);
        for (int slot = 1; slot <= 4; ++slot) // every sheet keeps its slot
            EXPECT_EQ(SheetAt(slot)->Caption(), QString(QChar('A' + slot - 1)));
        for (int slot = 1; slot <= 4; ++slot)
            delete gl().glSheets[slot].data();
    }
}
