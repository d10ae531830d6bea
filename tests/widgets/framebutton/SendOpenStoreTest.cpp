// The frame button's design-time store: its keys, what a new widget and a
// missing key give, and what a store read changes.
#include "tests/widgets/WidgetTestEnv.h"

#include "tests/skin/SkinDemo.h"

#include "platform/GSlider.h"
#include "platform/OleColor.h"
#include "platform/PropertyBag.h"
#include "platform/SMButton.h"
#include "widgets/framebutton/SendOpen.h"

#include <QFont>
#include <QPixmap>

namespace {

// The content of a new pixmap is undefined until it is filled, so without the fill two dots could
// not be compared reliably.
QPixmap dot(Qt::GlobalColor c)
{
    QPixmap p(4, 4);
    p.fill(c);
    return p;
}

// A button with every stored setting away from its default.
void setEverything(SendOpen& w)
{
    // Where the two halves have settings of the same kind, such as the captions, the pictures, the
    // pull codes 4 and 5 or the delays 7 and 150, the values differ, so a value read back into the
    // wrong half shows.
    w.setServerIp("192.168.1.35");
    w.setPwdOpen("12345");
    w.setOPENCMDdwn("*1*1*21##");
    w.setOPENCMDUp("*1*0*21##");
    w.setTagString("Hall");
    w.setMaskColor(0x00FF00);
    w.setBackColorUp(0x102030);
    w.setBackColorDown(0x405060);
    w.setCaptionUp("Up");
    w.setCaptionDown("Down");
    w.setDisablePictureUp(dot(Qt::red));
    w.setDisablePictureDown(dot(Qt::green));
    w.setDownPictureUp(dot(Qt::blue));
    w.setDownPictureDown(dot(Qt::yellow));
    w.setEnable(false);
    QFont f("DejaVu Sans");
    f.setPointSizeF(11);
    f.setItalic(true);
    w.setButtonFont(f);
    w.setMouseIcon(dot(Qt::black));
    w.setMousePointer(2);
    w.setToolTipTextUp("tip up");
    w.setToolTipTextDown("tip down");
    w.setVediSlider(false);
    w.setSeguiDimmer(false);
    w.setCMD_Doppio(true);
    w.setEnableRegDWN(true);
    w.setEnableRegUP(true);
    w.setSliderPos(1);
    w.setIsCiclicoDWN(false);
    w.setIsCiclicoUP(true);
    w.setISPULLDWN(4);
    w.setISPULLUP(5);
    w.setDelayActionDWN(7);
    w.setDelayActionUP(150);
    w.setParam1(3);
    w.setParam2(8);
    w.setIsDimmer100(true);
    // This also sets PercSliderHeight to 0, which is why the percentage has no setter call here:
    // the 0 that is stored already differs from the default of 50.
    w.setSliderHeight(400);
    w.setBackover(0x707070);
    w.setCaptionEffect(2);
    w.setPicturePosition(6);
    w.setCaptionAlign(1);
    w.setAppearance(3);
    w.setForeColor(0x0000FF);
    w.setInvisibleRunTime(true);
    w.setAddressMode(1);
    w.setSystemAddress(42);
}

} // namespace

using SendOpenStore = WidgetTest;

