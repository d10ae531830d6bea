// The selection state of a sheet and its marks: the current element with
// its handles and frame or line highlight, the multi-selection with its
// markers, taking one element out, the line hit test, the rebuild.

#include "app/AppState.h"
#include "page/Selection.h"
#include "page/SheetControl.h"
#include "page/WorkArea.h"
#include "page/frmWork.h"
#include "tests/page/selection/SelectionTestEnv.h"

namespace {

QPoint at(const SelectionHandle* h) { return QPoint(h->Left(), h->Top()); }

} // namespace

TEST_F(SelectionTest, SelectCtrlFramesAnElementAndHighlightsALine)
{
    WidgetControl* w = place("ShapeW", 1, QRect(1500, 900, 600, 300));
    LineControl* l = line(1, 300, 450, 1200, 750, 0);
    SelectionMarks& m = marks();

    s->SelectCtrl(w, false);
    EXPECT_EQ(gl().glCurrentCtrl, w);
    EXPECT_EQ(at(m.shpSel(0)), QPoint(1425, 825));
    EXPECT_EQ(at(m.shpSel(1)), QPoint(2025, 825));
    EXPECT_EQ(at(m.shpSel(2)), QPoint(1425, 1125));
    EXPECT_EQ(at(m.shpSel(3)), QPoint(2025, 1125));
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(m.shpSel(i)->Visible()) << i;
    EXPECT_EQ(m.SelectFrame(), QRect(1485, 885, 630, 330));
    EXPECT_TRUE(m.SelectFrameVisible());
    EXPECT_FALSE(m.LineSelect().Visible);

    // A line: its two end handles, its highlight, its colour kept in its mark.
    s->SelectCtrl(l, false);
    EXPECT_EQ(gl().glCurrentCtrl, l);
    EXPECT_EQ(at(m.shpSel(0)), QPoint(225, 375));
    EXPECT_EQ(at(m.shpSel(1)), QPoint(1125, 675));
    EXPECT_TRUE(m.shpSel(0)->Visible());
    EXPECT_TRUE(m.shpSel(1)->Visible());
    EXPECT_FALSE(m.shpSel(2)->Visible());
    EXPECT_FALSE(m.shpSel(3)->Visible());
    EXPECT_FALSE(m.SelectFrameVisible());
    const MarkLine& ls = m.LineSelect();
    EXPECT_TRUE(ls.Visible);
    EXPECT_EQ(QRect(QPoint(ls.X1, ls.Y1), QPoint(ls.X2, ls.Y2)), QRect(QPoint(300, 450), QPoint(1200, 750)));
    EXPECT_EQ(l->Tag(), "0"); // black is "0", never empty

    // The widget after the line: the highlight goes, the line's mark stays.
    s->SelectCtrl(w, false);
    EXPECT_FALSE(m.LineSelect().Visible);
    EXPECT_EQ(l->Tag(), "0");

    // None moves nothing; DeselectMulti still unloads the markers, the members stay.
    s->SelectCtrlMulti(w, true);
    s->SelectCtrlMulti(l, true);
    s->SelectCtrl(nullptr, false);
    EXPECT_EQ(markerTags().size(), 2);
    s->SelectCtrl(nullptr, true);
    EXPECT_EQ(gl().glCurrentCtrl, w);
    EXPECT_TRUE(markerTags().isEmpty());
    EXPECT_EQ(members(), (QStringList{"ShapeW|1", "LineW|1"}));
    EXPECT_EQ(m.SelectFrame(), QRect(1485, 885, 630, 330));
}

TEST_F(SelectionTest, MarkersOfTheMultiSelection)
{
    WidgetControl* a = place("AttLuciW", 3, QRect(750, 750, 600, 600));
    WidgetControl* b = place("LabelW", 1, QRect(3000, 1500, 900, 300));
    LineControl* l = line(2, 150, 4500, 2250, 4500);
    SelectionMarks& m = marks();

    s->SelectCtrlMulti(a, true);
    s->SelectCtrlMulti(l, true);
    s->SelectCtrlMulti(b, true);
    EXPECT_EQ(members(), (QStringList{"AttLuciW|3", "LineW|2", "LabelW|1"}));
    ASSERT_EQ(m.shpMulti().size(), 2u);
    EXPECT_EQ(m.shpMulti().at(1).Tag, "AttLuciW|3");
    EXPECT_EQ(m.shpMulti().at(1).rect, QRect(735, 735, 630, 630));
    EXPECT_EQ(m.shpMulti().at(2).rect, QRect(2985, 1485, 930, 330));
    ASSERT_EQ(m.lnMultiSelect().size(), 1u);
    const MarkLine& ml = m.lnMultiSelect().at(1);
    EXPECT_EQ(ml.Tag, "LineW|2");
    EXPECT_EQ(QList<int>({ml.X1, ml.Y1, ml.X2, ml.Y2}), QList<int>({150, 4500, 2250, 4500}));

    // The same element twice: two entries, two markers; a freed index is used again first.
    s->SelectCtrlMulti(a, true);
    EXPECT_EQ(s->glCTRLSelect.size(), 4);
    EXPECT_EQ(m.shpMulti().size(), 3u);
    m.UnloadMultiFrame(2);
    s->SelectCtrlMulti(b, true);
    EXPECT_EQ(m.shpMulti().at(2).Tag, "LabelW|1");

    // A marker stays where it is when its member moves without a rebuild.
    a->setLeft(1500);
    EXPECT_EQ(m.shpMulti().at(1).rect.x(), 735);

    // Clearing empties the collection and both arrays, and leaves the marks.
    a->setTag("ALIGN");
    s->SelectCtrlMulti(nullptr, false);
    EXPECT_TRUE(s->glCTRLSelect.isEmpty());
    EXPECT_TRUE(markerTags().isEmpty());
    EXPECT_EQ(a->Tag(), "ALIGN");
}

