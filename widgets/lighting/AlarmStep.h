#pragma once

// What a change of state does to the alarms of a light actuator or a shutter
// mover that reports for its address: it may close the one alarm open now
// (when that alarm's flag is still set) and may open the alarm of the new
// state (when its flag is set). Pure: the widget raises the events.
struct AlarmStep
{
    int closeCode = 0; // the closing code to raise with Action 0; 0: none
    int openCode = 0;  // the opening code to raise with Action -1; 0: none
    bool isAllarmed = false;
    int allarmInAction = 0; // ALLARM_IN_ACTION afterwards
};

// Light actuator states 1 on, 2 off, 3 unknown, 4 fault; alarms 50 on,
// 51 off, 52 fault, each closed by its code plus 10.
AlarmStep actuatorAlarmStep(int newState, bool AllarmON, bool AllarmOFF, bool AllarmGUASTO,
                            int ALLARM_IN_ACTION);
// The description text of the events raised on entering a light state.
int actuatorAlarmTextId(int state);

// Shutter states 1 up, 2 down, 3 unknown, 4 stop; alarms 53 up, 54 down,
// 55 stop, and 52 failed (opened by the alarm flasher), each closed by its
// code plus 10.
AlarmStep shutterAlarmStep(int newState, bool AllarmSU, bool AllarmGIU, bool AllarmSTOP,
                           bool AllarmGUASTO, int ALLARM_IN_ACTION);
int shutterAlarmTextId(int state);
