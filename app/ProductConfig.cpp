#include "app/ProductConfig.h"

#include "app/APPConfig.h"
#include "platform/PathUtil.h"
#include "platform/QVCRYPT.h"
#include "platform/SpecialFolders.h"

#include <QFileInfo>

QString configErrorMessage(ConfigError e)
{
    switch (e) {
    case ConfigError::NotFound: return QStringLiteral("Configuration file not found. Application quit.");
    case ConfigError::ModuleMissing:
        return QStringLiteral("System module QVCRYPT not found. Application quit.");
    case ConfigError::Corrupted: return QStringLiteral("Configuration file corrupted. Application quit.");
    case ConfigError::None: break;
    }
    return {};
}

QString productConfigPath()
{
    return PathUtil::join(SpecialFolders::programFolder(), QStringLiteral("Infosw.xml"));
}

ConfigError loadProductConfig(const QString& path, const QVCRYPT* module, APPConfig& out)
{
    if (!QFileInfo(path).isFile())
        return ConfigError::NotFound;
    if (!module || !QVCRYPT::available())
        return ConfigError::ModuleMissing;
    QByteArray plain;
    switch (module->decryptFile(path, plain)) {
    case QVCRYPT::Result::Ok: break;
    case QVCRYPT::Result::ModuleMissing: return ConfigError::ModuleMissing;
    default: return ConfigError::Corrupted;
    }
    APPConfig cfg;
    if (!cfg.loadXml(plain))
        return ConfigError::Corrupted;
    out = cfg;
    return ConfigError::None;
}
