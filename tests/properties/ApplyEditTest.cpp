/*
 * Commits values into rows of the property grid and checks what arrives at the element shown, at
 * the other selected elements and back in the rows. A test typically places elements on a sheet,
 * calls show() to name the element shown and the selection, makes just the rows it needs with
 * row(), and commits a value. The shown element is shared state, held in both window->MyObj and
 * glCurrentCtrl, and it has to be set before row() because a row looks up its table row through
 * it. The last test leaves commits aside and compares the sheet tables themselves.
 */
#include "app/AppState.h"
#include "page/Layers.h"
#include "page/frmWork.h"
#include "properties/BuildPropList.h"
#include "properties/DeviceSheets.h"
#include "properties/KindSheets.h"
#include "properties/PropRows.h"
#include "properties/PropertySheets.h"
#include "tests/properties/PropTestEnv.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

class ApplyEditTest : public PropTest
{
protected:
    PropertyList& grid() { return *window->LwProp; }
    // Makes a single row by hand, without building a whole sheet. window->MyObj must already name
    // the element, because the source set here is found by key for that element and the source
    // tells how an edit of the row is written.
    PropertyItem* row(const char* key, int kind, const QVariant& value, int minimum = 0,
                      int maximum = 0)
    {
        PropertyItem* r = MakeRow(grid(), QLatin1String(key), 524, kind, value, nullptr);
        SetBounds(r, minimum, maximum, 5);
        // As a sheet builds it: the row keeps the table row it stands for.
        r->setSource(TableRowOfKey(window->MyObj, QLatin1String(key)));
        return r;
    }
    // Shows element e with the others selected too, marked as the sheet
    // marks a multi-selection (which the edit draws again).
    void show(SheetControl* e, std::initializer_list<SheetControl*> selected = {})
    {
        // Both variables must name the same element: row() reads MyObj, while glCurrentCtrl is the
        // program-wide notion of the current element.
        window->MyObj = e;
        gl().glCurrentCtrl = e;
        frmWork* s = e->Parent();
        // The tags of all controls on the sheet are emptied before the new marks are set, so a
        // second show() within one test carries no mark over from the first.
        s->SelectCtrlMulti(nullptr, false);
        for (SheetControl* c : s->Controls())
            c->setTag(QString());
        // The element shown is not added by itself; callers that want it selected list it too, and
        // show(a) alone leaves the selection empty.
        for (SheetControl* c : selected) {
            auto* line = qobject_cast<LineControl*>(c);
            // The mark depends on the kind: a line's tag holds its border colour as a decimal
            // number, any other element's tag the word ALIGN.
            c->setTag(line ? QString::number(line->BorderColor()) : QStringLiteral("ALIGN"));
            s->SelectCtrlMulti(c, true);
        }
    }
    // Reads what the element stores, in twips. Rows show pixels at 15 twips each, so a WIDTH row
    // of 50 goes with a stored Width of 750.
    int member(SheetControl* e, const char* name)
    {
        return ReadPropOr(e, QLatin1String(name)).toInt();
    }
};

} // namespace

// The cases run in order on the same two lines, so a refused value must leave what the case before
// it wrote. X2 starts at 150 twips, which is 10 pixels. 12 is off the 5 pixel grid and is refused,
// not rounded to 10: a rounded write would have moved the other line from 300 to 150. 15 is
// written to both as 225, then 105 and -5 fall outside 0 to 100 and the row goes back to 15.
TEST_F(ApplyEditTest, ALineEndIsWrittenOnlyWithinItsLimitsAndOnTheGrid)
{
    gl().glGridStep = 5;
    auto* line = qobject_cast<LineControl*>(place(sheet, "LineW", 1));
    auto* other = qobject_cast<LineControl*>(place(sheet, "LineW", 2));
    line->setX2(150);
    other->setX2(300);
    show(line, {line, other});
    PropertyItem* x2 = row("X2", ItemKindNumber, 10, 0, 100);
    const struct
    {
        int committed;
        int twips, otherTwips; // of the line shown and of the other selected line
        double shown;
    } cases[] = {{12, 150, 300, 10},
                 {15, 225, 225, 15},
                 {105, 225, 225, 15},
                 {-5, 225, 225, 15},
                 {20, 300, 300, 20}};
    for (const auto& c : cases) {
        grid().commitValue(x2, c.committed);
        EXPECT_EQ(line->X2(), c.twips) << c.committed;
        EXPECT_EQ(other->X2(), c.otherTwips) << c.committed;
        EXPECT_DOUBLE_EQ(x2->Value().toDouble(), c.shown) << c.committed;
    }
}

