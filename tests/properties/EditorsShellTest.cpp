// The property grid's editors in the real main window write only what the
// user changed: opening and leaving an editor keeps every value, also one
// outside the row's limits, and a value equal to the element's own does not
// mark the project modified. A picture row's own choices act on the picture.
#include "app/AppState.h"
#include "app/frmSelIMG.h"
#include "page/DrawnElements.h"
#include "page/SheetControl.h"
#include "page/WorkArea.h"
#include "page/frmWork.h"
#include "platform/SMButton.h"
#include "project/CameraDisplays.h"
#include "properties/PropRows.h"
#include "properties/frmProp.h"
#include "tests/common/CaughtMessages.h"
#include "tests/common/UserMouse.h"
#include "tests/shell/SheetCommandFixture.h"
#include "tests/widgets/QtPrinters.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPixmap>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

class EditorsShellTest : public SheetCommandTest
{
protected:
    void SetUp() override
    {
        SheetCommandTest::SetUp();
        w = qobject_cast<frmProp*>(main->propertyWindow().frmProp());
        ASSERT_TRUE(w);
        // The main window on the screen, the property window docked in it.
        main->setWindowState(Qt::WindowNoState);
        main->resize(1400, 900);
        main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    }
    PropertyItem* row(const char* key) const { return w->LwProp->FindItem(QLatin1String(key)); }
    // Opens the row's editor, lets act do what the user does in it, then
    // leaves it the way the view does when the focus goes elsewhere.
    void edit(PropertyItem* r, const std::function<void(QWidget*)>& act = {})
    {
        ASSERT_TRUE(r);
        QTreeWidget* view = w->LwProp->view();
        QTreeWidgetItem* item = w->LwProp->viewItem(r);
        ASSERT_TRUE(item);
        view->setCurrentItem(item);
        view->editItem(item, 1);
        QWidget* editor = view->indexWidget(view->currentIndex().siblingAtColumn(1));
        ASSERT_TRUE(editor) << r->Key().toStdString();
        if (act)
            act(editor);
        QMetaObject::invokeMethod(view, "commitData", Q_ARG(QWidget*, editor));
        QMetaObject::invokeMethod(
            view, "closeEditor", Q_ARG(QWidget*, editor),
            Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
    }
    frmProp* w = nullptr;
};

} // namespace

TEST_F(EditorsShellTest, OpeningAndLeavingAnEditorKeepsValuesOutsideTheRowsLimits)
{
    auto* camera = qobject_cast<WidgetControl*>(sheet->Load(QStringLiteral("pctCameraW"), 1));
    ASSERT_TRUE(camera);
    camera->setVisible(true);
    const QString note = QStringLiteral("A note of forty characters, one too long");
    ASSERT_EQ(note.size(), 40);
    WriteProp(camera, QStringLiteral("ADDTelecamera"), 97);
    WriteProp(camera, QStringLiteral("TagString"), note);
    camera->setLeft(2500 * 15);
    sheet->SelectCtrl(camera);
    main->propertyWindow().ShowPropSelection(camera);
    ASSERT_EQ(w->MyObj, camera);
    gl().glModified = false;

    for (const char* key : {"ADDTELECAMERA", "TAGSTRING", "LEFT", "LEVELTELECAMERA"})
        edit(row(key));
    EXPECT_EQ(ReadPropOr(camera, QStringLiteral("ADDTelecamera")).toInt(), 97);
    EXPECT_EQ(ReadPropOr(camera, QStringLiteral("TagString")).toString().toStdString(),
              note.toStdString());
    EXPECT_EQ(camera->Left(), 2500 * 15);
    EXPECT_FALSE(gl().glModified);
    EXPECT_EQ(row("ADDTELECAMERA")->Value().toInt(), 97);

    // The editor shows the stored value; the user's own value stays within
    // the limits: a step down from 97 lands on the highest allowed.
    edit(row("ADDTELECAMERA"), [](QWidget* e) {
        auto* spin = qobject_cast<QSpinBox*>(e);
        ASSERT_TRUE(spin);
        EXPECT_EQ(spin->value(), 97);
        spin->stepBy(-1);
    });
    EXPECT_EQ(ReadPropOr(camera, QStringLiteral("ADDTelecamera")).toInt(), 95);
    EXPECT_TRUE(gl().glModified);
}

