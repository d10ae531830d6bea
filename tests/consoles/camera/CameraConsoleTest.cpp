// The camera console on the run start's binding, the recording drivers and
// the built default skin: its list, its frames, the monitor frames, the
// picture area, recordings and snapshots, and its side windows.
#include "app/AppState.h"
#include "buslink/RunMode.h"
#include "consoles/camera/frmCamera.h"
#include "consoles/camera/frmComandiVideo.h"
#include "consoles/camera/frmListTLC.h"
#include "consoles/camera/frmSnapshot.h"
#include "platform/FlexGrid.h"
#include "platform/SMButton.h"
#include "skin/PictureBox.h"
#include "tests/consoles/camera/CameraTestEnv.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTest>

namespace {
const QString kHost = QStringLiteral("192.168.1.35");
const QString kPwd = QStringLiteral("12345");

QString labelText(QWidget* window, int id)
{
    QWidget* l = FindSkinControl(window, id, 0);
    return l ? l->property("Caption").toString() : QStringLiteral("(none)");
}
} // namespace

TEST_F(CameraConsoleTest, CamerasOfAGatewayShareOneConsoleInTheOrderTheyWereBound)
{
    camera(kHost, kPwd, 5, 1, QStringLiteral("Door"));
    camera(QStringLiteral("10.0.0.9"), kPwd, 1, 3, QStringLiteral("Garage"));
    camera(kHost, kPwd, 7, 3);                             // no label
    camera(kHost, QStringLiteral("12345 "), 2, 3, "Gate"); // another password
    bindAll();

    frmCamera* c1 = console(1);
    ASSERT_TRUE(c1);
    EXPECT_EQ(c1->lcPointerC, 1);
    EXPECT_EQ(labelText(c1, 101), QStringLiteral("Cameras-192.168.1.35"));
    QVector<QString> names;
    QVector<int> numbers, levels;
    ASSERT_TRUE(c1->GetTlc(names, numbers, levels));
    EXPECT_EQ(names, (QVector<QString>{{}, "Door", "Camera 7"}));
    EXPECT_EQ(numbers, (QVector<int>{0, 5, 7}));
    EXPECT_EQ(levels, (QVector<int>{0, 1, 3}));
    EXPECT_EQ(c1->cameras().first().key(), QStringLiteral("tlc5#1"));
    ASSERT_TRUE(console(2));
    EXPECT_EQ(console(2)->ServerIp(), QStringLiteral("10.0.0.9"));
    ASSERT_TRUE(console(3));
    EXPECT_EQ(console(3)->PwdOpen(), QStringLiteral("12345 "));
    EXPECT_FALSE(console(4));
    // Hidden until a click opens it; its side windows wait for that too.
    EXPECT_FALSE(c1->isVisible());
    EXPECT_TRUE(c1->snapshotWindow()->lcNotActivate);
    // The page finds the consoles by slot.
    EXPECT_EQ(tables.consoles().size(), 3);

    // While online the list is not replaced.
    EXPECT_FALSE(c1->PutTlc({QStringLiteral("X")}, {1}, {3}));
    EXPECT_EQ(c1->cameras().size(), 2);
}

