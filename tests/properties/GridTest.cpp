/*
 * Exercises the property grid from its rows up to the editors in its tree view, together with the
 * choice, text and group helpers the rows use. MakeRow puts rows under a category, the grid lays a
 * line for each in the view, and a user's edit reaches the row through commitValue or an open
 * editor and is then announced by ItemValueChanged. Handlers of that signal may clear and refill
 * the grid, so several cases depend on when rows, lines and editors are destroyed and pump the
 * event queue before they check. The last cases cover the window's layout and the masking of a
 * password row.
 */
#include "platform/PropertyList.h"
#include "properties/PropRows.h"
#include "tests/common/CaughtMessages.h"
#include "tests/properties/PropTestEnv.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

// GoogleTest makes a new fixture for each case, so the grid starts empty every time.
class GridTest : public PropTest
{
protected:
    // Makes a heading row with one text as both key and caption, for MakeRow to put rows under. It
    // is a row like the others for counting: it adds one to count() and takes a position.
    PropertyItem* category(const char* key)
    {
        PropertyItem* c = grid.AddBlankItem();
        c->setIsCategory(1);
        c->setKey(QLatin1String(key));
        c->setCaption(QLatin1String(key));
        return c;
    }
    PropertyList grid;
};

} // namespace

TEST_F(GridTest, RowsAreFoundByKeyOrPositionAndShowUnderTheirCategory)
{
    // Rows made between Begin and End exist at once in the list, but their lines are laid only
    // when the bracket closes.
    grid.BeginListUpdate();
    PropertyItem* ident = category("Identificazione");
    PropertyItem* index = MakeRow(grid, QStringLiteral("Index"), 524, ItemKindNumber, 3, ident);
    PropertyItem* hidden =
        MakeRow(grid, QStringLiteral("serverip"), 524, ItemKindText, "1.2.3.4", ident);
    hidden->setShown(false);
    // Inside the bracket nothing shows yet.
    EXPECT_EQ(grid.view()->topLevelItemCount(), 0);
    grid.EndListUpdate();

    // The key was given as Index and is kept in capitals; lookup ignores case, so both spellings
    // find the same row.
    EXPECT_EQ(grid.FindItem(QStringLiteral("INDEX")), index);
    EXPECT_EQ(grid.FindItem(QStringLiteral("index")), index);
    EXPECT_EQ(grid.FindItem(QStringLiteral("SERVERIP")), hidden);
    // Positions count from 1 and include categories and hidden rows: the category is 1, Index 2
    // and the hidden row 3, so 4 finds nothing.
    EXPECT_EQ(grid.FindItem(1), ident);
    EXPECT_EQ(grid.FindItem(4), nullptr);
    EXPECT_EQ(grid.FindItem(QStringLiteral("NONE")), nullptr);
    EXPECT_EQ(index->Key(), QStringLiteral("INDEX"));

    // Only the category stands at the top level; its two rows are its children.
    ASSERT_EQ(grid.view()->topLevelItemCount(), 1);
    QTreeWidgetItem* top = grid.view()->topLevelItem(0);
    ASSERT_EQ(top->childCount(), 2);
    EXPECT_EQ(top->child(0)->text(0), QStringLiteral("Index"));
    EXPECT_EQ(top->child(0)->text(1), QStringLiteral("3"));
    EXPECT_TRUE(top->child(1)->isHidden());
    // A hidden row keeps its line in the view, so showing it again only uncovers that line.
    hidden->setShown(true);
    EXPECT_FALSE(grid.viewItem(hidden)->isHidden());

    grid.RemoveItem(QStringLiteral("INDEX"));
    // The category and the row that was hidden remain.
    EXPECT_EQ(grid.count(), 2);
    EXPECT_EQ(grid.view()->topLevelItem(0)->childCount(), 1);
    grid.ClearList();
    EXPECT_EQ(grid.count(), 0);
    EXPECT_EQ(grid.view()->topLevelItemCount(), 0);
}

