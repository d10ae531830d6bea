// Alignment, centring and sizing: the geometry as a table of twip
// rectangles and lines, then the commands on a sheet with its marks and the
// split buttons that repeat the last member.
#include "tests/shell/SheetCommandFixture.h"

#include "app/AppState.h"
#include "page/ElementFactory.h"
#include "page/SheetControl.h"
#include "page/frmWork.h"
#include "platform/BandModel.h"
#include "shell/Alignment.h"

#include <QScrollBar>

using Alignment::Geometry;
using Alignment::Mode;

namespace {

// Gives a geometry as text for a failure message. %g prints six significant digits, enough for the
// twip values of the tables, and snprintf stops at the buffer's size, so an overlong text would be
// cut short. The returned std::string is a copy, so nothing points into buf afterwards.
std::string show(const Geometry& g)
{
    char buf[160];
    if (g.line)
        std::snprintf(buf, sizeof buf, "line (%g,%g)-(%g,%g)", g.x1, g.y1, g.x2, g.y2);
    else
        std::snprintf(buf, sizeof buf, "rect %g,%g %gx%g", g.left, g.top, g.width, g.height);
    return buf;
}

// A rectangle is given by start and size, a line by its two end points: R(0, 500, 100, 600) ends
// at y 1100, while L(0, 200, 0, 1300) ends at 1300.
Geometry R(double l, double t, double w, double h) { return Geometry::rect(l, t, w, h); }
Geometry L(double x1, double y1, double x2, double y2) { return Geometry::segment(x1, y1, x2, y2); }

} // namespace

