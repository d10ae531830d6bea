#pragma once

#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>

class QWidget;

// The movie builder of a camera console: BuildAvi returns before the movie
// is built and raises EsitoBuildNoBLK exactly once afterwards, with -1 and
// the movie's path, or with 0 and the reason of the failure.
class IMovieBuilder : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // folder: the recording folder of numbered pictures; destFolder: where
    // the movie goes; owner, left, top: the console and its place on the
    // screen in pixels.
    virtual void BuildAvi(const QString& folder, const QString& destFolder, QWidget* owner,
                          int left, int top) = 0;

signals:
    void EsitoBuildNoBLK(int Esito, const QString& AVIOUT, const QString& ERROUT);
};

// Builds the movie with ffmpeg, started with an argument list (never a
// shell) from a concat list that names the pictures "Bitmap" + number +
// ".bmp" of the folder in the order of their numbers (numbers may have
// gaps), each shown for the time until the next one was stored. The movie
// is destFolder + "/" + the folder's name + ".avi" (Motion JPEG), written
// under a temporary name and renamed when complete, never over an existing
// file. After a built movie the folder's pictures and list are removed and
// the folder too when nothing else is in it. A build that runs longer than
// the time limit is ended and reported as failed.
class FfmpegMovieBuilder : public IMovieBuilder
{
    Q_OBJECT
public:
    explicit FfmpegMovieBuilder(QString ffmpeg, QObject* parent = nullptr);
    ~FfmpegMovieBuilder() override;

    void BuildAvi(const QString& folder, const QString& destFolder, QWidget* owner, int left,
                  int top) override;

    void setTimeLimit(int ms) { m_timeLimit = ms; }

    // The pictures of a recording folder, in the order of their numbers.
    static QStringList recordedPictures(const QString& folder);
    // The concat list for the pictures (names relative to the folder), each
    // lasting the time to the next one's modification, within 0.04 s and
    // 10 s (the last one as long as the one before it, 0.1 s alone).
    static QString concatList(const QString& folder, const QStringList& pictures);
    static QStringList ffmpegArguments(const QString& listFile, const QString& output);

private:
    void report(int esito, const QString& movie, const QString& reason);
    void processDone(int exitCode, QProcess::ExitStatus status);
    void cleanUpFolder() const;

    QString m_ffmpeg;
    QProcess m_process;
    QTimer m_limit;
    int m_timeLimit = 10 * 60 * 1000;
    bool m_busy = false;
    bool m_timedOut = false;
    QString m_folder, m_listFile, m_partFile, m_movie;
    QStringList m_pictures;
};

// The program's builder maker: ffmpeg found on the program search path;
// null when there is none (the console then says the provider is missing).
using MovieBuilderMaker = std::function<IMovieBuilder*()>;
IMovieBuilder* makeMovieBuilder();
void setMovieBuilderMaker(MovieBuilderMaker maker);
