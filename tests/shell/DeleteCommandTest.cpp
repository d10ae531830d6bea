// The delete command: the current element and the marked ones go with their
// object-list entries; a No, a focus elsewhere or a camera-console entry
// change no element.
#include "tests/shell/SheetCommandFixture.h"

#include "app/AppState.h"
#include "clipboard/ClipboardCommands.h"
#include "clipboard/frmClip.h"
#include "consoles/camera/frmCamera.h"
#include "page/PageHost.h"
#include "page/SheetControl.h"
#include "page/WorkArea.h"
#include "platform/BandModel.h"
#include "platform/MsgBoxEx.h"
#include "shell/ConsolesPart.h"
#include "shell/StandIns.h"

#include <QComboBox>
#include <QPointer>

// Builds a sheet with three lines, two labels and one shape, then runs the delete, copy, cut and
// paste tools by name through the main window. Each element is registered with the sheet and
// entered in both object lists, so a test can compare the elements, the sheet's records and the
// list rows after one command. A test sets the message box reply in answer before the command runs
// and reads the questions asked from shown. Deletion is observed through guarded pointers, and the
// current element and modified flag through the global state.
class DeleteCommandTest : public SheetCommandTest
{
protected:
    void SetUp() override
    {
        SheetCommandTest::SetUp();
        // The arrays are filled from 1 so that a subscript equals the element's index on the
        // sheet; slot 0 stays null.
        for (int i = 1; i <= 3; ++i)
            lines[i] = add("LineW", i);
        for (int i = 1; i <= 2; ++i)
            labels[i] = add("LabelW", i);
        shape = add("ShapeW", 1);
        // The sheet surface's own entry stays first.
        ASSERT_EQ(list("cmbItem")->itemText(0), kWorkAreaEntry);
    }
    // Both lists get their entry in the same call, so one row number means the same element in
    // each. Tests that remove a row by position rely on this.
    SheetControl* add(const char* kind, int index)
    {
        SheetControl* c = sheet->Load(kind, index);
        c->setVisible(true);
        RegisterCtrl(c, false, sheet);
        IPageHost& host = pageHost();
        host.cmbItemAdd(c->kind().listEntry(index));
        host.cmbItemTextAdd(c->kind().listText(index));
        return c;
    }
    QComboBox* list(const char* name) const
    {
        return main->propertyWindow().frmProp()->findChild<QComboBox*>(name);
    }
    QStringList entries() const
    {
        QStringList out;
        for (int i = 0; i < list("cmbItem")->count(); ++i)
            out << list("cmbItem")->itemText(i);
        return out;
    }
    // A mark is a non-empty tag: a colour number on a line, ALIGN on a label. The shape gets none,
    // which makes it the control that must survive. labels[2] is both marked and current, so a
    // delete meets it by two routes.
    void markAll()
    {
        for (int i = 1; i <= 3; ++i)
            lines[i]->setTag("255"); // a selected line keeps its colour in the mark
        for (int i = 1; i <= 2; ++i)
            labels[i]->setTag("ALIGN");
        gl().glCurrentCtrl = labels[2];
    }

    // QPointer turns null when its object is destroyed, so a test can ask about a deleted element
    // without touching freed memory.
    QPointer<SheetControl> lines[4], labels[3], shape;
};

TEST_F(DeleteCommandTest, YesDeletesTheSelectionItsRecordsAndBothListEntries)
{
    markAll();
    answer = MsgBox::IdYes;
    const int records = sheet->glCTRLS.Count();
    // Cleared first, so that a true value afterwards can only come from the command.
    gl().glModified = false;
    main->runTool("BandPrj", "btDel");

    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].prompt, "Are you sure you want to erase the selected object(s)?");
    EXPECT_EQ(shown[0].style, MsgBox::YesNo | MsgBox::Question);
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(lines[i].isNull()) << i;
    EXPECT_TRUE(labels[1].isNull());
    EXPECT_TRUE(labels[2].isNull());
    EXPECT_FALSE(shape.isNull()); // not marked
    // Three lines and two labels make five; labels[2] counts once although it is both marked and
    // current.
    EXPECT_EQ(sheet->glCTRLS.Count(), records - 5);
    // Of the seven entries, the surface's and six elements', two remain.
    EXPECT_EQ(entries(), QStringList({kWorkAreaEntry, "Forma (1)"}));
    EXPECT_EQ(list("cmbItemText")->count(), 2);
    EXPECT_EQ(list("cmbItem")->currentIndex(), 0);
    EXPECT_EQ(list("cmbItemText")->currentIndex(), 0);
    EXPECT_TRUE(gl().glModified);
    EXPECT_FALSE(gl().glCurrentCtrl);
    EXPECT_TRUE(sheet->glCTRLSelect.isEmpty());
}

TEST_F(DeleteCommandTest, NoKeepsEverythingAndTheMenuEntryAsksTheSame)
{
    markAll();
    answer = MsgBox::IdNo;
    const QStringList before = entries();
    main->runTool("BandPrj", "btDel");
    // The menu tool is made in a model of its own, so the command is found by the tool's name and
    // not by its place in the layout.
    BandModel scratch;
    main->ab_ToolClick(scratch.Tools().add(1, "mnuDel"));
    EXPECT_EQ(shown.size(), 2);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(lines[i]->Tag(), "255");
    EXPECT_EQ(labels[1]->Tag(), "ALIGN");
    EXPECT_EQ(gl().glCurrentCtrl, labels[2]);
    EXPECT_EQ(entries(), before);
}

