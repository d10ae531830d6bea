#pragma once

#include <QFileDevice>
#include <QString>

// Temporary files of the program carry the prefix "~qv" and the end ".tmp".
// Their names also carry the process that made them ("~qv<letters><pid>_…"),
// so that a later start can tell the files of a program that was killed from
// those of an instance still running.
namespace TempFiles {

// "<pid>_" of this process, to follow a file's prefix.
QString ownerMark();

// Whether the process that made the named file still runs: its process id
// is alive and started before the file was last written (a process id given
// again to a later process does not count). A name without an owner has none.
bool ownerRuns(const QString& filePath);

// Whether a live process holds the file by an open-file lock, as a file
// being written by HeldFile is held, wherever that process runs (on a shared
// folder another machine's locks count too). A file that cannot be asked
// counts as held.
bool isHeld(const QString& filePath);

// Removes the program's temporary files ("~qv*.tmp", letter case ignored)
// directly inside folder that are abandoned, whatever their age: held by no
// process and made by a process that no longer runs. The files of running
// instances (on this machine, or through their lock on another one sharing
// the folder), other files and sub-folders stay. Returns how many went.
int removeLeftBehind(const QString& folder);

// A temporary file made new (never one that exists) in a folder, named
// "~qv<letters><pid>_<random>.tmp", and kept open: it is written through its
// handle, never reopened by name, and held by an open-file lock while it
// lives, so that no clean-up takes it. Dropped, it is removed, unless it
// took a target's place.
class HeldFile
{
public:
    HeldFile(const QString& folder, const QString& letters);
    ~HeldFile();
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

    bool isOpen() const { return m_fd >= 0; }
    // The open descriptor, readable and writable; -1 when it could not be made.
    int handle() const { return m_fd; }
    QString path() const { return m_path; }
    // Why it could not be made, or why the last step failed.
    QString error() const { return m_error; }

    // Puts what was written on the disk.
    bool sync();
    // Takes the place of target (a link named target is replaced, never
    // written through) with the given permissions. Refused when the file's
    // name no longer names it (removed or replaced by someone else while it
    // was written): what stands under that name is not what was written.
    bool replace(const QString& target, QFileDevice::Permissions permissions);

private:
    bool stillNamed() const;
    int m_fd = -1;
    QString m_path;
    QString m_error;
    bool m_synced = false;
    bool m_placed = false;
};

} // namespace TempFiles
