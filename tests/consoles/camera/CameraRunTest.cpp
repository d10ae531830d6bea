// The real main window in run mode on the demo project and a simulated
// gateway that serves its camera's pictures: a click on the demo's camera
// opens its console on the live picture; a snapshot, a recording and its
// stop give a picture and a movie (built by ffmpeg) in the movie window.
// With CUSTOVAR_SCREENSHOT_DIR set (under xvfb-run, QT_QPA_PLATFORM=xcb) the
// console and the movie window are kept there as pictures.
#include "tests/shell/ShellFixture.h"

#include "app/AppState.h"
#include "consoles/camera/CameraGrabber.h"
#include "consoles/camera/frmCamera.h"
#include "consoles/camera/frmComandiVideo.h"
#include "consoles/camera/frmListTLC.h"
#include "consoles/camera/frmSnapshot.h"
#include "page/RunActions.h"
#include "page/SheetControl.h"
#include "page/frmWork.h"
#include "platform/FlexGrid.h"
#include "platform/MsgBoxEx.h"
#include "platform/PropertyList.h"
#include "platform/SMButton.h"
#include "project/ProjectFiles.h"
#include "properties/frmProp.h"
#include "shell/ShellRunHost.h"
#include "skin/PictureBox.h"
#include "tests/common/UserMouse.h"
#include "tests/widgets/QtPrinters.h"
#include "tools/gatewaysim/GatewaySimulator.h"
#include "widgets/devices/CameraLNK.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <memory>

namespace {

class CameraRun : public ShellTest
{
protected:
    void TearDown() override
    {
        qunsetenv("CUSTOVAR_CAMERA_URL");
        ShellTest::TearDown();
    }

    // A simulated gateway at the host that serves its camera's pictures; the
    // program asks it for them.
    static std::unique_ptr<GatewaySimulator> pictureGateway(const QString& host)
    {
        GatewaySimOptions o;
        o.host = host;
        o.password = "12345";
        o.httpPort = 0;
        auto sim = std::make_unique<GatewaySimulator>(o);
        EXPECT_TRUE(sim->listen());
        qputenv("CUSTOVAR_CAMERA_URL",
                QStringLiteral("http://{host}:%1/telecamera.jpg").arg(sim->httpPort()).toUtf8());
        return sim;
    }

