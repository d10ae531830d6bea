#pragma once

#include "consoles/ConsoleFrame.h"

class frmCamera;

// The camera console's right window: the gateway's cameras in grid 402
// (name in column 0, number "#" level as row data, filled by the console at
// its first opening); a click on a name opens the console on that camera;
// buttons 15 and 16 scroll the grid by one row, 23 slides the window out and
// back.
class frmListTLC : public SlotSideWindow
{
    Q_OBJECT
public:
    explicit frmListTLC(frmCamera& console);

    frmCamera& camera() const { return m_camera; }
    FlexGrid* cameraGrid() const { return grid(CameraGrid); }
    // A click on a cell of the camera grid.
    void gridClick(int row, int col);

    enum : int
    {
        CameraGrid = 402,
    };

protected:
    void button(int objectId) override;

private:
    void Load();

    frmCamera& m_camera;
};
