#pragma once

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

class ClassZBL;
class Connector;
class SheetControl;
class frmWork;

// Where the sheets write the event records of their widgets' alarms: the
// log server of the bus link, by default. Tests install a recorder.
class IEventLog
{
public:
    virtual ~IEventLog() = default;
    // One record; false when nothing was written (not monitoring, no log
    // server, the widget's gateway unknown or offline).
    virtual bool LogObjEvent(const QDateTime& When, const QObject* Obj, const QString& Source,
                             int Level, int Action, const QString& Description,
                             const QString& EventId, const QString& Address, const QString& Detail);
    // The close of a record left open when the widget's link went down;
    // written while the log server is open, monitoring or not.
    virtual bool LogObjEventClosing(const QDateTime& When, const QObject* Obj, int Level,
                                    const QString& Description, const QString& EventId,
                                    const QString& Address);
};

IEventLog& eventLog();
// Installs the log (nullptr: back to the log server). Not owned.
void setEventLog(IEventLog* log);

// The event records of the alarms and state changes of one sheet's
// widgets. A start opens a record under a new identifier kept in the
// widget (ID_EVENTO; the burglar-alarm unit's own identifiers and lists), an
// end closes it under the same identifier; some events of the burglar-alarm
// unit are single records. A record still open when a second start comes
// is closed first, and every record still open when the widget's link goes
// down (the bus link stops, or the widget's gateway goes offline) is
// closed then, so that none is left open in the log. The sheet follows the
// bus link from its creation, before any of its widgets does.
//
// The kinds followed and the events they raise (normalised signatures), as
// each kind's row says (ElementKind::alarms):
//  plain kinds: RaiseAllarm(QDateTime,QString,QString,int,int,QVariant,QString)
//  those following state changes too: ChangeStato(int)
//  the burglar-alarm unit: RaiseAllarm(QDateTime,QString,QString,int,int,QVariant,QString,int)
class AlarmRecords : public QObject
{
    Q_OBJECT

public:
    explicit AlarmRecords(frmWork* sheet);
    ~AlarmRecords() override;

    // Follows the events of an element of one of the kinds above (and the
    // link of a device widget); other elements are left alone.
    void attach(SheetControl* element);

    // The handlers, by the element that raised the event.
    // RaiseAllarm of the plain kinds.
    void PlainAlarm(SheetControl* element, const QDateTime& DateALL, int Action,
                    const QString& DescriAllarm);
    // ChangeStato of the kinds that follow state changes (the load).
    void LoadState(SheetControl* element, int STATUSIn);
    // RaiseAllarm of the burglar-alarm unit.
    void UnitAlarm(SheetControl* element, const QDateTime& DateALL, const QString& ServerIp,
                   const QString& PwdOpen, int CodeAllarm, const QVariant& ParamAll,
                   const QString& DescriAllarm, int MARKER);

    // Closes every record still open for the widgets of the sheet (all of
    // them), or for those of one gateway.
    void closeOpenRecords();
    void closeOpenRecords(int SystemAddress, const QString& RemoteHost, const QString& PwdOpen);

private:
    struct OpenRecord
    {
        QPointer<QObject> widget;
        QString description;
        QString address;
        int closeLevel = 3;
    };

    void followLink(ClassZBL* link);
    void opened(QObject* widget, const QString& id, const QString& description,
                const QString& address, int closeLevel);
    void closed(const QString& id) { m_open.remove(id); }
    // Closes a record of a plain kind now (second start, link down).
    void closeNow(SheetControl* element, const QString& id, const QDateTime& when,
                  const QString& description, int level, bool linkDown);
    void closeFor(const std::function<bool(SheetControl*)>& affected);

    frmWork* m_sheet;
    QHash<QString, OpenRecord> m_open; // by record identifier
    QSet<ClassZBL*> m_links;
    std::unique_ptr<Connector> m_connector; // the bus link, followed from the sheet's creation
};
