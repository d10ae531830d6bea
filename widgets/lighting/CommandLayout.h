#pragma once

#include <QRectF>

// Where the command button puts its two halves and its dimmer slider, in
// twips. Pure geometry: the widget converts to pixels at its edge.
struct CommandLayoutInput
{
    double W = 0, H = 0;   // the widget's size
    bool visibleUp = true; // after BuildCmdMode
    bool visibleDown = true;
    int pressMode = 0; // 3 is the dimmer
    bool vediSlider = true;
    int sliderHeight = 0;      // fixed slider height; 0 = not used
    int percSliderHeight = 50; // percent of the widget; 0 = not used
    int configuratoreM = 0;
    double px = 15; // one screen pixel in twips, vertically
};

struct CommandLayout
{
    bool moved = false; // false: neither half is visible, nothing is placed
    QRectF up, down, slider;
    bool sliderShown = false; // the dimmer layout; otherwise the slider is hidden
    bool downOnTop = false;   // the lower half covers the slider
    int sliderValue = 0;      // dimmerSliderValue of M, only in the dimmer layout
};

CommandLayout layoutCommandButton(const CommandLayoutInput& in);

// Where the dimmer slider stands for mode M: the level the lower half sends,
// (M + 1) x 10 per cent, and 20 for M 0 (which has no level).
int dimmerSliderValue(int M);
