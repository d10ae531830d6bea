#include "app/AppState.h"
#include "app/Helpers.h"
#include "app/Settings.h"
#include "app/Startup.h"
#include "app/Texts.h"
#include "app/ValueLists.h"
#include "app/frmSplash.h"
#include "platform/MsgBoxEx.h"
#include "platform/QVCRYPT.h"
#include "app/DefaultFiles.h"
#include "skin/SkinArchive.h"
#include "shell/PlaceholderMainWindow.h"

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

    std::unique_ptr<PlaceholderMainWindow> mainWindow;
    frmSplash splash;
    // The splash may end the start-up before the event loop runs (no
    // language pack) or from its start-up timer; either way the program
    // leaves with the exit code it gives.
    bool failed = false;
    int failCode = 0;
    QObject::connect(&splash, &frmSplash::startupFinished, &app, [&](bool ok, int exitCode) {
        if (ok)
            return;
        failed = true;
        failCode = exitCode;
        QCoreApplication::exit(exitCode);
    });
    // Until the main window is up, closing a message box must not end the program.
    app.setQuitOnLastWindowClosed(false);
    splash.startUp([&]() -> QWidget* {
        Settings::LoadINIGenerale(gl(), UnZipSkinForSettings);
        LoadresStringsGen();
        mainWindow = std::make_unique<PlaceholderMainWindow>();
        MsgBox::setFallbackOwner(mainWindow.get());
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
