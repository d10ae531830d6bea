/*
 * Moves and resizes the marked elements of a sheet, working in twips. A toolbar command enters at
 * MemberCommand, which looks the tool up by name and calls AlignSelection. That turns group and
 * name into a Mode, reads elements into Geometry values, lets referenceOf, applied and centred
 * work out new ones, and writes the differences back. Align and size modes measure the current
 * element once, before anything moves, while centring works from the visible area of the sheet.
 * The project is flagged as modified when the stored place of an element really changed.
 */
#include "shell/Alignment.h"

#include "app/AppState.h"
#include "page/Grid.h"
#include "page/PageHost.h"
#include "page/SheetControl.h"
#include "page/frmWork.h"
#include "platform/BandModel.h"
#include "shell/InsertTools.h"
#include "shell/MDIForm1.h"

#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace Alignment {

namespace {

int nearest(double v)
{
    return Grid::roundHalfEven(v);
}
int half(double v)
{
    // Rounds first and then divides as integers, so an odd twip is dropped: 455 gives 227, not
    // 227.5.
    return nearest(v) / 2;
}
double snapX(double v, const Cell& c)
{
    return Grid::Snap(v, c.tx, c.U);
}
double snapY(double v, const Cell& c)
{
    return Grid::Snap(v, c.ty, c.U);
}

// An element's start on the grid so that its middle comes to about E / 2.
double place(double E, double size, int twipsPerPixel, int U)
{
    // Both divisions below are whole-number ones that cut towards zero, so a positive start falls
    // on the grid line at or before the exact place. With 15 twips per pixel and a usable unit of
    // 5 the cell is 75; E = 6000 and size = 1000 give 2500, then 33 cells, then 2475. The lower
    // bound of 1 keeps the divisor from being zero.
    const int cell = std::max(1, nearest(double(twipsPerPixel) * Grid::usableUnit(U)));
    return double(twipsPerPixel) * Grid::usableUnit(U) * double((nearest(E - size) / 2) / cell);
}

struct ModeName
{
    const char* group;
    const char* name;
    Mode mode;
};
// MemberCommand passes the group and tool strings of kMembers to modeOf, which compares them
// exactly. The two tables must therefore agree letter for letter, down to the small r in
// btridLarghezza; a mismatch gives Mode::None and moves nothing.
constexpr ModeName kModes[] = {
    {"Allinea", "btAllSinistra", Mode::AllSinistra},
    {"Allinea", "btAllVerticale", Mode::AllVerticale},
    {"Allinea", "btAllDestra", Mode::AllDestra},
    {"Allinea", "btAllTop", Mode::AllTop},
    {"Allinea", "btAllOrizz", Mode::AllOrizz},
    {"Allinea", "btAllBotton", Mode::AllBotton},
    {"Centra", "btCentraOrizz", Mode::CentraOrizz},
    {"Centra", "btCentraVert", Mode::CentraVert},
    {"Ridimensiona", "btridLarghezza", Mode::RidLarghezza},
    {"Ridimensiona", "btRidAltezza", Mode::RidAltezza},
    {"Ridimensiona", "btRidAll", Mode::RidAll},
};

constexpr Member kMembers[] = {
    {"btAllSinistra", "Allinea", "btAllinea", "PopAllinea", "alignl"},
    {"btAllVerticale", "Allinea", "btAllinea", "PopAllinea", "alignv"},
    {"btAllDestra", "Allinea", "btAllinea", "PopAllinea", "alignr"},
    {"btAllTop", "Allinea", "btAllinea", "PopAllinea", "alignt"},
    {"btAllOrizz", "Allinea", "btAllinea", "PopAllinea", "alignh"},
    {"btAllBotton", "Allinea", "btAllinea", "PopAllinea", "alignb"},
    {"btCentraOrizz", "Centra", "btCentra", "PopCentra", "centerv"},
    {"btCentraVert", "Centra", "btCentra", "PopCentra", "centerh"},
    {"btridLarghezza", "Ridimensiona", "btRidimensiona", "PopRidimensiona", "resizeh"},
    {"btRidAltezza", "Ridimensiona", "btRidimensiona", "PopRidimensiona", "resizev"},
    {"btRidAll", "Ridimensiona", "btRidimensiona", "PopRidimensiona", "resizeall"},
};

// A line's two ends along one axis, as references so that the first point
// stays the first: the "low" end is the one with the smaller coordinate (the
// first point when both are equal).
struct Ends
{
    double* low;
    double* high;
};
// The pointers lead into the caller's g: writing through them changes that geometry, and they hold
// just as long as it lives.
Ends endsY(Geometry& g)
{
    return g.y1 > g.y2 ? Ends{&g.y2, &g.y1} : Ends{&g.y1, &g.y2};
}
Ends endsX(Geometry& g)
{
    return g.x1 > g.x2 ? Ends{&g.x2, &g.x1} : Ends{&g.x1, &g.x2};
}

void widthRule(Geometry& g, double w, const Cell& c)
{
    // A rectangle takes the width as it is. A line keeps its left end and moves the right one,
    // whichever point that is: with x1 = 900, x2 = 300 and w = 450, x1 becomes the snapped 750 and
    // x2 stays. With equal ends the second point moves.
    if (!g.line)
        g.width = w;
    else if (g.x1 > g.x2)
        g.x1 = snapX(g.x2 + w, c);
    else
        g.x2 = snapX(g.x1 + w, c);
}

void heightRule(Geometry& g, double h, const Cell& c)
{
    // On the y axis the upper end of a line stays and the lower one moves.
    if (!g.line)
        g.height = h;
    else if (g.y1 > g.y2)
        g.y1 = snapY(g.y2 + h, c);
    else
        g.y2 = snapY(g.y1 + h, c);
}

Geometry read(const SheetControl& c)
{
    if (auto* line = qobject_cast<const LineControl*>(&c))
        return Geometry::segment(line->X1(), line->Y1(), line->X2(), line->Y2());
    const QRect r = c.boundsTwips();
    return Geometry::rect(r.x(), r.y(), r.width(), r.height());
}

// The element's place and size as the sheet keeps them.
QRect placeOf(const SheetControl& c)
{
    // QRect stores both corners as given, even when the second lies left of or above the first, so
    // a change of either end shows up when two places are compared.
    if (auto* line = qobject_cast<const LineControl*>(&c))
        return QRect(QPoint(line->X1(), line->Y1()), QPoint(line->X2(), line->Y2()));
    return c.boundsTwips();
}

void writeValues(SheetControl& c, const Geometry& before, const Geometry& g);

// Writes back what changed, so that an element keeps the twips it was given
// for every value the mode left alone; true when the element moved or took
// another size.
bool write(SheetControl& c, const Geometry& before, const Geometry& g)
{
    // Taken before the write and compared as stored twips, so a change that rounds away, such as
    // 100 to 100.3, does not count as a move.
    const QRect was = placeOf(c);
    writeValues(c, before, g);
    return placeOf(c) != was;
}

void writeValues(SheetControl& c, const Geometry& before, const Geometry& g)
{
    if (auto* line = qobject_cast<LineControl*>(&c)) {
        // Comparing doubles exactly is enough, since g started as a copy of before and a field the
        // mode did not touch still holds the same value.
        if (g.x1 != before.x1)
            line->setX1(nearest(g.x1));
        if (g.y1 != before.y1)
            line->setY1(nearest(g.y1));
        if (g.x2 != before.x2)
            line->setX2(nearest(g.x2));
        if (g.y2 != before.y2)
            line->setY2(nearest(g.y2));
        return;
    }
    auto* w = qobject_cast<WidgetControl*>(&c);
    if (!w)
        return;
    if (g.left != before.left)
        w->setLeft(nearest(g.left));
    if (g.top != before.top)
        w->setTop(nearest(g.top));
    if (g.height != before.height)
        w->setHeight(nearest(g.height));
    if (g.width != before.width)
        w->setWidth(nearest(g.width));
}

// The selection marks: "ALIGN" on a rectangular element (exactly), any
// text on a line (its own colour while it is selected).
bool marked(const SheetControl& c)
{
    return c.isLine() ? !c.Tag().isEmpty() : c.Tag() == QLatin1String("ALIGN");
}

// A selected line shows the selection colour; its own colour is in its tag.
void restoreLineColour(SheetControl& c)
{
    // The tag is read but not emptied, so the line still counts as marked afterwards.
    if (auto* line = qobject_cast<LineControl*>(&c); line && !line->Tag().isEmpty())
        line->setBorderColor(line->Tag().toUInt());
}

} // namespace

