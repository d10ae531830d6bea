#include "app/AppState.h"
#include "app/DefaultFiles.h"
#include "app/Helpers.h"
#include "app/Startup.h"
#include "app/Texts.h"
#include "app/frmSplash.h"
#include "platform/MsgBoxEx.h"
#include "platform/QVCRYPT.h"
#include "shell/MDIForm1.h"
#include "shell/ProjectFilesPart.h"
#include "shell/StartProject.h"
#include "skin/SkinArchive.h"

#include <QApplication>
#include <memory>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Custovar10"));
    MsgBox::setDefaultTitleProvider([] { return GetResString(102); });

    QVCRYPT module;
    const StartupResult r = startCore(app.arguments().mid(1), &module);
    if (r.secondInstance)
        return 0;
    if (!r.ok) {
        MsgBoxEx(r.message, MsgBox::Critical, QStringLiteral("Custovar10"));
        return 1;
    }
    // The skin layer unpacks and accepts the default skin that travels in the program.
    setShippedDefaultSkin(QStringLiteral(":/custovar/program/DEFAULT.zip"));
    installDefaultSkinHooks();

    std::unique_ptr<MDIForm1> mainWindow;
    frmSplash splash;
    // The splash may end the start-up before the event loop runs (no
    // language pack) or from its start-up timer; either way the program
    // leaves with the exit code it gives.
    bool failed = false;
    int failCode = 0;
    QObject::connect(&splash, &frmSplash::startupFinished, &app, [&](bool ok, int exitCode) {
        if (!ok) {
            failed = true;
            failCode = exitCode;
            QCoreApplication::exit(exitCode);
            return;
        }
        // The project named on the command line, else the user's choice.
        StartProject::Open(*mainWindow, gl().glCommandLineProject);
    });
    // Until the main window is up, closing a message box must not end the program.
    app.setQuitOnLastWindowClosed(false);
    splash.startUp([&]() -> QWidget* {
        mainWindow = std::make_unique<MDIForm1>();
        MsgBox::setFallbackOwner(mainWindow.get());
        mainWindow->setProjectFiles(std::make_unique<ProjectFilesPart>(*mainWindow));
        mainWindow->MDIForm_Load();
        mainWindow->show();
        app.setQuitOnLastWindowClosed(true);
        return mainWindow.get();
    });
    const int rc = failed ? failCode : app.exec();
    mainWindow.reset();
    DeleteSkinFolders();
    DeleteTempFiles();
    return rc;
}
