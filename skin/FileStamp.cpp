/*
 * Fills a stamp with a file's identity, size and times from one stat call.
 */
#include "skin/FileStamp.h"

#include <QFile>

#include <sys/stat.h>

bool FileStamp::of(const QString& path, FileStamp& out)
{
    // Reset first, so a failed call leaves no values of an earlier file in the caller's stamp.
    out = FileStamp();
    struct stat st;
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    out.device = quint64(st.st_dev);
    out.inode = quint64(st.st_ino);
    out.size = qint64(st.st_size);
    out.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    out.changedNs = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    out.directory = S_ISDIR(st.st_mode);
    out.regular = S_ISREG(st.st_mode);
    return true;
}
