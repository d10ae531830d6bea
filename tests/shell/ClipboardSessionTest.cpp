// The clipboard as a user meets it in the main window: the keys of the Edit
// menu's entries, where pastes land and what is selected after them.
#include "tests/shell/UserSession.h"

#include "app/Texts.h"
#include "clipboard/frmClip.h"
#include "platform/MsgBoxEx.h"
#include "platform/PropertyList.h"
#include "properties/frmProp.h"

#include <QClipboard>

namespace {

class ClipboardSession : public UserSession
{
protected:
    // A key pressed where the user types: the widget that has the focus.
    // The desktop gives the activation back to the main window when the
    // progress window of a command goes; the offscreen platform does not.
    void activate()
    {
        if (!QApplication::activeWindow()) {
            main->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
        }
    }
    void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::ControlModifier)
    {
        activate();
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus && focus->window() == main.get());
        QTest::keyClick(focus, key, mods);
    }
    QPoint cornerOfLast() const { return sheet()->Controls().last()->boundsTwips().topLeft(); }
    int cell() const { return 15 * gl().glGridStep; }
};

} // namespace

TEST_F(ClipboardSession, CopyCutPasteAndDeleteByTheirKeysAsTheEditMenuShowsThem)
{
    startWithNewProject();
    activate();
    const struct
    {
        const char* tool;
        const char* key;
    } keys[] = {
        {"btCopia", "Ctrl+C"}, {"btTaglia", "Ctrl+X"}, {"btPaste", "Ctrl+V"}, {"btDel", "Del"}};
    for (const auto& k : keys) {
        QAction* entry = menuEntry("PopModifica", k.tool);
        ASSERT_TRUE(entry) << k.tool;
        EXPECT_EQ(entry->shortcut().toString().toStdString(), k.key) << k.tool;
    }

    SheetControl* light = place("BandProgettazione", "btAttuatoreZBL", {307, 202});
    ASSERT_TRUE(light);
    clickOn(light->widget(), {5, 5});
    press(Qt::Key_C);
    ASSERT_EQ(Clipboard::Clip().Count(), 1);
    EXPECT_EQ(Clipboard::Clip().Control(0)->Name(), "AttLuciW_1");

    // Three pastes after one copy lie 0, 2 and 4 grid cells from the visible
    // origin; nothing pasted is selected and there is no current element.
    for (int n = 0; n < 3; ++n) {
        press(Qt::Key_V);
        ASSERT_EQ(sheet()->Controls().size(), 2 + n);
        EXPECT_EQ(cornerOfLast(), QPoint(2 * n * cell(), 2 * n * cell())) << n;
        EXPECT_TRUE(sheet()->glCTRLSelect.isEmpty());
        EXPECT_FALSE(gl().glCurrentCtrl);
        EXPECT_EQ(sheet()->Controls().last()->Tag(), "");
    }

    // After a click on the sheet the group's corner lies on the clicked grid
    // point, and the next paste two cells on.
    QTest::mouseClick(sheet()->pctWork, Qt::LeftButton, {}, {407, 302});
    press(Qt::Key_V);
    const QPoint clicked(407 * 15 / cell() * cell(), 302 * 15 / cell() * cell());
    EXPECT_EQ(cornerOfLast(), clicked);
    press(Qt::Key_V);
    EXPECT_EQ(cornerOfLast(), clicked + QPoint(2 * cell(), 2 * cell()));
    ASSERT_EQ(sheet()->Controls().size(), 6);

    // A cut takes the element off the sheet into the clipboard.
    SheetControl* last = sheet()->Controls().last();
    clickOn(last->widget(), {5, 5});
    press(Qt::Key_X);
    ASSERT_EQ(sheet()->Controls().size(), 5);
    ASSERT_EQ(Clipboard::Clip().Count(), 1);
    EXPECT_EQ(Clipboard::Clip().Control(0)->Name(), "AttLuciW_1");

    // Del asks first; Yes deletes the element clicked.
    clickOn(light->widget(), {5, 5});
    answer = MsgBox::IdYes;
    shown.clear();
    press(Qt::Key_Delete, Qt::NoModifier);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].prompt, GetResString(307));
    EXPECT_EQ(sheet()->Controls().size(), 4);
    EXPECT_FALSE(sheet()->Item("AttLuciW", 1));

    // While a text is typed into the property window the keys edit the text.
    SheetControl* other = sheet()->Item("AttLuciW", 2);
    ASSERT_TRUE(other);
    clickOn(other->widget(), {5, 5});
    frmProp* w = propertyWindow();
    ASSERT_TRUE(w);
    PropertyItem* row = w->LwProp->FindItem(QStringLiteral("TAGSTRING"));
    ASSERT_TRUE(row);
    QTreeWidget* view = w->LwProp->view();
    ASSERT_EQ(view->window(), main.get()); // the property pane docked in the main window
    QGuiApplication::clipboard()->clear();
    view->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view->window()));
    view->scrollToItem(w->LwProp->viewItem(row));
    const QPoint at = view->visualRect(view->indexFromItem(w->LwProp->viewItem(row), 1)).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    if (!w->LwProp->isEditing())
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(editor && w->LwProp->isEditing());
    QTest::keyClicks(editor, "Hall");
    editor->setCursorPosition(0);
    shown.clear();
    for (Qt::Key key : {Qt::Key_C, Qt::Key_X, Qt::Key_V})
        QTest::keyClick(editor, key, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Delete);
    EXPECT_EQ(editor->text(), "all");
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(sheet()->Controls().size(), 4);
    EXPECT_EQ(Clipboard::Clip().Control(0)->Name(), "AttLuciW_1");

    // Nor does Del delete the element while a drop-down of the property
    // window is open.
    QTest::keyClick(editor, Qt::Key_Return);
    PropertyItem* level = w->LwProp->FindItem(QStringLiteral("LIVELLOZBL"));
    ASSERT_TRUE(level);
    ASSERT_NO_FATAL_FAILURE(editRow("LIVELLOZBL", level->Value(), /*enter*/ false));
    auto* choice = qobject_cast<QComboBox*>(QApplication::focusWidget());
    ASSERT_TRUE(choice && w->LwProp->isEditing());
    QTest::keyClick(choice, Qt::Key_Delete);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(sheet()->Controls().size(), 4);
}

// After a cut, as after a delete, the property window shows the work area:
// no row of it names the element that has gone, so no edit lands nowhere.
TEST_F(ClipboardSession, TheCutElementLeavesThePropertyWindowForTheWorkArea)
{
    startWithNewProject();
    activate();
    SheetControl* light = place("BandProgettazione", "btAttuatoreZBL", {307, 202});
    ASSERT_TRUE(light);
    clickOn(light->widget(), {5, 5});
    frmProp* w = propertyWindow();
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->LwProp->FindItem(QStringLiteral("TAGSTRING")));

    press(Qt::Key_X);
    ASSERT_TRUE(sheet()->Controls().isEmpty());
    EXPECT_FALSE(w->LwProp->FindItem(QStringLiteral("TAGSTRING")));
    EXPECT_EQ(w->cmbItem->currentIndex(), 0);
    EXPECT_EQ(w->cmbItemText->currentIndex(), 0);
}
