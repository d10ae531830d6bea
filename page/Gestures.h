#pragma once

#include <QRect>

// The arithmetic of the mouse gestures on a work area: where a move puts
// the pointer, how a drawn element stretches, how the rubber band spans and
// scrolls the view. Twips throughout; TX and TY are the twips per pixel.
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

// Scrolling while the rubber band is pulled out of the visible part: the
// new position of a bar, one small step further when the raw pointer
// (relative to the visible part) lies beyond its length or before 0, held
// within 0 and max.
int AutoScroll(int position, int max, int smallStep, double rawPointer, int visibleLength);

} // namespace Gestures
