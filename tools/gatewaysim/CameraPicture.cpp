/*
 * Draws the whole picture first and derives a zoomed one from it: the area for the zoom code is
 * cut out and scaled back to full size, and the yellow label is drawn after that, so it is not
 * enlarged. The result is encoded to JPEG in memory. The time comes from the caller and no state
 * is kept between calls.
 */
#include "tools/gatewaysim/CameraPicture.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPainter>

namespace {

constexpr int W = 320;
constexpr int H = 240;

QImage fullPicture(const QString& camera, const QDateTime& now)
{
    QImage img(W, H, QImage::Format_RGB32);
    // Consecutive numbers lie 67 degrees of hue apart: 4000 gives 160, 4001 gives 227. Text that
    // is not a number counts as 0.
    const int n = camera.left(4).toInt();
    const QColor base = QColor::fromHsv((n * 67) % 360, 120, 150);
    img.fill(base);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A grid of the 4 x 4 cells the console steers with.
    p.setPen(QPen(base.lighter(140), 1));
    for (int i = 1; i < 4; ++i) {
        p.drawLine(i * W / 4, 0, i * W / 4, H);
        p.drawLine(0, i * H / 4, W, i * H / 4);
    }
    const qint64 ms = now.time().msecsSinceStartOfDay();
    const int bar = int((ms % 4000) * W / 4000);
    p.fillRect(bar, H - 14, 24, 8, Qt::white);
    QFont big(QStringLiteral("DejaVu Sans"), 22, QFont::Bold);
    p.setFont(big);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 50, W, 40), Qt::AlignCenter, QStringLiteral("Camera ") + camera);
    QFont clock(QStringLiteral("DejaVu Sans Mono"), 18, QFont::Bold);
    p.setFont(clock);
    p.drawText(QRect(0, 110, W, 40), Qt::AlignCenter,
               now.time().toString(QStringLiteral("HH:mm:ss.")) +
                   QString::number(now.time().msec() / 100));
    return img;
}

// The part of the picture a zoom shows: a cell code's quarter around that
// cell, the centre for 120.
QRect zoomArea(int zoom)
{
    // Tested first, because the digit arithmetic below would read 120 as column 2, row 0.
    if (zoom == 120)
        return QRect(W / 4, H / 4, W / 2, H / 2);
    const int col = zoom / 10 % 10;
    const int row = zoom % 10;
    // Code 23 is column 2, row 3: x = 80 - 40 = 40, y = 120 - 30 = 90. The clamp keeps edge cells
    // inside the picture; for 11, -40 and -30 become 0.
    const int x = qBound(0, (col - 1) * W / 4 - W / 8, W / 2);
    const int y = qBound(0, (row - 1) * H / 4 - H / 8, H / 2);
    return QRect(x, y, W / 2, H / 2);
}

} // namespace

QByteArray cameraPictureJpeg(const GatewayState::Video& video, const QDateTime& now)
{
    QImage img = fullPicture(video.camera, now);
    if (video.zoom != 0) {
        img = img.copy(zoomArea(video.zoom)).scaled(W, H);
        QPainter p(&img);
        p.setPen(Qt::yellow);
        p.setFont(QFont(QStringLiteral("DejaVu Sans"), 10, QFont::Bold));
        p.drawText(8, 18, QStringLiteral("ZOOM %1").arg(video.zoom));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "JPG", 80);
    return bytes;
}
