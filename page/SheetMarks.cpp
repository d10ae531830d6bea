#include "page/SheetMarks.h"

#include "app/AppState.h"
#include "page/Gestures.h"
#include "page/Grid.h"
#include "page/SheetControl.h"
#include "page/WorkArea.h"
#include "page/frmWork.h"
#include "platform/Twips.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {

const QColor kMarkColour(255, 0, 0);
const QColor kGuideColour(120, 140, 170);

QRect lineBox(const QLine& l)
{
    return QRect(QPoint(std::min(l.x1(), l.x2()), std::min(l.y1(), l.y2())),
                 QPoint(std::max(l.x1(), l.x2()), std::max(l.y1(), l.y2())));
}

QLine pixels(const QLine& twips)
{
    return QLine(Twips::toPixels(twips.x1()), Twips::toPixels(twips.y1()),
                 Twips::toPixels(twips.x2()), Twips::toPixels(twips.y2()));
}

} // namespace

SheetMarks::SheetMarks(WorkArea* area) : QWidget(area), m_area(area)
{
    setObjectName(QStringLiteral("SheetMarks"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(area->rect());
    area->installEventFilter(this);
    show();
}

bool SheetMarks::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_area && event->type() == QEvent::Resize)
        setGeometry(m_area->rect());
    return false;
}

void SheetMarks::refresh(const QRect& twips)
{
    if (twips.isNull())
        return;
    update(Twips::toPixels(twips).adjusted(-3, -3, 4, 4));
}

void SheetMarks::refreshLine(const QLine& twips)
{
    refresh(lineBox(twips));
}

void SheetMarks::setGuides(const QLine& h, const QLine& v)
{
    if (m_guidesVisible) {
        refreshLine(m_lineH);
        refreshLine(m_lineV);
    }
    m_lineH = h;
    m_lineV = v;
    if (m_guidesVisible) {
        refreshLine(m_lineH);
        refreshLine(m_lineV);
    }
}

void SheetMarks::setGuidesVisible(bool v)
{
    if (v == m_guidesVisible)
        return;
    m_guidesVisible = v;
    refreshLine(m_lineH);
    refreshLine(m_lineV);
}

void SheetMarks::setLineSelect(const QLine& ends, bool visible, SheetControl* of)
{
    refreshLine(m_lineSelect);
    m_lineSelect = ends;
    m_lineSelectVisible = visible;
    m_lineSelectOf = of;
    refreshLine(m_lineSelect);
}

void SheetMarks::setHandle(int i, const QPoint& topLeft, bool visible)
{
    QRect& h = m_handles[size_t(i & 3)];
    refresh(h);
    h = QRect(topLeft, QSize(HandleSize, HandleSize));
    m_handleVisible[size_t(i & 3)] = visible;
    refresh(h);
}

void SheetMarks::hideHandles()
{
    for (int i = 0; i < 4; ++i)
        if (m_handleVisible[size_t(i)]) {
            m_handleVisible[size_t(i)] = false;
            refresh(m_handles[size_t(i)]);
        }
}

SheetMarks::Mark* SheetMarks::markOf(const QString& tag)
{
    for (Mark& m : m_marks)
        if (m.tag == tag)
            return &m;
    return nullptr;
}

void SheetMarks::setMark(const Mark& m)
{
    Mark* old = markOf(m.tag);
    if (old) {
        refresh(old->line ? lineBox(old->ends) : old->frame);
        *old = m;
    } else {
        m_marks.append(m);
    }
    refresh(m.line ? lineBox(m.ends) : m.frame);
}

void SheetMarks::clearMarks()
{
    for (const Mark& m : m_marks)
        refresh(m.line ? lineBox(m.ends) : m.frame);
    m_marks.clear();
}

QString SheetMarks::tagOf(const SheetControl* element)
{
    return element ? element->Name() + QLatin1Char('|') + QString::number(element->Index())
                   : QString();
}

void SheetMarks::follow(frmWork& sheet)
{
    auto* current = qobject_cast<SheetControl*>(gl().glCurrentCtrl.data());
    if (current && current->Parent() != &sheet)
        current = nullptr;
    const int tx = Grid::TwipsPerPixelX, ty = Grid::TwipsPerPixelY;
    if (auto* line = qobject_cast<LineControl*>(current)) {
        const QLine ends(line->X1(), line->Y1(), line->X2(), line->Y2());
        setLineSelect(ends, true, line);
        setHandle(0,
                  {Gestures::CentredHandle(ends.x1(), HandleSize),
                   Gestures::CentredHandle(ends.y1(), HandleSize)},
                  true);
        setHandle(1,
                  {Gestures::CentredHandle(ends.x2(), HandleSize),
                   Gestures::CentredHandle(ends.y2(), HandleSize)},
                  true);
        setHandle(2, handle(2).topLeft(), false);
        setHandle(3, handle(3).topLeft(), false);
    } else if (current) {
        const QRect r = current->boundsTwips();
        setLineSelect(m_lineSelect, false, nullptr);
        const int h = HandleSize / 2;
        setHandle(0, {r.left() - h, r.top() - h}, true);
        setHandle(1, {r.left() + r.width() - h, r.top() - h}, true);
        setHandle(2, {r.left() - h, r.top() + r.height() - h}, true);
        setHandle(3, {r.left() + r.width() - h, r.top() + r.height() - h}, true);
        if (!gl().glRubberBand)
            sheet.pctWork->setSelectFrame(r.adjusted(-tx, -ty, tx, ty), true);
    } else {
        setLineSelect(m_lineSelect, false, nullptr);
        hideHandles();
    }

    clearMarks();
    for (const QPointer<SheetControl>& e : sheet.glCTRLSelect) {
        if (!e)
            continue;
        Mark m;
        m.tag = tagOf(e);
        if (auto* line = qobject_cast<LineControl*>(e.data())) {
            m.line = true;
            m.ends = QLine(line->X1(), line->Y1(), line->X2(), line->Y2());
        } else {
            m.frame = e->boundsTwips().adjusted(-tx, -ty, tx, ty);
        }
        setMark(m);
    }
}

void SheetMarks::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    if (m_guidesVisible) {
        p.setPen(QPen(kGuideColour, 1, Qt::DotLine));
        p.drawLine(pixels(m_lineH));
        p.drawLine(pixels(m_lineV));
    }
    p.setPen(QPen(kMarkColour, 1));
    p.setBrush(Qt::NoBrush);
    for (const Mark& m : m_marks) {
        if (m.line)
            p.drawLine(pixels(m.ends));
        else
            p.drawRect(Twips::toPixels(m.frame).adjusted(0, 0, -1, -1));
    }
    if (m_lineSelectVisible) {
        p.setPen(QPen(kMarkColour, 2));
        p.drawLine(pixels(m_lineSelect));
    }
    for (int i = 0; i < 4; ++i)
        if (m_handleVisible[size_t(i)])
            p.fillRect(Twips::toPixels(m_handles[size_t(i)]), kMarkColour);
}
