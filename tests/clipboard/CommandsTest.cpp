// Copy, cut and paste of the selection: numbering, placement of the group,
// the paste counter and the capacity stop.
#include "tests/clipboard/ClipboardFixture.h"

#include "clipboard/ElementCopy.h"
#include "platform/MsgBoxEx.h"

#include <QScrollBar>
#include <QTest>

namespace {

QString registryOrder(const frmWork* s)
{
    QStringList out;
    for (int i = 1; i <= s->glCTRLS.Count(); ++i)
        out << s->glCTRLS.keyAt(i);
    return out.join(' ');
}

} // namespace

class CommandsTest : public ClipboardTest
{
protected:
    void SetUp() override
    {
        ClipboardTest::SetUp();
        // A, B, C registered in that order.
        const char* captions[] = {"A", "B", "C"};
        for (int i = 1; i <= 3; ++i) {
            labels[i] = add("LabelW", i, 300 * i, 150 * i);
            labels[i]->setMember("Caption", captions[i - 1]);
        }
    }
    QPointer<SheetControl> labels[4];
};

TEST_F(CommandsTest, CopyFollowsTheRegistryCutTheSelectionCurrentLast)
{
    select({labels[3], labels[1]});
    setCurrent(labels[2]);
    gl().glModified = false;
    ASSERT_TRUE(Clipboard::CopySelection());
    EXPECT_EQ(clipValues("Caption"), (QStringList{"A", "C", "B"}));
    EXPECT_EQ(clipNames(), (QStringList{"LabelW_1", "LabelW_2", "LabelW_3"}));
    EXPECT_TRUE(gl().glModified);
    EXPECT_EQ(sheet->Controls().size(), 3); // a copy changes no sheet

    ASSERT_TRUE(Clipboard::CutSelection());
    EXPECT_EQ(clipValues("Caption"), (QStringList{"C", "A", "B"}));
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(labels[i].isNull()) << i;
    EXPECT_TRUE(sheet->glCTRLSelect.isEmpty());
    EXPECT_TRUE(gl().glCurrentCtrl.isNull());
    EXPECT_EQ(registryOrder(sheet), "imgBack0");
    EXPECT_EQ(host.cmbItem, QStringList{kWorkAreaEntry}); // the work area's own entry stays
    EXPECT_EQ(host.cmbItemText.size(), 1);
}

TEST_F(CommandsTest, ASelectedCurrentElementIsCopiedOnceAndBadCurrentsAreRefused)
{
    select({labels[2], labels[1]});
    setCurrent(labels[2]);
    ASSERT_TRUE(Clipboard::CopySelection());
    EXPECT_EQ(clipValues("Caption"), (QStringList{"A", "B"}));

    // No current element, or the sheet's surface: nothing happens.
    for (QObject* current :
         {static_cast<QObject*>(nullptr), static_cast<QObject*>(sheet->pctWork)}) {
        gl().glCurrentCtrl = current;
        EXPECT_FALSE(Clipboard::CopySelection());
        EXPECT_FALSE(Clipboard::CutSelection());
        EXPECT_EQ(clipValues("Caption"), (QStringList{"A", "B"}));
    }
    EXPECT_EQ(sheet->Controls().size(), 3);
}

TEST_F(CommandsTest, RepeatedPastesStepTwoGridCellsAndAClickOrScrollStartsAgain)
{
    setCurrent(labels[1]);
    ASSERT_TRUE(Clipboard::CopySelection());
    // A click at (1000, 500): rounded down to the grid of 75 twips.
    clickAt(1000, 500);
    struct Case
    {
        int index;
        QPoint at;
    };
    for (const Case& c : {Case{4, {975, 450}}, Case{5, {1125, 600}}, Case{6, {1275, 750}}}) {
        Clipboard::PasteClipboard();
        EXPECT_EQ(topLeft("LabelW", c.index), c.at) << c.index;
        EXPECT_EQ(member(sheet->Item("LabelW", c.index), "Caption").toString(), "A");
    }
    // The insertion point is given back after each paste.
    EXPECT_EQ(gl().glPointerX, 975);
    EXPECT_EQ(gl().glPointerY, 450);

    // A scroll to (1510, 0): the next paste starts at the snapped visible origin.
    sheet->resize(400, 300);
    sheet->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet));
    sheet->HScroll->setValue(1510);
    ASSERT_EQ(sheet->HScroll->value(), 1510);
    Clipboard::PasteClipboard();
    EXPECT_EQ(topLeft("LabelW", 7), QPoint(1500, 0));
}

