/*
 * Checks what ShowPropSelection does to the property window for one element, several of a kind,
 * mixed kinds, and calls it must ignore. The fixture swaps two sheet builders for the small ones
 * here, so the expected rows are known exactly. A test places elements, puts them in the sheet's
 * glCTRLSelect with select(), then calls ShowPropSelection with the current element. It then reads
 * the grid, MyObj and the two element lists, which are the state these tests share with the
 * function. The last test does the same with an in-place editor open.
 */
#include "properties/ShowSelection.h"
#include "app/AppState.h"
#include "page/frmWork.h"
#include "properties/PropertySheets.h"
#include "tests/properties/PropTestEnv.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Sheets with some captions in common: Layer and Horizontal in both,
// Width only on the actuator, Caption only on the label.
void actuatorSheet(QObject*, PropertyList& grid, const PropCategories& cats)
{
    // LAYER and LEFT carry the same numbers, 528 and 531, in both sheets but different values (1
    // and 10 here, 2 and 20 on the label), so a test can tell which element filled a common row.
    MakeRow(grid, QStringLiteral("LAYER"), 528, ItemKindChoice, 1, cats.Identificazione);
    MakeRow(grid, QStringLiteral("LEFT"), 531, ItemKindNumber, 10, cats.Posizione);
    MakeRow(grid, QStringLiteral("WIDTH"), 545, ItemKindNumber, 40, cats.Aspetto);
}

void labelSheet(QObject*, PropertyList& grid, const PropCategories& cats)
{
    MakeRow(grid, QStringLiteral("LEFT"), 531, ItemKindNumber, 20, cats.Posizione);
    // LAYER comes after LEFT here and before it on the actuator, so the order of the rows left in
    // a mixed selection shows whose sheet they were taken from.
    MakeRow(grid, QStringLiteral("LAYER"), 528, ItemKindChoice, 2, cats.Identificazione);
    MakeRow(grid, QStringLiteral("CAPTION"), 524, ItemKindText, "x", cats.Aspetto);
}

class ShowSelectionTest : public PropTest
{
protected:
    void SetUp() override
    {
        PropTest::SetUp();
        // The builders are held under names other than the array names given to place(): an
        // element placed as AttLuciW gets the sheet replaced here under AttLuciZBL30. The previous
        // builders are kept for TearDown.
        oldActuator = replaceOwnSheet("AttLuciZBL30", actuatorSheet);
        oldLabel = replaceOwnSheet("LABELW", labelSheet);
        for (const char* entry : {"Area di lavoro", "Attuatore (1)"}) {
            window->cmbItem->addItem(QLatin1String(entry));
            window->cmbItemText->addItem(QLatin1String(entry));
        }
        // Index 1 differs both from the first entry and from -1, so a list that was left alone can
        // be told from one that was cleared.
        window->cmbItem->setCurrentIndex(1);
        window->cmbItemText->setCurrentIndex(1);
    }
    void TearDown() override
    {
        // Each old builder goes back under the name it was taken from; swapping the two would give
        // later users of these names the wrong sheet.
        replaceOwnSheet("AttLuciZBL30", oldActuator);
        replaceOwnSheet("LABELW", oldLabel);
        PropTest::TearDown();
    }
    // Fills the selection list directly and in the given order. The grid does not follow by
    // itself: a test has to call ShowPropSelection afterwards.
    void select(std::initializer_list<SheetControl*> elements)
    {
        sheet->glCTRLSelect.clear();
        for (SheetControl* e : elements)
            sheet->glCTRLSelect.append(e);
    }
    PropertyList& grid() { return *window->LwProp; }

    PropSheetBuilder oldActuator = nullptr, oldLabel = nullptr;
};

} // namespace