TEST_F(ApplyEditTest, ASizeBeyondTheRowsMaximumChangesNoElement)
{
    SheetControl* a = place(sheet, "AttLuciW", 1);
    SheetControl* b = place(sheet, "AttLuciW", 2);
    show(a, {a, b});
    // A width of its own for the second element lets the test tell an untouched element from one
    // that was given the width of the first.
    WriteProp(b, QStringLiteral("Width"), 900);
    const int width = member(a, "Width"), otherWidth = member(b, "Width");
    PropertyItem* w = row("WIDTH", ItemKindNumber, width / 15, 5, 200);
    // 300 exceeds the row's maximum of 200 pixels, so neither element changes and the row returns
    // to the width of the element shown. The 50 committed afterwards is within the limits and
    // becomes 50 * 15 = 750 twips on both.
    grid().commitValue(w, 300);
    EXPECT_EQ(member(a, "Width"), width);
    EXPECT_EQ(member(b, "Width"), otherWidth);
    EXPECT_DOUBLE_EQ(w->Value().toDouble(), width / 15.0);
    grid().commitValue(w, 50);
    EXPECT_EQ(member(a, "Width"), 750);
    EXPECT_EQ(member(b, "Width"), 750);
}

// The default label is a text for the kind followed by sheet number and element index, so index 3
// on sheet 2 gives "Web Server 2-3". The load is the exception, with a plain "Load". The label
// must arrive in three places: the row, the stored label and the tooltip.
TEST_F(ApplyEditTest, AnEmptyLabelOfAPanelCameraOrUnitTakesTheDefaultLabel)
{
    frmWork* second = newSheet(2, QStringLiteral("Sheet 2"));
    const struct
    {
        frmWork* on;
        const char* array;
        int index;
        const char* label;
    } cases[] = {{second, "pctWsW", 3, "Web Server 2-3"},
                 {sheet, "pctCameraW", 2, "Camera 1-2"},
                 {second, "CentraleAILNK", 1, "Control unit 2-1"},
                 {sheet, "ElettroDLNK", 4, "Load"}};
    for (const auto& c : cases) {
        SheetControl* e = place(c.on, c.array, c.index);
        ASSERT_TRUE(e);
        // Set before row(), which takes the source of the new row from this element.
        window->MyObj = e;
        // Drops the label row of the previous case, which was made for an element of another kind.
        grid().ClearList();
        PropertyItem* label = row("ETICHETTA", ItemKindText, "old");
        grid().commitValue(label, QString());
        EXPECT_EQ(label->Value().toString(), QLatin1String(c.label)) << c.array;
        EXPECT_EQ(device(e)->Etichetta, QLatin1String(c.label)) << c.array;
        EXPECT_EQ(device(e)->toolTip(), QLatin1String(c.label)) << c.array;
    }
}

// The label goes to the whole selection, whatever the kinds. The panel's tooltip stays empty here
// because an actuator is shown, whereas a panel that is itself shown does get its label as
// tooltip, as the test before this one checks.
TEST_F(ApplyEditTest, EverySelectedElementTakesTheLabelOfTheElementShown)
{
    SheetControl* actuator = place(sheet, "AttLuciW", 1);
    SheetControl* panel = place(sheet, "pctWsW", 1);
    SheetControl* camera = place(sheet, "pctCameraW", 1);
    show(actuator, {panel, actuator, camera});
    grid().commitValue(row("ETICHETTA", ItemKindText, ""), QStringLiteral("Hall"));
    for (SheetControl* e : {actuator, panel, camera})
        EXPECT_EQ(device(e)->Etichetta, QStringLiteral("Hall")) << e->Name().toStdString();
    // Tooltips follow only when the element shown has a label of its own kind.
    EXPECT_TRUE(device(panel)->toolTip().isEmpty());
}