// Each row runs two steps: referenceOf takes the measure from the current element, and applied
// puts it on another one. A line counts by its outer edges, whichever end comes first, so L(0,
// 700, 0, 300) as current element gives the top 300. Aligning shifts both ends of a line alike and
// keeps its slope.
TEST(AlignmentGeometry, EveryAlignAndSizeModeOnRectanglesAndLines)
{
    // A grid cell of 75 twips: 15 twips per pixel, grid step 5.
    const Alignment::Cell cell{15, 15, 5};
    // Grid lines lie 15 * 5 = 75 twips apart, and these values snap down to the line before. For
    // AllVerticale the centre 1000 + 500 / 2 = 1250 becomes 1200; a height of 500 then starts at
    // 950, which becomes 900. So even a rectangle equal to the reference moves. For RidLarghezza
    // the line at x 1000 would end at 1600, which becomes 1575.
    const struct
    {
        Mode mode;
        // The element the others follow, the one to change, and what applied must return for it.
        Geometry current, element, expected;
    } cases[] = {
        // Edges: the values as they are, without the grid; sizes kept.
        {Mode::AllTop, R(100, 500, 600, 600), R(300, 1234, 200, 300), R(300, 500, 200, 300)},
        {Mode::AllTop, R(100, 500, 600, 600), L(1000, 2000, 1500, 1000), L(1000, 1500, 1500, 500)},
        {Mode::AllTop, L(0, 700, 0, 300), R(0, 0, 10, 10), R(0, 300, 10, 10)},
        {Mode::AllTop, R(0, 500, 1, 1), L(7, 900, 8, 900), L(7, 500, 8, 500)},
        {Mode::AllBotton, R(0, 500, 100, 600), R(40, 0, 50, 300), R(40, 800, 50, 300)},
        {Mode::AllBotton, R(0, 500, 100, 600), L(0, 100, 0, 400), L(0, 800, 0, 1100)},
        {Mode::AllBotton, L(0, 200, 0, 1300), R(0, 0, 10, 100), R(0, 1200, 10, 100)},
        {Mode::AllSinistra, R(250, 0, 10, 10), R(999, 5, 20, 30), R(250, 5, 20, 30)},
        {Mode::AllSinistra, R(250, 0, 10, 10), L(900, 0, 400, 50), L(750, 0, 250, 50)},
        {Mode::AllSinistra, L(600, 0, 200, 0), R(0, 0, 10, 10), R(200, 0, 10, 10)},
        {Mode::AllDestra, R(100, 0, 500, 10), R(0, 0, 200, 10), R(400, 0, 200, 10)},
        {Mode::AllDestra, R(100, 0, 500, 10), L(0, 0, 300, 0), L(300, 0, 600, 0)},
        {Mode::AllDestra, L(200, 0, 900, 0), R(0, 0, 100, 10), R(800, 0, 100, 10)},
        // Centres: the reference centre and each start snapped to the grid.
        {Mode::AllVerticale, R(0, 1000, 10, 500), R(0, 1000, 10, 500), R(0, 900, 10, 500)},
        {Mode::AllVerticale, R(0, 1000, 10, 500), R(5, 0, 10, 300), R(5, 1050, 10, 300)},
        {Mode::AllVerticale, R(0, 1000, 10, 500), L(0, 400, 0, 100), L(0, 1350, 0, 1050)},
        {Mode::AllVerticale, L(0, 1000, 0, 1500), R(0, 0, 10, 300), R(0, 1050, 10, 300)},
        {Mode::AllOrizz, R(1000, 0, 500, 10), R(0, 0, 300, 10), R(1050, 0, 300, 10)},
        {Mode::AllOrizz, R(1000, 0, 500, 10), L(0, 0, 300, 0), L(1050, 0, 1350, 0)},
        // Sizes: rectangles exactly, a line's far end snapped.
        {Mode::RidLarghezza, R(0, 0, 600, 450), R(10, 20, 100, 200), R(10, 20, 600, 200)},
        {Mode::RidLarghezza, R(0, 0, 600, 450), L(1000, 0, 1000, 500), L(1000, 0, 1575, 500)},
        {Mode::RidLarghezza, R(0, 0, 600, 450), L(900, 0, 150, 0), L(750, 0, 150, 0)},
        {Mode::RidAltezza, R(0, 0, 600, 450), R(10, 20, 100, 200), R(10, 20, 100, 450)},
        {Mode::RidAltezza, R(0, 0, 600, 450), L(0, 900, 0, 100), L(0, 525, 0, 100)},
        {Mode::RidAll, R(0, 0, 600, 450), R(33, 44, 10, 10), R(33, 44, 600, 450)},
        {Mode::RidAll, L(0, 0, 300, 400), R(33, 44, 10, 10), R(33, 44, 300, 400)},
        {Mode::RidAll, L(0, 0, 300, 400), L(150, 150, 150, 150), L(150, 150, 450, 525)},
        // A mode of no group moves nothing.
        {Mode::None, R(0, 0, 600, 450), R(33, 44, 10, 10), R(33, 44, 10, 10)},
    };
    for (const auto& c : cases) {
        // The cell goes into both calls because a centre is snapped twice: once as the reference,
        // once as the element's start.
        const Alignment::Reference ref = Alignment::referenceOf(c.mode, c.current, cell);
        const Geometry got = Alignment::applied(c.mode, ref, c.element, cell);
        EXPECT_EQ(got, c.expected) << "mode " << int(c.mode) << " on " << show(c.element)
                                   << " gave " << show(got);
    }
}

// No reference element is needed here. The start is (E - size) / 2, snapped once and toward zero:
// 4000 and a height of 500 give 1750, then 1725. Snapping the half extent first, as the centre
// modes above do, would give 1950 - 250 = 1700 and then 1650. With E 1000 and a width of 2000 the
// start -500 becomes -450, not -525.
TEST(AlignmentGeometry, CentringPutsTheMiddleAtHalfTheVisibleExtentOnTheGrid)
{
    const Alignment::Cell cell{15, 15, 5};
    const struct
    {
        Mode mode;
        // The visible extent in twips along the axis of the mode: a height for CentraVert, a width
        // for CentraOrizz.
        double E;
        Geometry element, expected;
    } cases[] = {
        {Mode::CentraVert, 4000, R(10, 20, 300, 500), R(10, 1725, 300, 500)},
        {Mode::CentraVert, 4000, L(5, 100, 5, 700), L(5, 1650, 5, 2250)},
        {Mode::CentraVert, 4000, L(5, 700, 5, 100), L(5, 2250, 5, 1650)},
        {Mode::CentraOrizz, 3000, R(10, 20, 1000, 500), R(975, 20, 1000, 500)},
        {Mode::CentraOrizz, 3000, L(0, 0, 600, 10), L(1200, 0, 1800, 10)},
        // Larger than the window: the start goes before the origin.
        {Mode::CentraOrizz, 1000, R(0, 0, 2000, 10), R(-450, 0, 2000, 10)},
    };
    for (const auto& c : cases) {
        const Geometry got = Alignment::centred(c.mode, c.E, c.element, cell);
        EXPECT_EQ(got, c.expected) << show(c.element) << " gave " << show(got);
    }
}

