#include "skin/ShapedWindow.h"

#include "skin/PictureBox.h"
#include "skin/SkinWindow.h"

#include <QApplication>
#include <QBitmap>
#include <QCursor>
#include <QHash>

namespace {
quint32 winColorOf(QRgb p)
{
    return quint32(qRed(p)) | (quint32(qGreen(p)) << 8) | (quint32(qBlue(p)) << 16);
}
} // namespace

QRegion RegionFromImage(const QImage& picture, int& transparentColor)
{
    if (picture.isNull())
        return {};
    const QImage img = picture.convertToFormat(QImage::Format_ARGB32);
    if (transparentColor < 1) {
        const QRgb corner = img.pixel(0, 0);
        transparentColor = int(winColorOf(corner));
    }
    const quint32 key = quint32(transparentColor) & 0xFFFFFFu;
    // One mask bit per pixel, then one region: the runs of opaque pixels of
    // every row, which is what scanning row by row and uniting the runs gives.
    QImage mask(img.size(), QImage::Format_MonoLSB);
    mask.setColorCount(2);
    mask.setColor(0, qRgb(255, 255, 255));
    mask.setColor(1, qRgb(0, 0, 0));
    mask.fill(0);
    // The bits are set in place: a call per pixel would cost more than the
    // rest of the region together.
    const int w = img.width();
    const qsizetype maskStride = mask.bytesPerLine();
    uchar* maskBits = mask.bits();
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        uchar* bits = maskBits + y * maskStride;
        for (int x = 0; x < w; ++x) {
            const QRgb p = line[x];
            if (qAlpha(p) != 0 && winColorOf(p) != key)
                bits[x >> 3] |= uchar(1u << (x & 7)); // least significant bit first
        }
    }
    return QRegion(QBitmap::fromImage(mask));
}

QRegion RegionFromPicture(const PictureBox* picture, int& transparentColor)
{
    if (!picture)
        return {};
    return RegionFromImage(picture->Picture().toImage(), transparentColor);
}

QRegion WindowOutline(const QPixmap& picture, int& transparentColor)
{
    // The windows of one kind share their skin picture (one pixmap a file),
    // and every run start makes the consoles of every gateway: the outline
    // of a picture in a colour is worked out once, as scanning every pixel
    // would cost more than making the window.
    struct Outline
    {
        QRegion region;
        int colour = 0;
    };
    static QHash<QPair<qint64, int>, Outline> outlines;
    const QPair<qint64, int> key(picture.cacheKey(), transparentColor);
    if (const auto it = outlines.constFind(key); it != outlines.constEnd()) {
        transparentColor = it->colour;
        return it->region;
    }
    if (outlines.size() >= 64)
        outlines.clear();
    Outline o;
    o.colour = transparentColor;
    o.region = RegionFromImage(picture.toImage(), o.colour);
    outlines.insert(key, o);
    transparentColor = o.colour;
    return o.region;
}

void SetFormTrasparente(SkinWindow* form, int& transparentColor)
{
    if (!form)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    PictureBox* box = form->picSkin();
    const QPixmap picture = box->Picture();
    form->setFormPicture(picture);
    if (!picture.isNull()) {
        form->resize(picture.size());
        form->setMask(WindowOutline(picture, transparentColor));
    }
    box->setPicture(QPixmap());
    QApplication::restoreOverrideCursor();
}
