// gatewaysim: a gateway on a TCP port for tests and for trying the program
// without a real installation.
//   gatewaysim --port N [--password P] [--model N] [--host 127.0.0.1]
//              [--close-after N] [--delay MS] [--garbage BYTES] [--flood N]
//              [--split MS] [--refuse-password] [--unsupported-auth] [--flood-thermo]
//              [--flood-points N]  the flood switches lights and shutters of N points
//              [--http-port N]   camera pictures at http://host:N/telecamera.jpg
//              [--control]       commands on standard input: "flood N [S]", "stats";
//                                the end of the input ends the simulator
//   gatewaysim --help
#include "tools/gatewaysim/GatewaySimulator.h"

#include <QGuiApplication>
#include <QSocketNotifier>
#include <QStringList>
#include <cstdio>
#include <cstring>
#include <memory>
#include <unistd.h>

namespace {

const char* const kUsage =
    "usage: gatewaysim --port N [--password P] [--model N] [--host 127.0.0.1]\n"
    "       [--close-after N] [--delay MS] [--garbage BYTES] [--flood N]\n"
    "       [--split MS] [--refuse-password] [--unsupported-auth]\n"
    "       [--flood-thermo] [--flood-points N] [--http-port N] [--control]\n";

// Reads the control commands of standard input and answers each on standard
// output, one line each. An unfinished line beyond 256 bytes is dropped.
void readControl(GatewaySimulator& sim, QByteArray& pending, QSocketNotifier& notifier)
{
    char chunk[4096];
    const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
    if (n <= 0) {
        // The controlling program is gone (or closed its end): so is this one.
        notifier.setEnabled(false);
        QCoreApplication::quit();
        return;
    }
    pending.append(chunk, n);
    for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
        const QString line = QString::fromLatin1(pending.left(end));
        pending.remove(0, end + 1);
        QString answer;
        const bool ok = sim.controlCommand(line, answer);
        std::printf("%s%s\n", ok ? "" : "error: ", qPrintable(answer));
    }
    if (pending.size() > 256)
        pending.clear();
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    // The usage comes before the application, so that nothing else is
    // printed with it.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
    // The camera pictures are drawn with text, which needs a GUI
    // application; it shows no window.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    GatewaySimOptions options;
    QString error;
    if (!parseGatewaySimArgs(args, options, error)) {
        std::fprintf(stderr, "gatewaysim: %s\n", qPrintable(error));
        std::fputs(kUsage, stderr);
        return 2;
    }
    GatewaySimulator sim(options);
    if (!sim.listen(&error)) {
        std::fprintf(stderr, "gatewaysim: cannot listen on %s:%u: %s\n", qPrintable(options.host),
                     unsigned(options.port), qPrintable(error));
        return 1;
    }
    std::printf("listening on %s:%u\n", qPrintable(sim.host()), unsigned(sim.port()));
    if (sim.httpPort())
        std::printf("camera pictures on http://%s:%u/telecamera.jpg\n", qPrintable(sim.host()),
                    unsigned(sim.httpPort()));
    std::fflush(stdout);
    QByteArray pending;
    std::unique_ptr<QSocketNotifier> input;
    if (options.control) {
        input = std::make_unique<QSocketNotifier>(STDIN_FILENO, QSocketNotifier::Read);
        QObject::connect(input.get(), &QSocketNotifier::activated,
                         [&] { readControl(sim, pending, *input); });
    }
    return app.exec();
}
