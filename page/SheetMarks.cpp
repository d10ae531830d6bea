/*
 * Draws the guides and drag marks as child widgets of the work area, placed from twips coordinates
 * and painted in pixels. The guides, the line mark and the two handles are made once and then
 * shown or hidden, while the marks of the selection are made and deleted with each drag. beginDrag
 * lays the marks over the elements as they stand, the setters move them, and endDrag clears them.
 * No element is moved here, so a caller that needs the final marks has to read them before
 * endDrag.
 */
#include "page/SheetMarks.h"

#include "app/AppState.h"
#include "page/Grid.h"
#include "page/SheetControl.h"
#include "page/WorkArea.h"
#include "page/frmWork.h"
#include "platform/Twips.h"

#include <QPainter>

namespace {

const QColor kMarkColour(255, 0, 0);
const QColor kGuideColour(120, 140, 170);

QLine pixels(const QLine& twips)
{
    return QLine(Twips::toPixels(twips.x1()), Twips::toPixels(twips.y1()),
                 Twips::toPixels(twips.x2()), Twips::toPixels(twips.y2()));
}

QLine endsOf(const LineControl* l)
{
    return QLine(l->X1(), l->Y1(), l->X2(), l->Y2());
}

} // namespace

// -- MarkShape --------------------------------------------------------------------

MarkShape::MarkShape(WorkArea* area, const QString& name, Kind kind, const QColor& colour,
                     Qt::PenStyle style, int width)
    : QWidget(area), m_kind(kind), m_colour(colour), m_style(style), m_width(width)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    // A child that is not hidden explicitly would appear together with its parent; this one waits
    // for setVisible or show.
    hide();
}

void MarkShape::setLine(const QLine& twips)
{
    m_line = twips;
    const QLine px = pixels(twips);
    // A widget clips what it paints, so it has to be larger than the line's own rectangle: a level
    // line leaves no room for a pen 2 pixels wide. With that width the pad is 3 pixels on each
    // side.
    const int pad = m_width + 1;
    setGeometry(QRect(px.p1(), px.p2()).normalized().adjusted(-pad, -pad, pad, pad));
    update();
}

void MarkShape::setFrame(const QRect& twips)
{
    m_frame = twips;
    setGeometry(Twips::toPixels(twips));
    update();
}

void MarkShape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    switch (m_kind) {
    case Kind::Line:
        p.setPen(QPen(m_colour, m_width, m_style));
        // The line is held in the work area's coordinates, while painting starts at the widget's
        // own corner, hence the shift by its position.
        p.drawLine(pixels(m_line).translated(-pos()));
        break;
    case Kind::Frame:
        p.setPen(QPen(m_colour, m_width, m_style));
        // drawRect with a pen 1 pixel wide covers one pixel more than the rectangle's size. A 20
        // by 10 widget therefore draws a 19 by 9 rectangle, which keeps the right and bottom edges
        // inside.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        break;
    case Kind::Handle:
        p.fillRect(rect(), m_colour);
        break;
    }
}

// -- SheetMarks -------------------------------------------------------------------

SheetMarks::SheetMarks(WorkArea* area) : QObject(area), m_area(area)
{
    m_lineH = new MarkShape(area, QStringLiteral("LineH"), MarkShape::Kind::Line, kGuideColour,
                            Qt::DotLine, 1);
    m_lineV = new MarkShape(area, QStringLiteral("LineV"), MarkShape::Kind::Line, kGuideColour,
                            Qt::DotLine, 1);
    m_lineSelect = new MarkShape(area, QStringLiteral("LineSelect"), MarkShape::Kind::Line,
                                 kMarkColour, Qt::SolidLine, 2);
    for (MarkShape*& h : m_handles)
        h = new MarkShape(area, QStringLiteral("shpSel"), MarkShape::Kind::Handle, kMarkColour,
                          Qt::SolidLine, 1);
}

void SheetMarks::setGuides(const QLine& h, const QLine& v)
{
    m_lineH->setLine(h);
    m_lineV->setLine(v);
}

void SheetMarks::setGuidesVisible(bool v)
{
    m_lineH->setVisible(v);
    m_lineV->setVisible(v);
}

