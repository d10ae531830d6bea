/*
 * Takes the identity, size and times of a path with one stat call, and keeps the answers in a
 * table of the thread while at least one Batch is alive there.
 */
#include "platform/FileStamp.h"

#include <QFile>
#include <QHash>

#include <sys/stat.h>

namespace {
struct Remembered
{
    FileStamp stamp;
    bool found = false;
};

struct BatchState
{
    int depth = 0;
    QHash<QString, Remembered> stamps;
};

thread_local BatchState batch;

bool take(const QString& path, FileStamp& out)
{
    out = FileStamp();
    struct stat st;
    // stat follows symbolic links, so a link gives the stamp of its target.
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
} // namespace

FileStamp::Batch::Batch() { ++batch.depth; }

FileStamp::Batch::~Batch()
{
    // Two nested batches count 2, 1, 0: the table is emptied only at 0.
    if (--batch.depth == 0)
        batch.stamps.clear();
}

bool FileStamp::of(const QString& path, FileStamp& out)
{
    if (batch.depth == 0)
        return take(path, out);
    auto it = batch.stamps.constFind(path);
    if (it == batch.stamps.constEnd()) {
        Remembered r;
        // A missing path is remembered as well, so a file that appears during the batch stays
        // unfound.
        r.found = take(path, r.stamp);
        it = batch.stamps.insert(path, r);
    }
    out = it->stamp;
    return it->found;
}
