#pragma once

#include <QLine>
#include <QPair>
#include <QRect>
#include <QString>

// The arithmetic of the mouse gestures on a work area: where a move puts
// the pointer, how a drawn element stretches, how the rubber band spans,
// how the marks of a dragged line are held on the work area, and the
// pointer readout. Twips throughout; TX and TY are the twips per pixel.
namespace Gestures {

// The snapped pointer of a move: the grid rule, then held at the work
// area's width or height. There is no lower bound: left of or above the
// work area the coordinate goes negative once past the first grid step.
float SnapMove(float v, int twipsPerPixel, int U, int areaLength);

// The box of a shape, label or picture being drawn from the press point
// (startX, startY) to the snapped pointer (sx, sy): the press point is the
// top-left corner; a side shorter than one grid step (dragging back past the
// press point included) is two grid steps long.
QRect StretchRect(float startX, float startY, float sx, float sy, int TX, int TY, int U);

// The rubber band between the press point (px, py) and the snapped pointer.
QRect BandRect(float px, float py, float sx, float sy);

// One axis of a dragged line's mark: the line's ends p1, p2 moved by d and
// kept on the work area (0 to limit) against the mark's present ends m1, m2.
// Past the far edge the mark stays where it is; past 0 the end that would
// cross is held at 0 and the other keeps the mark's value.
QPair<int, int> LineRuleAxis(int p1, int p2, int d, int m1, int m2, int limit);
// Both axes, X first.
QLine LineRule(const QLine& line, int dX, int dY, const QLine& mark, int W, int H);

// A handle centred on coordinate v: v minus half its size, the half taken
// in whole twips rounded toward zero.
int CentredHandle(int v, int handleSize);

// A frame coordinate held at 0 and then at limit (limit wins when the
// frame is larger than the room).
int ClampFrame(int v, int limit);

// Scrolling while the rubber band is pulled out of the visible part: the
// new position of a bar, one small step further when the raw pointer
// (relative to the visible part) lies beyond its length or before 0, held
// within 0 and max.
int AutoScroll(int position, int max, int smallStep, double rawPointer, int visibleLength);

// The readout of the pointer: prefix ("X=" or "Y=") followed by the
// coordinate in pixels as a single-precision number in the locale's form.
QString Readout(const QString& prefix, float twips, int twipsPerPixel);

} // namespace Gestures
