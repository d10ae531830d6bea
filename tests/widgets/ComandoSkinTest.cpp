/*
 * Checks how skin entries find their way to the parts of a command button. One test installs the
 * complete default skin and lets the widget read its settings; the other feeds SetProp single
 * entries made by entry(). The nodes above an entry decide which half or slider it belongs to, so
 * the same member name can reach different parts, or none. The second test uses one widget
 * throughout, and its height checks depend on the entries before.
 */
#include "tests/widgets/WidgetTestEnv.h"

#include "platform/GSlider.h"
#include "platform/SMButton.h"
#include "tests/skin/SkinDemo.h"
#include "widgets/lighting/ComandoZBL30.h"

namespace {
// Ancestors are given from the nearest outwards. A font entry needs all three and gets argCount 6;
// the others name two and get 5.
SkinProp entry(const char* name, int type, const char* value, const char* parent, const char* grand,
               const char* great = "")
{
    SkinProp p;
    p.NamePrp = name;
    p.TypePrp = type;
    p.ValuePrp = QString(value);
    p.ParentTag = parent;
    p.ParentParentTag = grand;
    p.ParentParentParentTag = great;
    p.argCount = *great ? 6 : 5;
    return p;
}
} // namespace

class ComandoSkin : public WidgetTest
{
};

TEST_F(ComandoSkin, TheDefaultSkinDressesBothHalvesAndTheSlider)
{
    ASSERT_TRUE(installBuiltDefaultSkin(binDir()));
    ComandoZBL30 w;
    PropertyBag bag;
    bag.set("BackColorUp", "255"); // the skin overrides the stored settings
    // These two settings make the button a dimmer, which is why the slider counts as shown at the
    // end.
    bag.set("Configuratore_SPE", "3");
    bag.set("Configuratore_M", "5");
    bag.set("Configuratore_A", "2");
    bag.set("Configuratore_PL", "3");
    w.ReadProperties(bag);
    for (SMButton* h : {w.cmdUp(), w.cmdDown()}) {
        EXPECT_EQ(h->backColor(), 15920617u) << h->objectName().toStdString();
        EXPECT_EQ(h->foreColor(), 6179124u);
        EXPECT_EQ(h->backover(), 15459292u);
        EXPECT_EQ(h->maskColor(), 16711935u);
        EXPECT_EQ(h->pictureMaskColor(), 16711935u);
        EXPECT_EQ(h->font().family(), "DejaVu Sans");
        EXPECT_TRUE(h->font().bold());
    }
    EXPECT_EQ(w.slider()->backColor(), 15920617u);
    // isShown and not isVisible: the widget itself is never shown here, so isVisible would be
    // false for its children.
    EXPECT_TRUE(w.slider()->isShown());
}

TEST_F(ComandoSkin, EntriesCountOnlyUnderTheirOwnNodes)
{
    ComandoZBL30 w;
    w.resize(60, 60);
    w.setConfiguratore_SPE(3);
    w.setConfiguratore_M(5);
    w.setConfiguratore_A(2);
    w.setConfiguratore_PL(3);
    // Node names match in any letter case. The 300 twips become 20 pixels at 15 twips each, and
    // the percentage is cleared.
    w.SetProp(entry("SliderHeight", 4, "300", "gslider", "slider"));
    EXPECT_EQ(w.SliderHeight(), 300);
    EXPECT_EQ(w.PercSliderHeight(), 0);
    EXPECT_EQ(w.slider()->height(), 20);
    w.SetProp(entry("PERCSLIDERHEIGHT", 1, "32.5", "GSLIDER", "SLIDER"));
    EXPECT_EQ(w.PercSliderHeight(), 32); // to the nearest, ties to even
    EXPECT_EQ(w.SliderHeight(), 0);
    // The parent fits but the node above it does not, so the height stays 0.
    w.SetProp(entry("SliderHeight", 4, "100", "GSLIDER", "OTHER"));
    EXPECT_EQ(w.SliderHeight(), 0);
    w.SetProp(entry("Caption", 1, "skinned", "SMBUTTON", "up_button"));
    EXPECT_EQ(w.CaptionUp(), "skinned");
    // Names neither half; the lower caption keeps its default.
    w.SetProp(entry("Caption", 1, "lost", "SMBUTTON", "MIDDLE_BUTTON"));
    EXPECT_EQ(w.CaptionDown(), "CmdDown");
    // For a font the outermost node picks the half, so the upper one stays unbold.
    w.SetProp(entry("Bold", 3, "True", "STDFONT", "SMBUTTON", "DOWN_BUTTON"));
    EXPECT_TRUE(w.cmdDown()->font().bold());
    EXPECT_FALSE(w.cmdUp()->font().bold());
    // A font under GSLIDER is not a button's font, even though UP_BUTTON stands above it.
    w.SetProp(entry("Italic", 3, "True", "STDFONT", "GSLIDER", "UP_BUTTON"));
    EXPECT_FALSE(w.cmdUp()->font().italic());
    // The right nodes do not help an unknown member: SetProp answers false.
    EXPECT_FALSE(w.SetProp(entry("NoSuchMember", 1, "x", "SMBUTTON", "UP_BUTTON")));
}
