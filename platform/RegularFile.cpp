/*
 * Opens a file for reading after checking its kind twice, by name and then on the descriptor. The
 * constructor leaves either an open descriptor or a refusal, and readAt works only on the former.
 * A system error at any later step goes through unreadable, which records the reason and gives up
 * the descriptor.
 */
#include "platform/RegularFile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

RegularFile::Refusal kindOf(mode_t mode)
{
    if (S_ISREG(mode))
        return RegularFile::Refusal::None;
    if (S_ISDIR(mode))
        return RegularFile::Refusal::Folder;
    if (S_ISFIFO(mode))
        return RegularFile::Refusal::Pipe;
    if (S_ISSOCK(mode))
        return RegularFile::Refusal::Socket;
    return RegularFile::Refusal::Device;
}

} // namespace

RegularFile::RegularFile(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat before = {};
    // An empty path never reaches stat, so errno says nothing about it and is not looked at.
    if (path.isEmpty() || ::stat(name.constData(), &before) != 0) {
        if (path.isEmpty() || errno == ENOENT || errno == ENOTDIR)
            m_refusal = Refusal::Missing;
        else
            unreadable(errno);
        return;
    }
    m_refusal = kindOf(before.st_mode);
    if (m_refusal != Refusal::None)
        return;
    // Without waiting: should a pipe have taken the name since, the open
    // returns at once and the kind of what it opened refuses it.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        unreadable(errno);
        return;
    }
    struct stat opened = {};
    if (::fstat(fd, &opened) != 0) {
        // The reason is taken before close, which may change errno. m_fd is still -1 here, so
        // unreadable leaves fd to be closed below.
        unreadable(errno);
        ::close(fd);
        return;
    }
    m_refusal = kindOf(opened.st_mode);
    if (m_refusal != Refusal::None) {
        ::close(fd);
        return;
    }
    // A regular file reads the same without the flag; reads may block as
    // usual from now on.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    m_fd = fd;
    m_size = qint64(opened.st_size);
}

RegularFile::~RegularFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void RegularFile::unreadable(int error)
{
    m_refusal = Refusal::Unreadable;
    m_reason = qt_error_string(error);
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

// False means a failed read; reaching the end is a success with fewer bytes. With a 10-byte file,
// offset 8 and max 4 give 2 bytes and true.
bool RegularFile::readAt(qint64 offset, qint64 max, QByteArray& out)
{
    out.clear();
    if (m_fd < 0)
        return false;
    out.resize(qsizetype(max));
    qint64 got = 0;
    while (got < max) {
        const ssize_t n = ::pread(m_fd, out.data() + got, size_t(max - got), off_t(offset + got));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            unreadable(errno);
            out.clear();
            return false;
        }
        if (n == 0)
            break;
        got += n;
    }
    out.resize(qsizetype(got));
    return true;
}
