/*
 * Runs camera consoles on fake picture sources, movie builders and dialogs. A test places cameras,
 * binds them together, then opens one; the fakes the consoles request are kept in fixture members
 * for the test to drive.
 */
#include "tests/consoles/camera/CameraTestEnv.h"

#include "app/AppState.h"
#include "consoles/camera/frmCamera.h"
#include "project/CameraDisplays.h"
#include "skin/PictureBox.h"

#include <QDir>
#include <QImage>

void CameraConsoleTest::SetUp()
{
    ConsoleTest::SetUp();
    gl().glMovieFolder = path(QStringLiteral("movie"));
    QDir().mkpath(gl().glMovieFolder);
    // Runs at each request for a grabber, so the member points to the newest one while the counter
    // covers them all.
    setCameraGrabberMaker([this]() -> ICameraGrabber* {
        ++grabbersMade;
        grabber = new FakeGrabber;
        return grabber;
    });
    setMovieBuilderMaker([this]() -> IMovieBuilder* {
        if (noBuilder)
            return nullptr;
        builder = new FakeBuilder;
        return builder;
    });
    setSnapshotDialogs(&dialogs);
    raiseOnline(false); // the consoles are made before the bus link is online
}

void CameraConsoleTest::TearDown()
{
    // Unloading comes first, so the consoles and the events they queued finish while the fakes are
    // still installed. The makers capture this fixture and must be cleared before it goes.
    UnloadSlotConsoles(tables.glCameraConsoles);
    QCoreApplication::processEvents();
    setCameraGrabberMaker({});
    setMovieBuilderMaker({});
    setSnapshotDialogs(nullptr);
    CameraDisplays::dropAllRecords();
    ConsoleTest::TearDown();
}

CameraLNK* CameraConsoleTest::camera(const QString& host, const QString& pwd, int number, int level,
                                     const QString& label)
{
    CameraLNK* c = place<CameraLNK>(1, "pctCameraW", host, pwd);
    c->setADDTelecamera(number);
    c->setLevelTelecamera(level);
    c->setEtichetta(label);
    m_cameras.append(c);
    return c;
}

void CameraConsoleTest::bindAll()
{
    // Numbers start at 1 and follow the order of the camera() calls: three cameras get 1, 2 and 3.
    int i = 0;
    for (CameraLNK* c : m_cameras)
        frmCamera::BindCameraConsole(host_, tables,
                                     RunElement{QStringLiteral("pctCameraW"), ++i, nullptr, c});
    raiseOnline(true);
    clearSent();
}

frmCamera* CameraConsoleTest::console(int slot) const
{
    return tables.glCameraConsoles.at(slot);
}

// Returns null when the slot holds no console, so callers check the result.
frmCamera* CameraConsoleTest::open(int number, int level, int slot)
{
    frmCamera* c = console(slot);
    if (!c)
        return nullptr;
    c->Own();
    c->SetSingleTLC(number, level);
    c->LoadSubForm();
    c->Show();
    return c;
}

void CameraConsoleTest::cameraOn(const QString& host)
{
    receiveMonitor(host, QStringLiteral("*6*0*4005##"));
    clearSent();
}

QString CameraConsoleTest::pictureFile(const QString& name, QColor colour)
{
    QImage img(320, 240, QImage::Format_RGB32);
    // The format is given explicitly, so the file is PNG whatever suffix the name has.
    img.fill(colour);
    const QString file = path(name);
    img.save(file, "PNG");
    return file;
}

int CameraConsoleTest::whitePixelsShown(const frmCamera* c)
{
    const QImage shown = c->imageArea()->Picture().toImage();
    int white = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            white += shown.pixelColor(x, y).lightness() > 200;
    return white;
}
