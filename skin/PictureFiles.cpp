#include "skin/PictureFiles.h"

#include "skin/FileStamp.h"

#include <QCache>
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

QCache<QString, Decoded>& cache()
{
    static QCache<QString, Decoded> c(kCacheKilobytes);
    return c;
}

QPixmap decode(const QString& path, PictureFiles::Format format)
{
    QImageReader reader(path);
    if (format == PictureFiles::Format::ByContent)
        reader.setDecideFormatFromContent(true);
    const QImage img = reader.read();
    return img.isNull() ? QPixmap() : QPixmap::fromImage(img);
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
    const QString key = (format == Format::ByName ? QLatin1Char('n') : QLatin1Char('c')) + path;
    if (const Decoded* d = cache().object(key); d && d->stamp == stamp)
        return d->picture;
    const QPixmap pm = decode(path, format);
    if (pm.isNull()) {
        cache().remove(key);
        return pm;
    }
    const qint64 kb = qMax<qint64>(1, qint64(pm.width()) * pm.height() * pm.depth() / 8 / 1024);
    if (kb <= kCacheKilobytes)
        cache().insert(key, new Decoded{stamp, pm}, kb);
    else
        cache().remove(key);
    return pm;
}

void clear() { cache().clear(); }

} // namespace PictureFiles
