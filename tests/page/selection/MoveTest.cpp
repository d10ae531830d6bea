// Pressing, dragging and releasing elements with the mouse: selecting,
// Ctrl-adding and removing, the single and the group drag on the grid with
// the guides and the X/Y readout, and the gestures handed to the work area.

#include "app/AppState.h"
#include "page/Selection.h"
#include "page/SheetControl.h"
#include "page/WorkArea.h"
#include "page/frmWork.h"
#include "tests/page/selection/SelectionTestEnv.h"

#include <QSignalSpy>
#include <QTest>

TEST_F(SelectionTest, AClickSelectsAnElementAloneWhereItIs)
{
    WidgetControl* a = place("ShapeW", 1, QRect(1500, 1500, 750, 450));
    place("ShapeW", 2, QRect(4500, 1500, 750, 450))->setTag("ALIGN");
    click(QPoint(110, 110));

    EXPECT_EQ(gl().glCurrentCtrl, a);
    EXPECT_EQ(members(), QStringList{"ShapeW|1"});
    EXPECT_TRUE(markerTags().isEmpty());
    EXPECT_EQ(a->geometry(), QRect(1500, 1500, 750, 450));
    EXPECT_EQ(a->Tag(), "");
    EXPECT_EQ(marks().SelectFrame(), QRect(1485, 1485, 780, 480));
    EXPECT_TRUE(marks().SelectFrameVisible());
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(marks().shpSel(i)->Visible()) << i;
    EXPECT_FALSE(gl().glModified);
    EXPECT_EQ(sh.captions, QStringList{"ShapeW1"});
    EXPECT_EQ(sh.propsShown.last(), "ShapeW1");
    EXPECT_FALSE(gl().glMoveInProgress);
    if (QApplication::focusWidget()) {
        EXPECT_EQ(QApplication::focusWidget(), s->pctWork);
    }
    // The former member's mark no longer counts: a rebuild leaves it out.
    EXPECT_EQ(s->Item("ShapeW", 2)->Tag(), "");
}

TEST_F(SelectionTest, DraggingOneElementOnTheGrid)
{
    struct Case
    {
        QRect start;      // twips
        QPoint pressAt;   // pixels inside the element
        QPoint moveTo;    // pixels from the element's corner
        QPoint expected;  // the element's Left, Top after the release
        QString x, y;     // the readout during the move
    };
    // Grid of 75 twips: a press 11 pixels in (165 twips) counts from 150.
    const Case cases[] = {
        {{1500, 1500, 750, 450}, {11, 11}, {17, 11}, {1575, 1500}, "X=115", "Y=110"},
        {{1500, 1500, 750, 450}, {11, 11}, {15, 16}, {1575, 1575}, "X=115", "Y=115"},
        {{1500, 1500, 750, 450}, {11, 11}, {14, 11}, {1500, 1500}, "X=110", "Y=110"}, // less than a step
        {{1500, 1500, 750, 450}, {11, 11}, {-1, 11}, {1350, 1500}, "X=100", "Y=110"}, // just left of the edge
        {{1500, 1500, 750, 450}, {11, 11}, {-5, 11}, {1275, 1500}, "X=95", "Y=110"},  // a full step beyond it
        {{150, 150, 750, 450}, {11, 11}, {-8, -8}, {0, 0}, "X=5", "Y=5"},             // stops at the corner
        {{8100, 5400, 750, 450}, {11, 11}, {25, 25}, {8250, 5550}, "X=565", "Y=385"}, // right and bottom edges
    };
    WidgetControl* w = place("ShapeW", 1, cases[0].start);
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1,%2 to %3,%4").arg(c.start.x()).arg(c.start.y()).arg(c.moveTo.x()).arg(c.moveTo.y())
                         .toStdString());
        w->setGeometry(c.start);
        gl().glModified = false;
        const QPoint corner = px(c.start.x(), c.start.y());
        press(corner + c.pressAt);
        EXPECT_EQ(w->Tag(), "MOVE");
        move(corner + c.moveTo);
        // While the button is held only the frame has moved.
        EXPECT_EQ(w->geometry(), c.start);
        EXPECT_EQ(marks().SelectFrame().topLeft(), c.expected - QPoint(15, 15));
        EXPECT_EQ(sh.toolCaptions.value("Band13/x"), c.x);
        EXPECT_EQ(sh.toolCaptions.value("Band13/y"), c.y);
        EXPECT_EQ(sh.refreshed.last(), "Band13");
        EXPECT_TRUE(gl().glModified); // every move of a drag, also without a step
        release(corner + c.moveTo);
        EXPECT_EQ(w->geometry().topLeft(), c.expected);
        EXPECT_EQ(w->geometry().size(), c.start.size());
        EXPECT_LE(w->Left() + w->Width(), s->pctWork->Width());
        EXPECT_LE(w->Top() + w->Height(), s->pctWork->Height());
        EXPECT_EQ(w->Tag(), "");
        EXPECT_EQ(marks().SelectFrame(), QRect(c.expected - QPoint(15, 15), c.start.size() + QSize(30, 30)));
        EXPECT_EQ(marks().LineH().X1, marks().LineH().X2);
    }
}

