#pragma once

#include "shell/ShellServices.h"

// The widget clipboard plugged into the main window (clipboard/).
class ClipboardPart : public ShellClipboard
{
public:
    bool CopySelection() override;
    bool CutSelection() override;
    bool DeleteSelection() override;
    void UnloadCameraConsole(int& index) override;
    void PasteClipboard() override;
    void LoadFrmClip() override;
    void UnloadFrmClip() override;
};
