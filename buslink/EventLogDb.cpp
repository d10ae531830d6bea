/*
 * Opens, looks up and drops named SQLite connections to the event database. open() has the schema
 * brought up to date first and then registers the connection; use() hands out that registration
 * and close() removes it, so the connection name is what ties the three together.
 */
#include "buslink/EventLogDb.h"

#include "app/AppState.h"
#include "app/EventDatabase.h"
#include "platform/PathUtil.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

namespace {

bool exec(QSqlDatabase& db, const QString& sql, QString& error)
{
    QSqlQuery q(db);
    if (q.exec(sql))
        return true;
    error = q.lastError().text();
    return false;
}

} // namespace

namespace EventLogDb {

QString path()
{
    return gl().glEventDatabase.isEmpty() ? EventDatabase::defaultPath() : gl().glEventDatabase;
}

bool open(const QString& file, const QString& connectionName, QString& error)
{
    if (file.isEmpty()) {
        error = QStringLiteral("no event database");
        return false;
    }
    QDir().mkpath(QFileInfo(file).absolutePath());
    // The schema is made and upgraded in one place, the application core.
    if (!EventDatabase::ensure(file, error))
        return false;
    {
        // This block ends db before close() runs below, because Qt wants no QSqlDatabase copy
        // alive when removeDatabase() is called.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
        if (!db.open()) {
            error = db.lastError().text();
        } else {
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
    // The false keeps Qt from opening a closed connection here, so isOpen() tells its present
    // state.
    db = QSqlDatabase::database(connectionName, false);
    return db.isOpen();
}

void close(const QString& connectionName)
{
    if (!QSqlDatabase::contains(connectionName))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
}

} // namespace EventLogDb
