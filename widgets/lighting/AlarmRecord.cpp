/*
 * Turns a widget's alarm events into opening and closing log records, paired by an identifier kept
 * in the widget's own member table. follow connects the signal, and recordPlainAlarm does the
 * writing.
 */
#include "widgets/lighting/AlarmRecord.h"

#include "app/Helpers.h"
#include "buslink/RunMode.h"
#include "platform/MemberTable.h"
#include "widgets/lighting/LightingDevice.h"

#include <QObject>

namespace AlarmRecord {

namespace {
const QString kId = QStringLiteral("ID_EVENTO");

QString currentId(const QObject* widget)
{
    QVariant v;
    return MemberTable::getMember(widget, kId, v) ? v.toString() : QString();
}
} // namespace

void recordPlainAlarm(QObject* widget, const QDateTime& DateALL, int Action,
                      const QString& DescriAllarm, int closeLevel)
{
    if (!widget)
        return;
    // The new identifier is on the widget before LogObjEvent runs, since that call gets the widget
    // but no identifier.
    if (Action == -1) {
        // A record still open under an older identifier stays open.
        MemberTable::setMember(widget, kId, NewGuidString());
        if (!LogObjEvent(DateALL, widget, QString(), 1, 1, DescriAllarm, QStringLiteral("0"),
                         QString(), QString()))
            MemberTable::setMember(widget, kId, QString());
        return;
    }
    // An end with no open record writes nothing, which also covers a second end in a row.
    if (currentId(widget).isEmpty())
        return;
    LogObjEvent(DateALL, widget, QString(), closeLevel, 2, DescriAllarm, QStringLiteral("0"),
                QString(), QString());
    MemberTable::setMember(widget, kId, QString());
}

void follow(LightingDevice* widget)
{
    // The widget is also the context object, so the connection ends with it. A second call to
    // follow would record each alarm twice.
    QObject::connect(widget, &LightingDevice::RaiseAllarm, widget,
                     [widget](const QDateTime& DateALL, const QString&, const QString&, int Action,
                              int, const QVariant&, const QString& DescriAllarm) {
                         recordPlainAlarm(widget, DateALL, Action, DescriAllarm);
                     });
}

} // namespace AlarmRecord
