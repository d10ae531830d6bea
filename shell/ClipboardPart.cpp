/*
 * Hands the main window's clipboard requests straight to the free functions of the same names in
 * Clipboard, passing results back unchanged; the class adds no state of its own.
 */
#include "shell/ClipboardPart.h"

#include "clipboard/ClipboardCommands.h"
#include "clipboard/frmClip.h"

bool ClipboardPart::CopySelection() { return Clipboard::CopySelection(); }

bool ClipboardPart::CutSelection() { return Clipboard::CutSelection(); }

bool ClipboardPart::DeleteSelection() { return Clipboard::DeleteSelection(); }

void ClipboardPart::UnloadCameraConsole(int& index) { Clipboard::UnloadCameraConsole(index); }

void ClipboardPart::PasteClipboard() { Clipboard::PasteClipboard(); }

void ClipboardPart::LoadFrmClip() { Clipboard::LoadFrmClip(); }

void ClipboardPart::UnloadFrmClip() { Clipboard::UnloadFrmClip(); }
