#pragma once

#include "consoles/sound/SoundSideWindow.h"

class FlexGrid;
class frmSorgenti;

// The source list beside the sound console: one row per source of the
// console (its label; the row's data its channel), filled by the console. A
// click on a row shows that source on the console (switched on when the
// gateway reports another one) and leaves the console's display alone for
// two refreshes; buttons 15 and 16 scroll by a row, button 23 slides the
// window out from behind the console and back. Every click ends the tuner's
// memorise mode.
class frmListS : public SoundSideWindow
{
    Q_OBJECT
public:
    explicit frmListS(frmSorgenti& console);

    FlexGrid* sourceGrid() const;

    // A click on a cell of the source list.
    void gridClick(int row, int col);
    void button(int objectId) override;

    enum : int
    {
        ScrollUp = 15,
        ScrollDown = 16,
        SlideButton = 23,
        SourceGrid = 413,
    };

private:
    void cancelMemorise();
};
