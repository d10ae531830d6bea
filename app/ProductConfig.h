#pragma once

#include <QString>

class APPConfig;
class QVCRYPT;

// Reading the product configuration at start. The three failures end the
// program with fixed English messages (no language pack exists yet).
enum class ConfigError { None, NotFound, ModuleMissing, Corrupted };

QString configErrorMessage(ConfigError e);
QString productConfigPath(); // Infosw.xml in the program folder

// module null: the deciphering module is missing.
ConfigError loadProductConfig(const QString& path, const QVCRYPT* module, APPConfig& out);
