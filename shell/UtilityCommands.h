#pragma once

#include "shell/CommandTable.h"

class BandTool;
class MDIForm1;

// The language choice and the colour capture of the tools menu.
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

} // namespace UtilityCommands
