#pragma once

#include <QString>

// The frames the light actuator and the shutter mover send. The WHERE is the
// point address of ambient A and light point PL; a device off the main bus
// (level other than 3, with an interface) adds "#" level "#" interface.
namespace LightingFrames {

// The click of a light actuator: off ("*1*0*") when it is on (state 1),
// else on ("*1*1*"), so an unknown or faulty light is switched on.
QString actuatorClick(int A, int PL, int Status, int LivelloZBL, int AddInterFaceZBL);

enum class ShutterCommand
{
    Stop = 0,
    Up = 1,
    Down = 2
};
// "*2*" command "*" WHERE extension "##".
QString shutterCommand(ShutterCommand command, int A, int PL, int LivelloZBL, int AddInterFaceZBL);

// The state request "*#" WHO "*" WHERE extension "##" for the WHERE the
// state-update sequencer hands over (WHO 1 lighting, 2 automation).
QString stateRequest(int who, const QString& where, int LivelloZBL, int AddInterFaceZBL);

// The tag the state-update sequencer recognises its answers by:
// "PP," request counter "," object counter.
QString stateRequestTag(int CounterStep, int CounterOBJ);

// The queues of the bus link: commands go on 1, state requests on 3.
constexpr int CommandQueue = 1;
constexpr int StateRequestQueue = 3;

} // namespace LightingFrames
