#pragma once

#include "consoles/ConsoleFrame.h"

class frmSorgenti;

// What the sound console's two side windows share: the skin's grids,
// buttons and labels, the outline cut on magenta, the main window as owner,
// the slot of their console as their tag, the offsets of the skin's
// POSITION from the console (slid in and slid out), and lcNotActivate, which
// keeps their activation from bringing the console up until it is opened on
// a source (and, where clearsOnDeactivate, until they are deactivated).
class SoundSideWindow : public ConsoleSideWindow
{
    Q_OBJECT
    Q_PROPERTY(double lcTop_Hidden MEMBER lcTop_Hidden)
    Q_PROPERTY(double lcTop_Exposed MEMBER lcTop_Exposed)
    Q_PROPERTY(double lcLeft_Hidden MEMBER lcLeft_Hidden)
    Q_PROPERTY(double lcLeft_Exposed MEMBER lcLeft_Exposed)
public:
    SoundSideWindow(frmSorgenti& console, const QString& windowName, const QString& skinNode,
                    bool clearsOnDeactivate);

    frmSorgenti& sources() const { return m_sources; }
    // The console's slot.
    QString tag() const;

    // Offsets of the top-left corner from the console's, in twips; the skin
    // loader sets them by name.
    double lcTop_Hidden = 0, lcTop_Exposed = 0, lcLeft_Hidden = 0, lcLeft_Exposed = 0;
    bool lcExpand = false;
    bool lcNotActivate = true;

    // One jump to the place worked out from the console's place now.
    void slideIn();
    void slideOut();
    // The slide button: slid out, it brings the console up and slides in;
    // slid in, it slides out.
    void slide();

protected:
    bool event(QEvent* e) override;

private:
    void moveTo(bool out);

    frmSorgenti& m_sources;
    bool m_clearsOnDeactivate;
};
