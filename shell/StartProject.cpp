/*
 * Brings up the first project, either from the command line or through a dialog that returns until
 * a choice settles the matter. Success of an opening is read from gl().glProjectFile, not from a
 * return value.
 */
#include "shell/StartProject.h"

#include "app/AppState.h"
#include "app/frmFirstOpen.h"
#include "project/ProjectFiles.h"
#include "shell/MDIForm1.h"

namespace StartProject {

void Open(MDIForm1& main, const QString& commandLineProject)
{
    if (!commandLineProject.isEmpty()) {
        main.PosReg();
        ProjectFiles::OpenCommandLineProject(commandLineProject);
        main.PosReg();
        return;
    }
    // Nothing is open at the start: a project file names an opened project.
    auto opened = [] { return !gl().glProjectFile.isEmpty(); };
    // Each round builds a fresh dialog. Recent and Open leave the loop only when a project file is
    // set; otherwise the switch ends and the dialog shows again.
    for (;;) {
        frmFirstOpen dialog(&main);
        dialog.exec();
        switch (dialog.choice()) {
        case frmFirstOpen::Choice::Recent:
            main.projectFiles().Runfilecfg(dialog.recentIndex());
            if (opened())
                return;
            break;
        case frmFirstOpen::Choice::Open:
            main.runTool(QStringLiteral("BandPrj"), QStringLiteral("btApri"));
            if (opened())
                return;
            break;
        case frmFirstOpen::Choice::New:
            // Returns without asking opened(), so this choice does not bring the dialog back.
            main.runTool(QStringLiteral("BandPrj"), QStringLiteral("btNew"));
            main.PosReg();
            return;
        case frmFirstOpen::Choice::None:
            ProjectFiles::NewProject(true);
            main.PosReg();
            return;
        }
    }
}

} // namespace StartProject
