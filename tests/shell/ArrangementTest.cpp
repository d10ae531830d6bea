// Front and back: the stacking of the sheet's elements and the order of its
// element registry, which the project keeps.
#include "tests/shell/SheetCommandFixture.h"

#include "app/AppState.h"
#include "page/ElementFactory.h"
#include "page/SheetControl.h"
#include "page/WorkArea.h"
#include "page/frmWork.h"

#include <QStringList>

class ArrangementTest : public SheetCommandTest
{
protected:
    void SetUp() override
    {
        SheetCommandTest::SetUp();
        for (int i = 1; i <= 4; ++i) {
            s[i] = sheet->Load("ShapeW", i);
            s[i]->setVisible(true);
        }
        line = qobject_cast<LineControl*>(sheet->Load("LineW", 1));
        // A known registry: ShapeW1 in front, ..., LineW1 at the end.
        for (SheetControl* c : {s[1], s[2], s[3], s[4], static_cast<SheetControl*>(line)})
            RegisterCtrl(c, false, sheet);
    }
    QStringList registry() const
    {
        QStringList keys;
        // The background's record stays where the sheet put it.
        for (int i = 1; i <= sheet->glCTRLS.Count(); ++i)
            if (!sheet->glCTRLS.keyAt(i).startsWith("imgBack"))
                keys << sheet->glCTRLS.keyAt(i);
        return keys;
    }
    // The widgets of the work area from the back to the front.
    QStringList stacking() const
    {
        QStringList names;
        for (QObject* o : sheet->pctWork->children())
            for (int i = 1; i <= 4; ++i)
                if (o == s[i]->widget())
                    names << QStringLiteral("ShapeW%1").arg(i);
        return names;
    }

    SheetControl* s[5] = {};
    LineControl* line = nullptr;
};

TEST_F(ArrangementTest, FrontPutsTheCurrentElementOnTopAndTheMarkedOnesBelowItInWalkOrder)
{
    s[1]->setTag("ALIGN");
    s[3]->setTag("ALIGN");
    s[4]->setTag("align"); // another letter case is no mark
    gl().glCurrentCtrl = s[2];
    main->runTool("BandDisegno", "btInFront");
    EXPECT_EQ(registry(), QStringList({"ShapeW2", "ShapeW3", "ShapeW1", "ShapeW4", "LineW1"}));
    EXPECT_EQ(stacking(), QStringList({"ShapeW4", "ShapeW1", "ShapeW3", "ShapeW2"}));
    // The selection is kept.
    EXPECT_EQ(gl().glCurrentCtrl, s[2]);
    EXPECT_EQ(s[1]->Tag(), "ALIGN");
}

TEST_F(ArrangementTest, BackPutsTheCurrentElementLowestAndSelectedLinesMoveToo)
{
    s[1]->setTag("ALIGN");
    s[3]->setTag("ALIGN");
    line->setTag("255");
    gl().glCurrentCtrl = s[4];
    main->runTool("BandDisegno", "btBotton");
    EXPECT_EQ(registry(), QStringList({"ShapeW2", "ShapeW1", "ShapeW3", "LineW1", "ShapeW4"}));
    EXPECT_EQ(stacking(), QStringList({"ShapeW4", "ShapeW3", "ShapeW1", "ShapeW2"}));
    EXPECT_EQ(line->Tag(), "255");
}

TEST_F(ArrangementTest, NothingSelectedMovesNothingAndAnUnselectedLineStays)
{
    gl().glCurrentCtrl = nullptr;
    const QStringList before = registry();
    const QStringList shown = stacking();
    main->runTool("BandDisegno", "btInFront");
    main->runTool("BandDisegno", "btBotton");
    EXPECT_EQ(registry(), before);
    EXPECT_EQ(stacking(), shown);

    // Only a current element, without a mark: only it moves.
    gl().glCurrentCtrl = s[3];
    main->runTool("BandDisegno", "btInFront");
    EXPECT_EQ(registry(), QStringList({"ShapeW3", "ShapeW1", "ShapeW2", "ShapeW4", "LineW1"}));
    main->runTool("BandDisegno", "btBotton");
    EXPECT_EQ(registry(), QStringList({"ShapeW1", "ShapeW2", "ShapeW4", "LineW1", "ShapeW3"}));
}
