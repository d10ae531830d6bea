#pragma once

#include <QPointer>
#include <QStringList>

class frmWork;
class SheetControl;

// The events through which the elements of one control array reach the
// sheet in design mode: each role lists the element's signals by name.
// Pointer signals carry (Button, Shift, X, Y) as (int, int, float, float),
// click signals nothing.
struct ForwardedEvents
{
    QStringList down, move, up, click;
    // In run mode a move over an element that cannot be commanded shows the
    // no-drop pointer (light actuators and shutter movers).
    bool noDropPointer = false;
};

// The events of an array (letter case of the name ignored); every array of
// a sheet has its entry.
ForwardedEvents ForwardedEventsOf(const QString& array);

// Connects an element's events to the sheet: in design mode button down,
// move and up go to ControlDOWN, ControlMOVE and ControlUP, and a click
// shows the property window. Signals an element does not have are passed
// over. Lines raise no events.
void AttachDesignForwarding(frmWork* sheet, SheetControl* element);

// The forwarders themselves, as an element's event calls them; nothing
// happens in run mode. The button-up forwarder also ends a group move and
// gives the keyboard to the work area.
void ForwardDown(frmWork* sheet, SheetControl* element, int Button, int Shift, float X, float Y);
void ForwardMove(frmWork* sheet, SheetControl* element, int Button, int Shift, float X, float Y,
                 bool noDropPointer = false);
void ForwardUp(frmWork* sheet, SheetControl* element, int Button, int Shift, float X, float Y);
void ForwardClick(frmWork* sheet);
