#pragma once

#include "buslink/BusFrame.h"

#include <QString>
#include <QStringList>

// The frames of one contact of a dry-contact interface (WHO 25): its WHERE
// is "3" and the contact number. Pure: the widget sends, paints and raises.
namespace ContactState {

// Contact numbers a user may give.
inline bool isContactNumber(int NumContact)
{
    return NumContact >= 0 && NumContact <= 255;
}

QString where(int NumContact);
// The state request: "*#25*3<n>##".
QString requestFrame(int NumContact);
// The tag of a state request of the state-update sequencer.
QString requestTag(int CounterStep, int CounterOBJ);

enum class Reading
{
    None, // not a state frame of this contact
    On,
    Off,
};

struct FrameReading
{
    Reading state = Reading::None;
    // The WHAT carries the alarm mark "31#1" / "32#1": the state change may
    // raise an alarm.
    bool alarmMark = false;
};

// What one received frame says of the contact whose WHERE is `where` (see
// where()). The WHERE is compared as a whole text, so one with a bus level
// or interface never matches.
FrameReading read(const BusFrame& frame, const QString& where);

// The ten texts of the activity-log line of a state (1 ON, 0 OFF); none for
// another state.
QStringList activityLine(int state, const QString& ServerIp, int NumContact);

} // namespace ContactState