void SheetMarks::raiseGuides()
{
    m_lineH->raise();
    m_lineV->raise();
}

void SheetMarks::setLineSelect(const QLine& ends, bool visible, SheetControl* of)
{
    m_lineSelect->setLine(ends);
    m_lineSelect->setVisible(visible);
    m_lineSelect->raise();
    m_lineSelectOf = of;
}

void SheetMarks::setHandle(int i, const QPoint& topLeft, bool visible)
{
    MarkShape* h = m_handles[size_t(i & 1)];
    h->setFrame(QRect(topLeft, QSize(HandleSize, HandleSize)));
    h->setVisible(visible);
    h->raise();
}

const SheetMarks::Mark* SheetMarks::markOf(const QString& tag) const
{
    // The pointer returned leads into m_marks, so it is good only until setMark appends or
    // clearMarks runs.
    for (const Mark& m : m_marks)
        if (m.tag == tag)
            return &m;
    return nullptr;
}

void SheetMarks::setMark(const Mark& m)
{
    qsizetype at = -1;
    for (qsizetype i = 0; i < m_marks.size() && at < 0; ++i)
        if (m_marks[i].tag == m.tag)
            at = i;
    // A new tag gets its mark and its shape at the same index. The shape's kind is fixed here, so
    // later marks with this tag must keep the same line flag.
    if (at < 0) {
        at = m_marks.size();
        m_marks.append(m);
        m_markShapes.append(new MarkShape(
            m_area, m.line ? QStringLiteral("lnMultiSelect") : QStringLiteral("shpMulti"),
            m.line ? MarkShape::Kind::Line : MarkShape::Kind::Frame, kMarkColour, Qt::SolidLine,
            1));
    }
    m_marks[at] = m;
    MarkShape* shape = m_markShapes[at];
    if (m.line)
        shape->setLine(m.ends);
    else
        shape->setFrame(m.frame);
    shape->show();
    shape->raise();
}

void SheetMarks::clearMarks()
{
    qDeleteAll(m_markShapes);
    m_markShapes.clear();
    m_marks.clear();
}

QString SheetMarks::tagOf(const SheetControl* element)
{
    return element ? element->Name() + QLatin1Char('|') + QString::number(element->Index())
                   : QString();
}

void SheetMarks::beginDrag(frmWork& sheet)
{
    if (m_dragging)
        return;
    m_dragging = true;
    auto* current = qobject_cast<SheetControl*>(gl().glCurrentCtrl.data());
    // The current element is shared by all sheets; one that belongs to another sheet gets no mark
    // here.
    if (current && current->Parent() != &sheet)
        current = nullptr;
    const int tx = Grid::TwipsPerPixelX, ty = Grid::TwipsPerPixelY;
    if (auto* line = qobject_cast<LineControl*>(current)) {
        const QLine ends = endsOf(line);
        setLineSelect(ends, true, line);
        // Centres each 150-twip handle on its end of the line: an end at 1000, 2000 gives a top
        // left corner of 925, 1925.
        setHandle(0, {ends.x1() - HandleSize / 2, ends.y1() - HandleSize / 2}, true);
        setHandle(1, {ends.x2() - HandleSize / 2, ends.y2() - HandleSize / 2}, true);
    } else if (current) {
        sheet.pctWork->setSelectFrame(current->boundsTwips().adjusted(-tx, -ty, tx, ty), true);
    }
    clearMarks();
    for (const QPointer<SheetControl>& e : sheet.glCTRLSelect) {
        if (!e)
            continue;
        Mark m;
        m.tag = tagOf(e);
        if (auto* line = qobject_cast<LineControl*>(e.data())) {
            m.line = true;
            m.ends = endsOf(line);
        } else {
            m.frame = e->boundsTwips().adjusted(-tx, -ty, tx, ty);
        }
        setMark(m);
    }
}

void SheetMarks::endDrag()
{
    if (!m_dragging)
        return;
    m_dragging = false;
    m_lineSelect->hide();
    m_lineSelectOf = nullptr;
    for (MarkShape* h : m_handles)
        h->hide();
    clearMarks();
}
