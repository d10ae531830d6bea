#pragma once

#include "widgets/lighting/FrameMatch.h"

#include <QString>
#include <QStringList>

// What the lighting frames that address a light actuator do to its state
// and to the level of a dimmer. Pure: the widget applies the result.
namespace ActuatorState {

// Actuator types (AttMode).
constexpr int Switch = 0;
constexpr int Dimmer10 = 1;  // ten steps, WHAT 2 to 10
constexpr int Dimmer100 = 2; // a hundred levels, dimension 1 values 100 to 200

inline bool hasLevelBar(int AttMode)
{
    return AttMode == Dimmer10 || AttMode == Dimmer100;
}

// The dimmer level one step up (mode 1) or down (mode 2) on the hundred-
// level scale; any other mode gives 0.
short NextDimmerLevel(short level, int mode);

// What the widget remembers of the last dimmer level it was told, to show
// it again when the light is switched on.
struct DimmerMemory
{
    QString step;  // "2" to "10", the last ten-step level; empty until one arrives
    QString level; // "100" to "200", the bus scale of the level; empty until known
};

// The level a dimmer shows when it is switched on.
int rememberedLevel(const DimmerMemory& memory, int AttMode);

enum class Tooltip
{
    Unchanged,
    NotActive,
    Level
};

// The result of one frame. A frame that is not taken changes nothing.
struct Effect
{
    bool taken = false;
    int state = 0;           // raised as ChangeStato, then set with SetStatus
    bool levelFirst = false; // the bar is set before the state changes
    bool setLevel = false;   // the bar takes `level`
    int level = 0;           // the level the bar asks for, in percent
    Tooltip tooltip = Tooltip::Unchanged;
    int logKind = 0; // the activity-log line afterwards (0: none)
};

// The effect of a matched frame on a widget of type AttMode whose bar shows
// `barValue`; updates the remembered level. A level outside 0 to 100 is
// refused by the bar, which keeps `barValue`; the memory follows what the
// bar then shows.
Effect effectOf(const FrameMatch::Matched& frame, int AttMode, int barValue, DimmerMemory& memory);

// The value a bar shows after it was asked for `level` (0 to 100 only).
inline int barAfter(int barValue, int level)
{
    return level >= 0 && level <= 100 ? level : barValue;
}

// The ten texts of the "DIMMING" activity-log line of kinds 1 (on), 2 (off)
// and 4 (fault); an empty list for any other kind. `levelText` is the bar's
// value of a dimmer, "100" for a switch.
QStringList dimmingLog(int kind, const QString& ServerIp, int A, int PL, int AddInterFaceZBL,
                       const QString& levelText);

} // namespace ActuatorState
