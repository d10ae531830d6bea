#include "platform/TempFiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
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

// The whole file, for writing: the lock a live HeldFile keeps and the one a
// clean-up asks about.
struct flock wholeFileLock()
{
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    return lock;
}

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

mode_t modeOf(QFileDevice::Permissions p)
{
    const auto bits = uint(p);
    return mode_t(((bits >> 12) & 7) << 6 | ((bits >> 4) & 7) << 3 | (bits & 7));
}

QString randomLetters(int count)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString text;
    for (int i = 0; i < count; ++i)
        text += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
    return text;
}

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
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

bool isHeld(const QString& filePath)
{
    const int fd = ::open(QFile::encodeName(filePath).constData(),
                          O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return errno != ENOENT;
    struct flock lock = wholeFileLock();
    int asked = ::fcntl(fd, F_OFD_GETLK, &lock);
    if (asked != 0 && errno == EINVAL) { // a system without open-file locks
        lock = wholeFileLock();
        asked = ::fcntl(fd, F_GETLK, &lock);
    }
    ::close(fd);
    return asked != 0 || lock.l_type != F_UNLCK;
}

int removeLeftBehind(const QString& folder)
{
    if (folder.isEmpty())
        return 0;
    const QDir dir(folder);
    if (!dir.exists())
        return 0;
    // Whatever its age: a save under way holds its file by a lock from the
    // moment it is made, also for an instance whose process this machine
    // cannot see (a shared folder), and a file whose lock cannot be asked
    // counts as held.
    int removed = 0;
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& fi : files) {
        if (fi.isSymLink() || !ownName().match(fi.fileName()).hasMatch())
            continue;
        if (ownerRuns(fi.filePath()) || isHeld(fi.filePath()))
            continue;
        if (QFile::remove(fi.filePath()))
            ++removed;
    }
    return removed;
}

HeldFile::HeldFile(const QString& folder, const QString& letters)
{
    const QString dir = QDir::cleanPath(folder);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString path = dir + QStringLiteral("/~qv") + letters + ownerMark() +
                             randomLetters(6) + QStringLiteral(".tmp");
        const int fd = ::open(QFile::encodeName(path).constData(),
                              O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            m_fd = fd;
            m_path = path;
            break;
        }
        if (errno != EEXIST)
            break;
    }
    if (m_fd < 0) {
        m_error =
            QStringLiteral("Cannot create a temporary file in %1: %2").arg(dir, systemError());
        return;
    }
    // Where the folder keeps no locks, the file's age still protects it.
    struct flock lock = wholeFileLock();
    ::fcntl(m_fd, F_OFD_SETLK, &lock);
}

HeldFile::~HeldFile()
{
    if (m_fd < 0)
        return;
    if (!m_placed && stillNamed())
        ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_fd);
}

bool HeldFile::stillNamed() const
{
    struct stat own = {}, named = {};
    return ::fstat(m_fd, &own) == 0 &&
           ::lstat(QFile::encodeName(m_path).constData(), &named) == 0 && sameFile(own, named);
}

bool HeldFile::sync()
{
    if (m_fd < 0 || ::fsync(m_fd) != 0) {
        m_error = QStringLiteral("Cannot write %1 to the disk: %2").arg(m_path, systemError());
        return false;
    }
    m_synced = true;
    return true;
}

bool HeldFile::replace(const QString& target, QFileDevice::Permissions permissions)
{
    if (m_fd < 0)
        return false;
    if (::fchmod(m_fd, modeOf(permissions)) != 0) {
        m_error = QStringLiteral("Cannot set the permissions of %1: %2").arg(m_path, systemError());
        return false;
    }
    if (!stillNamed()) {
        m_error =
            QStringLiteral("The temporary file %1 was removed or replaced while it was written")
                .arg(m_path);
        return false;
    }
    const QByteArray to = QFile::encodeName(target);
    if (::rename(QFile::encodeName(m_path).constData(), to.constData()) != 0) {
        m_error = QStringLiteral("Cannot replace %1: %2").arg(target, systemError());
        return false;
    }
    m_placed = true;
    struct stat own = {}, placed = {};
    if (::fstat(m_fd, &own) != 0 || ::lstat(to.constData(), &placed) != 0 ||
        !sameFile(own, placed)) {
        m_error = QStringLiteral("%1 was replaced by another file while it was saved").arg(target);
        return false;
    }
    if (m_synced) { // the new name on the disk as well
        const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
        const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
    }
    return true;
}

} // namespace TempFiles