// A member counts only within its own group, so btCentraVert under Allinea gives None, the mode
// that moves nothing. Letter case decides as well, which is why the small r in btridLarghezza has
// to stay.
TEST(AlignmentGeometry, GroupAndModeAreComparedExactly)
{
    EXPECT_EQ(Alignment::modeOf("Allinea", "btAllTop"), Mode::AllTop);
    EXPECT_EQ(Alignment::modeOf("Centra", "btCentraVert"), Mode::CentraVert);
    EXPECT_EQ(Alignment::modeOf("Ridimensiona", "btridLarghezza"), Mode::RidLarghezza);
    EXPECT_EQ(Alignment::modeOf("Allinea", "btCentraVert"), Mode::None);
    EXPECT_EQ(Alignment::modeOf("Allinea", "btalltop"), Mode::None);
    EXPECT_EQ(Alignment::modeOf("allinea", "btAllTop"), Mode::None);
}

// Tests built on this run a command through the main window and then read the sheet. The commands
// take their reference from gl().glCurrentCtrl and find the other elements by the marks in their
// tags.
class AlignCommandTest : public SheetCommandTest
{
protected:
    // Places a ShapeW in twips. The tag ALIGN marks it for the commands; an empty tag leaves it
    // unmarked.
    WidgetControl* shape(int index, QRect twips, const char* tag)
    {
        auto* c = qobject_cast<WidgetControl*>(sheet->Load("ShapeW", index));
        c->setGeometry(twips);
        c->setTag(QLatin1String(tag));
        c->setVisible(true);
        return c;
    }
};

// The current element b gives the top 750. The marked a goes there from 300; the line's upper end
// goes from 1000 to 750 and its lower end follows from 2000 to 1750.
TEST_F(AlignCommandTest, MarkedElementsFollowTheCurrentOneAndTheSplitButtonRepeatsTheMember)
{
    WidgetControl* a = shape(1, {100, 300, 600, 600}, "ALIGN");
    WidgetControl* b = shape(2, {900, 750, 600, 450}, "ALIGN");
    WidgetControl* alone = shape(3, {2000, 1200, 300, 300}, "");
    // A line needs no ALIGN: it takes part here with a colour number as its tag.
    auto* line = qobject_cast<LineControl*>(sheet->Load("LineW", 1));
    line->setX1(1000), line->setY1(2000), line->setX2(1500), line->setY2(1000);
    line->setBorderColor(0xFF);       // drawn in the selection colour
    line->setTag(QStringLiteral("4660")); // its own colour
    gl().glCurrentCtrl = b;

    main->runTool("PopAllinea", "btAllTop");
    EXPECT_EQ(a->geometry(), QRect(100, 750, 600, 600));
    EXPECT_EQ(b->geometry(), QRect(900, 750, 600, 450));
    EXPECT_EQ(alone->geometry(), QRect(2000, 1200, 300, 300)) << "no mark: not aligned";
    EXPECT_EQ(QList<int>({line->X1(), line->Y1(), line->X2(), line->Y2()}),
              QList<int>({1000, 1750, 1500, 750}));
    // The selection stays: marks, current element, line tag and colour.
    EXPECT_EQ(a->Tag(), "ALIGN");
    EXPECT_EQ(gl().glCurrentCtrl, b);
    // 4660 is the number the tag held before the command. The tag itself is only checked for not
    // being empty.
    EXPECT_EQ(line->BorderColor(), 4660u);
    EXPECT_FALSE(line->Tag().isEmpty());

    BandTool* split = tool("BandDisegno", "btAllinea");
    ASSERT_TRUE(split);
    EXPECT_EQ(split->tagVariant().toString(), "btAllTop");
    EXPECT_FALSE(split->picture(0).isNull());

    // The face repeats the last member.
    a->setTop(0);
    // a was put at 0 just before, so the top 750 can only come from this click.
    main->ab_ToolClick(split);
    EXPECT_EQ(a->Top(), 750);
    EXPECT_EQ(gl().glCurrentCtrl, b);
}

