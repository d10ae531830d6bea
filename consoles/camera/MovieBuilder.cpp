/*
 * Turns a folder of numbered bitmaps into an AVI by running ffmpeg as a child process, without
 * blocking the caller. BuildAvi checks its input, writes the picture list and starts the process
 * and a timer. A normal end, a failed start and a kill at the time limit all arrive in
 * processDone, which renames the finished part file or deletes it. From there report frees the
 * builder and emits the result. Refusals are queued, so their signal too comes after BuildAvi has
 * returned.
 */
#include "consoles/camera/MovieBuilder.h"

#include "app/Texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>

namespace {

MovieBuilderMaker& maker()
{
    // Created on first use, so it exists whichever code asks for it first; it stays empty until a
    // maker is set.
    static MovieBuilderMaker m;
    return m;
}

constexpr int kNoPictures = 3060;   // "The recording holds no picture."
constexpr int kMovieExists = 3061;  // "A movie of that name exists already."
constexpr int kBuildFailed = 3062;  // "The movie could not be written."
constexpr int kBuildTimeout = 3063; // "The movie took too long to build."
const char* const kListName = "pictures.ffconcat";

const QRegularExpression& pictureName()
{
    // Anchored at both ends, so the list file and other names are passed over; the captured digits
    // give the sort order.
    static const QRegularExpression re(QStringLiteral("^Bitmap(\\d{7})\\.bmp$"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

QString seconds(double s)
{
    return QString::number(s, 'f', 3);
}

} // namespace

IMovieBuilder* makeMovieBuilder()
{
    if (maker())
        return maker()();
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty())
        return nullptr;
    // Created without a parent, so the caller has to take ownership.
    return new FfmpegMovieBuilder(ffmpeg);
}

void setMovieBuilderMaker(MovieBuilderMaker m)
{
    maker() = std::move(m);
}

FfmpegMovieBuilder::FfmpegMovieBuilder(QString ffmpeg, QObject* parent)
    : IMovieBuilder(parent), m_ffmpeg(std::move(ffmpeg))
{
    // Joins error output to normal output, so that processDone gets ffmpeg's messages from one
    // readAll.
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.setStandardInputFile(QProcess::nullDevice());
    connect(&m_process, &QProcess::finished, this, &FfmpegMovieBuilder::processDone);
    // QProcess does not emit finished when the program cannot be started, so this case is passed
    // on by hand. A crash is followed by finished and must not be reported here as well.
    connect(&m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart)
            processDone(-1, QProcess::CrashExit);
    });
    m_limit.setSingleShot(true);
    connect(&m_limit, &QTimer::timeout, this, [this] {
        // The end of the process reports the build, with the time-out as its reason.
        m_timedOut = true;
        if (m_process.state() != QProcess::NotRunning)
            m_process.kill();
    });
}

FfmpegMovieBuilder::~FfmpegMovieBuilder()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        // Gives the killed process up to two seconds to let go of the part file before it is
        // removed.
        m_process.waitForFinished(2000);
        QFile::remove(m_partFile);
    }
}

QStringList FfmpegMovieBuilder::recordedPictures(const QString& folder)
{
    QList<QPair<int, QString>> found;
    const QStringList names = QDir(folder).entryList(QDir::Files);
    for (const QString& n : names) {
        const auto m = pictureName().match(n);
        if (m.hasMatch())
            found.append({m.captured(1).toInt(), n});
    }
    // Pairs compare by number first, so the order of the folder listing does not matter.
    std::sort(found.begin(), found.end());
    QStringList out;
    for (const auto& f : found)
        out << f.second;
    return out;
}

QString FfmpegMovieBuilder::concatList(const QString& folder, const QStringList& pictures)
{
    QString list = QStringLiteral("ffconcat version 1.0\n");
    const QDir dir(folder);
    double last = 0.1;
    for (int i = 0; i < pictures.size(); ++i) {
        double d = last;
        if (i + 1 < pictures.size()) {
            const qint64 a =
                QFileInfo(dir.filePath(pictures[i])).lastModified().toMSecsSinceEpoch();
            const qint64 b =
                QFileInfo(dir.filePath(pictures[i + 1])).lastModified().toMSecsSinceEpoch();
            // The limits also catch equal or backward file times. Pictures stored at 0 s, 0.5 s
            // and 0.5 s last 0.5, 0.04 and, repeating the one before, 0.04 seconds.
            d = std::clamp((b - a) / 1000.0, 0.04, 10.0);
        }
        last = d;
        // Our own names: nothing in them needs quoting.
        list += QStringLiteral("file '%1'\nduration %2\n").arg(pictures[i], seconds(d));
    }
    // The demuxer keeps the last duration only when the picture comes again.
    if (!pictures.isEmpty())
        list += QStringLiteral("file '%1'\n").arg(pictures.last());
    return list;
}

