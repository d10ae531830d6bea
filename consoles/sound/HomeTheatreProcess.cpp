/*
 * Answers questions about processes by reading a proc-style folder tree, with no state kept
 * between calls. FindProcessByName() gathers the numeric folders of the current user and asks
 * executableName() for each until one matches. ProcessExists() checks a known id on its own,
 * without looking at the name. Passing another procRoot makes all of this read a different tree.
 */
#include "consoles/sound/HomeTheatreProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <unistd.h>

namespace HomeTheatreProcess {

namespace {

QString processFolder(qint64 pid, const QString& procRoot)
{
    return procRoot + QLatin1Char('/') + QString::number(pid);
}

QString fileNameOf(QString path)
{
    // A program replaced while it runs shows its old file as deleted.
    const QString deleted = QStringLiteral(" (deleted)");
    // So "/opt/player (deleted)" still gives "player".
    if (path.endsWith(deleted))
        path.chop(deleted.size());
    return QFileInfo(path).fileName();
}

} // namespace

QString executableName(qint64 pid, const QString& procRoot)
{
    const QString folder = processFolder(pid, procRoot);
    const QString target = QFileInfo(folder + QStringLiteral("/exe")).symLinkTarget();
    if (!target.isEmpty())
        return fileNameOf(target);
    QFile cmdline(folder + QStringLiteral("/cmdline"));
    if (!cmdline.open(QIODevice::ReadOnly))
        return {};
    // Arguments in cmdline are separated by NUL bytes, so the part before the first one is the
    // program as it was started.
    const QByteArray all = cmdline.read(4096);
    return fileNameOf(QString::fromLocal8Bit(all.left(all.indexOf('\0'))));
}

// The match is on a prefix and ignores case: "play" finds "Player". pid is written only on success
// and keeps its old value otherwise.
bool FindProcessByName(const QString& fileName, qint64& pid, const QString& procRoot)
{
    if (fileName.isEmpty())
        return false;
    const QString wanted = fileName.toUpper();
    const uint me = geteuid();
    QList<qint64> pids;
    for (const QFileInfo& entry : QDir(procRoot).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool ok = false;
        // Folders that are not processes, such as "sys", fail the conversion and are skipped.
        const qint64 n = entry.fileName().toLongLong(&ok);
        // Only the user's own programs: another user's window is not on this
        // desktop.
        if (ok && n > 0 && entry.ownerId() == me)
            pids << n;
    }
    // The folder listing is ordered by name, which puts "1000" before "999"; sorting by number
    // makes the lowest matching id win.
    std::sort(pids.begin(), pids.end());
    for (qint64 n : pids) {
        if (executableName(n, procRoot).toUpper().startsWith(wanted)) {
            pid = n;
            return true;
        }
    }
    return false;
}

// A stat file that cannot be opened, or one without a closing parenthesis, counts as running; only
// the state letter Z says otherwise.
bool ProcessExists(qint64 pid, const QString& procRoot)
{
    const QString folder = processFolder(pid, procRoot);
    if (pid <= 0 || !QFileInfo(folder).isDir())
        return false;
    // A program that has ended but was not reaped yet runs no more.
    QFile stat(folder + QStringLiteral("/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.read(512);
    // The program name stands in parentheses and may itself contain ")" or blanks, so the state is
    // looked for after the last one: "42 (a) b) Z 1" gives "Z".
    const int close = line.lastIndexOf(')');
    return close < 0 || line.mid(close + 1).trimmed().left(1) != "Z";
}

QStringList arguments(const QString& parameterText)
{
    return QProcess::splitCommand(parameterText);
}

} // namespace HomeTheatreProcess
