#pragma once

#include <QAbstractItemView>
#include <QComboBox>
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

// Chooses an entry of a drop-down list as the operator does: the list is
// opened and the entry clicked. False when the list has no such entry.
inline bool userChooseEntry(QComboBox* list, const QString& text)
{
    list->showPopup();
    const int at = list->findText(text);
    if (at < 0) {
        list->hidePopup();
        return false;
    }
    QAbstractItemView* view = list->view();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(at, 0)).center());
    return list->currentIndex() == at;
}
