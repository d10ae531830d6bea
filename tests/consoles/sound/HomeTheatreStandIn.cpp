// A stand-in for the home-theatre program in tests: it appends one line per
// start to the file named by CUSTOVAR_STANDIN_LOG (its process identifier,
// then each argument in brackets), shows one window and ends on a signal or
// after a minute, so that a failed test leaves nothing running for long.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString log = qEnvironmentVariable("CUSTOVAR_STANDIN_LOG");
    if (!log.isEmpty()) {
        QFile f(log);
        if (f.open(QIODevice::Append)) {
            QByteArray line = QByteArray::number(QCoreApplication::applicationPid());
            for (const QString& a : app.arguments().mid(1))
                line += " [" + a.toUtf8() + "]";
            f.write(line + "\n");
        }
    }
    QLabel window(QStringLiteral("Home theatre stand-in"));
    window.setWindowTitle(QStringLiteral("Home theatre stand-in"));
    window.resize(240, 80);
    window.show();
    QTimer::singleShot(60000, &app, &QCoreApplication::quit);
    return app.exec();
}
