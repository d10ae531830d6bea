// Every row of every kind of element edited as a user edits it: the element
// placed from its tool on a new project's sheet, shown in the property
// window (and the widgets in the plant window), each row's own editor opened
// by a click on its value, another value given and Enter pressed (colours
// and fonts in their dialogs, groups and frame commands by "..."). Some
// edits fill the grid anew (a layer refreshes the sheet, the address mode
// switches rows, an address rebuilds the plant tree, a picture choice shows
// the element again): the row an edit is delivered with must outlive every
// handler of it, and the view must never lose track of the editor that is
// closing.
#include "tests/shell/UserSession.h"

#include "app/frmSelIMG.h"
#include "kinds/ElementKinds.h"
#include "navigator/frmOBJs.h"
#include "properties/ShowSelection.h"
#include "properties/frmGruppi.h"
#include "tests/common/CaughtMessages.h"
#include "tests/common/UserMouse.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QPointer>
#include <QRegularExpression>
#include <QSpinBox>
#include <QToolButton>
#include <QTreeWidgetItemIterator>

namespace {

// Answers the dialogs an edit opens: a colour and a font are changed and
// taken, any other window (the picture chooser, the camera list) closed.
// Each is answered when it is seen the second time, once its own event
// loop has run a while, as a user's answer comes.
class DialogAnswers
{
public:
    explicit DialogAnswers(QObject* owner) : m_poll(owner)
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            QWidget* m = QApplication::activeModalWidget();
            if (m != m_seen) {
                m_seen = m;
                return;
            }
            m_seen = nullptr;
            if (auto* colour = qobject_cast<QColorDialog*>(m)) {
                const QColor c = colour->currentColor();
                colour->setCurrentColor(QColor(255 - c.red(), 120, 200 - c.blue() / 2));
                colour->accept();
            } else if (auto* font = qobject_cast<QFontDialog*>(m)) {
                QFont f = font->currentFont();
                f.setPointSize(f.pointSize() + 3);
                font->setCurrentFont(f);
                font->accept();
            } else if (qobject_cast<frmOBJs*>(m)) {
                // The plant window is the walk's own.
            } else if (auto* d = qobject_cast<QDialog*>(m)) {
                d->reject();
            } else if (m) {
                m->close();
            }
        });
        m_poll.start(10);
    }

private:
    QTimer m_poll;
    QPointer<QWidget> m_seen;
};

// The row a grid delivers with its value-changed or button event must live
// until every handler of the event has run: this watch is connected last,
// so it runs after the program's own handlers, and finds the row it was
// told of gone if one of them freed it.
class DeliveredRows
{
public:
    explicit DeliveredRows(PropertyList& grid)
    {
        for (auto event : {&PropertyList::ItemValueChanged, &PropertyList::ItemButtonClick})
            QObject::connect(&grid, event, &m_context, [this](PropertyItem*) {
                ++delivered;
                if (!m_expected.isEmpty() && !m_row)
                    freedWhileHandled << m_expected;
                m_expected.clear();
            });
    }
    // The row about to be committed or its button pressed.
    void watch(PropertyItem* row)
    {
        m_row = row;
        m_expected = row->Key();
    }
    void settled() { m_expected.clear(); }

    int delivered = 0;
    QStringList freedWhileHandled;

private:
    QObject m_context; // the watch goes with this
    QPointer<PropertyItem> m_row;
    QString m_expected;
};

// The element of one kind, placed from its tool; how it is shown again.
struct Placed
{
    QString name;
    QPointer<QObject> element;
    QString entry; // its entry in the object list; empty: a click on the sheet
};

class EditPathSession : public UserSession
{
protected:
    frmProp* window() const { return propertyWindow(); }

    // The element of a kind placed from its tool, and shown in the property window.
    Placed placeKind(const ElementKind& kind, QPoint at)
    {
        SheetControl* c = UserSession::placeKind(kind, at);
        if (!c)
            return {};
        if (c->widget() && c->widget()->isVisible())
            clickOn(c->widget(), {4, 4});
        // A line is taken at its own stroke: it is chosen from the list.
        if (window()->MyObj.data() != c)
            userChooseEntry(window()->cmbItemText, kind.listText(c->Index()));
        if (window()->MyObj.data() != c)
            return {};
        return {kind.name(), c, window()->cmbItemText->currentText()};
    }