TEST_F(EditorsShellTest, AValueEqualToTheElementsOwnDoesNotMarkTheProject)
{
    auto* shape = qobject_cast<WidgetControl*>(sheet->Load(QStringLiteral("LabelW"), 1));
    ASSERT_TRUE(shape);
    shape->setVisible(true);
    shape->setLeft(600);
    sheet->SelectCtrl(shape);
    main->propertyWindow().ShowPropSelection(shape);
    gl().glModified = false;

    // Retyped as it was, chosen again, or given by a chooser unchanged.
    edit(row("LEFT"), [](QWidget* e) {
        auto* spin = qobject_cast<QSpinBox*>(e);
        spin->clear();
        QTest::keyClicks(spin, QStringLiteral("40"));
    });
    edit(row("CAPTION"), [](QWidget* e) {
        auto* line = qobject_cast<QLineEdit*>(e);
        const QString was = line->text();
        line->clear();
        QTest::keyClicks(line, was);
    });
    PropertyItem* colour = row("BACKCOLOR");
    ASSERT_TRUE(colour);
    EXPECT_FALSE(w->LwProp->commitValue(colour, colour->Value()));
    EXPECT_FALSE(gl().glModified);
    EXPECT_EQ(shape->Left(), 600);

    edit(row("LEFT"), [](QWidget* e) {
        auto* spin = qobject_cast<QSpinBox*>(e);
        spin->clear();
        QTest::keyClicks(spin, QStringLiteral("50"));
    });
    EXPECT_EQ(shape->Left(), 750);
    EXPECT_TRUE(gl().glModified);
}

TEST_F(EditorsShellTest, NoneInAPictureRowRemovesThePictureAndBitmapOpensTheChooser)
{
    QPixmap red(8, 8);
    red.fill(Qt::red);
    const QString file = path(QStringLiteral("red.png"));
    ASSERT_TRUE(red.save(file));
    auto* light = qobject_cast<WidgetControl*>(sheet->Load(QStringLiteral("AttLuciW"), 1));
    ASSERT_TRUE(light);
    light->setVisible(true);
    WriteProp(light, QStringLiteral("PictureOn"), file);
    sheet->SelectCtrl(light);
    main->propertyWindow().ShowPropSelection(light);
    ASSERT_EQ(row("PICTUREON")->Value().toString(), QStringLiteral("Customized"));
    gl().glModified = false;
    auto choose = [this](int entry) {
        edit(row("PICTUREON"), [entry](QWidget* e) {
            auto* combo = e->findChild<QComboBox*>();
            ASSERT_TRUE(combo);
            combo->setCurrentIndex(entry);
        });
    };

    choose(0); // "(None)"
    QCoreApplication::processEvents();
    EXPECT_EQ(ReadPropOr(light, QStringLiteral("PictureOn")).toString(), QString());
    EXPECT_TRUE(gl().glModified);
    ASSERT_TRUE(row("PICTUREON"));
    EXPECT_EQ(row("PICTUREON")->Value().toString(), QStringLiteral("(default)"));

    // "(bitmap)": the chooser opens; its Cancel keeps everything.
    gl().glModified = false;
    bool opened = false;
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* chooser = qobject_cast<frmSelIMG*>(QApplication::activeModalWidget())) {
            opened = true;
            answer.stop();
            chooser->reject();
        }
    });
    answer.start();
    choose(1);
    QTest::qWait(50);
    answer.stop();
    EXPECT_TRUE(opened);
    EXPECT_EQ(ReadPropOr(light, QStringLiteral("PictureOn")).toString(), QString());
    EXPECT_EQ(row("PICTUREON")->Value().toString(), QStringLiteral("(default)"));
    EXPECT_FALSE(gl().glModified);
}

