/*
 * Routes one skin entry to the part its parent tags name. The nearest tag gives the kind of
 * target, the tags above it which half or slider is meant. A chain that fits none of these is
 * dropped silently, as is an entry for a half that is null.
 */
#include "widgets/common/HalvesSkin.h"

#include "app/AppState.h"
#include "platform/GSlider.h"
#include "platform/SMButton.h"
#include "platform/TextNumber.h"
#include "skin/SkinFont.h"
#include "skin/SkinSetters.h"

#include <cmath>

void HalvesSkin::apply(const SkinProp& prop) const
{
    const QString parent = prop.ParentTag.toUpper();
    const QString grand = prop.ParentParentTag.toUpper();
    const QString& folder = gl().glSkinFolder;
    auto half = [this](const QString& tag) -> SMButton* {
        if (tag == QLatin1String("UP_BUTTON"))
            return up;
        if (tag == QLatin1String("DOWN_BUTTON"))
            return down;
        return nullptr;
    };
    if (parent == QLatin1String("SMBUTTON")) {
        if (SMButton* h = half(grand))
            SetPropByType(h, prop.NamePrp, prop.ValuePrp, prop.TypePrp, folder);
    } else if (parent == QLatin1String("GSLIDER") && grand == QLatin1String("SLIDER")) {
        const QString name = prop.NamePrp.toUpper();
        // Under the default rounding mode a tie goes to the even number: 12.5 gives 12, 13.5 gives
        // 14.
        const int whole = int(std::nearbyint(TextNumber::leadingNumber(prop.ValuePrp.toString())));
        // A height whose function is not set falls through to the slider like its other entries.
        if (name == QLatin1String("PERCSLIDERHEIGHT") && setPercSliderHeight)
            setPercSliderHeight(whole);
        else if (name == QLatin1String("SLIDERHEIGHT") && setSliderHeight)
            setSliderHeight(whole);
        else if (slider)
            SetPropByType(slider, prop.NamePrp, prop.ValuePrp, prop.TypePrp, folder);
    } else if (parent == QLatin1String("STDFONT") && grand == QLatin1String("SMBUTTON")) {
        // Font entries sit one level deeper, so the half's tag is one parent further up.
        if (SMButton* h = half(prop.ParentParentParentTag.toUpper())) {
            SkinFont font(h);
            SetPropByType(&font, prop.NamePrp, prop.ValuePrp, prop.TypePrp, folder);
        }
    }
}
