// Shows the test scene of the default skin and writes a screenshot of the
// whole screen:  skin_preview OUT.png   (run under xvfb-run).
#include "app/AppState.h"
#include "app/Folders.h"
#include "tests/skin/SkinDemo.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

// Returns 2 for a missing argument, 1 when the set-up or the saving fails, and 0 once the picture
// is written.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        fprintf(stderr, "usage: skin_preview OUT.png\n");
        return 2;
    }
    // The folder and all that was installed in it are deleted when main returns.
    QTemporaryDir home;
    qputenv("CUSTOVAR_HOME", home.path().toUtf8());
    AppState& st = gl();
    QFile cfg(QStringLiteral(CUSTOVAR_SOURCE_DIR "/data/config/Infosw.xml"));
    QString err;
    // The order matters: the folders are created from the loaded configuration, and the skin
    // archive is then copied into them.
    if (!cfg.open(QIODevice::ReadOnly) || !st.glAppConfig.loadXml(cfg.readAll()) ||
        !createProgramFolders(st.glAppConfig, st, err) ||
        !installBuiltDefaultSkin(QStringLiteral(CUSTOVAR_BIN_DIR))) {
        fprintf(stderr, "cannot install the default skin\n");
        return 1;
    }
    DemoScene s = buildDemoScene();
    s.sheet->move(0, 0);
    s.sheet->show();
    s.loads->move(1080, 10);
    s.loads->show();
    s.alarms->move(1080, 430);
    s.alarms->show();
    s.clock->move(1410, 10);
    s.clock->show();
    const QString out = QString::fromLocal8Bit(argv[1]);
    // The delay lets the event loop show and paint the windows first. Capturing by reference works
    // because main's locals outlive app.exec().
    QTimer::singleShot(1500, [&] {
        const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
        app.exit(shot.save(out) ? 0 : 1);
    });
    return app.exec();
}
