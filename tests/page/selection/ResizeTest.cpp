// Resizing by the corner handles with the mouse: plain, proportional (Shift)
// and symmetric (Ctrl) steps on the grid, the four-cell minimum, the work
// area, fixed-size widgets, a line's ends; the drag runs on the work area.

#include "app/AppState.h"
#include "page/Selection.h"
#include "page/SheetControl.h"
#include "page/WorkArea.h"
#include "page/frmWork.h"
#include "tests/page/selection/SelectionTestEnv.h"

namespace {

// The top-left corner of handle i of an element, in pixels of the work area.
QPoint handleAt(const QRect& e, int i)
{
    const int x = (i == 1 || i == 3) ? e.x() + e.width() : e.x();
    const int y = (i == 2 || i == 3) ? e.y() + e.height() : e.y();
    return QPoint((x - 75) / 15, (y - 75) / 15);
}

} // namespace

TEST_F(SelectionTest, ResizingByEachHandle)
{
    struct Case
    {
        const char* what;
        QRect start;   // the element, twips
        int handle;
        Qt::KeyboardModifiers keys;
        QPoint to;     // the pointer, pixels from the handle's corner (pressed at 2, 2)
        QRect result;  // the element after the release
    };
    const QRect e(3000, 1500, 1500, 900);
    const Qt::KeyboardModifiers plain = {}, shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier;
    // Cells of 75 twips (5 pixels); a step counts whole cells from the handle's corner.
    const Case cases[] = {
        {"bottom-right out", e, 3, plain, {15, 10}, {3000, 1500, 1725, 1050}},
        {"top-left out", e, 0, plain, {-10, -5}, {2850, 1425, 1650, 975}},
        {"top-right in and down", e, 1, plain, {-20, 20}, {3000, 1800, 1200, 600}},
        {"bottom-left in and up", e, 2, plain, {20, -10}, {3300, 1500, 1200, 750}},
        {"four cells or less is refused", e, 3, plain, {-85, 0}, e},
        {"top beyond the top edge", {3000, 150, 1500, 900}, 0, plain, {0, -20}, {3000, 15, 1500, 1200}},
        {"symmetric out", e, 3, ctrl, {10, 5}, {2850, 1425, 1800, 1050}},
        {"symmetric in", e, 0, ctrl, {5, 5}, {3075, 1575, 1350, 750}},
        {"symmetric step counted once", {3000, 1500, 375, 375}, 0, ctrl, {5, 0}, {3075, 1500, 225, 375}},
        {"proportional by the width", e, 3, shift, {10, 0}, {3000, 1500, 1650, 975}},
        {"proportional by the height", e, 0, shift, {0, -10}, {2700, 1350, 1800, 1050}},
        {"no taller than the work area", {1500, 150, 1500, 900}, 3, plain, {0, 380}, {1500, 150, 1500, 5850}},
        {"symmetric right handle at the left edge", {150, 1500, 750, 900}, 1, ctrl, {40, 0}, {0, 1500, 1500, 900}},
    };
    WidgetControl* other = place("LabelW", 1, QRect(7500, 4500, 750, 450));
    WidgetControl* w = place("ShapeW", 1, e);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w->setGeometry(c.start);
        other->setTag("ALIGN");
        gl().glModified = false;
        s->SelectCtrl(w, true);
        const QPoint h = handleAt(c.start, c.handle);
        ASSERT_TRUE(marks().shpSel(c.handle)->Visible());

        press(h + QPoint(2, 2), c.keys);
        for (int i = 0; i < 4; ++i)
            EXPECT_FALSE(marks().shpSel(i)->Visible()) << i;
        EXPECT_EQ(QWidget::mouseGrabber(), s->pctWork);
        EXPECT_FALSE(gl().glModified);
        move(h + c.to, c.keys);
        EXPECT_EQ(w->geometry(), c.start); // only the frame follows the drag
        EXPECT_TRUE(gl().glModified);
        release(h + c.to, c.keys);

        EXPECT_EQ(w->geometry(), c.result);
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
        EXPECT_EQ(gl().glCurrentCtrl, w);
        EXPECT_TRUE(s->glCTRLSelect.isEmpty());
        EXPECT_EQ(other->Tag(), ""); // what was marked before is no longer selected
        EXPECT_EQ(marks().SelectFrame(), c.result.adjusted(-15, -15, 15, 15));
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(marks().shpSel(i)->Visible()) << i;
        EXPECT_EQ(handleAt(c.result, 3), QPoint(marks().shpSel(3)->Left() / 15, marks().shpSel(3)->Top() / 15));
        EXPECT_EQ(sh.propsShown.last(), "ShapeW1");
        EXPECT_FALSE(s->selection().lcResizing);
        EXPECT_EQ(s->selection().lcResizeRatio, 0);
    }
}

