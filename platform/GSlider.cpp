#include "platform/GSlider.h"

#include "platform/MouseCodes.h"

#include <QMouseEvent>

GSlider::GSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    QSlider::setRange(0, 100);
    setSingleStep(1);
    setPageStep(10);
    setTracking(true);
    connect(this, &QAbstractSlider::valueChanged, this, [this](int v) {
        if (m_quiet)
            return;
        if (isSliderDown())
            emit scrolled(v);
        else
            emit changed(v);
    });
    connect(this, &QAbstractSlider::sliderReleased, this, [this] { emit changed(value()); });
    // A part of a widget not shown yet shows with it; only one added to a
    // shown widget is shown here (showing polishes it, for nothing while a
    // project restores the widgets of sheets no one looks at yet).
    if (parent && parent->isVisible())
        show();
}

void GSlider::setMin(int v)
{
    ++m_quiet;
    setMinimum(v);
    --m_quiet;
}

void GSlider::setMax(int v)
{
    ++m_quiet;
    setMaximum(v);
    --m_quiet;
}

void GSlider::setValue(int v)
{
    ++m_quiet;
    QSlider::setValue(v);
    --m_quiet;
}

void GSlider::setBackColor(quint32 v)
{
    m_back = v;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, OleColor::toQColor(v, pal));
    setPalette(pal);
    setAutoFillBackground(true);
}

void GSlider::mousePressEvent(QMouseEvent* e)
{
    emit mouseDown(MouseCodes::buttons(e->button()), MouseCodes::shift(e->modifiers()),
                   e->position().x(), e->position().y());
    QSlider::mousePressEvent(e);
}

void GSlider::mouseMoveEvent(QMouseEvent* e)
{
    emit mouseMove(MouseCodes::buttons(e->buttons()), MouseCodes::shift(e->modifiers()),
                   e->position().x(), e->position().y());
    QSlider::mouseMoveEvent(e);
}

void GSlider::mouseReleaseEvent(QMouseEvent* e)
{
    emit mouseUp(MouseCodes::buttons(e->button()), MouseCodes::shift(e->modifiers()),
                 e->position().x(), e->position().y());
    QSlider::mouseReleaseEvent(e);
}
