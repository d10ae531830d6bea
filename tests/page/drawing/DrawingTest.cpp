#include "app/AppState.h"
#include "page/DrawnElements.h"
#include "page/Selection.h"
#include "page/WorkArea.h"
#include "page/frmWork.h"
#include "tests/page/drawing/DrawingTestEnv.h"
#include "tests/skin/SkinDemo.h"

#include <QScrollBar>
#include <QTest>

namespace {

const QString kPointer = QStringLiteral("BandProgettazione/btPuntatore");

QRect boxOf(SheetControl* e)
{
    return e ? e->boundsTwips() : QRect();
}

QLine endsOf(SheetControl* e)
{
    auto* l = qobject_cast<LineControl*>(e);
    return l ? QLine(l->X1(), l->Y1(), l->X2(), l->Y2()) : QLine();
}

QLine lineOf(const MarkLine& m)
{
    return QLine(m.X1, m.Y1, m.X2, m.Y2);
}

QString member(SheetControl* e, const char* name)
{
    QVariant v;
    return e && e->getMember(QLatin1String(name), v) ? v.toString() : QStringLiteral("<none>");
}

LineControl* lineAt(frmWork* s, int index, QLine ends)
{
    auto* l = qobject_cast<LineControl*>(s->Load("LineW", index));
    l->setX1(ends.x1());
    l->setY1(ends.y1());
    l->setX2(ends.x2());
    l->setY2(ends.y2());
    l->setVisible(true);
    return l;
}

} // namespace

// Press at 100, 80 pixels (1500, 1200 twips, on the grid), drag to 200, 150
// (3000, 2250 twips), release: each drawing tool leaves its element there,
// entered everywhere, current, and the tool back at the pointer.
TEST_F(DrawingTest, EachDrawingToolDrawsItsElementByPressMoveAndRelease)
{
    struct Kind
    {
        int code;
        const char* array;
        const char* entry;
        const char* text;
        const char* link;
    };
    const Kind kinds[] = {
        {1, "LineW", "Linea (1)", "Line -1-", nullptr},
        {2, "ShapeW", "Forma (1)", "Shape -1-", "LinkItem"},
        {3, "LabelW", "Etichetta (1)", "Label -1-", "LinkItem"},
        {4, "imageW", "Immagine (1)", "Picture -1-", "DataMember"},
    };
    frmWork* s = sheet();
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.array);
        dhost.toolClicks.clear();
        dhost.pressed.clear();
        gl().glModified = false;
        SheetControl* e = drawWith(s, k.code, {100, 80}, {200, 150});
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e, s->Item(k.array, 1));
        EXPECT_TRUE(e->Visible());
        if (k.code == 1) {
            EXPECT_EQ(endsOf(e), QLine(1500, 1200, 3000, 2250));
        } else {
            EXPECT_EQ(boxOf(e), QRect(1500, 1200, 1500, 1050));
        }
        EXPECT_EQ(s->glCTRLS.keyAt(1), QString(k.array) + "1");
        EXPECT_EQ(dhost.cmbItem.last(), k.entry);
        EXPECT_EQ(dhost.cmbItemText.last(), k.text);
        EXPECT_EQ(dhost.itemData.value(int(dhost.cmbItem.size()) - 1), 1);
        EXPECT_EQ(dhost.captions.last(), QString(k.array) + "1");
        if (k.link) {
            EXPECT_EQ(member(e, k.link), "0");
        }
        // The release ended the gesture and gave the pointer back.
        EXPECT_FALSE(s->lcInsertPending);
        EXPECT_EQ(gl().glToolCode, 0);
        EXPECT_TRUE(dhost.toolClicks.contains(kPointer));
        EXPECT_TRUE(gl().glModified);
        EXPECT_EQ(dhost.toolCaptions.value("Band13/x"), "X=200");
        EXPECT_EQ(dhost.toolCaptions.value("Band13/y"), "Y=150");
    }
    EXPECT_EQ(s->lcLayerLines.Count(), 1);
    EXPECT_EQ(s->lcLayerLines.layerOf(1), 0);
    EXPECT_EQ(member(s->Item("LabelW", 1), "Caption"), "Label1");
    EXPECT_EQ(member(s->Item("LabelW", 1), "DataFIELD"), "0");
    EXPECT_EQ(s->Controls().size(), 4);
    EXPECT_EQ(s->glCTRLS.Count(), 5);
}

