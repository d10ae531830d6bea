#include "project/ProjectArchive.h"

#include "app/Limits.h"
#include "app/Texts.h"
#include "kinds/ElementKinds.h"
#include "platform/ShownText.h"
#include "platform/RegularFile.h"
#include "platform/ZipArchive.h"
#include "project/ProjectProperties.h"
#include "project/ProjectWriter.h"

#include <QHash>

#include <thread>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// The project archive password when no setting gives another.
constexpr char kDefaultArchivePassword[] = "Qv-Prj.10#Arc";

// The document deflates well at the usual level; the best level costs
// several times the time for a few per cent.
constexpr int kDeflateLevel = 6;

// A document larger than this hands back the memory freed after it is read:
// a project of 30 full sheets writes about 5 MB.
constexpr qint64 kTrimAfter = qint64(32) * 1024 * 1024;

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

ProjectArchive::FileKind kindOf(const QByteArray& head)
{
    using ProjectArchive::FileKind;
    if (head.startsWith("PK\x03\x04") || head.startsWith("PK\x05\x06"))
        return FileKind::Archive;
    int i = head.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (i < head.size() &&
           (head[i] == ' ' || head[i] == '\t' || head[i] == '\r' || head[i] == '\n'))
        ++i;
    return i < head.size() && head[i] == '<' ? FileKind::PlainXml : FileKind::Unknown;
}

// Why a file is not opened, in the user's words; empty for one that is.
QString refusedText(const QString& path, const RegularFile& file)
{
    switch (file.refusal()) {
    case RegularFile::Refusal::None:
        return {};
    case RegularFile::Refusal::Missing:
        return QStringLiteral("The file %1 does not exist.").arg(path);
    case RegularFile::Refusal::Folder:
        return GetResString(3320).arg(path);
    case RegularFile::Refusal::Pipe:
        return GetResString(3321).arg(path);
    case RegularFile::Refusal::Device:
        return GetResString(3322).arg(path);
    case RegularFile::Refusal::Socket:
        return GetResString(3323).arg(path);
    case RegularFile::Refusal::Unreadable:
        return GetResString(3324).arg(path, file.reason());
    }
    return {};
}

QString megabytes(qint64 bytes)
{
    return QString::number(bytes / FileBounds::MB);
}

// What holds picture number n, in the user's words: the first sheet's
// background or element that shows it.
QString holderOf(const ProjectDocument& doc, int n)
{
    for (const ProjectSheet& s : doc.sheets) {
        if (s.background.picture == n)
            return ProjectProperties::pictureHolder(s.nome);
        for (const ProjectElement& e : s.elements)
            for (const ProjectProperty& p : e.properties)
                if (p.picture == n)
                    return ProjectProperties::pictureHolder(s.nome, e.name, e.index);
    }
    return GetResString(3336);
}

// What of the document the open would not read as it stands, being longer
// than its bound, in the user's words; empty when nothing is.
QString pastTextBounds(const ProjectDocument& doc)
{
    auto past = [](const QString& what, const QString& holder, int bound) {
        return GetResString(3397).arg(what, holder).arg(bound);
    };
    const QString name = QStringLiteral("name");
    if (doc.settings.nomeprj.size() > TextBounds::ProjectName)
        return past(name, GetResString(3336), TextBounds::ProjectName);
    for (const ProjectSheet& s : doc.sheets) {
        if (s.nome.size() > TextBounds::SheetName)
            return past(name,
                        GetResString(3398).arg(ShownText::name(s.nome.left(TextBounds::SheetName)) +
                                               QChar(0x2026)),
                        TextBounds::SheetName);
        for (const ProjectElement& e : s.elements) {
            const QString holder = ProjectProperties::pictureHolder(s.nome, e.name, e.index);
            for (const ProjectProperty& p : e.properties)
                if (!p.isPicture() && p.value.size() > textBoundOf(p.name))
                    return past(p.name, holder, textBoundOf(p.name));
            for (const ProjectFont& f : e.fonts)
                if (f.name.size() > TextBounds::Value)
                    return past(f.member, holder, TextBounds::Value);
            if (e.linkItem && e.linkItem->size() > TextBounds::Value)
                return past(QStringLiteral("LinkItem"), holder, TextBounds::Value);
        }
    }
    return {};
}

// Why the open would refuse an archive of this document and these pictures
// (the entries written, by pool number; an empty name is not written);
// empty when it would open it.
QString pastTheBounds(const ProjectDocument& doc, qint64 documentSize, const QStringList& names,
                      const ProjectArchive::Bounds& bounds)
{
    if (documentSize > bounds.document)
        return GetResString(3333).arg(megabytes(bounds.document));
    if (const QString text = pastTextBounds(doc); !text.isEmpty())
        return text;
    qint64 together = 0;
    for (int n = 0; n < doc.pictures.count(); ++n) {
        if (names[n].isEmpty())
            continue;
        const qint64 size = doc.pictures.at(n)->bytes.size();
        if (size > bounds.picture)
            return GetResString(3331).arg(holderOf(doc, n), megabytes(bounds.picture));
        together += size;
    }
    if (together > bounds.pictures)
        return GetResString(3332).arg(megabytes(bounds.pictures));
    return {};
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
    RegularFile file(path);
    if (file.refusal() == RegularFile::Refusal::Missing)
        return FileKind::Missing;
    QByteArray head;
    if (!file.readAt(0, 4096, head))
        return FileKind::Unknown;
    return kindOf(head);
}

