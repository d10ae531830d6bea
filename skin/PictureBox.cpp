/*
 * Paints a pixmap at its own size or stretched over the widget, which takes the picture's size
 * while auto-sizing is on.
 */
#include "skin/PictureBox.h"

#include <QPainter>

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::setPicture(const QPixmap& p)
{
    m_picture = p;
    // A null picture keeps the widget's present size; paintEvent then draws nothing.
    if (m_autoSize && !p.isNull())
        resize(p.size());
    update();
}

void PictureBox::setAutoSize(bool on)
{
    m_autoSize = on;
    if (on && !m_picture.isNull())
        resize(m_picture.size());
}

void PictureBox::setStretch(bool on)
{
    m_stretch = on;
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull())
        return;
    QPainter p(this);
    if (m_stretch)
        p.drawPixmap(rect(), m_picture);
    else
        p.drawPixmap(0, 0, m_picture);
}

SkinImage::SkinImage(const QString& name, QObject* parent) : QObject(parent)
{
    setObjectName(name);
}
