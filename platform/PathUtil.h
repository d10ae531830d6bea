#pragma once

#include <QString>
#include <QStringList>

// Paths inside the program are written the old way ("\system\skin\skin.xml",
// mixed letter case). This helper turns them into real paths: "/" separators,
// and each component found without regard to letter case when the exact
// spelling does not exist.
namespace PathUtil {

// "\system\SKIN\" -> "/system/SKIN"; never changes letter case.
QString normalize(const QString& path);
// base + "\rel\path", normalized.
QString join(const QString& base, const QString& relative);
// Resolves each component of an existing path case-insensitively; components
// that do not exist are kept as written. Returns the normalized path.
QString resolve(const QString& path);
// True when the component name is a plain file name: not empty, not "." or
// "..", no separator, no drive. Used for names taken from archives and files.
bool isPlainFileName(const QString& name);
// The last component of a path written with either separator.
QString fileName(const QString& path);
// True when child lies inside (or is) folder after normalization.
bool isInside(const QString& folder, const QString& child);
// The paths a symbolic link leads through, each link followed to what it
// names (a relative one from its own folder): {path} when it is no link;
// the last is what a write through it reaches, which need not exist. Empty
// when the links go round (more than 40 of them).
QStringList linkChain(const QString& path);
// Where a path leads: its nearest existing ancestor with every link on its
// way followed, then the components after it, which do not exist yet (so a
// folder made there lands where this says). Empty when one of those is a
// link that leads nowhere or the links go round.
QString reachedPath(const QString& path);

} // namespace PathUtil
