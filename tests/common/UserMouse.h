#pragma once

#include <QPoint>
#include <QTest>
#include <QWidget>
#include <QWindow>

// A double click as the operator gives it: through the window system, so the
// widget gets a press, a release, the double click and a release (the
// widget overload of QTest sends the double-click event alone). The widget's
// window must be shown; at is in the widget's pixels, its middle by default.
inline void userDoubleClick(QWidget* w, QPoint at = {})
{
    if (at.isNull())
        at = w->rect().center();
    QWidget* top = w->window();
    QTest::mouseDClick(top->windowHandle(), Qt::LeftButton, {}, w->mapTo(top, at));
}

// A click as the operator gives it: through the window system at a point of
// the widget (its middle by default), so that whatever is drawn there gets it.
inline void userClick(QWidget* w, QPoint at = {})
{
    if (at.isNull())
        at = w->rect().center();
    QWidget* top = w->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, w->mapTo(top, at));
}