QStringList FfmpegMovieBuilder::ffmpegArguments(const QString& listFile, const QString& output)
{
    // With -n ffmpeg refuses an existing output, so the part file must be gone beforehand. The
    // second -f is needed because the ending .part does not tell ffmpeg the format. The scale
    // filter rounds down to even sides, 641 x 481 to 640 x 480, as the halved colour planes of
    // yuvj420p need.
    return {QStringLiteral("-hide_banner"),
            QStringLiteral("-nostdin"),
            QStringLiteral("-loglevel"),
            QStringLiteral("error"),
            QStringLiteral("-n"),
            QStringLiteral("-f"),
            QStringLiteral("concat"),
            QStringLiteral("-i"),
            listFile,
            QStringLiteral("-c:v"),
            QStringLiteral("mjpeg"),
            QStringLiteral("-q:v"),
            QStringLiteral("3"),
            QStringLiteral("-pix_fmt"),
            QStringLiteral("yuvj420p"),
            QStringLiteral("-vf"),
            QStringLiteral("scale=trunc(iw/2)*2:trunc(ih/2)*2"),
            QStringLiteral("-r"),
            QStringLiteral("25"),
            QStringLiteral("-f"),
            QStringLiteral("avi"),
            output};
}

void FfmpegMovieBuilder::BuildAvi(const QString& folder, const QString& destFolder, QWidget*, int,
                                  int)
{
    // One build at a time per builder: a second call while one runs fails
    // at once, after the call has returned.
    if (m_busy) {
        // Emits directly instead of calling report, which would clear m_busy and delete the list
        // of the build still running.
        QMetaObject::invokeMethod(
            this, [this] { emit EsitoBuildNoBLK(0, QString(), GetResString(kBuildFailed)); },
            Qt::QueuedConnection);
        return;
    }
    // Set before the checks, so a further call is refused until a queued failure has been
    // reported.
    m_busy = true;
    m_folder = folder;
    m_pictures = recordedPictures(folder);
    const QString name = QFileInfo(folder).fileName();
    m_movie = QDir(destFolder).filePath(name + QStringLiteral(".avi"));
    m_partFile = m_movie + QStringLiteral(".part");
    m_listFile = QDir(folder).filePath(QLatin1String(kListName));
    auto failLater = [this](int text) {
        QMetaObject::invokeMethod(
            this, [this, text] { report(0, QString(), GetResString(text)); }, Qt::QueuedConnection);
    };
    if (m_pictures.isEmpty())
        return failLater(kNoPictures);
    if (QFileInfo::exists(m_movie))
        return failLater(kMovieExists);
    // QSaveFile puts the list in place only on commit, so ffmpeg never meets a half-written one.
    QSaveFile list(m_listFile);
    const QByteArray text = concatList(folder, m_pictures).toUtf8();
    if (!list.open(QIODevice::WriteOnly) || list.write(text) != text.size() || !list.commit())
        return failLater(kBuildFailed);
    QFile::remove(m_partFile);
    m_timedOut = false;
    m_process.setWorkingDirectory(folder);
    m_process.start(m_ffmpeg, ffmpegArguments(m_listFile, m_partFile));
    m_limit.start(m_timeLimit);
}

void FfmpegMovieBuilder::processDone(int exitCode, QProcess::ExitStatus status)
{
    // report clears m_busy, so a second end notice for the same build raises no second signal.
    if (!m_busy)
        return;
    m_limit.stop();
    QString reason = QString::fromLocal8Bit(m_process.readAll()).trimmed();
    if (m_timedOut)
        reason = GetResString(kBuildTimeout);
    // These are the values the constructor's handler passes; the check of error() tells a failed
    // start from a real crash. Such a process has printed nothing, so Qt's own text is used.
    if (exitCode == -1 && status == QProcess::CrashExit &&
        m_process.error() == QProcess::FailedToStart)
        reason = m_process.errorString();
    // The order matters: the rename comes last and runs only when all else holds. An empty file
    // fails despite exit code 0, and the movie is looked for again because one may have appeared
    // during the build.
    const bool ok = status == QProcess::NormalExit && exitCode == 0 &&
                    QFileInfo(m_partFile).size() > 0 && !QFileInfo::exists(m_movie) &&
                    QFile::rename(m_partFile, m_movie);
    if (!ok) {
        QFile::remove(m_partFile);
        // The last lines of ffmpeg's own words say why.
        QStringList lines = reason.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Of five lines the third to fifth remain, joined by blanks into one.
        if (lines.size() > 3)
            lines = lines.mid(lines.size() - 3);
        reason = lines.join(QLatin1Char(' ')).trimmed();
        if (reason.isEmpty())
            reason = GetResString(kBuildFailed);
        report(0, QString(), reason);
        return;
    }
    // Comes after the rename, since it deletes the source pictures, and before report, since a
    // handler of the signal may start a build that replaces m_folder and m_pictures.
    cleanUpFolder();
    report(-1, m_movie, QString());
}

void FfmpegMovieBuilder::cleanUpFolder() const
{
    QDir dir(m_folder);
    // Removes just the pictures listed at the start; one stored later stays, and its folder with
    // it.
    for (const QString& p : m_pictures)
        dir.remove(p);
    dir.remove(QLatin1String(kListName));
    QDir().rmdir(m_folder); // only when nothing else is left in it
}

void FfmpegMovieBuilder::report(int esito, const QString& movie, const QString& reason)
{
    // Cleared before the signal, so that a handler can call BuildAvi again at once; the list is
    // deleted before it too, or that could hit the new build's list.
    m_busy = false;
    QFile::remove(m_listFile);
    emit EsitoBuildNoBLK(esito, movie, reason);
}