// Takes one set of values through widget, bag, second widget and second bag. Equal bags show that
// reading and writing agree with each other; the getters checked afterwards tie the result to the
// values first set, which equal bags alone could not do.
TEST_F(SendOpenStore, EveryKeyIsWrittenUnderItsOwnSpellingAndReadBack)
{
    SendOpen w;
    setEverything(w);
    PropertyBag bag;
    w.WriteProperties(bag);
    // The lists are compared with order and case, so a key that is added, moved or respelled fails
    // here. Some keys are spelled differently from their setters, such as IsPullDWN for
    // setISPULLDWN.
    EXPECT_EQ(bag.keys(),
              (QStringList{
                  "ServerIP",         "PwdOpen",         "OpenCMDDwn",       "OpenCMDUp",
                  "TagString",        "MaskColor",       "BackColorUp",      "BackColorDown",
                  "CaptionUp",        "CaptionDown",     "DisablePictureUp", "DisablePictureDown",
                  "DownPictureUp",    "DownPictureDown", "Enabled",          "Font",
                  "MouseIcon",        "MousePointer",    "ToolTipTextUp",    "ToolTipTextDown",
                  "Enable",           "VediSlider",      "SeguiDimmer",      "CMD_Doppio",
                  "EnableRegDWN",     "EnableRegUP",     "SliderPos",        "IsCiclicoUP",
                  "IsPullDWN",        "IsPullUP",        "DelayActionDWN",   "DelayActionUP",
                  "Param1",           "Param2",          "IsDimmer100",      "SliderHeight",
                  "PercSliderHeight", "Backover",        "CaptionEffect",    "PicturePosition",
                  "CaptionAlign",     "Appearance",      "ForeColor",        "InvisibleRunTime",
                  "AddressMode",      "SystemAddress"}));
    // The regulation switches are kept as the old numbers.
    EXPECT_EQ(bag.read("EnableRegDWN"), "-1");

    SendOpen again;
    again.ReadProperties(bag);
    PropertyBag back;
    again.WriteProperties(back);
    EXPECT_EQ(back, bag);
    // The back colours a user set come back (the store used to forget them).
    EXPECT_EQ(again.BackColorUp(), 0x102030u);
    EXPECT_EQ(again.BackColorDown(), 0x405060u);
    EXPECT_EQ(again.OPENCMDdwn(), "*1*1*21##");
    EXPECT_EQ(again.OPENCMDUp(), "*1*0*21##");
    EXPECT_FALSE(again.IsCiclicoDWN());
    EXPECT_TRUE(again.IsCiclicoUP());
    EXPECT_EQ(again.DelayActionUP(), 150);
    // "Enabled" is the halves' setting: the button itself stays enabled.
    EXPECT_FALSE(again.Enable());
    // isEnabledTo leaves the given ancestor's own state out, so false means that the half itself
    // is disabled and has not merely taken the state over from its parent.
    EXPECT_FALSE(again.cmdUp()->isEnabledTo(&again));
    EXPECT_FALSE(again.cmdDown()->isEnabledTo(&again));
    EXPECT_FALSE(again.testAttribute(Qt::WA_Disabled));
    // The tooltips of the halves are their own, not the tag's.
    EXPECT_EQ(again.ToolTipTextUp(), "tip up");
    EXPECT_EQ(again.TagString(), "Hall");
}

// A new widget and a read of an empty bag have separate defaults that must not be merged: the mask
// colour is 0 against 0xFF00FF, and the lower caption "CmdDown" against "Comando Open". The
// default frame and the slider percentage are the same in both.
TEST_F(SendOpenStore, DefaultsOfANewButtonAndOfMissingKeys)
{
    SendOpen w;
    EXPECT_EQ(w.OPENCMDdwn(), "*1*1*1##");
    EXPECT_TRUE(w.VediSlider());
    EXPECT_TRUE(w.SeguiDimmer());
    EXPECT_EQ(w.SliderPos(), 0);
    EXPECT_EQ(w.PercSliderHeight(), 50);
    EXPECT_EQ(w.MaskColor(), 0u);
    EXPECT_EQ(w.ServerIp(), "127.0.0.1");
    EXPECT_EQ(w.SystemAddress(), 1);
    EXPECT_EQ(w.CaptionUp(), "CmdUp");
    EXPECT_EQ(w.CaptionDown(), "CmdDown");
    EXPECT_EQ(w.Status(), 0);

    SendOpen read;
    read.ReadProperties(PropertyBag());
    EXPECT_EQ(read.OPENCMDdwn(), "*1*1*1##");
    EXPECT_EQ(read.SystemAddress(), 1);
    EXPECT_EQ(read.PercSliderHeight(), 50);
    EXPECT_EQ(read.MaskColor(), 0xFF00FFu);
    EXPECT_EQ(read.CaptionDown(), "Comando Open");
    EXPECT_EQ(read.ForeColor(), OleColor::GrayText);
    EXPECT_TRUE(read.Enable());

    // Reading raises no change notice; the analysis is that of the frame read.
    PropertyBag bag;
    bag.set("IsCiclicoDWN", "-1");
    bag.set("OpenCMDDwn", "*1*1*22##");
    SendOpen quiet;
    // The counter is connected before the read, so a notice raised at any point during
    // ReadProperties would be counted.
    int notices = 0;
    QObject::connect(&quiet, &SendOpen::PropertyChanged, [&notices] { ++notices; });
    quiet.ReadProperties(bag);
    EXPECT_EQ(notices, 0);
    // Destination 22 differs from the 1 in the default frame "*1*1*1##", so an analysis left over
    // from construction would fail here.
    EXPECT_EQ(quiet.analysisDown(), (FrameButton::CmdAnalysis{"1", "1", "22", "0", "", false}));
    EXPECT_EQ(quiet.OPENCMDdwn(), "*1*1*22##");
}