TEST_F(CameraConsoleTest, AFullRegistryLeavesTheCameraWithoutAConsole)
{
    gl().glMaxCameraConsoles = 2;
    camera(QStringLiteral("10.0.0.1"), kPwd, 1, 3);
    camera(QStringLiteral("10.0.0.2"), kPwd, 1, 3);
    camera(QStringLiteral("10.0.0.3"), kPwd, 1, 3);
    bindAll();
    EXPECT_TRUE(console(1));
    EXPECT_TRUE(console(2));
    EXPECT_EQ(tables.glCameraConsoles.size(), 3); // slots 0 .. 2
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(CameraConsoleTest, OpeningOnACameraSwitchesItOnAndThePlayButtonSwitchesItOff)
{
    camera(kHost, kPwd, 5, 2, QStringLiteral("Door"));
    camera(kHost, kPwd, 12, 3, QStringLiteral("Hall"));
    bindAll();
    frmCamera* c = console();
    EXPECT_FALSE(c->SetSingleTLC(6, 2)); // not in the list: nothing starts
    EXPECT_TRUE(sentFrames().isEmpty());
    c = open(5, 2);
    EXPECT_TRUE(c->isVisible());
    EXPECT_TRUE(c->listWindow()->isVisible());
    EXPECT_FALSE(c->snapshotWindow()->lcNotActivate);
    EXPECT_EQ(sentFrames(), (QStringList{"*6*0*4005#2##", "*7*121##"}));
    ASSERT_TRUE(grabber);
    EXPECT_EQ(grabber->host(), kHost);
    EXPECT_EQ(grabber->refresh(), 100);
    EXPECT_TRUE(grabber->running);
    SMButton* play = c->skinButton(9);
    ASSERT_TRUE(play);
    EXPECT_EQ(play->tag(), QStringLiteral("stop"));
    // The list window was filled at the first opening.
    FlexGrid* g = c->listWindow()->cameraGrid();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->TextMatrix(1, 0), QStringLiteral("Hall"));
    EXPECT_EQ(g->RowData(1).toString(), QStringLiteral("12#3"));
    EXPECT_TRUE(g->isRowHidden(2));

    // Another camera: the running grabber goes on.
    clearSent();
    c->listWindow()->gridClick(1, 1); // not the name column
    EXPECT_TRUE(sentFrames().isEmpty());
    c->listWindow()->gridClick(1, 0);
    EXPECT_EQ(sentFrames(), (QStringList{"*6*0*4012##", "*7*121##"}));
    EXPECT_EQ(grabbersMade, 1);

    clearSent();
    play->click();
    EXPECT_EQ(sentFrames(), (QStringList{"*6*9##"}));
    EXPECT_EQ(play->tag(), QString());
    EXPECT_FALSE(c->lcGrabbing());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(grabber); // released
    EXPECT_TRUE(c->isEnabled());
}

TEST_F(CameraConsoleTest, GoingOfflineKeepsTheStopTagAndTheNextStopSendsNothing)
{
    camera(kHost, kPwd, 5, 1);
    bindAll();
    frmCamera* c = open(5, 1);
    raiseOnline(false);
    raiseOnline(true);
    clearSent();
    SMButton* play = c->skinButton(9);
    EXPECT_EQ(play->tag(), QStringLiteral("stop"));
    play->click();
    EXPECT_TRUE(sentFrames().isEmpty());
    EXPECT_EQ(play->tag(), QString());

    // Opened while offline: nothing is sent, the tag says stop all the same.
    raiseOnline(false);
    clearSent();
    open(5, 1);
    EXPECT_TRUE(sentFrames().isEmpty());
    EXPECT_EQ(play->tag(), QStringLiteral("stop"));
}