TEST_F(SelectionTest, DeselectControlPassesTheCurrentElementOn)
{
    WidgetControl* a = place("ShapeW", 1, QRect(750, 750, 600, 600));
    WidgetControl* b = place("ComandoW", 1, QRect(3000, 750, 1050, 675));
    WidgetControl* c = place("ShapeW", 2, QRect(6000, 750, 600, 600));
    SelectionMarks& m = marks();
    for (WidgetControl* e : {a, b}) {
        s->SelectCtrlMulti(e, true);
        e->setTag("ALIGN");
    }
    s->SelectCtrl(a, false);

    s->DeselectControl(a);
    EXPECT_EQ(a->Tag(), "DESELECT");
    EXPECT_EQ(members(), QStringList{"ComandoW|1"});
    EXPECT_EQ(markerTags(), QStringList{"ComandoW|1"});
    EXPECT_EQ(gl().glCurrentCtrl, b);
    EXPECT_EQ(m.SelectFrame(), QRect(2985, 735, 1080, 705)); // b keeps its frame
    EXPECT_TRUE(m.SelectFrameVisible());
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(m.shpSel(i)->Visible());
    EXPECT_EQ(sh.propsShown.last(), "ComandoW1");

    // An element that is no member: nothing removed, its mark written, properties shown.
    const int shown = int(sh.propsShown.size());
    s->DeselectControl(c);
    EXPECT_EQ(members(), QStringList{"ComandoW|1"});
    EXPECT_EQ(c->Tag(), "DESELECT");
    EXPECT_EQ(sh.propsShown.size(), shown + 1);

    // The last one: nothing is current and nothing stays framed.
    s->DeselectControl(b);
    EXPECT_EQ(gl().glCurrentCtrl, nullptr);
    EXPECT_FALSE(m.SelectFrameVisible());
    EXPECT_EQ(sh.propsShown.last(), "-");

    // A selected line: its mark emptied, its colour given back, its highlight gone.
    LineControl* l = line(1, 150, 150, 1500, 150, 0x00FF00);
    s->SelectCtrl(l, false);
    s->SelectCtrlMulti(l, true);
    l->setBorderColor(255); // changed while selected
    s->DeselectControl(l);
    EXPECT_EQ(l->Tag(), "");
    EXPECT_EQ(l->BorderColor(), 0x00FF00u);
    EXPECT_FALSE(m.LineSelect().Visible);
    EXPECT_TRUE(s->glCTRLSelect.isEmpty());
}

TEST_F(SelectionTest, LineHitAtGridResolution)
{
    line(1, 750, 450, 1500, 750);
    int index = -7;
    // (1000, 530) snaps to (975, 525); the line's height there, 540, snaps to 525.
    EXPECT_TRUE(s->IsLineSelect(1000, 530, index));
    EXPECT_EQ(index, 1);
    index = -7;
    EXPECT_FALSE(s->IsLineSelect(1000, 620, index));
    EXPECT_EQ(index, -7);

    // A vertical line off the grid is missed everywhere; the first line in array order wins.
    line(3, 760, 0, 760, 3000);
    line(2, 975, 0, 975, 3000);
    EXPECT_FALSE(s->IsLineSelect(760, 1500, index));
    EXPECT_TRUE(s->IsLineSelect(1000, 530, index));
    EXPECT_EQ(index, 1);
    s->Item("LineW", 1)->setVisible(false); // its layer hidden: it takes nothing
    EXPECT_TRUE(s->IsLineSelect(1000, 530, index));
    EXPECT_EQ(index, 2);
}

TEST_F(SelectionTest, DeselectAllRebuildsTheMarkersAtThePresentPlaces)
{
    WidgetControl* a = place("ShapeW", 1, QRect(750, 750, 600, 600));
    WidgetControl* b = place("ShapeW", 2, QRect(3000, 750, 600, 600));
    LineControl* l = line(1, 150, 3000, 1500, 3000, 255);
    for (WidgetControl* e : {a, b}) {
        e->setTag("ALIGN");
        s->SelectCtrlMulti(e, true);
    }
    l->setTag("255");
    s->SelectCtrl(a, false);
    b->setLeft(4500); // moved by a command; its marker is left behind
    DeselectAll();
    EXPECT_EQ(members(), (QStringList{"ShapeW|1", "ShapeW|2", "LineW|1"}));
    EXPECT_EQ(marks().shpMulti().at(2).rect.x(), 4485);
    EXPECT_EQ(gl().glCurrentCtrl, a);
    EXPECT_TRUE(marks().SelectFrameVisible());
    RedrawSelectionMarks();
    EXPECT_EQ(marks().shpMulti().size(), 2u);
    EXPECT_EQ(marks().lnMultiSelect().size(), 1u);
}