TEST_F(GridTest, OnlyAUsersEditOfAnEditableRowRaisesValueChanged)
{
    PropertyItem* cat = category("Aspetto");
    PropertyItem* text = MakeRow(grid, QStringLiteral("CAPTION"), 524, ItemKindText, "a", cat);
    PropertyItem* fixed = MakeRow(grid, QStringLiteral("INDEX"), 524, ItemKindNumber, 1, cat);
    fixed->setReadOnly(true);
    PropertyItem* withdrawn = MakeRow(grid, QStringLiteral("SERVERIP"), 524, ItemKindText, "", cat);
    withdrawn->setShown(false);
    QSignalSpy changed(&grid, &PropertyList::ItemValueChanged);

    // Setting the value from code raises nothing, so a program can fill rows without being told of
    // its own changes.
    text->setValue("by program");
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(grid.commitValue(text, "by user"));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<PropertyItem*>(), text);
    EXPECT_EQ(text->Value().toString(), QStringLiteral("by user"));

    // Three refusals with three reasons: the row is read-only, it is not shown, it is a category.
    // Each returns false, and the signal count stays at the one from the accepted edit.
    EXPECT_FALSE(grid.commitValue(fixed, 2));
    EXPECT_FALSE(grid.commitValue(withdrawn, "x"));
    EXPECT_FALSE(grid.commitValue(cat, "x"));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(fixed->Value().toInt(), 1);
}

