// gatewaysim: a gateway on a TCP port for tests and for trying the program
// without a real installation.
//   gatewaysim --port N [--password P] [--model N] [--host 127.0.0.1]
//              [--close-after N] [--delay MS] [--garbage BYTES] [--flood N]
//              [--split MS] [--refuse-password] [--unsupported-auth] [--flood-thermo]
//              [--http-port N]   camera pictures at http://host:N/telecamera.jpg
//   gatewaysim --help
#include "tools/gatewaysim/GatewaySimulator.h"

#include <QGuiApplication>
#include <QStringList>
#include <cstdio>
#include <cstring>

namespace {

const char* const kUsage =
    "usage: gatewaysim --port N [--password P] [--model N] [--host 127.0.0.1]\n"
    "       [--close-after N] [--delay MS] [--garbage BYTES] [--flood N]\n"
    "       [--split MS] [--refuse-password] [--unsupported-auth]\n"
    "       [--flood-thermo] [--http-port N]\n";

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
    return app.exec();
}
