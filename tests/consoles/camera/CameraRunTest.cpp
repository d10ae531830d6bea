// The real main window in run mode on the demo project and a simulated
// gateway that serves its camera's pictures: a click on the demo's camera
// opens its console on the live picture; a snapshot, a recording and its
// stop give a picture and a movie (built by ffmpeg) in the movie window.
// With CUSTOVAR_SCREENSHOT_DIR set (under xvfb-run, QT_QPA_PLATFORM=xcb) the
// console and the movie window are kept there as pictures.
#include "tests/shell/ShellFixture.h"

#include "app/AppState.h"
#include "consoles/camera/frmCamera.h"
#include "consoles/camera/frmComandiVideo.h"
#include "consoles/camera/frmListTLC.h"
#include "consoles/camera/frmSnapshot.h"
#include "page/RunActions.h"
#include "page/SheetControl.h"
#include "page/frmWork.h"
#include "platform/FlexGrid.h"
#include "platform/MsgBoxEx.h"
#include "platform/SMButton.h"
#include "shell/ShellRunHost.h"
#include "skin/PictureBox.h"
#include "tools/gatewaysim/GatewaySimulator.h"
#include "widgets/devices/CameraLNK.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QTest>

namespace {

class CameraRun : public ShellTest
{
protected:
    void TearDown() override
    {
        qunsetenv("CUSTOVAR_CAMERA_URL");
        ShellTest::TearDown();
    }

    // The camera console of the first slot, as the sheets' clicks find it.
    static frmCamera* firstConsole()
    {
        const QVector<ICameraConsole*> all = consoleRegistry().cameraConsoles();
        return all.isEmpty() ? nullptr : dynamic_cast<frmCamera*>(all.first());
    }

    SheetControl* demoCamera() const
    {
        for (int slot = 1; slot <= gl().glMaxSheets; ++slot) {
            auto* sheet = qobject_cast<frmWork*>(gl().glSheets.value(slot).data());
            if (SheetControl* e = sheet ? sheet->Item(QStringLiteral("pctCameraW"), 1) : nullptr)
                return e;
        }
        return nullptr;
    }

    // The console and its side windows as they stand on the screen.
    static QImage composite(QList<QWidget*> windows)
    {
        QRect all;
        for (QWidget* w : windows)
            all |= w->frameGeometry();
        QImage img(all.size(), QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter p(&img);
        for (QWidget* w : windows) {
            const QPoint at = w->frameGeometry().topLeft() - all.topLeft();
            p.save();
            if (!w->mask().isEmpty())
                p.setClipRegion(w->mask().translated(at));
            p.drawPixmap(at, w->grab());
            p.restore();
        }
        return img;
    }
};

} // namespace

TEST_F(CameraRun, TheDemosCameraShowsTheLivePictureAndRecordsAMovie)
{
    GatewaySimOptions o;
    o.password = "12345";
    o.httpPort = 0;
    GatewaySimulator sim(o);
    ASSERT_TRUE(sim.listen());
    qputenv("CUSTOVAR_CAMERA_URL",
            QStringLiteral("http://{host}:%1/telecamera.jpg").arg(sim.httpPort()).toUtf8());
    openInMainWindow(writeDemo(sim.port()));
    if (HasFatalFailure())
        return;
    // The movie folder of a fresh start, empty.
    ASSERT_TRUE(QDir(gl().glMovieFolder).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());

    answer = MsgBox::IdYes;
    main->runTool("BandInterazione", "btRun");
    ASSERT_TRUE(gl().glRunMode);
    shown.clear();
    frmCamera* c = firstConsole();
    ASSERT_TRUE(c) << "the run start gives the demo's camera its console";
    EXPECT_FALSE(c->isVisible());

    SheetControl* cam = demoCamera();
    ASSERT_TRUE(cam);
    QWidget* camWidget = cam->widget();
    ASSERT_TRUE(qobject_cast<CameraLNK*>(camWidget));
    auto* sheet = qobject_cast<frmWork*>(cam->Parent());
    ASSERT_TRUE(sheet);
    QTest::mouseClick(camWidget, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(waitUntil([&] { return c->isVisible(); }, 5000)) << "the click opens the console";
    // The gateway switches the camera on, tells it on the monitor session
    // and serves its pictures.
    ASSERT_TRUE(waitUntil([&] { return c->lcCameraOn(); }, 10000));
    EXPECT_EQ(sim.state().video.camera, QStringLiteral("4001"));
    ASSERT_TRUE(waitUntil([&] { return !c->shownPicture().isNull(); }, 10000));
    EXPECT_GT(sim.picturesServed(), 0);
    const QString firstTime = c->pictureTime();
    ASSERT_TRUE(waitUntil([&] { return c->pictureTime() != firstTime; }, 10000))
        << "the picture goes on changing";

    // A snapshot, then a recording of a few pictures.
    frmSnapshot* snaps = c->snapshotWindow();
    ASSERT_TRUE(snaps);
    c->skinButton(12)->click();
    EXPECT_FALSE(snaps->pictures().value(0).isNull());
    c->skinButton(10)->click();
    ASSERT_TRUE(c->recording());
    const QString folder = c->lcRecordFolder();
    EXPECT_EQ(QFileInfo(folder).fileName(), QStringLiteral("Filmato0000001"));
    ASSERT_TRUE(waitUntil([&] { return QDir(folder).entryList(QDir::Files).size() >= 4; }, 15000));
    c->skinButton(11)->click();
    EXPECT_TRUE(gl().glRecordingBusy);
    ASSERT_TRUE(waitUntil([] { return !gl().glRecordingBusy; }, 60000));
    EXPECT_TRUE(shown.isEmpty()) << (shown.isEmpty() ? "" : qPrintable(shown[0].prompt));
    ASSERT_EQ(snaps->movies().count(), 1);
    EXPECT_EQ(snaps->movies().at(1).text, QStringLiteral("Filmato0000001"));
    EXPECT_GT(QFileInfo(QDir(gl().glMovieFolder).filePath(snaps->movies().at(1).file)).size(), 0);

    const QString dir = qEnvironmentVariable("CUSTOVAR_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        QDir().mkpath(dir);
        for (SlidingSideWindow* w : {static_cast<SlidingSideWindow*>(snaps),
                                     static_cast<SlidingSideWindow*>(c->commandWindow()),
                                     static_cast<SlidingSideWindow*>(c->listWindow())})
            w->slideOut();
        QTest::qWait(400);
        EXPECT_TRUE(composite({snaps, c->commandWindow(), c->listWindow(), c})
                        .save(dir + "/camera-console.png"));
        // The movie window: the video mode with the new movie.
        FindSkinControl(snaps, 19, 0)->setProperty("Pressed", false);
        qobject_cast<SMButton*>(FindSkinControl(snaps, 19, 0))->click();
        snaps->movieGrid()->setCurrentCell(0, 0);
        QTest::qWait(200);
        EXPECT_TRUE(composite({snaps}).save(dir + "/camera-movies.png"));
    }

    // The camera off from the console; back to design unloads the console.
    c->skinButton(9)->click();
    EXPECT_TRUE(waitUntil([&] { return sim.state().video.camera.isEmpty(); }, 5000));
    ShellRunHost::setLeaveAnswerHook([](bool) { return 1; });
    main->runTool("BandInterazione", "btStop");
    EXPECT_TRUE(waitUntil([] { return !gl().glRunMode; }, 5000));
    ShellRunHost::setLeaveAnswerHook({});
    EXPECT_FALSE(firstConsole());
}
