#pragma once

class QWidget;

// The full-screen switch of the main window. While it changes the window
// glFullScreenSwitching is set (the resizes meanwhile are no normal bounds);
// glFullScreenOn tells that full screen is applied. Leaving it puts the
// window back to its last normal bounds (glNormalLeft … glNormalHeight).
void SetFullScreen(QWidget& window, bool on);
