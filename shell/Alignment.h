#pragma once

#include "shell/CommandTable.h"

#include <QString>

class BandTool;
class MDIForm1;
class SheetControl;
class frmWork;

// Alignment, centring and sizing of the selected elements of a sheet. The
// geometry works on twip values alone, so that it can be checked without a
// window; the sheet-level part reads and writes the elements and redraws the
// selection marks.
namespace Alignment {

enum class Mode
{
    None,
    AllSinistra,
    AllVerticale,
    AllDestra,
    AllTop,
    AllOrizz,
    AllBotton,
    CentraOrizz,
    CentraVert,
    RidLarghezza,
    RidAltezza,
    RidAll,
};

// The grid cell: tx × U twips wide and ty × U twips high.
struct Cell
{
    int tx = 15;
    int ty = 15;
    int U = 5;
};
// The program's grid cell (screen twips per pixel, glGridStep).
Cell programCell();

// An element's geometry in twips: a rectangle or a line.
struct Geometry
{
    bool line = false;
    double left = 0, top = 0, width = 0, height = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;

    static Geometry rect(double l, double t, double w, double h)
    {
        Geometry g;
        g.left = l, g.top = t, g.width = w, g.height = h;
        return g;
    }
    static Geometry segment(double ax, double ay, double bx, double by)
    {
        Geometry g;
        g.line = true;
        g.x1 = ax, g.y1 = ay, g.x2 = bx, g.y2 = by;
        return g;
    }
    bool operator==(const Geometry&) const = default;
};

// The mode of a group keyword and a member tool name, both compared exactly;
// None when the name belongs to no member of that group.
Mode modeOf(const QString& group, const QString& mode);

// What the edge, centre and size modes take from the current element,
// computed once before anything moves.
struct Reference
{
    double value = 0;  // the edge or centre line of the align modes
    double width = 0;  // the sizes of the size modes
    double height = 0;
};
Reference referenceOf(Mode m, const Geometry& current, const Cell& cell);

// A marked element after an align or size mode.
Geometry applied(Mode m, const Reference& ref, Geometry g, const Cell& cell);
// An element after a centring mode, E being the visible height (CentraVert)
// or width (CentraOrizz) of the sheet window.
Geometry centred(Mode m, double E, Geometry g, const Cell& cell);

// -- the sheet --
// Aligns, centres or sizes the marked elements of the sheet on current (the
// current element), then redraws the marks. Nothing at all without a
// current element of that sheet.
void AlignSelection(frmWork* sheet, SheetControl* current, const QString& group,
                    const QString& mode);

// -- the commands --
// A member tool, its name compared without regard to letter case as the
// dispatcher compares it: its group, its split button and the picture it
// gives that button; nullptr for any other name.
struct Member
{
    const char* tool;
    const char* group;
    const char* split;
    const char* popup;
    const char* pictureKey;
};
const Member* memberOf(const QString& toolName);
// The member command: aligns the active sheet, then the split button of its
// group in BandDisegno shows the member's picture and names it in its tag.
CommandEnd MemberCommand(MDIForm1& w, BandTool* Tool);

} // namespace Alignment
