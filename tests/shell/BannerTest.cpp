// The banner of run mode: what the skin callback does with each banner
// object, the layout of the three parts and of the anchored pictures, and the
// function buttons of the enabled companion functions.
#include "shell/Banner.h"
#include "app/AppState.h"
#include "platform/SMButton.h"
#include "skin/SkinLabel.h"
#include "tests/common/TestEnv.h"

#include <QDir>
#include <QImage>

namespace {

// Builds the record the skin callback receives. Object number 0 stands for a property without an
// object and gives an argCount of 5, any other number gives 7.
SkinProp prop(const char* name, int type, const QString& value, const char* parent,
              const char* grandparent, int object = 0, const char* image = "")
{
    SkinProp p;
    p.NamePrp = QLatin1String(name);
    p.TypePrp = type;
    p.ValuePrp = value;
    p.ParentTag = QLatin1String(parent);
    p.ParentParentTag = QLatin1String(grandparent);
    p.ID_OBJECT = object;
    p.MyImage = QLatin1String(image);
    p.argCount = object ? 7 : 5;
    return p;
}

// A property of a banner object, as the skin's object list gives it.
SkinProp objectProp(int object, const char* name, int type, const QString& value,
                    const char* image = "")
{
    // The two tags are the same for every object; only the number tells the callback which one is
    // meant.
    return prop(name, type, value, "PROPERTY_OBJECT_1", "OBJECT_1", object, image);
}

} // namespace

class BannerTest : public TestHome
{
protected:
    // The core is started before the skin folder's path is used, and the folder is made before the
    // pictures, since QImage::save creates no directories. The widths 300, 16 and 260 differ, so a
    // position shows which part it was reckoned from.
    void SetUp() override
    {
        TestHome::SetUp();
        startProgramCore();
        QDir().mkpath(gl().glSkinFolder);
        picture("sx.png", 300, 65, Qt::red);
        picture("mid.png", 16, 65, Qt::green);
        picture("dx.png", 260, 65, Qt::blue);
        banner.resize(1000, 65);
    }
    static void picture(const char* name, int w, int h, Qt::GlobalColor c)
    {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(c);
        img.save(gl().glSkinFolder + "/" + name);
    }
    // Gives each of the three parts its picture, from which the left and right parts take the
    // widths used in the layout tests.
    void parts()
    {
        banner.SetProp(prop("PICTURE", 5, "sx.png", "BACKGROUND", "SX_PART"));
        banner.SetProp(prop("PICTURE", 5, "mid.png", "BACKGROUND", "MID_PART"));
        banner.SetProp(prop("PICTURE", 5, "dx.png", "BACKGROUND", "DX_PART"));
    }

    BannerStrip banner;
};

TEST_F(BannerTest, TheLinkPicturesShowForAnyPropertyAndTakeOnlyTheirGeometry)
{
    // Skin values are in pixels and the controls in twips, so 14 becomes 14 * 15 = 210.
    banner.SetProp(objectProp(37, "TOP", 7, "14"));
    EXPECT_FALSE(banner.imgLNKQV->isHidden());
    EXPECT_EQ(banner.imgLNKQV->Top(), 210);
    const qint64 own = banner.imgLNKLorvani->Picture().cacheKey();
    banner.SetProp(objectProp(38, "Picture", 5, "sx.png"));
    EXPECT_FALSE(banner.imgLNKLorvani->isHidden());
    // An equal cacheKey means that the same image is still held, not merely one that looks like
    // it.
    EXPECT_EQ(banner.imgLNKLorvani->Picture().cacheKey(), own); // the program's picture stays
    // Shown by the skin, left alone by ShowLinkImages(true).
    banner.ShowLinkImages(true);
    EXPECT_FALSE(banner.imgLNKQV->isHidden());
    banner.ShowLinkImages(false);
    EXPECT_TRUE(banner.imgLNKQV->isHidden());
    EXPECT_TRUE(banner.imgLNKLorvani->isHidden());
}

// The skin gives the offset in pixels and the part's name in the image argument, which ends up in
// Tag. Until the banner is arranged, Left holds just the offset, 10 * 15 = 150. saveSkinOffsets
// has to come first, because ArrangeBannerLinks then replaces Left by the part's left plus the
// offset.
TEST_F(BannerTest, AnAnchoredPictureKeepsItsOffsetFromItsPart)
{
    parts();
    banner.SetProp(objectProp(38, "LEFT_ALIGNMENTOIMG", 6, "10", "DX_PART"));
    EXPECT_EQ(banner.imgLNKLorvani->Left(), 150);
    EXPECT_EQ(banner.imgLNKLorvani->Tag(), "DX_PART");
    banner.SetProp(objectProp(91, "LEFT_ALIGNMENTOIMG", 6, "-50", "DX_PART"));
    banner.saveSkinOffsets();
    banner.ArrangeBanner();
    banner.ArrangeBannerLinks();
    // The right part ends at the banner's right edge: 740 * 15 = 11100 twips.
    const int dxLeft = (1000 - 260) * 15;
    EXPECT_EQ(banner.imgBannerDx->Left(), dxLeft);
    EXPECT_EQ(banner.imgBannerCenter->Left(), 300 * 15);
    EXPECT_EQ(banner.imgBannerCenter->Width(), dxLeft - 300 * 15);
    EXPECT_EQ(banner.imgLNKLorvani->Left(), dxLeft + 150);
    EXPECT_EQ(banner.functionButton(91)->left(), dxLeft - 750);
    // A wider window moves them with the part.
    banner.resize(1200, 65);
    banner.ArrangeBanner();
    banner.ArrangeBannerLinks();
    // 940 * 15 + 150 = 14250: the saved offset is added to the new edge, not to the earlier
    // position 11250.
    EXPECT_EQ(banner.imgLNKLorvani->Left(), (1200 - 260) * 15 + 150);
}