TEST_F(DrawingTest, APressAndReleaseWithoutAMoveDrawsNothing)
{
    frmWork* s = sheet();
    const QStringList before = dhost.cmbItem;
    gl().glToolCode = 1;
    QTest::mouseClick(s->pctWork, Qt::LeftButton, {}, QPoint(100, 80));
    EXPECT_EQ(s->Item("LineW", 1), nullptr);
    EXPECT_TRUE(s->Controls().isEmpty());
    EXPECT_EQ(dhost.cmbItem, before);
    EXPECT_EQ(gl().glToolCode, 0);
    EXPECT_EQ(dhost.toolClicks, QStringList{kPointer});
}

TEST_F(DrawingTest, DrawingFollowsThePointerBackwardsAndBeyondTheEdges)
{
    frmWork* s = sheet();
    // A line dragged up and to the left keeps its first end at the press point.
    SheetControl* line = drawWith(s, 1, {200, 150}, {100, 80});
    EXPECT_EQ(endsOf(line), QLine(3000, 2250, 1500, 1200));

    // A shape dragged left of the press point is two grid steps wide there.
    SheetControl* shape = drawWith(s, 2, {200, 150}, {120, 300});
    EXPECT_EQ(boxOf(shape), QRect(3000, 2250, 150, 2250));

    // Moves left of the work area go negative; beyond its width they stop there.
    gl().glToolCode = 1;
    s->pctWork_MouseDown(1, 0, 1500, 1500);
    s->pctWork_MouseMove(1, 0, -100, 1500);
    EXPECT_EQ(endsOf(s->Item("LineW", 2)), QLine(1500, 1500, -75, 1500));
    s->pctWork_MouseMove(1, 0, 16000, 1500);
    EXPECT_EQ(endsOf(s->Item("LineW", 2)).x2(), 15000);
    EXPECT_EQ(dhost.toolCaptions.value("Band13/x"), "X=1000");
    s->pctWork_MouseUp(1, 0, 16000, 1500);
}

TEST_F(DrawingTest, ANewElementTakesTheFirstFreeIndexAndTheSkinsLook)
{
    ASSERT_TRUE(installBuiltDefaultSkin(binDir()));
    frmWork* s = sheet();
    s->Load("LabelW", 1);
    s->Load("LabelW", 3);
    SheetControl* label = drawWith(s, 3, {100, 100}, {300, 140});
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Index(), 2);
    EXPECT_EQ(dhost.cmbItem.last(), "Etichetta (2)");
    EXPECT_EQ(dhost.cmbItemText.last(), "Label -2-");
    // The label node of the skin: text colour, transparent background, font.
    auto* w = qobject_cast<DrawnLabel*>(label->widget());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->ForeColor(), 6179124u);
    EXPECT_EQ(w->BackStyle(), 0);
    EXPECT_EQ(w->font().family(), "DejaVu Sans");

    // The line node: its colour and width replace the width of 1 set first.
    auto* line = qobject_cast<LineControl*>(drawWith(s, 1, {100, 200}, {300, 200}));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->BorderColor(), 8547163u);
    EXPECT_EQ(line->BorderWidth(), 2);
    auto* shape = qobject_cast<DrawnLabel*>(drawWith(s, 2, {100, 300}, {300, 400})->widget());
    EXPECT_EQ(shape->BorderColor(), 11048586u);
    EXPECT_EQ(shape->BorderStyle(), 1);
}

TEST_F(DrawingTest, TheGuidesAndTheReadoutFollowThePointerInDesignModeOnly)
{
    frmWork* s = sheet();
    SelectionMarks& marks = s->selection().marks();
    s->pctWork_MouseMove(0, 0, 1000, 530);
    EXPECT_EQ(lineOf(marks.LineH()), QLine(975, 0, 975, s->pctWork->Height()));
    EXPECT_EQ(lineOf(marks.LineV()), QLine(0, 525, s->pctWork->Width(), 525));
    EXPECT_TRUE(marks.LineH().Visible && marks.LineV().Visible);
    EXPECT_EQ(dhost.toolCaptions.value("Band13/x"), "X=65");
    EXPECT_EQ(dhost.toolCaptions.value("Band13/y"), "Y=35");
    EXPECT_EQ(dhost.redrawn.last(), "Band13");

    // A suspended monitoring: no guides, the readout still follows.
    gl().glDesignActive = false;
    s->pctWork_MouseMove(0, 0, 1500, 1500);
    EXPECT_FALSE(marks.LineH().Visible || marks.LineV().Visible);
    EXPECT_EQ(dhost.toolCaptions.value("Band13/x"), "X=100");

    // Run mode and an armed colour capture: nothing moves.
    gl().glDesignActive = true;
    for (bool run : {true, false}) {
        gl().glRunMode = run;
        gl().glColourCapture = !run;
        s->pctWork_MouseMove(0, 0, 3000, 3000);
        EXPECT_EQ(dhost.toolCaptions.value("Band13/x"), "X=100");
        EXPECT_EQ(marks.LineH().X1, 1500);
    }
}

