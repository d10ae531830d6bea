#pragma once

#include "consoles/ConsoleFrame.h"

#include <QPoint>

class frmCamera;

// What the camera console's three side windows share: their console and
// slot (the console's index, also the window's Tag), the offsets from the
// console at which they sit slid in and slid out (from the skin's POSITION,
// in twips), the slide button 23, and the lock that keeps an activation
// from raising the console before it has been opened on a camera.
class CameraSideWindow : public ConsoleSideWindow
{
    Q_OBJECT
    Q_PROPERTY(double lcTop_Hidden MEMBER lcTop_Hidden)
    Q_PROPERTY(double lcTop_Exposed MEMBER lcTop_Exposed)
    Q_PROPERTY(double lcLeft_Hidden MEMBER lcLeft_Hidden)
    Q_PROPERTY(double lcLeft_Exposed MEMBER lcLeft_Exposed)

public:
    CameraSideWindow(frmCamera& console, const QString& windowName, const QString& skinNode);

    frmCamera& camera() const { return m_camera; }

    // The frame steps of a load: skin, outline cut on magenta, buttons
    // connected, activation lock on, the main window as owner.
    void loadFrame(QWidget* owner);

    // Offsets of the top-left corner from the console's, in twips.
    double lcTop_Hidden = 0, lcTop_Exposed = 0, lcLeft_Hidden = 0, lcLeft_Exposed = 0;
    bool lcExpand = false;
    // While true an activation does not bring the console up.
    bool lcNotActivate = false;

    // Slid in: at the hidden offsets from the console, lcExpand false.
    void slideIn();
    // Slid out: at the exposed offsets (the left window opens to the left).
    void slideOut();
    // Button 23: out when in; in, after bringing the console up, when out.
    void toggleSlide();

    // Where the window is slid in and slid out, in screen pixels.
    QPoint hiddenPos() const;
    QPoint exposedPos() const;

protected:
    // Slides out to the console's left (Left minus the exposed offset).
    virtual bool opensLeft() const { return false; }
    void button(int objectId) override;
    bool event(QEvent* e) override;

private:
    frmCamera& m_camera;
};
