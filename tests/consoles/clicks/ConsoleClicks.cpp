/*
 * Gives the console tests their user-like clicks on a live main window. A test calls startDemo
 * first, which brings up the simulated gateway, opens the demo against it and enters run mode; the
 * click helpers then find a control and press it at a point the user can reach. While a click is
 * being handled, a repeating timer records and closes whatever modal dialog came up, so control
 * returns to the test. Helpers with a bool result report their own failure and leave it to the
 * caller to stop, usually with ASSERT_TRUE.
 */
#include "tests/consoles/clicks/ConsoleClicks.h"

#include "app/AppState.h"
#include "consoles/ConsoleFrame.h"
#include "consoles/frmStatus.h"
#include "platform/FlexGrid.h"
#include "platform/MsgBoxEx.h"
#include "shell/ShellRunHost.h"
#include "skin/SkinWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QPixmap>
#include <QScreen>

namespace {

std::string nameOf(const QAbstractButton* b)
{
    return userMouseName(b);
}

} // namespace

void ConsoleClicks::SetUp()
{
    // GTEST_SKIP returns from SetUp at once, so the timer and the hook stay unset, yet GoogleTest
    // still calls TearDown.
    if (!windowSystemStacks())
        GTEST_SKIP() << "needs a window system that stacks its windows (xcb under Xvfb)";
    ShellTest::SetUp();
    // A dialog a click opens is closed at once: the clicks test where they
    // land, the dialogs have tests of their own.
    m_closer.setInterval(100);
    // A timer is used because a modal dialog blocks the click that opened it: only its own event
    // loop runs then, and that loop still delivers timeouts.
    QObject::connect(&m_closer, &QTimer::timeout, [this] {
        if (QWidget* m = QApplication::activeModalWidget()) {
            dialogs << m->windowTitle();
            // A modal dialog becomes the active one as it is asked for; the
            // window manager may still be framing and placing it then.
            if (onDialog && waitUntil([&] { return shownOnScreen(m); }, 3000))
                onDialog(m);
            else if (onDialog)
                ADD_FAILURE() << "the dialog " << m->windowTitle().toStdString()
                              << " never showed on the screen";
            if (auto* d = qobject_cast<QDialog*>(m))
                d->reject();
            else
                m->close();
        }
    });
    m_closer.start();
    // Leaving monitoring from a console is cancelled.
    ShellRunHost::setLeaveAnswerHook([](bool) { return 0; });
}

bool ConsoleClicks::shownOnScreen(const QWidget* w) const
{
    // Without a window manager the frame and the client area coincide for the main window too;
    // asking for a frame then would wait in vain, so being exposed is enough.
    const bool managed = main && main->frameGeometry() != main->geometry();
    return w->windowHandle() && w->windowHandle()->isExposed() &&
           (!managed || w->frameGeometry() != w->geometry());
}

void ConsoleClicks::TearDown()
{
    m_closer.stop();
    onDialog = {};
    ShellRunHost::setLeaveAnswerHook({});
    ShellTest::TearDown();
    // The simulator goes last, so the shell still has its gateway while the base class takes it
    // down.
    sim.reset();
}

void ConsoleClicks::startDemo()
{
    GatewaySimOptions o;
    o.password = "12345";
    o.httpPort = 0;
    sim = std::make_unique<GatewaySimulator>(o);
    ASSERT_TRUE(sim->listen());
    // Set only while the demo is written and opened, and removed before the failure check so that
    // an early return does not leave it to later tests. The port is asked from the running
    // simulator; {host} stays in the text as it is.
    qputenv("CUSTOVAR_CAMERA_URL",
            QStringLiteral("http://{host}:%1/telecamera.jpg").arg(sim->httpPort()).toUtf8());
    openInMainWindow(writeDemo(sim->port()));
    qunsetenv("CUSTOVAR_CAMERA_URL");
    // A fatal assertion leaves only the function it stands in, so a failure in the calls above has
    // to be asked for here.
    if (HasFatalFailure())
        return;
    if (fillScreen) {
        main->setGeometry(main->screen()->availableGeometry());
        main->setWindowState(Qt::WindowMaximized);
        ASSERT_TRUE(waitUntil(
            [this] { return main->geometry() == main->screen()->availableGeometry(); }, 5000));
    }
    // The answer has to be in place before the tool runs, as the question comes up during that
    // call.
    answer = MsgBox::IdYes; // "Are you sure you want to start the monitoring?"
    main->runTool("BandInterazione", "btRun");
    ASSERT_TRUE(gl().glRunMode);
}

bool ConsoleClicks::clickWidget(int sheet, const char* array)
{
    QWidget* w = widgetAt(sheet, array, 1);
    if (!w) {
        ADD_FAILURE() << "no " << array << " on sheet " << sheet;
        return false;
    }
    // The state-update window of the run start stands in the middle of the
    // main window until it closes itself: where it covers the widget the
    // user closes it first, as its close box (the window manager's) closes it.
    if (auto* status = main->findChild<frmStatus*>();
        status && status->isVisible() && !userPointOf(w) &&
        status->frameGeometry().intersects(QRect(w->mapToGlobal(QPoint()), w->size())))
        status->close();
    return userClick(w);
}

