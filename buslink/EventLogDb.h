#pragma once

#include <QSqlDatabase>
#include <QString>

// The event database: event records of the monitored widgets and the state
// of their alarms. One SQLite file in the data folder, created when missing;
// the schema is made and upgraded here, in code.
namespace EventLogDb {

// glDataFolder/Events.db
QString path();

// Opens the file under its own connection name, creating file and tables
// when missing and adding columns an older file lacks. False with a message
// when the file cannot be used.
bool open(const QString& file, const QString& connectionName, QString& error);
// The open connection of that name; false when there is none.
bool use(const QString& connectionName, QSqlDatabase& db);
// Closes and forgets the connection.
void close(const QString& connectionName);

} // namespace EventLogDb
