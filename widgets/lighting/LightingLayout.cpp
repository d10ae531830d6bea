#include "widgets/lighting/LightingLayout.h"

#include <cmath>

namespace LightingLayout {

double pictureSide(int TipoIMM)
{
    switch (TipoIMM) {
    case 1:
        return 40 * TwipsPerPixel;
    case 2:
        return 60 * TwipsPerPixel;
    case 3:
        return 80 * TwipsPerPixel;
    default:
        return 0;
    }
}

ActuatorLayout layoutActuator(const ActuatorInput& in)
{
    ActuatorLayout out;
    QSizeF pic = in.lastPicture;
    if (in.TipoIMM >= 1 && in.TipoIMM <= 3) {
        pic = QSizeF(pictureSide(in.TipoIMM), pictureSide(in.TipoIMM));
    } else if (in.TipoIMM == 4) {
        pic = in.current;
        if (in.levelBar)
            pic.setHeight(in.current.height() - LevelBarHeight);
    }
    out.picture = pic;
    out.size = in.current;
    if (!in.levelBar) {
        if (!in.inAlarm) {
            out.setHeight = out.setWidth = true;
            out.size = pic;
        }
        return out;
    }
    out.bar = QRectF(0, pic.height(), pic.width(), LevelBarHeight);
    out.setWidth = true;
    out.size.setWidth(pic.width());
    if (!in.inAlarm) {
        out.setHeight = true;
        out.size.setHeight(LevelBarHeight + pic.height());
    }
    return out;
}

namespace {

// One direction of the shutter's layout (across by SL, down by ST).
struct Axis
{
    double extent; // the widget's width or height
    double picturePos, pictureExtent;
    double stopPos, stopExtent;
};

// Free size: the widget keeps its extent and the stop button, `size`
// percent as large as the rest, is taken out of it. `pos` 100 puts it at the
// far end beside the picture, 0 at the near end over the picture, any other
// value at the near end with the picture moved on by |pos| percent of its
// reduced extent.
Axis freeAxis(double whole, int size, int pos)
{
    Axis a{whole, 0, whole, 0, size == 100 ? whole : whole - whole / (1 + size / 100.0)};
    if (pos == 100) {
        a.stopPos = whole - a.stopExtent;
        a.pictureExtent = whole - a.stopExtent;
    } else if (pos != 0) {
        a.pictureExtent = whole - a.stopExtent;
        a.picturePos = std::abs(pos) / 100.0 * a.pictureExtent;
    }
    return a;
}

// Fixed sizes: the picture keeps its extent and the widget grows to hold the
// stop button, which starts at `pos` percent of the picture; a negative
// `pos` puts the stop button at the near end and moves the picture on.
Axis fixedAxis(double whole, int size, int pos)
{
    Axis a{whole, 0, whole, 0, whole * size / 100.0};
    const double share = std::abs(pos) / 100.0;
    if (pos >= 0) {
        const float reach = float(share * whole + whole * size / 100.0);
        if (reach > whole)
            a.extent = reach;
        a.stopPos = whole * pos / 100.0;
    } else {
        a.picturePos = share * whole;
        a.extent = share * whole + whole;
    }
    return a;
}

} // namespace

ShutterLayout layoutShutter(const ShutterInput& in)
{
    ShutterLayout out;
    double W = 0, H = 0;
    if (in.TipoIMM >= 1 && in.TipoIMM <= 3) {
        W = H = pictureSide(in.TipoIMM);
    } else if (in.TipoIMM == 4) {
        W = in.current.width();
        H = in.current.height();
    }
    out.stopVisible = in.Azionabile;
    if (!in.Azionabile) {
        out.picture = QRectF(0, 0, W, H);
        out.size = QSizeF(W, H);
        return out;
    }
    const bool free = in.TipoIMM == 4;
    const Axis x = free ? freeAxis(W, in.SW, in.SL) : fixedAxis(W, in.SW, in.SL);
    const Axis y = free ? freeAxis(H, in.SH, in.ST) : fixedAxis(H, in.SH, in.ST);
    out.picture = QRectF(x.picturePos, y.picturePos, x.pictureExtent, y.pictureExtent);
    out.stop = QRectF(x.stopPos, y.stopPos, x.stopExtent, y.stopExtent);
    out.size = QSizeF(x.extent, y.extent);
    return out;
}

} // namespace LightingLayout
