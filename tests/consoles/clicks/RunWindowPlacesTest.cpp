// Where the run-time windows open and go, as a user meets them: the demo
// against the simulated gateway in a main window that fills the screen, as
// the program starts, each window opened as a user opens it (a click on its
// widget, on the banner's button, on the navigation console's run button).
// Every window, and every side window slid out by its own button, lies
// wholly on the screen and leaves the banner's buttons and what opened it
// where the user can click them. Each case runs on a large and on a small
// screen (tests/consoles/CMakeLists.txt).
#include "tests/consoles/clicks/ConsoleClicks.h"

#include "app/AppState.h"
#include "app/Texts.h"
#include "buslink/Evantor.h"
#include "consoles/ConsoleFrame.h"
#include "consoles/frmStatus.h"
#include "consoles/navigation/frmTelecomando.h"
#include "page/frmWork.h"
#include "platform/FlexGrid.h"
#include "platform/MsgBoxEx.h"
#include "platform/SMButton.h"
#include "shell/ShellRunHost.h"
#include "skin/SkinLabel.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>

namespace {

QList<QPointer<QWidget>> shownWindows()
{
    QList<QPointer<QWidget>> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            out << w;
    return out;
}

QRect screenRect(const QWidget* w)
{
    return {w->mapToGlobal(QPoint(0, 0)), w->size()};
}

std::string nameOf(const QWidget* w)
{
    return std::string(w->metaObject()->className()) + " " + w->objectName().toStdString();
}

std::string text(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .toStdString();
}

class RunWindowPlaces : public ConsoleClicks
{
protected:
    void SetUp() override
    {
        ConsoleClicks::SetUp();
        fillScreen = true;
    }

    QRect screenArea() const { return main->screen()->availableGeometry(); }

    // The banner's buttons a user clicks.
    QList<QWidget*> bannerButtons() const
    {
        QList<QWidget*> out;
        for (SMButton* b : main->pctDummy->findChildren<SMButton*>())
            if (b->isVisible())
                out << b;
        return out;
    }

    // The window lies wholly on the screen at the place, and takes nothing
    // of the banner's buttons or of what opened it there.
    void expectPlaceClear(const QWidget* w, const QRect& place, const QWidget* opener,
                          const char* how)
    {
        EXPECT_TRUE(screenArea().contains(place))
            << nameOf(w) << " " << how << " at " << text(place) << " passes the screen's edge "
            << text(screenArea());
        QList<QWidget*> keep = bannerButtons();
        if (opener)
            keep << const_cast<QWidget*>(opener);
        for (const QWidget* b : keep) {
            EXPECT_FALSE(place.intersects(screenRect(b)))
                << nameOf(w) << " " << how << " at " << text(place) << " covers "
                << userMouseName(b);
        }
    }

    // The windows shown, where they are and, for the side windows that
    // slide, slid out as well; the banner's buttons and the opener where
    // the user can click them.
    void expectClear(const QList<QPointer<QWidget>>& windows, const QWidget* opener)
    {
        for (const QWidget* w : windows) {
            if (!w)
                continue;
            // A sliding side window at the place it is slid to beside its
            // console (a window manager can leave the place Qt records for
            // a window behind another stale); whether that is where it
            // shows, the clicks on the banner and the opener tell.
            const auto* s = qobject_cast<const SlidingSideWindow*>(w);
            const QSize size = w->frameGeometry().size();
            expectPlaceClear(w,
                             s ? QRect(s->slidPos(s->console().pos()), size) : w->frameGeometry(),
                             opener, "shown");
            if (s)
                expectPlaceClear(w, QRect(s->exposedPos(), size), opener, "slid out");
        }
        for (QWidget* b : bannerButtons()) {
            EXPECT_TRUE(userPointOf(b)) << "the user cannot reach " << userMouseName(b);
        }
        if (opener) {
            EXPECT_TRUE(userPointOf(opener)) << "the user cannot reach " << userMouseName(opener);
        }
    }

