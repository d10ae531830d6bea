#pragma once

#include "buslink/RunSheets.h"
#include "consoles/camera/CameraConsoleTables.h"
#include "consoles/camera/CameraGrabber.h"
#include "consoles/camera/MovieBuilder.h"
#include "consoles/camera/frmSnapshot.h"
#include "tests/consoles/ConsoleTestEnv.h"
#include "widgets/devices/CameraLNK.h"

#include <QPointer>
#include <deque>

// A picture source that delivers what the test hands it.
class FakeGrabber : public ICameraGrabber
{
    Q_OBJECT
public:
    void StartGrab() override
    {
        running = true;
        ++starts;
    }
    void StopGrab() override { running = false; }
    bool isGrabbing() const override { return running; }
    // One picture; the handler's stop flag comes back.
    bool deliver(const QString& file, const QString& date)
    {
        bool stop = false;
        emit NewImageStop(file, date, QStringLiteral("320x240"), stop);
        return stop;
    }
    QString host() const { return m_remoteHost; }
    int type() const { return m_gatewayType; }
    int refresh() const { return m_refreshTime; }
    bool running = false;
    int starts = 0;
};

// A movie builder that records its calls; the test raises the result.
class FakeBuilder : public IMovieBuilder
{
    Q_OBJECT
public:
    void BuildAvi(const QString& folder, const QString& destFolder, QWidget*, int, int) override
    {
        calls.append({folder, destFolder});
    }
    void finish(int esito, const QString& movie, const QString& reason)
    {
        emit EsitoBuildNoBLK(esito, movie, reason);
    }
    QList<QPair<QString, QString>> calls;
};

// The snapshot window's dialogs, answered by the test.
class FakeDialogs : public SnapshotDialogs
{
public:
    std::optional<QString> saveFile(QWidget*, const QString& title, const QString& filter,
                                    const QString& folder, const QString& name) override
    {
        asked.append({title, filter, folder, name});
        return pop(saves);
    }
    std::optional<QString> newName(QWidget*, const QString& caption, const QString& prompt,
                                   int maxLength) override
    {
        asked.append({caption, prompt, QString::number(maxLength), {}});
        return pop(names);
    }
    void preview(QWidget*, const QPixmap& picture) override { previews.append(picture); }

    struct Asked
    {
        QString a, b, c, d;
    };
    QList<Asked> asked;
    std::deque<std::optional<QString>> saves, names;
    QList<QPixmap> previews;

private:
    static std::optional<QString> pop(std::deque<std::optional<QString>>& q)
    {
        std::optional<QString> v;
        if (!q.empty()) {
            v.swap(q.front());
            q.pop_front();
        }
        return v;
    }
};

class frmCamera;

// Camera consoles on the bus link's recording drivers with the built
// default skin: the consoles are made by the run start's binding into the
// test's tables and unloaded as the run stop unloads them, the picture
// source and the movie builder are fakes the test drives.
class CameraConsoleTest : public ConsoleTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    CameraLNK* camera(const QString& host, const QString& pwd, int number, int level,
                      const QString& label = {});
    // The run start: every camera placed so far bound, then the bus link online.
    void bindAll();
    frmCamera* console(int slot = 1) const;
    // Opened on a camera as a click on its widget does.
    frmCamera* open(int number, int level, int slot = 1);
    // The gateway reports the camera on.
    void cameraOn(const QString& host = QStringLiteral("192.168.1.35"));
    // A picture file of the given colour.
    QString pictureFile(const QString& name, QColor colour);
    // The white pixels of the console's image area: the text that says the
    // camera does not answer, on black.
    static int whitePixelsShown(const frmCamera* c);

    CameraConsoleTables tables;
    QPointer<FakeGrabber> grabber;
    int grabbersMade = 0;
    QPointer<FakeBuilder> builder;
    bool noBuilder = false;
    FakeDialogs dialogs;

private:
    QList<CameraLNK*> m_cameras;
};
