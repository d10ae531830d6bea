#pragma once

#include "shell/ShellServices.h"

// The widget clipboard plugged into the main window (clipboard/).
class ClipboardPart : public ShellClipboard
{
public:
    bool DeleteSelection() override;
    void UnloadCameraConsole(int& index) override;
};
