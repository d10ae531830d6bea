#pragma once

#include "platform/Twips.h"
#include "skin/Twips.h"

// The grid of the page editor and the rules that put points on it. All
// coordinates are twips of the work area; the grid unit U is a whole number
// of pixels (the program setting glGridStep), the same in both directions.
namespace Grid {

constexpr int TwipsPerPixelX = Twips::PerPixel;
constexpr int TwipsPerPixelY = Twips::PerPixel;

// To the nearest whole number, halves to the even neighbour, kept inside
// 32 bits (a value that is not finite gives 0).
inline int roundHalfEven(double v) { return Twips::roundHalfEven(v); }

// A grid unit that can be divided by: below 1 counts as 1.
inline int usableUnit(int U) { return U < 1 ? 1 : U; }

// Snaps one coordinate: twipsPerPixel × (⟨v⟩ \ ⟨twipsPerPixel × U⟩) × U,
// with ⟨⟩ rounding halves to even and \ truncating toward zero. For
// positive values the grid line at or below v; within the first step of
// either side of the origin, 0.
double Snap(double v, int twipsPerPixel, int U);
// The same with the program's grid unit, on the horizontal or vertical axis.
double SnapX(double v);
double SnapY(double v);

// The painted dots along one axis: every second grid step, starting one
// twip in from the edge, up to and including the inner length.
struct DotAxis
{
    double first = 1;
    double step = 0; // twips between two dots
    int count = 0;   // dots that fit
    double at(int i) const { return first + i * step; }
};
DotAxis Dots(double innerLength, int twipsPerPixel, int U);

// Rescaling a project from one sheet size to another: the ratio of the new
// size to the old (1 when the old size is not positive, so that nothing is
// divided by zero), and a coordinate moved by it and put on the grid.
double RescaleRatio(int oldPixels, int newPixels);
int RescaleCoordinate(double v, double ratio, int twipsPerPixel, int U);

// Whether a press at the snapped point (sx, sy) hits the line from (x1, y1)
// to (x2, y2): the height of a slanted line at sx, snapped, must equal sy,
// and the point must lie within the line's box, edges included.
bool LineHit(double x1, double y1, double x2, double y2, double sx, double sy, int U);

} // namespace Grid
