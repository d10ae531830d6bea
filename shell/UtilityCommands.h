#pragma once

#include "shell/CommandTable.h"

#include <QString>
#include <functional>

class BandTool;
class QWidget;
class MDIForm1;

// The language choice, the colour capture, the project check and the
// plant-data import of the tools menu.
namespace UtilityCommands {

// A language entry: for a pack other than the one in use, and only one that
// the language-pack enumeration finds, asks texts 1212 and 1213; on Yes
// writes the pack's class as RESCLASS of GENERALE and closes the program,
// so that the next start uses it.
CommandEnd Language(MDIForm1& w, BandTool* Tool);
// Arms the colour capture: the sheet takes the colour at its next left
// click; the capture pointer shows until then.
CommandEnd ColourCapture(MDIForm1& w);
// The project check: its findings open the details window; a clean project
// says so (text 396) and closes an older details window. Without an
// installed check nothing happens.
void Validate(MDIForm1& w);
// The plant-data import: brings an open reader window up again; otherwise
// asks for a plant file (*.lvz) in the documents folder and imports it,
// text 1952 for a file that is not there, text 1953 with the reason for a
// failed import.
CommandEnd PlantImport(MDIForm1& w);
// The open-file window of the imports (owner, title, folder, filter ->
// path, empty when left); tests put their own in its place, {} restores the
// real one.
using OpenFileDialog = std::function<QString(QWidget*, const QString&, const QString&, const QString&)>;
void setOpenFileDialog(OpenFileDialog dialog);
QString OpenFile(QWidget* owner, const QString& title, const QString& folder, const QString& filter);

} // namespace UtilityCommands
