/*
 * Keeps a control's twips beside the pixels they gave: write() stores both and moves the widget,
 * and read() returns the stored twips only while the widget still has those pixels. Each setter
 * reads, changes one value and writes.
 */
#include "platform/Twips.h"

#include <QWidget>

namespace Twips {

QRect ControlGeometry::read(const QWidget& w) const
{
    return m_set && w.geometry() == m_shown ? m_twips : fromPixels(w.geometry());
}

void ControlGeometry::write(QWidget& w, const QRect& twips)
{
    m_twips = QRect(twips.x(), twips.y(), qMax(0, twips.width()), qMax(0, twips.height()));
    m_shown = toPixels(m_twips);
    m_set = true;
    w.setGeometry(m_shown);
}

void ControlGeometry::setLeft(QWidget& w, int v)
{
    QRect r = read(w);
    // moveLeft() keeps the width; QRect::setLeft() would shift only the left edge.
    r.moveLeft(v);
    write(w, r);
}

void ControlGeometry::setTop(QWidget& w, int v)
{
    QRect r = read(w);
    r.moveTop(v);
    write(w, r);
}

void ControlGeometry::setWidth(QWidget& w, int v)
{
    QRect r = read(w);
    r.setWidth(v);
    write(w, r);
}

void ControlGeometry::setHeight(QWidget& w, int v)
{
    QRect r = read(w);
    r.setHeight(v);
    write(w, r);
}

} // namespace Twips
