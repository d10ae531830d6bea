// The picture source, the movie builder and the movie player against the
// simulated gateway's pictures and the real ffmpeg.
#include "consoles/camera/CameraGrabber.h"
#include "consoles/camera/CameraLogic.h"
#include "consoles/camera/MovieBuilder.h"
#include "consoles/camera/MoviePlayer.h"
#include "tests/common/TestEnv.h"
#include "tools/gatewaysim/GatewaySimulator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMediaPlayer>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QThread>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <QVideoSink>
#include <memory>

namespace {

// Runs the camera components against pictures and programs made on the spot. The helpers build
// what each test needs in the test's own folder: a listening gateway simulator with its address
// pattern, a folder of dated bitmaps, or a script standing in for ffmpeg. Grabbing, building and
// playing report later through signals, so the tests start them, let the event loop run until a
// result arrives, and then often wait a little longer to catch one too many.
class CameraComponentsTest : public TestHome
{
protected:
    void SetUp() override
    {
        TestHome::SetUp();
        startProgramCore();
        loadEnglishPack();
    }

    std::unique_ptr<GatewaySimulator> simulator()
    {
        GatewaySimOptions o;
        // Port 0 asks the system for any free port, so urlOf() has to read the real one back from
        // the listening simulator.
        o.httpPort = 0;
        auto sim = std::make_unique<GatewaySimulator>(o);
        EXPECT_TRUE(sim->listen());
        return sim;
    }

    // Only %1 is filled in here. The {host} mark stays in the text for the grabber, which puts the
    // host given to setRemoteHost() in its place.
    QString urlOf(const GatewaySimulator& sim) const
    {
        return QStringLiteral("http://{host}:%1/telecamera.jpg").arg(sim.httpPort());
    }

    // A recording folder with pictures of the given numbers, each a second
    // after the one before.
    QString recording(const QString& name, const QList<int>& numbers)
    {
        const QString folder = path(QStringLiteral("movie/") + name);
        QDir().mkpath(folder);
        // The times advance in the order of the list, not of the numbers: {10, 2, 3} makes picture
        // 10 the oldest. A test can thus have times that run against the picture numbers.
        QDateTime t = QDateTime::currentDateTime().addSecs(-60);
        for (int m : numbers) {
            QImage img(160, 120, QImage::Format_RGB32);
            img.fill(QColor::fromHsv(m * 40 % 360, 200, 200));
            const QString file = QDir(folder).filePath(Recordings::pictureName(m));
            EXPECT_TRUE(img.save(file, "BMP"));
            QFile f(file);
            f.open(QIODevice::ReadWrite);
            // The time is set after the save, which would otherwise leave the present moment on
            // every file. setFileTime() works only on an open file, hence the open just before.
            f.setFileTime(t, QFileDevice::FileModificationTime);
            t = t.addSecs(1);
        }
        return folder;
    }

    // A stand-in for ffmpeg: a shell script with the given body.
    QString fakeFfmpeg(const QByteArray& body)
    {
        const QString file =
            writeFile(QStringLiteral("fakebin/ffmpeg"), "#!/bin/sh\n" + body + "\n");
        // The script is started as a program, so its owner needs the execute right. Each call
        // writes the same path, so only the latest body exists at a time.
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return file;
    }
};

struct Picture
{
    QString file, date, size;
};

} // namespace