TEST_F(EditorsShellTest, AtItsDefaultWidthTheWindowShowsWholeNamesAndNamedColours)
{
    auto* button = qobject_cast<WidgetControl*>(sheet->Load(QStringLiteral("ComandoW"), 1));
    ASSERT_TRUE(button);
    button->setVisible(true);
    sheet->SelectCtrl(button);
    main->propertyWindow().ShowPropSelection(button);
    QTest::qWait(50);

    QTreeWidget* view = w->LwProp->view();
    int colours = 0;
    for (PropertyItem* r : w->LwProp->ItemList()) {
        if (r->IsCategory() || !r->Shown())
            continue;
        QTreeWidgetItem* item = w->LwProp->viewItem(r);
        ASSERT_TRUE(item);
        const int needed =
            view->fontMetrics().horizontalAdvance(r->Caption()) + view->indentation() * 2;
        EXPECT_LE(needed, view->columnWidth(0)) << r->Key().toStdString();
        if (r->Kind() == ItemKindColour) {
            ++colours;
            EXPECT_FALSE(item->icon(1).isNull()) << r->Key().toStdString();
            EXPECT_FALSE(item->text(1).startsWith("&H")) << item->text(1).toStdString();
        }
    }
    EXPECT_GE(colours, 3);
    // Names and values fit beside each other at the window's own width.
    EXPECT_FALSE(view->horizontalScrollBar()->isVisible());
    EXPECT_GE(view->viewport()->width() - view->columnWidth(0),
              view->fontMetrics().averageCharWidth() * 12);
    // A colour by its red, green and blue; a system colour by its name.
    PropertyItem* colour = w->LwProp->FindItem(QStringLiteral("BACKCOLORUP"));
    ASSERT_TRUE(colour);
    colour->setValue(0x00EEF2F6u);
    EXPECT_EQ(w->LwProp->viewItem(colour)->text(1), QStringLiteral("#F6F2EE"));
    colour->setValue(0x8000000Fu);
    EXPECT_EQ(w->LwProp->viewItem(colour)->text(1), QStringLiteral("Button face"));
    const QByteArray dir = qgetenv("CUSTOVAR_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        main->grab().save(QString::fromLocal8Bit(dir) + "/property-window.png");
}

TEST_F(EditorsShellTest, ALineListsItsEndsAcrossThenDown)
{
    auto* line = qobject_cast<LineControl*>(sheet->Load(QStringLiteral("LineW"), 1));
    ASSERT_TRUE(line);
    line->setVisible(true);
    line->setX2(1500);
    line->setY2(1500);
    sheet->lcLayerLines.setLayer(line->Index(), 0); // as drawing it does
    sheet->SelectCtrl(line);
    main->propertyWindow().ShowPropSelection(line);
    QStringList ends;
    for (PropertyItem* r : w->LwProp->ItemList())
        if (r->Key().size() == 2 && (r->Key()[0] == 'X' || r->Key()[0] == 'Y'))
            ends << r->Caption();
    QStringList keys;
    for (PropertyItem* r : w->LwProp->ItemList())
        keys << r->Key();
    EXPECT_EQ(ends, QStringList({"X1", "Y1", "X2", "Y2"})) << keys.join(' ').toStdString();
}

// A user clicks one text row's value after the other, types and presses
// Enter: each click opens that row's editor, never another row's (a click
// on a text row makes it the current row, which rebuilds the grid's lines
// under the click).
TEST_F(EditorsShellTest, ClickingTextRowsOneAfterTheOtherEditsEach)
{
    auto* camera = qobject_cast<WidgetControl*>(sheet->Load(QStringLiteral("pctCameraW"), 1));
    ASSERT_TRUE(camera);
    camera->setVisible(true);
    sheet->SelectCtrl(camera);
    main->propertyWindow().ShowPropSelection(camera);
    ASSERT_EQ(w->MyObj, camera);
    ASSERT_TRUE(w->isVisible());
    std::optional<CaughtMessages> caught(std::in_place);

    QTreeWidget* view = w->LwProp->view();
    const struct
    {
        const char* key;
        const char* member;
        const char* typed;
    } rows[] = {
        {"TAGSTRING", "TagString", "Garden"},
        {"ETICHETTA", "Etichetta", "Gate camera"},
        {"SERVERIP", "ServerIp", "10.0.0.9"},
        {"PWDOPEN", "PwdOpen", "4711"},
    };
    for (int pass = 0; pass < 3; ++pass)
        for (const auto& r : rows) {
            SCOPED_TRACE(testing::Message() << r.key << " pass " << pass);
            PropertyItem* shownRow = row(r.key);
            ASSERT_TRUE(shownRow);
            QTreeWidgetItem* item = w->LwProp->viewItem(shownRow);
            ASSERT_TRUE(item);
            view->scrollToItem(item);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                              QPoint(view->columnViewportPosition(1) + 4,
                                     view->visualItemRect(item).center().y()));
            // The editor shows once the rebuilt lines are laid out.
            QLineEdit* editor = nullptr;
            for (int waited = 0; waited < 50 && !editor; ++waited) {
                QTest::qWait(10);
                for (auto* e : view->viewport()->findChildren<QLineEdit*>())
                    if (e->isVisible())
                        editor = e;
            }
            ASSERT_TRUE(editor && editor->isVisible());
            ASSERT_EQ(w->LwProp->SelectedItem(), row(r.key));
            editor->selectAll();
            const QString typed = QString::fromLatin1(r.typed) + QString::number(pass);
            QTest::keyClicks(editor, typed);
            QTest::keyClick(editor, Qt::Key_Return);
            QCoreApplication::processEvents(); // Enter commits on the next turn
            EXPECT_EQ(ReadPropOr(camera, QString::fromLatin1(r.member)).toString(), typed);
        }
    const QStringList warnings = caught->messages;
    caught.reset();
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('|').toStdString();
}

