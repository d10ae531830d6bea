/*
 * Keeps and draws the marks that show what is selected on a work area. The handles are child
 * widgets that turn mouse events into signals, while the frames and lines are plain records that
 * paint() draws. Positions stay in twips and become pixels only when a widget is placed, a mark is
 * drawn or an area is asked to repaint. Changing a record means repainting the place it leaves as
 * well as the place it takes. The select frame is held by the work area itself, so it is read and
 * written there.
 */
#include "page/SelectionMarks.h"

#include "page/WorkArea.h"
#include "platform/MouseCodes.h"
#include "platform/Twips.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace {

const QColor kMarkColour(255, 0, 0); // colour value 255
const QColor kGuideColour(0, 0, 128);

float toTwips(qreal pixels) { return float(pixels * Twips::PerPixel); }

// The lowest index from 1 that a map of markers does not hold.
template <class T> int lowestFree(const std::map<int, T>& m)
{
    // The map is sorted, so the first index that differs from the count marks the gap: 1, 2, 4
    // gives 3, while 1, 2 runs to the end and gives 3 as well. An empty map gives 1.
    int k = 1;
    for (const auto& [index, item] : m) {
        if (index != k)
            break;
        ++k;
    }
    return k;
}

template <class T> int findTag(const std::map<int, T>& m, const QString& tag)
{
    for (const auto& [index, item] : m)
        if (item.Tag == tag)
            return index;
    return -1;
}

QRect lineBox(const MarkLine& l)
{
    // The ends may come in either order: X1 = 300 and X2 = 100 give a box from 100 to 300. QRect
    // counts both corners as inside, so a level line still has a box one twip high.
    return QRect(QPoint(std::min(l.X1, l.X2), std::min(l.Y1, l.Y2)),
                 QPoint(std::max(l.X1, l.X2), std::max(l.Y1, l.Y2)));
}

void drawLine(QPainter& p, const MarkLine& l)
{
    p.drawLine(Twips::toPixels(l.X1), Twips::toPixels(l.Y1), Twips::toPixels(l.X2), Twips::toPixels(l.Y2));
}

void drawFrame(QPainter& p, const QRect& twips)
{
    // With a pen one pixel wide drawRect() covers one pixel more than the width and height given,
    // so both are cut by one to stay inside the rectangle.
    p.drawRect(Twips::toPixels(twips).adjusted(0, 0, -1, -1).normalized());
}

} // namespace

// -- SelectionHandle -------------------------------------------------------------

SelectionHandle::SelectionHandle(WorkArea* area, int index) : QWidget(area), m_index(index)
{
    setObjectName(QStringLiteral("shpSel%1").arg(index));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    Move(0, 0);
    // Hidden explicitly, or Qt would show the handle together with the work area.
    hide();
}

void SelectionHandle::Move(int left, int top)
{
    // The twips are kept beside the geometry, which holds whole pixels and could not give back the
    // exact value.
    m_left = left;
    m_top = top;
    setGeometry(Twips::toPixels(QRect(left, top, kSize, kSize)));
}

void SelectionHandle::setShown(bool v)
{
    setVisible(v);
    // Elements are siblings on the same work area, and one created later would otherwise cover the
    // handle.
    if (v)
        raise();
}

void SelectionHandle::setMousePointer(int v)
{
    m_pointer = v;
    MouseCodes::applyPointer(this, v);
}

void SelectionHandle::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), kMarkColour);
}

void SelectionHandle::mousePressEvent(QMouseEvent* e)
{
    emit MouseDown(m_index, MouseCodes::buttons(e->button()), MouseCodes::shift(e->modifiers()),
                   toTwips(e->position().x()), toTwips(e->position().y()));
}

void SelectionHandle::mouseMoveEvent(QMouseEvent* e)
{
    // A move has no button of its own, so the held ones are sent; a press or release sends the one
    // that changed.
    emit MouseMove(m_index, MouseCodes::buttons(e->buttons()), MouseCodes::shift(e->modifiers()),
                   toTwips(e->position().x()), toTwips(e->position().y()));
}

void SelectionHandle::mouseReleaseEvent(QMouseEvent* e)
{
    emit MouseUp(m_index, MouseCodes::buttons(e->button()), MouseCodes::shift(e->modifiers()),
                 toTwips(e->position().x()), toTwips(e->position().y()));
}

// -- SelectionMarks --------------------------------------------------------------

SelectionMarks::SelectionMarks(WorkArea* area) : QObject(area), m_area(area)
{
    for (int i = 0; i < 4; ++i) {
        m_handles[size_t(i)] = new SelectionHandle(area, i);
        // 0 and 3 size north-west to south-east, 1 and 2 north-east to south-west.
        m_handles[size_t(i)]->setMousePointer(i == 0 || i == 3 ? 8 : 6);
    }
}

SelectionHandle* SelectionMarks::shpSel(int index) const
{
    return index >= 0 && index < 4 ? m_handles[size_t(index)] : nullptr;
}

void SelectionMarks::HideHandles()
{
    for (SelectionHandle* h : m_handles)
        h->setShown(false);
}

void SelectionMarks::PlaceHandlesAround(const QRect& r)
{
    // Half of 150 is 75, so a rectangle at 1000, 500 sized 2000 by 800 puts handle 0 at 925, 425
    // and handle 3 at 2925, 1225. The far corner is x plus width, since QRect::right() is one
    // less.
    const int w = SelectionHandle::kSize / 2, h = SelectionHandle::kSize / 2;
    m_handles[0]->Move(r.x() - w, r.y() - h);
    m_handles[1]->Move(r.x() + r.width() - w, r.y() - h);
    m_handles[2]->Move(r.x() - w, r.y() + r.height() - h);
    m_handles[3]->Move(r.x() + r.width() - w, r.y() + r.height() - h);
}

