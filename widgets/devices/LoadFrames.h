#pragma once

#include "buslink/BusFrame.h"

#include <QString>

// The frames of a controlled load (family 3) and the states they give.
namespace LoadFrames {

constexpr int CommandQueue = 1;
constexpr int StateRequestQueue = 3;

// The forcing of load n: "*3*2*#n##".
QString forceFrame(int ADDCarico);
// The state request of every load of a gateway.
QString stateRequest();
// The tag of a state request at step n: "LOAD,n".
QString stateRequestTag(int CounterStep);

// The two state codes of the load after a frame: lcStatus (0 detached,
// 1 active, 3 unknown) and Status, the code told to the page (1 detached,
// 2 activated, 4 forced, 5 the state of WHAT 3).
struct LoadState
{
    int lcStatus = 0;
    int Status = 0;
};

// The WHERE of load n: "#n".
QString whereOf(int ADDCarico);

// The state a frame gives the load at that WHERE: taken only from a frame
// of family 3 whose WHERE is exactly it (no extension) and whose WHAT is
// 0 to 3. False for any other frame.
bool stateOf(const BusFrame& frame, const QString& where, LoadState& out);

} // namespace LoadFrames