// The work area is 100 by 100 pixels, or 1500 twips a side. Each side is cut on its own and the
// proportions are not kept: 3000 by 600 becomes 1500 by 600, and 600 by 4500 becomes 600 by 1500.
// The second picture shows that the cut reaches the rest of the selection.
TEST_F(ApplyEditTest, AStretchedPictureIsCutBackToTheSheet)
{
    gl().glWorkAreaW = 100;
    gl().glWorkAreaH = 100;
    SheetControl* picture = place(sheet, "imageW", 1);
    SheetControl* tall = place(sheet, "imageW", 2);
    WriteProp(picture, QStringLiteral("Width"), 3000);
    WriteProp(picture, QStringLiteral("Height"), 600);
    WriteProp(tall, QStringLiteral("Width"), 600);
    WriteProp(tall, QStringLiteral("Height"), 4500);
    show(picture, {picture, tall});
    PropertyItem* stretch = row("STRETCH", ItemKindChoice, 0);
    grid().commitValue(stretch, 1);
    EXPECT_EQ(stretch->Value().toInt(), 1);
    EXPECT_EQ(member(picture, "Width"), 1500);
    EXPECT_EQ(member(picture, "Height"), 600);
    EXPECT_EQ(member(tall, "Width"), 600);
    EXPECT_EQ(member(tall, "Height"), 1500);
}

// The rows start out shown and the cases build on each other. A change of level touches the
// interface row alone, which is why both address rows are still shown after the first case
// although the mode row holds 1. Once a mode is committed, 0 leaves the IP row and 1 the system
// address row, and the last change of level keeps that state.
TEST_F(ApplyEditTest, BusLevelAndAddressModeOfferAndWithdrawTheirDependentRows)
{
    SheetControl* a = place(sheet, "AttLuciW", 1);
    show(a);
    PropertyItem* level = row("LIVELLOZBL", ItemKindChoice, 4);
    PropertyItem* mode = row("ADDRESSMODE", ItemKindChoice, 1);
    PropertyItem* iface = row("ADDINTERFACEZBL", ItemKindNumber, 0);
    PropertyItem* ip = row("SERVERIP", ItemKindText, "");
    PropertyItem* system = row("SYSTEMADDRESS", ItemKindNumber, 0);
    const struct
    {
        PropertyItem* changed;
        int value;
        bool iface, ip, system;
    } cases[] = {{level, 3, false, true, true},
                 {level, 4, true, true, true},
                 {mode, 0, true, true, false},
                 {mode, 1, true, false, true},
                 {level, 3, false, false, true}};
    for (const auto& c : cases) {
        grid().commitValue(c.changed, c.value);
        EXPECT_EQ(iface->Shown(), c.iface) << c.changed->Key().toStdString() << c.value;
        EXPECT_EQ(ip->Shown(), c.ip) << c.changed->Key().toStdString() << c.value;
        EXPECT_EQ(system->Shown(), c.system) << c.changed->Key().toStdString() << c.value;
    }
    EXPECT_EQ(device(a)->LivelloZBL, 3);
    EXPECT_EQ(device(a)->AddressMode, 1);
}

TEST_F(ApplyEditTest, ABooleanReadBackShowsAsOneOrZero)
{
    SheetControl* a = place(sheet, "AttLuciW", 1);
    show(a);
    PropertyItem* hidden = row("INVISIBLERUNTIME", ItemKindChoice, 0);
    grid().commitValue(hidden, -1);
    EXPECT_TRUE(device(a)->InvisibleRunTime);
    // The type is checked as well as the number, since a QVariant holding the bool true would also
    // give 1 from toInt().
    EXPECT_EQ(hidden->Value().typeId(), QMetaType::Int);
    EXPECT_EQ(hidden->Value().toInt(), 1);
    grid().commitValue(hidden, 0);
    EXPECT_FALSE(device(a)->InvisibleRunTime);
    EXPECT_EQ(hidden->Value().toInt(), 0);
}