TEST_F(DrawingTest, TheRubberBandSpansFromThePressPointAndTheReleaseSelectsWhatItCovers)
{
    frmWork* s = sheet();
    SheetControl* shape = drawWith(s, 2, {320, 320}, {360, 340});
    ASSERT_EQ(boxOf(shape), QRect(4800, 4800, 600, 300));
    dhost.toolClicks.clear();
    dhost.propShown.clear();

    gl().glToolCode = 0;
    QTest::mousePress(s->pctWork, Qt::LeftButton, {}, QPoint(300, 300));
    EXPECT_TRUE(gl().glRubberBand);
    EXPECT_EQ(gl().glCurrentCtrl, nullptr);
    QTest::mouseMove(s->pctWork, QPoint(200, 250));
    EXPECT_EQ(s->pctWork->selectFrame(), QRect(3000, 3750, 1500, 750));
    // Back across the press point in one move: the left edge returns to it.
    QTest::mouseMove(s->pctWork, QPoint(400, 350));
    EXPECT_EQ(s->pctWork->selectFrame(), QRect(4500, 4500, 1500, 750));
    EXPECT_TRUE(s->pctWork->selectFrameVisible());
    QTest::mouseRelease(s->pctWork, Qt::LeftButton, {}, QPoint(400, 350));

    // The shape lies wholly inside: it is selected, current and shown.
    EXPECT_FALSE(gl().glRubberBand);
    EXPECT_EQ(gl().glCurrentCtrl, shape);
    EXPECT_EQ(s->glCTRLSelect.size(), 1);
    EXPECT_EQ(s->pctWork->selectFrame(), QRect(4785, 4785, 630, 330));
    ASSERT_FALSE(dhost.propShown.isEmpty());
    EXPECT_EQ(dhost.propShown.last(), "ShapeW1");
    EXPECT_EQ(gl().glToolCode, 0);
    EXPECT_TRUE(dhost.pressed.value(kPointer));

    // A band ended by the right button selects but leaves the tool alone.
    dhost.toolClicks.clear();
    s->pctWork_MouseDown(1, 0, 1500, 1500);
    s->pctWork_MouseMove(1, 0, 3000, 3000);
    s->pctWork_MouseUp(2, 0, 3000, 3000);
    EXPECT_FALSE(gl().glRubberBand);
    EXPECT_FALSE(s->pctWork->selectFrameVisible());
    EXPECT_TRUE(s->glCTRLSelect.isEmpty());
    EXPECT_TRUE(dhost.toolClicks.isEmpty());
}

TEST_F(DrawingTest, TheRubberBandScrollsTheViewOneStepPerMoveAndKeepsItsAnchor)
{
    frmWork* s = sheet();
    QScrollBar* v = s->VScroll;
    ASSERT_FALSE(v->isHidden());
    const int step = v->singleStep();
    ASSERT_GT(step, 0);
    s->pctWork_MouseDown(1, 0, 1500, 1500);
    const QPoint anchor(int(gl().glPointerX), int(gl().glPointerY));

    const float below = float((v->height() + 20) * 15);
    s->pctWork_MouseMove(1, 0, 3000, below);
    EXPECT_EQ(v->value(), step);
    EXPECT_EQ(s->pctWork->Top(), -step);
    s->pctWork_MouseMove(1, 0, 3000, below + float(step));
    EXPECT_EQ(v->value(), 2 * step);
    EXPECT_EQ(QPoint(int(gl().glPointerX), int(gl().glPointerY)), anchor);
    EXPECT_EQ(s->pctWork->selectFrame().topLeft(), anchor);

    // Above the visible part it scrolls back, never below 0.
    for (int i = 0; i < 4; ++i)
        s->pctWork_MouseMove(1, 0, 3000, float(v->value()) - 150);
    EXPECT_EQ(v->value(), 0);

    // With the bar hidden there is no vertical scrolling.
    v->hide();
    s->pctWork_MouseMove(1, 0, 3000, below);
    EXPECT_EQ(v->value(), 0);
    s->pctWork_MouseUp(1, 0, 3000, below);
}

