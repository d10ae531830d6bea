#pragma once

#include "buslink/BusFrame.h"
#include "widgets/lighting/FrameMatch.h"

#include <QString>
#include <QStringList>
#include <QVector>

// The bus side of the light and presence sensor, free of any window: the
// state requests it sends, which received lighting frames are its own and
// what each of them reports. Tested as tables.
namespace SensorFrames {

// What the sensor shows, which decides what it asks and what it reads.
struct SensorKind
{
    bool ShowLux = true;
    bool ShowPresence = true;
};

// The state requests in sending order: sensitivity (5) and hold time (7)
// for presence, light level (6) for light, each to the point address with
// the level extension of a local bus.
QStringList requestFrames(const FrameMatch::DeviceAddress& address, const SensorKind& kind);
// "ILL," step "," object.
QString requestTag(int CounterStep, int CounterOBJ);

// One report of a received frame that addresses the sensor.
struct Report
{
    enum Kind
    {
        Presence,    // *1*34*WHERE##
        Sensitivity, // *#1*WHERE*5*level##
        HoldTime,    // *#1*WHERE*7*h*m*s##
        LightLevel,  // *#1*WHERE*6*value##
    };
    Kind kind = Presence;
    QString value;   // sensitivity: the level as a number text; light: as received
    int seconds = 0; // hold time
};

// The reports of one received text (already split), in order, for the
// kinds the sensor shows. Other families, WHATs, dimensions and addresses
// are passed over, and so are frames of another local bus.
QVector<Report> readFrames(const QVector<BusFrame>& frames, const FrameMatch::DeviceAddress& address,
                           const SensorKind& kind);

// Seconds after the last presence frame at which presence is reset: the
// hold time and a quarter more, rounded half to even (5 gives 6, 6 gives 8).
int resetAfterSeconds(int PresenceHoldTime);

// The word of a sensitivity level "0" to "3" ("LOW" ... "MAX"); empty for
// any other level (no log line then).
QString sensitivityWord(const QString& level);

// The ten fields of an activity-log line of the sensor.
enum class LogLine
{
    PresenceOn,
    PresenceOff,
    Sensitivity,
    LightLevel,
};
QStringList activityLine(LogLine line, const QString& ServerIp, const FrameMatch::DeviceAddress& a,
                         const QString& value = {});

} // namespace SensorFrames
