#include "shell/ClipboardPart.h"

#include "clipboard/ClipboardCommands.h"

bool ClipboardPart::DeleteSelection() { return Clipboard::DeleteSelection(); }

void ClipboardPart::UnloadCameraConsole(int& index) { Clipboard::UnloadCameraConsole(index); }
