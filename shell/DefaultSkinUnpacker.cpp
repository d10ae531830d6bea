/*
 * Unpacks the default skin archive into a single folder and registers that routine as the unzip
 * hook if none is set. unzipFlat stops at the first failure and describes it in error; entries
 * already written stay in the folder.
 */
#include "shell/DefaultSkinUnpacker.h"

#include "app/DefaultFiles.h"
#include "platform/PathUtil.h"

#include <QDir>
#include <QSaveFile>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

namespace {
bool unzipFlat(const QString& archive, const QString& folder, QString& error)
{
    QuaZip zip(archive);
    if (!zip.open(QuaZip::mdUnzip)) {
        error = QStringLiteral("%1 is not a readable archive").arg(archive);
        return false;
    }
    if (!QDir().mkpath(folder)) {
        error = QStringLiteral("%1 cannot be created").arg(folder);
        return false;
    }
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        const QString entry = zip.getCurrentFileName();
        if (entry.endsWith(QLatin1Char('/')))
            continue;
        // With the folder path dropped, a/x.png and b/x.png share one target, so the later entry
        // replaces the earlier.
        const QString name = PathUtil::fileName(entry);
        if (!PathUtil::isPlainFileName(name))
            continue;
        QuaZipFile in(&zip);
        QSaveFile out(PathUtil::join(folder, name));
        if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly) || out.write(in.readAll()) < 0 ||
            in.getZipError() != UNZ_OK || !out.commit()) {
            error = QStringLiteral("%1: entry %2 cannot be unpacked").arg(archive, entry);
            return false;
        }
    }
    // The loop ends on a read error as well as after the last entry; the archive's error state
    // tells the two apart.
    if (zip.getZipError() != UNZ_OK) {
        error = QStringLiteral("%1 is damaged").arg(archive);
        return false;
    }
    return true;
}
} // namespace

void installFallbackDefaultSkinUnpacker()
{
    if (defaultSkinHooks().unzip)
        return;
    DefaultSkinHooks h = defaultSkinHooks();
    h.unzip = unzipFlat;
    setDefaultSkinHooks(h);
}
