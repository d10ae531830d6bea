#pragma once

#include <QColor>
#include <QPoint>
#include <functional>

class frmWork;

// Colour capture: the next left press on a sheet while the capture is armed
// takes the colour of the screen pixel under the pointer into the item being
// edited in the property window.

// The colour of one screen pixel at a position in screen coordinates: a copy
// of exactly that pixel. An invalid colour when the screen gives none.
QColor ScreenPixel(const QPoint& global);
// The reader of screen pixels (tests install their own; none: back to ScreenPixel).
using PixelReader = std::function<QColor(const QPoint& global)>;
void setPixelReader(PixelReader reader);

// CaptureColor of a sheet: the guides and the label editor leave the screen
// first; the capture is disarmed, the colour under the pointer (a colour
// number, red in the low byte) goes to the property window's selected item,
// and the mouse pointer is the default one again. When no pixel can be read
// the item keeps its value.
void CaptureColor(frmWork& sheet);
