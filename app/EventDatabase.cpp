/*
 * Creates the SQLite event database and brings its schema up to date step by step. ensure reads
 * the version stored in the file and runs the missing upgrade steps in order, each in its own
 * transaction. Both ensure and schemaVersion open a connection of their own and close it on
 * return, so they share none.
 */
#include "app/EventDatabase.h"

#include "app/AppState.h"
#include "platform/PathUtil.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <functional>

namespace EventDatabase {

namespace {

// Opens a private connection for the duration of one call.
class Connection
{
public:
    // Qt keeps connections in a table by name, and adding a name twice replaces the earlier
    // connection; the random part prevents that.
    explicit Connection(const QString& path)
        : m_name(QStringLiteral("eventdb-") + QUuid::createUuid().toString(QUuid::Id128))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        m_open = db.open();
        if (!m_open)
            m_error = db.lastError().text();
    }
    ~Connection()
    {
        {
            // The inner block ends this handle before removeDatabase, which needs every handle and
            // query of the connection to be gone. For the same reason callers declare their
            // handles after the Connection, so that they are destroyed first.
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    bool isOpen() const { return m_open; }
    QString error() const { return m_error; }
    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }

private:
    QString m_name;
    bool m_open = false;
    QString m_error;
};

// A new SQLite file reports version 0, which leaves -1 free to mean failure. SQLite may not read
// the file until the first query, so a file that is no database can pass open() and fail here.
int readVersion(QSqlDatabase db, QString& error)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
        error = q.lastError().text();
        return -1;
    }
    return q.value(0).toInt();
}

// Upgrade steps: step n brings a database from version n - 1 to n.
bool toVersion1(QSqlQuery& q)
{
    return q.exec(QStringLiteral(
               "CREATE TABLE IF NOT EXISTS Events ("
               " Id INTEGER PRIMARY KEY AUTOINCREMENT,"
               " EventTime TEXT NOT NULL,"      // ISO 8601 local date and time
               " ProjectId TEXT, ProjectName TEXT,"
               " Source TEXT, Level INTEGER, Action INTEGER,"
               " Description TEXT, EventId TEXT, Address TEXT, Detail TEXT,"
               " GatewayLabel TEXT, GatewayHost TEXT, GatewayPort INTEGER,"
               " Model TEXT, Firmware TEXT, ObjectAddress TEXT, ObjectNumber INTEGER,"
               " ObjectText TEXT, Layer INTEGER,"
               " Acknowledged INTEGER NOT NULL DEFAULT 0)")) &&
           q.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS EventsByTime ON Events (EventTime)"));
}

// The logging program's columns and the table of alarm states.
bool toVersion2(QSqlQuery& q)
{
    // ADD COLUMN fails when the column already exists, so this step can run only once per
    // database; the version number committed along with it sees to that.
    return q.exec(QStringLiteral("ALTER TABLE Events ADD COLUMN Language TEXT")) &&
           q.exec(QStringLiteral("ALTER TABLE Events ADD COLUMN GatewayModel TEXT")) &&
           q.exec(QStringLiteral("ALTER TABLE Events ADD COLUMN ObjectLabel TEXT")) &&
           q.exec(QStringLiteral(
               "CREATE TABLE IF NOT EXISTS Alarms ("
               " EventId TEXT PRIMARY KEY, ProjectId TEXT, OpenedAt TEXT, ClosedAt TEXT,"
               " Description TEXT, Address TEXT, GatewayLabel TEXT, GatewayHost TEXT,"
               " ObjectLabel TEXT, Level INTEGER, Acknowledged INTEGER NOT NULL DEFAULT 0)")) &&
           q.exec(QStringLiteral(
               "CREATE INDEX IF NOT EXISTS AlarmsByProject ON Alarms (ProjectId, ClosedAt)"));
}

// The index is the version a step starts from: Steps[0] leads from 0 to 1, Steps[1] from 1 to 2.
// Databases already upgraded never run the earlier steps again, so a schema change needs a new
// step at the end and a higher SchemaVersion.
const std::function<bool(QSqlQuery&)> Steps[] = {toVersion1, toVersion2};
static_assert(std::size(Steps) == size_t(SchemaVersion), "one upgrade step per schema version");

} // namespace

QString defaultPath() { return PathUtil::join(gl().glDataFolder, QStringLiteral("system/Events.db")); }

int schemaVersion(const QString& path)
{
    // Opening a missing SQLite file would create it, so a mere query of the version tests for the
    // file first.
    if (!QFileInfo(path).isFile())
        return -1;
    Connection c(path);
    QString error;
    return c.isOpen() ? readVersion(c.db(), error) : -1;
}

bool ensure(const QString& path, QString& error)
{
    Connection c(path);
    if (!c.isOpen()) {
        error = c.error();
        return false;
    }
    QSqlDatabase db = c.db();
    const int version = readVersion(db, error);
    if (version < 0)
        return false;
    if (version > SchemaVersion) {
        error = QStringLiteral("%1 has schema %2, newer than this program's %3")
                    .arg(path)
                    .arg(version)
                    .arg(SchemaVersion);
        return false;
    }
    for (int v = version; v < SchemaVersion; ++v) {
        if (!db.transaction()) {
            error = db.lastError().text();
            return false;
        }
        QSqlQuery q(db);
        if (!Steps[v](q) || !q.exec(QStringLiteral("PRAGMA user_version = %1").arg(v + 1))) {
            error = q.lastError().text();
            db.rollback();
            return false;
        }
        if (!db.commit()) {
            error = db.lastError().text();
            return false;
        }
    }
    return true;
}

} // namespace EventDatabase
