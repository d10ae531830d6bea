// Looks a user gives the elements of a sheet in the real main window, against
// what a save stores and what the project shows once it is opened again.
#include "tests/shell/ReopenSession.h"

#include "platform/OleColor.h"

#include <QColorDialog>
#include <functional>

namespace {

class ElementLook : public ReopenSession
{
protected:
    // A colour given to a row of the property window in its chooser: a
    // click makes the row current (which lays the lines out anew), a double
    // click on its value opens the chooser, the colour is chosen and OK
    // pressed.
    void chooseColour(const char* key, const QColor& colour)
    {
        QCoreApplication::processEvents();
        frmProp* w = propertyWindow();
        ASSERT_TRUE(w);
        PropertyList& grid = *w->LwProp;
        PropertyItem* row = grid.FindItem(QLatin1String(key));
        ASSERT_TRUE(row) << key;
        QTreeWidget* view = grid.view();
        // The window the grid lies in takes the clicks, as it does under the pointer.
        view->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(view->window()));
        auto value = [&] {
            QTreeWidgetItem* item = grid.viewItem(row);
            view->scrollToItem(item);
            return view->visualRect(view->indexFromItem(item, 1)).center();
        };
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, value());
        QCoreApplication::processEvents();
        bool chosen = false;
        whenModal<QColorDialog>([&](QColorDialog& d) {
            d.setCurrentColor(colour);
            chosen = true;
            d.accept();
        });
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, value());
        ASSERT_TRUE(chosen) << key << ": no colour chooser";
        QCoreApplication::processEvents();
    }
    static QString colourOf(const Stored& stored, const QString& element)
    {
        return valueOf(stored.value(element), QStringLiteral("BorderColor"));
    }
};

} // namespace

// A colour chosen in the property window for the lines chosen on the sheet
// (one clicked, one Ctrl-clicked) stays theirs once a click elsewhere
// deselects them, in the files saved while they are chosen and after, and
// once the project is opened again.
TEST_F(ElementLook, AColourChosenForChosenLinesStaysThroughADeselectionASaveAndAReopen)
{
    startWithNewProject();
    auto* first =
        qobject_cast<LineControl*>(place("BandProgettazione", "btLinea", {100, 100}, {240, 0}));
    auto* second =
        qobject_cast<LineControl*>(place("BandProgettazione", "btLinea", {100, 200}, {240, 0}));
    ASSERT_TRUE(first && second);
    const QColor colour(0x33, 0x99, 0x66);
    const quint32 chosen = OleColor::fromQColor(colour);
    ASSERT_NE(first->BorderColor(), chosen);
    QTest::mouseClick(sheet()->pctWork, Qt::LeftButton, {}, {220, 100});
    QTest::mouseClick(sheet()->pctWork, Qt::LeftButton, Qt::ControlModifier, {220, 200});
    ASSERT_EQ(gl().glCurrentCtrl.data(), first);
    ASSERT_EQ(propertyWindow()->MyObj.data(), first);
    ASSERT_TRUE(sheet()->glCTRLSelect.contains(second));

    chooseColour("BORDERCOLOR", colour);
    ASSERT_EQ(first->BorderColor(), chosen);
    ASSERT_EQ(second->BorderColor(), chosen);
    const QString file = saveThrough("BandPrj", "btSalva", "projects/Lines.cvp");
    const QString name = sheet()->Caption() + "/LineW";
    const std::string expected = std::to_string(chosen);
    for (const char* index : {"1", "2"})
        EXPECT_EQ(colourOf(storedIn(file), name + index).toStdString(), expected)
            << "saved while chosen " << index;

    // A click on the empty sheet chooses the sheet instead.
    QTest::mouseClick(sheet()->pctWork, Qt::LeftButton, {}, {400, 300});
    ASSERT_NE(gl().glCurrentCtrl.data(), first);
    EXPECT_EQ(first->BorderColor(), chosen);
    EXPECT_EQ(second->BorderColor(), chosen);
    const Stored after = saved();
    for (const char* index : {"1", "2"})
        EXPECT_EQ(colourOf(after, name + index).toStdString(), expected) << "saved after " << index;

    reopen();
    for (int index : {1, 2}) {
        auto* line = qobject_cast<LineControl*>(sheet()->Item("LineW", index));
        ASSERT_TRUE(line) << index;
        EXPECT_EQ(line->BorderColor(), chosen) << "opened again " << index;
    }
}

