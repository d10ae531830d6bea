#pragma once

#include <QString>

// What the command button sends, worked out from its configurators alone.
// Nothing here touches a window, so the whole table can be tested directly.

// The frame of one half: WHO, WHAT and WHERE (without the level extension).
struct HalfCommand
{
    // Only in the toggle row: a received frame carrying `What` for the
    // button's address swaps `What` and `AltWhat`, so the next click sends
    // the other value.
    bool Toggle = false;
    QString AltWhat;
    QString Who;
    QString What;
    QString Where;

    bool operator==(const HalfCommand&) const = default;
};

// The configurators and the other properties the frames depend on.
struct CommandConfig
{
    int A = 0;   // Configuratore_A: area, or the address form (12 to 15)
    int PL = 0;  // Configuratore_PL: light point, group, ambient or channel
    int M = 0;   // Configuratore_M: mode
    int SPE = 0; // Configuratore_SPE: special function
    int NumPulsante = 1;
    int LivelloZBL = 3;
    int AddInterFaceZBL = 0;
};

// The result of `BuildCmdMode`. `VisibleUp` and `UpCommand` are in/out: a
// configuration without a row keeps the previous `VisibleUp`, and a row
// without an upper frame keeps the previous `UpCommand`.
struct CommandMode
{
    bool ConfigWrong = true;
    // 0: each half sends on click; 1: the lower half sends DownCommand at
    // press and UpCommand at release; 3: dimmer, the lower half sends on
    // click and the slider picks the level; 4: each half sends at press and a
    // stop frame at release.
    int PressMode = 0;
    bool VisibleUp = true;
    bool SliderVisible = false;
    HalfCommand DownCommand;
    HalfCommand UpCommand;
};

void BuildCmdMode(const CommandConfig& config, CommandMode& mode);

// "*" Who "*" What "*" Where, the level extension unless `extend` is false, "##".
QString commandFrame(const HalfCommand& r, int level, int iface, bool extend = true);

enum class Half
{
    Up,
    Down
};
enum class HalfAction
{
    Click,
    Press,
    Release
};

// The frame one action on a half sends in the present mode, or an empty text
// when that action sends nothing. A press counts only with the left button
// (`leftButton`); a release with any. Being online, a wrong configuration and
// the busy guard are the caller's business.
QString frameForAction(const CommandConfig& config, const CommandMode& mode, Half half,
                       HalfAction action, bool leftButton = true);
