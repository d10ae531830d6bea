/*
 * Moves a splitter bar by dragging an outline. SplitterMouseDown grabs the mouse and fixes the
 * drag area, SplitterFormMouseMove places a rubber band at the pointer, and SplitterFormMouseUp
 * ends the drag and moves the bar itself. Pointer, area and outline are all in screen coordinates;
 * only the final position is mapped into the container. The borders keep the bar away from the
 * edges of the area.
 */
#include "skin/cSplitDDC.h"

#include <QCursor>
#include <QFrame>
#include <QMainWindow>
#include <QMenuBar>
#include <QRubberBand>

cSplitDDC::cSplitDDC()
    : m_cursor([] { return QCursor::pos(); }),
      m_moveCursor([](const QPoint& p) { QCursor::setPos(p); })
{
}

cSplitDDC::~cSplitDDC()
{
    // The band is created without a parent, so no other widget deletes it.
    delete m_band;
}

void cSplitDDC::applyPointer()
{
    if (m_bar)
        m_bar->setCursor(m_orientation == Horizontal ? Qt::SizeVerCursor : Qt::SizeHorCursor);
}

void cSplitDDC::setSplitObject(QWidget* bar)
{
    m_bar = bar;
    if (auto* frame = qobject_cast<QFrame*>(bar))
        frame->setFrameShape(QFrame::NoFrame);
    applyPointer();
}

// Replaces the borders with the defaults of the orientation, but only when a bar is set. So
// setSplitObject comes first, and borders of one's own are set after this call.
void cSplitDDC::setOrientation(int o)
{
    m_orientation = o;
    if (!m_bar)
        return;
    applyPointer();
    if (o == Horizontal)
        m_border = {0, 64, 0, 64};
    else
        m_border = {64, 0, 64, 0};
}

// Sides count from 1: left, top, right, bottom.
std::optional<int> cSplitDDC::Border(int side) const
{
    if (side < 1 || side > 4)
        return std::nullopt;
    return m_border[size_t(side - 1)];
}

bool cSplitDDC::setBorder(int side, int pixels)
{
    if (side < 1 || side > 4)
        return false;
    m_border[size_t(side - 1)] = pixels;
    return true;
}

QRect cSplitDDC::outlineFor(const QPoint& p) const
{
    // Rectangles as left, top, right, bottom with exclusive right and bottom.
    auto ltrb = [](int l, int t, int r, int b) {
        // QRect's corner points are inclusive, hence the 1 taken off.
        return QRect(QPoint(l, t), QPoint(r - 1, b - 1));
    };
    if (m_orientation == Horizontal) {
        const int left = m_area.left() + m_border[0];
        // left() + width() is the exclusive edge; QRect::right() would be one pixel less.
        const int right = m_area.left() + m_area.width() - m_border[2];
        const int top = m_area.top() + m_border[1];
        const int bottom = m_area.top() + m_area.height() - m_border[3];
        // With the area's top at 100, height 400 and borders of 64, the limits are 164 and 436. A
        // pointer at 150 gives an outline from 162 up to 167, one at 300 an outline from 298 up to
        // 302.
        if (p.y() < top)
            return ltrb(left, top - 2, right, top + 3);
        if (p.y() >= bottom)
            return ltrb(left, bottom - 2, right, bottom + 3);
        return ltrb(left, p.y() - 2, right, p.y() + 2);
    }
    const int top = m_area.top() + m_border[1];
    const int bottom = m_area.top() + m_area.height() - m_border[3];
    const int left = m_area.left() + m_border[0];
    const int right = m_area.left() + m_area.width() - m_border[2];
    if (p.x() < left)
        return ltrb(left - 2, top, left + 3, bottom);
    if (p.x() > right)
        return ltrb(right - 2, top, right + 3, bottom);
    return ltrb(p.x() - 2, top, p.x() + 2, bottom);
}

QPoint cSplitDDC::keptPointer()
{
    QPoint p = m_cursor();
    if (!m_dragging || m_confine.isEmpty() || m_confine.contains(p))
        return p;
    // The platform has no confinement of the pointer to a rectangle: the
    // pointer is put back at the nearest point inside at every move.
    const QPoint inside(qBound(m_confine.left(), p.x(), m_confine.right()),
                        qBound(m_confine.top(), p.y(), m_confine.bottom()));
    if (m_moveCursor)
        m_moveCursor(inside);
    return inside;
}

void cSplitDDC::SplitterMouseDown(QWidget* container, int, int)
{
    if (!container)
        return;
    m_container = container;
    container->grabMouse();
    // The pointer stays within the window for the rest of the drag.
    m_confine = container->isWindow()
                    ? container->frameGeometry()
                    : QRect(container->mapToGlobal(QPoint(0, 0)), container->size());
    if (auto* main = qobject_cast<QMainWindow*>(container)) {
        // The main window: what lies inside its frame below the menu bar.
        QRect client(container->mapToGlobal(QPoint(0, 0)), container->size());
        if (QMenuBar* mb =
                main->menuWidget() ? qobject_cast<QMenuBar*>(main->menuWidget()) : nullptr)
            client.setTop(client.top() + mb->height());
        // The top was moved with setTop, which keeps the bottom edge, so the menu bar's height
        // comes off the area.
        m_area = client;
    } else {
        m_area = QRect(container->mapToGlobal(QPoint(0, 0)), container->size());
        // A value other than 0 is the screen row where the area ends, itself excluded: 500 makes
        // 499 the last row.
        if (m_botton != 0)
            m_area.setBottom(m_botton - 1);
    }
    // Must be set before the call below, which does nothing outside a drag; that call shows the
    // outline at once, before the mouse has moved.
    m_dragging = true;
    m_outline = QRect();
    SplitterFormMouseMove();
}

void cSplitDDC::SplitterFormMouseMove(int, int)
{
    if (!m_dragging)
        return;
    m_outline = outlineFor(keptPointer());
    // A rubber band on top of everything stands for the outline drawn on the
    // display; moving it erases the previous one.
    if (!m_band)
        m_band = new QRubberBand(QRubberBand::Line);
    m_band->setGeometry(m_outline);
    m_band->show();
}

bool cSplitDDC::SplitterFormMouseUp(int, int)
{
    if (!m_dragging)
        return false;
    // Read while m_dragging is still set and m_confine still filled; otherwise a pointer outside
    // the window would be taken as it is.
    const QPoint released = keptPointer();
    m_dragging = false;
    m_confine = QRect();
    if (m_container)
        m_container->releaseMouse();
    if (m_band)
        m_band->hide();
    m_outline = QRect();
    QPoint p = released;
    const int minX = m_area.left() + m_border[0];
    const int maxX = m_area.left() + m_area.width() - m_border[2];
    const int minY = m_area.top() + m_border[1];
    const int maxY = m_area.top() + m_area.height() - m_border[3];
    // In an area smaller than its two borders the upper limit falls below the lower one: a width
    // of 100 with borders of 64 gives 64 and 36 from the left. qMax keeps the range valid, and the
    // lower limit wins.
    p.setX(qBound(minX, p.x(), qMax(minX, maxX)));
    p.setY(qBound(minY, p.y(), qMax(minY, maxY)));
    if (m_container)
        p = m_container->mapFromGlobal(p);
    if (m_bar) {
        // The 2 pixels match the outline, which starts 2 before the pointer. move() takes
        // coordinates of the bar's parent, so the mapped point fits a bar that is a direct child
        // of the container.
        if (m_orientation == Horizontal)
            m_bar->move(m_bar->x(), p.y() - 2);
        else
            m_bar->move(p.x() - 2, m_bar->y());
    }
    return true;
}