TEST_F(GridTest, EditorsGiveTheChoicesValueAndKeepNumbersAndTextsInBounds)
{
    PropertyItem* cat = category("Configurazione");
    PropertyItem* choice = MakeRow(grid, QStringLiteral("LIVELLOZBL"), 524, ItemKindChoice, 4, cat);
    AddBusLevelChoices(choice);
    PropertyItem* number =
        MakeRow(grid, QStringLiteral("ADDINTERFACEZBL"), 524, ItemKindNumber, 2, cat);
    // The bounds run from 0 to 15, so the 40 entered below has to come back as 15.
    SetBounds(number, 0, 15, 1);
    PropertyItem* text =
        MakeRow(grid, QStringLiteral("SYSTEMADDRESS"), 524, ItemKindText, "12", cat);
    text->setAllowedChars(QStringLiteral("0123456789"));
    // On a text row the maximum is a length in characters, not a largest value.
    text->setMaximum(3);
    grid.show();
    EXPECT_EQ(grid.viewItem(choice)->text(1), QStringLiteral("Local bus"));

    QSignalSpy changed(&grid, &PropertyList::ItemValueChanged);
    // Edits a row as a user would: opens the editor in the value column, lets act change it, then
    // commits and closes. commitData and closeEditor are protected slots of Qt's item view, so
    // they are invoked by name. A failed ASSERT in here leaves only the lambda, and the case goes
    // on.
    auto edit = [&](PropertyItem* row, const std::function<void(QWidget*)>& act) {
        grid.view()->setCurrentItem(grid.viewItem(row));
        grid.view()->editItem(grid.viewItem(row), 1);
        // When the view does not give the editor by its index, the first widget found inside the
        // viewport is taken instead.
        QWidget* editor = grid.view()->indexWidget(grid.view()->currentIndex().siblingAtColumn(1));
        if (!editor)
            editor = grid.view()->viewport()->findChild<QWidget*>();
        ASSERT_TRUE(editor);
        act(editor);
        QMetaObject::invokeMethod(grid.view(), "commitData", Q_ARG(QWidget*, editor));
        QMetaObject::invokeMethod(
            grid.view(), "closeEditor", Q_ARG(QWidget*, editor),
            Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
    };
    // Index 0 is the first entry, whose value is 3: the row takes the value of the entry, not its
    // place in the list.
    edit(choice, [](QWidget* e) { qobject_cast<QComboBox*>(e)->setCurrentIndex(0); });
    EXPECT_EQ(choice->Value().toInt(), 3);
    edit(number, [](QWidget* e) { qobject_cast<QSpinBox*>(e)->setValue(40); });
    EXPECT_EQ(number->Value().toInt(), 15);
    edit(text, [](QWidget* e) {
        auto* line = qobject_cast<QLineEdit*>(e);
        line->clear();
        // Typed key by key so that each character meets the editor's limits: the a is dropped, 4,
        // 5 and 6 fill the three places, and 7, 8 and 9 no longer fit.
        QTest::keyClicks(line, QStringLiteral("4a56789"));
    });
    EXPECT_EQ(text->Value().toString(), QStringLiteral("456"));
    // One signal for each of the three edits, also where the editor corrected the input.
    EXPECT_EQ(changed.count(), 3);
}

// A handler of an edit may fill the grid anew (refreshing the layers shows
// the sheet): the row it was given lives until the event has been delivered,
// and the lines are laid anew once the editor has closed, which the view
// closes cleanly.
TEST_F(GridTest, AnEditsHandlerMayFillTheGridAnewAndStillReadItsRow)
{
    PropertyItem* text =
        MakeRow(grid, QStringLiteral("ETICHETTA"), 524, ItemKindText, "Hall", category("Aspetto"));
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    // A QPointer turns null when its object is destroyed, so it tells whether the row still lives,
    // both inside the handler and after the event.
    QPointer<PropertyItem> delivered;
    bool alive = false;
    QString read;
    // Clears the grid while the edit of one of its rows is being announced, then reads that same
    // row. If ClearItems destroyed the row at once, alive would be false and the next line would
    // read freed memory.
    QObject::connect(&grid, &PropertyList::ItemValueChanged, &grid, [&](PropertyItem* row) {
        delivered = row;
        grid.ClearItems();
        MakeRow(grid, QStringLiteral("CAPTION"), 524, ItemKindText, "Stairs", category("Testo"));
        alive = !delivered.isNull();
        read = row->Key() + QLatin1Char('=') + row->Value().toString();
    });
    // Collects messages from here on; the list has to be empty at the end, so a complaint from the
    // view about the closing editor fails the case.
    CaughtMessages caught;
    QTreeWidget* view = grid.view();
    view->setCurrentItem(grid.viewItem(text));
    view->editItem(grid.viewItem(text), 1);
    auto* editor =
        qobject_cast<QLineEdit*>(view->indexWidget(view->indexFromItem(grid.viewItem(text), 1)));
    ASSERT_TRUE(editor);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Porch"));
    QTest::keyClick(editor, Qt::Key_Return);
    // Lets the queued work run: after this the old row is gone and the new lines are laid.
    QCoreApplication::processEvents();

    EXPECT_TRUE(alive);
    EXPECT_EQ(read.toStdString(), "ETICHETTA=Porch");
    EXPECT_TRUE(delivered.isNull());
    PropertyItem* caption = grid.FindItem(QStringLiteral("CAPTION"));
    ASSERT_TRUE(caption);
    ASSERT_TRUE(grid.viewItem(caption));
    EXPECT_EQ(grid.viewItem(caption)->text(1), QStringLiteral("Stairs"));
    EXPECT_FALSE(grid.isEditing());
    EXPECT_TRUE(caught.messages.isEmpty()) << caught.messages.join('|').toStdString();
}

// The value being typed in a row's editor is applied before the grid is
// cleared or hidden, as the editor's losing the focus applies it, and once:
// the handler of that value fills the grid anew (clearing it again) while
// the editor is still closing. An editor left as it opened applies nothing.
TEST_F(GridTest, AValueBeingTypedIsAppliedOnceBeforeTheGridIsClearedOrHidden)
{
    QStringList applied;
    // Each announced value is recorded before the grid is refilled. A value applied twice would
    // therefore show up as two entries in the list.
    QObject::connect(&grid, &PropertyList::ItemValueChanged, &grid, [&](PropertyItem* row) {
        applied << row->Key() + QLatin1Char('=') + row->Value().toString();
        grid.ClearItems();
        MakeRow(grid, QStringLiteral("CAPTION"), 524, ItemKindText, "Stairs", category("Testo"));
    });
    const struct
    {
        // An empty text means nothing is typed and the editor stays as it opened.
        const char* typed;
        bool hide; // else cleared
    } cases[] = {{"Porch", false}, {"", false}, {"Attic", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(*c.typed ? "typed" : "left as it opened") +
                     (c.hide ? ", hidden" : ", cleared"));
        // Removes the rows the previous round's handler left; the record is emptied only
        // afterwards, so nothing from this clearing counts.
        grid.ClearItems();
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
        applied.clear();
        PropertyItem* text = MakeRow(grid, QStringLiteral("ETICHETTA"), 524, ItemKindText, "Hall",
                                     category("Aspetto"));
        CaughtMessages caught;
        QTreeWidget* view = grid.view();
        view->setCurrentItem(grid.viewItem(text));
        view->editItem(grid.viewItem(text), 1);
        auto* editor = qobject_cast<QLineEdit*>(
            view->indexWidget(view->indexFromItem(grid.viewItem(text), 1)));
        ASSERT_TRUE(editor);
        if (*c.typed) {
            editor->selectAll();
            QTest::keyClicks(editor, QLatin1String(c.typed));
        }
        const QPointer<QLineEdit> open(editor);
        // Either way the typed value is applied first, and the handler makes a category and a
        // CAPTION row. Hiding leaves those two in the grid; clearing removes them as well and ends
        // at 0.
        if (c.hide)
            grid.hide();
        else
            grid.ClearItems();
        QCoreApplication::processEvents();
        // Qt leaves deferred deletions pending when processEvents is called outside an event loop,
        // so they are sent explicitly. Without this the check that the editor is gone could fail.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        EXPECT_EQ(applied.join('|').toStdString(),
                  *c.typed ? "ETICHETTA=" + std::string(c.typed) : "");
        // A hidden grid keeps its rows (those the handler made).
        EXPECT_EQ(grid.count(), c.hide ? 2 : 0);
        EXPECT_TRUE(open.isNull());
        EXPECT_TRUE(caught.messages.isEmpty()) << caught.messages.join('|').toStdString();
    }
}