// A selected line dragged by the mouse: only its mark moves; the release
// gives the line the mark's ends.
TEST_F(DrawingTest, ADraggedLineMovesItsMarkAndTheReleaseMovesTheLine)
{
    frmWork* s = sheet();
    LineControl* line = lineAt(s, 1, QLine(1500, 1500, 3000, 1500));
    gl().glToolCode = 0;
    // Select it: a press on it and a release.
    QTest::mouseClick(s->pctWork, Qt::LeftButton, {}, QPoint(150, 100));
    ASSERT_EQ(gl().glCurrentCtrl, line);
    EXPECT_FALSE(line->Tag().isEmpty());
    EXPECT_EQ(endsOf(line), QLine(1500, 1500, 3000, 1500));
    SelectionMarks& marks = s->selection().marks();
    EXPECT_EQ(lineOf(marks.LineSelect()), QLine(1500, 1500, 3000, 1500));

    gl().glModified = false;
    QTest::mousePress(s->pctWork, Qt::LeftButton, {}, QPoint(150, 100));
    QTest::mouseMove(s->pctWork, QPoint(180, 115)); // + 450, + 225 twips
    EXPECT_EQ(lineOf(marks.LineSelect()), QLine(1950, 1725, 3450, 1725));
    EXPECT_EQ(QPoint(marks.shpSel(0)->Left(), marks.shpSel(0)->Top()), QPoint(1875, 1650));
    EXPECT_EQ(QPoint(marks.shpSel(1)->Left(), marks.shpSel(1)->Top()), QPoint(3375, 1650));
    EXPECT_EQ(endsOf(line), QLine(1500, 1500, 3000, 1500)); // not yet
    EXPECT_FALSE(gl().glModified);
    // Past the right edge the mark stops horizontally but still follows down.
    QTest::mouseMove(s->pctWork, QPoint(995, 130));
    EXPECT_EQ(lineOf(marks.LineSelect()), QLine(1950, 1950, 3450, 1950));
    QTest::mouseRelease(s->pctWork, Qt::LeftButton, {}, QPoint(995, 130));
    EXPECT_EQ(endsOf(line), QLine(1950, 1950, 3450, 1950));
    EXPECT_TRUE(gl().glModified);
    EXPECT_EQ(gl().glCurrentCtrl, line);

    // Shift held, the right button or the design lock: the mark stays.
    s->pctWork_MouseDown(1, 0, 2250, 1950);
    const QLine still = lineOf(marks.LineSelect());
    s->pctWork_MouseMove(1, 1, 3000, 2400);
    s->pctWork_MouseMove(2, 0, 3000, 2400);
    gl().glDesignLock = true;
    s->pctWork_MouseMove(1, 0, 3000, 2400);
    gl().glDesignLock = false;
    EXPECT_EQ(lineOf(marks.LineSelect()), still);

    // Dragged left so that its left end would pass 0 in one jump: held at 0.
    s->pctWork_MouseMove(1, 0, 225, 1950);
    EXPECT_EQ(lineOf(marks.LineSelect()), QLine(0, 1950, 3450, 1950));
    s->pctWork_MouseUp(1, 0, 225, 1950);
    EXPECT_EQ(endsOf(line), QLine(0, 1950, 3450, 1950));
}

// A line only clicked keeps its place, wherever the mark of the line
// selected before it lies.
TEST_F(DrawingTest, AClickedLineKeepsItsPlace)
{
    frmWork* s = sheet();
    LineControl* first = lineAt(s, 1, QLine(1500, 1500, 3000, 1500));
    LineControl* second = lineAt(s, 2, QLine(1500, 4500, 3000, 4500));
    gl().glToolCode = 0;
    QTest::mouseClick(s->pctWork, Qt::LeftButton, {}, QPoint(150, 100));
    ASSERT_EQ(gl().glCurrentCtrl, first);
    QTest::mouseClick(s->pctWork, Qt::LeftButton, {}, QPoint(150, 300));
    ASSERT_EQ(gl().glCurrentCtrl, second);
    EXPECT_EQ(endsOf(second), QLine(1500, 4500, 3000, 4500));
    EXPECT_EQ(endsOf(first), QLine(1500, 1500, 3000, 1500));
}

