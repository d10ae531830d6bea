// The sheets as a user meets them in the main window: clicking an element
// in a program just started, the selection's marks after commands and the
// run start, and the sheet after a layer refresh.
#include "tests/shell/UserSession.h"

#include "page/Selection.h"
#include "page/SelectionMarks.h"
#include "platform/MsgBoxEx.h"
#include "shell/frmLayer.h"

namespace {

class SheetSession : public UserSession
{
protected:
    bool propertyPaneShown() const
    {
        Band* pane = band("BandToolProp");
        return pane && pane->visible();
    }
};

} // namespace

TEST_F(SheetSession, InAProgramJustStartedAClickOnAnElementShowsTheProperties)
{
    startWithNewProject();
    SheetControl* light = place("BandProgettazione", "btAttuatoreZBL", {90, 80});
    ASSERT_TRUE(light);
    // The pane closed by its switch, as a user may have left it.
    if (propertyPaneShown())
        click("BandProgettazione", "btToolProp");
    ASSERT_FALSE(propertyPaneShown());

    clickOn(light->widget(), {5, 5});
    EXPECT_TRUE(propertyPaneShown());
    EXPECT_TRUE(tool("BandProgettazione", "btToolProp")->checked());
}

namespace {

// What a user sees of the selection on a sheet: which handles, whether the
// line highlight and the guides are drawn, and how many markers.
struct Marks
{
    int handles = 0;
    bool frame = false, lineHighlight = false, guides = false;
    int markers = 0;
    bool operator==(const Marks&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Marks& m)
{
    return o << "handles " << m.handles << ", frame " << m.frame << ", line highlight "
             << m.lineHighlight << ", guides " << m.guides << ", markers " << m.markers;
}

Marks marksOf(const frmWork& sheet)
{
    const SelectionMarks& m = sheet.selection().marks();
    Marks out;
    for (int i = 0; i < 4; ++i)
        out.handles += m.shpSel(i)->isVisibleTo(sheet.pctWork) ? 1 : 0;
    out.frame = m.SelectFrameVisible();
    out.lineHighlight = m.LineSelect().Visible;
    out.guides = m.LineH().Visible || m.LineV().Visible;
    out.markers = int(m.shpMulti().size() + m.lnMultiSelect().size());
    return out;
}

} // namespace

TEST_F(SheetSession, CommandsThatClearTheSelectionAndTheRunStartLeaveNoMarkOnTheSheet)
{
    startWithNewProject();
    SheetControl* light = place("BandProgettazione", "btAttuatoreZBL", {90, 80});
    ASSERT_TRUE(light);
    click("BandProgettazione", "btLinea");
    dragOnSheet({60, 200}, {200, 200});
    click("BandProgettazione", "btPuntatore");
    ASSERT_EQ(sheet()->Controls().size(), 2);
    const Marks none;

    // A widget chosen: its handles; a command that clears the selection
    // takes them away.
    clickOn(light->widget(), {5, 5});
    QTest::mouseMove(sheet()->pctWork, {300, 300}); // the guides follow the pointer
    ASSERT_EQ(marksOf(*sheet()).handles, 4);
    ASSERT_TRUE(marksOf(*sheet()).guides);
    click("BandProgettazione", "btLabel");
    EXPECT_EQ(marksOf(*sheet()).handles, 0) << marksOf(*sheet());
    EXPECT_FALSE(marksOf(*sheet()).frame);
    click("BandProgettazione", "btPuntatore");

    // A line chosen: its highlight and its end handles; the same.
    QTest::mouseClick(sheet()->pctWork, Qt::LeftButton, {}, {120, 200});
    ASSERT_TRUE(marksOf(*sheet()).lineHighlight) << marksOf(*sheet());
    click("BandProgettazione", "btLabel");
    EXPECT_FALSE(marksOf(*sheet()).lineHighlight);
    EXPECT_EQ(marksOf(*sheet()).handles, 0);
    click("BandProgettazione", "btPuntatore");

    // The run start with a widget and a line chosen: nothing of the
    // selection, and no guide, is left on the live sheet.
    QTest::mouseClick(sheet()->pctWork, Qt::LeftButton, {}, {120, 200});
    clickOn(light->widget(), {5, 5}, Qt::ControlModifier);
    QTest::mouseMove(sheet()->pctWork, {300, 300});
    ASSERT_NE(marksOf(*sheet()), none);
    gl().glCommEnabled = false; // the project talks to no gateway
    answer = MsgBox::IdYes;     // "Are you sure you want to start the monitoring?"
    click("BandInterazione", "btRun");
    ASSERT_TRUE(gl().glRunMode);
    EXPECT_EQ(marksOf(*sheet()), none);
    // No handle is left at the widget's corner to take the operator's clicks.
    const QPoint corner = light->widget()->geometry().topLeft() + QPoint(3, 3);
    EXPECT_FALSE(qobject_cast<SelectionHandle*>(sheet()->pctWork->childAt(corner)));
}

TEST_F(SheetSession, AfterALayerRefreshThePointerDrawsNoBandAndTheNextReleaseSelectsNothing)
{
    startWithNewProject();
    SheetControl* light = place("BandProgettazione", "btAttuatoreZBL", {90, 80});
    SheetControl* label = place("BandProgettazione", "btLabel", {300, 200}, {90, 30});
    ASSERT_TRUE(light && label);

    // Nothing chosen, then the layer dialog confirmed as it is.
    QTest::mouseClick(sheet()->pctWork, Qt::LeftButton, {}, {600, 500});
    ASSERT_FALSE(sheet()->selection().marks().SelectFrameVisible());
    whenModal<frmLayer>([](frmLayer& d) { d.cmdOK->click(); });
    click("BandInterazione", "btLayer");

    // The pointer crosses the sheet with no button held, over both elements.
    for (QPoint p : {QPoint(200, 150), QPoint(450, 350), QPoint(500, 400)})
        QTest::mouseMove(sheet()->pctWork, p);
    EXPECT_FALSE(sheet()->selection().marks().SelectFrameVisible());
    EXPECT_FALSE(gl().glRubberBand);
    // A release that no press of the user began selects nothing.
    QTest::mouseRelease(sheet()->pctWork, Qt::LeftButton, {}, {500, 400});
    EXPECT_TRUE(sheet()->glCTRLSelect.isEmpty());
    EXPECT_TRUE(light->Tag().isEmpty());
    EXPECT_TRUE(label->Tag().isEmpty());
}

TEST_F(SheetSession, InRunModeLinkedLabelsAndRectanglesShowTheLinkPointer)
{
    startWithNewProject();
    SheetControl* linked = place("BandProgettazione", "btLabel", {60, 60}, {90, 30});
    SheetControl* plain = place("BandProgettazione", "btLabel", {60, 160}, {90, 30});
    SheetControl* shape = place("BandProgettazione", "btForma", {260, 60}, {90, 60});
    ASSERT_TRUE(linked && plain && shape);
    ASSERT_TRUE(linked->setMember("LinkItem", "1"));
    ASSERT_TRUE(shape->setMember("LinkItem", "1"));

    gl().glCommEnabled = false;
    answer = MsgBox::IdYes;
    click("BandInterazione", "btRun");
    ASSERT_TRUE(gl().glRunMode);
    for (SheetControl* e : {linked, shape}) {
        EXPECT_EQ(e->widget()->cursor().shape(), Qt::BitmapCursor) << e->Name().toStdString();
        EXPECT_FALSE(e->widget()->cursor().pixmap().isNull());
    }
    EXPECT_EQ(plain->widget()->cursor().shape(), Qt::ArrowCursor);
}