TEST_F(DeleteCommandTest, NothingCurrentAndNoFocusOnTheSheetAsksNothing)
{
    // A mark alone does not start a delete: with no current element the marked label stays and
    // keeps its tag.
    labels[1]->setTag("ALIGN");
    gl().glCurrentCtrl = nullptr;
    main->runTool("BandPrj", "btDel");
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_FALSE(labels[1].isNull());
    EXPECT_EQ(labels[1]->Tag(), "ALIGN");

    // Even with the focus on the sheet surface, nothing current is nothing
    // to delete: no question either.
    sheet->pctWork->setFocus();
    main->runTool("BandPrj", "btDel");
    EXPECT_FALSE(Clipboard::DeleteSelection());
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(DeleteCommandTest, AnElementWithoutAnObjectListEntryIsNeverDeleted)
{
    markAll();
    // Drop Etichetta (1) from the lists.
    const int k = Clipboard::DeleteItemFromComboItem(labels[1]);
    // Row 0 belongs to the sheet surface and -1 means not found; removing either would spoil the
    // set-up.
    ASSERT_GT(k, 0);
    list("cmbItem")->removeItem(k);
    list("cmbItemText")->removeItem(k);
    answer = MsgBox::IdYes;
    main->runTool("BandPrj", "btDel");
    // labels[1] is still marked, so only its lost entry spares it, while labels[2] goes in the
    // same run.
    EXPECT_FALSE(labels[1].isNull());
    EXPECT_TRUE(labels[2].isNull());
}

TEST_F(DeleteCommandTest, EntryPositionMatchesTheWholeIndex)
{
    for (int i = 4; i <= 17; ++i)
        add("LineW", i);
    // With this entry at row 1, a search that compared only the ending "7)" would stop at "Linea
    // (17)" before reaching "Linea (7)".
    list("cmbItem")->insertItem(1, "Linea (17)"); // a stray entry before its namesake
    QPointer<SheetControl> seven = sheet->Item("LineW", 7);
    const int k = Clipboard::DeleteItemFromComboItem(seven);
    EXPECT_EQ(list("cmbItem")->itemText(k), "Linea (7)");
    EXPECT_EQ(Clipboard::DeleteItemFromComboItem(nullptr), -1);
}

TEST_F(DeleteCommandTest, ACameraConsoleEntryClosesThatConsoleAndDeletesNoElement)
{
    // The marks and a current element are set on purpose: the chosen console entry must take
    // precedence over them.
    markAll();
    frmCamera* console = cameraConsoleIn(2);
    QPointer<QWidget> c(console), s(console->snapshotWindow());
    ASSERT_FALSE(s.isNull());
    QComboBox* items = list("cmbItem");
    // The item's data, 2, is the number of the console opened above.
    items->addItem("Gestore Telecamere 2", 2);
    items->setCurrentIndex(items->count() - 1);
    answer = MsgBox::IdYes;
    main->runTool("BandPrj", "btDel");
    // Yes was ready as the reply, yet the console closes without a question.
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(c.isNull());
    EXPECT_TRUE(s.isNull());
    EXPECT_FALSE(dynamic_cast<ConsolesPart&>(main->consoles()).camera().glCameraConsoles.at(2));
    EXPECT_FALSE(gl().glExiting);
    EXPECT_FALSE(labels[2].isNull());
    // An index outside the arrays is passed over.
    int outside = 9;
    Clipboard::UnloadCameraConsole(outside);
}

TEST_F(DeleteCommandTest, CopyPasteAndCutRunFromTheMainWindowsTools)
{
    labels[1]->setTag("ALIGN");
    // One label is marked and the other is current; the copy takes both, so the paste adds two
    // labels, with indices 3 and 4.
    sheet->glCTRLSelect = {labels[1]};
    gl().glCurrentCtrl = labels[2];
    main->runTool("BandPrj", "btCopia");
    EXPECT_TRUE(sheet->glCTRLSelect.isEmpty()); // the selection is cleared after a copy
    EXPECT_EQ(labels[1]->Tag(), QString());

    main->runTool("BandPrj", "btPaste");
    EXPECT_NE(sheet->Item("LabelW", 3), nullptr);
    EXPECT_NE(sheet->Item("LabelW", 4), nullptr);
    EXPECT_TRUE(entries().contains("Etichetta (4)"));

    // Cutting this label frees index 1 while 2, 3 and 4 stay in use, and the paste brings a label
    // back under 1.
    gl().glCurrentCtrl = labels[1];
    main->runTool("BandPrj", "btTaglia");
    EXPECT_TRUE(labels[1].isNull());
    EXPECT_FALSE(entries().contains("Etichetta (1)"));
    main->runTool("BandPrj", "btPaste");
    EXPECT_NE(sheet->Item("LabelW", 1), nullptr);
    Clipboard::UnloadFrmClip();
}