TEST_F(CameraComponentsTest, TheGrabberDeliversTheSwitchedOnCamerasPicturesUntilAskedToStop)
{
    auto sim = simulator();
    sim->state().video.camera = QStringLiteral("4005");
    HttpCameraGrabber grabber(urlOf(*sim));
    grabber.setRemoteHost(QStringLiteral("127.0.0.1"));
    grabber.setRefreshTime(50);
    QList<Picture> pictures;
    QList<QImage> images;
    int stopAt = 3;
    QObject::connect(
        &grabber, &ICameraGrabber::NewImageStop,
        [&](const QString& file, const QString& date, const QString& size, bool& stop) {
            pictures.append({file, date, size});
            // The pixels are loaded while the handler runs, because the grabber uses its files in
            // turn and may write a later picture over this one.
            images.append(QImage(file));
            // The flag is a reference that the grabber reads once the signal returns, which works
            // because a lambda connected without a context object is called directly. Sizes 1 and
            // 2 leave it false, size 3 sets it.
            stop = pictures.size() >= stopAt;
        });
    grabber.StartGrab();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pictures.size() >= 3; }, 10000));
    EXPECT_FALSE(grabber.isGrabbing()); // the handler asked it to stop
    // Four refresh times of 50 ms: a grabber that had not really stopped would deliver again
    // within them.
    QTest::qWait(200);
    EXPECT_EQ(pictures.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(images[i].size(), QSize(320, 240)) << i;
        EXPECT_EQ(pictures[i].size, QStringLiteral("320x240"));
        EXPECT_EQ(pictures[i].date.size(), 19) << qPrintable(pictures[i].date);
    }
    // The picture changes with the clock in it; files are used in turn.
    EXPECT_NE(images[0], images[2]);
    EXPECT_NE(pictures[0].file, pictures[1].file);
    // As many requests as deliveries: nothing was fetched and dropped, and no fourth picture was
    // asked for after the stop.
    EXPECT_EQ(sim->picturesServed(), 3);
}

TEST_F(CameraComponentsTest, TheGrabberWaitsWhileNoCameraIsOnAndAsksNothingOfABadHost)
{
    auto sim = simulator();
    HttpCameraGrabber grabber(urlOf(*sim));
    grabber.setRemoteHost(QStringLiteral("127.0.0.1"));
    grabber.setRefreshTime(20);
    int pictures = 0;
    QObject::connect(&grabber, &ICameraGrabber::NewImageStop,
                     [&](const QString&, const QString&, const QString&, bool&) { ++pictures; });
    grabber.StartGrab();
    QTest::qWait(200);
    EXPECT_EQ(pictures, 0); // the gateway answers 503 while no camera is on
    EXPECT_TRUE(grabber.isGrabbing());
    // The grabber is not started again, so a picture can arrive now only if it kept asking through
    // the refusals.
    sim->state().video.camera = QStringLiteral("4001");
    EXPECT_TRUE(QTest::qWaitFor([&] { return pictures > 0; }, 5000));
    grabber.StopGrab();
    // No events run between the stop and this count, so a reply still under way would raise the
    // number during the wait below and fail the test.
    const int seen = pictures;
    QTest::qWait(150);
    EXPECT_EQ(pictures, seen);

    // An empty expected address means the pattern or the host was refused. The marks are found in
    // either case, as {HOST} shows, and {type} takes the last argument, 3.
    const struct
    {
        const char* url;
        const char* host;
        const char* expected;
    } cases[] = {
        {"http://{host}/telecamera.jpg", "192.168.1.35", "http://192.168.1.35/telecamera.jpg"},
        {"http://{HOST}:8080/cam?type={type}", "10.0.0.2", "http://10.0.0.2:8080/cam?type=3"},
        {"http://{host}/telecamera.jpg", "010.0.0.1", ""}, // octal on some readers
        {"http://{host}/telecamera.jpg", "host/../x", ""},
        {"file:///etc/{host}", "10.0.0.2", ""},
        {"ftp://{host}/x.jpg", "10.0.0.2", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HttpCameraGrabber::snapshotUrl(QLatin1String(c.url), QLatin1String(c.host), 3),
                  QLatin1String(c.expected))
            << c.url << " " << c.host;
}

TEST_F(CameraComponentsTest, FfmpegBuildsThreePicturesWithAGapIntoAMovieThatThePlayerOpens)
{
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    ASSERT_FALSE(ffmpeg.isEmpty()) << "ffmpeg is one of the packages build.sh installs";
    // Number 3 is missing, yet the file times are still one second apart. The gap must neither
    // stop the build nor lengthen the movie.
    const QString folder = recording(QStringLiteral("Filmato0000003"), {1, 2, 4});
    std::unique_ptr<IMovieBuilder> builder(makeMovieBuilder());
    ASSERT_TRUE(builder);
    QSignalSpy results(builder.get(), &IMovieBuilder::EsitoBuildNoBLK);
    builder->BuildAvi(folder, path(QStringLiteral("movie")), nullptr, 10, 20);
    EXPECT_EQ(results.count(), 0); // the call returns before the movie is built
    ASSERT_TRUE(results.wait(60000));
    // Leaves time for a second result, which the count of exactly one would then reveal.
    QTest::qWait(100);
    ASSERT_EQ(results.count(), 1);
    const QList<QVariant> r = results.first();
    // The first value is -1 for a finished movie and 0 for a failure; the second is the movie's
    // path and the third the reason.
    ASSERT_EQ(r[0].toInt(), -1) << qPrintable(r[2].toString());
    const QString movie = r[1].toString();
    EXPECT_EQ(movie, path(QStringLiteral("movie/Filmato0000003.avi")));
    EXPECT_GT(QFileInfo(movie).size(), 0);
    EXPECT_FALSE(QFileInfo::exists(movie + QStringLiteral(".part")));
    EXPECT_FALSE(QFileInfo::exists(folder)); // its pictures are in the movie now

    IMoviePlayer* player = makeMoviePlayer();
    ASSERT_TRUE(player);
    EXPECT_EQ(player->Play(nullptr, movie, 40, 50), 0);
    delete player; // the window keeps itself alive
    ASSERT_EQ(MoviePlayerWindow::openWindows().size(), 1);
    QPointer<MoviePlayerWindow> w = MoviePlayerWindow::openWindows().first();
    EXPECT_EQ(w->pos(), QPoint(40, 50));
    EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(w->windowTitle(), "Filmato0000003") << "the movie's name, as listed";
    QMediaPlayer* mp = w->mediaPlayer();
    // The media player belongs to the window, so the window is tested first and its player is not
    // touched once it is gone. A failure also ends the wait, so that it is reported below without
    // sitting out the 15 seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w || mp->duration() > 0 || !w->failure().isEmpty(); },
                                15000));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->failure(), QString());
    // Three pictures a second apart, the last as long as the one before.
    EXPECT_NEAR(double(mp->duration()), 3000.0, 200.0);
    // It ends by itself, or on a click.
    if (w)
        QTest::mouseClick(w, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.isNull(); }, 5000));
}