// The second command builds on the first. RidAll makes m 450 high like ref, so both get the same
// top when centred; with its first height of 100, m would end up lower.
TEST_F(AlignCommandTest, SizingAndCentringOnTheSheet)
{
    WidgetControl* ref = shape(1, {0, 0, 900, 450}, "");
    WidgetControl* m = shape(2, {300, 600, 100, 100}, "ALIGN");
    gl().glCurrentCtrl = ref;
    main->runTool("PopRidimensiona", "btRidAll");
    EXPECT_EQ(m->geometry(), QRect(300, 600, 900, 450));
    EXPECT_EQ(ref->geometry(), QRect(0, 0, 900, 450)) << "the unmarked reference stays";

    // Centring moves the current element even without a mark.
    main->runTool("PopCentra", "btCentraVert");
    // The horizontal scroll bar lies below the visible part of the sheet, so its y is that part's
    // height in pixels; times 15 it is the extent in twips that centred takes.
    const double E = sheet->HScroll->y() * 15.0;
    const int expected = int(Alignment::centred(Mode::CentraVert, E, Geometry::rect(0, 0, 900, 450),
                                                Alignment::programCell()).top);
    EXPECT_EQ(ref->Top(), expected);
    EXPECT_EQ(m->Top(), expected);
    EXPECT_EQ(tool("BandDisegno", "btCentra")->tagVariant().toString(), "btCentraVert");
}

// Two cases that must change nothing: a marked element without a reference, and a split button
// that does not name a member yet.
TEST_F(AlignCommandTest, NothingWithoutACurrentElementOrBeforeAMemberWasChosen)
{
    WidgetControl* m = shape(1, {300, 600, 100, 100}, "ALIGN");
    gl().glCurrentCtrl = nullptr;
    main->runTool("PopAllinea", "btAllSinistra");
    EXPECT_EQ(m->geometry(), QRect(300, 600, 100, 100));
    EXPECT_EQ(m->Tag(), "ALIGN");

    // A split button whose tag still holds its caption's text id does
    // nothing, not even the selection reset.
    BandTool* split = tool("BandDisegno", "btRidimensiona");
    ASSERT_TRUE(split);
    split->setTagVariant(1198);
    // With m both current and marked, the click lacks nothing but a member to repeat.
    gl().glCurrentCtrl = m;
    main->ab_ToolClick(split);
    EXPECT_EQ(m->geometry(), QRect(300, 600, 100, 100));
    EXPECT_EQ(gl().glCurrentCtrl, m);
    EXPECT_EQ(m->Tag(), "ALIGN");
}

// modeOf tells btalltop from btAllTop, so the raw upper-case name would not do for it. The left
// edge 100 of ref must still reach m, whose top 750 stays.
TEST_F(AlignCommandTest, AMemberNamedInAnotherLetterCaseAlignsAsItsMember)
{
    // A layout may spell a member's name in other letters; the dispatcher
    // takes it for that member, and so does the alignment.
    WidgetControl* ref = shape(1, {100, 300, 600, 600}, "");
    WidgetControl* m = shape(2, {900, 750, 600, 450}, "ALIGN");
    gl().glCurrentCtrl = ref;
    BandTool* member = tool("PopAllinea", "btAllSinistra");
    ASSERT_TRUE(member);
    // Renamed only after the lookup above, which uses the usual spelling.
    member->setName("BTALLSINISTRA");
    main->ab_ToolClick(member);
    EXPECT_EQ(m->geometry(), QRect(100, 750, 600, 450));
    BandTool* split = tool("BandDisegno", "btAllinea");
    ASSERT_TRUE(split);
    // The face repeats it.
    m->setLeft(0);
    main->ab_ToolClick(split);
    EXPECT_EQ(m->Left(), 100);
}
