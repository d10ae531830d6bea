#include "skin/PictureFiles.h"

#include "platform/FileStamp.h"


#include <QCache>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {

struct Decoded
{
    FileStamp stamp;
    QPixmap picture;
};

// Costs in kilobytes of decoded pixels; what exceeds the bound is dropped,
// the least used first.
constexpr int kCacheKilobytes = 96 * 1024;

void forgetAtExit();

// By path, one cache a format rule.
QCache<QString, Decoded>& byPath(PictureFiles::Format format)
{
    static QCache<QString, Decoded> byName(kCacheKilobytes / 2), byContent(kCacheKilobytes / 2);
    forgetAtExit();
    return format == PictureFiles::Format::ByName ? byName : byContent;
}

// The same bytes decode to the same picture: a project opened again writes
// its pictures to new temporary files, whose content is known already. The
// bytes are kept and compared whole, so only equal content is taken.
struct ContentKey
{
    size_t hash = 0;
    qsizetype size = 0;
    QString how; // the format rule and, read by name, the file name's ending

    bool operator==(const ContentKey&) const = default;
};

size_t qHash(const ContentKey& k, size_t seed = 0) { return qHashMulti(seed, k.hash, k.size, k.how); }

struct Content
{
    QByteArray bytes;
    QPixmap picture;
};

QCache<ContentKey, Content>& byContent()
{
    static QCache<ContentKey, Content> c(kCacheKilobytes);
    forgetAtExit();
    return c;
}

// Pixmaps go before the application does, not with the static objects.
void forgetAtExit()
{
    static const bool added = [] {
        qAddPostRoutine(PictureFiles::clear);
        return true;
    }();
    Q_UNUSED(added);
}

qsizetype kilobytesOf(const QPixmap& pm, qsizetype extra = 0)
{
    return qMax<qsizetype>(1, (qsizetype(pm.width()) * pm.height() * pm.depth() / 8 + extra) / 1024);
}

QPixmap decode(const QString& path, PictureFiles::Format format)
{
    QImageReader reader(path);
    if (format == PictureFiles::Format::ByContent)
        reader.setDecideFormatFromContent(true);
    const QImage img = reader.read();
    return img.isNull() ? QPixmap() : QPixmap::fromImage(img);
}

// The picture of a file not met in this state before: the one of the same
// content and rule when there is one, else decoded.
QPixmap decodeOrShare(const QString& path, PictureFiles::Format format)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    f.close();
    ContentKey k;
    k.hash = qHash(bytes);
    k.size = bytes.size();
    k.how = format == PictureFiles::Format::ByContent
                ? QStringLiteral("*")
                : QLatin1Char('.') + QFileInfo(path).suffix().toLower();
    if (const Content* c = byContent().object(k); c && c->bytes == bytes)
        return c->picture;
    const QPixmap pm = decode(path, format);
    if (!pm.isNull()) {
        const qsizetype kb = kilobytesOf(pm, bytes.size());
        if (kb <= kCacheKilobytes)
            byContent().insert(k, new Content{bytes, pm}, kb);
    }
    return pm;
}

} // namespace

namespace PictureFiles {

QPixmap load(const QString& path, Format format)
{
    if (path.isEmpty())
        return {};
    FileStamp stamp;
    if (!FileStamp::of(path, stamp) || !stamp.regular) {
        // No plain file by that name: QPixmap::load may still find one by
        // the usual endings; nothing is kept.
        QPixmap pm;
        if (format == Format::ByName)
            pm.load(path);
        return pm;
    }
    QCache<QString, Decoded>& cache = byPath(format);
    if (const Decoded* d = cache.object(path); d && d->stamp == stamp)
        return d->picture;
    const QPixmap pm = decodeOrShare(path, format);
    const qsizetype kb = kilobytesOf(pm);
    if (pm.isNull() || kb > cache.maxCost())
        cache.remove(path);
    else
        cache.insert(path, new Decoded{stamp, pm}, kb);
    return pm;
}

void clear()
{
    byPath(Format::ByName).clear();
    byPath(Format::ByContent).clear();
    byContent().clear();
}

} // namespace PictureFiles
