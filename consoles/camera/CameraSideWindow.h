#pragma once

#include "consoles/ConsoleFrame.h"

class frmCamera;

// What the camera console's three side windows share: their console and
// slot (the console's index, also the window's Tag), the sliding of the
// frame (the skin's offsets, the slide button 23), and the lock that keeps
// an activation from raising the console before it has been opened on a
// camera.
class CameraSideWindow : public SlidingSideWindow
{
    Q_OBJECT

public:
    CameraSideWindow(frmCamera& console, const QString& windowName, const QString& skinNode);

    frmCamera& camera() const { return m_camera; }

    // The frame steps of a load: skin, outline cut on magenta, buttons
    // connected, activation lock on, the main window as owner.
    void loadFrame(QWidget* owner);

    // While true an activation does not bring the console up.
    bool lcNotActivate = false;

    // Button 23: out when in; in, after bringing the console up, when out.
    void toggleSlide() { slide(); }

protected:
    void button(int objectId) override;
    bool raisesConsole() const override { return !lcNotActivate; }

private:
    frmCamera& m_camera;
};
