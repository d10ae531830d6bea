/*
 * Clicks drawn elements whose link member names a sheet slot and checks through a recording tree
 * whether that sheet gets shown. Run mode and the current sheet are shared state in gl(), so the
 * tests set them before the clicks that depend on them. The first test follows a link from three
 * kinds of element; the second covers links that lead nowhere, design mode and the reading of the
 * slot text.
 */
#include "app/AppState.h"
#include "page/SheetControl.h"
#include "page/SheetLinks.h"
#include "page/frmWork.h"
#include "tests/page/drawing/DrawingTestEnv.h"

#include <QTest>

namespace {

// The stand-in tree, with its node clicks counted.
class CountingTree : public ISheetTree
{
public:
    // Records the key before the base class acts, so a click is counted and still has its usual
    // effect.
    void TWPrj_NodeClick(int node) override
    {
        clicks << nodeKey(node);
        ISheetTree::TWPrj_NodeClick(node);
    }
    void setNodeSelected(int node) override { selected << nodeKey(node); }
    QStringList clicks, selected;
};

} // namespace

TEST_F(DrawingTest, AClickOnALinkedElementWhileMonitoringShowsTheLinkedSheet)
{
    frmWork* first = sheet(1, "Ground floor");
    frmWork* second = sheet(2, "First floor");
    second->hide();
    CountingTree tree;
    setSheetTree(&tree);

    struct Case
    {
        int code;
        const char* member;
    };
    // The label and the shape keep their link in LinkItem, the image in DataMember.
    for (const Case& c : {Case{3, "LinkItem"}, Case{2, "LinkItem"}, Case{4, "DataMember"}}) {
        SCOPED_TRACE(c.member);
        gl().glRunMode = false;
        SheetControl* e = drawWith(first, c.code, {100, 100}, {200, 200});
        ASSERT_NE(e, nullptr);
        ASSERT_TRUE(e->setMember(c.member, "2"));
        gl().glRunMode = true;
        // The previous pass left the second sheet current and visible; both are put back so that
        // the click has something to change.
        gl().glCurrentSheet = 1;
        second->hide();
        tree.clicks.clear();
        tree.selected.clear();

        QTest::mouseClick(e->widget(), Qt::LeftButton);
        EXPECT_EQ(gl().glCurrentSheet, 2);
        EXPECT_TRUE(second->isVisible());
        EXPECT_EQ(tree.clicks, QStringList{"First floor"});
        EXPECT_EQ(tree.selected, QStringList{"First floor"});
        first->Unload(e);
    }
}

TEST_F(DrawingTest, ALinkDoesNothingForNoSheetTheShownSheetOrInDesignMode)
{
    frmWork* first = sheet(1, "Ground floor");
    sheet(2, "First floor");
    CountingTree tree;
    setSheetTree(&tree);
    SheetControl* label = drawWith(first, 3, {100, 100}, {200, 200});
    gl().glCurrentSheet = 1;

    gl().glRunMode = true;
    // In turn: zero, the sheet already shown, a slot without a sheet, an empty text and a word
    // that is no number.
    for (const char* link : {"0", "1", "7", "", "two"}) {
        label->setMember("LinkItem", link);
        QTest::mouseClick(label->widget(), Qt::LeftButton);
        EXPECT_TRUE(tree.clicks.isEmpty()) << link;
        EXPECT_EQ(gl().glCurrentSheet, 1) << link;
    }
    EXPECT_EQ(dhost.propertyBand, 1); // the drawing's own release on the work area

    // In design mode the click shows the property band, whatever the link.
    gl().glRunMode = false;
    label->setMember("LinkItem", "2");
    QTest::mouseClick(label->widget(), Qt::LeftButton);
    EXPECT_TRUE(tree.clicks.isEmpty());
    // One more than before: the five clicks in run mode added nothing.
    EXPECT_EQ(dhost.propertyBand, 2);

    // Without a selected node the link is followed all the same.
    gl().glRunMode = true;
    gl().glCurrentSheet = 0;
    QTest::mouseClick(label->widget(), Qt::LeftButton);
    EXPECT_EQ(tree.clicks, QStringList{"First floor"});
    // Blanks around the number are ignored, but a trailing letter spoils the whole text and gives
    // 0.
    EXPECT_EQ(LinkedSlot(" 3 "), 3);
    EXPECT_EQ(LinkedSlot("3a"), 0);
}
