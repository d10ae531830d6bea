#pragma once

#include <QString>

class MDIForm1;

// The project the start shows once the main window is up.
namespace StartProject {

// The project named on the command line is opened (a new project, after
// text 237, when it cannot be loaded). Without one the first-open dialog
// offers the recent projects, the open dialog and a new project; a choice
// that opens nothing (a project gone or unreadable, the open dialog left)
// brings the dialog back. The dialog closed without a choice leaves a new
// project, made without asking its settings.
void Open(MDIForm1& main, const QString& commandLineProject);

} // namespace StartProject