TEST_F(CameraConsoleTest, MonitorFramesSteerTheCellsAndClicksSendTheirCodes)
{
    camera(kHost, kPwd, 5, 1);
    bindAll();
    frmCamera* c = open(5, 1);
    PictureBox* area = c->imageArea();
    ASSERT_TRUE(area);
    ASSERT_EQ(area->size(), QSize(320, 240));
    clearSent();
    auto clickAt = [&](int col, int row) {
        QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(col * 80 - 40, row * 60 - 30));
    };
    clickAt(2, 3);
    EXPECT_TRUE(sentFrames().isEmpty()); // the camera is not reported on yet
    cameraOn();
    clickAt(2, 3);
    EXPECT_EQ(sentFrames(), (QStringList{"*7*323##"}));

    clearSent();
    receiveMonitor(kHost, QStringLiteral("*7*312##"));
    EXPECT_TRUE(c->lcZoomed());
    clickAt(1, 1);
    clickAt(4, 4);
    clickAt(2, 2);
    EXPECT_EQ(sentFrames(),
              (QStringList{"*7*141##", "*7*131##", "*7*140##", "*7*130##", "*7*121##"}));
    // Another gateway's frames and command replies change nothing.
    receiveMonitor(QStringLiteral("10.0.0.9"), QStringLiteral("*7*121##"));
    EXPECT_TRUE(c->lcZoomed());
    receiveMonitor(kHost, QStringLiteral("*7*121##"));
    EXPECT_FALSE(c->lcZoomed());

    // The adjustment window goes through the console.
    clearSent();
    EXPECT_EQ(frmComandiVideo::adjustmentFrame(24), QStringLiteral("*7*150##"));
    EXPECT_EQ(frmComandiVideo::adjustmentFrame(33), QStringLiteral("*7*181##"));
    EXPECT_EQ(frmComandiVideo::adjustmentFrame(23), QString());
    EXPECT_TRUE(clickButton(c->commandWindow(), 31));
    EXPECT_EQ(sentFrames(), (QStringList{"*7*121##"}));
    EXPECT_EQ(labelText(c->commandWindow(), 102), QStringLiteral("brightness"));
    EXPECT_EQ(labelText(c->commandWindow(), 106), QStringLiteral("quality"));

    // Camera off: no more clicks, no adjustments.
    receiveMonitor(kHost, QStringLiteral("*6*9##"));
    clearSent();
    clickAt(2, 2);
    clickButton(c->commandWindow(), 31);
    EXPECT_TRUE(sentFrames().isEmpty());
    EXPECT_EQ(c->skinButton(9)->tag(), QString());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(grabber);
}

TEST_F(CameraConsoleTest, PicturesAreShownStampedAndRecordedIntoTheNextFreeFolder)
{
    writeFile(QStringLiteral("movie/Filmato0000001.AVI"), "m");
    QDir().mkpath(path(QStringLiteral("movie/Filmato0000002")));
    camera(kHost, kPwd, 5, 1);
    bindAll();
    frmCamera* c = open(5, 1);
    ASSERT_TRUE(grabber);
    c->skinButton(10)->click(); // not on yet: no recording
    EXPECT_FALSE(c->recording());
    c->skinButton(11)->click();
    cameraOn();
    EXPECT_TRUE(c->skinButton(10)->isEnabled());
    EXPECT_TRUE(c->skinButton(12)->isEnabled());

    EXPECT_FALSE(grabber->deliver(pictureFile("p1.png", Qt::blue), "28/12/2025 10:00:01"));
    const QImage shown = c->imageArea()->Picture().toImage();
    EXPECT_EQ(shown.size(), QSize(320, 240));
    EXPECT_EQ(shown.pixelColor(1, 1), QColor(Qt::black)); // the stamp's box
    EXPECT_EQ(shown.pixelColor(200, 200), QColor(Qt::blue));
    EXPECT_EQ(c->imageArea()->property("Tag").toString(), QStringLiteral("28/12/2025 10:00:01"));

    c->skinButton(10)->click();
    ASSERT_TRUE(c->recording());
    EXPECT_EQ(c->lcRecordFolder(), path(QStringLiteral("movie/Filmato0000003")));
    EXPECT_FALSE(c->skinButton(10)->isEnabled());
    EXPECT_TRUE(c->skinButton(11)->isEnabled());
    for (int i = 0; i < 3; ++i)
        grabber->deliver(pictureFile("p.png", Qt::green), QStringLiteral("t%1").arg(i));
    const QDir folder(c->lcRecordFolder());
    EXPECT_EQ(folder.entryList(QDir::Files),
              (QStringList{"Bitmap0000001.bmp", "Bitmap0000002.bmp", "Bitmap0000003.bmp"}));
    QFile::remove(folder.filePath(QStringLiteral("Bitmap0000002.bmp")));
    grabber->deliver(pictureFile("p.png", Qt::green), QStringLiteral("t4"));
    EXPECT_TRUE(QFileInfo::exists(folder.filePath(QStringLiteral("Bitmap0000002.bmp"))));
    EXPECT_EQ(QImage(folder.filePath(QStringLiteral("Bitmap0000002.bmp"))).pixelColor(1, 1),
              QColor(Qt::black)); // stored with its stamp

    c->skinButton(11)->click();
    ASSERT_TRUE(builder);
    ASSERT_EQ(builder->calls.size(), 1);
    EXPECT_EQ(builder->calls[0].first, c->lcRecordFolder());
    EXPECT_EQ(builder->calls[0].second, gl().glMovieFolder);
    EXPECT_TRUE(gl().glRecordingBusy);
    // The stop of monitoring waits for the movie.
    bool pause = true, noCancel = false;
    EXPECT_FALSE(StopRunMode(pause, noCancel));
    writeFile(QStringLiteral("movie/Filmato0000003.avi"), "movie");
    builder->finish(-1, path(QStringLiteral("movie/Filmato0000003.avi")), {});
    EXPECT_FALSE(gl().glRecordingBusy);
    MovieList& movies = c->snapshotWindow()->movies();
    ASSERT_EQ(movies.count(), 2);
    EXPECT_EQ(movies.at(2).text, QStringLiteral("Filmato0000003"));
    EXPECT_EQ(movies.at(2).key, QStringLiteral("item2"));
    EXPECT_EQ(c->snapshotWindow()->movieGrid()->TextMatrix(1, 0), QStringLiteral("Filmato0000003"));
}