Cell programCell()
{
    // A grid step below 5 counts as 5, so a step of 0 cannot lead to a cell without size.
    return Cell{Grid::TwipsPerPixelX, Grid::TwipsPerPixelY, std::max(5, gl().glGridStep)};
}

Mode modeOf(const QString& group, const QString& mode)
{
    for (const ModeName& m : kModes)
        if (group == QLatin1String(m.group) && mode == QLatin1String(m.name))
            return m.mode;
    return Mode::None;
}

Reference referenceOf(Mode m, const Geometry& g, const Cell& c)
{
    // The sizes are filled in for every mode; value stays 0 for the modes that have no edge or
    // centre line.
    Reference r;
    if (g.line) {
        r.width = std::fabs(g.x1 - g.x2);
        r.height = std::fabs(g.y1 - g.y2);
    } else {
        r.width = g.width;
        r.height = g.height;
    }
    switch (m) {
    case Mode::AllTop:
        r.value = g.line ? std::min(g.y1, g.y2) : g.top;
        break;
    case Mode::AllBotton:
        r.value = g.line ? std::max(g.y1, g.y2) : g.top + g.height;
        break;
    case Mode::AllSinistra:
        r.value = g.line ? std::min(g.x1, g.x2) : g.left;
        break;
    case Mode::AllDestra:
        r.value = g.line ? std::max(g.x1, g.x2) : g.left + g.width;
        break;
    // AllVerticale lines middles up along y and AllOrizz along x. A rectangle with top 300 and
    // height 455 has its middle at 300 + 227 = 527, which is then snapped.
    case Mode::AllVerticale:
        r.value =
            g.line ? snapY(std::fabs((g.y1 + g.y2) / 2), c) : snapY(g.top + half(g.height), c);
        break;
    case Mode::AllOrizz:
        r.value =
            g.line ? snapX(std::fabs((g.x1 + g.x2) / 2), c) : snapX(g.left + half(g.width), c);
        break;
    default:
        break;
    }
    // The program keeps coordinates in single precision.
    r.value = float(r.value);
    // A float holds whole numbers exactly up to 16777216, so ordinary twip values pass unchanged.
    r.width = float(r.width);
    r.height = float(r.height);
    return r;
}

