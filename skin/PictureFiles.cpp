#include "skin/PictureFiles.h"

#include "platform/FileStamp.h"
#include "platform/Parallel.h"

#include <QCache>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QThread>
#include <algorithm>
#include <vector>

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

QImage decodeImage(const QString& path, PictureFiles::Format format)
{
    QImageReader reader(path);
    if (format == PictureFiles::Format::ByContent)
        reader.setDecideFormatFromContent(true);
    return reader.read();
}

ContentKey contentKey(const QByteArray& bytes, const QString& path, PictureFiles::Format format)
{
    ContentKey k;
    k.hash = qHash(bytes);
    k.size = bytes.size();
    k.how = format == PictureFiles::Format::ByContent
                ? QStringLiteral("*")
                : QLatin1Char('.') + QFileInfo(path).suffix().toLower();
    return k;
}

// The picture kept for the same bytes read by the same rule; null for none.
QPixmap knownContent(const ContentKey& k, const QByteArray& bytes)
{
    if (const Content* c = byContent().object(k); c && c->bytes == bytes)
        return c->picture;
    return {};
}

void keepContent(const ContentKey& k, const QByteArray& bytes, const QPixmap& pm)
{
    if (pm.isNull())
        return;
    const qsizetype kb = kilobytesOf(pm, bytes.size());
    if (kb <= kCacheKilobytes)
        byContent().insert(k, new Content{bytes, pm}, kb);
}

void keepByPath(PictureFiles::Format format, const QString& path, const FileStamp& stamp,
                const QPixmap& pm)
{
    QCache<QString, Decoded>& cache = byPath(format);
    const qsizetype kb = kilobytesOf(pm);
    if (pm.isNull() || kb > cache.maxCost())
        cache.remove(path);
    else
        cache.insert(path, new Decoded{stamp, pm}, kb);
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
    const ContentKey k = contentKey(bytes, path, format);
    if (const QPixmap known = knownContent(k, bytes); !known.isNull())
        return known;
    const QImage img = decodeImage(path, format);
    const QPixmap pm = img.isNull() ? QPixmap() : QPixmap::fromImage(img);
    keepContent(k, bytes, pm);
    return pm;
}

// Reading and decoding pictures ahead: a few at once.
int aheadThreads()
{
    return std::clamp(QThread::idealThreadCount(), 1, 4);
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
    if (const Decoded* d = byPath(format).object(path); d && d->stamp == stamp)
        return d->picture;
    const QPixmap pm = decodeOrShare(path, format);
    keepByPath(format, path, stamp, pm);
    return pm;
}

void readAhead(const QVector<QString>& paths, Format format)
{
    struct File
    {
        QString path;
        FileStamp stamp;
        QByteArray bytes;
        ContentKey key;
        bool read = false;
        QImage image;
        int sameAs = -1; // an earlier file of the same content
    };
    std::vector<File> files;
    for (const QString& path : paths) {
        File f;
        f.path = path;
        if (path.isEmpty() || !FileStamp::of(path, f.stamp) || !f.stamp.regular)
            continue;
        if (const Decoded* d = byPath(format).object(path); d && d->stamp == f.stamp)
            continue;
        files.push_back(std::move(f));
    }
    // The bytes read and their content known on other threads as well; the
    // pictures themselves are made and kept on this one.
    forEachOnThreads(int(files.size()), aheadThreads(), [&](int i) {
        File& f = files[std::size_t(i)];
        QFile in(f.path);
        if (!in.open(QIODevice::ReadOnly))
            return;
        f.bytes = in.readAll();
        f.read = in.error() == QFileDevice::NoError;
        f.key = contentKey(f.bytes, f.path, format);
    });
    std::vector<int> unknown;
    QHash<ContentKey, int> first; // each content decoded once
    for (int i = 0; i < int(files.size()); ++i) {
        File& f = files[std::size_t(i)];
        if (!f.read)
            continue;
        if (const QPixmap known = knownContent(f.key, f.bytes); !known.isNull()) {
            keepByPath(format, f.path, f.stamp, known);
            continue;
        }
        if (const auto it = first.constFind(f.key);
            it != first.constEnd() && files[std::size_t(*it)].bytes == f.bytes) {
            f.sameAs = *it;
            continue;
        }
        first.insert(f.key, i);
        unknown.push_back(i);
    }
    forEachOnThreads(int(unknown.size()), aheadThreads(), [&](int i) {
        File& f = files[std::size_t(unknown[std::size_t(i)])];
        f.image = decodeImage(f.path, format);
    });
    std::vector<QPixmap> made(files.size());
    for (int i : unknown) {
        File& f = files[std::size_t(i)];
        if (f.image.isNull())
            continue;
        made[std::size_t(i)] = QPixmap::fromImage(f.image);
        keepContent(f.key, f.bytes, made[std::size_t(i)]);
        keepByPath(format, f.path, f.stamp, made[std::size_t(i)]);
    }
    for (const File& f : files)
        if (f.sameAs >= 0 && !made[std::size_t(f.sameAs)].isNull())
            keepByPath(format, f.path, f.stamp, made[std::size_t(f.sameAs)]);
}

void clear()
{
    byPath(Format::ByName).clear();
    byPath(Format::ByContent).clear();
    byContent().clear();
}

} // namespace PictureFiles