namespace {

// The entries of one part of a skin node in a skin descriptor, changed by edit.
void editPart(QByteArray& descriptor, const QByteArray& node, const QByteArray& part,
              const std::function<void(QByteArray&)>& edit)
{
    const qsizetype from = descriptor.indexOf("<" + node + ">");
    ASSERT_GE(from, 0) << node.constData();
    const qsizetype start = descriptor.indexOf("<" + part + ">", from);
    const qsizetype end = descriptor.indexOf("</" + part + ">", start);
    ASSERT_TRUE(start >= 0 && end > start && end < descriptor.indexOf("</" + node + ">", from))
        << node.constData() << " " << part.constData();
    QByteArray entries = descriptor.mid(start, end - start);
    edit(entries);
    descriptor.replace(start, end - start, entries);
}

void removeEntry(QByteArray& entries, const QByteArray& name)
{
    const qsizetype start = entries.indexOf("<" + name + " ");
    const qsizetype end = entries.indexOf("</" + name + ">", start);
    ASSERT_TRUE(start >= 0 && end > start) << name.constData();
    entries.remove(start, end + name.size() + 3 - start);
}

} // namespace

// Light sensors placed with the tools of their kinds, and one pasted, under
// a skin whose node of the full detector places and colours the light level
// and whose nodes of the other kinds give neither: each sensor shows what
// its kind's node gives, the same after a change to a copy of the skin and
// once the project is opened again, and nothing stored changes.
TEST_F(ElementLook, LightSensorsOfEachKindShowWhatTheirNodeGivesAsAReopenShowsThem)
{
    QHash<QString, QByteArray> files = installedSkinFiles();
    QByteArray& descriptor = files["skin.xml"];
    editPart(descriptor, "lux_presence_probe_KO_128", "LUX", [](QByteArray& lux) {
        lux.replace("<ForeColor TYPE=\"4\">6179124</ForeColor>",
                    "<ForeColor TYPE=\"4\">255</ForeColor>");
    });
    for (const QByteArray node : {"lux_probe_KO_164", "presence_probe_KO_165"})
        editPart(descriptor, node, "LUX", [](QByteArray& lux) {
            for (const QByteArray name : {"LEFT", "TOP", "ForeColor"})
                removeEntry(lux, name);
        });
    if (HasFatalFailure())
        return;
    addSkin("Bare levels", files, "DEFAULT");
    addSkin("Bare copy", files, "DEFAULT");
    startWithNewProject();
    chooseSkin("Bare levels");
    shown.clear();
    SheetControl* lux = place("PopupLux", "btLux", {60, 60});
    SheetControl* presence = place("PopupLux", "btPres", {260, 60});
    ASSERT_TRUE(lux && presence);
    clickOn(lux->widget(), {5, 5});
    click("PopModifica", "btCopia");
    click("PopModifica", "btPaste");
    ASSERT_EQ(sheet()->Controls().size(), 3);
    QTest::mouseClick(sheet()->pctWork, Qt::LeftButton, {}, {700, 500});

    const SheetLooks placed = shownOnSheets(false);
    const Stored stored = storedIn(saveThrough("BandPrj", "btSalva", "projects/Sensors.cvp"));
    chooseSkin("Bare copy");
    shown.clear();
    expectShownAlike(placed, shownOnSheets(false), "a copy of the skin");
    EXPECT_EQ(changedValues(stored, saved()).join('\n').toStdString(), "");
    reopen();
    expectShownAlike(placed, shownOnSheets(false), "opened again");
    EXPECT_EQ(changedValues(stored, saved()).join('\n').toStdString(), "");
}
