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

#include "navigator/frmOBJs.h"
#include "kinds/ElementKinds.h"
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
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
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
            editInItsEditor(grid, row);
            // The edit is applied and the dialogs it opened are answered.
            EXPECT_TRUE(waitUntil(
                [] {
                    QCoreApplication::processEvents();
                    return !QApplication::activeModalWidget() ||
                           qobject_cast<frmOBJs*>(QApplication::activeModalWidget());
                },
                10000));
            QCoreApplication::processEvents();
            rows.settled();
        }
        freedWhileHandled += rows.freedWhileHandled;
        return rows.delivered;
    }
    int editEveryRow(const Placed& p)
    {
        return editEveryRow(*window()->LwProp, p.name, [this, p] { return showAgain(p); });
    }

    QStringList freedWhileHandled;
};

} // namespace

TEST_F(EditPathSession, EveryRowOfEveryKindEditedInItsOwnEditor)
{
    startWithNewProject();
    ASSERT_TRUE(window());
    DialogAnswers answers(main.get());
    CaughtMessages caught;

    QList<Placed> placed;
    int i = 0;
    for (const ElementKind& kind : elementKinds()) {
        SCOPED_TRACE(kind.array);
        const QPoint at(40 + (i % 5) * 220, 40 + (i / 5) * 170);
        ++i;
        const Placed p = placeKind(kind, at);
        ASSERT_TRUE(p.element) << "not placed and shown";
        placed << p;
        EXPECT_GT(editEveryRow(p), 3);
    }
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
            const QString node = QStringLiteral("|%1|%2").arg(c->Name()).arg(c->Index());
            auto shown = [&plant, c, node] {
                if (plant.MyObj.data() == c)
                    return true;
                for (QTreeWidgetItemIterator it(plant.TW1); *it; ++it)
                    if ((*it)->data(0, frmOBJs::KeyRole).toString().endsWith(node)) {
                        plant.TW1->scrollToItem(*it);
                        QTest::mouseClick(plant.TW1->viewport(), Qt::LeftButton, {},
                                          plant.TW1->visualItemRect(*it).center());
                        break;
                    }
                return plant.MyObj.data() == c;
            };
            EXPECT_GT(editEveryRow(*plant.LwProp, QStringLiteral("plant ") + p.name, shown), 3);
        }
        walked = true;
        plant.cmdEsc_Click();
    });
    click(bandOf("btconfigZBL").constData(), "btconfigZBL");
    EXPECT_TRUE(walked);

    EXPECT_TRUE(freedWhileHandled.isEmpty()) << freedWhileHandled.join(' ').toStdString();
    // The offscreen platform says what it cannot do (raise a drop-down's
    // list, grab the keyboard for it): not the program's.
    const QStringList warnings = caught.messages.filter(
        QRegularExpression(QStringLiteral("^(?!This plugin does not support)")));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('|').toStdString();
    EXPECT_TRUE(shown.isEmpty()) << shown.value(0).prompt.toStdString();
}
