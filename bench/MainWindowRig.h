#pragma once

// The program's main window with a project, for the benchmarks of a run
// start as a user meets it: the language pack, the default skin and the
// default files as a start installs them, then the main window shown with
// the project opened as a start from the command line opens it.
#include <QString>
#include <memory>

class MDIForm1;

namespace bench {

// The language pack, its texts, the default skin (the build's DEFAULT.zip)
// and the default files; false with the reason when one is missing.
bool installProgramFiles(QString& error);

// The main window, shown, with the project open; null with the reason when
// the project did not open.
std::unique_ptr<MDIForm1> openInMainWindow(const QString& project, QString& error);

// Run mode stopped from the banner, its question answered, and a moment for
// the windows to settle.
void backToDesign(MDIForm1& main);

} // namespace bench
