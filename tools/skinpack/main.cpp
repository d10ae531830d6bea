// Packs the default skin: reads the picture list, converts each picture drawn
// at build time (PNG) to the format its name asks for, and writes skin.xml
// and the pictures into the password-protected default skin archive.
//
//   skinpack --manifest pictures.txt --renders DIR --xml skin.xml --out DEFAULT.zip
#include "GifWriter.h"

#include "platform/ZipArchive.h"
#include "skin/SkinArchive.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

#include <cstdio>

namespace {

// Where the drawing is transparent the picture carries the skin's
// transparent colour; partly transparent edges are laid over white.
QImage keyed(const QImage& src)
{
    QImage img = src.convertToFormat(QImage::Format_ARGB32);
    QImage out(img.size(), QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            const int a = qAlpha(p);
            if (a < 128) {
                out.setPixel(x, y, GifWriter::TransparentKey);
                continue;
            }
            auto over = [a](int c) { return (c * a + 255 * (255 - a) + 127) / 255; };
            out.setPixel(x, y, qRgb(over(qRed(p)), over(qGreen(p)), over(qBlue(p))));
        }
    return out;
}

bool convert(const QString& name, const QImage& img, QByteArray& data)
{
    const QString ext = QFileInfo(name).suffix().toLower();
    if (ext == QLatin1String("gif")) {
        data = GifWriter::encode(img);
        return true;
    }
    QBuffer buf(&data);
    buf.open(QIODevice::WriteOnly);
    if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg"))
        return keyed(img).save(&buf, "JPG", 92);
    if (ext == QLatin1String("bmp"))
        return keyed(img).save(&buf, "BMP");
    if (ext == QLatin1String("png"))
        return keyed(img).save(&buf, "PNG");
    return false;
}

// The file names the list makes, in its order.
QStringList pictureNames(const QString& manifest, QString& error)
{
    QFile f(manifest);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = QStringLiteral("cannot read %1").arg(manifest);
        return {};
    }
    QStringList names;
    QTextStream in(&f);
    int lineNo = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        ++lineNo;
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList f = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (f.value(0) == QLatin1String("states") && f.size() == 4) {
            for (const char* size : {"S", "M", "L"})
                names << f[1] + QLatin1String(size) + QStringLiteral(".gif");
        } else if (f.value(0) == QLatin1String("picture") && f.size() == 6) {
            names << f[1];
        } else {
            error = QStringLiteral("%1:%2: not a picture line").arg(manifest).arg(lineNo);
            return {};
        }
    }
    return names;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    auto value = [&](const char* key) {
        const int i = args.indexOf(QString::fromLatin1(key));
        return i >= 0 && i + 1 < args.size() ? args[i + 1] : QString();
    };
    const QString manifest = value("--manifest"), renders = value("--renders"),
                  xml = value("--xml"), out = value("--out");
    if (manifest.isEmpty() || renders.isEmpty() || xml.isEmpty() || out.isEmpty()) {
        std::fprintf(
            stderr,
            "usage: skinpack --manifest FILE --renders DIR --xml skin.xml --out DEFAULT.zip\n");
        return 2;
    }
    QString error;
    const QStringList names = pictureNames(manifest, error);
    if (names.isEmpty()) {
        std::fprintf(stderr, "skinpack: %s\n",
                     qPrintable(error.isEmpty() ? QStringLiteral("no pictures") : error));
        return 1;
    }
    const QByteArray password = skinArchivePassword();
    ZipArchive::Writer zip(out);
    if (!zip.addFile(QStringLiteral("skin.xml"), xml, password)) {
        std::fprintf(stderr, "skinpack: cannot read %s\n", qPrintable(xml));
        return 1;
    }
    for (const QString& name : names) {
        const QString png = renders + QLatin1Char('/') + name + QStringLiteral(".png");
        const QImage img(png);
        QByteArray data;
        if (img.isNull() || !convert(name, img, data)) {
            std::fprintf(stderr, "skinpack: cannot make %s from %s\n", qPrintable(name),
                         qPrintable(png));
            return 1;
        }
        zip.add(name, data, password);
    }
    const ZipArchive::Result r = zip.commit();
    if (!r.ok) {
        std::fprintf(stderr, "skinpack: %s\n", qPrintable(r.error));
        return 1;
    }
    return 0;
}