TEST_F(SendOpenStore, SettersClearTheOtherSliderHeightAndSetTheSliderRange)
{
    SendOpen w;
    // The fixed height and the percentage exclude each other: setting 30 percent clears the
    // height, and setting a height of 400 clears the percentage.
    w.setPercSliderHeight(30);
    EXPECT_EQ(w.SliderHeight(), 0);
    w.setSliderHeight(400);
    EXPECT_EQ(w.PercSliderHeight(), 0);
    // Setting one to 0 does not bring the other back, so both can be 0 at once. The layout then
    // gives the slider half of the height.
    w.setSliderHeight(0);
    w.setPercSliderHeight(0);
    EXPECT_EQ(w.SliderHeight(), 0);
    EXPECT_EQ(w.PercSliderHeight(), 0);

    // Both rows run on the same widget, so the second also shows that leaving hundred-level mode
    // puts back the range of 20 to 100 in steps of 10. The start of the scale has to move with the
    // minimum.
    struct Case
    {
        bool dimmer100;
        int min, max, step;
    } cases[] = {{true, 1, 100, 1}, {false, 20, 100, 10}};
    for (const Case& c : cases) {
        w.setIsDimmer100(c.dimmer100);
        EXPECT_EQ(w.slider()->min(), c.min);
        EXPECT_EQ(w.slider()->max(), c.max);
        EXPECT_EQ(w.slider()->scaleMin(), c.min);
        EXPECT_EQ(w.slider()->singleStep(), c.step);
    }

    // The tag reaches both tooltips; a half's own tooltip then changes only it.
    w.setTagString("note");
    EXPECT_EQ(w.ToolTipTextDown(), "note");
    EXPECT_EQ(w.ToolTipTextUp(), "note");
    w.setToolTipTextUp("own");
    EXPECT_EQ(w.ToolTipTextUp(), "own");
    EXPECT_EQ(w.ToolTipTextDown(), "note");

    // Setting the style gives it to both halves with the mask colour on.
    w.setUseMaskColor(false);
    EXPECT_TRUE(w.UseMaskColor());
    w.setAppearance(3);
    EXPECT_EQ(w.cmdUp()->appearance(), 3);
    EXPECT_EQ(w.cmdDown()->appearance(), 3);
    EXPECT_TRUE(w.cmdUp()->useMaskColor() && w.cmdDown()->useMaskColor());
}

// The bag is empty and no setter for colour or font is called, so the values checked on the halves
// come from the skin. It therefore has to be installed before the store is read.
TEST_F(SendOpenStore, TheSkinGivesEachHalfItsLookAndFont)
{
    ASSERT_TRUE(installBuiltDefaultSkin(binDir()));
    SendOpen w;
    w.ReadProperties(PropertyBag()); // reading the store applies the skin
    for (SMButton* half : {w.cmdUp(), w.cmdDown()}) {
        EXPECT_EQ(half->backColor(), 15920617u);
        EXPECT_EQ(half->foreColor(), 6179124u);
        // The font entries lie three levels below the node.
        EXPECT_EQ(half->font().family(), "DejaVu Sans");
        EXPECT_TRUE(half->font().bold());
    }
}
