#pragma once

#include <QRect>
#include <QSizeF>
#include <functional>

class Band;
class BandModel;
class QString;
class QWidget;

// The main window's answers to the band model's own events: a band reset to
// the factory layout, a band about to be shown, closed, moved or moved while
// floating. They keep the bands on the screen, keep the pane switches in step
// with the panes and refuse the property pane in run mode. Every step that
// meets a missing band or tool is skipped and the rest goes on.
namespace BandEvents {

// The display the bands live on: its size in twips and its work area (the
// desktop less the task bar) in pixels.
struct Screen
{
    QSizeF sizeTwips;
    QRect workAreaPixels;
    int twipsPerPixelX = 15;
    int twipsPerPixelY = 15;
};
// The screen that holds the window (else the primary screen).
Screen screenOf(const QWidget* window);

// Keeps the band inside the screen: pulled back from the right and bottom
// edges first, then from the left and top, so a band larger than the screen
// ends at 0.
void clampToScreen(Band& band, const Screen& screen);

// A band about to be shown: the property pane is refused in run mode (the
// result is the cancel flag); every band is clamped to the screen.
bool aboutToShow(Band& band, bool runMode, const Screen& screen);

// A floating band whose first tool has gone 20 pixels or less from the work
// area's right or bottom edge is pulled back to start 20 pixels before it.
void floatingMoved(Band& band, const Screen& screen);

// A pane closed with its own close box releases its switch in
// BandProgettazione; when neither pane is left open the active sheet lays
// itself out again (relayoutSheet).
void closed(BandModel& ab, Band& band, const std::function<void()>& relayoutSheet);

// A band reset: a floating band is hidden, the band is reloaded from the
// factory layout (a missing file is skipped), then the texts and the hosted
// windows are set again (relocalize, rebind).
void reset(BandModel& ab, const QString& bandName, const QString& factoryLayout,
           const std::function<void()>& relocalize, const std::function<void()>& rebind);

} // namespace BandEvents
