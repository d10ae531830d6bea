/*
 * Opens named SQLite connections to an event database and brings its tables up to the columns
 * listed here, keeping the rows already stored. Callers hold just the connection name: open
 * registers it, use looks it up and close removes it. Qt ties a connection to the thread that
 * opened it, so all three calls for one name belong on the same thread.
 */
#include "buslink/EventDatabase.h"

#include "app/AppState.h"
#include "platform/PathUtil.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

namespace {

struct Column
{
    const char* name;
    // Pasted into ALTER TABLE ADD COLUMN, so SQLite's limits apply: a NOT NULL column needs a
    // default other than null, as Acknowledged has, and PRIMARY KEY or UNIQUE is refused.
    const char* type;
};

struct Table
{
    const char* name;
    const char* key; // the first column, created with the table
    std::initializer_list<Column> columns;
};

// Identifiers below are constants of this file; no outside text is ever
// joined into SQL.
const Table tables[] = {
    {"Events",
     "Id INTEGER PRIMARY KEY AUTOINCREMENT",
     {{"EventId", "TEXT"},     {"EventTime", "TEXT"},     {"Source", "TEXT"},
      {"Level", "INTEGER"},    {"Action", "INTEGER"},     {"Description", "TEXT"},
      {"Address", "TEXT"},     {"Detail", "TEXT"},        {"ProjectId", "TEXT"},
      {"ProjectName", "TEXT"}, {"Language", "TEXT"},      {"GatewayLabel", "TEXT"},
      {"GatewayHost", "TEXT"}, {"GatewayPort", "TEXT"},   {"GatewayModel", "TEXT"},
      {"Firmware", "TEXT"},    {"ObjectAddress", "TEXT"}, {"ObjectNumber", "TEXT"},
      {"ObjectLabel", "TEXT"}, {"Layer", "INTEGER"}}},
    {"Alarms",
     "EventId TEXT PRIMARY KEY",
     {{"ProjectId", "TEXT"},
      {"OpenedAt", "TEXT"},
      {"ClosedAt", "TEXT"},
      {"Description", "TEXT"},
      {"Address", "TEXT"},
      {"GatewayLabel", "TEXT"},
      {"GatewayHost", "TEXT"},
      {"ObjectLabel", "TEXT"},
      {"Level", "INTEGER"},
      {"Acknowledged", "INTEGER NOT NULL DEFAULT 0"}}},
};

bool exec(QSqlDatabase& db, const QString& sql, QString& error)
{
    QSqlQuery q(db);
    if (q.exec(sql))
        return true;
    error = q.lastError().text();
    return false;
}

// A new table starts with its key column alone and gains the others one by one; an existing table
// lacking only Level gets a single ALTER.
bool ensureSchema(QSqlDatabase& db, QString& error)
{
    for (const Table& t : tables) {
        const QString name = QLatin1String(t.name);
        if (!exec(db,
                  QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)")
                      .arg(name, QLatin1String(t.key)),
                  error))
            return false;
        // SQLite ignores case in column names, so both sides are compared in lower case; otherwise
        // "level" would seem missing and adding "Level" would fail as a duplicate.
        QSet<QString> have;
        {
            QSqlQuery q(db);
            if (!q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(name))) {
                error = q.lastError().text();
                return false;
            }
            while (q.next())
                have.insert(q.value(1).toString().toLower());
        }
        for (const Column& c : t.columns)
            if (!have.contains(QString::fromLatin1(c.name).toLower()) &&
                !exec(db,
                      QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                          .arg(name, QLatin1String(c.name), QLatin1String(c.type)),
                      error))
                return false;
    }
    // Comes last because both indexed columns may only just have been added.
    return exec(db,
                QStringLiteral(
                    "CREATE INDEX IF NOT EXISTS AlarmsByProject ON Alarms (ProjectId, ClosedAt)"),
                error);
}

} // namespace

namespace EventDatabase {

QString path()
{
    return PathUtil::join(gl().glDataFolder, QStringLiteral("Events.db"));
}

bool open(const QString& file, const QString& connectionName, QString& error)
{
    if (file.isEmpty()) {
        error = QStringLiteral("no event database");
        return false;
    }
    // SQLite creates a missing file but not its folder.
    QDir().mkpath(QFileInfo(file).absolutePath());
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        db.setDatabaseName(file);
        // A statement that meets another connection's lock waits up to 2000 ms before it fails.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
        if (!db.open()) {
            error = db.lastError().text();
        } else if (ensureSchema(db, error)) {
            // This setting is optional: its failure does not fail the open, and the caller's error
            // text stays untouched.
            QString ignored;
            exec(db, QStringLiteral("PRAGMA synchronous=NORMAL"), ignored);
            return true;
        }
    }
    close(connectionName);
    return false;
}

bool use(const QString& connectionName, QSqlDatabase& db)
{
    if (!QSqlDatabase::contains(connectionName))
        return false;
    // With false, Qt does not try to reopen a closed connection; it is reported as unusable
    // instead.
    db = QSqlDatabase::database(connectionName, false);
    return db.isOpen();
}

void close(const QString& connectionName)
{
    if (!QSqlDatabase::contains(connectionName))
        return;
    {
        // The handle must be gone before removeDatabase, which otherwise warns that the connection
        // is still in use; hence the inner block, here and in open.
        QSqlDatabase db = QSqlDatabase::database(connectionName, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
}

} // namespace EventDatabase
