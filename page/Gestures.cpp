#include "page/Gestures.h"

#include "page/Grid.h"

#include <QLocale>
#include <algorithm>

namespace Gestures {

float SnapMove(float v, int twipsPerPixel, int U, int areaLength)
{
    const float s = float(Grid::Snap(v, twipsPerPixel, U));
    return s > float(areaLength) ? float(areaLength) : s;
}

namespace {
int side(float start, float pointer, int tpp, int U)
{
    const float step = float(tpp) * float(Grid::usableUnit(U));
    const float d = pointer - start;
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

QPair<int, int> LineRuleAxis(int p1, int p2, int d, int m1, int m2, int limit)
{
    const int e1 = p1 + d;
    const int e2 = p2 + d;
    if (e2 > e1) {
        if (e1 < 0)
            return {0, m2};
        if (e2 >= limit)
            return {m1, m2};
        return {e1, e2};
    }
    if (e2 < 0)
        return {m1, 0};
    if (e1 >= limit)
        return {m1, m2};
    return {e1, e2};
}

QLine LineRule(const QLine& line, int dX, int dY, const QLine& mark, int W, int H)
{
    const QPair<int, int> x = LineRuleAxis(line.x1(), line.x2(), dX, mark.x1(), mark.x2(), W);
    const QPair<int, int> y = LineRuleAxis(line.y1(), line.y2(), dY, mark.y1(), mark.y2(), H);
    return QLine(x.first, y.first, x.second, y.second);
}

int CentredHandle(int v, int handleSize)
{
    return v - handleSize / 2;
}

int ClampFrame(int v, int limit)
{
    if (v < 0)
        v = 0;
    return v > limit ? limit : v;
}

int AutoScroll(int position, int max, int smallStep, double rawPointer, int visibleLength)
{
    if (rawPointer > visibleLength)
        return std::min(max, position + smallStep);
    if (rawPointer < 0)
        return std::max(0, position - smallStep);
    return position;
}

QString Readout(const QString& prefix, float twips, int twipsPerPixel)
{
    const float px = twips / float(twipsPerPixel < 1 ? 1 : twipsPerPixel);
    // The locale's decimal separator, never a group separator.
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return prefix + locale.toString(px, 'g', 7);
}

} // namespace Gestures
