#include "buslink/Recolta.h"

#include "buslink/EventLogDb.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>

namespace {
int serial = 0;
QString timeText(const QDateTime& t)
{
    return t.toString(Qt::ISODateWithMs);
}
} // namespace

Recolta::Recolta(QObject* parent)
    : QObject(parent), m_connection(QStringLiteral("recolta_%1").arg(++serial))
{
}

Recolta::~Recolta()
{
    if (QCoreApplication::instance())
        Close(0);
}

bool Recolta::Init(const QString& projectId, const QString& projectName, const QString& language,
                   const QString& database, QString* error)
{
    Close(0);
    m_projectId = projectId;
    m_projectName = projectName;
    m_language = language;
    QString why;
    m_ready = EventLogDb::open(database, m_connection, why);
    if (!m_ready && error)
        *error = why;
    return m_ready;
}

bool Recolta::WriteEvent(const EventRecord& r)
{
    QSqlDatabase db;
    if (!m_ready || !EventLogDb::use(m_connection, db) || !db.transaction())
        return false;
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
        "INSERT INTO Events (EventId, EventTime, Source, Level, Action, Description, Address, "
        "Detail, "
        "ProjectId, ProjectName, Language, GatewayLabel, GatewayHost, GatewayPort, GatewayModel, "
        "Firmware, ObjectAddress, ObjectNumber, ObjectLabel, Layer) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    const QVariantList values{r.EventId,       timeText(r.When), r.Source,       r.Level,
                              r.Action,        r.Description,    r.Address,      r.Detail,
                              m_projectId,     m_projectName,    m_language,     r.GatewayLabel,
                              r.GatewayHost,   r.GatewayPort,    r.GatewayModel, r.Firmware,
                              r.ObjectAddress, r.ObjectNumber,   r.ObjectLabel,  r.Layer};
    for (const QVariant& v : values)
        q.addBindValue(v);
    bool ok = q.exec();
    int direction = 0;
    if (ok && !r.EventId.isEmpty() && r.Action == 1) {
        QSqlQuery a(db);
        a.prepare(QStringLiteral(
            "INSERT OR IGNORE INTO Alarms (EventId, ProjectId, OpenedAt, Description, Address, "
            "GatewayLabel, GatewayHost, ObjectLabel, Level, Acknowledged) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0)"));
        for (const QVariant& v :
             QVariantList{r.EventId, m_projectId, timeText(r.When), r.Description, r.Address,
                          r.GatewayLabel, r.GatewayHost, r.ObjectLabel, r.Level})
            a.addBindValue(v);
        ok = a.exec();
        if (ok && a.numRowsAffected() > 0)
            direction = 1;
    } else if (ok && !r.EventId.isEmpty() && r.Action == 2) {
        QSqlQuery a(db);
        a.prepare(QStringLiteral(
            "UPDATE Alarms SET ClosedAt = ? WHERE EventId = ? AND ClosedAt IS NULL"));
        a.addBindValue(timeText(r.When));
        a.addBindValue(r.EventId);
        ok = a.exec();
        if (ok && a.numRowsAffected() > 0)
            direction = 2;
    }
    if (!ok || !db.commit()) {
        db.rollback();
        return false;
    }
    if (direction != 0) {
        int active = 0;
        GetActiveAlarms(active);
        emit ChangeNumAllarm(direction, active);
    }
    return true;
}

bool Recolta::count(const char* sql, int& out)
{
    QSqlDatabase db;
    if (!m_ready || !EventLogDb::use(m_connection, db))
        return false;
    QSqlQuery q(db);
    q.prepare(QString::fromLatin1(sql));
    q.addBindValue(m_projectId);
    if (!q.exec() || !q.next())
        return false;
    out = q.value(0).toInt();
    return true;
}

void Recolta::GetActiveAlarms(int& n)
{
    count("SELECT COUNT(*) FROM Alarms WHERE ProjectId = ? AND ClosedAt IS NULL", n);
}

void Recolta::GetPendingAlarms(int& n)
{
    count("SELECT COUNT(*) FROM Alarms WHERE ProjectId = ? AND Acknowledged = 0", n);
}

void Recolta::Close(int /*waitMs*/)
{
    // Every write is committed when WriteEvent returns: nothing to wait for.
    m_ready = false;
    EventLogDb::close(m_connection);
}