// One commit gives different results by kind: the mover takes the text as tag, tooltip and stop
// tooltip, the actuator as tag and tooltip, and the contact as tag alone.
TEST_F(ApplyEditTest, TheTagTextGivesTheTooltipsOfEachKind)
{
    SheetControl* mover = place(sheet, "MovimentaW", 1);
    SheetControl* contact = place(sheet, "PPTSTATW", 1);
    SheetControl* actuator = place(sheet, "AttLuciW", 1);
    show(mover, {mover, actuator});
    grid().commitValue(row("TAGSTRING", ItemKindText, ""), QStringLiteral("Kitchen"));
    EXPECT_EQ(device(mover)->TagString, QStringLiteral("Kitchen"));
    EXPECT_EQ(device(mover)->toolTip(), QStringLiteral("Kitchen"));
    EXPECT_EQ(device(mover)->StopTooltip, QStringLiteral("Kitchen"));
    EXPECT_EQ(device(actuator)->TagString, QStringLiteral("Kitchen"));
    EXPECT_EQ(device(actuator)->toolTip(), QStringLiteral("Kitchen"));
    EXPECT_TRUE(device(actuator)->StopTooltip.isEmpty());

    show(contact);
    // The TAGSTRING row still in the list was made for the mover; clearing it lets the next one be
    // made for the contact.
    grid().ClearList();
    grid().commitValue(row("TAGSTRING", ItemKindText, ""), QStringLiteral("Door"));
    EXPECT_EQ(device(contact)->TagString, QStringLiteral("Door"));
    EXPECT_TRUE(device(contact)->toolTip().isEmpty());
}

TEST_F(ApplyEditTest, AValueCommittedWhileASheetIsFilledOrAnEditRunsChangesNothing)
{
    SheetControl* a = place(sheet, "AttLuciW", 1);
    show(a);
    PropertyItem* tag = row("TAGSTRING", ItemKindText, "");
    PropertyItem* ip = row("SERVERIP", ItemKindText, "");
    // Cleared here so that the two later checks mean something: it must still be false after the
    // commit during filling and true after the edits that are applied.
    gl().glModified = false;
    gl().glPropFilling = true;
    grid().commitValue(tag, QStringLiteral("during fill"));
    gl().glPropFilling = false;
    EXPECT_TRUE(device(a)->TagString.isEmpty());
    EXPECT_FALSE(gl().glModified);

    // A value committed while an edit is being applied (here by the
    // element's own write) is turned away.
    device(a)->onEcho = [&] { grid().commitValue(tag, QStringLiteral("nested")); };
    // An ordinary edit after the filling flag is down again; it has to go through, which shows
    // that the flag left nothing blocked.
    grid().commitValue(ip, QStringLiteral("1.2.3.4"));
    // Writing ECHO makes the element call onEcho, which commits the tag row while this edit is
    // still being applied.
    grid().commitValue(row("ECHO", ItemKindText, ""), QStringLiteral("x"));
    // The row keeps the nested text, but the element's TagString stays empty: what is turned away
    // is the write to the element, not the text in the grid.
    EXPECT_EQ(tag->Value().toString(), QStringLiteral("nested"));
    EXPECT_TRUE(device(a)->TagString.isEmpty());
    EXPECT_EQ(device(a)->ServerIp, QStringLiteral("1.2.3.4"));
    EXPECT_FALSE(window->applying());
    // An applied edit leaves the project to be saved.
    EXPECT_TRUE(gl().glModified);
}

TEST_F(ApplyEditTest, ALayerOfALineGoesToTheSheetsLineLayers)
{
    auto* line = qobject_cast<LineControl*>(place(sheet, "LineW", 1));
    sheet->lcLayerLines.setLayer(1, 0);
    // Layer 3 is hidden beforehand, so the line disappearing after the commit proves that the new
    // layer was not just recorded but also put into effect.
    gl().valueLists.glLayerTable[3].Visible = false;
    show(line, {line});
    grid().commitValue(row("LAYER", ItemKindChoice, 0), 3);
    EXPECT_EQ(sheet->lcLayerLines.layerOf(1), 3);
    EXPECT_FALSE(line->Visible()); // the layers were refreshed
}