TEST_F(SelectionTest, CtrlClicksAddAndRemoveElements)
{
    WidgetControl* a = place("ShapeW", 1, QRect(750, 750, 750, 450));
    WidgetControl* b = place("LabelW", 1, QRect(3000, 750, 750, 450));
    WidgetControl* c = place("imageW", 1, QRect(5250, 750, 750, 450));
    const QPoint pa(55, 55), pb(205, 55), pc(355, 55);

    click(pa, Qt::ControlModifier);
    EXPECT_EQ(gl().glCurrentCtrl, a);
    EXPECT_EQ(members(), QStringList{"ShapeW|1"});
    EXPECT_EQ(markerTags(), QStringList{"ShapeW|1"});
    EXPECT_EQ(a->Tag(), "ALIGN");
    EXPECT_TRUE(marks().SelectFrameVisible());

    click(pb, Qt::ControlModifier);
    EXPECT_EQ(members(), (QStringList{"ShapeW|1", "LabelW|1"}));
    EXPECT_EQ(markerTags(), (QStringList{"ShapeW|1", "LabelW|1"}));
    EXPECT_EQ(gl().glCurrentCtrl, a);
    EXPECT_EQ(b->Tag(), "ALIGN");
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(marks().shpSel(i)->Visible()) << i;
    EXPECT_EQ(sh.propsShown.last(), "ShapeW1");

    // Ctrl on a member takes it out; its release leaves it out.
    click(pa, Qt::ControlModifier);
    EXPECT_EQ(members(), QStringList{"LabelW|1"});
    EXPECT_EQ(markerTags(), QStringList{"LabelW|1"});
    EXPECT_EQ(gl().glCurrentCtrl, b);
    EXPECT_EQ(a->Tag(), "DESELECT");
    EXPECT_EQ(marks().SelectFrame(), QRect(2985, 735, 780, 480));

    // ... and Ctrl again takes it back.
    click(pa, Qt::ControlModifier);
    EXPECT_EQ(members(), (QStringList{"LabelW|1", "ShapeW|1"}));
    EXPECT_EQ(a->Tag(), "ALIGN");

    // Ctrl let go before the button: the release is the work area's, no mark.
    const qsizetype ups = handedUps.size();
    press(pc, Qt::ControlModifier);
    release(pc);
    EXPECT_EQ(c->Tag(), "");
    EXPECT_EQ(handedUps.size(), ups + 1);
    EXPECT_EQ(handedUps.last(), "5325,825");

    // Ctrl on an element that is a member without a mark counts it once.
    click(pc, Qt::ControlModifier);
    EXPECT_EQ(s->glCTRLSelect.count(c), 1);
    EXPECT_EQ(c->Tag(), "ALIGN");

    // A plain click on another element: it alone is selected, and a rebuild
    // does not bring the former members back.
    WidgetControl* d = place("ShapeW", 2, QRect(7050, 750, 750, 450));
    click(QPoint(475, 55));
    EXPECT_EQ(members(), QStringList{"ShapeW|2"});
    for (WidgetControl* e : {a, b, c})
        EXPECT_EQ(e->Tag(), "") << e->Name().toStdString();
    DeselectAll();
    EXPECT_TRUE(members().isEmpty());
    EXPECT_EQ(gl().glCurrentCtrl, d);
}