Geometry applied(Mode m, const Reference& ref, Geometry g, const Cell& c)
{
    // Both lengths must be taken before an end is written, because the Ends pointers overwrite the
    // coordinates they are computed from.
    const double lenY = std::fabs(g.y1 - g.y2);
    const double lenX = std::fabs(g.x1 - g.x2);
    switch (m) {
    case Mode::AllTop:
        if (g.line) {
            const Ends e = endsY(g);
            *e.low = ref.value, *e.high = ref.value + lenY;
        } else {
            g.top = ref.value;
        }
        break;
    case Mode::AllBotton:
        if (g.line) {
            // The direction of the line survives: with ref.value = 900, y1 = 500 and y2 = 200, the
            // high end is y1, so y1 becomes 900 and y2 becomes 600.
            const Ends e = endsY(g);
            *e.high = ref.value, *e.low = ref.value - lenY;
        } else {
            g.top = ref.value - g.height;
        }
        break;
    case Mode::AllSinistra:
        if (g.line) {
            const Ends e = endsX(g);
            *e.low = ref.value, *e.high = ref.value + lenX;
        } else {
            g.left = ref.value;
        }
        break;
    case Mode::AllDestra:
        if (g.line) {
            const Ends e = endsX(g);
            *e.high = ref.value, *e.low = ref.value - lenX;
        } else {
            g.left = ref.value - g.width;
        }
        break;
    case Mode::AllVerticale:
        if (g.line) {
            // The start is snapped again after half the length is taken off, so the start sits on
            // the grid and the middle may miss ref.value slightly.
            const double s = snapY(ref.value - half(lenY), c);
            const Ends e = endsY(g);
            *e.low = s, *e.high = s + lenY;
        } else {
            g.top = snapY(ref.value - half(g.height), c);
        }
        break;
    case Mode::AllOrizz:
        if (g.line) {
            const double s = snapX(ref.value - half(lenX), c);
            const Ends e = endsX(g);
            *e.low = s, *e.high = s + lenX;
        } else {
            g.left = snapX(ref.value - half(g.width), c);
        }
        break;
    case Mode::RidLarghezza:
        widthRule(g, ref.width, c);
        break;
    case Mode::RidAltezza:
        heightRule(g, ref.height, c);
        break;
    case Mode::RidAll:
        // The two rules write separate axes, so their order does not matter.
        heightRule(g, ref.height, c);
        widthRule(g, ref.width, c);
        break;
    default:
        break;
    }
    return g;
}

