/*
 * Draws a rectangle, ellipse or rounded rectangle with optional border, background and fill, on a
 * widget that starts hidden. Setters store a value and ask for a repaint. Both the screen painting
 * and paintedRegion go through paintShape, so the region follows the same geometry as the picture.
 */
#include "widgets/devices/AlarmIcon.h"

#include <QBitmap>
#include <QImage>
#include <QPainter>
#include <algorithm>

AlarmIcon::AlarmIcon(QWidget* parent) : QWidget(parent)
{
    // Mouse events pass through to the widget beneath, so the icon does not block clicks there.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void AlarmIcon::setShape(int v)
{
    m_shape = v;
    update();
}

void AlarmIcon::setBorderColor(const QColor& v)
{
    m_borderColor = v;
    update();
}

void AlarmIcon::setBorderWidth(int v)
{
    m_borderWidth = std::clamp(v, 0, 100);
    update();
}

void AlarmIcon::setBorderStyle(int v)
{
    m_borderStyle = v;
    update();
}

void AlarmIcon::setBackStyle(int v)
{
    m_backStyle = v;
    update();
}

void AlarmIcon::setBackColor(const QColor& v)
{
    m_backColor = v;
    update();
}

void AlarmIcon::setFillStyle(int v)
{
    m_fillStyle = v;
    update();
}

void AlarmIcon::setFillColor(const QColor& v)
{
    m_fillColor = v;
    update();
}

void AlarmIcon::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paintShape(p);
}

QRegion AlarmIcon::paintedRegion() const
{
    if (size().isEmpty())
        return {};
    QImage image(size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    paintShape(p);
    p.end();
    // Moving by pos() turns the icon's own coordinates into its parent's.
    return QRegion(QBitmap::fromImage(image.createAlphaMask())).translated(pos());
}

void AlarmIcon::paintShape(QPainter& p) const
{
    p.setRenderHint(QPainter::Antialiasing);
    const int pen = m_borderStyle != 0 ? m_borderWidth : 0;
    // A pen straddles its outline, so half its width is taken off each edge to keep the border
    // inside: 100 wide with a pen of 4 leaves 2 to 98.
    QRectF r = QRectF(rect()).adjusted(pen / 2.0, pen / 2.0, -pen / 2.0, -pen / 2.0);
    // Squares and circles keep their side to the shorter one, centred.
    if (m_shape == 1 || m_shape == 3 || m_shape == 5) {
        const qreal side = std::min(r.width(), r.height());
        r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    // A border at least as wide as the shorter side leaves no area, so not even the background is
    // drawn.
    if (r.isEmpty())
        return;
    auto draw = [&](const QBrush& brush, const QPen& outline) {
        p.setBrush(brush);
        p.setPen(outline);
        const qreal round = std::min(r.width(), r.height()) / 6;
        switch (m_shape) {
        case 2:
        case 3:
            p.drawEllipse(r);
            break;
        case 4:
        case 5:
            p.drawRoundedRect(r, round, round);
            break;
        default:
            p.drawRect(r);
            break;
        }
    };
    // The background goes first: a fill of style 0 paints over it, and any other style leaves it
    // visible.
    if (m_backStyle != 0)
        draw(m_backColor, Qt::NoPen);
    const QPen outline = pen > 0 ? QPen(m_borderColor, pen) : QPen(Qt::NoPen);
    draw(m_fillStyle == 0 ? QBrush(m_fillColor) : QBrush(Qt::NoBrush), outline);
}

// The left and top percentages place the centre, not the corner: width 200 with leftPct 50 and
// widthPct 20 gives 40 wide, starting at 80.
QRectF alarmIconRect(const QSizeF& size, int leftPct, int topPct, int widthPct, int heightPct)
{
    const qreal h = size.height() * heightPct / 100.0;
    const qreal w = size.width() * widthPct / 100.0;
    return QRectF(size.width() * leftPct / 100.0 - w / 2, size.height() * topPct / 100.0 - h / 2, w,
                  h);
}
