/*
 * Computes pointer positions, boxes and scroll positions for mouse gestures from its arguments
 * alone, relying on Grid for the step size.
 */
#include "page/Gestures.h"

#include "page/Grid.h"

#include <algorithm>

namespace Gestures {

float SnapMove(float v, int twipsPerPixel, int U, int areaLength)
{
    const float s = float(Grid::Snap(v, twipsPerPixel, U));
    // The limit comes after snapping, so the edge may lie off the grid: with 60-twip cells and a
    // length of 1000, 1030 snaps to 1020 and becomes 1000.
    return s > float(areaLength) ? float(areaLength) : s;
}

namespace {
int side(float start, float pointer, int tpp, int U)
{
    const float step = float(tpp) * float(Grid::usableUnit(U));
    const float d = pointer - start;
    // With a step of 60, a distance of 30 gives 120, but exactly 60 stays 60.
    return int(d < step ? 2 * step : d);
}
} // namespace

QRect StretchRect(float startX, float startY, float sx, float sy, int TX, int TY, int U)
{
    return QRect(int(startX), int(startY), side(startX, sx, TX, U), side(startY, sy, TY, U));
}

QRect BandRect(float px, float py, float sx, float sy)
{
    const int left = int(sx > px ? px : sx);
    const int width = int(sx > px ? sx - px : px - sx);
    const int top = int(sy > py ? py : sy);
    const int height = int(sy > py ? sy - py : py - sy);
    return QRect(left, top, width, height);
}

int AutoScroll(int position, int max, int smallStep, double rawPointer, int visibleLength)
{
    if (rawPointer > visibleLength)
        return std::min(max, position + smallStep);
    if (rawPointer < 0)
        return std::max(0, position - smallStep);
    return position;
}

} // namespace Gestures
