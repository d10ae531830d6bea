#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

// One record of the event log.
struct EventRecord
{
    QDateTime When;
    QString Source;
    int Level = 0;
    int Action = 0; // 1 an alarm opens, 2 it closes, 0 a single record
    QString Description;
    QString EventId;
    QString Address;
    QString Detail;
    // Added by the hand-over from the widget.
    QString GatewayLabel, GatewayHost, GatewayPort, GatewayModel, Firmware;
    QString ObjectAddress, ObjectNumber, ObjectLabel;
    int Layer = 0;
};

// The log server: keeps the events and alarms of the monitored plant in the
// event database and answers the alarm counts of the current project.
class Recolta : public QObject
{
    Q_OBJECT
public:
    explicit Recolta(QObject* parent = nullptr);
    ~Recolta() override;

    bool Init(const QString& projectId, const QString& projectName, const QString& language,
              const QString& database, QString* error = nullptr);
    bool isReady() const { return m_ready; }

    // Writes one record; an opening record starts an alarm under its
    // identifier, a closing one ends it.
    bool WriteEvent(const EventRecord& record);

    // Each leaves the count as it was when the server cannot answer.
    void GetActiveAlarms(int& count);
    void GetPendingAlarms(int& count);

    // Finishes the writes and closes the database; waits at most waitMs.
    void Close(int waitMs = 10000);

    QString projectId() const { return m_projectId; }

signals:
    // Direction 1: an alarm began; 2: one ended. NumAllarm: active alarms now.
    void ChangeNumAllarm(int Direction, int NumAllarm);

private:
    bool count(const char* sql, int& out);

    QString m_connection;
    QString m_projectId, m_projectName, m_language;
    bool m_ready = false;
};
