#include "app/AppState.h"
#include "page/WorkArea.h"
#include "page/frmWork.h"
#include "tests/page/PageTestEnv.h"

TEST_F(PageTest, RescalingMovesEveryElementOfEverySheetOntoTheGrid)
{
    frmWork* a = newSheet(1, "Sheet1");
    frmWork* b = newSheet(2, "Sheet2");
    for (frmWork* s : {a, b}) {
        for (const ElementKind& k : elementKinds()) {
            SheetControl* c = s->Load(k.name(), 1);
            if (auto* w = qobject_cast<WidgetControl*>(c))
                w->setGeometry(QRect(1500, 1000, 600, 450));
        }
        auto* line = qobject_cast<LineControl*>(s->Item("LineW", 1));
        line->setX1(1512);
        line->setY1(300);
        line->setX2(2250);
        line->setY2(310);
    }

    // The size each element takes for the one given (the kinds of a fixed
    // size lay themselves out to it).
    QHash<const SheetControl*, QSize> sizes;
    for (frmWork* s : {a, b})
        for (SheetControl* c : s->Controls())
            if (auto* w = qobject_cast<WidgetControl*>(c))
                sizes[c] = w->geometry().size();

    ResizePrj(800, 1600, 600, 1200);

    for (frmWork* s : {a, b}) {
        EXPECT_EQ(s->pctWork->Width(), 1600 * 15);
        EXPECT_EQ(s->pctWork->Height(), 1200 * 15);
        for (SheetControl* c : s->Controls()) {
            if (auto* w = qobject_cast<WidgetControl*>(c)) {
                // On the grid of 75 twips; the size is kept.
                EXPECT_EQ(w->geometry(), QRect(QPoint(3000, 1950), sizes.value(c)))
                    << c->objectName().toStdString();
            }
        }
        auto* line = qobject_cast<LineControl*>(s->Item("LineW", 1));
        EXPECT_EQ(line->X1(), 3000);
        EXPECT_EQ(line->Y1(), 600);
        EXPECT_EQ(line->X2(), 4500);
        EXPECT_EQ(line->Y2(), 600);
        // Templates stay as they were.
        EXPECT_EQ(s->Template("AttLuciW")->size, QSize(600, 600));
    }

    // An unknown old size never divides by zero: positions are only snapped.
    auto* w = qobject_cast<WidgetControl*>(a->Item("AttLuciW", 1));
    w->setLeft(1510);
    ResizePrj(0, 640, 0, 480);
    EXPECT_EQ(w->Left(), 1500);
    EXPECT_EQ(a->pctWork->Width(), 640 * 15);
}
