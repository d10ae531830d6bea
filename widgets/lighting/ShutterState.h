#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

// The shutter mover's state machine, its activity-log line and the tests of
// where a press lands. Pure: the widget applies the results.
namespace ShutterState {

// State codes.
constexpr int Up = 1;
constexpr int Down = 2;
constexpr int Unknown = 3;
constexpr int Stop = 4;

// The state an automation frame leads to from `current`: WHAT "1" up,
// "2" down, "0" stop; a report against the running direction counts as a
// stop. 0 when the frame changes nothing and raises nothing. A stop report
// while stopped gives Stop again (raised, but no change).
int nextState(int current, const QString& what);

// The ten texts of the "SHUTTER STATUS" activity-log line of states 1, 2
// and 4; an empty list for state 3.
QStringList statusLog(int state, const QString& ServerIp, int A, int PL, int AddInterFaceZBL);

// An area of the skin in percent: left, top, width, height.
struct PercentArea
{
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const PercentArea&) const = default;
};

enum class Press
{
    None,
    Up,
    Down
};

// What a press at `p` (twips, the widget's coordinates) on the state
// picture `picture` sends. The point must lie strictly inside the picture;
// the close area is tested first (a point inside both sends down), then the
// open area. The areas are percentages of the picture, measured from its
// own top left corner. All bounds are strict and computed in single
// precision.
Press pressCommand(const QPointF& p, const QRectF& picture, const PercentArea& close,
                   const PercentArea& open);

// Whether a press at `p` (twips, the widget's coordinates) lies in the stop
// area of the stop button `button`. The stop area's WIDTH and HEIGHT are its
// right and bottom edges in percent of the button, like its LEFT and TOP
// measured from the button's corner.
bool inStopArea(const QPointF& p, const QRectF& button, const PercentArea& stopArea);

} // namespace ShutterState
