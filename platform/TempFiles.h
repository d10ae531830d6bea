#pragma once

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

// Removes the program's temporary files ("~qv*.tmp", letter case ignored)
// directly inside folder whose owner no longer runs; files of running
// instances, other files and sub-folders stay. Returns how many went.
int removeLeftBehind(const QString& folder);

} // namespace TempFiles
