#pragma once

#include <QRectF>
#include <QSizeF>

// Where the amplifier's parts lie, in twips: the volume-down button at the
// left, the state picture, the volume-up button at the right and the volume
// bar below them. Sizes 1 to 3 keep the picture at its square and grow the
// widget around it; size 4 shares the widget's own size among the parts.
struct AmpliLayout
{
    QRectF minus;   // cmdMinus
    QRectF plus;    // cmdPlus
    QRectF bar;     // pbrVolume
    QRectF picture; // the state picture
    QSizeF widget;

    // unit: the square of sizes 1 to 3, or the widget's size at 4.
    static AmpliLayout compute(const QSizeF& unit, bool freeSize);
};