LoadResult load(const QString& path, const ProjectReader::Limits& limits, ProjectDocument& out,
                const Bounds& bounds)
{
    LoadResult r;
    out = ProjectDocument();
    // Read through one descriptor from start to end: what is read is what
    // was looked at, and a pipe, a folder or a device is never opened.
    RegularFile file(path);
    QByteArray head;
    if (!file.readAt(0, 4096, head)) {
        r.detail = refusedText(path, file);
        return r;
    }
    const FileKind kind = kindOf(head);
    head.clear();
    if (kind == FileKind::Unknown) {
        r.detail = QStringLiteral("The file %1 is not a project file.").arg(path);
        return r;
    }
    QByteArray xml;
    const QByteArray password = projectArchivePassword();
    const ZipArchive::Source archive(file, path);
    if (kind == FileKind::PlainXml) {
        if (file.size() > bounds.document) {
            r.detail = QStringLiteral("The file %1 cannot be read.").arg(path);
            return r;
        }
        if (!file.readAt(0, file.size(), xml)) {
            r.detail = refusedText(path, file);
            return r;
        }
        r.plainXml = true;
    } else {
        const ZipArchive::Result z =
            ZipArchive::readEntry(archive, kDocumentEntry, xml, password, {bounds.document, -1});
        if (z.passed != ZipArchive::Bound::None) {
            r.detail = GetResString(3327).arg(z.entry, megabytes(bounds.document));
            return r;
        }
        if (!z.ok) {
            r.detail = QStringLiteral("The project archive cannot be read: %1").arg(z.error);
            return r;
        }
    }

    // The pictures the document names are read on a second thread while it
    // is parsed, each once it is named: only those, each streamed and held
    // to what a picture may take (one past it, by its header or by what it
    // inflates to, is damaged), all of them to what a project may hold. A
    // name that would climb out of a folder is no entry of ours.
    // It never waits at the document's entry: a picture named like it is
    // the document.
    ZipArchive::NameFeed named({kDocumentEntry});
    QString namedDocument;
    QHash<QString, QByteArray> found;
    ZipArchive::Result pictures;
    pictures.ok = true;
    std::jthread pictureReader;
    if (!r.plainXml)
        pictureReader = std::jthread([&] {
            pictures = ZipArchive::readEntries(archive, named, found, password,
                                               {bounds.picture, bounds.pictures, true});
        });
    ProjectDocument doc;
    // The reader takes the document over and parses it where it lies; what
    // it was read for is gone when it returns.
    const bool large = xml.size() > kTrimAfter;
    r.read = ProjectReader::fromXml(std::move(xml), limits, doc, [&](const QString& entry) {
        const QString name = normalizedEntry(entry);
        if (!ZipArchive::isSafeEntryName(name))
            return;
        named.add(name);
        if (name.compare(kDocumentEntry, Qt::CaseInsensitive) == 0)
            namedDocument = name;
    });
    named.close();
    if (pictureReader.joinable())
        pictureReader.join();
    // What was read for the document, and for what it holds that was left
    // out, goes back to the system. Handing back the freed memory walks the
    // whole heap (it costs a large project's open a third more): only a
    // document far larger than any project's is worth it.
#if defined(__GLIBC__)
    if (large)
        malloc_trim(0);
#else
    Q_UNUSED(large);
#endif
    if (!r.read.ok) {
        r.detail = r.read.detail;
        return r;
    }
    // A picture named like the document is the document as it was stored;
    // the reading changed the bytes it had.
    if (!namedDocument.isNull() && !r.plainXml && !found.contains(namedDocument)) {
        QByteArray stored;
        if (ZipArchive::readEntry(archive, kDocumentEntry, stored, password, {bounds.document, -1})
                .ok)
            found.insert(namedDocument, stored);
    }
    if (pictures.passed == ZipArchive::Bound::Total) {
        r.detail = GetResString(3326).arg(megabytes(bounds.pictures), pictures.entry);
        return r;
    }
    // The archive itself could not be opened again; a picture entry that
    // cannot be read is a damaged picture, the project opens without it.
    if (!pictures.ok && found.isEmpty() && pictures.unreadable.isEmpty() &&
        pictures.error.startsWith(QLatin1String("Cannot open"))) {
        r.detail = QStringLiteral("The project archive cannot be read: %1").arg(pictures.error);
        return r;
    }
    for (int n = 0; n < doc.pictures.count(); ++n) {
        const QString name = normalizedEntry(doc.pictures.at(n)->entryName);
        const auto it = found.constFind(name);
        if (it != found.constEnd())
            doc.pictures.setBytes(n, *it);
        else if (pictures.unreadable.contains(name))
            r.damagedPictures << doc.pictures.at(n)->entryName;
        else
            r.missingPictures << doc.pictures.at(n)->entryName;
    }
    out = std::move(doc);
    r.ok = true;
    return r;
}

SaveResult save(const QString& path, const ProjectDocument& doc, const QString& writerVersion,
                const Bounds& bounds)
{
    SaveResult r;
    if (path.trimmed().isEmpty()) {
        r.detail = QStringLiteral("No file name.");
        return r;
    }
    // An archive the open would refuse is never written: it would put a
    // project nobody can open again in the place of one that opens.
    const QByteArray xml = ProjectWriter::toXml(doc, writerVersion);
    const QStringList names = ProjectWriter::pictureEntryNames(doc.pictures);
    r.detail = pastTheBounds(doc, xml.size(), names, bounds);
    if (!r.detail.isEmpty())
        return r;
    const QByteArray password = projectArchivePassword();
    ZipArchive::Writer w(path);
    bool added = w.add(kDocumentEntry, xml, password, kDeflateLevel);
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
