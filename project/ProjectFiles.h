#pragma once

#include "project/ProjectDocument.h"
#include "project/ProjectProperties.h"

#include <QString>
#include <QStringList>

// New, open, save and save-as of the project, the recent projects, the
// project-target check and the reload of the project after a skin change.
// The commands talk to the sheets through IProjectSheets and to the windows
// above through IProjectHost (project/ProjectHost.h).
namespace ProjectFiles {

// -- the commands of the File menu --
// Asks text 323 when the project is modified (Yes saves through btSalva,
// Cancel abandons; a Yes whose save did not happen abandons too), then
// makes a new project with one sheet. The project
// type is asked and the project settings are shown unless startupFallback.
void NewProject(bool startupFallback = false);
// Asks text 301 when modified (as NewProject asks 323), then the open dialog (unless Runfilecfg
// preset the path), loads the project (text 306 on failure) and shows it.
void ACT_TOOL_BtApri();
// Saves to the current file, or runs SaveProjectAs when there is none or a
// save-as is pending; failures show the reason. A read-only file is left as
// it is: text 2710 offers SaveProjectAs instead. A file changed since the
// program opened or last saved it is replaced only when text 3345 is
// answered Yes. A save that left out pictures it could not read says which
// (text 3340), as SaveProjectAs does.
void SaveProject();
void SaveProjectAs();
// Opens recent project Index (1 to 4) through btApri; text 436 and false
// when its file is gone.
bool Runfilecfg(int& Index);
// The project named on the command line: opened and shown; when it cannot
// be loaded, text 237 and a new project.
void OpenCommandLineProject(const QString& path);

// Locks the design when the project's type does not belong to the
// product's edition (a building project in the home edition), else unlocks.
void ProjectTargetCheck();
bool projectTargetLocked();

// On a change of skin: the project is saved to "system/tmpprjskin.tmp" of
// the data folder and read back, so every widget is made again with the new
// skin. The file, modified flag and pending save-as stay as they were.
bool LoadPRJ4Skin(QString& error);

// -- the work underneath, without questions --
// Reads a project into the sheets. The open project is replaced only when
// the file could be read; then the parts left out are reported once (texts
// 424, 425 and the lists of missing pictures and skipped parts). error
// receives the reason of a failure (without text 306).
bool LoadProject(const QString& path, QString& error);
// The pictures a save left out: what showed each names a file that could
// not be read.
using LeftOut = QVector<ProjectProperties::LeftOutPicture>;
// Writes the open project to path (as an archive); through a link, to the
// file it names. A read-only file is refused, and so is a project whose
// sheet tree lists a sheet the sheets no longer hold (text 3343 names it;
// nothing is written). error: the reason. leftOut
// receives the pictures a save left out (the file is saved without them).
bool SaveProjectFile(const QString& path, QString& error, LeftOut* leftOut = nullptr);
// The open project as a document (sheets in the order of the sheet tree);
// leftOut receives the pictures it holds none of as their files could not
// be read, notCaptured the names of the sheets the tree lists that it holds
// none of (a save refuses such a document: SaveProjectFile fails naming them).
ProjectDocument CaptureProject(LeftOut* leftOut = nullptr, QStringList* notCaptured = nullptr);

// -- the design password --
bool hasDesignPassword();
// Sets (a salted hash of) the password; empty removes it.
void setDesignPassword(const QString& password);
bool checkDesignPassword(const QString& password);
// True while an opened project with a design password starts run mode by
// itself (the run start then skips its questions).
bool automaticStart();

// The project file extension with its dot (".cvp").
QString projectExtension();

} // namespace ProjectFiles
