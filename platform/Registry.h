#pragma once

#include <QString>

// Stand-in for the system registry of the old platform: key paths such as
// "HKEY_LOCAL_MACHINE\SOFTWARE\QUORVIN\Feltrano" are sections of one INI file,
// values are its keys. Key paths and value names ignore letter case.
namespace Registry {

// The file that holds the keys; set at start-up (data folder + "/registry.ini").
void setFile(const QString& path);
QString file();

QString value(const QString& keyPath, const QString& name, const QString& def = {});
bool setValue(const QString& keyPath, const QString& name, const QString& value);
bool hasValue(const QString& keyPath, const QString& name);
bool deleteValue(const QString& keyPath, const QString& name);

// The root that the program's own keys live under.
inline QString softwareRoot() { return QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\QUORVIN\\"); }

} // namespace Registry