TEST_F(EditorsShellTest, EachStyleTheStyleRowOffersIsTheStyleTheButtonsDraw)
{
    // What each entry of the row draws; the codes are those projects store.
    const QList<std::tuple<QString, int, int>> styles = {
        {"3D", 0, SMButton::ThreeD},
        {"Flat", 1, SMButton::Flat},
        {"XP Standard", 2, SMButton::XPStandard},
        {"XP Office", 3, SMButton::XPOffice},
        {"MAC", 4, SMButton::Mac},
        {"Office 2003 (blurred)", 7, SMButton::Office2003}};
    int left = 300;
    for (const char* array : {"ComandoW", "SendOpenW"}) {
        auto* e = qobject_cast<WidgetControl*>(sheet->Load(QLatin1String(array), 1));
        ASSERT_TRUE(e) << array;
        e->setVisible(true);
        e->setLeft(left * 15);
        left += 150;
        QList<SMButton*> halves;
        for (const char* half : {"CmdUp", "CmdDown"})
            halves << e->widget()->findChild<SMButton*>(QLatin1String(half));
        ASSERT_TRUE(halves[0] && halves[1]) << array;
        sheet->SelectCtrl(e);
        main->propertyWindow().ShowPropSelection(e);
        PropertyItem* r = row("APPEARANCE");
        ASSERT_TRUE(r) << array;
        QList<QPair<QString, int>> offered;
        for (const PropertyValueList::Entry& entry : r->ValueList().entries())
            offered << qMakePair(entry.text, entry.value.toInt());
        QList<QPair<QString, int>> expected;
        for (const auto& [text, code, look] : styles)
            expected << qMakePair(text, code);
        EXPECT_EQ(offered, expected) << array;
        // A new button draws the style its row shows.
        const auto* shown = r->ValueList().MatchingEntry(r->Value());
        EXPECT_EQ(shown ? shown->text : QString(), "3D") << array;
        for (SMButton* h : halves)
            EXPECT_EQ(h->appearance(), SMButton::ThreeD) << array;

        for (int i = 0; i < styles.size(); ++i) {
            const auto& [text, code, look] = styles[i];
            edit(row("APPEARANCE"), [i](QWidget* editor) {
                auto* combo = qobject_cast<QComboBox*>(editor);
                if (!combo)
                    combo = editor->findChild<QComboBox*>();
                ASSERT_TRUE(combo);
                combo->setCurrentIndex(i);
            });
            QCoreApplication::processEvents();
            const std::string what = std::string(array) + " " + text.toStdString();
            EXPECT_EQ(ReadPropOr(e, QStringLiteral("Appearance")).toInt(), code) << what;
            for (SMButton* h : halves)
                EXPECT_EQ(h->appearance(), look) << what;
        }
    }
}

namespace {

// The camera managers in the object lists of the real property window.
class CameraManagerEntriesTest : public EditorsShellTest
{
protected:
    void TearDown() override
    {
        EditorsShellTest::TearDown();
        CameraDisplays::dropAllRecords();
    }
    WidgetControl* camera(int index, const char* host, int number)
    {
        auto* c = qobject_cast<WidgetControl*>(sheet->Load(QStringLiteral("pctCameraW"), index));
        if (!c)
            return nullptr;
        c->setVisible(true);
        WriteProp(c, QStringLiteral("ServerIp"), QString::fromLatin1(host));
        WriteProp(c, QStringLiteral("PwdOpen"), QStringLiteral("1"));
        WriteProp(c, QStringLiteral("ADDTelecamera"), number);
        return c;
    }
    // The entries of the shown list once it has opened, as the user sees them.
    QStringList managerEntries()
    {
        QComboBox* list = w->cmbItemText;
        list->showPopup();
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            if (list->itemText(i).startsWith(QLatin1String("Camera management")))
                out << list->itemText(i);
        list->hidePopup();
        return out;
    }
    bool choose(const QString& entry) { return userChooseEntry(w->cmbItemText, entry); }
};

} // namespace