    // The windows a click on opener opens, each checked (expectClear); each
    // side window that slides by a button of its own slid out and back by
    // it, checked while it is out.
    QList<QPointer<QWidget>> opens(QWidget* opener, const std::function<bool()>& click)
    {
        const QList<QPointer<QWidget>> before = shownWindows();
        if (!click())
            return {};
        QList<QPointer<QWidget>> opened;
        for (const QPointer<QWidget>& w : shownWindows())
            if (!before.contains(w))
                opened << w;
        EXPECT_FALSE(opened.isEmpty())
            << "the click on " << userMouseName(opener) << " opened nothing";
        expectClear(opened, opener);
        for (const QPointer<QWidget>& w : opened) {
            auto* s = qobject_cast<SlidingSideWindow*>(w.data());
            QAbstractButton* slide = s ? button(s, 23) : nullptr;
            if (!slide || !slide->isVisible())
                continue;
            SCOPED_TRACE(nameOf(s) + " slid out");
            if (!clickButton(s, 23))
                continue;
            EXPECT_TRUE(s->lcExpand);
            expectClear(opened, opener);
            EXPECT_TRUE(userPointOf(slide)) << "its slide button is out of reach";
            clickButton(s, 23);
            EXPECT_FALSE(s->lcExpand);
        }
        return opened;
    }