// The refresh time spreads to panels that share both server address and password with the one
// shown, across sheets and without being selected. The second panel matches and follows, the third
// differs in its password, the fourth in its address.
TEST_F(ApplyEditTest, PanelsOfTheSameGatewayTakeTheNewRefreshTime)
{
    frmWork* second = newSheet(2, QStringLiteral("Sheet 2"));
    SheetControl* p1 = place(sheet, "pctWsW", 1);
    SheetControl* p2 = place(second, "pctWsW", 1);
    SheetControl* p3 = place(second, "pctWsW", 2);
    SheetControl* p4 = place(sheet, "pctWsW", 2);
    for (SheetControl* p : {p1, p2, p3, p4}) {
        device(p)->ServerIp = QStringLiteral("192.168.1.35");
        device(p)->PwdOpen = QStringLiteral("12345");
    }
    device(p3)->PwdOpen = QStringLiteral("54321");
    // A leading zero in the last part is enough to make this another gateway, as the addresses are
    // matched as text and not by their numeric value.
    device(p4)->ServerIp = QStringLiteral("192.168.1.035");
    host.active = sheet;
    show(p1);
    grid().commitValue(row("TIMEREFRESH", ItemKindChoice, 0), 4);
    EXPECT_EQ(device(p1)->TimeRefresh, 4);
    EXPECT_EQ(device(p2)->TimeRefresh, 4);
    EXPECT_EQ(device(p3)->TimeRefresh, 0);
    EXPECT_EQ(device(p4)->TimeRefresh, 0);
}

TEST_F(ApplyEditTest, AStyleOrPictureSizeRefreshesTheRowsThatFollowIt)
{
    SheetControl* button = place(sheet, "ComandoW", 1);
    show(button);
    PropertyItem* style = row("APPEARANCE", ItemKindChoice, 0);
    const char* followers[] = {"BACKCOLORUP", "BACKCOLORDOWN", "BACKOVER", "BACKCOLOR",
                               "CAPTIONEFFECT"};
    // The rows start at -1, which is none of the expected values, so each expected number must
    // have been read from the button after the style changed.
    for (const char* k : followers)
        row(k, ItemKindColour, -1);
    grid().commitValue(style, 5);
    int expected[] = {6, 7, 8, 9, 1};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(grid().FindItem(QLatin1String(followers[i]))->Value().toInt(), expected[i])
            << followers[i];

    // Width and height start at 0 for the same reason; after the new picture size the rows must
    // show the size the element then has, in pixels.
    PropertyItem* size = row("TIPOIMM", ItemKindChoice, 1);
    PropertyItem* width = row("WIDTH", ItemKindNumber, 0);
    PropertyItem* height = row("HEIGHT", ItemKindNumber, 0);
    grid().commitValue(size, 3);
    EXPECT_DOUBLE_EQ(width->Value().toDouble(), 60);
    EXPECT_DOUBLE_EQ(height->Value().toDouble(), 30);
}

TEST_F(ApplyEditTest, ALabelsTextAndOrientationAreRenderedAgainOnEverySelectedLabel)
{
    SheetControl* label = place(sheet, "LabelW", 1);
    SheetControl* other = place(sheet, "LabelW", 2);
    SheetControl* picture = place(sheet, "imageW", 1);
    show(label, {label, other, picture});
    // With DataFIELD at "1" a caption is stored one character to a line, so "ab" committed next
    // becomes "a", a line break and "b" on both labels.
    grid().commitValue(row("DATAFIELD", ItemKindChoice, "0"), QStringLiteral("1"));
    grid().commitValue(row("CAPTION", ItemKindText, ""), QStringLiteral("ab"));
    for (SheetControl* l : {label, other}) {
        EXPECT_EQ(ReadPropOr(l, QStringLiteral("DataFIELD")).toString(), QStringLiteral("1"));
        EXPECT_EQ(ReadPropOr(l, QStringLiteral("Caption")).toString(), QStringLiteral("a\r\nb"));
    }
    // Links: a label's sheet link reaches labels only, a picture's pictures only.
    grid().commitValue(row("LINKITEM", ItemKindChoice, "0"), QStringLiteral("2"));
    EXPECT_EQ(ReadPropOr(other, QStringLiteral("LinkItem")).toString(), QStringLiteral("2"));
    EXPECT_NE(ReadPropOr(picture, QStringLiteral("DataMember")).toString(), QStringLiteral("2"));
    // Selects a label and a picture together, to check that DATAMEMBER committed with the label
    // shown does not reach the picture.
    show(label, {label, picture});
    grid().commitValue(row("DATAMEMBER", ItemKindChoice, "0"), QStringLiteral("3"));
    EXPECT_NE(ReadPropOr(picture, QStringLiteral("DataMember")).toString(), QStringLiteral("3"));
}

