#include "widgets/sound/AmpliLayout.h"

AmpliLayout AmpliLayout::compute(const QSizeF& unit, bool freeSize)
{
    const double W = unit.width(), H = unit.height();
    AmpliLayout l;
    if (!freeSize) {
        // The picture keeps its size: half a unit of button each side, a
        // third of a unit of bar below.
        l.minus = QRectF(0, 0, W / 2, H);
        l.plus = QRectF(l.minus.width() + l.minus.left() + W, 0, l.minus.width(), l.minus.height());
        l.bar = QRectF(0, l.plus.height() + l.plus.top(), l.minus.width() + l.plus.width() + W,
                       l.minus.height() / 3);
        l.widget = QSizeF(l.bar.width(), H + l.bar.height());
        l.picture = QRectF(l.minus.width(), 0, W, l.minus.height());
        return l;
    }
    // The widget keeps its size: the bar takes the lowest third, the buttons
    // a quarter of the width each, the picture the half between them.
    const double barHeight = H / 3;
    l.minus = QRectF(0, 0, W / 4, H - barHeight);
    l.plus = QRectF(W - l.minus.left() - l.minus.width(), 0, l.minus.width(), l.minus.height());
    l.bar = QRectF(0, l.plus.height() + l.plus.top(), W, barHeight);
    l.widget = QSizeF(W, H);
    l.picture = QRectF(l.minus.width(), 0, W / 2, l.minus.height());
    return l;
}
