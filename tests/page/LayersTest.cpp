#include "app/AppState.h"
#include "page/WorkArea.h"
#include "page/frmWork.h"
#include "tests/page/PageTestEnv.h"

namespace {

// One element of every kind on a sheet, element k of the walk order on
// layer k % 7 (lines through the sheet's line layers).
QVector<SheetControl*> oneOfEach(frmWork* s)
{
    QVector<SheetControl*> out;
    int k = 0;
    for (const ElementKind& kind : elementKinds()) {
        SheetControl* c = s->Load(kind.name(), 1);
        EXPECT_NE(c, nullptr) << kind.array;
        if (auto* w = qobject_cast<WidgetControl*>(c))
            w->setWhatsThisHelpID(k % 7);
        else
            s->lcLayerLines.setLayer(1, k % 7);
        c->setVisible(true);
        out << c;
        ++k;
    }
    return out;
}

void setAllLayers(bool visible)
{
    for (LayerRecord& r : gl().valueLists.glLayerTable)
        r.Visible = visible;
}

} // namespace

TEST_F(PageTest, LayersShowAndHideEveryKindOnEverySheet)
{
    frmWork* a = newSheet(1, "Sheet1");
    frmWork* b = newSheet(3, "Sheet3");
    const QVector<SheetControl*> all = oneOfEach(a) + oneOfEach(b);
    ASSERT_EQ(all.size(), 2 * kElementKindCount);

    setAllLayers(true);
    RefreshLayers();
    for (SheetControl* c : all)
        EXPECT_TRUE(c->Visible()) << c->objectName().toStdString();

    // Hiding layer 4 hides exactly the elements of layer 4, whatever their kind.
    gl().valueLists.glLayerTable[4].Visible = false;
    RefreshLayers();
    int hidden = 0;
    for (SheetControl* c : all) {
        EXPECT_EQ(c->Visible(), c->layer() != 4) << c->objectName().toStdString();
        if (auto* w = c->widget()) {
            EXPECT_EQ(w->isVisibleTo(w->parentWidget()), c->layer() != 4);
        }
        hidden += c->Visible() ? 0 : 1;
    }
    EXPECT_EQ(hidden, 2 * 3); // kinds 4, 11 and 18 of the walk order
    EXPECT_FALSE(a->Item("pctWsW", 1)->Visible()); // the fifth array

    // A layer number outside the table is always shown; a line without an
    // entry follows layer 0.
    setAllLayers(false);
    auto* w = qobject_cast<WidgetControl*>(a->Item("AmpliW", 1));
    w->setWhatsThisHelpID(9);
    a->lcLayerLines.Remove("1");
    RefreshLayers();
    EXPECT_TRUE(w->Visible());
    EXPECT_FALSE(a->Item("LineW", 1)->Visible());
    gl().valueLists.glLayerTable[0].Visible = true;
    RefreshLayers();
    EXPECT_TRUE(a->Item("LineW", 1)->Visible());
    EXPECT_EQ(a->Item("LineW", 1)->layer(), 0);
}

TEST_F(PageTest, LayerRefreshReturnsToThePointerInDesignModeOnly)
{
    frmWork* s = newSheet(1, "Sheet1");
    setAllLayers(true);
    gl().glToolCode = 31;
    gl().glRunMode = true;
    RefreshLayers();
    EXPECT_EQ(gl().glToolCode, 31);
    EXPECT_TRUE(host.toolClicks.isEmpty());

    gl().glRunMode = false;
    SheetControl* c = s->Load("LabelW", 1);
    c->setTag("ALIGN");
    s->SelectCtrlMulti(c, true);
    gl().glCurrentCtrl = c;
    RefreshLayers();
    EXPECT_EQ(gl().glToolCode, 0);
    EXPECT_EQ(host.toolClicks, QStringList{"BandProgettazione/btPuntatore"});
    // The press at the corner: everything deselected, and no band left running.
    EXPECT_EQ(gl().glCurrentCtrl, nullptr);
    EXPECT_TRUE(c->Tag().isEmpty());
    EXPECT_TRUE(s->glCTRLSelect.isEmpty());
    EXPECT_FALSE(gl().glRubberBand);
    EXPECT_FALSE(s->pctWork->selectFrameVisible());
}

TEST_F(PageTest, SelectionMarksAreRebuiltFromTheTags)
{
    frmWork* s = newSheet(1, "Sheet1");
    QVector<SheetControl*> c;
    for (int i = 1; i <= 4; ++i)
        c << s->Load("ShapeW", i);
    auto* line = qobject_cast<LineControl*>(s->Load("LineW", 1));
    line->setBorderColor(255);
    for (int i : {0, 2, 3})
        c[i]->setTag("ALIGN");
    line->setTag("0");
    gl().glCurrentCtrl = c[2];
    s->SelectCtrlMulti(c[1], true); // a stale member of the group

    RefreshSelection();
    EXPECT_EQ(s->glCTRLSelect.size(), 4);
    EXPECT_EQ(s->glCTRLSelect.value(0), c[0]);
    EXPECT_EQ(s->glCTRLSelect.value(3), line);
    EXPECT_FALSE(s->glCTRLSelect.contains(c[1]));
    EXPECT_EQ(line->Tag(), "255");
    EXPECT_EQ(gl().glCurrentCtrl, c[2]);
}
