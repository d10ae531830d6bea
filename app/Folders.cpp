/*
 * Derives the program's folder paths from the configuration, creates the folders needed at start
 * and directs the registry file and Qt's own settings into the data folder. The configuration must
 * be loaded first, since its names make up the paths. Separate helpers choose a start folder for
 * file dialogs and clear the temporary folder.
 */
#include "app/Folders.h"

#include "app/APPConfig.h"
#include "app/AppState.h"
#include "platform/PathUtil.h"
#include "platform/Registry.h"
#include "platform/SpecialFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {
bool makeFolder(const QString& path)
{
    // mkpath also succeeds for a folder that already exists, so the last test is what rejects one
    // the user cannot write to.
    return QDir().mkpath(path) && QFileInfo(path).isDir() && QFileInfo(path).isWritable();
}
} // namespace

bool createProgramFolders(const APPConfig& cfg, AppState& st, QString& error)
{
    const QString last = cfg.versionedName();
    // Version 1.0 of a product "App" ends in App_0100. The revision is not part of the name, so
    // 1.0.1 and 1.0.2 share their data while 1.1 starts with a folder of its own.
    st.glDataFolder = PathUtil::join(PathUtil::join(SpecialFolders::commonData(), cfg.WorkFolder), last);
    st.glDocsFolder = PathUtil::join(PathUtil::join(SpecialFolders::documents(), cfg.DocsFolder), last);
    st.glCacheFolder = PathUtil::join(st.glDataFolder, QStringLiteral("cacheprj"));
    st.glTempFolder = PathUtil::join(st.glDataFolder, QStringLiteral("temp"));
    st.glSkinFolder = PathUtil::join(st.glDataFolder, QStringLiteral("skin/skinw"));
    st.glIniFile = PathUtil::join(st.glDataFolder, cfg.AppName + QStringLiteral(".INI"));
    const QString failed = QStringLiteral("Cannot create the folder %1. Application quit.");
    // glSkinFolder is only named above, not created here.
    for (const QString& f : {st.glDataFolder, PathUtil::join(st.glDataFolder, QStringLiteral("system")),
                             st.glCacheFolder, st.glTempFolder}) {
        if (!makeFolder(f)) {
            error = failed.arg(f);
            return false;
        }
    }
    for (const QString& f : {st.glDocsFolder, PathUtil::join(st.glDocsFolder, QStringLiteral("LOGS"))}) {
        if (!makeFolder(f)) {
            error = failed.arg(f);
            return false;
        }
    }
    Registry::setFile(PathUtil::join(st.glDataFolder, QStringLiteral("registry.ini")));
    // What Qt keeps of its own (the file and colour dialogs' last state) goes
    // to the data folder too, not to the user's configuration folder.
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(format, scope, st.glDataFolder);
    return true;
}

QString dialogStartFolder(const AppState& st, const QStringList& others)
{
    for (const QString& f : QStringList{st.glLastFolder} + others)
        if (!f.isEmpty() && QFileInfo(f).isDir())
            return f;
    return st.glDocsFolder;
}

void emptyTempFolder(const QString& folder)
{
    // QDir takes an empty path as the current folder, so without this test an unset path would
    // empty the working directory.
    if (folder.isEmpty())
        return;
    QDir dir(folder);
    if (!dir.exists())
        return;
    // Only files and folders inside the temporary folder; never follow links out of it.
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& fi : entries) {
        // Links are tested first because isDir follows them: a link to a folder is removed itself
        // and its target keeps its content. An entry that cannot be deleted stays, without a
        // report.
        if (fi.isSymLink() || fi.isFile())
            QFile::remove(fi.filePath());
        else if (fi.isDir())
            QDir(fi.filePath()).removeRecursively();
    }
}