TEST_F(ShowSelectionTest, OneElementShowsItsWholeSheetAndLeavesTheListsAlone)
{
    SheetControl* a = place(sheet, "AttLuciW", 1);
    select({a});
    ShowPropSelection(a, grid());
    // Four category rows come first, then INDEX, which actuatorSheet does not make, then its three
    // rows in the order it makes them.
    EXPECT_EQ(keysOf(grid()), (QStringList{"Identificazione", "Posizione", "Aspetto",
                                           "Configurazione", "INDEX", "LAYER", "LEFT", "WIDTH"}));
    EXPECT_EQ(window->MyObj, a);
    EXPECT_EQ(window->cmbItem->currentIndex(), 1);
    EXPECT_EQ(window->cmbItemText->currentIndex(), 1);
    // The filling flag must be down again once the call returns.
    EXPECT_FALSE(gl().glPropFilling);
}

TEST_F(ShowSelectionTest, ElementsOfOneKindShowTheCurrentElementUnpruned)
{
    SheetControl* a = place(sheet, "AttLuciW", 1);
    SheetControl* b = place(sheet, "AttLuciW", 2);
    select({a, b});
    ShowPropSelection(b, grid());
    // Both elements have the same sheet, so the index is what tells them apart: 2 means the
    // element passed in was shown, not the first of the selection.
    EXPECT_EQ(grid().FindItem(QStringLiteral("INDEX"))->Value().toInt(), 2);
    // Nothing is pruned for equal kinds: 4 categories + INDEX + 3 sheet rows = 8.
    EXPECT_EQ(grid().count(), 8);
    // With more than one element selected, neither list can name a single one, so both go to -1
    // from the 1 set in SetUp.
    EXPECT_EQ(window->cmbItem->currentIndex(), -1);
    EXPECT_EQ(window->cmbItemText->currentIndex(), -1);
    EXPECT_FALSE(grid().inListUpdate());
}

TEST_F(ShowSelectionTest, MixedKindsKeepOnlyTheRowsWhoseCaptionsEverySheetHas)
{
    SheetControl* a = place(sheet, "AttLuciW", 1);
    SheetControl* l = place(sheet, "LabelW", 1);
    SheetControl* l2 = place(sheet, "LabelW", 2);
    // The current element is neither first nor last in the selection, so taking either end of the
    // list as current would fail the checks below.
    select({l, a, l2});
    ShowPropSelection(a, grid());
    // WIDTH goes because the label lacks it, and CAPTION never appears because the actuator lacks
    // it. INDEX is dropped as well, although it stays for elements of one kind. The category rows
    // remain whatever is pruned, and LAYER before LEFT is the actuator's order.
    EXPECT_EQ(keysOf(grid()), (QStringList{"Identificazione", "Posizione", "Aspetto",
                                           "Configurazione", "LAYER", "LEFT"}));
    // The values are the current element's.
    EXPECT_EQ(grid().FindItem(QStringLiteral("LEFT"))->Value().toInt(), 10);
    EXPECT_EQ(window->MyObj, a);
    EXPECT_TRUE(window->hasLwPropIMG());
    EXPECT_EQ(window->LwPropIMG()->count(), 0);
    EXPECT_TRUE(window->LwPropIMG()->isHidden());
    // The list update must be closed on the pruning path too, not just when the sheet is shown
    // whole.
    EXPECT_FALSE(grid().inListUpdate());
    EXPECT_EQ(window->cmbItem->currentIndex(), -1);
}