TEST_F(GridTest, TheDotsButtonOfAPictureRowRaisesButtonClick)
{
    PropertyItem* row =
        MakeRow(grid, QStringLiteral("PICTURE"), 554, ItemKindPicture, "(None)", nullptr);
    QSignalSpy pressed(&grid, &PropertyList::ItemButtonClick);
    grid.pressButton(row);
    ASSERT_EQ(pressed.count(), 1);
    row->setReadOnly(true);
    // A read-only picture row ignores its button, so the count stays at 1.
    grid.pressButton(row);
    EXPECT_EQ(pressed.count(), 1);
}

TEST_F(GridTest, ChoicesMatchTheirValueAsNumbers)
{
    PropertyItem* row =
        MakeRow(grid, QStringLiteral("INVISIBLERUNTIME"), 524, ItemKindChoice, -1, nullptr);
    AddYesNoChoices(row);
    const PropertyValueList& list = row->ValueList();
    ASSERT_TRUE(list.MatchingEntry(-1));
    EXPECT_EQ(list.MatchingEntry(-1)->text, QStringLiteral("Yes"));
    // The text 0 matches the number 0 because both sides are compared as numbers.
    EXPECT_EQ(list.MatchingEntry(QStringLiteral("0"))->text, QStringLiteral("No"));
    EXPECT_EQ(list.MatchingEntry(1), nullptr); // a Boolean read back as 1 matches none here
    // An empty variant would convert to 0, yet it must not be taken for No.
    EXPECT_EQ(list.MatchingEntry(QVariant()), nullptr);
}

TEST_F(GridTest, TheGridTakesItsOwnTextsFromItsFile)
{
    // Each line is a number, a tab and a text. The middle line has no tab and is skipped, and
    // reading goes on to 36 after it.
    const QString path =
        writeFile(QStringLiteral("texts.lgd"), "35\tFrom file\nnot a line\n36\tOther\n");
    PropertyTextTable t;
    EXPECT_FALSE(t.LoadTextFile(this->path(QStringLiteral("missing.lgd"))));
    EXPECT_TRUE(t.LoadTextFile(path));
    EXPECT_EQ(t.text(35), QStringLiteral("From file"));
    EXPECT_EQ(t.text(36), QStringLiteral("Other"));
    t.SetText(35, QStringLiteral("Palette"));
    EXPECT_EQ(t.text(35), QStringLiteral("Palette"));
}

