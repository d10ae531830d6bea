#include "app/DefaultFiles.h"

#include "app/AppState.h"
#include "app/EventDatabase.h"
#include "platform/PathUtil.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {
DefaultSkinHooks& hooks()
{
    static DefaultSkinHooks h;
    return h;
}

// Removes a folder with its content, read-only files included.
bool removeFolder(const QString& folder)
{
    const QFileInfo fi(folder);
    if (fi.isSymLink())
        return QFile::remove(folder); // the link goes, never what it points to
    if (!fi.isDir())
        return true;
    QFile::setPermissions(folder, QFile::permissions(folder) | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        if (!entry.isSymLink())
            QFile::setPermissions(entry.filePath(),
                                  QFile::permissions(entry.filePath()) | QFile::WriteUser |
                                      (entry.isDir() ? QFile::ExeUser | QFile::ReadUser : QFile::Permissions()));
    }
    return QDir(folder).removeRecursively();
}

bool copyResource(const QString& from, const QString& to, QString& error)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("%1 cannot be read").arg(from);
        return false;
    }
    // Written beside the target and renamed over it, so a failed copy never
    // leaves a truncated archive behind.
    QSaveFile out(to);
    if (!out.open(QIODevice::WriteOnly) || out.write(in.readAll()) < 0 || !out.commit()) {
        error = QStringLiteral("%1 cannot be written: %2").arg(to, out.errorString());
        return false;
    }
    return true;
}

// The path with the links of its folders resolved; empty when its folder
// does not exist.
QString physicalPath(const QString& path)
{
    const QFileInfo fi(path);
    const QString folder = QFileInfo(fi.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + fi.fileName();
}

// What a file of the data folder leads to, its links followed while they
// stay inside the folder; empty when one leads out of it (or they go round).
QString insideTarget(const QString& path, const QString& dataFolder)
{
    const QString root = QFileInfo(dataFolder).canonicalFilePath();
    const QStringList chain = PathUtil::linkChain(path);
    for (qsizetype hop = 1; hop < chain.size(); ++hop) {
        const QString reached = physicalPath(chain.at(hop));
        if (root.isEmpty() || reached.isEmpty() || !PathUtil::isInside(root, reached))
            return {};
    }
    return chain.isEmpty() ? QString() : chain.last();
}
} // namespace

void setDefaultSkinHooks(DefaultSkinHooks h) { hooks() = std::move(h); }
const DefaultSkinHooks& defaultSkinHooks() { return hooks(); }

namespace {
QString& shippedOverride()
{
    static QString path;
    return path;
}
} // namespace

void setShippedDefaultSkin(const QString& path) { shippedOverride() = path; }

QString shippedDefaultSkin()
{
    return shippedOverride().isEmpty() ? QStringLiteral(":/custovar/defaults/DEFAULT.zip") : shippedOverride();
}

bool InstallDefaults(QString& detail)
{
    AppState& st = gl();
    const QString system = PathUtil::join(st.glDataFolder, QStringLiteral("system"));
    if (!QDir().mkpath(system)) {
        detail = QStringLiteral("%1 cannot be created").arg(system);
        return false;
    }

    st.glEventDatabase = EventDatabase::defaultPath();
    QString error;
    if (!EventDatabase::ensure(st.glEventDatabase, error)) {
        detail = st.glEventDatabase + QLatin1Char('\n') + error;
        return false;
    }

    const QString installed =
        PathUtil::resolve(PathUtil::join(system, QStringLiteral("DEFAULT.zip")));
    // The installed copy is the data folder's own: a link that leads out of
    // the folder is neither read nor written through; the carried copy takes
    // the link's place.
    QString archive = insideTarget(installed, st.glDataFolder);
    if (archive.isEmpty()) {
        if (!QFile::remove(installed)) {
            detail = QStringLiteral("%1 cannot be replaced").arg(installed);
            return false;
        }
        archive = installed;
    }
    if (!QFileInfo(archive).isFile() && !copyResource(shippedDefaultSkin(), archive, detail))
        return false;

    const DefaultSkinHooks& h = hooks();
    if (!h.unzip) {
        detail = QStringLiteral("%1 cannot be unpacked: no skin unpacker").arg(archive);
        return false;
    }
    const QString target = PathUtil::join(system, QStringLiteral("SKIN"));
    // Unpacks the installed archive afresh; false with detail when it does
    // not unpack or holds no skin this program accepts.
    auto unpack = [&](QString& name) {
        const QString skinFolder = PathUtil::resolve(target);
        if (!removeFolder(skinFolder)) {
            detail = QStringLiteral("%1 cannot be emptied").arg(skinFolder);
            return false;
        }
        QString unzipError;
        if (!h.unzip(archive, target, unzipError)) {
            detail = archive + QLatin1Char('\n') + unzipError;
            return false;
        }
        const QString descriptor =
            PathUtil::resolve(PathUtil::join(target, QStringLiteral("skin.xml")));
        if (!QFileInfo(descriptor).isFile() || !h.readSkinInfo || !h.readSkinInfo(descriptor, name)) {
            detail = archive + QStringLiteral("\nno skin descriptor this program accepts");
            return false;
        }
        return true;
    };
    QString name;
    if (!unpack(name)) {
        // A damaged installed copy (cut short, overwritten): the program
        // carries a good one and puts it back.
        const QString damaged = detail;
        if (!copyResource(shippedDefaultSkin(), archive, detail) || !unpack(name)) {
            detail = damaged + QLatin1Char('\n') + detail;
            return false;
        }
    }
    st.glDefaultSkinName = name;
    return true;
}
