#pragma once

#include <QString>

// The event database: alarms and program events kept for the logging
// program, one SQLite file in the system folder of the data folder. Its
// schema is made and brought up to date here, in code; the version is the
// database's user_version.
namespace EventDatabase {

constexpr int SchemaVersion = 2;

// glDataFolder/system/Events.db
QString defaultPath();

// Creates the database when missing and upgrades an older schema. False with
// a reason when the file cannot be opened or is not a database of ours (a
// newer schema than this program knows counts as not ours).
bool ensure(const QString& path, QString& error);

// The schema version of an existing database file, -1 when unreadable.
int schemaVersion(const QString& path);

} // namespace EventDatabase
