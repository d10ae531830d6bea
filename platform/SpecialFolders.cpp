/*
 * Finds each folder by asking for CUSTOVAR_HOME first and the system only when that is not set or,
 * for the program folder, not usable. The variable is read again on each call, so nothing is
 * cached. Only temp() creates its folder, and only under that root.
 */
#include "platform/SpecialFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace SpecialFolders {

QString homeOverride()
{
    return QDir::cleanPath(qEnvironmentVariable("CUSTOVAR_HOME"));
}

// An empty result means that the variable is not set; the callers take it as the sign to ask the
// system.
static QString underHome(const char* name)
{
    const QString home = qEnvironmentVariable("CUSTOVAR_HOME");
    if (home.isEmpty())
        return {};
    return QDir::cleanPath(home + QLatin1Char('/') + QLatin1String(name));
}

QString commonData()
{
    const QString h = underHome("commondata");
    if (!h.isEmpty())
        return h;
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

QString documents()
{
    const QString h = underHome("documents");
    if (!h.isEmpty())
        return h;
    QString d = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (d.isEmpty())
        d = QDir::homePath();
    return QDir::cleanPath(d);
}

QString pictures()
{
    const QString h = underHome("pictures");
    if (!h.isEmpty())
        return h;
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
}

QString temp()
{
    const QString h = underHome("tmp");
    if (!h.isEmpty()) {
        QDir().mkpath(h);
        return h;
    }
    return QDir::cleanPath(QDir::tempPath());
}

QString programFolder()
{
    const QString h = underHome("program");
    if (!h.isEmpty() && QDir(h).exists())
        return h;
    // applicationDirPath() needs the application object, so a call made before that exists falls
    // back to the current folder.
    if (QCoreApplication::instance())
        return QDir::cleanPath(QCoreApplication::applicationDirPath());
    return QDir::cleanPath(QDir::currentPath());
}

} // namespace SpecialFolders