TEST_F(CameraManagerEntriesTest, TheEntriesFollowTheCamerasOfTheSheetWhenTheListOpens)
{
    WidgetControl* door = camera(1, "10.0.0.1", 4);
    ASSERT_TRUE(door);
    EXPECT_EQ(managerEntries(), QStringList{QStringLiteral("Camera management -1-")});
    ASSERT_TRUE(choose(QStringLiteral("Camera management -1-")));
    ASSERT_TRUE(row("SERVERIP"));
    EXPECT_EQ(row("SERVERIP")->Value().toString(), QStringLiteral("10.0.0.1"));
    EXPECT_TRUE(row("SERVERIP")->ReadOnly());
    EXPECT_TRUE(row("PWDOPEN")->ReadOnly());
    EXPECT_FALSE(w->LwProp->FindItem(QStringLiteral("INDEX")));

    // A camera of another gateway brings its manager; the entry shown stays.
    WidgetControl* gate = camera(2, "10.0.0.2", 5);
    ASSERT_TRUE(gate);
    EXPECT_EQ(managerEntries(), (QStringList{QStringLiteral("Camera management -1-"),
                                             QStringLiteral("Camera management -2-")}));
    EXPECT_EQ(w->cmbItemText->currentText(), QStringLiteral("Camera management -1-"));

    // The door camera joins the gate's gateway: one manager with both. The
    // manager shown is gone, so the work area is shown in its place and the
    // entry left names the gate's manager.
    WriteProp(door, QStringLiteral("ServerIp"), QStringLiteral("10.0.0.2"));
    EXPECT_EQ(managerEntries(), QStringList{QStringLiteral("Camera management -1-")});
    EXPECT_EQ(w->MyObj.data(), static_cast<QObject*>(sheet->pctWork));
    ASSERT_TRUE(choose(QStringLiteral("Camera management -1-")));
    EXPECT_EQ(row("SERVERIP")->Value().toString(), QStringLiteral("10.0.0.2"));
    // "List" on the cameras row opens the list of both, in the sheet's order.
    int listed = -1;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&listed] {
        QWidget* d = QApplication::activeModalWidget();
        auto* list = d ? d->findChild<QTreeWidget*>() : nullptr;
        if (!list)
            return;
        listed = list->topLevelItemCount();
        d->close();
    });
    look.start(10);
    gl().glModified = false;
    ASSERT_TRUE(w->LwProp->commitValue(row("TELECAMERE"), 1));
    EXPECT_TRUE(QTest::qWaitFor([&listed] { return listed >= 0; }, 2000));
    look.stop();
    EXPECT_EQ(listed, 2);
    EXPECT_FALSE(gl().glModified);
    EXPECT_EQ(w->LwProp->viewItem(row("TELECAMERE"))->text(1), QStringLiteral("List"));
}

// The cameras row reads "List" and its drop-down opens on that entry; the
// entry picked again opens the list of the cameras, as "..." does, while
// the drop-down opened and left changes nothing.
TEST_F(CameraManagerEntriesTest, TheCamerasDropDownOpensOnTheEntryTheRowReads)
{
    ASSERT_TRUE(camera(1, "10.0.0.1", 4));
    ASSERT_TRUE(choose(QStringLiteral("Camera management -1-")));
    PropertyItem* cameras = row("TELECAMERE");
    ASSERT_TRUE(cameras);
    QTreeWidget* view = w->LwProp->view();
    ASSERT_EQ(w->LwProp->viewItem(cameras)->text(1), QStringLiteral("List"));
    int opened = 0;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&opened] {
        if (QWidget* d = QApplication::activeModalWidget(); d && d->findChild<QTreeWidget*>()) {
            ++opened;
            d->close();
        }
    });
    look.start(10);
    // A click on the value opens the row's editor: its drop-down and "...".
    auto openEditor = [&]() -> QComboBox* {
        QTreeWidgetItem* item = w->LwProp->viewItem(cameras);
        const QModelIndex value = view->indexFromItem(item, 1);
        const QPoint at = view->visualRect(value).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        if (!view->indexWidget(value))
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
        QWidget* editor = view->indexWidget(value);
        return editor ? editor->findChild<QComboBox*>() : nullptr;
    };
    gl().glModified = false;

    QComboBox* list = openEditor();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->currentText(), QStringLiteral("List"));
    QTest::keyClick(list, Qt::Key_Return);
    QTest::qWait(50);
    EXPECT_EQ(opened, 0);

    list = openEditor();
    ASSERT_TRUE(list);
    ASSERT_TRUE(userChooseEntry(list, QStringLiteral("List")));
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&opened] { return opened == 1; }, 5000));
    look.stop();
    EXPECT_FALSE(gl().glModified);
    ASSERT_TRUE(row("TELECAMERE"));
    EXPECT_EQ(w->LwProp->viewItem(row("TELECAMERE"))->text(1), QStringLiteral("List"));
}