bool ConsoleClicks::clickReaches(QAbstractButton* b)
{
    if (!b) {
        ADD_FAILURE() << "no button";
        return false;
    }
    // Read before the click, which may delete the button.
    const std::string name = nameOf(b);
    int clicks = 0;
    const QMetaObject::Connection c =
        QObject::connect(b, &QAbstractButton::clicked, [&clicks] { ++clicks; });
    QPointer<QAbstractButton> alive(b);
    const bool clicked = userClick(b);
    // The lambda holds a reference to the local counter, so the connection must not outlive this
    // call; a deleted button has already dropped it.
    if (alive)
        QObject::disconnect(c);
    if (clicked && clicks != 1)
        ADD_FAILURE() << "the click did not reach " << name;
    return clicked && clicks == 1;
}

QAbstractButton* ConsoleClicks::button(QWidget* window, int objectId)
{
    return window ? qobject_cast<QAbstractButton*>(FindSkinControl(window, objectId, 0)) : nullptr;
}

bool ConsoleClicks::clickButton(QWidget* window, int objectId)
{
    QAbstractButton* b = button(window, objectId);
    if (!b || !b->isVisible()) {
        ADD_FAILURE() << "no button " << objectId << " shown on "
                      << (window ? qPrintable(window->objectName()) : "no window");
        return false;
    }
    return clickReaches(b);
}

void ConsoleClicks::clickEveryButton(QWidget* window, const std::set<int>& except)
{
    static const char* const kDone = "clickedByTheUser";
    QPointer<QWidget> w(window);
    // The children are searched afresh after each click, since a click may add, hide or delete
    // buttons, or close the window itself.
    for (;;) {
        if (!w || !w->isVisible())
            return;
        QAbstractButton* next = nullptr;
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
            if (!b->property(kDone).toBool() && b->isVisible() && b->isEnabled() &&
                !except.count(skinObjectId(b))) {
                next = b;
                break;
            }
        if (!next)
            return;
        // Marked before the click, so a button whose click fails is not picked again and the loop
        // ends. The mark stays on the button: a later call for the same window passes over it.
        next->setProperty(kDone, true);
        clickReaches(next);
    }
}

// Disabled buttons count here too, unlike in clickEveryButton, and nothing is pressed.
void ConsoleClicks::expectReachable(QWidget* window, const std::set<int>& except)
{
    ASSERT_TRUE(window && window->isVisible());
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (b->isVisible() && !except.count(skinObjectId(b))) {
            EXPECT_TRUE(userPointOf(b)) << "the user cannot reach " << nameOf(b);
        }
    }
}

void ConsoleClicks::slideOutAndIn(SlidingSideWindow* w, const std::function<void()>& whileOut)
{
    ASSERT_TRUE(w && w->isVisible());
    SCOPED_TRACE(w->objectName().toStdString());
    ASSERT_FALSE(w->lcExpand);
    EXPECT_EQ(w->pos(), w->hiddenPos());
    ASSERT_TRUE(clickButton(w, 23));
    EXPECT_TRUE(w->lcExpand);
    EXPECT_EQ(w->pos(), w->exposedPos());
    // A fatal failure inside whileOut ends only that callback; the window is still slid back in.
    if (whileOut)
        whileOut();
    ASSERT_TRUE(clickButton(w, 23));
    EXPECT_FALSE(w->lcExpand);
    EXPECT_EQ(w->pos(), w->hiddenPos());
}

void ConsoleClicks::closeBy(QWidget* window, int closeId)
{
    QPointer<QWidget> alive(window);
    ASSERT_TRUE(clickButton(window, closeId));
    // A window that deletes itself with deleteLater is destroyed here, so the pointer is null by
    // the check; one that merely hides passes as well.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(alive && alive->isVisible());
}

void ConsoleClicks::keepScreenShot(const QList<QWidget*>& windows, const char* name) const
{
    const QString dir = qEnvironmentVariable("CUSTOVAR_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QTest::qWait(600); // the window system draws what moved
    QRect all;
    for (QWidget* w : windows)
        if (w && w->isVisible())
            all |= w->frameGeometry();
    QScreen* screen = QGuiApplication::primaryScreen();
    // A margin of 16 pixels, cut at the screen's edge: a frame at (10,10) of 200x100 becomes
    // (-6,-6) of 232x132, then (0,0) of 226x126.
    all = all.adjusted(-16, -16, 16, 16) & screen->geometry();
    QDir().mkpath(dir);
    EXPECT_TRUE(screen->grabWindow(0, all.x(), all.y(), all.width(), all.height())
                    .save(dir + QLatin1Char('/') + QLatin1String(name)));
}

bool ConsoleClicks::clickRow(FlexGrid* grid, int row, int col)
{
    if (!grid) {
        ADD_FAILURE() << "no grid";
        return false;
    }
    // A row of -1, which a failed search for a row gives, has no valid index and so an empty
    // rectangle, and ends in the failure below.
    const QRect cell = grid->visualRect(grid->model()->index(row, col));
    if (cell.isEmpty()) {
        ADD_FAILURE() << "row " << row << " of " << userMouseName(grid) << " is not shown";
        return false;
    }
    return userClick(grid->viewport(), cell);
}
