/*
 * Checks how a window gets its outline from a picture: pixels of the mask colour are cut out and
 * the rest stay. Two helpers build small images from rows of pixel values and count the pixels of
 * a region. The first test calls RegionFromImage directly, while the others hand a picture to a
 * SkinWindow, call SetFormTrasparente and compare the resulting mask.
 */
#include "skin/ShapedWindow.h"
#include "skin/PictureBox.h"
#include "skin/SkinWindow.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {
constexpr QRgb M = 0xFFFF00FF; // magenta
QImage picture(const QList<QList<QRgb>>& rows)
{
    // The first row sets the width, so there must be at least one row and none may be longer than
    // the first.
    QImage img(rows[0].size(), rows.size(), QImage::Format_ARGB32);
    for (int y = 0; y < rows.size(); ++y)
        for (int x = 0; x < rows[y].size(); ++x)
            img.setPixel(x, y, rows[y][x]);
    return img;
}
int area(const QRegion& r)
{
    int a = 0;
    // The rectangles of a QRegion do not overlap, so the sum counts each pixel once, however the
    // region is divided.
    for (const QRect& rc : r)
        a += rc.width() * rc.height();
    return a;
}
} // namespace

TEST(ShapedWindow, RegionOfAPictureWithAMagentaHole)
{
    const QRgb w = 0xFFFFFFFF, k = 0xFF000000;
    int colour = 0xFF00FF;
    // 3 x 2 with the middle column magenta: four single pixels.
    QRegion r = RegionFromImage(picture({{w, M, k}, {k, M, w}}), colour);
    EXPECT_EQ(area(r), 4);
    EXPECT_TRUE(r.contains(QPoint(0, 0)));
    EXPECT_FALSE(r.contains(QPoint(1, 0)));
    EXPECT_FALSE(r.contains(QPoint(1, 1)));
    EXPECT_TRUE(r.contains(QPoint(2, 1))); // the run ends at the right edge
    EXPECT_EQ(r.boundingRect(), QRect(0, 0, 3, 2));

    // A hole in the middle of a larger picture.
    QImage big(10, 10, QImage::Format_RGB32);
    big.fill(Qt::darkBlue);
    for (int y = 3; y < 6; ++y)
        for (int x = 2; x < 7; ++x)
            big.setPixel(x, y, M);
    r = RegionFromImage(big, colour);
    // The hole is 5 columns by 3 rows, so 15 pixels are missing; (7, 4) is the first pixel to the
    // right of it.
    EXPECT_EQ(area(r), 100 - 15);
    EXPECT_FALSE(r.contains(QPoint(4, 4)));
    EXPECT_TRUE(r.contains(QPoint(7, 4)));

    // No magenta at all: the whole rectangle.
    QImage plain(7, 4, QImage::Format_RGB32);
    plain.fill(Qt::white);
    EXPECT_EQ(RegionFromImage(plain, colour), QRegion(0, 0, 7, 4));

    // No colour chosen: the top-left pixel's colour, written back.
    colour = 0;
    r = RegionFromImage(picture({{w, k, w}, {k, w, k}}), colour);
    EXPECT_EQ(colour, 0xFFFFFF);
    // White is cut out at (0, 0), (2, 0) and (1, 1), which leaves the three black pixels.
    EXPECT_EQ(area(r), 3);
    EXPECT_FALSE(r.contains(QPoint(0, 0)));
}

TEST(ShapedWindow, SetFormTrasparenteShapesTheWindow)
{
    SkinWindow form;
    QImage img(20, 10, QImage::Format_RGB32);
    img.fill(Qt::green);
    for (int x = 0; x < 20; ++x)
        img.setPixel(x, 0, M);
    form.picSkin()->setPicture(QPixmap::fromImage(img));
    int colour = 0xFF00FF;
    SetFormTrasparente(&form, colour);
    // The picture moves from the box to the form, which takes its size. The magenta top row is cut
    // off, so the mask starts at y = 1.
    EXPECT_TRUE(form.picSkin()->Picture().isNull());
    EXPECT_EQ(form.formPicture().size(), QSize(20, 10));
    EXPECT_EQ(form.size(), QSize(20, 10));
    EXPECT_EQ(form.mask(), QRegion(0, 1, 20, 9));
}

TEST(ShapedWindow, WindowsOfOnePictureShareItsOutlineAndAChangedPictureHasItsOwn)
{
    QImage img(20, 10, QImage::Format_RGB32);
    img.fill(Qt::green);
    for (int x = 0; x < 20; ++x)
        img.setPixel(x, 0, M);
    const QPixmap shared = QPixmap::fromImage(img);
    // Starts as a copy of shared; converting the edited image gives it a picture of its own and
    // leaves shared as it was.
    QPixmap changed = shared;
    {
        QImage other = changed.toImage();
        other.setPixel(0, 9, M);
        changed.convertFromImage(other);
    }
    const struct
    {
        QPixmap picture;
        int colourIn, colourOut;
        QRegion outline;
    } cases[] = {
        {shared, 0xFF00FF, 0xFF00FF, QRegion(0, 1, 20, 9)},
        {shared, 0xFF00FF, 0xFF00FF, QRegion(0, 1, 20, 9)},
        // No colour chosen: the top-left pixel's, given back also the second time.
        {shared, 0, 0xFF00FF, QRegion(0, 1, 20, 9)},
        {shared, 0, 0xFF00FF, QRegion(0, 1, 20, 9)},
        {shared, 0x00FF00, 0x00FF00, QRegion(0, 0, 20, 1)},
        {changed, 0xFF00FF, 0xFF00FF, QRegion(0, 1, 20, 9).subtracted(QRegion(0, 9, 1, 1))},
    };
    for (const auto& k : cases) {
        // A new window for each case, so no mask or picture remains from the one before.
        SkinWindow form;
        form.picSkin()->setPicture(k.picture);
        int colour = k.colourIn;
        SetFormTrasparente(&form, colour);
        EXPECT_EQ(colour, k.colourOut) << k.colourIn;
        EXPECT_EQ(form.mask(), k.outline) << k.colourIn;
    }
}
