#include "skin/SkinLabel.h"

#include "platform/WinColor.h"

#include <QPainter>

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
// The room the label keeps round its text for the rim.
constexpr int RimRoom = 2;
// Where the rim's copies of the text are drawn, round each stroke: the
// neighbours of a pixel, and two pixels off along the axes.
constexpr QPoint RimSteps[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0},  {-1, 1},
                               {0, 1},   {1, 1},  {-2, 0}, {2, 0},  {0, -2}, {0, 2}};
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
    // The background (BackStyle 1) is filled by the widget itself. The text
    // is drawn as glyphs, as every label draws it, so it looks the same each
    // time it is painted.
    const QFontMetrics fm(font());
    QString shown = text();
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lines = shown.split(QLatin1Char('\n'));
    const QRect area = contentsRect();
    const int high = fm.lineSpacing() * int(lines.size() - 1) + fm.height();
    int y = area.top();
    if (alignment() & Qt::AlignBottom)
        y = area.bottom() + 1 - high;
    else if (alignment() & Qt::AlignVCenter)
        y = area.top() + (area.height() - high) / 2;
    QList<QPoint> at;
    for (const QString& line : lines) {
        const int wide = fm.horizontalAdvance(line);
        int x = area.left();
        if (alignment() & Qt::AlignRight)
            x = area.right() + 1 - wide;
        else if (alignment() & Qt::AlignHCenter)
            x = area.left() + (area.width() - wide) / 2;
        at << QPoint(x, y + fm.ascent());
        y += fm.lineSpacing();
    }
    const QColor ink =
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
    const QColor rim = ink.lightness() < 128 ? QColor(255, 255, 255) : QColor(0, 0, 0);
    QPainter p(this);
    p.setFont(font());
    p.setPen(rim);
    for (const QPoint& step : RimSteps)
        for (int i = 0; i < lines.size(); ++i)
            p.drawText(at[i] + step, lines[i]);
    p.setPen(ink);
    for (int i = 0; i < lines.size(); ++i)
        p.drawText(at[i], lines[i]);
}
