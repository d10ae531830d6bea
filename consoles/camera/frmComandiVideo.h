#pragma once

#include "consoles/ConsoleFrame.h"

class frmCamera;

// The camera console's bottom window: labels 102 to 106 (brightness,
// contrast, colour, zoom, quality) and the adjustment buttons 24 to 33,
// whose frames go to the console's SendOpenForReg; it slides out below the
// console and back (23).
class frmComandiVideo : public SlotSideWindow
{
    Q_OBJECT
public:
    explicit frmComandiVideo(frmCamera& console);

    frmCamera& camera() const { return m_camera; }

    // The frame of an adjustment button; empty for other ids.
    static QString adjustmentFrame(int objectId);

protected:
    void button(int objectId) override;

private:
    void Load();

    frmCamera& m_camera;
};
