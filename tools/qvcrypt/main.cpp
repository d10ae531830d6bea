// qvcrypt: enciphers and deciphers the product configuration (Infosw.xml)
// and the capacity override file (custom.dat).
//   qvcrypt encrypt IN OUT
//   qvcrypt decrypt IN OUT      (OUT "-" writes to standard output)
// The key is CUSTOVAR_QVCRYPT_KEY when set, else the built-in default.
#include "platform/QVCRYPT.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() != 4 || (a[1] != QLatin1String("encrypt") && a[1] != QLatin1String("decrypt"))) {
        std::fprintf(stderr, "usage: qvcrypt encrypt|decrypt IN OUT\n");
        return 2;
    }
    QFile in(a[2]);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "qvcrypt: cannot read %s\n", qPrintable(a[2]));
        return 1;
    }
    const QByteArray data = in.readAll();
    QVCRYPT c;
    QByteArray out;
    if (a[1] == QLatin1String("encrypt")) {
        out = c.encrypt(data);
        if (out.isEmpty()) {
            std::fprintf(stderr, "qvcrypt: encryption failed\n");
            return 1;
        }
    } else if (c.decrypt(data, out) != QVCRYPT::Result::Ok) {
        std::fprintf(stderr, "qvcrypt: %s is not a valid enciphered file for this key\n", qPrintable(a[2]));
        return 1;
    }
    if (a[3] == QLatin1String("-")) {
        std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
        return 0;
    }
    if (a[1] == QLatin1String("encrypt") ? !c.encryptFile(data, a[3]) : false)
        return 1;
    if (a[1] == QLatin1String("decrypt")) {
        QFile o(a[3]);
        if (!o.open(QIODevice::WriteOnly) || o.write(out) != out.size()) {
            std::fprintf(stderr, "qvcrypt: cannot write %s\n", qPrintable(a[3]));
            return 1;
        }
    }
    return 0;
}
