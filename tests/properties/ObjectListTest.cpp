// The object lists of the property window in the real main window: choosing
// an entry selects, shows and scrolls to its element; the lists follow the
// sheet's selection; the grid's rows offer the colour capture and start
// editing text rows.
#include "app/AppState.h"
#include "app/Texts.h"
#include "navigator/ObjectLists.h"
#include "page/PageHost.h"
#include "page/Selection.h"
#include "page/SelectionMarks.h"
#include "page/SheetControl.h"
#include "page/WorkArea.h"
#include "page/frmWork.h"
#include "platform/BandModel.h"
#include "properties/ObjectList.h"
#include "properties/frmProp.h"
#include "tests/shell/SheetCommandFixture.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

class ObjectListTest : public SheetCommandTest
{
protected:
    void SetUp() override
    {
        SheetCommandTest::SetUp();
        // The cast gives null if the window is of another class. The assertion after it then ends
        // SetUp, and the test body is not run.
        w = qobject_cast<frmProp*>(main->propertyWindow().frmProp());
        ASSERT_TRUE(w);
        // A work area larger than the window: both bars shown.
        sheet->setWorkAreaSize(40000, 40000);
        sheet->resize(400, 300);
        // Called directly, so that the bars fit the new size by the next lines without waiting for
        // a resize event.
        sheet->Form_Resize();
        // isVisibleTo asks whether the bar would show if the sheet did, so the check holds even
        // when the window itself is not on screen.
        ASSERT_TRUE(sheet->VScroll->isVisibleTo(sheet));
        ASSERT_TRUE(sheet->HScroll->isVisibleTo(sheet));

        shape = load("ShapeW", 2, QRect(24000, 30000, 900, 600));
        // Close to the lower right corner of the 40000 area, so that scrolling to it runs into the
        // end of both bars.
        far = load("ShapeW", 3, QRect(39000, 39500, 900, 450));
        line = qobject_cast<LineControl*>(sheet->Load(QStringLiteral("LineW"), 1));
        ASSERT_TRUE(line);
        // The line falls from right to left: its upper end is the first point (9000, 20000) and
        // its left end the second (3000, 26000). Scrolling must therefore take the smaller value
        // on each axis, not one of the two points.
        line->setX1(9000);
        line->setY1(20000);
        line->setX2(3000);
        line->setY2(26000);
        line->setVisible(true);
        // Runs after the elements are loaded, so each of them has an entry. Elements loaded later
        // have none until the lists are filled again.
        FillObjectLists(*sheet);
    }
    SheetControl* load(const char* array, int index, const QRect& twips)
    {
        SheetControl* c = sheet->Load(QLatin1String(array), index);
        auto* wc = qobject_cast<WidgetControl*>(c);
        // EXPECT rather than ASSERT, because ASSERT can only be used in a function that returns
        // void. The null check below then keeps the helper from using a failed cast.
        EXPECT_TRUE(wc);
        if (wc) {
            wc->setGeometry(twips);
            wc->setVisible(true);
        }
        return c;
    }
    // Finds the entry by its text, built from the kind and the index. An element that is not
    // listed gives -1; position 0 is the work area.
    int entryOf(const SheetControl* c) const
    {
        return w->cmbItem->findText(c->kind().listEntry(c->Index()));
    }
    // The user's choice in the list they see.
    void choose(int position)
    {
        // Setting the index in code does not send activated, which Qt keeps for the user's own
        // choice, so the signal is sent by hand. It also goes out when the index is unchanged, as
        // when an entry is chosen twice.
        w->cmbItemText->setCurrentIndex(position);
        emit w->cmbItemText->activated(position);
    }
    BandTool* captureTool() const { return tool("BandDisegno", "btCaptureColor"); }

    frmProp* w = nullptr;
    QPointer<SheetControl> shape, far;
    QPointer<LineControl> line;
};

} // namespace

