#pragma once

#include <QtGlobal>

// The values the editor will write to a frame button, each called by the
// property it is written to; SliderCmd alone has no property (the built
// command is a lighting dimmer type). Opening the editor loads ten of them
// from the button; the builder resets all of them and sets what its
// command needs.
struct PendingValues
{
    bool SliderCmd = false;
    bool IsDimmer100 = false;
    bool CMD_Doppio = false;
    bool IsCiclicoDWN = false;
    bool IsCiclicoUP = false;
    qint32 ISPULLDWN = 0;
    qint32 ISPULLUP = 0;
    qint32 DelayActionDWN = 0;
    qint32 DelayActionUP = 0;
    qint32 Param1 = 0;
    qint32 Param2 = 0;
    qint32 EnableRegDWN = 0; // any value but 0 means on
    qint32 EnableRegUP = 0;

    void reset() { *this = PendingValues(); }
    bool operator==(const PendingValues&) const = default;
};

// What the editor keeps for the whole program run, from one opening to the
// next: the pending values (SliderCmd, IsDimmer100 and CMD_Doppio keep what
// the last build left until the next build). The controls are remade at
// each opening; this object is not.
class EditorSession
{
public:
    PendingValues pending;
};

// The one session of the program run.
EditorSession& frameEditorSession();