    // The element back in the property window as a user brings it back.
    bool showAgain(const Placed& p)
    {
        if (window()->MyObj.data() == p.element.data())
            return true;
        if (p.entry.isEmpty())
            QTest::mouseClick(sheet()->pctWork, Qt::LeftButton, {}, {1100, 700});
        else
            userChooseEntry(window()->cmbItemText, p.entry);
        QCoreApplication::processEvents();
        return window()->MyObj.data() == p.element.data();
    }

    // Opens the row's editor with a click on its value (a double click for
    // a colour or a font), gives it another value and presses Enter.
    static void editInItsEditor(PropertyList& grid, PropertyItem* row)
    {
        QTreeWidget* view = grid.view();
        // The window the grid lies in takes the keys, as it does under the pointer.
        view->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(view->window()));
        QTreeWidgetItem* item = grid.viewItem(row);
        ASSERT_TRUE(item);
        view->scrollToItem(item);
        const QModelIndex index = view->indexFromItem(item, 1);
        const QPoint at = view->visualRect(index).center();
        const int kind = row->Kind();
        if (kind == ItemKindColour || kind == ItemKindFont) {
            // A user's double click presses twice: the first press makes the
            // row current (laying the lines out anew), the second lands on
            // the row's new line, which takes the double click.
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
            QTreeWidgetItem* line = grid.viewItem(row);
            ASSERT_TRUE(line);
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {},
                               view->visualRect(view->indexFromItem(line, 1)).center());
            return;
        }
        // A click on a text row makes it current, which lays the lines out
        // anew: its editor opens on the row's new line.
        auto editorOf = [&grid, view, row]() -> QWidget* {
            QTreeWidgetItem* line = grid.viewItem(row);
            return line ? view->indexWidget(view->indexFromItem(line, 1)) : nullptr;
        };
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        if (!waitUntil([&] { return editorOf() != nullptr; }, 300))
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
        ASSERT_TRUE(waitUntil([&] { return editorOf() != nullptr; }, 5000));
        QWidget* editor = editorOf();
        QWidget* typed = editor;
        if (auto* combo = qobject_cast<QComboBox*>(editor) ? qobject_cast<QComboBox*>(editor)
                                                           : editor->findChild<QComboBox*>()) {
            if (combo->count() == 0) {
                // A row whose editor is its "..." button alone (groups,
                // frame commands).
                auto* dots = editor->findChild<QToolButton*>(QStringLiteral("button"));
                ASSERT_TRUE(dots);
                // What it opens is modal, and the view closes the editor
                // meanwhile: the button lives until its click is over.
                QObject during;
                bool gone = false;
                QObject::connect(dots, &QObject::destroyed, &during, [&gone] { gone = true; });
                QTest::mouseClick(dots, Qt::LeftButton);
                EXPECT_FALSE(gone) << "the \"...\" button went while its click was handled";
                return;
            }
            const int next = (combo->currentIndex() + 1) % combo->count();
            ASSERT_TRUE(userChooseEntry(combo, combo->itemText(next)));
            typed = combo;
        } else if (auto* spin = qobject_cast<QSpinBox*>(editor)) {
            const int step = std::max(1, spin->singleStep());
            const int v = spin->value() + step <= spin->maximum() ? spin->value() + step
                                                                  : spin->value() - step;
            spin->selectAll();
            QTest::keyClicks(spin, QString::number(v));
        } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            QString text;
            if (row->Key() == QLatin1String("SERVERIP")) {
                text = QStringLiteral("10.0.0.7");
            } else {
                const QString allowed = row->AllowedChars();
                text = line->text() + (allowed.isEmpty() ? QChar('k') : allowed.back());
                if (line->maxLength() > 0 && text.size() > line->maxLength())
                    text = line->text().chopped(1);
            }
            line->selectAll();
            QTest::keyClick(line, Qt::Key_Delete);
            QTest::keyClicks(line, text);
        } else {
            FAIL() << row->Key().toStdString() << ": an editor of an unknown kind";
        }
        QTest::keyClick(typed, Qt::Key_Return);
    }

    // The row edited in its own editor; then the edit is applied and the
    // dialogs it opened are answered.
    static void editAndSettle(PropertyList& grid, PropertyItem* row)
    {
        editInItsEditor(grid, row);
        EXPECT_TRUE(waitUntil(
            [] {
                QCoreApplication::processEvents();
                return !QApplication::activeModalWidget() ||
                       qobject_cast<frmOBJs*>(QApplication::activeModalWidget());
            },
            10000));
        QCoreApplication::processEvents();
    }

    // Every row of the grid that takes input, edited one after the other;
    // shown brings the element back into the grid when an edit showed
    // another. How many edits the grid delivered.
    int editEveryRow(PropertyList& grid, const QString& name, const std::function<bool()>& shown)
    {
        DeliveredRows rows(grid);
        if (!shown()) {
            ADD_FAILURE() << name.toStdString() << " is not shown";
            return 0;
        }
        QStringList keys;
        for (PropertyItem* r : grid.ItemList())
            if (!r->IsCategory())
                keys << r->Key();
        for (const QString& key : keys) {
            SCOPED_TRACE(name.toStdString() + " " + key.toStdString());
            if (!shown()) {
                ADD_FAILURE() << "the element is no longer shown";
                break;
            }
            PropertyItem* row = grid.FindItem(key);
            if (!row || !row->takesInput())
                continue;
            rows.watch(row);
            editAndSettle(grid, row);
            rows.settled();
        }
        freedWhileHandled += rows.freedWhileHandled;
        return rows.delivered;
    }
    int editEveryRow(const Placed& p)
    {
        return editEveryRow(*window()->LwProp, p.name, [this, p] { return showAgain(p); });
    }

    // Each kind that which takes placed from its tool, five in a row, and
    // shown in the property window; then runs on it.
    QList<Placed> placeKinds(const std::function<bool(const ElementKind&)>& which,
                             const std::function<void(const Placed&)>& then = {})
    {
        QList<Placed> placed;
        int i = 0;
        for (const ElementKind& kind : elementKinds()) {
            if (!which(kind))
                continue;
            SCOPED_TRACE(kind.array);
            const QPoint at(40 + (i % 5) * 220, 40 + (i / 5) * 170);
            ++i;
            const Placed p = placeKind(kind, at);
            if (!p.element) {
                ADD_FAILURE() << "not placed and shown";
                continue;
            }
            placed << p;
            if (then)
                then(p);
        }
        return placed;
    }
    // A new project with a light actuator, shown in the property window.
    Placed startWithALight()
    {
        startWithNewProject();
        const ElementKind* kind = kindByArray(QStringLiteral("AttLuciW"));
        return kind && sheet() ? placeKind(*kind, {60, 60}) : Placed{};
    }
    // What the program warned of; the offscreen platform says what it cannot
    // do (raise a drop-down's list, grab the keyboard for it): not the
    // program's.
    static QStringList programWarnings(const CaughtMessages& caught)
    {
        return caught.messages.filter(
            QRegularExpression(QStringLiteral("^(?!This plugin does not support)")));
    }
    // A click on the node of the element in the plant window (wherever an
    // address edit moved it), or on its gateway's node, above its sheet's.
    static bool clickPlantNode(frmOBJs& plant, const Placed& p, bool gateway)
    {
        auto* c = qobject_cast<SheetControl*>(p.element.data());
        if (!c)
            return false;
        const QString end = QStringLiteral("|%1|%2").arg(c->Name()).arg(c->Index());
        for (QTreeWidgetItemIterator it(plant.TW1); *it; ++it) {
            QTreeWidgetItem* node = *it;
            if (!node->data(0, frmOBJs::KeyRole).toString().endsWith(end))
                continue;
            if (gateway)
                node = node->parent() ? node->parent()->parent() : nullptr;
            if (!node)
                return false;
            plant.TW1->scrollToItem(node);
            QTest::mouseClick(plant.TW1->viewport(), Qt::LeftButton, {},
                              plant.TW1->visualItemRect(node).center());
            return plant.TW1->currentItem() == node &&
                   plant.MyObj.data() == (gateway ? nullptr : c);
        }
        return false;
    }

    // The rows of a grid that differ from what the element it shows holds:
    // what a grid filled anew from the element shows, as choosing the
    // element again would fill it.
    static QStringList staleRows(const PropertyList& grid, QObject* element)
    {
        PropertyList fresh;
        ShowPropObj(element, fresh, nullptr, true);
        const auto shownAs = [](const PropertyItem* r) {
            return r ? QStringLiteral("\"%1\"%2")
                           .arg(r->Value().toString(),
                                r->Shown() ? QString() : QStringLiteral(" hidden"))
                     : QStringLiteral("no row");
        };
        QStringList stale;
        for (const PropertyList* rows : {static_cast<const PropertyList*>(&fresh), &grid})
            for (PropertyItem* r : rows->ItemList()) {
                if (r->IsCategory())
                    continue;
                PropertyItem* held = fresh.FindItem(r->Key());
                PropertyItem* shown = grid.FindItem(r->Key());
                if ((rows == &grid && held) || shownAs(held) == shownAs(shown))
                    continue;
                stale << r->Key() + QStringLiteral(" shows ") + shownAs(shown) +
                             QStringLiteral(" for ") + shownAs(held);
            }
        return stale;
    }
    // Those of the property window.
    QStringList staleRows() const { return staleRows(*window()->LwProp, window()->MyObj.data()); }

    QStringList freedWhileHandled;
};

} // namespace