TEST(ScrollIntoView, OneAxis)
{
    struct Case
    {
        int p, extent, value, length, small, max, expected;
        const char* what;
    };
    // An element outside the stretch is brought to two small steps after its start: 4500 - 2 * 150
    // = 4200. The result is then held between 0 and max, so 200 gives 0 and not -100. At 3700 an
    // extent of 600 ends at 4300, past the stretch's end at 4000, and scrolls to 3400; an extent
    // of 0 stays.
    const Case cases[] = {
        {1500, 600, 1000, 3000, 150, 9000, 1000, "wholly inside: stays"},
        {500, 600, 1000, 3000, 150, 9000, 200, "before the stretch"},
        {4500, 600, 1000, 3000, 150, 9000, 4200, "after the stretch"},
        {3700, 600, 1000, 3000, 150, 9000, 3400, "sticks out at the end"},
        {3700, 0, 1000, 3000, 150, 9000, 1000, "a line end inside: stays"},
        {200, 600, 1000, 3000, 150, 9000, 0, "not before the start of the range"},
        {9900, 600, 1000, 3000, 150, 9000, 9000, "not past the end of the range"},
        {2147483000, 600, 0, 3000, 150, 2147483647, 2147482700, "far out without overflow"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScrollValueToShow(c.p, c.extent, c.value, c.length, c.small, c.max), c.expected) << c.what;
}

TEST_F(ObjectListTest, ChoosingAnElementSelectsShowsAndScrollsItIntoView)
{
    // Switched on beforehand, as is the multi-selection in the next line, so the checks below can
    // see that choosing an entry ends both.
    gl().glColourCapture = true;
    sheet->SelectCtrlMulti(far, true);
    const int pos = entryOf(shape);
    ASSERT_GT(pos, 0);
    choose(pos);

    EXPECT_EQ(gl().glCurrentCtrl, shape);
    EXPECT_EQ(w->MyObj, shape);
    EXPECT_EQ(w->cmbItem->currentIndex(), pos);
    EXPECT_TRUE(sheet->glCTRLSelect.isEmpty()); // the multi-selection ended
    EXPECT_TRUE(sheet->selection().marks().SelectFrameVisible());
    EXPECT_FALSE(gl().glColourCapture);
    const int vSmall = sheet->VScroll->singleStep(), hSmall = sheet->HScroll->singleStep();
    // Two small steps are left above the element unless the bar's range ends earlier; the same
    // goes for the left side.
    EXPECT_EQ(sheet->VScroll->value(), std::min(30000 - 2 * vSmall, sheet->VScroll->maximum()));
    EXPECT_EQ(sheet->HScroll->value(), std::min(24000 - 2 * hSmall, sheet->HScroll->maximum()));

    // Far down and right the range ends first.
    choose(entryOf(far));
    EXPECT_EQ(sheet->VScroll->value(), sheet->VScroll->maximum());
    EXPECT_EQ(sheet->HScroll->value(), sheet->HScroll->maximum());

    // A line is brought in by its upper and its left end.
    choose(entryOf(line));
    EXPECT_EQ(gl().glCurrentCtrl, line);
    EXPECT_EQ(sheet->VScroll->value(), 20000 - 2 * vSmall);
    EXPECT_EQ(sheet->HScroll->value(), 3000 - 2 * hSmall);
}

TEST_F(ObjectListTest, ChoosingAgainBringsBackAndRunModeNeverScrolls)
{
    choose(entryOf(shape));
    const int shown = sheet->VScroll->value();
    // Scrolls away by hand. The list already stands on this entry, so only the repeated activated
    // signal can bring the shape back.
    sheet->VScroll->setValue(0);
    choose(entryOf(shape)); // the same entry once more
    EXPECT_EQ(sheet->VScroll->value(), shown);

    sheet->VScroll->setValue(0);
    gl().glRunMode = true;
    choose(entryOf(far));
    EXPECT_EQ(gl().glCurrentCtrl, far); // chosen, but not scrolled to
    EXPECT_EQ(sheet->VScroll->value(), 0);
    gl().glRunMode = false;

    // The current element of another sheet is not scrolled to (a new sheet
    // fills the lists afresh: the work area is their one entry).
    auto other = std::make_unique<frmWork>();
    SheetControl* elsewhere = other->Load(QStringLiteral("ShapeW"), 1);
    ASSERT_TRUE(elsewhere);
    qobject_cast<WidgetControl*>(elsewhere)->setGeometry(QRect(30000, 30000, 600, 600));
    sheet->VScroll->setValue(0);
    // Set by hand before each of the two choices, because the first one moves the list to entry 0
    // and may replace the current element. The second finds the position unchanged and so meets
    // the other sheet's element.
    gl().glCurrentCtrl = elsewhere;
    choose(0);
    gl().glCurrentCtrl = elsewhere;
    choose(0); // unchanged position: only the scroll step runs
    EXPECT_EQ(sheet->VScroll->value(), 0);
}

TEST_F(ObjectListTest, TheWorkAreaEntryShowsTheSurfaceWithoutMarks)
{
    choose(entryOf(shape));
    sheet->SelectCtrlMulti(shape, true);
    const int v = sheet->VScroll->value();
    choose(0);
    EXPECT_EQ(gl().glCurrentCtrl, sheet->pctWork);
    EXPECT_EQ(w->MyObj, sheet->pctWork);
    EXPECT_FALSE(sheet->selection().marks().SelectFrameVisible());
    // One frame may be left over in the list, but no more than that.
    EXPECT_TRUE(sheet->selection().marks().shpMulti().size() <= 1);
    EXPECT_TRUE(sheet->glCTRLSelect.isEmpty());
    EXPECT_EQ(sheet->VScroll->value(), v); // the surface is never scrolled to
}

TEST_F(ObjectListTest, AnEntryWithoutItsElementKeepsTheCurrentOne)
{
    choose(entryOf(shape));
    const struct
    {
        const char* entry;
        int data;
    } entries[] = {{"Forma (9)", 9},        {"Forma (3)", 0}, // the template
                   {"Forma (3)", -1},       // no index
                   {"Interfaccia (1)", 1}, {"Collegamento (2)", 2}};
    // Each entry goes into both lists, so that one position means the same in either. A data value
    // of -1 stands for leaving the item data unset. "Forma (3)" names an element that does exist,
    // and still nothing is chosen: the number comes from the item data and not from the text.
    for (const auto& e : entries) {
        const int at = pageHost().cmbItemAdd(QLatin1String(e.entry));
        pageHost().cmbItemTextAdd(QLatin1String(e.entry));
        if (e.data >= 0)
            pageHost().cmbItemSetItemData(at, e.data);
        choose(at);
        EXPECT_EQ(gl().glCurrentCtrl, shape) << e.entry;
        EXPECT_EQ(w->MyObj, shape) << e.entry;
    }
}

TEST_F(ObjectListTest, ChoosingClearsTheMarksAndGivesLinesBackTheirColour)
{
    line->setBorderColor(0x00FF00);
    sheet->SelectCtrl(line, false); // keeps the green in its mark
    line->setBorderColor(0x0000FF); // drawn highlighted
    shape->setTag(QStringLiteral("ALIGN"));
    choose(entryOf(far));
    EXPECT_EQ(line->BorderColor(), 0x00FF00u);
    EXPECT_TRUE(line->Tag().isEmpty());
    // The shape was not selected here, yet its tag is cleared as well, so the cleanup reaches
    // beyond the marked line.
    EXPECT_TRUE(shape->Tag().isEmpty());
}

TEST_F(ObjectListTest, TheListsFollowTheSheetsSelection)
{
    sheet->VScroll->setValue(0);
    w->SetCmbItemCaption(far);
    // The flag must be down again once the lists have moved, or it would outlast the program's own
    // move.
    EXPECT_FALSE(gl().glComboSync);
    EXPECT_EQ(w->cmbItem->currentIndex(), entryOf(far));
    EXPECT_EQ(w->cmbItemText->currentIndex(), entryOf(far));
    EXPECT_EQ(gl().glCurrentCtrl, far);
    EXPECT_EQ(sheet->VScroll->value(), 0); // the program's move scrolls nothing

    // An element without an entry leaves both lists where they were.
    SheetControl* unlisted = load("ShapeW", 7, QRect(0, 0, 300, 300));
    w->SetCmbItemCaption(unlisted);
    EXPECT_EQ(w->cmbItem->currentIndex(), entryOf(far));
    EXPECT_EQ(w->cmbItemText->currentIndex(), entryOf(far));

    // Through the sheets' host as the page editor calls it.
    pageHost().SetCmbItemCaption(shape);
    EXPECT_EQ(w->cmbItemText->currentIndex(), entryOf(shape));
}

TEST_F(ObjectListTest, AddingAndRemovingEntriesChoosesNothing)
{
    IPageHost& host = pageHost();
    host.cmbItemClear();
    host.cmbItemTextClear();
    gl().glCurrentCtrl = far;
    host.cmbItemAdd(kWorkAreaEntry);
    host.cmbItemTextAdd(QStringLiteral("Work area"));
    // By itself a QComboBox makes the first item added to an empty list current. Both lists have
    // to undo or prevent that, or filling them would change the current element.
    EXPECT_EQ(w->cmbItem->currentIndex(), -1);
    EXPECT_EQ(w->cmbItemText->currentIndex(), -1);
    EXPECT_EQ(gl().glCurrentCtrl, far);

    FillObjectLists(*sheet);
    const int pos = entryOf(shape);
    choose(pos);
    // Removes the current entry, after which a QComboBox would move on to a neighbour; the list
    // must stand on nothing instead. The same position goes from both lists, which keeps them
    // parallel.
    host.cmbItemRemove(pos);
    host.cmbItemTextRemove(pos);
    EXPECT_EQ(w->cmbItem->currentIndex(), -1);
    EXPECT_EQ(gl().glCurrentCtrl, shape);
    EXPECT_EQ(w->cmbItem->count(), w->cmbItemText->count());
}

TEST_F(ObjectListTest, TheColourRowOffersTheCaptureInDesignModeOnly)
{
    PropertyList& grid = *w->LwProp;
    PropertyItem* colour = grid.AddItem(QStringLiteral("BACKCOLOR"), QStringLiteral("Back"), ItemKindColour, 0);
    PropertyItem* text = grid.AddItem(QStringLiteral("CAPTION"), QStringLiteral("Caption"), ItemKindText, "x");
    ASSERT_TRUE(colour && text);

    emit grid.ItemSelected(colour);
    EXPECT_TRUE(captureTool()->enabled());

    QGuiApplication::setOverrideCursor(Qt::CrossCursor); // the capture cursor
    emit grid.ItemSelected(text);
    EXPECT_FALSE(captureTool()->enabled());
    // overrideCursor gives null once no cursor is set, so leaving the colour row must have taken
    // back the one set above.
    EXPECT_FALSE(QGuiApplication::overrideCursor());

    gl().glDesignLock = true;
    emit grid.ItemSelected(colour);
    EXPECT_FALSE(captureTool()->enabled());
    gl().glDesignLock = false;

    // In run mode the tool is left alone. One check starts from disabled and one from enabled,
    // since either alone would also pass if the state were forced.
    gl().glRunMode = true;
    emit grid.ItemSelected(colour);
    EXPECT_FALSE(captureTool()->enabled()); // kept as it was
    captureTool()->setEnabled(true);
    emit grid.ItemSelected(colour);
    EXPECT_TRUE(captureTool()->enabled());
    gl().glRunMode = false;
}

TEST_F(ObjectListTest, AClickEditsATextRowAtOnceAndOpeningAListMakesTheFirstRowCurrent)
{
    PropertyList& grid = *w->LwProp;
    PropertyItem* category = grid.AddItem(QStringLiteral("CAT"), QStringLiteral("Look"), ItemKindText, {});
    category->setIsCategory(1);
    PropertyItem* text = grid.AddItem(QStringLiteral("CAPTION"), QStringLiteral("Caption"), ItemKindText, "x");
    PropertyItem* colour = grid.AddItem(QStringLiteral("BACKCOLOR"), QStringLiteral("Back"), ItemKindColour, 0);

    // An open text editor is a child of the grid's view.
    const auto editing = [&grid] { return grid.view()->viewport()->findChild<QLineEdit*>() != nullptr; };
    // The category row is of the text kind too, so the kind alone does not decide whether a click
    // starts editing.
    emit grid.ItemClick(category);
    EXPECT_FALSE(editing());
    emit grid.ItemClick(colour);
    EXPECT_FALSE(editing());
    emit grid.ItemClick(text);
    EXPECT_TRUE(text->Selected());
    EXPECT_TRUE(editing());

    // Moves the selection to another row first, so that opening the list has something to change.
    colour->setSelected(true);
    w->cmbItemText->showPopup();
    w->cmbItemText->hidePopup();
    EXPECT_EQ(grid.SelectedItem(), grid.FindItem(1));
}

TEST_F(ObjectListTest, EveryFillersWorkAreaCaptionReadsTheSame)
{
    // Five string ids carry the same caption, so a change to one has to be made to the others.
    for (int id : {198, 236, 245, 305, 324})
        EXPECT_EQ(GetResString(id), QStringLiteral("Work area")) << id;
}