    // Closes the window of those opened that is no side window, by its
    // close button (1) where it has one.
    void closeOpened(const QList<QPointer<QWidget>>& opened)
    {
        for (const QPointer<QWidget>& w : opened)
            if (w && w->isVisible() && !qobject_cast<ConsoleSideWindow*>(w.data())) {
                if (QAbstractButton* close = button(w, 1))
                    clickReaches(close);
                else
                    w->close();
            }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The demo started and the navigation console opened from the banner;
    // leaving monitoring from it suspends monitoring.
    frmTelecomando* startWithNavigationConsole()
    {
        startDemo();
        if (HasFatalFailure() || !clickReaches(main->pctDummy->smbutton[0]))
            return nullptr;
        ShellRunHost::setLeaveAnswerHook([](bool) { return 2; });
        auto* c = main->findChild<frmTelecomando*>();
        EXPECT_TRUE(c && c->isVisible());
        return c;
    }
};

} // namespace

TEST_F(RunWindowPlaces, EveryConsoleOpenedFromItsWidgetAndItsSideWindowsSlidOut)
{
    startDemo();
    if (HasFatalFailure())
        return;
    struct Opening
    {
        int sheet;
        const char* array;
    };
    for (const Opening& o :
         {Opening{1, "pctCameraW"}, Opening{1, "CentraleTW"}, Opening{1, "SorgenteW"},
          Opening{1, "OpenClockW"}, Opening{1, "ElettroDLNK"}, Opening{1, "pctWsW"},
          Opening{2, "CentraleAILNK"}}) {
        SCOPED_TRACE(o.array);
        if (o.sheet == 2 && SheetAt(2) != main->ActiveForm()) {
            // Upstairs by the ground floor's link.
            ASSERT_TRUE(clickWidget(1, "ShapeW"));
            ASSERT_TRUE(waitUntil([&] { return main->ActiveForm() == SheetAt(2); }, 3000));
        }
        QWidget* opener = widgetAt(o.sheet, o.array, 1);
        ASSERT_TRUE(opener);
        // Twice: the first opening is the program's choice, the second
        // keeps the place the first one took.
        for (int opening = 1; opening <= 2; ++opening) {
            SCOPED_TRACE(opening);
            const QList<QPointer<QWidget>> opened =
                opens(opener, [&] { return clickWidget(o.sheet, o.array); });
            closeOpened(opened);
            if (HasFatalFailure())
                return;
        }
    }
}

TEST_F(RunWindowPlaces, TheAlarmListOpensClearOfTheBanner)
{
    startDemo();
    if (HasFatalFailure())
        return;
    SMButton* alarms = main->pctDummy->smbutton[1];
    const QList<QPointer<QWidget>> opened = opens(alarms, [&] { return clickReaches(alarms); });
    ASSERT_TRUE(gl().glMyQryLog && gl().glMyQryLog->isVisible());
    EXPECT_TRUE(opened.contains(gl().glMyQryLog.get()));
    EXPECT_TRUE(userPointOf(gl().glMyQryLog->table()->viewport()));
    gl().glMyQryLog->close();
    // Opened again it keeps its place.
    const QPoint at = gl().glMyQryLog->pos();
    opens(alarms, [&] { return clickReaches(alarms); });
    EXPECT_EQ(gl().glMyQryLog->pos(), at);
}

TEST_F(RunWindowPlaces, TheRunQuestionOfTheNavigationConsoleLeavesTheConsoleFree)
{
    frmTelecomando* c = startWithNavigationConsole();
    ASSERT_TRUE(c);
    // Monitoring suspended from the console, then started again by its
    // run button, which asks first.
    ASSERT_TRUE(clickButton(c, frmTelecomando::StopButton));
    ASSERT_FALSE(gl().glRunMode);
    MsgBox::setHook({});
    int questions = 0;
    onDialog = [&](QWidget* d) {
        if (!qobject_cast<QMessageBox*>(d))
            return;
        ++questions;
        EXPECT_EQ(static_cast<QMessageBox*>(d)->text(), GetResString(310));
        // Where a user sees it, not where the window manager passes it.
        EXPECT_TRUE(shownOnScreen(d));
        expectPlaceClear(d, d->frameGeometry(), c, "asked");
        for (QAbstractButton* b : c->findChildren<SMButton*>()) {
            if (b->isVisible()) {
                EXPECT_TRUE(userPointOf(b)) << "the question covers " << userMouseName(b);
            }
        }
    };
    ASSERT_TRUE(clickButton(c, frmTelecomando::RunButton));
    EXPECT_EQ(questions, 1);
    // Not confirmed: still suspended.
    EXPECT_FALSE(gl().glRunMode);
}

TEST_F(RunWindowPlaces, PauseIsShownClearOfTheBannersButtons)
{
    frmTelecomando* c = startWithNavigationConsole();
    ASSERT_TRUE(c);
    for (int suspension = 1; suspension <= 2; ++suspension) {
        SCOPED_TRACE(suspension);
        ASSERT_TRUE(clickButton(c, frmTelecomando::StopButton));
        ASSERT_FALSE(gl().glRunMode);
        SkinLabel* pause = main->pctDummy->lblPausa;
        ASSERT_TRUE(pause->isVisible());
        const QRect at = screenRect(pause);
        EXPECT_TRUE(screenRect(main->pctDummy).contains(at)) << text(at);
        for (const QWidget* b : bannerButtons()) {
            EXPECT_FALSE(at.intersects(screenRect(b)))
                << "PAUSE at " << text(at) << " lies under " << userMouseName(b);
        }
        // Started again from the console (its question answered Yes).
        ASSERT_TRUE(clickButton(c, frmTelecomando::RunButton));
        ASSERT_TRUE(gl().glRunMode);
        EXPECT_FALSE(pause->isVisible());
    }
}

TEST_F(RunWindowPlaces, TheStateUpdateWindowGoesAMomentAfterEveryGatewayIsUpdated)
{
    startDemo();
    if (HasFatalFailure())
        return;
    QPointer<frmStatus> status = main->findChild<frmStatus*>();
    ASSERT_TRUE(status && status->isVisible());
    expectClear({status.data()}, nullptr);
    // It shows the update done before it goes.
    bool updatedShown = false;
    QObject::connect(&status->Timer1(), &QTimer::timeout, status, [&] {
        updatedShown = updatedShown || status->flex()->TextMatrix(1, 2) == GetResString(1857);
    });
    EXPECT_TRUE(waitUntil([&] { return !status || !status->isVisible(); }, 60000))
        << "it stays over the sheet";
    EXPECT_TRUE(updatedShown);

    // The banner's gateway button shows it again; every gateway being
    // updated, it goes again.
    SMButton* gateways = main->pctDummy->functionButton(BannerStrip::GatewayButton);
    ASSERT_TRUE(gateways && gateways->isVisible());
    const QList<QPointer<QWidget>> opened = opens(gateways, [&] { return clickReaches(gateways); });
    status = main->findChild<frmStatus*>();
    ASSERT_TRUE(status && status->isVisible());
    EXPECT_TRUE(opened.contains(status.data()));
    EXPECT_TRUE(waitUntil([&] { return !status || !status->isVisible(); }, 60000));
}