Geometry centred(Mode m, double E, Geometry g, const Cell& c)
{
    if (m == Mode::CentraVert) {
        if (g.line) {
            // The difference keeps its sign, which lets a line drawn upwards centre as well. With
            // E = 6000, d = -1000 and a cell of 75, y1 becomes 3450 and y2 becomes 2450, so the
            // middle lies at 2950.
            const double d = g.y2 - g.y1;
            g.y1 = place(E, d, c.ty, c.U);
            g.y2 = g.y1 + d;
        } else {
            g.top = place(E, g.height, c.ty, c.U);
        }
    } else if (m == Mode::CentraOrizz) {
        if (g.line) {
            const double d = g.x2 - g.x1;
            g.x1 = place(E, d, c.tx, c.U);
            g.x2 = g.x1 + d;
        } else {
            g.left = place(E, g.width, c.tx, c.U);
        }
    }
    return g;
}

void AlignSelection(frmWork* sheet, SheetControl* current, const QString& group,
                    const QString& mode)
{
    if (!sheet || !current || current->Parent() != sheet)
        return;
    const Mode m = modeOf(group, mode);
    const Cell cell = programCell();
    bool changed = false;
    // E runs from the sheet's origin to the scroll bar: a horizontal bar at y = 400 with 15 twips
    // per pixel gives 6000. The current element is centred even when it is not marked; if it is
    // marked too, the loop centres it again with the same result.
    if (m == Mode::CentraVert || m == Mode::CentraOrizz) {
        // The first window-full of the sheet: the bars' places, whatever is scrolled.
        const double E = m == Mode::CentraVert ? double(sheet->HScroll->y()) * cell.ty
                                               : double(sheet->VScroll->x()) * cell.tx;
        const Geometry before = read(*current);
        changed = write(*current, before, centred(m, E, before, cell));
        sheet->SelectCtrl(current);
        pageHost().ShowPropSelection(current);
        for (SheetControl* c : sheet->Controls()) {
            if (!marked(*c))
                continue;
            const Geometry g = read(*c);
            // The write stands before the || on purpose: with changed first, short-circuiting
            // would skip every element after the first one that moved.
            changed = write(*c, g, centred(m, E, g, cell)) || changed;
            restoreLineColour(*c);
        }
    } else if (m != Mode::None) {
        // Measured once, outside the loop, because the current element may be marked and be
        // resized there itself. An unmarked one serves as the model and keeps its place.
        const Reference ref = referenceOf(m, read(*current), cell);
        for (SheetControl* c : sheet->Controls()) {
            if (!marked(*c))
                continue;
            const Geometry g = read(*c);
            changed = write(*c, g, applied(m, ref, g, cell)) || changed;
            restoreLineColour(*c);
        }
    }
    // Aligning elements that already stand in line leaves the modified flag as it was.
    if (changed)
        gl().glModified = true;
    RefreshSelection();
}

// The result points into the static table, so it stays valid and must not be deleted.
const Member* memberOf(const QString& toolName)
{
    for (const Member& m : kMembers)
        if (toolName.compare(QLatin1String(m.tool), Qt::CaseInsensitive) == 0)
            return &m;
    return nullptr;
}

CommandEnd MemberCommand(MDIForm1& w, BandTool* Tool)
{
    const Member* m = Tool ? memberOf(Tool->name()) : nullptr;
    if (!m)
        return CommandEnd::Keep;
    // If the active form is no frmWork the cast gives null and AlignSelection does nothing, yet
    // the split button below still takes on the member.
    auto* sheet = qobject_cast<frmWork*>(w.ActiveForm());
    // The member as the alignment names it: the dispatcher took the tool for
    // this member whatever the letter case of its name.
    AlignSelection(sheet, qobject_cast<SheetControl*>(gl().glCurrentCtrl.data()),
                   QLatin1String(m->group), QLatin1String(m->tool));
    if (BandTool* split = w.bandTool(QStringLiteral("BandDisegno"), QLatin1String(m->split))) {
        const QPixmap picture = InsertTools::imageListPicture(QLatin1String(m->pictureKey));
        // Without a picture for the key the button keeps the one it has, but its tag changes all
        // the same.
        if (!picture.isNull())
            split->setPicture(0, picture);
        split->setTagVariant(Tool->name());
    }
    return CommandEnd::Keep;
}

} // namespace Alignment
