#pragma once

// The run-mode consoles of the demo clicked as a user clicks them: every
// button at a point of it that no other window covers and that lies on the
// screen (tests/common/UserMouse.h), on the real main window against a
// simulated gateway, with the shipped default skin. A button a user cannot
// reach fails the test.

#include "tests/common/UserMouse.h"
#include "tests/shell/ShellFixture.h"

#include "page/RunActions.h"
#include "tools/gatewaysim/GatewaySimulator.h"

#include <QPoint>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>
#include <set>

class QAbstractButton;
class SlidingSideWindow;

// The first of the list that is a C (the first console of a kind in the
// registry's list).
template <class C, class I> C* firstOf(const QVector<I*>& all)
{
    for (I* x : all)
        if (auto* c = dynamic_cast<C*>(x))
            return c;
    return nullptr;
}

class ConsoleClicks : public ShellTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The demo opened in the main window and monitoring started against the
    // simulated gateway.
    void startDemo();

    // A click where the user can click on the first element of a sheet's
    // array (its sheet shown), the state-update window closed first where it
    // covers it; false (and a failure) when there is none.
    bool clickWidget(int sheet, const char* array);
    // A click on b where the user can click it; true when it reached b
    // (b's clicked signal came).
    bool clickReaches(QAbstractButton* b);
    // The skin button of a window by object id (element 0).
    static QAbstractButton* button(QWidget* window, int objectId);
    // Clicks the window's skin button; false (and a failure) when it has
    // none shown or the click does not reach it.
    bool clickButton(QWidget* window, int objectId);
    // Clicks every shown and enabled skin button of the window once, in the
    // order the skin made them, buttons shown by an earlier click included,
    // but those of the object ids in except.
    void clickEveryButton(QWidget* window, const std::set<int>& except = {});
    // Every shown skin button of the window but those in except is where
    // the user can click it.
    void expectReachable(QWidget* window, const std::set<int>& except = {});
    // Slides the side window out with its slide button (23), runs whileOut,
    // and slides it back in, each time at a point the user can click.
    void slideOutAndIn(SlidingSideWindow* w, const std::function<void()>& whileOut = {});
    // Closes the window with its close button: hidden or gone after it.
    void closeBy(QWidget* window, int closeId);
    // With CUSTOVAR_SCREENSHOT_DIR set: the screen around the windows, as
    // the window system shows it, kept there under the name.
    void keepScreenShot(const QList<QWidget*>& windows, const char* name) const;
    // A click on the row of a grid (its first column) as the user gives it.
    bool clickRow(class FlexGrid* grid, int row, int col = 0);

    // One of the consoles switched from gateway to gateway, opened by a
    // click on the first widget of the array on its sheet, clicked with its
    // gateway list; the screenshot's name; shown: what the console shows once
    // clicked through, looked at before it is closed.
    void gatewayConsole(int sheet, const char* array, IConsoleRegistry::Single which,
                        const char* shot, const std::function<void(QWidget*)>& shown = {});

    std::unique_ptr<GatewaySimulator> sim;
    // Whether the window shows on the screen as a user sees it: mapped, and
    // framed where the window manager frames the main window. Until then Qt
    // knows only the place the program asked for or one the window manager
    // passes through.
    bool shownOnScreen(const QWidget* w) const;

    // Titles of the modal dialogs the clicks opened (each closed at once).
    QStringList dialogs;
    // Runs with each modal dialog once it shows on the screen
    // (shownOnScreen), before it is closed.
    std::function<void(QWidget*)> onDialog;
    // startDemo lays the main window over the screen's free area, maximized,
    // as the program's start does (instead of a window of 1200x820).
    bool fillScreen = false;

private:
    QTimer m_closer;
};