TEST_F(GridTest, AKeyMadeTwiceByMakersThatFindFirstIsOneRow)
{
    PropertyItem* cat = category("Posizione");
    // The last argument makes MakeRow look for the key first and reuse its row.
    PropertyItem* first = MakeRow(grid, QStringLiteral("LEFT"), 531, ItemKindNumber, 10, cat, true);
    AddChoice(first, 537, 0);
    PropertyItem* second =
        MakeRow(grid, QStringLiteral("LEFT"), 531, ItemKindChoice, 20, cat, true);
    AddChoice(second, 538, 1);
    EXPECT_EQ(first, second);
    EXPECT_EQ(grid.count(), 2);
    // The reused row takes the new kind and value, but its choices are kept: the one added before
    // and the one added after make two.
    EXPECT_EQ(second->Kind(), int(ItemKindChoice));
    EXPECT_EQ(second->Value().toInt(), 20);
    EXPECT_EQ(second->ValueList().count(), 2);
    // Without finding first a second row appears.
    MakeRow(grid, QStringLiteral("LEFT"), 531, ItemKindNumber, 30, cat);
    EXPECT_EQ(grid.count(), 3);
}

TEST(GroupLists, ConvertBetweenStoredAndShownForm)
{
    // Empty pieces between bars are dropped, so ||7|| gives 7. Pieces that are not numbers pass
    // through unchanged.
    const struct
    {
        const char* stored;
        const char* shown;
    } toText[] = {{"", ""}, {"|", ""}, {"|3|12|", "3,12"}, {"|a|", "a"}, {"||7||", "7"}};
    for (const auto& c : toText)
        EXPECT_EQ(GruppiToText(QLatin1String(c.stored)), QLatin1String(c.shown)) << c.stored;
    // Each comma becomes a bar and nothing is trimmed, so the blank in 3, 12 survives. An empty
    // text stays empty instead of becoming a lone pair of bars.
    const struct
    {
        const char* shown;
        const char* stored;
    } toStored[] = {{"", ""}, {"3,12", "|3|12|"}, {"3, 12", "|3| 12|"}, {"5", "|5|"}};
    for (const auto& c : toStored)
        EXPECT_EQ(TextToGruppi(QLatin1String(c.shown)), QLatin1String(c.stored)) << c.shown;
}

TEST_F(PropTest, TheWindowPutsItsListsAtTheTopAndTheGridBelowThem)
{
    window->show();
    window->resize(300, 400);
    EXPECT_EQ(window->cmbItemText->geometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(window->cmbItem->geometry(), window->cmbItemText->geometry());
    EXPECT_EQ(window->cmbItemText->width(), 300);
    // The grid starts 2 pixels below the lists and takes the rest of the height: with a list 25
    // high it would start at 27 and be 373 high.
    EXPECT_EQ(window->LwProp->geometry(),
              QRect(0, window->cmbItem->height() + 2, 300, 400 - window->cmbItem->height() - 2));
}

TEST_F(GridTest, AGatewayPasswordRowNeverShowsThePassword)
{
    PropertyItem* pwd =
        MakeRow(grid, QStringLiteral("PwdOpen"), 524, ItemKindText, "12345", nullptr);
    PropertyItem* ip =
        MakeRow(grid, QStringLiteral("ServerIp"), 524, ItemKindText, "10.0.0.1", nullptr);
    grid.show();
    // Masking follows the key: the second row is made the same way and stays readable.
    EXPECT_TRUE(pwd->Masked());
    EXPECT_FALSE(ip->Masked());
    // Eight stars stand for a password of five characters, so the length is not given away either.
    EXPECT_EQ(grid.viewItem(pwd)->text(1), QStringLiteral("********"));
    EXPECT_EQ(grid.viewItem(ip)->text(1), QStringLiteral("10.0.0.1"));
    grid.view()->editItem(grid.viewItem(pwd), 1);
    auto* editor = grid.view()->viewport()->findChild<QLineEdit*>();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->echoMode(), QLineEdit::Password);
    EXPECT_EQ(pwd->Value().toString(), QStringLiteral("12345")); // the value itself is kept
}
