#pragma once

#include <QRectF>

// Where the frame button puts its two halves and its slider, in twips. Pure
// geometry: the widget converts to pixels at its edge.
struct FrameButtonLayoutInput
{
    double W = 0, H = 0; // the widget's size
    bool CMD_Doppio = false;
    bool VediSlider = true;
    int SliderPos = 0;         // 0 above the button, otherwise below
    int SliderHeight = 0;      // twips; 0 = not set
    int PercSliderHeight = 50; // percent of H; 0 = not set; wins over SliderHeight
    double px = 15;            // one screen pixel in twips, vertically
};

struct FrameButtonLayout
{
    QRectF up, down, slider;
    bool upShown = false;
    bool sliderShown = false;
};

FrameButtonLayout layoutFrameButton(const FrameButtonLayoutInput& in);
