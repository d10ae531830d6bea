// gatewaysim: a gateway on a TCP port for tests and for trying the program
// without a real installation.
//   gatewaysim --port N [--password P] [--model N] [--host 127.0.0.1]
//              [--close-after N] [--delay MS] [--garbage BYTES] [--flood N]
//              [--split MS] [--refuse-password] [--unsupported-auth] [--flood-thermo]
#include "tools/gatewaysim/GatewaySimulator.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    GatewaySimOptions options;
    QString error;
    if (!parseGatewaySimArgs(app.arguments().mid(1), options, error)) {
        std::fprintf(stderr, "gatewaysim: %s\n", qPrintable(error));
        std::fprintf(stderr,
                     "usage: gatewaysim --port N [--password P] [--model N] [--host 127.0.0.1]\n"
                     "       [--close-after N] [--delay MS] [--garbage BYTES] [--flood N]\n"
                     "       [--split MS] [--refuse-password] [--unsupported-auth]\n"
                     "       [--flood-thermo]\n");
        return 2;
    }
    GatewaySimulator sim(options);
    if (!sim.listen(&error)) {
        std::fprintf(stderr, "gatewaysim: cannot listen on %s:%u: %s\n", qPrintable(options.host),
                     unsigned(options.port), qPrintable(error));
        return 1;
    }
    std::printf("listening on %s:%u\n", qPrintable(sim.host()), unsigned(sim.port()));
    std::fflush(stdout);
    return app.exec();
}
