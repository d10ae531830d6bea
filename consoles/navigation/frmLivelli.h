#pragma once

#include "consoles/navigation/NavigationSideWindow.h"

// The sheet list beside the navigation console: every sheet of the project
// tree in a row with its name and a tick. A click on a name shows that
// sheet; the ticks (at most three) choose the sheets of the console's quick
// page buttons, bound in row order and stored at once.
class frmLivelli : public NavigationSideWindow
{
    Q_OBJECT
public:
    explicit frmLivelli(frmTelecomando& console);

    void Load();
    void gridClick(int row, int col) override;

    // Column kinds (ColData) of the sheet grid.
    enum : int
    {
        SheetGrid = 407,
        NameColumn = 1102,
        TickColumn = 1103,
    };

private:
    void LoadLivelli();
    void keepThreeTicks(int col, int clickedRow);
    void rebindQuickButtons();
};
