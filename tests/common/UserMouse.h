#pragma once

#include <QAbstractItemView>
#include <QComboBox>
#include <QGuiApplication>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>
#include <optional>
#include <string>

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

// A click through the window system at a point of the widget (its middle by
// default), so that whatever is drawn there gets it; it does not look whether
// another window covers the point (userClick below does, where the window
// system keeps a stacking).
inline void userClickAt(QWidget* w, QPoint at = {})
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

// -- clicks where the user can click ---------------------------------------------
//
// A user reaches a widget only where its window is the one the window system
// shows on top, on the screen, inside the window's outline and where no other
// widget of the window lies over it. userPointOf finds such a point (global
// pixels): the middle of the area first, then a grid over it. It needs a
// window system that keeps the stacking of windows (xcb, under Xvfb with or
// without a window manager): there QGuiApplication::topLevelAt answers from
// the server's own stacking and window shapes. Elsewhere it finds nothing.

// Whether the platform keeps a stacking order the click helpers can read.
inline bool windowSystemStacks()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// What a failing click names: the widget's class, name and window, and where it is.
inline std::string userMouseName(const QWidget* w)
{
    const QWidget* top = w->window();
    const QRect g(w->mapToGlobal(QPoint()), w->size());
    const QString id = w->property("WhatsThisHelpID").toString();
    return QStringLiteral("%1 '%2'%3 of %4 at %5,%6 %7x%8")
        .arg(QLatin1String(w->metaObject()->className()), w->objectName(),
             id.isEmpty() ? QString() : QStringLiteral(" (skin id %1)").arg(id.toInt() / 10000),
             top->objectName())
        .arg(g.x())
        .arg(g.y())
        .arg(g.width())
        .arg(g.height())
        .toStdString();
}

// Whether a click at the global point reaches w (or a child of it).
inline bool userReaches(const QWidget* w, QPoint global)
{
    const QWidget* top = w->window();
    QScreen* screen = QGuiApplication::screenAt(global);
    if (!screen || QGuiApplication::topLevelAt(global) != top->windowHandle())
        return false;
    const QPoint inTop = top->mapFromGlobal(global);
    if (!top->mask().isEmpty() && !top->mask().contains(inTop))
        return false;
    // Where no child lies the window itself takes the click (a menu's entries).
    const QWidget* hit = top->childAt(inTop);
    if (!hit)
        hit = top;
    return hit == w || w->isAncestorOf(hit);
}

// A point of area (w's pixels; all of w by default) where the user's click
// reaches w now; none when every point is covered, cut off or off the screen.
inline std::optional<QPoint> userPointNow(const QWidget* w, QRect area)
{
    if (!windowSystemStacks() || !w->isVisible())
        return std::nullopt;
    if (area.isNull())
        area = w->rect();
    area &= w->rect();
    if (area.isEmpty())
        return std::nullopt;
    if (const QPoint g = w->mapToGlobal(area.center()); userReaches(w, g))
        return g;
    constexpr int kStep = 3;
    for (int y = area.top() + 1; y < area.bottom(); y += kStep)
        for (int x = area.left() + 1; x < area.right(); x += kStep)
            if (const QPoint g = w->mapToGlobal(QPoint(x, y)); userReaches(w, g))
                return g;
    return std::nullopt;
}

// The same, given the window system the moment a user takes to aim: a window
// manager maps and moves windows on its own time.
inline std::optional<QPoint> userPointOf(const QWidget* w, QRect area = {})
{
    std::optional<QPoint> g = userPointNow(w, area);
    for (int i = 0; !g && i < 10 && windowSystemStacks() && w->isVisible(); ++i) {
        QTest::qWait(50);
        g = userPointNow(w, area);
    }
    return g;
}

// A user's click on w at a point userPointOf finds, given at that global
// point to the window on top there (which is w's window): the window is
// activated first when it is not the active one, as a press on it activates
// it. Fails the test and clicks nowhere when w has no such point.
inline bool userClick(QWidget* w, QRect area = {}, Qt::MouseButton button = Qt::LeftButton)
{
    const std::optional<QPoint> g = userPointOf(w, area);
    if (!g) {
        const QPoint mid = w->mapToGlobal(w->rect().center());
        QWindow* over = QGuiApplication::topLevelAt(mid);
        ADD_FAILURE() << "the user cannot click " << userMouseName(w) << "; at its middle: "
                      << (over ? qPrintable(over->objectName()) : "no window")
                      << (windowSystemStacks() ? "" : " (no window system with a stacking)");
        return false;
    }
    QWindow* win = QGuiApplication::topLevelAt(*g);
    if (QGuiApplication::focusWindow() != win) {
        win->requestActivate();
        (void)QTest::qWaitFor([win] { return QGuiApplication::focusWindow() == win; }, 500);
    }
    const QPoint at = win->mapFromGlobal(*g);
    QTest::mousePress(win, button, {}, at);
    QTest::mouseRelease(win, button, {}, at);
    QTest::qWait(30);
    return true;
}
