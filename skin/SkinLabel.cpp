#include "skin/SkinLabel.h"

#include "platform/WinColor.h"

#include <QPainter>
#include <QPainterPath>

SkinLabel::SkinLabel(QWidget* parent) : QLabel(parent)
{
    // Captions come from skins, projects and gateways: plain text, as the
    // labels they stand for show it.
    setTextFormat(Qt::PlainText);
    setAlignmentCode(0);
    applyLook();
}

void SkinLabel::setCaption(const QString& t)
{
    setText(t);
    if (m_autoSize)
        adjustSize();
}

void SkinLabel::setBackColor(quint32 c)
{
    m_backColor = c;
    applyLook();
}

void SkinLabel::setForeColor(quint32 c)
{
    m_foreColor = c;
    applyLook();
}

void SkinLabel::setBackStyle(int v)
{
    m_backStyle = v;
    applyLook();
}

void SkinLabel::setAlignmentCode(int v)
{
    m_alignment = v;
    const Qt::Alignment h = v == 1 ? Qt::AlignRight : v == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    setAlignment(h | Qt::AlignTop);
}

void SkinLabel::setAutoSize(bool on)
{
    m_autoSize = on;
    if (on)
        adjustSize();
}

void SkinLabel::applyLook()
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, WinColor::toQColor(m_foreColor));
    pal.setColor(QPalette::Window, WinColor::toQColor(m_backColor));
    setPalette(pal);
    setAutoFillBackground(m_backStyle != 0);
}

namespace {
// The rim's pixels on each side of a stroke, and the room the label keeps
// for it round its text.
constexpr double RimWidth = 1.5;
constexpr int RimRoom = 2;
} // namespace

void SkinLabel::setOutlined(bool on)
{
    if (m_outlined == on)
        return;
    m_outlined = on;
    const int m = on ? RimRoom : 0;
    setContentsMargins(m, m, m, m);
    if (m_autoSize)
        adjustSize();
    update();
}

void SkinLabel::paintEvent(QPaintEvent* e)
{
    if (!m_outlined || text().isEmpty()) {
        QLabel::paintEvent(e);
        return;
    }
    // The background (BackStyle 1) is filled by the widget itself.
    const QFontMetricsF fm(font());
    QString shown = text();
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lines = shown.split(QLatin1Char('\n'));
    const QRectF area = contentsRect();
    const double high = fm.lineSpacing() * (lines.size() - 1) + fm.height();
    double y = area.top();
    if (alignment() & Qt::AlignBottom)
        y = area.bottom() + 1 - high;
    else if (alignment() & Qt::AlignVCenter)
        y = area.top() + (area.height() - high) / 2;
    QPainterPath path;
    for (const QString& line : lines) {
        const double wide = fm.horizontalAdvance(line);
        double x = area.left();
        if (alignment() & Qt::AlignRight)
            x = area.right() + 1 - wide;
        else if (alignment() & Qt::AlignHCenter)
            x = area.left() + (area.width() - wide) / 2;
        path.addText(QPointF(x, y + fm.ascent()), font(), line);
        y += fm.lineSpacing();
    }
    const QColor ink =
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
    const QColor rim = ink.lightness() < 128 ? QColor(255, 255, 255) : QColor(0, 0, 0);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.strokePath(path, QPen(rim, 2 * RimWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.fillPath(path, ink);
}
