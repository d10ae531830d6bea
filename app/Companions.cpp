/*
 * Looks up the program file of a companion function, in the registry first and for function 1 also
 * in the program INI, and stores the path in glAppConfig. The configuration must be loaded before,
 * because its function table names the registry key.
 */
#include "app/Companions.h"

#include "app/AppState.h"
#include "app/Settings.h"
#include "platform/IniFile.h"
#include "platform/PathUtil.h"
#include "platform/Registry.h"

#include <QFileInfo>

namespace {

void findFunction(int n, bool iniFallback)
{
    APPConfig& cfg = gl().glAppConfig;
    QString path;
    const QString key = cfg.GetFunctionRegKey(n);
    if (!key.isEmpty())
        path = Registry::value(key, QStringLiteral("Path"));
    if (path.isEmpty() && iniFallback)
        path =
            Settings::programIni().readString(QStringLiteral("Feltrano"), QStringLiteral("Path"));
    path = PathUtil::normalize(path);
    // Replaces a path loaded from the XML too, with an empty one when no file is found.
    cfg.SetFunctionPath(n, !path.isEmpty() && QFileInfo(path).isFile() ? path : QString());
}

} // namespace

void FindFunction0()
{
    findFunction(0, false);
}

void FindFunction1()
{
    findFunction(1, true);
}