TEST_F(EditPathSession, EveryRowOfEveryKindEditedInItsOwnEditor)
{
    startWithNewProject();
    ASSERT_TRUE(window());
    DialogAnswers answers(main.get());
    CaughtMessages caught;

    const QList<Placed> placed =
        placeKinds([](const ElementKind&) { return true; },
                   [this](const Placed& p) { EXPECT_GT(editEveryRow(p), 3); });
    ASSERT_EQ(placed.size(), elementKinds().size());
    // The camera manager of the camera placed, and the sheet itself.
    const QString manager = QStringLiteral("Camera management -1-");
    ASSERT_TRUE(userChooseEntry(window()->cmbItemText, manager));
    EXPECT_GT(editEveryRow({QStringLiteral("camera manager"), window()->MyObj, manager}), 3);
    QTest::mouseClick(sheet()->pctWork, Qt::LeftButton, {}, {1100, 700});
    ASSERT_TRUE(window()->MyObj);
    EXPECT_GT(editEveryRow({QStringLiteral("sheet"), window()->MyObj, {}}), 0);

    // The widgets again in the plant window, each shown by a click on its
    // node (wherever an address edit moved it).
    bool walked = false;
    whenModal<frmOBJs>([&](frmOBJs& plant) {
        for (const Placed& p : placed) {
            auto* c = qobject_cast<SheetControl*>(p.element.data());
            const ElementKind* kind = c ? kindByArray(c->Name()) : nullptr;
            if (!kind || !kind->isWidget())
                continue;
            auto shown = [&plant, c, &p] {
                return plant.MyObj.data() == c || clickPlantNode(plant, p, false);
            };
            EXPECT_GT(editEveryRow(*plant.LwProp, QStringLiteral("plant ") + p.name, shown), 3);
        }
        walked = true;
        plant.cmdEsc_Click();
    });
    click(bandOf("btconfigZBL").constData(), "btconfigZBL");
    EXPECT_TRUE(walked);

    EXPECT_TRUE(freedWhileHandled.isEmpty()) << freedWhileHandled.join(' ').toStdString();
    const QStringList warnings = programWarnings(caught);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('|').toStdString();
    EXPECT_TRUE(shown.isEmpty()) << shown.value(0).prompt.toStdString();
}

