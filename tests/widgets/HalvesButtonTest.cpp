// The look the two-halves buttons (the command button, the frame button)
// pass to their halves: what both do alike, and where each kind keeps its
// own manner. A skin may dress the halves apart, so the half a setting is
// read and stored from shows in the property window and in the files.
#include "tests/widgets/WidgetTestEnv.h"

#include "platform/OleColor.h"
#include "platform/SMButton.h"
#include "widgets/common/StoreValues.h"
#include "widgets/framebutton/SendOpen.h"
#include "widgets/lighting/ComandoZBL30.h"

#include <QFont>
#include <QPixmap>

namespace {

// What sets a kind apart.
struct Manner
{
    bool lowerLeads;         // shared settings are read and stored from the lower half
    bool appearanceOfHalf;   // Appearance reads the upper half's style
    bool styleMasksUpper;    // a style set gives the upper half the mask colours too
    bool emptyPictureClears; // an empty picture path takes the picture away
};

constexpr Manner kCommand{true, true, true, false};
constexpr Manner kFrame{false, false, false, true};

template <class W> void sharedLookComesFromTheLeadingHalf(const Manner& m)
{
    W w;
    SMButton* up = w.cmdUp();
    SMButton* down = w.cmdDown();
    SMButton* lead = m.lowerLeads ? down : up;
    // Halves dressed apart, as a skin may dress them.
    QFont upFont("DejaVu Sans");
    upFont.setPointSizeF(9);
    QFont downFont("DejaVu Serif");
    downFont.setPointSizeF(13);
    downFont.setBold(true);
    up->setButtonFont(upFont);
    down->setButtonFont(downFont);
    up->setBackover(0x111111);
    down->setBackover(0x222222);
    up->setCaptionEffect(1);
    down->setCaptionEffect(2);
    up->setPicturePosition(0);
    down->setPicturePosition(8);
    up->setCaptionAlign(2);
    down->setCaptionAlign(6);
    up->setForeColor(0x333333);
    down->setForeColor(0x444444);
    up->setMousePointer(2);
    down->setMousePointer(11);
    up->setEnabled(false);

    EXPECT_EQ(w.Backover(), lead->backover());
    EXPECT_EQ(w.CaptionEffect(), lead->captionEffect());
    EXPECT_EQ(w.PicturePosition(), lead->picturePosition());
    EXPECT_EQ(w.Font(), lead->font());
    EXPECT_EQ(w.FontName(), lead->font().family());
    EXPECT_EQ(w.FontBold(), lead->font().bold());
    EXPECT_DOUBLE_EQ(w.FontSize(), lead->font().pointSizeF());
    EXPECT_EQ(w.MousePointer(), lead->mousePointer());
    // The caption position and the fore colour are the upper half's in both.
    EXPECT_EQ(w.CaptionAlign(), 2);
    EXPECT_EQ(w.ForeColor(), 0x333333u);

    PropertyBag bag;
    w.WriteProperties(bag);
    EXPECT_EQ(bag.readColor("Backover", OleColor::ButtonFace), lead->backover());
    EXPECT_EQ(bag.readInt("CaptionEffect", 0), lead->captionEffect());
    EXPECT_EQ(bag.readInt("PicturePosition", 4), lead->picturePosition());
    EXPECT_EQ(bag.read("Font"), StoreValues::fontText(lead->font()));
    EXPECT_EQ(bag.readInt("MousePointer", 0), lead->mousePointer());
    EXPECT_EQ(bag.readBool("Enabled", true), lead->isEnabledTo(&w));
    EXPECT_EQ(bag.readInt("CaptionAlign", 4), 2);
    EXPECT_EQ(bag.readColor("ForeColor", OleColor::GrayText), 0x333333u);

    // A font set goes to both halves.
    w.setFontItalic(true);
    EXPECT_TRUE(up->font().italic() && down->font().italic());
    w.setCaptionEffect(3);
    EXPECT_EQ(up->captionEffect(), 3);
    EXPECT_EQ(down->captionEffect(), 3);
}

template <class W> void styleAndPicturesKeepTheKindsManner(const Manner& m, const QString& png)
{
    constexpr quint32 silver = 0xC0C0C0;
    PropertyBag in;
    in.set("MaskColor", "65280");
    in.set("Appearance", "3");
    W w;
    w.ReadProperties(in); // into the fields only: the halves keep their style and mask
    ASSERT_EQ(w.cmdUp()->maskColor(), silver);
    ASSERT_NE(w.cmdUp()->appearance(), 3);
    EXPECT_EQ(w.Appearance(), m.appearanceOfHalf ? w.cmdUp()->appearance() : 3);

    w.setAppearance(2);
    EXPECT_EQ(w.Appearance(), 2);
    for (SMButton* h : {w.cmdUp(), w.cmdDown()}) {
        EXPECT_EQ(h->appearance(), 2);
        EXPECT_TRUE(h->useMaskColor());
    }
    EXPECT_EQ(w.cmdDown()->maskColor(), 0x00FF00u);
    EXPECT_EQ(w.cmdDown()->pictureMaskColor(), 0x00FF00u);
    const quint32 upperMask = m.styleMasksUpper ? 0x00FF00u : silver;
    EXPECT_EQ(w.cmdUp()->maskColor(), upperMask);
    EXPECT_EQ(w.cmdUp()->pictureMaskColor(), upperMask);

    w.setPictureUp(png);
    ASSERT_FALSE(w.cmdUp()->picture().isNull());
    w.setPictureUp(png + ".missing"); // kept, and the path too
    EXPECT_FALSE(w.cmdUp()->picture().isNull());
    EXPECT_EQ(w.PictureUp(), png + ".missing");
    w.setPictureUp(QString());
    EXPECT_EQ(w.cmdUp()->picture().isNull(), m.emptyPictureClears);
    EXPECT_EQ(w.PictureUp(), QString());
}

} // namespace

class TwoHalves : public WidgetTest
{
protected:
    QString picture()
    {
        const QString path = this->path("half.png");
        QPixmap p(6, 6);
        p.fill(Qt::blue);
        p.save(path);
        return path;
    }
};

TEST_F(TwoHalves, TheSharedLookIsReadAndStoredFromEachKindsLeadingHalf)
{
    sharedLookComesFromTheLeadingHalf<ComandoZBL30>(kCommand);
    sharedLookComesFromTheLeadingHalf<SendOpen>(kFrame);
}

TEST_F(TwoHalves, StyleAndPictureFilesKeepEachKindsManner)
{
    const QString png = picture();
    styleAndPicturesKeepTheKindsManner<ComandoZBL30>(kCommand, png);
    styleAndPicturesKeepTheKindsManner<SendOpen>(kFrame, png);
}
