#pragma once

#include "consoles/camera/CameraSideWindow.h"

// The camera console's right window: the gateway's cameras in grid 402
// (name in column 0, number "#" level as row data, filled by the console at
// its first opening); a click on a name opens the console on that camera;
// buttons 15 and 16 scroll the grid by one row.
class frmListTLC : public CameraSideWindow
{
    Q_OBJECT
public:
    explicit frmListTLC(frmCamera& console);

    void Load(QWidget* owner);
    FlexGrid* cameraGrid() const { return grid(CameraGrid); }
    // A click on a cell of the camera grid.
    void gridClick(int row, int col);

    enum : int
    {
        CameraGrid = 402,
    };

protected:
    void button(int objectId) override;
};
