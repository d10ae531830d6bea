#pragma once

#include <QTimer>
#include <QWidget>

class QTableWidget;
class QPushButton;

// The event and alarm viewer: a window listing the alarms of the project
// from the event database, where the operator silences the alarm sound and
// acknowledges alarms.
class Evantor : public QWidget
{
    Q_OBJECT
public:
    explicit Evantor(QWidget* parent = nullptr);
    ~Evantor() override;

    bool Init(const QString& projectId, int projectType, const QString& language,
              const QString& database, QString* error = nullptr);
    // 1: the alarm list. False when the viewer cannot show it.
    bool ShowAlarms(int which);
    // Reads the list again.
    bool Refresh();
    // Acknowledges the alarms of the selected rows.
    void AcknowledgeSelected();
    int activeAlarms() const { return m_active; }
    QTableWidget* table() const { return m_table; }

signals:
    void ACTChangeNumAllarm(int Direction, int NumAllarm);
    void ACTStopAllarm();

private:
    QString m_connection;
    QString m_projectId;
    bool m_ready = false;
    int m_active = -1;
    QTableWidget* m_table = nullptr;
    QTimer m_refresh;
};