TEST_F(ShowSelectionTest, TheCurrentRowStaysCurrentWhenTheNewSheetHasItsKey)
{
    SheetControl* a = place(sheet, "AttLuciW", 1);
    SheetControl* l = place(sheet, "LabelW", 1);
    select({a});
    ShowPropSelection(a, grid());
    grid().FindItem(QStringLiteral("LEFT"))->setSelected(true);
    select({l});
    ShowPropSelection(l, grid());
    ASSERT_TRUE(grid().SelectedItem());
    // The row is found again by key, not by position: LEFT is the second row on the actuator's
    // sheet and the first on the label's. The value 20 shows that it is the label's row.
    EXPECT_EQ(grid().SelectedItem()->Key(), QStringLiteral("LEFT"));
    EXPECT_EQ(grid().SelectedItem()->Value().toInt(), 20);

    grid().FindItem(QStringLiteral("CAPTION"))->setSelected(true);
    // The selection list still holds the label alone, yet the sheet shown is that of the element
    // passed in. The actuator has no CAPTION, so no row is left selected rather than some other
    // one.
    ShowPropSelection(a, grid());
    EXPECT_EQ(grid().SelectedItem(), nullptr);
}

TEST_F(ShowSelectionTest, NothingChangesDuringARubberBandOrForAnElementWithoutTag)
{
    SheetControl* a = place(sheet, "AttLuciW", 1);
    SheetControl* l = place(sheet, "LabelW", 1);
    select({a});
    ShowPropSelection(a, grid());
    // The label's sheet would bring CAPTION and lose WIDTH, so comparing the keys is enough to
    // notice a grid that was rebuilt for it.
    const QStringList before = keysOf(grid());

    sheet->glMultiSElectInProcess = true;
    ShowPropSelection(l, grid());
    EXPECT_EQ(keysOf(grid()), before);
    EXPECT_EQ(window->MyObj, a);
    // The flag is lowered before the next calls, so that they are ignored because of their
    // argument and not because of the rubber band.
    sheet->glMultiSElectInProcess = false;

    QObject plain;
    ShowPropSelection(&plain, grid());
    ShowPropSelection(nullptr, grid());
    EXPECT_EQ(keysOf(grid()), before);
    EXPECT_EQ(window->MyObj, a);
}

// A value being typed when the grid turns to another element goes to the
// element the grid showed, not to the one it shows next.
TEST_F(ShowSelectionTest, AValueBeingTypedGoesToTheElementShownBeforeTheGridTurns)
{
    SheetControl* first = place(sheet, "LabelW", 1);
    SheetControl* second = place(sheet, "LabelW", 2);
    // The two captions differ from each other and from the typed text, so each check below can
    // tell a kept value from one written to the wrong element.
    ASSERT_TRUE(first->setMember("Caption", "Hall"));
    ASSERT_TRUE(second->setMember("Caption", "Stairs"));
    select({first});
    ShowPropSelection(first, grid());
    window->show();
    // The in-place editor and the simulated keys need a window that is really on screen, hence the
    // wait before going on.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QTreeWidget* view = grid().view();
    QTreeWidgetItem* line = grid().viewItem(grid().FindItem(QStringLiteral("CAPTION")));
    ASSERT_TRUE(line);
    view->setCurrentItem(line);
    view->editItem(line, 1);
    // The open editor is the widget the view holds for the value cell, column 1 of the current
    // line.
    auto* editor =
        qobject_cast<QLineEdit*>(view->indexWidget(view->currentIndex().siblingAtColumn(1)));
    ASSERT_TRUE(editor);
    // With the old text selected, typing replaces it; otherwise the keys could add to it.
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Porch"));

    // No Enter is pressed and the focus is not moved first, so the call itself has to commit the
    // open editor, and do so while MyObj is still the first element.
    ShowPropSelection(second, grid());
    QVariant v;
    ASSERT_TRUE(first->getMember("Caption", v));
    EXPECT_EQ(v.toString().toStdString(), "Porch");
    ASSERT_TRUE(second->getMember("Caption", v));
    EXPECT_EQ(v.toString().toStdString(), "Stairs");
    EXPECT_EQ(window->MyObj, second);
    // labelSheet gives the row the fixed value "x" and does not read the member, so "x" proves
    // that the row was built anew and did not keep the typed text.
    EXPECT_EQ(grid().FindItem(QStringLiteral("CAPTION"))->Value().toString().toStdString(), "x");
}