TEST_F(CameraConsoleTest, PicturesAreShownAsTheGatewaysCameraManagerSet)
{
    CameraDisplay set;
    set.host = kHost;
    set.password = kPwd;
    set.labelColor = 0x00FF00; // green
    set.showDate = false;
    set.showSize = true;
    set.showCommands = false;
    set.interval = 7;
    set.pictureSize = 1;
    CameraDisplays::set(set);
    camera(kHost, kPwd, 5, 1);
    camera(QStringLiteral("10.0.0.2"), kPwd, 6, 3); // another gateway: the defaults
    bindAll();
    frmCamera* c = open(5, 1);
    ASSERT_TRUE(c && grabber);
    EXPECT_EQ(grabber->refresh(), 10000);
    EXPECT_FALSE(c->commandWindow());
    c->LoadSubForm();
    EXPECT_FALSE(c->commandWindow()) << "made again it still has none";
    cameraOn();
    grabber->deliver(pictureFile("p.png", Qt::blue), QStringLiteral("28/12/2025 10:00:01"));

    // Half the area, in its middle, on black; the size stamped in green.
    const QImage area = c->imageArea()->Picture().toImage();
    ASSERT_EQ(area.size(), QSize(320, 240));
    EXPECT_EQ(c->pictureRect(), QRect(80, 60, 160, 120));
    EXPECT_EQ(area.pixelColor(40, 200), QColor(Qt::black));
    EXPECT_EQ(area.pixelColor(200, 150), QColor(Qt::blue));
    const QImage picture = c->shownPicture().toImage();
    EXPECT_EQ(picture.size(), QSize(160, 120));
    int green = 0;
    for (int x = 0; x < 100; ++x)
        for (int y = 0; y < 12; ++y)
            green += picture.pixelColor(x, y).green() > 150 && picture.pixelColor(x, y).red() < 100;
    EXPECT_GT(green, 5) << "320x240 is stamped in the label colour";

    // The cells are the picture's: beside it a click sends nothing.
    clearSent();
    PictureBox* a = c->imageArea();
    QTest::mouseRelease(a, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_TRUE(sentFrames().isEmpty());
    QTest::mouseRelease(a, Qt::LeftButton, {}, QPoint(80 + 60, 60 + 75)); // column 2, row 3
    EXPECT_EQ(sentFrames(), (QStringList{"*7*323##"}));

    // The other gateway's console keeps the defaults.
    frmCamera* other = console(2);
    ASSERT_TRUE(other);
    EXPECT_TRUE(other->commandWindow());
    EXPECT_EQ(other->lcRefreshIndex, 0);
}

TEST_F(CameraConsoleTest, ThePictureSizeAndTheStampFollowTheSettings)
{
    struct Case
    {
        int pictureSize;
        QSize picture;
        QRect expected;
    };
    // In an area of 320 x 240.
    const Case cases[] = {
        {1, {640, 480}, {80, 60, 160, 120}}, {2, {640, 480}, {40, 30, 240, 180}},
        {3, {100, 50}, {0, 0, 320, 240}},    {9, {100, 50}, {0, 0, 320, 240}},
        {4, {100, 50}, {110, 95, 100, 50}},  {4, {640, 240}, {0, 60, 320, 120}},
        {4, {}, {0, 0, 320, 240}},
    };
    for (const Case& k : cases)
        EXPECT_EQ(CameraFrames::pictureRect(k.pictureSize, {320, 240}, k.picture), k.expected)
            << k.pictureSize;
    EXPECT_EQ(CameraFrames::stampText("d", "s", true, true), QStringLiteral(" d  s  "));
    EXPECT_EQ(CameraFrames::stampText("d", "s", true, false), QStringLiteral(" d  "));
    EXPECT_EQ(CameraFrames::stampText("d", "s", false, true), QStringLiteral(" s  "));
    EXPECT_EQ(CameraFrames::stampText("d", "s", false, false), QString());

    // Neither time nor size: the picture has no stamp's box.
    CameraDisplay set;
    set.host = kHost;
    set.password = kPwd;
    set.showDate = false;
    CameraDisplays::set(set);
    camera(kHost, kPwd, 5, 1);
    bindAll();
    frmCamera* c = open(5, 1);
    ASSERT_TRUE(c && grabber);
    cameraOn();
    grabber->deliver(pictureFile("p.png", Qt::blue), QStringLiteral("28/12/2025 10:00:01"));
    EXPECT_EQ(c->imageArea()->Picture().toImage().pixelColor(1, 1), QColor(Qt::blue));
}

TEST_F(CameraConsoleTest, AFailedBuildKeepsThePicturesAndSaysWhyAndAMissingBuilderSaysSo)
{
    camera(kHost, kPwd, 5, 1);
    bindAll();
    frmCamera* c = open(5, 1);
    cameraOn();
    c->skinButton(10)->click();
    grabber->deliver(pictureFile("p.png", Qt::red), QStringLiteral("t"));
    const QString folder = c->lcRecordFolder();
    c->skinButton(11)->click();
    ASSERT_TRUE(builder);
    builder->finish(0, {}, QStringLiteral("disk full"));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].prompt, QStringLiteral("Cannot save the recording.\rError:disk full\r"
                                              "The pictures stay in: ") +
                                   folder);
    EXPECT_EQ(shown[0].title, QStringLiteral("Attention"));
    EXPECT_EQ(shown[0].style, 48);
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/Bitmap0000001.bmp")));
    EXPECT_FALSE(gl().glRecordingBusy);

    // A camera-off frame while recording ends the recording: without a
    // builder the pictures stay and the operator is told.
    noBuilder = true;
    shown.clear();
    c->skinButton(10)->click();
    ASSERT_TRUE(c->recording());
    receiveMonitor(kHost, QStringLiteral("*6*9##"));
    EXPECT_FALSE(c->recording());
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].prompt,
              QStringLiteral("Cannot find the provider for the video compression."));
    EXPECT_EQ(shown[0].style, 64);
    EXPECT_FALSE(gl().glRecordingBusy);
}

