#pragma once

#include "consoles/ConsoleFrame.h"

class frmSorgenti;

// What the sound console's two side windows share on the slot frame: the
// skin's grids, buttons and labels, the outline cut on magenta, the main
// window as owner, the skin buttons' clicks, and the console they belong to.
class SoundSideWindow : public SlotSideWindow
{
    Q_OBJECT
public:
    SoundSideWindow(frmSorgenti& console, const QString& windowName, const QString& skinNode,
                    bool clearsOnDeactivate);

    frmSorgenti& sources() const { return m_sources; }

private:
    frmSorgenti& m_sources;
};