// Goes through a real combo box editor in the tree view instead of calling commitValue, so the
// grid redraws its rows while the editor that caused the edit is being closed.
TEST_F(ApplyEditTest, AChoiceMadeInTheGridsEditorIsAppliedAndTheGridRedrawnSafely)
{
    SheetControl* a = place(sheet, "AttLuciW", 1);
    show(a);
    grid().BeginListUpdate();
    PropertyItem* mode = row("ADDRESSMODE", ItemKindChoice, 0);
    AddAddressModeChoices(mode);
    PropertyItem* ip = row("SERVERIP", ItemKindText, "");
    PropertyItem* system = row("SYSTEMADDRESS", ItemKindNumber, 0);
    grid().EndListUpdate();
    window->show();
    QTreeWidget* view = grid().view();
    view->setCurrentItem(grid().viewItem(mode));
    view->editItem(grid().viewItem(mode), 1);
    auto* combo = view->viewport()->findChild<QComboBox*>();
    ASSERT_TRUE(combo);
    combo->setCurrentIndex(1);
    // commitData and closeEditor are protected slots of the view, so they are called by name
    // through the meta-object. The order is that of a user's choice: the value is committed first,
    // then the editor closes.
    QMetaObject::invokeMethod(view, "commitData", Q_ARG(QWidget*, combo));
    QMetaObject::invokeMethod(
        view, "closeEditor", Q_ARG(QWidget*, combo),
        Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
    // Lets anything the edit has queued run before the results are checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(device(a)->AddressMode, 1);
    EXPECT_FALSE(ip->Shown());
    EXPECT_TRUE(system->Shown());
    // Shown() is the state of the row itself; the tree's item is checked too, since that is what
    // the user sees.
    EXPECT_TRUE(grid().viewItem(ip)->isHidden());
    EXPECT_FALSE(grid().viewItem(system)->isHidden());
}

// Every row of a key, on every sheet, writes and acts on other rows alike,
// so that a key means the same edit wherever a user meets it; and an edit
// writes as the table row its grid row was built from says.
TEST_F(ApplyEditTest, EveryRowOfAKeyWritesTheSameWayOnEverySheet)
{
    // Holds the first row met for each key as the reference for later ones. The pointers lead into
    // the sheet tables, which must stay unchanged while the loop runs.
    QHash<QString, const SheetRow*> first;
    for (const QList<SheetRow>* table : EverySheetTable())
        for (const SheetRow& row : *table) {
            const QString key = QLatin1String(row.key);
            const SheetRow* other = first.value(key);
            if (!other) {
                first.insert(key, &row);
                continue;
            }
            EXPECT_EQ(int(row.write), int(other->write)) << row.key;
            EXPECT_EQ(int(row.rule), int(other->rule)) << row.key;
        }
    // The sheets have to be installed before the list is built, or the builder would have no rows
    // of theirs to add.
    InstallDeviceSheets();
    InstallOwnSheets();
    SheetControl* a = place(sheet, "AttLuciW", 1);
    show(a);
    BuildPropList(a, grid(), true, false);
    const QList<PropertyItem*> rows = grid().ItemList();
    // Without this check a nearly empty list would let the loop below pass with little or nothing
    // compared.
    ASSERT_GT(rows.size(), 10);
    for (const PropertyItem* r : rows) {
        // Category rows and INDEX are left out, as they are not held to come from a sheet table.
        // For the others a missing source is turned into an empty key, so it fails by name instead
        // of dereferencing null.
        if (!r->IsCategory() && r->Key() != QLatin1String("INDEX")) {
            EXPECT_EQ(QLatin1String(SheetRowOf(r) ? SheetRowOf(r)->key : ""), r->Key())
                << r->Key().toStdString();
        }
    }
}
