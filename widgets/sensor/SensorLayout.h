#pragma once

#include <QRectF>
#include <QSizeF>

// Where the sensitivity bars and the presence circle of the light and
// presence sensor lie, in twips: four bars standing on one base line in the
// left half, heights 1 to 4 units, and the circle centred on the tallest bar
// in the right half. Lengths are whole pixels (multiples of tx across, ty
// down). Pure, so the geometry is tested as numbers.
struct SensorLayout
{
    QRectF bars[4];
    QRectF circle;
    bool barBorders = true; // none at the small size

    static SensorLayout compute(const QSizeF& widgetTwips, int TipoIMM, double tx, double ty);
};

// The centre of the light-level label at (leftPct, topPct) percent of the
// widget's size: its top left corner in twips.
QPointF luxLabelPosition(const QSizeF& widgetTwips, const QSizeF& labelTwips, int leftPct,
                         int topPct);