// The property window shows what its element holds after every edit the
// plant window makes: each row of each widget kind edited in the plant window,
// and the address and password of the widget's gateway changed on its node,
// while the property window shows the widget. (An edit that refreshes the
// layers leaves the work area shown, as it does in the property window.)
TEST_F(EditPathSession, ThePropertyWindowShowsEveryEditOfThePlantWindow)
{
    startWithNewProject();
    ASSERT_TRUE(window());
    DialogAnswers answers(main.get());
    CaughtMessages caught;
    const auto widgets = [](const ElementKind& kind) { return kind.isWidget(); };
    for (const Placed& p : placeKinds(widgets)) {
        // Its gateway by address first, then its own rows (the address mode
        // among them), then its gateway by system address.
        for (bool gateway : {true, false, true}) {
            const std::string where = (gateway ? "gateway of " : "") + p.name.toStdString();
            SCOPED_TRACE(where);
            QStringList keys;
            inPlantWindow([&](frmOBJs& plant) {
                ASSERT_TRUE(clickPlantNode(plant, p, gateway));
                for (PropertyItem* r : plant.LwProp->ItemList())
                    if (!r->IsCategory() && r->takesInput())
                        keys << r->Key();
            });
            EXPECT_GE(keys.size(), gateway ? 2 : 4);
            // Each edit with the widget shown in the property window.
            for (const QString& key : keys) {
                SCOPED_TRACE(key.toStdString());
                ASSERT_TRUE(showAgain(p));
                inPlantWindow([&](frmOBJs& plant) {
                    ASSERT_TRUE(clickPlantNode(plant, p, gateway));
                    PropertyItem* row = plant.LwProp->FindItem(key);
                    if (!row || !row->takesInput())
                        return; // an earlier edit withdrew it
                    editAndSettle(*plant.LwProp, row);
                    ASSERT_TRUE(window()->MyObj);
                    const QStringList stale = staleRows();
                    EXPECT_TRUE(stale.isEmpty()) << stale.join(", ").toStdString();
                });
            }
        }
    }
    const QStringList warnings = programWarnings(caught);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('|').toStdString();
}