TEST_F(CameraConsoleTest, ARecordingStillCollectingWhenTheConsoleUnloadsIsBuiltAllTheSame)
{
    camera(kHost, kPwd, 5, 1);
    bindAll();
    frmCamera* c = open(5, 1);
    cameraOn();
    c->skinButton(10)->click();
    grabber->deliver(pictureFile("p.png", Qt::red), QStringLiteral("t"));
    const QString folder = c->lcRecordFolder();
    // Refused without the closing flag.
    EXPECT_FALSE(c->Unload());
    EXPECT_TRUE(console());
    UnloadSlotConsoles(tables.glCameraConsoles);
    EXPECT_FALSE(console());
    ASSERT_TRUE(builder);
    EXPECT_EQ(builder->calls.value(0).first, folder);
    EXPECT_TRUE(gl().glRecordingBusy);
    EXPECT_EQ(frmCamera::buildsRunning(), 1);
    builder->finish(-1, folder + QStringLiteral(".avi"), {});
    EXPECT_FALSE(gl().glRecordingBusy);
    EXPECT_EQ(frmCamera::buildsRunning(), 0);
    EXPECT_FALSE(gl().glExiting);
}

TEST_F(CameraConsoleTest, SnapshotsFillTheFirstFreeRowAndAFullGridDropsThem)
{
    camera(kHost, kPwd, 5, 1);
    bindAll();
    frmCamera* c = open(5, 1);
    cameraOn();
    frmSnapshot* s = c->snapshotWindow();
    FlexGrid* g = s->pictureGrid();
    ASSERT_TRUE(g);
    const int rows = g->Rows();
    ASSERT_GE(rows, 2);
    c->skinButton(12)->click(); // no picture yet
    EXPECT_TRUE(s->pictures().first().isNull());
    for (int i = 0; i <= rows; ++i) {
        grabber->deliver(pictureFile("p.png", QColor::fromHsv(i * 30, 255, 255)),
                         QStringLiteral("t%1").arg(i));
        c->skinButton(12)->click();
    }
    for (int r = 0; r < rows; ++r) {
        EXPECT_FALSE(s->pictures()[r].isNull()) << r;
        EXPECT_FALSE(g->isRowHidden(r)) << r;
        EXPECT_EQ(g->RowData(r).toString(), QStringLiteral("t%1").arg(r));
    }
    // Offline: nothing.
    raiseOnline(false);
    c->skinButton(12)->click();
    EXPECT_EQ(g->RowData(rows - 1).toString(), QStringLiteral("t%1").arg(rows - 1));
}

