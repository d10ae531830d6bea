// The movie player of the demo's camera console, as a user meets it: a
// movie recorded from the simulated gateway's pictures, played from the
// snapshot window by its magnifier, played again while it plays, left to
// end, and closed by Escape pressed while it shows. Run on an X display of
// its own, without a window manager and under one (it decides which window
// takes the keyboard; tests/consoles/CMakeLists.txt).
#include "tests/consoles/clicks/ConsoleClicks.h"

#include "app/AppState.h"
#include "consoles/camera/MoviePlayer.h"
#include "consoles/camera/frmCamera.h"
#include "consoles/camera/frmSnapshot.h"
#include "platform/FlexGrid.h"

#include <QAbstractButton>
#include <QDir>
#include <QMediaPlayer>

namespace {

// The movie windows on the screen.
QList<MoviePlayerWindow*> shownPlayers()
{
    QList<MoviePlayerWindow*> out;
    for (MoviePlayerWindow* w : MoviePlayerWindow::openWindows())
        if (w->isVisible())
            out << w;
    return out;
}

class MoviePlayerClicks : public ConsoleClicks
{
protected:
    // The demo's camera console with one movie of some seconds recorded,
    // and its snapshot window slid out on the movie list, the movie chosen.
    frmSnapshot* movieRecorded()
    {
        startDemo();
        if (HasFatalFailure())
            return nullptr;
        constexpr int kRec = 10, kStopRec = 11;
        if (!clickWidget(1, "pctCameraW"))
            return nullptr;
        auto* c = firstOf<frmCamera>(consoleRegistry().cameraConsoles());
        if (!c ||
            !waitUntil([&] { return c->lcCameraOn() && button(c, kRec)->isEnabled(); }, 10000)) {
            ADD_FAILURE() << "the camera does not come on";
            return nullptr;
        }
        if (!clickButton(c, kRec) || !c->recording())
            return nullptr;
        // A picture every 100 ms: some seconds of movie.
        if (!waitUntil(
                [&] { return QDir(c->lcRecordFolder()).entryList(QDir::Files).size() >= 30; },
                30000)) {
            ADD_FAILURE() << "the recording gets no pictures";
            return nullptr;
        }
        if (!clickButton(c, kStopRec) || !waitUntil([] { return !gl().glRecordingBusy; }, 60000))
            return nullptr;
        frmSnapshot* w = c->snapshotWindow();
        if (!w || w->movies().count() != 1) {
            ADD_FAILURE() << "no movie in the snapshot window";
            return nullptr;
        }
        if (!clickButton(w, 23) || !clickButton(w, frmSnapshot::VideoButton) ||
            !clickRow(w->movieGrid(), 0))
            return nullptr;
        return w;
    }

    // The magnifier clicked; the player shown then, or null.
    MoviePlayerWindow* play(frmSnapshot* w)
    {
        constexpr int kPlay = 17;
        if (!clickButton(w, kPlay))
            return nullptr;
        if (!waitUntil([] { return !shownPlayers().isEmpty(); }, 5000)) {
            ADD_FAILURE() << "no player shows";
            return nullptr;
        }
        return shownPlayers().last();
    }
};

} // namespace

TEST_F(MoviePlayerClicks, APlayWhileAMoviePlaysReplacesItsPlayerAndEachPlayerClosesAtItsEnd)
{
    frmSnapshot* w = movieRecorded();
    ASSERT_TRUE(w);
    // Played, and played again while it plays: the new play replaces the
    // player open, no second one piles up over it.
    QPointer<MoviePlayerWindow> first = play(w);
    ASSERT_TRUE(first);
    ASSERT_TRUE(waitUntil([&] { return !first || first->mediaPlayer()->position() > 0; }, 10000));
    ASSERT_TRUE(first && first->isVisible()) << "the movie ended before the second play";
    QPointer<MoviePlayerWindow> second = play(w);
    ASSERT_TRUE(second);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(shownPlayers(), QList<MoviePlayerWindow*>{second.data()});
    EXPECT_EQ(MoviePlayerWindow::openWindows().size(), 1);
    EXPECT_FALSE(first) << "the first player is gone, with its media player and threads";
    // The player closes at the end of its movie, and so does the next one.
    for (int round = 2; round <= 3; ++round) {
        SCOPED_TRACE(round);
        EXPECT_TRUE(waitUntil([] { return MoviePlayerWindow::openWindows().isEmpty(); }, 30000))
            << MoviePlayerWindow::openWindows().size() << " players left open";
        EXPECT_TRUE(shownPlayers().isEmpty());
        if (round < 3) {
            ASSERT_TRUE(play(w));
        }
    }
}

TEST_F(MoviePlayerClicks, EscapePressedWhileThePlayerShowsClosesIt)
{
    frmSnapshot* w = movieRecorded();
    ASSERT_TRUE(w);
    QPointer<MoviePlayerWindow> player = play(w);
    ASSERT_TRUE(player);
    // The moment a user takes to see the player before pressing the key.
    (void)waitUntil(
        [&] { return !player || QGuiApplication::focusWindow() == player->windowHandle(); }, 1000);
    ASSERT_TRUE(player && player->isVisible()) << "the movie ended before the key";
    // The key goes to the window that has the keyboard, as a user's key goes.
    QWindow* focus = QGuiApplication::focusWindow();
    ASSERT_TRUE(focus) << "no window of the program has the keyboard";
    QTest::keyClick(focus, Qt::Key_Escape);
    // At once, not at the movie's end.
    EXPECT_FALSE(player && player->isVisible())
        << "Escape went to " << qPrintable(focus->objectName());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(MoviePlayerWindow::openWindows().isEmpty());
}
