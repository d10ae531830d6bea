#include "project/ProjectArchive.h"

#include "platform/ZipArchive.h"
#include "project/ProjectWriter.h"

#include <QFile>
#include <QHash>

#include <thread>

namespace {

// The project archive password when no setting gives another.
constexpr char kDefaultArchivePassword[] = "Qv-Prj.10#Arc";

// A plain project document is read whole into memory; beyond this it is no
// project of ours.
constexpr qint64 kMaxPlainDocument = qint64(256) * 1024 * 1024;

// The document deflates well at the usual level; the best level costs
// several times the time for a few per cent.
constexpr int kDeflateLevel = 6;

// Pictures whose format is compressed already are stored as they are.
bool isCompressedPicture(const QString& entryName)
{
    return entryName.endsWith(QLatin1String(".png")) || entryName.endsWith(QLatin1String(".gif")) ||
           entryName.endsWith(QLatin1String(".jpg"));
}

QString normalizedEntry(const QString& name)
{
    QString n = name.trimmed();
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return n;
}

} // namespace

namespace ProjectArchive {

QByteArray projectArchivePassword()
{
    const QByteArray env = qgetenv("CUSTOVAR_PROJECT_PASSWORD");
    return env.isEmpty() ? QByteArray(kDefaultArchivePassword) : env;
}

FileKind sniff(const QString& path)
{
    QFile f(path);
    if (!f.exists())
        return FileKind::Missing;
    if (!f.open(QIODevice::ReadOnly))
        return FileKind::Unknown;
    const QByteArray head = f.read(4096);
    if (head.startsWith("PK\x03\x04") || head.startsWith("PK\x05\x06"))
        return FileKind::Archive;
    int i = head.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (i < head.size() && (head[i] == ' ' || head[i] == '\t' || head[i] == '\r' || head[i] == '\n'))
        ++i;
    return i < head.size() && head[i] == '<' ? FileKind::PlainXml : FileKind::Unknown;
}

LoadResult load(const QString& path, const ProjectReader::Limits& limits, ProjectDocument& out)
{
    LoadResult r;
    out = ProjectDocument();
    QByteArray xml;
    const QByteArray password = projectArchivePassword();
    // The pictures of an archive are read beside the document while it is
    // parsed: every entry but the document, kept until the document names
    // those it uses.
    ZipArchive::Result pictureRead;
    QList<ZipArchive::EntryRead> pictureEntries;
    QString documentEntry; // the document's name as stored, once passed over
    std::jthread pictureReader;
    const auto isDocument = [&documentEntry](const QString& name) {
        if (!documentEntry.isNull())
            return false;
        QString n = name;
        n.replace(QLatin1Char('\\'), QLatin1Char('/'));
        if (n.compare(kDocumentEntry, Qt::CaseInsensitive) != 0)
            return false;
        documentEntry = name;
        return true;
    };
    const FileKind kind = sniff(path);
    if (kind == FileKind::Archive)
        pictureReader = std::jthread([&] {
            pictureRead = ZipArchive::readEach(path, pictureEntries, password, isDocument);
        });
    switch (kind) {
    case FileKind::Missing:
        r.detail = QStringLiteral("The file %1 does not exist.").arg(path);
        return r;
    case FileKind::Unknown:
        r.detail = QStringLiteral("The file %1 is not a project file.").arg(path);
        return r;
    case FileKind::PlainXml: {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly) || f.size() > kMaxPlainDocument) {
            r.detail = QStringLiteral("The file %1 cannot be read.").arg(path);
            return r;
        }
        xml = f.readAll();
        r.plainXml = true;
        break;
    }
    case FileKind::Archive: {
        const ZipArchive::Result z = ZipArchive::readEntry(path, kDocumentEntry, xml, password);
        if (!z.ok) {
            r.detail = QStringLiteral("The project archive cannot be read: %1").arg(z.error);
            return r;
        }
        break;
    }
    }

    ProjectDocument doc;
    r.read = ProjectReader::fromXml(xml, limits, doc);
    if (!r.read.ok) {
        r.detail = r.read.detail;
        return r;
    }

    // The pictures the document references, read in one pass. A name that
    // would climb out of a folder is no entry of ours.
    QStringList wanted;
    for (int n = 0; n < doc.pictures.count(); ++n) {
        const QString name = normalizedEntry(doc.pictures.at(n)->entryName);
        if (!r.plainXml && ZipArchive::isSafeEntryName(name))
            wanted << name;
    }
    QHash<QString, QByteArray> found;
    if (!wanted.isEmpty()) {
        pictureReader.join();
        // A picture named like the document is the document's entry.
        if (!documentEntry.isNull())
            pictureEntries.prepend({documentEntry, true, xml, QString()});
        const ZipArchive::Result z = ZipArchive::select(pictureRead, pictureEntries, wanted, found);
        if (!z.ok && found.isEmpty() && z.error.contains(QLatin1String("Cannot open"))) {
            r.detail = QStringLiteral("The project archive cannot be read: %1").arg(z.error);
            return r;
        }
    }
    for (int n = 0; n < doc.pictures.count(); ++n) {
        const QString name = normalizedEntry(doc.pictures.at(n)->entryName);
        const auto it = found.constFind(name);
        if (it == found.constEnd())
            r.missingPictures << doc.pictures.at(n)->entryName;
        else
            doc.pictures.setBytes(n, *it);
    }
    out = std::move(doc);
    r.ok = true;
    return r;
}

SaveResult save(const QString& path, const ProjectDocument& doc, const QString& writerVersion)
{
    SaveResult r;
    if (path.trimmed().isEmpty()) {
        r.detail = QStringLiteral("No file name.");
        return r;
    }
    const QByteArray password = projectArchivePassword();
    ZipArchive::Writer w(path);
    bool added = w.add(kDocumentEntry, ProjectWriter::toXml(doc, writerVersion), password,
                       kDeflateLevel);
    const QStringList names = ProjectWriter::pictureEntryNames(doc.pictures);
    for (int n = 0; added && n < doc.pictures.count(); ++n)
        if (!names[n].isEmpty())
            added = w.add(names[n], doc.pictures.at(n)->bytes, password,
                          isCompressedPicture(names[n]) ? 0 : kDeflateLevel);
    const ZipArchive::Result z = w.commit();
    r.ok = z.ok;
    if (!z.ok)
        r.detail = z.error;
    return r;
}

} // namespace ProjectArchive