TEST_F(CameraConsoleTest, SideWindowsSlideFromTheConsolesPlaceAndFollowItsDrag)
{
    camera(kHost, kPwd, 5, 1);
    bindAll();
    frmCamera* c = open(5, 1);
    // Where its windows slid out lie on the screen too.
    c->move(200, 300);
    c->LoadSubForm();
    frmSnapshot* left = c->snapshotWindow();
    frmListTLC* right = c->listWindow();
    frmComandiVideo* bottom = c->commandWindow();
    // The slot in their tags names no text: the bottom window is titled as the others.
    EXPECT_EQ(bottom->windowTitle(), right->windowTitle());
    EXPECT_EQ(bottom->windowTitle(), c->windowTitle());
    // The default skin: each window slides out of its own side.
    EXPECT_LT(left->exposedPos().x(), c->x());
    EXPECT_GT(right->exposedPos().x() + right->width(), c->x() + c->width());
    EXPECT_GT(bottom->exposedPos().y() + bottom->height(), c->y() + c->height());
    const QPoint start = right->pos();
    EXPECT_EQ(start, right->hiddenPos());
    EXPECT_TRUE(clickButton(right, 23));
    EXPECT_TRUE(right->lcExpand);
    EXPECT_EQ(right->pos(), right->exposedPos());
    EXPECT_TRUE(clickButton(right, 23));
    EXPECT_FALSE(right->lcExpand);
    EXPECT_EQ(right->pos(), start);
    EXPECT_TRUE(clickButton(left, 23));
    EXPECT_EQ(left->pos(), left->exposedPos());

    // A drag moves the side windows with it, slid out or in.
    c->dragPress(1, QPoint(300, 310));
    c->dragMove(QPoint(320, 340));
    c->dragRelease();
    EXPECT_EQ(c->pos(), QPoint(220, 330));
    EXPECT_EQ(left->pos(), left->exposedPos());
    EXPECT_EQ(right->pos(), right->hiddenPos());

    // Dragged to the screen's right edge, the list slid out by its button
    // brings the console along so that it lies on the screen.
    const QRect screen = c->screen()->availableGeometry();
    c->dragPress(1, QPoint(320, 340));
    c->dragMove(QPoint(320 + screen.right() - c->geometry().right(), 340));
    c->dragRelease();
    ASSERT_EQ(c->geometry().right(), screen.right());
    EXPECT_TRUE(clickButton(right, 23));
    EXPECT_EQ(right->pos(), right->exposedPos());
    EXPECT_EQ(right->geometry().right(), screen.right());
    EXPECT_TRUE(clickButton(right, 23));

    // Closing hides all four, slid in next time; the next opening shows
    // the console enabled.
    EXPECT_TRUE(clickButton(c, 1));
    EXPECT_FALSE(c->isVisible());
    EXPECT_FALSE(left->isVisible());
    EXPECT_FALSE(left->lcExpand);
    EXPECT_TRUE(c->lcClosed);
    open(5, 1);
    EXPECT_TRUE(c->isEnabled());
    EXPECT_TRUE(left->isVisible());
    EXPECT_EQ(left->pos(), left->hiddenPos());
}

