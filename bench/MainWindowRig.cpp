/*
 * Takes the program from its installed files to a shown main window with a project, and from run
 * mode back to design. Failures come back as a false or null result with the reason in the error
 * string.
 */
#include "bench/MainWindowRig.h"

#include "app/AppState.h"
#include "app/DefaultFiles.h"
#include "app/LanguagePack.h"
#include "app/ValueLists.h"
#include "bench/PlantRig.h"
#include "project/ProjectFiles.h"
#include "shell/MDIForm1.h"
#include "shell/ProjectFilesPart.h"
#include "shell/ShellRunHost.h"
#include "skin/SkinArchive.h"

namespace bench {

bool installProgramFiles(QString& error)
{
    QString reason;
    if (!LoadLanguagePack(reason)) {
        error = QStringLiteral("no language pack: ") + reason;
        return false;
    }
    LoadresStringsGen();
    setShippedDefaultSkin(QStringLiteral(CUSTOVAR_BIN_DIR "/data/DEFAULT.zip"));
    installDefaultSkinHooks();
    if (!InstallDefaults(reason)) {
        error = QStringLiteral("default files: ") + reason;
        return false;
    }
    return true;
}

std::unique_ptr<MDIForm1> openInMainWindow(const QString& project, QString& error)
{
    auto main = std::make_unique<MDIForm1>();
    main->setProjectFiles(std::make_unique<ProjectFilesPart>(*main));
    main->MDIForm_Load();
    main->setGeometry(40, 40, 1200, 820);
    main->show();
    ProjectFiles::OpenCommandLineProject(project);
    // The opening call's result is not used here: an empty project name in the shared state is
    // what counts as failure. Returning null then also destroys the window already shown.
    if (gl().glProjectFile.isEmpty()) {
        error = QStringLiteral("the project did not open");
        return nullptr;
    }
    return main;
}

void backToDesign(MDIForm1& main)
{
    // The hook answers 1 whatever it is asked, and it stays set after this function returns.
    ShellRunHost::setLeaveAnswerHook([](bool) { return 1; });
    main.runTool(QStringLiteral("BandInterazione"), QStringLiteral("btStop"));
    runFor(300);
}

} // namespace bench
