#include "skin/SkinLabel.h"

#include "platform/WinColor.h"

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