TEST_F(CameraConsoleTest, TheConsoleOpensWhereItsSideWindowsSlidInAndOutLieOnTheScreen)
{
    camera(kHost, kPwd, 5, 1);
    bindAll();
    frmCamera* c = console();
    ASSERT_TRUE(c);
    const QRect screen = c->screen()->availableGeometry();
    auto everyPlace = [&] {
        QRect all = c->geometry();
        for (SlidingSideWindow* w : {static_cast<SlidingSideWindow*>(c->snapshotWindow()),
                                     static_cast<SlidingSideWindow*>(c->commandWindow()),
                                     static_cast<SlidingSideWindow*>(c->listWindow())})
            all |= QRect(w->hiddenPos(), w->size()) | QRect(w->exposedPos(), w->size());
        return all;
    };
    // Without a place of its own the console stands at the screen's corner:
    // it opens just far enough in for the snapshot window, which slides out
    // to its left.
    ASSERT_EQ(c->pos(), screen.topLeft());
    open(5, 1);
    EXPECT_TRUE(screen.contains(everyPlace())) << everyPlace().x() << "," << everyPlace().y();
    EXPECT_EQ(everyPlace().left(), screen.left());
    EXPECT_EQ(c->snapshotWindow()->pos(), c->snapshotWindow()->hiddenPos());
    EXPECT_EQ(c->listWindow()->pos(), c->listWindow()->hiddenPos());

    // A place by the screen's far corner: the list and the bottom window
    // come in as well.
    c->CloseMe();
    c->move(screen.right() - c->width(), screen.bottom() - c->height());
    open(5, 1);
    EXPECT_TRUE(screen.contains(everyPlace()));
    EXPECT_EQ(everyPlace().bottomRight(), screen.bottomRight());
    EXPECT_EQ(c->commandWindow()->pos(), c->commandWindow()->hiddenPos());

    // Once open, the console stays where the user drags it, also when a
    // side window brings it up.
    c->dragPress(1, QPoint(400, 300));
    c->dragMove(QPoint(100, 0));
    c->dragRelease();
    const QPoint dragged = c->pos();
    c->Show();
    EXPECT_EQ(c->pos(), dragged);
}
