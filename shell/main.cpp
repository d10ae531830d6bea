#include "app/AppState.h"
#include "app/Helpers.h"
#include "app/Settings.h"
#include "app/Startup.h"
#include "app/Texts.h"
#include "platform/MsgBoxEx.h"
#include "platform/QVCRYPT.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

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
    Settings::LoadINIGenerale(gl());

    QMainWindow w;
    w.setWindowTitle(gl().glAppConfig.AppName + gl().glVersionText);
    w.resize(1024, 700);
    w.show();
    const int rc = app.exec();
    DeleteTempFiles();
    return rc;
}
