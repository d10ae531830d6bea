/*
 * Puts one interface over the elements of a sheet, whether a widget shows them or the work area
 * paints them. Member names are looked up in the container first and then in the widget. A
 * widget's box is written through a twips record kept beside it, and a resize event still waiting
 * is delivered at once. A line has no widget, so its setters ask the work area to repaint the box
 * it covers.
 */
#include "page/SheetControl.h"

#include "page/WorkArea.h"
#include "page/frmWork.h"
#include "platform/MemberTable.h"
#include "platform/MouseCodes.h"
#include "platform/PlainText.h"

#include <QCoreApplication>
#include <QResizeEvent>
#include <algorithm>

SheetControl::SheetControl(frmWork* sheet, const ElementKind& kind, int index)
    : QObject(sheet), m_sheet(sheet), m_kind(&kind), m_index(index)
{
    setObjectName(kind.name() + QString::number(index));
}

bool SheetControl::setMember(const QString& name, const QVariant& value)
{
    const MemberTable& own = MemberTable::of(this);
    // A name the container has never reaches the element, even when the container refuses the
    // value.
    if (own.has(name))
        return own.set(this, name, value);
    QObject* e = element();
    return e && MemberTable::setMember(e, name, value);
}

bool SheetControl::getMember(const QString& name, QVariant& value) const
{
    const MemberTable& own = MemberTable::of(this);
    if (own.has(name))
        return own.get(this, name, value);
    const QObject* e = element();
    return e && MemberTable::getMember(e, name, value);
}

// -- WidgetControl ----------------------------------------------------------

namespace {

// A widget out of view gets the resize event of a new size only once it is
// shown. The kinds that lay themselves out by their size must do so at once,
// as in view, so that what a save stores does not hang on whether the sheet
// was looked at.
void resizedNow(QWidget& w)
{
    // Qt sets this attribute when a hidden widget is resized; a visible one has already had its
    // event. It is cleared before the event is sent, so that showing the widget does not send it a
    // second time.
    if (!w.testAttribute(Qt::WA_PendingResizeEvent))
        return;
    w.setAttribute(Qt::WA_PendingResizeEvent, false);
    QResizeEvent e(w.size(), QSize());
    QCoreApplication::sendEvent(&w, &e);
}

} // namespace

WidgetControl::WidgetControl(frmWork* sheet, const ElementKind& kind, int index, QWidget* widget)
    : SheetControl(sheet, kind, index), m_widget(widget)
{
}

// The widget is not deleted here, and m_widget turns null if it goes first, which is why the
// setters test it.
WidgetControl::~WidgetControl() = default;

QRect WidgetControl::geometry() const { return m_widget ? m_geometry.read(*m_widget) : QRect(); }

void WidgetControl::setGeometry(const QRect& twips)
{
    if (!m_widget)
        return;
    m_geometry.write(*m_widget, twips);
    resizedNow(*m_widget);
}

void WidgetControl::setLeft(int v)
{
    if (!m_widget)
        return;
    m_geometry.setLeft(*m_widget, v);
    resizedNow(*m_widget);
}

void WidgetControl::setTop(int v)
{
    if (!m_widget)
        return;
    m_geometry.setTop(*m_widget, v);
    resizedNow(*m_widget);
}

void WidgetControl::setWidth(int v)
{
    if (!m_widget)
        return;
    m_geometry.setWidth(*m_widget, v);
    resizedNow(*m_widget);
}

void WidgetControl::setHeight(int v)
{
    if (!m_widget)
        return;
    m_geometry.setHeight(*m_widget, v);
    resizedNow(*m_widget);
}

QString WidgetControl::ToolTipText() const { return m_widget ? m_widget->toolTip() : QString(); }

void WidgetControl::setToolTipText(const QString& v)
{
    if (m_widget)
        PlainText::setToolTip(m_widget, v);
}

void WidgetControl::showPointer(int pointer)
{
    if (auto* shows = dynamic_cast<MouseCodes::ShowsPointer*>(m_widget.data()))
        shows->showPointer(pointer);
    else
        setMember(QStringLiteral("MousePointer"), pointer);
}

void WidgetControl::setVisible(bool v)
{
    // The flag is stored apart, because Qt counts a widget on a sheet that is not shown as not
    // visible.
    setVisibleFlag(v);
    if (m_widget)
        m_widget->setVisible(v);
}

// -- LineControl ------------------------------------------------------------

LineControl::LineControl(frmWork* sheet, const ElementKind& kind, int index) : SheetControl(sheet, kind, index) {}

void LineControl::change(int& field, int v)
{
    if (field == v)
        return;
    // Asked for before and after: with X1 at 0, an X2 going from 3000 to 1500 leaves the right
    // half of the old box to clear.
    repaint();
    field = v;
    repaint();
}

void LineControl::setBorderColor(quint32 v)
{
    m_color = v;
    repaint();
}

void LineControl::setBorderWidth(int v)
{
    // repaint() pads by the current width: from 5 to 1 the first call reaches 6 pixels around the
    // line's box and the second 2. Zero or less becomes 1.
    repaint();
    m_width = std::max(1, v);
    repaint();
}

void LineControl::setVisible(bool v)
{
    setVisibleFlag(v);
    repaint();
}

int LineControl::layer() const { return Parent()->lcLayerLines.layerOf(Index()); }

QRect LineControl::boundsTwips() const
{
    return QRect(QPoint(std::min(m_x1, m_x2), std::min(m_y1, m_y2)),
                 QPoint(std::max(m_x1, m_x2), std::max(m_y1, m_y2)));
}

void LineControl::repaint()
{
    WorkArea* area = Parent() ? Parent()->pctWork : nullptr;
    if (!area)
        return;
    const int pad = m_width + 1;
    area->update(Twips::toPixels(boundsTwips()).adjusted(-pad, -pad, pad, pad));
}