// The plant window's "..." edits too (a group, a picture) and a picture taken
// off by its "(None)": the property window showing the widget shows them.
TEST_F(EditPathSession, ThePropertyWindowShowsTheGroupsAndPicturesOfThePlantWindow)
{
    const Placed light = startWithALight();
    ASSERT_TRUE(light.element);
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    const QString folder = path("pictures");
    QDir().mkpath(folder);
    ASSERT_TRUE(picture.save(folder + "/on.png"));
    const auto held = [&light](const char* member) {
        QVariant v;
        return qobject_cast<SheetControl*>(light.element.data())->getMember(member, v)
                   ? v.toString()
                   : QStringLiteral("?");
    };
    inPlantWindow([&](frmOBJs& plant) {
        ASSERT_TRUE(clickPlantNode(plant, light, false));
        whenModal<frmGruppi>([](frmGruppi& d) {
            d.txtGruppo[0]->setText("5");
            d.cmdOK->click();
        });
        plant.LwProp->pressButton(plant.LwProp->FindItem("GRUPPI"));
        EXPECT_EQ(held("Gruppi"), "|5|");
        EXPECT_EQ(window()->MyObj.data(), light.element.data());
        EXPECT_TRUE(staleRows().isEmpty()) << staleRows().join(", ").toStdString();

        whenModal<frmSelIMG>([folder](frmSelIMG& d) {
            d.Dir1->setPath(folder);
            d.chooseFile("on.png");
            d.cmdOK->click();
        });
        plant.LwProp->pressButton(plant.LwProp->FindItem("PICTUREON"));
        EXPECT_FALSE(held("PictureOn").isEmpty());
        EXPECT_TRUE(staleRows().isEmpty()) << staleRows().join(", ").toStdString();

        // "(None)" takes the picture off again.
        editRow(*plant.LwProp, "PICTUREON", 0);
        QCoreApplication::processEvents();
        EXPECT_TRUE(held("PictureOn").isEmpty()) << held("PictureOn").toStdString();
        EXPECT_EQ(window()->MyObj.data(), light.element.data());
        EXPECT_TRUE(staleRows().isEmpty()) << staleRows().join(", ").toStdString();
    });
}

// The other way round: the plant window is modal, so the property window
// takes no edit while it is open, and each opening shows what the widgets
// hold, the property window's edits among it.
TEST_F(EditPathSession, ThePlantWindowOpensOnThePropertyWindowsEdits)
{
    const Placed light = startWithALight();
    ASSERT_TRUE(light.element);
    editRow("TAGSTRING", QStringLiteral("Hall"));
    editRow("LIVELLOZBL", 4);
    editRow("ADDRESSMODE", 1);
    inPlantWindow([&](frmOBJs& plant) {
        ASSERT_TRUE(clickPlantNode(plant, light, false));
        EXPECT_EQ(plant.LwProp->FindItem("TAGSTRING")->Value().toString(), "Hall");
        const QStringList stale = staleRows(*plant.LwProp, light.element.data());
        EXPECT_TRUE(stale.isEmpty()) << stale.join(", ").toStdString();

        // Modal over the main window: the property window takes no edit
        // while it is open.
        EXPECT_EQ(QApplication::activeModalWidget(), &plant);
    });
}
