#include "platform/TempFiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace TempFiles {

namespace {

const QRegularExpression& ownName()
{
    static const QRegularExpression re(QStringLiteral("^~qv.*\\.tmp$"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

const QRegularExpression& ownerName()
{
    static const QRegularExpression re(QStringLiteral("^~qv[a-z]*([0-9]+)_"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

// When the process started, from /proc; invalid when it cannot be told.
QDateTime processStart(qint64 pid)
{
    static const qint64 bootSeconds = [] {
        QFile stat(QStringLiteral("/proc/stat"));
        if (stat.open(QIODevice::ReadOnly))
            for (const QByteArray& line : stat.readAll().split('\n'))
                if (line.startsWith("btime "))
                    return line.mid(6).trimmed().toLongLong();
        return qint64(0);
    }();
    const long ticks = sysconf(_SC_CLK_TCK);
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (bootSeconds <= 0 || ticks <= 0 || !f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = f.readAll();
    // The name in brackets may hold blanks; the fields after it are plain.
    const int close = text.lastIndexOf(')');
    if (close < 0)
        return {};
    const QList<QByteArray> fields = text.mid(close + 2).split(' ');
    // Field 22 of the whole line, the 20th after the name, is the start time.
    if (fields.size() < 20)
        return {};
    bool ok = false;
    const qint64 startTicks = fields.at(19).toLongLong(&ok);
    if (!ok)
        return {};
    return QDateTime::fromMSecsSinceEpoch(bootSeconds * 1000 + startTicks * 1000 / ticks);
}

bool processRuns(qint64 pid)
{
    if (pid <= 0 || pid != qint64(pid_t(pid)))
        return false;
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

} // namespace

QString ownerMark()
{
    return QString::number(QCoreApplication::applicationPid()) + QLatin1Char('_');
}

bool ownerRuns(const QString& filePath)
{
    const QFileInfo fi(filePath);
    const QRegularExpressionMatch m = ownerName().match(fi.fileName());
    if (!m.hasMatch())
        return false;
    bool ok = false;
    const qint64 pid = m.captured(1).toLongLong(&ok);
    if (!ok || !processRuns(pid))
        return false;
    if (pid == QCoreApplication::applicationPid())
        return true;
    // A later process under the same id: it started after the file was
    // last written (one second of slack for the clock's steps).
    const QDateTime started = processStart(pid);
    return !started.isValid() || started <= fi.lastModified().addSecs(1);
}

int removeLeftBehind(const QString& folder)
{
    if (folder.isEmpty())
        return 0;
    const QDir dir(folder);
    if (!dir.exists())
        return 0;
    int removed = 0;
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& fi : files) {
        if (fi.isSymLink() || !ownName().match(fi.fileName()).hasMatch())
            continue;
        if (!ownerRuns(fi.filePath()) && QFile::remove(fi.filePath()))
            ++removed;
    }
    return removed;
}

} // namespace TempFiles