TEST_F(CommandsTest, TheGroupKeepsItsShapeAndTheFirstCopyEndsOnTop)
{
    select({labels[1], labels[3]});
    setCurrent(labels[1]);
    ASSERT_TRUE(Clipboard::CopySelection());
    clickAt(3000, 3000);
    setCurrent(labels[2]);
    Clipboard::PasteClipboard();
    // A was at (300, 150), C at (900, 450): the group's corner goes to the click.
    EXPECT_EQ(topLeft("LabelW", 4), QPoint(3600, 3300)); // C, pasted first
    EXPECT_EQ(topLeft("LabelW", 5), QPoint(3000, 3000)); // A
    EXPECT_TRUE(registryOrder(sheet).startsWith("LabelW5 LabelW4 "));
    EXPECT_EQ(host.cmbItem.mid(4), (QStringList{"Etichetta (4)", "Etichetta (5)"}));
    EXPECT_EQ(host.cmbItemText.mid(4), (QStringList{"Label -4-", "Label -5-"}));
    EXPECT_EQ(host.itemData.value(5), 5);
    // Pasted elements are not selected; the current element stays.
    EXPECT_EQ(gl().glCurrentCtrl, labels[2]);
    EXPECT_TRUE(member(sheet->Item("LabelW", 5), "Tag").toString().isEmpty());
}

TEST_F(CommandsTest, APasteStopsAtTheFirstFullKindAndKeepsWhatItMade)
{
    // Five copies; in paste order (last first) the third is a shape, and
    // the sheet takes no more shapes.
    for (int i = 1; i <= 2; ++i)
        add("ShapeW", i, 60 * i, 0);
    gl().limits.set(LimitKind::Shapes, 2);
    SheetControl* shape = sheet->Item("ShapeW", 1);
    SheetControl* l4 = add("LabelW", 4, 0, 600);
    SheetControl* l5 = add("LabelW", 5, 0, 900);
    select({labels[1], labels[2], shape, l4, l5});
    setCurrent(labels[1]);
    ASSERT_TRUE(Clipboard::CopySelection());
    ASSERT_EQ(clipNames().size(), 5);
    ASSERT_TRUE(clipNames()[2].startsWith("ShapeW_")) << clipNames().join(',').toStdString();

    const int before = sheet->Controls().size();
    Clipboard::PasteClipboard();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].prompt, "In this sheet (Sheet1) the maximum number (2) allowed for the "
                               "object (Shape) has been reached.");
    EXPECT_EQ(sheet->Controls().size(), before + 2);
    EXPECT_NE(sheet->Item("LabelW", 6), nullptr);
    EXPECT_NE(sheet->Item("LabelW", 7), nullptr);
    EXPECT_EQ(sheet->Item("LabelW", 8), nullptr);
}

TEST_F(CommandsTest, AnEmptyClipboardOnlyMarksTheProject)
{
    gl().glModified = false;
    Clipboard::PasteClipboard();
    EXPECT_TRUE(gl().glModified);
    EXPECT_EQ(sheet->Controls().size(), 3);
    EXPECT_EQ(host.voltePaste, 7); // untouched
}

TEST_F(CommandsTest, CutRemovesElementsWithoutEntries)
{
    // An element without object-list entry still goes.
    const int entry = host.cmbItem.indexOf("Etichetta (1)");
    ASSERT_GE(entry, 0);
    host.cmbItem.removeAt(entry);
    host.cmbItemText.removeAt(entry);
    const QStringList entriesBefore = host.cmbItem;
    select({labels[1], labels[2]});
    setCurrent(labels[1]);
    ASSERT_TRUE(Clipboard::CutSelection());
    EXPECT_TRUE(labels[1].isNull());
    EXPECT_TRUE(labels[2].isNull());
    EXPECT_EQ(clipNames(), (QStringList{"LabelW_1", "LabelW_2"}));
    EXPECT_EQ(sheet->glCTRLS.Item(Controlli::keyOf("LabelW", 1)), nullptr);
    EXPECT_EQ(host.cmbItem.size(), entriesBefore.size() - 1);
    EXPECT_GE(host.itemClicks, 1);
}
