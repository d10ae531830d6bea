#include "app/Startup.h"

#include "app/AppState.h"
#include "app/CommandLine.h"
#include "app/Folders.h"
#include "app/Helpers.h"
#include "app/ProductConfig.h"
#include "app/Settings.h"
#include "platform/PathUtil.h"

void SetLimits()
{
    AppState& st = gl();
    st.limits.setDefaults(st.glAppConfig.ReducedLimits);
    st.limits.applyCustomFile(PathUtil::join(st.glDataFolder, QStringLiteral("custom.dat")));
    st.publishLimits();
    st.glNT4Host = false;
}

StartupResult startCore(const QStringList& args, const QVCRYPT* module)
{
    StartupResult r;
    AppState& st = gl();
    const ConfigError e = loadProductConfig(productConfigPath(), module, st.glAppConfig);
    if (e != ConfigError::None) {
        r.message = configErrorMessage(e);
        return r;
    }
    if (!acquireSingleInstance(st.glAppConfig.versionedName())) {
        r.secondInstance = true;
        return r;
    }
    st.glVersionText = QStringLiteral(" (") + st.glAppConfig.version() + QLatin1Char(')');
    if (!createProgramFolders(st.glAppConfig, st, r.message))
        return r;
    const CommandLine cl = CommandLine::parse(args);
    st.glCommLog = cl.log;
    st.glActivityLog = cl.activityLog;
    st.glTextId = cl.textId;
    st.glLevelLog = cl.levelLog;
    st.glCommandLineProject = cl.projectPath;
    SetLimits();
    r.ok = true;
    return r;
}
