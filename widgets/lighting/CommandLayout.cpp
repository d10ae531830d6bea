#include "widgets/lighting/CommandLayout.h"

#include <QtGlobal>
#include <cmath>

CommandLayout layoutCommandButton(const CommandLayoutInput& in)
{
    CommandLayout out;
    const double W = in.W;
    const double H = in.H;
    const double h2 = double(qint64(std::lround(H)) / 2);
    if (in.visibleUp && in.visibleDown) {
        out.moved = true;
        out.up = QRectF(0, 0, W, h2);
        out.down = QRectF(0, out.up.height(), W, h2);
        // An odd height: the lower half may reach one pixel below the widget.
        if (out.up.height() + out.down.height() < H)
            out.down.setHeight(out.down.height() + in.px);
    } else if (in.visibleUp) {
        out.moved = true;
        out.up = QRectF(0, 0, W, H);
    } else if (in.visibleDown && in.pressMode != 3) {
        out.moved = true;
        out.down = QRectF(0, 0, W, H);
    } else if (in.visibleDown) {
        out.moved = true;
        out.sliderShown = true;
        double sH = h2;
        if (in.percSliderHeight > 0)
            sH = double(qint64(std::lround(H * in.percSliderHeight)) / 100);
        else if (in.sliderHeight > 0)
            sH = in.sliderHeight;
        // A slider taller than the widget would leave the lower half no
        // height, or a negative one: the slider takes at most the widget.
        sH = qBound(0.0, sH, H);
        out.slider = QRectF(0, 0, W, sH);
        out.sliderValue = dimmerSliderValue(in.configuratoreM);
        if (in.vediSlider) {
            double dH = h2;
            if (in.percSliderHeight > 0)
                dH = H * (100 - in.percSliderHeight) / 100;
            else if (in.sliderHeight > 0)
                dH = H - in.sliderHeight;
            out.down = QRectF(0, sH, W, qMax(0.0, dH));
            if (out.down.top() + out.down.height() < H)
                out.down.setHeight(out.down.height() + in.px);
        } else {
            out.down = QRectF(0, 0, W, H);
            out.downOnTop = true;
        }
    }
    return out;
}

int dimmerSliderValue(int M)
{
    return M <= 0 ? 20 : (M + 1) * 10;
}
