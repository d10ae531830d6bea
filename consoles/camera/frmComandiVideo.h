#pragma once

#include "consoles/camera/CameraSideWindow.h"

// The camera console's bottom window: labels 102 to 106 (brightness,
// contrast, colour, zoom, quality) and the adjustment buttons 24 to 33,
// whose frames go to the console's SendOpenForReg.
class frmComandiVideo : public CameraSideWindow
{
    Q_OBJECT
public:
    explicit frmComandiVideo(frmCamera& console);

    void Load(QWidget* owner);

    // The frame of an adjustment button; empty for other ids.
    static QString adjustmentFrame(int objectId);

protected:
    void button(int objectId) override;
};
