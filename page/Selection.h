#pragma once

#include "page/SelectionMarks.h"

#include <QObject>
#include <QRect>

class frmWork;
class LineControl;
class SheetControl;
class WidgetControl;

// The selection of one sheet beside its public state (glCTRLSelect and the
// sheet's selection operations): its marks, what a gesture on an element or
// on a handle keeps between its press, its moves and its release, and the
// design-time forwarding of the elements' events.
//
// Handle drags run on the work area: the press grabs the mouse there, so
// the handles can hide for the drag without the gesture being lost.
class SheetSelection : public QObject
{
    Q_OBJECT

public:
    explicit SheetSelection(frmWork* sheet);
    ~SheetSelection() override;

    SelectionMarks& marks() const { return *m_marks; }

    // -- state of the gestures --
    float lcDownX = 0;          // snapped offset of the last press inside its element
    float lcDownY = 0;
    bool lcShiftToPage = false; // a Shift press on an element went to the work area
    bool lcResizing = false;    // a handle drag is running
    double lcResizeRatio = 0;   // Height / Width at a Shift press on a handle; 0 none
    bool lcBandRunning = false; // SelectControlsMulti is running

    // Connects the design-time forwarding of a new element's events.
    void attach(SheetControl* element);

    // -- the handles' events (X and Y twips relative to the handle) --
    void shpSel_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void shpSel_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void shpSel_MouseUp(int Index, int Button, int Shift, float X, float Y);
    // The handle whose drag runs on the work area; -1 for none.
    int draggedHandle() const { return m_dragHandle; }

    // -- helpers of the selection code --
    // The current element when it is an element of this sheet.
    SheetControl* current() const;
    // Hides the handles, the frame's companions (line highlight) and unloads every marker.
    void ClearMarks();
    // Takes every element but keep out of the selection marks: an "ALIGN"
    // mark is emptied, a line gets its colour back and an empty mark.
    void ClearOtherMarks(const SheetControl* keep);
    // A selected line keeps its colour in its mark, which it gets back when
    // it is deselected and which a save stores: a line given another colour
    // while selected (by a change of skin) keeps that one there.
    void KeepLineColours();
    // An element about to be unloaded leaves its markers, and its handles
    // and frame when it is the current element.
    void Forget(SheetControl* element);
    // The property window shows the element (nothing while a band runs).
    void ShowProps(SheetControl* element) const;
    // "X=" and "Y=" with a position of the work area in pixels.
    void ShowReadout(double xTwips, double yTwips) const;
    // Hands an event to the work area's own handling at a point of the work area.
    void handToSheetDown(int Button, int Shift, float X, float Y) const;
    void handToSheetMove(int Button, int Shift, float X, float Y) const;
    void handToSheetUp(int Button, int Shift, float X, float Y) const;
    // Writes an element's place or geometry kept within the work area, and
    // marks the project modified when anything changed.
    void PlaceElement(WidgetControl* w, int left, int top) const;
    void SetGeometry(WidgetControl* w, const QRect& twips, bool widthFirst) const;
    void PlaceLine(LineControl* line, int x1, int y1, int x2, int y2) const;
    // The group drag: the marks of the current element and of every member
    // of the multi-selection by (dx, dy) from their elements' places; and
    // its end, every one of them at its mark's place.
    void DragGroup(int dx, int dy);
    void DropGroup();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void endHandleDrag();
    void resizeStep(int Index, int Shift, int dx, int dy);
    void resizeTail(int Index, int dx, int dy);

    frmWork* m_sheet;
    SelectionMarks* m_marks;
    int m_dragHandle = -1;
};

// The selection marks of the active sheet drawn again from the elements'
// marks; the same routine under the names the other windows use.
void RefreshSelection();
inline void DeselectAll() { RefreshSelection(); }
inline void RedrawSelectionMarks() { RefreshSelection(); }

namespace SelectionRules {

// One axis of moving a line mark by d: e1, e2 the line's own ends, m1, m2
// the mark's present ends, limit the work area's length. A mark that would
// reach the far edge stays where it was; an end that would pass 0 is held
// at 0 while the other keeps the mark's value.
void MoveLineAxis(int e1, int e2, int m1, int m2, int d, int limit, int& out1, int& out2);

// The frame of a handle drag (L, T, W, H, twips), one step of it.
struct Frame
{
    int L = 0, T = 0, W = 0, H = 0;
    bool operator==(const Frame&) const = default;
};
// A plain (symmetric false) or symmetric step of handle i by (dx, dy) with
// grid cells of cx × cy twips; hdx, hdy get how far the dragged handle moves.
Frame PlainStep(Frame f, int i, int dx, int dy, int cx, int cy, bool symmetric, int& hdx, int& hdy);
// A proportional step with the ratio r = Height / Width; the handle moves by (dx, dy).
Frame ProportionalStep(Frame f, int i, int dx, int dy, int cx, int cy, double r, int px, int py);
// The step of a pointer at X (twips from the handle's edge): whole cells.
int HandleStep(float X, int twipsPerPixel, int gridStep);

} // namespace SelectionRules