TEST_F(CameraComponentsTest, AClosingPlayerWindowNoLongerAnswersItsVideoAndPlayer)
{
    // The video sink and the player outlive the window's own destructor
    // (they are its children) and still signal as they go: a last picture,
    // a stop. The window, no longer one, must not answer them.
    auto* w = new MoviePlayerWindow;
    // The children are fetched while the window is whole; the handler below can no longer ask it
    // for them.
    QVideoSink* sink = w->videoSink();
    QMediaPlayer* mp = w->mediaPlayer();
    auto* message = w->findChild<QLabel*>();
    ASSERT_TRUE(sink && mp && message);
    // A default QSize is invalid, so it also tells the wait below whether the handler has run.
    QSize sizeAfterPicture;
    QString messageAfterError;
    // destroyed() comes after the MoviePlayerWindow destructor has run but before the children are
    // deleted. The sink and the player can therefore still signal, and the QWidget part can still
    // give its size. The 200 x 100 frame differs from the window's 320 x 240, so an answer to it
    // would show.
    QObject::connect(w, &QObject::destroyed, [&](QObject* gone) {
        QVideoFrame picture(QVideoFrameFormat(QSize(200, 100), QVideoFrameFormat::Format_BGRA8888));
        sink->setVideoFrame(picture);
        sizeAfterPicture = static_cast<QWidget*>(gone)->size();
        emit mp->errorOccurred(QMediaPlayer::ResourceError, QStringLiteral("gone"));
        messageAfterError = message->text();
    });
    w->show();
    w->close(); // deletes itself on close
    EXPECT_TRUE(QTest::qWaitFor([&] { return sizeAfterPicture.isValid(); }, 10000));
    EXPECT_EQ(sizeAfterPicture, QSize(320, 240)) << "the picture's size was taken";
    EXPECT_EQ(messageAfterError, QString());
}

