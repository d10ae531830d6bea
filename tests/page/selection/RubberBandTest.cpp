// The rubber band: drawn with the mouse from an empty spot, it takes every
// shown element lying wholly inside it, edges included.

#include "app/AppState.h"
#include "page/Selection.h"
#include "page/SheetControl.h"
#include "page/WorkArea.h"
#include "page/frmWork.h"
#include "tests/page/selection/SelectionTestEnv.h"

TEST_F(SelectionTest, ABandTakesTheShownElementsWhollyInsideIt)
{
    // The band will run from (1500, 1500) to (5175, 2475).
    WidgetControl* a = place("ShapeW", 1, QRect(1500, 1500, 750, 450)); // on the left and top edges
    WidgetControl* b = place("LabelW", 1, QRect(3000, 1500, 750, 450));
    WidgetControl* c = place("imageW", 1, QRect(4500, 1500, 690, 450)); // one pixel beyond the right edge
    WidgetControl* d = place("ComandoW", 1, QRect(2250, 1500, 600, 450));
    d->setVisible(false); // on a hidden layer
    WidgetControl* e = place("ShapeW", 2, QRect(3900, 2025, 450, 450)); // on the bottom edge
    LineControl* l1 = line(1, 1500, 2250, 3000, 2250, 0x404040);
    LineControl* l2 = line(2, 1500, 2400, 6000, 2400); // crosses the band
    QList<QRect> before;
    for (SheetControl* c0 : s->Controls())
        before << c0->boundsTwips();
    const qsizetype shown = sh.propsShown.size();

    press(QPoint(345, 165)); // 5175, 2475: an empty spot
    EXPECT_TRUE(gl().glRubberBand);
    move(QPoint(200, 130));
    move(QPoint(100, 100));
    EXPECT_EQ(s->pctWork->selectFrame(), QRect(1500, 1500, 3675, 975));
    release(QPoint(100, 100));

    EXPECT_FALSE(gl().glRubberBand);
    EXPECT_FALSE(s->glMultiSElectInProcess);
    EXPECT_EQ(members(), (QStringList{"ShapeW|1", "LabelW|1", "ShapeW|2", "LineW|1"}));
    EXPECT_EQ(markerTags(), (QStringList{"ShapeW|1", "LabelW|1", "ShapeW|2", "LineW|1"}));
    for (WidgetControl* w : {a, b, e})
        EXPECT_EQ(w->Tag(), "ALIGN") << w->Name().toStdString();
    EXPECT_EQ(c->Tag(), "");
    EXPECT_EQ(d->Tag(), "");
    EXPECT_EQ(l1->Tag(), QString::number(0x404040));
    EXPECT_EQ(l2->Tag(), "");
    // The last rectangle taken is the current element; the first named in the object list.
    EXPECT_EQ(gl().glCurrentCtrl, e);
    EXPECT_EQ(sh.captions.value(0), "ShapeW1");
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(marks().shpSel(i)->Visible()) << i;
    // The properties are shown once, at the end, for the whole selection.
    EXPECT_EQ(sh.propsShown.size(), shown + 1);
    EXPECT_EQ(sh.propsShown.last(), "ShapeW2");
    QList<QRect> after;
    for (SheetControl* c0 : s->Controls())
        after << c0->boundsTwips();
    EXPECT_EQ(after, before);

    // A band around a line alone: the line is current with its colour as its mark.
    press(QPoint(95, 145));
    EXPECT_TRUE(members().isEmpty());
    EXPECT_EQ(a->Tag(), "");
    move(QPoint(205, 155));
    release(QPoint(205, 155));
    EXPECT_EQ(members(), QStringList{"LineW|1"});
    EXPECT_EQ(gl().glCurrentCtrl, l1);
    EXPECT_EQ(l1->Tag(), QString::number(0x404040));
    EXPECT_TRUE(marks().LineSelect().Visible);

    // A band around nothing: nothing selected, the properties left alone.
    const qsizetype shownNow = sh.propsShown.size();
    press(QPoint(400, 300));
    move(QPoint(500, 380));
    release(QPoint(500, 380));
    EXPECT_TRUE(members().isEmpty());
    EXPECT_EQ(gl().glCurrentCtrl, nullptr);
    EXPECT_EQ(sh.propsShown.size(), shownNow);
}

TEST_F(SelectionTest, ABandAroundOneWidgetAndACallFromInsideIt)
{
    WidgetControl* w = place("AttLuciW", 1, QRect(1500, 1500, 600, 600));
    w->setMember("TipoIMM", 4);
    w->setGeometry(QRect(1500, 1500, 600, 600));
    WidgetControl* far = place("ShapeW", 1, QRect(6000, 4500, 450, 450));
    int nested = 0;
    sh.onCaption = [&] {
        ++nested;
        s->SelectControlsMulti(QRect(0, 0, 9000, 6000)); // returns at once
    };
    press(QPoint(90, 90));
    move(QPoint(150, 150));
    release(QPoint(150, 150));
    EXPECT_GE(nested, 1);
    EXPECT_EQ(members(), QStringList{"AttLuciW|1"});
    EXPECT_EQ(markerTags(), QStringList{"AttLuciW|1"});
    EXPECT_EQ(gl().glCurrentCtrl, w);
    EXPECT_EQ(w->geometry(), QRect(1500, 1500, 600, 600));
    EXPECT_EQ(far->Tag(), "");
    EXPECT_TRUE(marks().SelectFrameVisible());
    EXPECT_EQ(marks().SelectFrame(), QRect(1485, 1485, 630, 630));
}