void SelectionMarks::ShowHandle(int index)
{
    if (SelectionHandle* h = shpSel(index))
        h->setShown(true);
}

// m_area turns null when the work area is destroyed; an empty rectangle is returned then.
QRect SelectionMarks::SelectFrame() const { return m_area ? m_area->selectFrame() : QRect(); }

bool SelectionMarks::SelectFrameVisible() const { return m_area && m_area->selectFrameVisible(); }

void SelectionMarks::SetSelectFrame(const QRect& twips)
{
    if (m_area)
        m_area->setSelectFrame(twips, m_area->selectFrameVisible());
}

void SelectionMarks::MoveSelectFrame(int left, int top)
{
    QRect r = SelectFrame();
    r.moveTo(left, top);
    SetSelectFrame(r);
}

void SelectionMarks::ShowSelectFrame(bool visible)
{
    if (m_area)
        m_area->setSelectFrame(m_area->selectFrame(), visible);
}

void SelectionMarks::setLine(MarkLine& l, int x1, int y1, int x2, int y2)
{
    // Both calls are needed: the first clears the old place, the second paints the new one.
    dirtyLine(l);
    l.X1 = x1;
    l.Y1 = y1;
    l.X2 = x2;
    l.Y2 = y2;
    dirtyLine(l);
}

void SelectionMarks::SetLineSelect(int x1, int y1, int x2, int y2) { setLine(m_lineSelect, x1, y1, x2, y2); }

void SelectionMarks::ShowLineSelect(bool visible)
{
    m_lineSelect.Visible = visible;
    dirtyLine(m_lineSelect);
}

void SelectionMarks::SetLineH(int x1, int y1, int x2, int y2) { setLine(m_lineH, x1, y1, x2, y2); }

void SelectionMarks::SetLineV(int x1, int y1, int x2, int y2) { setLine(m_lineV, x1, y1, x2, y2); }

void SelectionMarks::ShowGuides(bool visible)
{
    m_lineH.Visible = visible;
    m_lineV.Visible = visible;
    dirtyLine(m_lineH);
    dirtyLine(m_lineV);
}

int SelectionMarks::LoadMultiFrame(const QString& tag, const QRect& twips)
{
    // An unloaded index is handed out again, so an index is good only until its marker is
    // unloaded.
    const int k = lowestFree(m_frames);
    m_frames[k] = MarkFrame{tag, twips};
    dirty(twips);
    return k;
}

int SelectionMarks::LoadMultiLine(const QString& tag, int x1, int y1, int x2, int y2)
{
    const int k = lowestFree(m_lines);
    m_lines[k] = MarkLine{tag, x1, y1, x2, y2, true};
    dirtyLine(m_lines[k]);
    return k;
}

void SelectionMarks::UnloadMultiFrame(int index)
{
    const auto it = m_frames.find(index);
    if (it == m_frames.end())
        return;
    dirty(it->second.rect);
    m_frames.erase(it);
}

void SelectionMarks::UnloadMultiLine(int index)
{
    const auto it = m_lines.find(index);
    if (it == m_lines.end())
        return;
    dirtyLine(it->second);
    m_lines.erase(it);
}

void SelectionMarks::UnloadMarkers()
{
    // Unloaded one by one instead of cleared, so that the place of each marker is repainted.
    while (!m_frames.empty())
        UnloadMultiFrame(m_frames.begin()->first);
    while (!m_lines.empty())
        UnloadMultiLine(m_lines.begin()->first);
}

int SelectionMarks::FindMultiFrame(const QString& tag) const { return findTag(m_frames, tag); }

int SelectionMarks::FindMultiLine(const QString& tag) const { return findTag(m_lines, tag); }

void SelectionMarks::MoveMultiFrame(int index, int left, int top)
{
    const auto it = m_frames.find(index);
    if (it == m_frames.end())
        return;
    dirty(it->second.rect);
    it->second.rect.moveTo(left, top);
    dirty(it->second.rect);
}

void SelectionMarks::SetMultiLine(int index, int x1, int y1, int x2, int y2)
{
    const auto it = m_lines.find(index);
    if (it != m_lines.end())
        setLine(it->second, x1, y1, x2, y2);
}

void SelectionMarks::dirty(const QRect& twips) const
{
    // Two pixels more on each side leave room for the pen's width and the rounding from twips.
    if (m_area)
        m_area->update(Twips::toPixels(twips).adjusted(-2, -2, 2, 2));
}

void SelectionMarks::dirtyLine(const MarkLine& l) const { dirty(lineBox(l)); }

void SelectionMarks::paint(QPainter& p) const
{
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kMarkColour, 1, Qt::DotLine));
    for (const auto& [index, f] : m_frames)
        drawFrame(p, f.rect);
    p.setPen(QPen(kMarkColour, 1));
    // Loaded markers are drawn without a look at Visible, which switches only the highlight and
    // the guides.
    for (const auto& [index, l] : m_lines)
        drawLine(p, l);
    if (m_lineSelect.Visible)
        drawLine(p, m_lineSelect);
    p.setPen(QPen(kGuideColour, 1, Qt::DotLine));
    if (m_lineH.Visible)
        drawLine(p, m_lineH);
    if (m_lineV.Visible)
        drawLine(p, m_lineV);
    p.restore();
}
