/*
 * Computes the sensor's bars, circle and label position from the widget's size alone, snapping bar
 * sizes down to whole pixels.
 */
#include "widgets/sensor/SensorLayout.h"

#include <algorithm>
#include <cmath>

namespace {

double wholePixels(double twips, double perPixel)
{
    // Rounds down: 100 twips at 15 per pixel give 6 pixels, so 90.
    return std::floor(twips / perPixel) * perPixel;
}

} // namespace

SensorLayout SensorLayout::compute(const QSizeF& size, int TipoIMM, double tx, double ty)
{
    SensorLayout l;
    const double W = size.width(), H = size.height();
    const double unit = wholePixels(H * 0.8 / 12, ty);
    const double group = wholePixels(W / 2 * 0.8, tx);
    const double barWidth = wholePixels(group / 4, tx);
    const double halfW = double(qint64(W) / 2);
    l.barBorders = TipoIMM != 1;
    double left = std::max((halfW - group) / 2, 5 * tx);
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            left = l.bars[i - 1].left() + l.bars[i - 1].width() - tx; // one shared border column
        const double h = wholePixels(unit * (i + 1), ty);
        // The height cancels out, so each bar ends one unit above the widget's bottom edge.
        double top = H - h - unit;
        if (TipoIMM == 1)
            top -= 2 * ty;
        l.bars[i] = QRectF(left, top, barWidth, h);
    }
    const QRectF& tallest = l.bars[3];
    // The circle's diameter is the tallest bar at size 1, otherwise the third bar.
    const double d = TipoIMM == 1 ? tallest.height() : l.bars[2].height();
    l.circle = QRectF(halfW + (halfW - d) / 2, tallest.top() + (tallest.height() - d) / 2, d, d);
    return l;
}

QPointF luxLabelPosition(const QSizeF& w, const QSizeF& label, int leftPct, int topPct)
{
    return {w.width() * leftPct / 100.0 - label.width() / 2,
            w.height() * topPct / 100.0 - label.height() / 2};
}
