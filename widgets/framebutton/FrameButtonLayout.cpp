/*
 * Cuts the widget's area into full-width strips from the top down: two halves for a double
 * command, the down half alone when no slider is wanted, or the down half and a slider in the
 * order SliderPos gives. The cases are tested in that order, so a double command gets no slider
 * even with VediSlider on.
 */
#include "widgets/framebutton/FrameButtonLayout.h"

#include "skin/Twips.h"

FrameButtonLayout layoutFrameButton(const FrameButtonLayoutInput& in)
{
    FrameButtonLayout out;
    const double W = in.W, H = in.H;
    const double half = double(Twips::roundHalfEven(H) / 2);
    if (in.CMD_Doppio) {
        out.upShown = true;
        out.up = QRectF(0, 0, W, half);
        out.down = QRectF(0, half, W, half);
        // An odd height: the lower half is one pixel taller.
        if (out.up.height() + out.down.height() < H)
            out.down.setHeight(out.down.height() + in.px);
        return out;
    }
    if (!in.VediSlider) {
        out.down = QRectF(0, 0, W, H);
        return out;
    }
    out.sliderShown = true;
    const bool below = in.SliderPos != 0;
    double S = 0, B = 0;
    // The percentage wins over the twips. With H 600 and 25 percent, S is 15000 / 100 = 150 and B
    // is 600 * 75 / 100 = 450.
    if (in.PercSliderHeight >= 1) {
        S = double(Twips::roundHalfEven(H * in.PercSliderHeight) / 100);
        B = H * (100 - in.PercSliderHeight) / 100;
    } else if (in.SliderHeight >= 1) {
        S = in.SliderHeight;
        B = H - in.SliderHeight;
    } else {
        S = half;
        B = below ? H / 2 : half;
    }
    if (below) {
        out.down = QRectF(0, 0, W, B);
        out.slider = QRectF(0, B, W, S);
        if (out.slider.top() + out.slider.height() < H)
            out.slider.setHeight(S + in.px);
    } else {
        out.slider = QRectF(0, 0, W, S);
        out.down = QRectF(0, S, W, B);
        if (out.down.top() + out.down.height() < H)
            out.down.setHeight(B + in.px);
    }
    return out;
}
