/*
 * Snaps coordinates to the grid and builds dot spacing, rescaling and line hits on the same rule.
 */
#include "page/Grid.h"

#include "app/AppState.h"

#include <algorithm>
#include <cmath>

namespace Grid {

double Snap(double v, int twipsPerPixel, int U)
{
    U = usableUnit(U);
    const int tpp = twipsPerPixel < 1 ? 1 : twipsPerPixel;
    const long long cell = roundHalfEven(double(tpp) * U);
    // With a cell of 60, 119 gives one step and -59 gives none.
    const long long steps = (long long)roundHalfEven(v) / cell; // truncates toward zero
    return double(tpp) * double(steps) * U;
}

double SnapX(double v) { return Snap(v, TwipsPerPixelX, gl().glGridStep); }
double SnapY(double v) { return Snap(v, TwipsPerPixelY, gl().glGridStep); }

DotAxis Dots(double innerLength, int twipsPerPixel, int U)
{
    DotAxis axis;
    axis.step = double(twipsPerPixel < 1 ? 1 : twipsPerPixel) * usableUnit(U) * 2;
    if (innerLength >= axis.first)
        axis.count = int(std::floor((innerLength - axis.first) / axis.step)) + 1;
    // The added one counts the dot at axis.first itself.
    return axis;
}

double RescaleRatio(int oldPixels, int newPixels)
{
    if (oldPixels <= 0 || newPixels <= 0)
        return 1.0;
    return double(newPixels) / double(oldPixels);
}

int RescaleCoordinate(double v, double ratio, int twipsPerPixel, int U)
{
    // With a cell of 60, 600 at ratio 1.25 becomes 750, then 720.
    return int(Snap(double(roundHalfEven(v * ratio)), twipsPerPixel, U));
}

bool LineHit(double x1, double y1, double x2, double y2, double sx, double sy, int U)
{
    double y = sy;
    // A vertical line skips the division by zero and leaves the decision to the range test.
    if (x1 != x2)
        y = Snap(y1 + (sx - x1) * (y2 - y1) / (x2 - x1), TwipsPerPixelY, U);
    // An exact comparison, so sy must already be snapped with the same U.
    if (y != sy)
        return false;
    return sx >= std::min(x1, x2) && sx <= std::max(x1, x2) && sy >= std::min(y1, y2) &&
           sy <= std::max(y1, y2);
}

} // namespace Grid
