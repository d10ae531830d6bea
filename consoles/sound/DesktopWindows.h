#pragma once

#include <QtGlobal>

// Another program's windows on the desktop, as far as the platform lets a
// program reach them: on X11 the top-level windows carry the identifier of
// their process, and a window manager following the desktop conventions
// (EWMH) activates a window on request. Elsewhere (Wayland, the offscreen
// platform) nothing is found and nothing happens.
namespace DesktopWindows {

// Whether other programs' windows can be reached at all.
bool available();

// The first top-level window of the process (one that is not a dialog of
// another window), a shown one before a hidden or minimised one; 0 when the
// process has none or nothing can be reached.
quint64 topLevelWindowOf(qint64 pid);

// Whether the window still exists and belongs to the process.
bool belongsTo(quint64 window, qint64 pid);

// Brings the window to the front restored from a minimised state and gives
// it the focus: asked of the window manager, or done directly when no
// window manager runs. Nothing for 0.
void activate(quint64 window);

} // namespace DesktopWindows
