#pragma once

#include <QString>
#include <QtGlobal>

// What tells one state of a file (or folder) from another: its identity, its
// size and its modification and change times to the nanosecond. A file
// rewritten, replaced by another or touched has another stamp. Taking one is
// a single status call, without the time-zone work of a QDateTime.
struct FileStamp
{
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    bool directory = false;
    bool regular = false; // a plain file

    // The stamp of the path; false (and an empty stamp) when nothing is there.
    static bool of(const QString& path, FileStamp& out);

    bool operator==(const FileStamp&) const = default;

    // While a Batch lives, each path's stamp is taken once on this thread and
    // remembered: for a run of reads over files that do not change meanwhile
    // (a project's sheets restored from the pictures just extracted), where
    // thousands of elements name the same few files. Batches nest; the
    // outermost forgets on its end.
    class Batch
    {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };
};