TEST_F(CameraManagerEntriesTest, ACamerasNewGatewayTakesTheSettingsOfTheGatewayItLeftEmpty)
{
    WidgetControl* door = camera(1, "10.0.0.1", 4);
    ASSERT_TRUE(door);
    ASSERT_TRUE(choose(QStringLiteral("Camera management -1-")));
    ASSERT_TRUE(w->LwProp->commitValue(row("INTERVAL"), 3));

    // The camera's address corrected in its own sheet.
    sheet->SelectCtrl(door);
    main->propertyWindow().ShowPropSelection(door);
    ASSERT_EQ(w->MyObj, door);
    ASSERT_TRUE(w->LwProp->commitValue(row("SERVERIP"), QStringLiteral("10.0.0.5")));
    ASSERT_EQ(ReadPropOr(door, QStringLiteral("ServerIp")).toString(), QStringLiteral("10.0.0.5"));

    ASSERT_TRUE(choose(QStringLiteral("Camera management -1-")));
    EXPECT_EQ(row("SERVERIP")->Value().toString(), QStringLiteral("10.0.0.5"));
    EXPECT_EQ(w->LwProp->viewItem(row("INTERVAL"))->text(1), QStringLiteral("2 sec"));

    // A second camera keeps the old gateway: its settings stay there, the
    // camera that left starts from the defaults.
    WidgetControl* gate = camera(2, "10.0.0.5", 5);
    ASSERT_TRUE(gate);
    sheet->SelectCtrl(gate);
    main->propertyWindow().ShowPropSelection(gate);
    ASSERT_TRUE(w->LwProp->commitValue(row("SERVERIP"), QStringLiteral("10.0.0.6")));
    ASSERT_TRUE(choose(QStringLiteral("Camera management -2-")));
    EXPECT_EQ(row("SERVERIP")->Value().toString(), QStringLiteral("10.0.0.6"));
    EXPECT_EQ(w->LwProp->viewItem(row("INTERVAL"))->text(1), QStringLiteral("100 ms"));
    ASSERT_TRUE(choose(QStringLiteral("Camera management -1-")));
    EXPECT_EQ(w->LwProp->viewItem(row("INTERVAL"))->text(1), QStringLiteral("2 sec"));
}

// A user clicks through the grid of a widget: the names and the values of
// every row, categories, read-only and disabled rows among them, once and
// again on the row just opened. Nothing the view is asked to do fails.
TEST_F(EditorsShellTest, ClickingThroughEveryRowAsksTheViewToEditOnlyWhatItCan)
{
    auto* button = qobject_cast<WidgetControl*>(sheet->Load(QStringLiteral("ComandoW"), 1));
    ASSERT_TRUE(button);
    button->setVisible(true);
    sheet->SelectCtrl(button);
    main->propertyWindow().ShowPropSelection(button);
    ASSERT_EQ(w->MyObj, button);
    std::optional<CaughtMessages> caught(std::in_place);
    QTreeWidget* view = w->LwProp->view();
    int clicked = 0;
    for (int i = 0; clicked < 400; ++i) {
        // The lines may be rebuilt by a click: look the n-th line up anew.
        QList<QTreeWidgetItem*> lines;
        for (QTreeWidgetItemIterator it(view); *it; ++it)
            lines << *it;
        if (i / 4 >= lines.size())
            break;
        QTreeWidgetItem* item = lines[i / 4];
        view->scrollToItem(item);
        const int column = (i % 4) < 2 ? 0 : 1;
        const QRect r = view->visualItemRect(item);
        if (!r.isValid())
            continue;
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          QPoint(view->columnViewportPosition(column) + 6, r.center().y()));
        QTest::qWait(5);
        ++clicked;
        if (QApplication::activeModalWidget())
            QApplication::activeModalWidget()->close();
    }
    QTest::keyClick(view, Qt::Key_Escape);
    const QStringList warnings = caught->messages;
    caught.reset();
    EXPECT_GT(clicked, 40);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('|').toStdString();
}