TEST_F(DrawingTest, AGroupDraggedByOneOfItsLinesMovesTogetherAtTheRelease)
{
    frmWork* s = sheet();
    LineControl* a = lineAt(s, 1, QLine(1500, 3000, 3000, 3000));
    LineControl* b = lineAt(s, 2, QLine(1500, 4500, 3000, 6000));
    gl().glToolCode = 31;
    s->pctWork_MouseDown(1, 0, 6000, 1500); // a widget, the current element
    s->pctWork_MouseUp(1, 0, 6000, 1500);
    auto* w = qobject_cast<WidgetControl*>(gl().glCurrentCtrl.data());
    ASSERT_NE(w, nullptr);
    const QRect widgetBox = w->geometry();
    for (SheetControl* e : {static_cast<SheetControl*>(a), static_cast<SheetControl*>(b)}) {
        auto* l = qobject_cast<LineControl*>(e);
        l->setTag(QString::number(l->BorderColor()));
        s->SelectCtrlMulti(l, true);
    }
    w->setTag("ALIGN");
    s->SelectCtrlMulti(w, true);

    gl().glModified = false;
    s->pctWork_MouseDown(1, 0, 2250, 3000); // on line a, selected
    EXPECT_TRUE(gl().glMoveInProgress);
    EXPECT_EQ(gl().glMovingLine, a);
    s->pctWork_MouseMove(1, 0, 2250 + 750, 3000 + 300);
    const SelectionMarks& marks = s->selection().marks();
    const int k1 = marks.FindMultiLine("LineW|1"), k2 = marks.FindMultiLine("LineW|2");
    ASSERT_GE(k1, 0);
    ASSERT_GE(k2, 0);
    EXPECT_EQ(lineOf(marks.lnMultiSelect().at(k1)), QLine(2250, 3300, 3750, 3300));
    EXPECT_EQ(lineOf(marks.lnMultiSelect().at(k2)), QLine(2250, 4800, 3750, 6300));
    EXPECT_EQ(s->pctWork->selectFrame().topLeft(),
              widgetBox.topLeft() + QPoint(750 - 15, 300 - 15));
    // Only marks moved so far.
    EXPECT_EQ(endsOf(a), QLine(1500, 3000, 3000, 3000));
    EXPECT_EQ(w->geometry(), widgetBox);

    s->pctWork_MouseUp(1, 0, 3000, 3300);
    EXPECT_EQ(endsOf(a), QLine(2250, 3300, 3750, 3300));
    EXPECT_EQ(endsOf(b), QLine(2250, 4800, 3750, 6300));
    EXPECT_EQ(w->geometry(), widgetBox.translated(750, 300));
    EXPECT_FALSE(gl().glMoveInProgress);
    EXPECT_TRUE(gl().glModified);
    EXPECT_EQ(dhost.propShown.last(), w->Name() + "1");
}

TEST_F(DrawingTest, TheReleaseDoesLittleUnderTheLockAndNothingInRunMode)
{
    frmWork* s = sheet();
    // Run mode: nothing at all.
    gl().glRunMode = true;
    s->lcInsertPending = true;
    s->pctWork_MouseUp(1, 0, 0, 0);
    EXPECT_TRUE(s->lcInsertPending);
    EXPECT_TRUE(dhost.toolClicks.isEmpty());

    // The design lock: the gesture ends and the tool goes back, no more.
    gl().glRunMode = false;
    gl().glDesignLock = true;
    gl().glToolCode = 3;
    LineControl* line = lineAt(s, 1, QLine(0, 0, 1500, 0));
    line->setTag("0");
    gl().glCurrentCtrl = line;
    s->selection().marks().SetLineSelect(300, 300, 900, 300);
    s->pctWork_MouseUp(1, 0, 0, 0);
    EXPECT_FALSE(s->lcInsertPending);
    EXPECT_EQ(gl().glToolCode, 0);
    EXPECT_EQ(dhost.toolClicks, QStringList{kPointer});
    EXPECT_EQ(endsOf(line), QLine(0, 0, 1500, 0));
    EXPECT_TRUE(dhost.propShown.isEmpty());

    // A drag begun on a selected line with an empty selection moves nothing.
    gl().glDesignLock = false;
    gl().glMoveInProgress = true;
    s->pctWork_MouseUp(1, 0, 0, 0);
    EXPECT_EQ(endsOf(line), QLine(0, 0, 1500, 0));
    EXPECT_FALSE(gl().glMoveInProgress);
}

TEST_F(DrawingTest, TheReleaseOfAnInsertionSelectsTheNewWidgetAndNamesIt)
{
    frmWork* s = sheet();
    gl().glToolCode = 31;
    QTest::mouseClick(s->pctWork, Qt::LeftButton, {}, QPoint(100, 100));
    SheetControl* w = s->Item("AttLuciW", 1);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(gl().glCurrentCtrl, w);
    EXPECT_FALSE(s->lcInsertPending);
    EXPECT_EQ(dhost.captions.last(), "AttLuciW1");
    EXPECT_EQ(gl().glToolCode, 0);
    EXPECT_TRUE(dhost.pressed.value(kPointer));
}
