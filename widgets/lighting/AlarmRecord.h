#pragma once

#include <QDateTime>
#include <QString>

class LightingDevice;
class QObject;

// The event-log record of a widget's alarm event (RaiseAllarm) as its sheet
// writes it for light actuators and shutter movers: a start opens a record
// under a new identifier kept in the widget's ID_EVENTO, an end closes the
// record open under that identifier and forgets it. The record goes to the
// log server through LogObjEvent, which writes nothing while the program is
// not monitoring or the widget's gateway is offline; the identifier of a
// record that was not written is dropped at once.
namespace AlarmRecord {

// Action -1 starts, any other value ends. closeLevel: the level of a
// closing record (3; a controlled load closes with 1).
void recordPlainAlarm(QObject* widget, const QDateTime& DateALL, int Action,
                      const QString& DescriAllarm, int closeLevel = 3);

// Records every alarm event of a light actuator or shutter mover, as its
// sheet does while it holds the widget.
void follow(LightingDevice* widget);

} // namespace AlarmRecord
