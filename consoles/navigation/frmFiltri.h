#pragma once

#include "consoles/navigation/NavigationSideWindow.h"

// The filter window beside the navigation console: the project's seven
// layers, each with its short label and a tick that mirrors its visible
// flag. A click on a tick switches the layer; every click applies the
// layers to the elements of every sheet at once. The window keeps no layer
// state of its own.
class frmFiltri : public NavigationSideWindow
{
    Q_OBJECT
public:
    explicit frmFiltri(frmTelecomando& console);

    void Load();
    void gridClick(int row, int col) override;

    enum : int
    {
        LayerGrid = 408,
        LabelColumn = 1100,
        TickColumn = 1101,
    };

private:
    void LoadFiltri();
};
