/*
 * Shows the alarms of one project in a table and turns changes in the number of open alarms into a
 * signal. Init opens a database connection and starts the timer; until it succeeds, reading,
 * showing and acknowledging do nothing. Refresh does the central work: it rebuilds the table from
 * a query, restores what was selected and compares the open count with m_active. Acknowledging
 * writes to the database and then goes through Refresh, so the table shows what is stored.
 */
#include "buslink/Evantor.h"

#include "app/Helpers.h"
#include "app/Texts.h"
#include "buslink/EventLogDb.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QSqlQuery>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Numbers the connection names ("evantor_1", "evantor_2"), so closing one viewer's connection
// leaves another's open.
int serial = 0;

QString shownTime(const QString& iso)
{
    // An empty or unreadable time gives an empty cell, as for an alarm with no closing time.
    const QDateTime t = QDateTime::fromString(iso, Qt::ISODateWithMs);
    return t.isValid() ? logDateTimeText(t) : QString();
}
} // namespace

Evantor::Evantor(QWidget* parent)
    : QWidget(parent, Qt::Window), m_connection(QStringLiteral("evantor_%1").arg(++serial))
{
    setObjectName(QStringLiteral("Evantor"));
    setWindowTitle(GetResString(1992));
    m_table = new QTableWidget(0, 5, this);
    m_table->setHorizontalHeaderLabels({GetResString(1993), GetResString(1994), GetResString(1995),
                                        GetResString(1996), GetResString(1997)});
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->hide();
    auto* silence = new QPushButton(GetResString(1998), this);
    auto* acknowledge = new QPushButton(GetResString(1999), this);
    connect(silence, &QPushButton::clicked, this, &Evantor::ACTStopAllarm);
    connect(acknowledge, &QPushButton::clicked, this, &Evantor::AcknowledgeSelected);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(silence);
    buttons->addWidget(acknowledge);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    layout->addLayout(buttons);
    resize(720, 360);
    m_refresh.setInterval(2000);
    // While the window is hidden the timer reads nothing; a changed count is then reported by the
    // next direct Refresh.
    connect(&m_refresh, &QTimer::timeout, this, [this] {
        if (isVisible())
            Refresh();
    });
}

Evantor::~Evantor()
{
    EventLogDb::close(m_connection);
}

bool Evantor::Init(const QString& projectId, int /*projectType*/, const QString& /*language*/,
                   const QString& database, QString* error)
{
    // Init may run again for another project or file: the name is reused, so the earlier
    // connection has to go first.
    EventLogDb::close(m_connection);
    m_projectId = projectId;
    QString why;
    m_ready = EventLogDb::open(database, m_connection, why);
    if (!m_ready) {
        if (error)
            *error = why;
        return false;
    }
    // -1 means no count yet, so the first Refresh sets the count without raising
    // ACTChangeNumAllarm.
    m_active = -1;
    Refresh();
    m_refresh.start();
    return true;
}

bool Evantor::ShowAlarms(int which)
{
    // The list is read before the window appears; if the read fails, the window is not brought up.
    if (!m_ready || which != 1 || !Refresh())
        return false;
    show();
    raise();
    activateWindow();
    return true;
}

bool Evantor::Refresh()
{
    QSqlDatabase db;
    if (!m_ready || !EventLogDb::use(m_connection, db))
        return false;
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
        "SELECT EventId, OpenedAt, ClosedAt, Description, GatewayLabel, ObjectLabel, Address, "
        "Acknowledged FROM Alarms WHERE ProjectId = ? ORDER BY OpenedAt DESC LIMIT 1000"));
    q.addBindValue(m_projectId);
    // A failed query returns before the table is touched, so the previous rows stay on show.
    if (!q.exec())
        return false;
    // The list is read anew every two seconds: the rows the operator picked,
    // the current one and the scrolled place stay, so that a button pressed
    // next acts on what the operator sees picked.
    QSet<QString> picked;
    for (const QTableWidgetItem* item : m_table->selectedItems())
        picked.insert(item->data(Qt::UserRole).toString());
    const QTableWidgetItem* current = m_table->currentItem();
    const QString currentId = current ? current->data(Qt::UserRole).toString() : QString();
    const int currentColumn = current ? current->column() : 0;
    const int scrolled = m_table->verticalScrollBar()->value();
    m_table->setUpdatesEnabled(false);
    // This deletes the items, and the pointers taken above dangle from here on; that is why ids
    // and positions were copied out first.
    m_table->setRowCount(0);
    int active = 0;
    while (q.next()) {
        const int row = m_table->rowCount();
        m_table->insertRow(row);
        // Open depends on ClosedAt alone: an acknowledged alarm without a closing time still
        // counts. Only the rows read, at most 1000, are counted.
        const bool open = q.value(2).isNull() || q.value(2).toString().isEmpty();
        if (open)
            ++active;
        QString object = q.value(5).toString();
        if (!q.value(6).toString().isEmpty())
            object += QLatin1Char(' ') + q.value(6).toString();
        const QStringList cells{shownTime(q.value(1).toString()), shownTime(q.value(2).toString()),
                                q.value(3).toString(), q.value(4).toString(), object};
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            // Each cell carries the EventId, so any selected cell identifies its alarm.
            item->setData(Qt::UserRole, q.value(0));
            QFont f = item->font();
            f.setBold(q.value(7).toInt() == 0);
            item->setFont(f);
            m_table->setItem(row, c, item);
        }
    }
    QItemSelectionModel* selection = m_table->selectionModel();
    for (int r = 0; r < m_table->rowCount(); ++r) {
        const QString id = m_table->item(r, 0)->data(Qt::UserRole).toString();
        // NoUpdate moves the current cell without selecting its row; the selection is restored
        // separately from the picked ids.
        if (id == currentId && !currentId.isEmpty())
            selection->setCurrentIndex(m_table->model()->index(r, currentColumn),
                                       QItemSelectionModel::NoUpdate);
        if (picked.contains(id))
            selection->select(m_table->model()->index(r, 0),
                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // Set after the rows are back, since an empty table has no range to scroll in.
    m_table->verticalScrollBar()->setValue(scrolled);
    m_table->setUpdatesEnabled(true);
    // From 2 open alarms to 3 this emits (1, 3), from 3 to 1 it emits (2, 1). A directly connected
    // slot still gets the previous count from activeAlarms().
    if (m_active >= 0 && active != m_active)
        emit ACTChangeNumAllarm(active > m_active ? 1 : 2, active);
    m_active = active;
    return true;
}

void Evantor::AcknowledgeSelected()
{
    QSqlDatabase db;
    if (!m_ready || !EventLogDb::use(m_connection, db))
        return;
    // A selected row yields an item per column; the set reduces three full rows, 15 items, to
    // three updates.
    QSet<QString> ids;
    for (const QTableWidgetItem* item : m_table->selectedItems())
        ids.insert(item->data(Qt::UserRole).toString());
    for (const QString& id : ids) {
        QSqlQuery q(db);
        q.prepare(QStringLiteral(
            "UPDATE Alarms SET Acknowledged = 1 WHERE EventId = ? AND ProjectId = ?"));
        q.addBindValue(id);
        q.addBindValue(m_projectId);
        q.exec();
    }
    Refresh();
}