TEST_F(SelectionTest, DraggingAGroupMovesEveryMemberAtTheRelease)
{
    WidgetControl* a = place("ShapeW", 1, QRect(1500, 1500, 750, 450));
    WidgetControl* b = place("ComandoW", 1, QRect(3000, 1500, 1050, 675));
    LineControl* l = line(1, 1500, 3000, 3000, 3000, 0x808080);
    click(QPoint(110, 110), Qt::ControlModifier);
    click(QPoint(210, 140), Qt::ControlModifier); // the lower half of the command button
    click(QPoint(150, 200), Qt::ControlModifier); // the line, on the work area
    ASSERT_EQ(members(), (QStringList{"ShapeW|1", "ComandoW|1", "LineW|1"}));
    ASSERT_EQ(b->Tag(), "ALIGN");
    ASSERT_EQ(gl().glCurrentCtrl, a);
    gl().glModified = false;

    // Pressed 165 twips into the shape (a step of 150), dragged 5 and 10 pixels on.
    press(QPoint(111, 111));
    EXPECT_TRUE(gl().glMoveInProgress);
    move(QPoint(116, 121));
    EXPECT_EQ(a->geometry().topLeft(), QPoint(1500, 1500));
    EXPECT_EQ(marks().SelectFrame().topLeft(), QPoint(1560, 1635));
    EXPECT_EQ(marks().shpMulti().at(2).rect.topLeft(), QPoint(3060, 1635));
    const MarkLine& ml = marks().lnMultiSelect().at(1);
    EXPECT_EQ(QList<int>({ml.X1, ml.Y1, ml.X2, ml.Y2}), QList<int>({1575, 3150, 3075, 3150}));
    EXPECT_EQ(sh.toolCaptions.value("Band13/x"), "X=115");
    EXPECT_EQ(sh.toolCaptions.value("Band13/y"), "Y=120");
    EXPECT_FALSE(gl().glModified);

    release(QPoint(116, 121));
    EXPECT_EQ(a->geometry().topLeft(), QPoint(1575, 1650));
    EXPECT_EQ(b->geometry().topLeft(), QPoint(3075, 1650));
    EXPECT_EQ(QList<int>({l->X1(), l->Y1(), l->X2(), l->Y2()}), QList<int>({1575, 3150, 3075, 3150}));
    EXPECT_TRUE(gl().glModified);
    EXPECT_FALSE(gl().glMoveInProgress);
    EXPECT_EQ(members().size(), 3);
    EXPECT_EQ(gl().glCurrentCtrl, a);

    // To the left edge in one jump: the elements stop one pixel inside, the
    // line's near end stays at 0 and its far end where its mark was.
    press(QPoint(116, 121));
    move(QPoint(2, 121));
    release(QPoint(2, 121));
    EXPECT_EQ(a->Left(), 15);
    EXPECT_EQ(b->Left(), 1425);
    EXPECT_EQ(l->X1(), 0);
    EXPECT_EQ(l->X2(), 3075);
    for (SheetControl* e : s->Controls())
        EXPECT_GE(e->boundsTwips().left(), 0) << e->Name().toStdString();
}