// At 400 pixels the outer parts, 300 and 260 wide, leave -160 for the middle, so its width from
// the 1000 pixel layout is kept.
TEST_F(BannerTest, ANarrowWindowKeepsTheMiddlePartsWidth)
{
    parts();
    banner.ArrangeBanner();
    const int width = banner.imgBannerCenter->Width();
    banner.resize(400, 65);
    banner.ArrangeBanner();
    EXPECT_EQ(banner.imgBannerCenter->Width(), width);
}

// Type, parent and grandparent must all fit. The first three calls each have one of them wrong and
// leave the picture null.
TEST_F(BannerTest, OnlyABackgroundPictureOfTypeFiveChangesAPart)
{
    banner.SetProp(prop("PICTURE", 4, "sx.png", "BACKGROUND", "SX_PART"));
    EXPECT_TRUE(banner.imgBannerSx->Picture().isNull());
    banner.SetProp(prop("PICTURE", 5, "sx.png", "BACKGROUND", "TAB"));
    banner.SetProp(prop("PICTURE", 5, "sx.png", "OTHER", "SX_PART"));
    EXPECT_TRUE(banner.imgBannerSx->Picture().isNull());
    // Any object number the callback does not know counts as background.
    SkinProp p = prop("PICTURE", 5, "sx.png", "BACKGROUND", "SX_PART");
    // Set afterwards, so argCount stays 5 as for a property without an object.
    p.ID_OBJECT = 39;
    banner.SetProp(p);
    EXPECT_EQ(banner.imgBannerSx->Picture().size(), QSize(300, 65));
    EXPECT_EQ(banner.imgBannerSx->Width(), 300 * 15);
}

TEST_F(BannerTest, TheGatewayButtonCopiesItsPictureAsPressedFunctionButtonsDoNot)
{
    banner.SetProp(objectProp(93, "PICTURE", 5, "sx.png"));
    ASSERT_TRUE(banner.functionButton(93));
    EXPECT_FALSE(banner.functionButton(93)->picture().isNull());
    EXPECT_TRUE(banner.functionButton(93)->downPicture().isNull());
    banner.SetProp(objectProp(91, "PICTURE", 5, "dx.png"));
    // Equal keys show that both states share one image; object 93 above got no pressed picture at
    // all.
    EXPECT_EQ(banner.functionButton(91)->downPicture().cacheKey(),
              banner.functionButton(91)->picture().cacheKey());
    // The first property of an object makes its button, hidden.
    EXPECT_FALSE(banner.functionButton(95));
    // functionButton gives null until the first property arrives. The button then exists, with its
    // left at 506 * 15 = 7590 twips, but stays hidden.
    banner.SetProp(objectProp(95, "LEFT", 6, "506"));
    ASSERT_TRUE(banner.functionButton(95));
    EXPECT_TRUE(banner.functionButton(95)->isHidden());
    EXPECT_EQ(banner.functionButton(95)->left(), 506 * 15);
}

TEST_F(BannerTest, FontsGoToTheButtonsAndTheLabelNotToTheAlarmPicture)
{
    banner.SetProp(prop("Bold", 3, "True", "STDFONT", "Caption", 86));
    banner.SetProp(prop("Size", 4, "13", "STDFONT", "Caption", 89));
    EXPECT_TRUE(banner.smbutton[0]->font().bold());
    EXPECT_EQ(banner.lblPausa->font().pointSizeF(), 13.0);
    // The same property is ignored for object 90 under STDFONT, but taken as 40 * 15 = 600 twips
    // under the object's own tag.
    banner.SetProp(prop("Width", 6, "40", "STDFONT", "Caption", 90));
    EXPECT_NE(banner.imgAllarm->Width(), 600);
    banner.SetProp(objectProp(90, "Width", 6, "40"));
    EXPECT_EQ(banner.imgAllarm->Width(), 600);
}

// Buttons are handed out from 92 upwards to the enabled functions, and the tag keeps the
// function's index. A button's number therefore does not tell its function: once function 0 is
// off, 92 stands for function 1.
TEST_F(BannerTest, FunctionButtonsFollowTheEnabledFunctionsInOrder)
{
    for (int i : {92, 93, 94})
        banner.SetProp(objectProp(i, "LEFT", 6, QString::number(300 + i)));
    banner.SetProp(objectProp(91, "PICTURE", 5, "dx.png"));
    AppState& st = gl();
    st.glMonitorFunctions[0] = 1;
    st.glMonitorFunctions[1] = 1;
    banner.BuildFunctionBar();
    EXPECT_EQ(banner.functionButton(92)->tag(), "0");
    EXPECT_EQ(banner.functionButton(92)->toolTip(), st.glAppConfig.GetFunctionName(0));
    EXPECT_EQ(banner.functionButton(93)->tag(), "1");
    EXPECT_FALSE(banner.functionButton(92)->isHidden());
    EXPECT_FALSE(banner.functionButton(93)->isHidden());
    EXPECT_TRUE(banner.functionButton(94)->isHidden());
    EXPECT_FALSE(banner.functionButton(91)->isHidden());

    // Hidden by hand, so that a button visible afterwards was shown by the second
    // BuildFunctionBar.
    for (int i : {92, 93})
        banner.functionButton(i)->hide();
    st.glMonitorFunctions[0] = 0;
    banner.BuildFunctionBar();
    EXPECT_EQ(banner.functionButton(92)->tag(), "1");
    EXPECT_FALSE(banner.functionButton(92)->isHidden());
    EXPECT_TRUE(banner.functionButton(93)->isHidden());
}
