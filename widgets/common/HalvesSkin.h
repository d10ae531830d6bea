#pragma once

#include "skin/SkinCallback.h"

#include <functional>

class GSlider;
class SMButton;

// The skin callback of the buttons made of an upper and a lower half and a
// dimmer slider (the command button, the frame button). Below the kind's
// node, "UP_BUTTON" and "DOWN_BUTTON" each hold an "SMBUTTON" whose entries
// and "STDFONT" entries go to that half; "SLIDER" holds a "GSLIDER" whose
// entries go to the slider, except its two heights, which the kind sets
// (with its layout). Tag names compare without regard to letter case.
struct HalvesSkin
{
    SMButton* up = nullptr;
    SMButton* down = nullptr;
    GSlider* slider = nullptr;
    std::function<void(int)> setPercSliderHeight;
    std::function<void(int)> setSliderHeight;

    void apply(const SkinProp& prop) const;
};