TEST_F(SelectionTest, HandlesThatResizeNothing)
{
    // A widget of a fixed size class: its handles hide at the press and
    // come back at the release, nothing changes.
    WidgetControl* att = place("AttLuciW", 1, QRect(1500, 1500, 600, 600));
    const QRect fixed = att->geometry();
    s->SelectCtrl(att, true);
    gl().glModified = false;
    const QPoint h = handleAt(fixed, 3);
    press(h + QPoint(2, 2));
    move(h + QPoint(30, 30));
    EXPECT_EQ(marks().shpSel(3)->MousePointer(), 0);
    EXPECT_FALSE(marks().shpSel(3)->Visible());
    release(h + QPoint(30, 30));
    EXPECT_EQ(att->geometry(), fixed);
    EXPECT_FALSE(gl().glModified);
    EXPECT_TRUE(marks().shpSel(3)->Visible());

    // The right button drags nothing.
    WidgetControl* w = place("ShapeW", 1, QRect(3000, 1500, 1500, 900));
    s->SelectCtrl(w, true);
    const QPoint h3 = handleAt(w->geometry(), 3);
    press(h3 + QPoint(2, 2), {}, Qt::RightButton);
    move(h3 + QPoint(30, 30));
    release(h3 + QPoint(30, 30), {}, Qt::RightButton);
    EXPECT_EQ(w->geometry(), QRect(3000, 1500, 1500, 900));
    EXPECT_TRUE(marks().shpSel(0)->Visible());

    // With several elements selected a handle does nothing.
    s->SelectCtrlMulti(w, true);
    s->SelectCtrlMulti(att, true);
    s->SelectCtrl(w, false);
    SheetSelection& sel = s->selection();
    sel.shpSel_MouseDown(3, 1, 0, 30, 30);
    EXPECT_FALSE(sel.lcResizing);
    EXPECT_TRUE(marks().shpSel(3)->Visible());
    sel.shpSel_MouseUp(3, 1, 0, 30, 30);
    EXPECT_EQ(members().size(), 2);

    // A press and a release without a move change nothing and mark nothing modified.
    s->SelectCtrlMulti(nullptr, false);
    s->SelectCtrl(w, true);
    gl().glModified = false;
    press(h3 + QPoint(2, 2));
    release(h3 + QPoint(2, 2));
    EXPECT_EQ(w->geometry(), QRect(3000, 1500, 1500, 900));
    EXPECT_FALSE(gl().glModified);

    // Over a handle without a button: the sizing pointer, the guides and the readout.
    move(h3 + QPoint(6, 6));
    EXPECT_EQ(marks().shpSel(3)->MousePointer(), 8);
    EXPECT_EQ(marks().LineH().X1, 4425 + 75 + 75);
    EXPECT_EQ(marks().LineV().Y1, 2325 + 75 + 75);
    EXPECT_EQ(sh.toolCaptions.value("Band13/x"), "X=305");
    EXPECT_EQ(sh.toolCaptions.value("Band13/y"), "Y=165");
    EXPECT_EQ(w->geometry(), QRect(3000, 1500, 1500, 900));
}

TEST_F(SelectionTest, MovingTheEndsOfALine)
{
    LineControl* l = line(1, 1500, 1500, 3000, 2250);
    s->SelectCtrl(l, true);
    ASSERT_FALSE(marks().shpSel(2)->Visible());
    ASSERT_FALSE(marks().shpSel(3)->Visible());

    // Handle 0 (at 1425, 1425) by three cells right and one down: the end
    // follows the handle's centre.
    press(QPoint(97, 97));
    move(QPoint(110, 100));
    EXPECT_EQ(l->X1(), 1500);
    EXPECT_EQ(marks().LineSelect().X1, 1725);
    EXPECT_EQ(marks().LineSelect().Y1, 1575);
    release(QPoint(110, 100));
    EXPECT_EQ(QList<int>({l->X1(), l->Y1(), l->X2(), l->Y2()}), QList<int>({1725, 1575, 3000, 2250}));
    EXPECT_TRUE(gl().glModified);
    EXPECT_EQ(gl().glCurrentCtrl, l);
    EXPECT_EQ(QPoint(marks().shpSel(0)->Left(), marks().shpSel(0)->Top()), QPoint(1650, 1500));

    // Handle 1 dragged far beyond the work area: the end stops at its edge.
    const QPoint h1(2925 / 15, 2175 / 15);
    press(h1 + QPoint(2, 2));
    move(QPoint(700, 147));
    release(QPoint(700, 147));
    EXPECT_EQ(l->X2(), 9000);
    EXPECT_EQ(l->Y2(), 2250);
    EXPECT_EQ(l->X1(), 1725);
}