TEST_F(CameraComponentsTest, AFailedOrMissingFfmpegGivesOneResultWithItsReason)
{
    // No ffmpeg on the search path: no builder.
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", path(QStringLiteral("empty")).toLocal8Bit());
    EXPECT_EQ(makeMovieBuilder(), nullptr);
    // Put back before the cases run, since the hanging script finds sleep through this path. The
    // check above is an EXPECT, so even its failure gets here.
    qputenv("PATH", oldPath);

    // An empty script means both an empty folder and an ffmpeg path that does not exist, so the
    // missing pictures must be noticed before any program is started. With exec, sleep takes the
    // shell's place and is itself the process the builder started; its 30 seconds far exceed the
    // 300 ms limit. The last script reports success without writing a file, so the exit code alone
    // must not count as a movie.
    const struct
    {
        const char* name;
        QByteArray script; // empty: no pictures
        int limitMs;
        const char* reason;
    } cases[] = {
        {"no pictures", {}, 60000, "The recording holds no picture."},
        {"ffmpeg fails", "echo 'Invalid data found' >&2\nexit 1", 60000, "Invalid data found"},
        {"ffmpeg hangs", "exec sleep 30", 300, "The movie took too long to build."},
        {"nothing written", "exit 0", 60000, "The movie could not be written."},
    };
    // The cases use folders 11 to 14, one each, because a failed build leaves its pictures behind
    // and they would be counted in the next case.
    int n = 10;
    for (const auto& c : cases) {
        const QString folder = recording(Recordings::folderName(++n),
                                         c.script.isEmpty() ? QList<int>{} : QList<int>{1, 2});
        FfmpegMovieBuilder builder(c.script.isEmpty() ? QStringLiteral("/nonexistent/ffmpeg")
                                                      : fakeFfmpeg(c.script));
        builder.setTimeLimit(c.limitMs);
        QSignalSpy results(&builder, &IMovieBuilder::EsitoBuildNoBLK);
        builder.BuildAvi(folder, path(QStringLiteral("movie")), nullptr, 0, 0);
        // Even the failure known at once, an empty folder, is reported only after the call has
        // returned.
        EXPECT_EQ(results.count(), 0) << c.name;
        ASSERT_TRUE(results.wait(10000)) << c.name;
        QTest::qWait(50);
        ASSERT_EQ(results.count(), 1) << c.name;
        EXPECT_EQ(results.first()[0].toInt(), 0) << c.name;
        EXPECT_EQ(results.first()[2].toString(), QLatin1String(c.reason)) << c.name;
        // The pictures stay where they are; no movie or part of one is left.
        EXPECT_EQ(FfmpegMovieBuilder::recordedPictures(folder).size(), c.script.isEmpty() ? 0 : 2)
            << c.name;
        // The pattern ends in a star so that it also finds a leftover .avi.part.
        EXPECT_TRUE(QDir(path(QStringLiteral("movie")))
                        .entryList({QStringLiteral("*.avi*")}, QDir::Files)
                        .isEmpty())
            << c.name;
    }
}

// The expected list names its last picture twice, because ffmpeg's concat reader needs the
// repeated entry to honour the duration before it. From picture 3 to picture 10 the time goes back
// 2 s, which is raised to 0.040.
TEST_F(CameraComponentsTest, TheConcatListNamesThePicturesInNumberOrderWithTheirTimes)
{
    const QString folder = recording(QStringLiteral("Filmato0000001"), {10, 2, 3});
    writeFile(QStringLiteral("movie/Filmato0000001/notes.txt"), "x");
    const QStringList pictures = FfmpegMovieBuilder::recordedPictures(folder);
    // The numbers are padded to seven digits, so 10 sorts after 3 by name as well; the text file
    // is left out.
    EXPECT_EQ(pictures,
              (QStringList{"Bitmap0000002.bmp", "Bitmap0000003.bmp", "Bitmap0000010.bmp"}));
    // 10 was written first, 2 a second later, 3 a second after that: 2 lasts
    // 1 s, 3 runs back in time (the shortest 0.04 s), 10 as long as 3.
    EXPECT_EQ(FfmpegMovieBuilder::concatList(folder, pictures),
              QStringLiteral("ffconcat version 1.0\n"
                             "file 'Bitmap0000002.bmp'\nduration 1.000\n"
                             "file 'Bitmap0000003.bmp'\nduration 0.040\n"
                             "file 'Bitmap0000010.bmp'\nduration 0.040\n"
                             "file 'Bitmap0000010.bmp'\n"));
    const QStringList args =
        FfmpegMovieBuilder::ffmpegArguments(QStringLiteral("l"), QStringLiteral("o"));
    EXPECT_TRUE(args.contains(QStringLiteral("-nostdin")));
    EXPECT_TRUE(args.contains(QStringLiteral("-n"))); // never over a file
    // ffmpeg applies options to the file named after them, so the output has to come last.
    EXPECT_EQ(args.last(), QStringLiteral("o"));
}