TEST_F(SelectionTest, GesturesThatBelongToTheWorkArea)
{
    WidgetControl* label = place("LabelW", 1, QRect(1500, 1500, 1500, 450));
    LineControl* l = line(1, 1200, 1650, 3300, 1650, 0x0000FF); // registered in front of the label

    // The line stands in front: the press on the label where the line runs is the line's.
    click(QPoint(110, 110));
    EXPECT_EQ(label->Tag(), "DESELECT");
    EXPECT_EQ(gl().glCurrentCtrl, l);
    EXPECT_EQ(l->Tag(), QString::number(0x0000FF));
    // The label in front keeps it.
    RegisterCtrl(label, true, s);
    click(QPoint(110, 110));
    EXPECT_EQ(gl().glCurrentCtrl, label);
    EXPECT_EQ(label->Tag(), "");

    // Shift: the whole gesture goes to the work area at the page point.
    move(QPoint(190, 105));
    handedDowns.clear();
    handedMoves.clear();
    handedUps.clear();
    press(QPoint(190, 105), Qt::ShiftModifier);
    move(QPoint(195, 105), Qt::ShiftModifier);
    release(QPoint(195, 105), Qt::ShiftModifier);
    EXPECT_EQ(handedDowns, QStringList{"2850,1575"});
    EXPECT_EQ(handedMoves, QStringList{"2925,1575"});
    EXPECT_EQ(handedUps, QStringList{"2925,1575"});
    EXPECT_EQ(label->geometry().topLeft(), QPoint(1500, 1500));

    // Another button, or the design lock: nothing is selected; no Shift gesture under the lock.
    click(QPoint(10, 10));
    press(QPoint(190, 105), {}, Qt::RightButton);
    release(QPoint(190, 105), {}, Qt::RightButton);
    EXPECT_EQ(gl().glCurrentCtrl, nullptr);
    gl().glDesignLock = true;
    handedDowns.clear();
    click(QPoint(190, 105));
    press(QPoint(190, 105), Qt::ShiftModifier);
    release(QPoint(190, 105), Qt::ShiftModifier);
    EXPECT_EQ(gl().glCurrentCtrl, nullptr);
    EXPECT_TRUE(handedDowns.isEmpty());
    gl().glDesignLock = false;

    // A press beyond the element's size changes nothing at all.
    s->selection().lcShiftToPage = true;
    s->ControlDOWN(label, 1, 0, 1501, 10);
    EXPECT_TRUE(s->selection().lcShiftToPage);
    EXPECT_EQ(gl().glCurrentCtrl, nullptr);

    // With an insert tool the press on an element inserts there.
    gl().glToolCode = 31;
    press(QPoint(190, 105));
    EXPECT_NE(s->Item("AttLuciW", 1), nullptr);
    EXPECT_EQ(handedDowns.last(), "2850,1575");
    release(QPoint(190, 105));
    gl().glToolCode = 0;

    // Hovering: over a member of the multi-selection the guides and the
    // readout follow; over any other element the move is the work area's.
    label->setTag("ALIGN");
    move(QPoint(121, 116));
    EXPECT_EQ(marks().LineH().X1, 1800);
    EXPECT_EQ(marks().LineV().Y1, 1725);
    EXPECT_EQ(sh.toolCaptions.value("Band13/x"), "X=120");
    label->setTag("");
    handedMoves.clear();
    move(QPoint(131, 116));
    EXPECT_EQ(handedMoves, QStringList{"1965,1740"});
}

TEST_F(SelectionTest, FormerMembersAndUnloadedElementsLeaveNoMarks)
{
    WidgetControl* a = place("ShapeW", 1, QRect(750, 750, 750, 450));
    WidgetControl* b = place("ShapeW", 2, QRect(3000, 750, 750, 450));
    LineControl* l = line(1, 1500, 3000, 4500, 3000);
    click(QPoint(55, 55), Qt::ControlModifier);
    click(QPoint(205, 55), Qt::ControlModifier);
    ASSERT_EQ(members().size(), 2);

    // A plain press on a line: the line alone is selected, the shapes' marks go.
    click(QPoint(200, 200));
    EXPECT_EQ(gl().glCurrentCtrl, l);
    EXPECT_EQ(a->Tag(), "");
    EXPECT_EQ(b->Tag(), "");
    DeselectAll();
    EXPECT_EQ(members(), QStringList{"LineW|1"});

    // An element unloaded takes its marker, handles and frame with it.
    click(QPoint(55, 55));
    ASSERT_TRUE(marks().SelectFrameVisible());
    s->SelectCtrlMulti(a, true);
    s->Unload(a);
    EXPECT_TRUE(markerTags().isEmpty());
    EXPECT_FALSE(marks().SelectFrameVisible());
    EXPECT_FALSE(marks().shpSel(0)->Visible());

    // In colour capture a press takes the colour and selects nothing.
    QSignalSpy capture(s, &frmWork::ColourCaptureRequested);
    gl().glColourCapture = true;
    gl().glCurrentCtrl = nullptr;
    press(QPoint(205, 55));
    EXPECT_EQ(capture.count(), 1);
    EXPECT_EQ(gl().glCurrentCtrl, nullptr);
    release(QPoint(205, 55));
    gl().glColourCapture = false;
}