    // The demo in the main window on a simulated gateway at 127.0.0.1 that
    // serves its camera's pictures, monitoring started (its question
    // answered Yes, then forgotten).
    void runDemoOnPictures(std::unique_ptr<GatewaySimulator>& gateway)
    {
        gateway = pictureGateway(QStringLiteral("127.0.0.1"));
        ASSERT_FALSE(HasFailure());
        openInMainWindow(writeDemo(gateway->port()));
        if (HasFatalFailure())
            return;
        answer = MsgBox::IdYes;
        main->runTool("BandInterazione", "btRun");
        ASSERT_TRUE(gl().glRunMode);
        shown.clear();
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

// A picture source that hands on what the test gives it.
class HandedGrabber : public ICameraGrabber
{
public:
    void StartGrab() override { m_running = true; }
    void StopGrab() override { m_running = false; }
    bool isGrabbing() const override { return m_running; }
    int refresh() const { return m_refreshTime; }
    void deliver(const QString& file)
    {
        bool stop = false;
        emit NewImageStop(file, QStringLiteral("01/02/2024 10:11:12"), QStringLiteral("320x240"),
                          stop);
    }

private:
    bool m_running = false;
};

// The property window of the main window, its object lists and grid.
class CameraManagerRun : public CameraRun
{
protected:
    frmProp* props() const { return qobject_cast<frmProp*>(main->propertyWindow().frmProp()); }
    // The entry chosen as the operator chooses it: the shown list opened
    // and the entry clicked.
    bool choose(const QString& entry) { return userChooseEntry(props()->cmbItemText, entry); }
    PropertyItem* row(const char* key) const
    {
        return props()->LwProp->FindItem(QLatin1String(key));
    }
    QString shownText(const char* key) const
    {
        PropertyItem* r = row(key);
        QTreeWidgetItem* item = r ? props()->LwProp->viewItem(r) : nullptr;
        return item ? item->text(1) : QString();
    }
    bool commit(const char* key, const QVariant& value)
    {
        PropertyItem* r = row(key);
        return r && props()->LwProp->commitValue(r, value);
    }
    // The rows of the camera list that opens on the cameras row's "...",
    // closed by its OK.
    QStringList cameraListRows()
    {
        QStringList rows;
        QTimer::singleShot(0, [&rows] {
            QWidget* d = QApplication::activeModalWidget();
            if (!d)
                return;
            if (auto* list = d->findChild<QTreeWidget*>())
                for (int i = 0; i < list->topLevelItemCount(); ++i) {
                    QStringList cells;
                    for (int c = 0; c < list->columnCount(); ++c)
                        cells << list->topLevelItem(i)->text(c);
                    rows << cells.join(QLatin1Char('|'));
                }
            if (auto* ok = d->findChild<QPushButton*>())
                QTest::mouseClick(ok, Qt::LeftButton);
            else
                d->close();
        });
        props()->LwProp->pressButton(row("TELECAMERE"));
        return rows;
    }
};

} // namespace

TEST_F(CameraManagerRun, TheGatewaysCameraManagerIsSetInThePropertyWindowKeptAndUsedByItsConsole)
{
    GatewaySimOptions o;
    o.password = "12345";
    GatewaySimulator sim(o);
    ASSERT_TRUE(sim.listen());
    QPointer<HandedGrabber> grabber;
    setCameraGrabberMaker([&grabber]() -> ICameraGrabber* {
        grabber = new HandedGrabber;
        return grabber;
    });
    const QString project = writeDemo(sim.port());
    openInMainWindow(project);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(props());

    // The home sheet holds the demo's camera: its gateway's camera manager
    // is in the object list.
    ASSERT_TRUE(choose(QStringLiteral("Camera management -1-")));
    EXPECT_EQ(shownText("INTERVAL"), QStringLiteral("100 ms"));
    EXPECT_EQ(shownText("VEDIDATA"), QStringLiteral("Yes"));
    EXPECT_EQ(shownText("TELECAMERE"), QStringLiteral("List"));
    EXPECT_FALSE(row("INDEX"));
    ASSERT_TRUE(row("SERVERIP"));
    EXPECT_EQ(row("SERVERIP")->Value().toString(), QStringLiteral("127.0.0.1"));
    // The gateway is its cameras': shown, not changed here.
    EXPECT_FALSE(commit("SERVERIP", QStringLiteral("10.0.0.9")));
    EXPECT_EQ(cameraListRows(),
              QStringList{QStringLiteral("Camera 1-1|1|private riser|Ground floor")});

    gl().glModified = false;
    EXPECT_TRUE(commit("INTERVAL", 3));
    EXPECT_TRUE(commit("VEDIDATA", 0));
    EXPECT_TRUE(commit("VEDISIZE", 1));
    EXPECT_TRUE(commit("VEDICOMANDI", 0));
    EXPECT_TRUE(commit("TIPOIMM", 1));
    EXPECT_TRUE(commit("LABELCOLOR", 0x0000FFu)); // red
    EXPECT_TRUE(gl().glModified);
    EXPECT_EQ(shownText("INTERVAL"), QStringLiteral("2 sec"));
    EXPECT_EQ(shownText("VEDIDATA"), QStringLiteral("No"));
    // "(None)" on the cameras row changes nothing; "List" opens the list.
    gl().glModified = false;
    EXPECT_TRUE(commit("TELECAMERE", 0));
    QCoreApplication::processEvents();
    EXPECT_EQ(shownText("TELECAMERE"), QStringLiteral("List"));
    EXPECT_FALSE(gl().glModified);

    // Saved with the project and there again when it is opened again.
    main->runTool("BandPrj", "btSalva");
    EXPECT_FALSE(gl().glModified);
    ProjectFiles::OpenCommandLineProject(project);
    ASSERT_TRUE(choose(QStringLiteral("Camera management -1-")));
    EXPECT_EQ(shownText("INTERVAL"), QStringLiteral("2 sec"));
    EXPECT_EQ(shownText("VEDIDATA"), QStringLiteral("No"));
    EXPECT_EQ(shownText("VEDISIZE"), QStringLiteral("Yes"));
    EXPECT_EQ(shownText("VEDICOMANDI"), QStringLiteral("No"));
    EXPECT_EQ(shownText("TIPOIMM"), QStringLiteral("Small"));
    EXPECT_EQ(row("LABELCOLOR")->Value().toUInt(), 0x0000FFu);
    keepWindowsShot({}, "camera-manager-sheet.png");

    // The console of the gateway shows the pictures as set.
    answer = MsgBox::IdYes;
    main->runTool("BandInterazione", "btRun");
    ASSERT_TRUE(gl().glRunMode);
    frmCamera* c = firstConsole();
    ASSERT_TRUE(c);
    EXPECT_FALSE(c->commandWindow()) << "without commands there is no adjustment window";
    SheetControl* cam = demoCamera();
    ASSERT_TRUE(cam);
    QTest::mouseClick(cam->widget(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(waitUntil([&] { return c->isVisible() && c->lcCameraOn(); }, 10000));
    ASSERT_TRUE(grabber);
    EXPECT_EQ(grabber->refresh(), 2000);
    QImage green(320, 240, QImage::Format_RGB32);
    green.fill(Qt::green);
    const QString file = path(QStringLiteral("green.png"));
    green.save(file);
    grabber->deliver(file);
    const QImage shown = c->shownPicture().toImage();
    EXPECT_EQ(shown.size(), QSize(160, 120)) << "a small picture is half the image area";
    bool redText = false;
    for (int x = 0; x < 80 && !redText; ++x)
        for (int y = 0; y < 12 && !redText; ++y) {
            const QColor px = shown.pixelColor(x, y);
            redText = px.red() > 150 && px.green() < 100;
        }
    EXPECT_TRUE(redText) << "the size is stamped in the label colour";
    keepWindowsShot({c->snapshotWindow(), c->listWindow(), c}, "camera-manager-console.png");

    ShellRunHost::setLeaveAnswerHook([](bool) { return 1; });
    main->runTool("BandInterazione", "btStop");
    EXPECT_TRUE(waitUntil([] { return !gl().glRunMode; }, 5000));
    ShellRunHost::setLeaveAnswerHook({});
    setCameraGrabberMaker({});
}

TEST_F(CameraRun, TheDemosCameraShowsTheLivePictureAndRecordsAMovie)
{
    std::unique_ptr<GatewaySimulator> gateway;
    runDemoOnPictures(gateway);
    if (HasFatalFailure())
        return;
    GatewaySimulator& sim = *gateway;
    // The movie folder of a fresh start, empty.
    ASSERT_TRUE(QDir(gl().glMovieFolder).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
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

TEST_F(CameraRun, CamerasReachedByTheirSystemAddressOpenTheConsoleOfTheirOwnGatewayOnItsPictures)
{
    const auto gateway = pictureGateway(QStringLiteral("127.0.0.2"));
    if (HasFailure())
        return;
    GatewaySimulator& sim = *gateway;
    // The demo's gateway is reached by system address 7, found at the
    // simulator; a camera of another gateway, system address 8 with the
    // same password, is not found.
    openDemoBySystemAddress(sim.port(), 7, sim.host());
    if (HasFatalFailure())
        return;
    SheetControl* cam = demoCamera();
    ASSERT_TRUE(cam);
    auto* sheet = qobject_cast<frmWork*>(cam->Parent());
    ASSERT_TRUE(sheet);
    SheetControl* other = addBySystemAddress(*sheet, "pctCameraW", 2, 8, cam->widget());
    ASSERT_TRUE(other);

    runUntilDiscovered(cam->widget(), sim.host());
    if (HasFatalFailure())
        return;
    EXPECT_EQ(other->widget()->property("ServerIp").toString(), "127.0.0.1") << "not resolved";

    // Each gateway has its console.
    const QVector<ICameraConsole*> all = consoleRegistry().cameraConsoles();
    QPointer<frmCamera> c = dynamic_cast<frmCamera*>(all.value(0));
    QPointer<frmCamera> second = dynamic_cast<frmCamera*>(all.value(1));
    ASSERT_TRUE(c && second);

    // A click on the demo's camera opens its console, which now talks to
    // the host discovery found: the camera comes on and its pictures show.
    QTest::mouseClick(cam->widget(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(waitUntil([&] { return c->isVisible(); }, 5000)) << "the click opens the console";
    EXPECT_FALSE(second->isVisible());
    ASSERT_TRUE(waitUntil([&] { return c->lcCameraOn(); }, 10000));
    EXPECT_EQ(sim.state().video.camera, QStringLiteral("4001"));
    EXPECT_TRUE(waitUntil([&] { return !c->shownPicture().isNull(); }, 10000));
    EXPECT_GT(sim.picturesServed(), 0);

    // The other gateway's camera opens the other console.
    c->skinButton(1)->click();
    EXPECT_FALSE(c->isVisible());
    QTest::mouseClick(other->widget(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(waitUntil([&] { return second->isVisible(); }, 5000));
    EXPECT_FALSE(c->isVisible());

    ShellRunHost::setLeaveAnswerHook([](bool) { return 1; });
    main->runTool("BandInterazione", "btStop");
    EXPECT_TRUE(waitUntil([] { return !gl().glRunMode; }, 5000));
    ShellRunHost::setLeaveAnswerHook({});
}

// A console the user closes by its close button asks its camera for no more
// pictures, unless a recording of it still collects them: the recording goes
// on and the camera stays on at the gateway. Opened again, it asks again.
TEST_F(CameraRun, AClosedConsoleAsksNoPicturesUnlessItsRecordingGoesOn)
{
    std::unique_ptr<GatewaySimulator> gateway;
    runDemoOnPictures(gateway);
    if (HasFatalFailure())
        return;
    GatewaySimulator& sim = *gateway;
    QPointer<frmCamera> c = firstConsole();
    ASSERT_TRUE(c);
    SheetControl* cam = demoCamera();
    ASSERT_TRUE(cam);

    // Opened by a click on the camera: pictures come. The time a few of them
    // take is how long a closed console is watched afterwards.
    qint64 fewPictures = 0;
    const auto openOnCamera = [&] {
        QTest::mouseClick(cam->widget(), Qt::LeftButton, {}, QPoint(5, 5));
        ASSERT_TRUE(waitUntil([&] { return c->isVisible() && c->lcCameraOn(); }, 10000));
        QElapsedTimer t;
        t.start();
        const int from = sim.picturesServed();
        ASSERT_TRUE(waitUntil([&] { return sim.picturesServed() >= from + 3; }, 15000))
            << "the open console asks for pictures";
        fewPictures = std::max(fewPictures, t.elapsed());
    };
    const auto closeByItsButton = [&] {
        QTest::mouseClick(c->skinButton(1), Qt::LeftButton);
        ASSERT_FALSE(c->isVisible());
    };
    // Pictures served while the closed console is watched; a request under
    // way as it closed may still end.
    const auto servedWhileClosed = [&] {
        const int from = sim.picturesServed();
        QTest::qWait(int(std::max<qint64>(3 * fewPictures, 500)));
        return sim.picturesServed() - from;
    };

    ASSERT_NO_FATAL_FAILURE(openOnCamera());
    ASSERT_NO_FATAL_FAILURE(closeByItsButton());
    EXPECT_LE(servedWhileClosed(), 1) << "a closed console asks no pictures";
    EXPECT_EQ(sim.state().video.camera, QStringLiteral("4001")) << "the camera stays on";

    // Opened again it asks again; closed while it records, the recording
    // goes on.
    ASSERT_NO_FATAL_FAILURE(openOnCamera());
    c->skinButton(10)->click();
    ASSERT_TRUE(c->recording());
    const QDir folder(c->lcRecordFolder());
    ASSERT_NO_FATAL_FAILURE(closeByItsButton());
    const auto recorded = [&] { return folder.entryList(QDir::Files).size(); };
    const qsizetype before = recorded();
    EXPECT_TRUE(waitUntil([&] { return recorded() >= before + 3; }, 15000))
        << "the recording goes on while the console is closed";
    EXPECT_TRUE(c->recording());
    EXPECT_EQ(sim.state().video.camera, QStringLiteral("4001"));

    // Its end, in the console opened again: the movie is built, and the
    // console closed afterwards asks no more.
    ASSERT_NO_FATAL_FAILURE(openOnCamera());
    EXPECT_TRUE(c->recording()) << "opening again keeps the recording";
    c->skinButton(11)->click();
    ASSERT_TRUE(waitUntil([] { return !gl().glRecordingBusy; }, 60000));
    EXPECT_TRUE(shown.isEmpty()) << (shown.isEmpty() ? "" : qPrintable(shown[0].prompt));
    EXPECT_EQ(c->snapshotWindow()->movies().count(), 1);
    ASSERT_NO_FATAL_FAILURE(closeByItsButton());
    EXPECT_LE(servedWhileClosed(), 1) << "the recording ended, a closed console asks no pictures";

    ShellRunHost::setLeaveAnswerHook([](bool) { return 1; });
    main->runTool("BandInterazione", "btStop");
    EXPECT_TRUE(waitUntil([] { return !gl().glRunMode; }, 5000));
    ShellRunHost::setLeaveAnswerHook({});
}
