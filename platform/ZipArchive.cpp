#include "platform/ZipArchive.h"

#include <zlib.h>

#include "platform/PathUtil.h"
#include "platform/TempFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <quazip/quacrc32.h>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>
#include <quazip/quazipnewinfo.h>

namespace {

// An entry larger than this is refused rather than inflated into memory: no
// skin or project picture comes near it, a crafted archive might.
constexpr qint64 MaxEntrySize = qint64(512) * 1024 * 1024;

QString normalizedEntryName(const QString& name)
{
    QString n = name;
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return n;
}

ZipArchive::Result failure(const QString& error)
{
    ZipArchive::Result r;
    r.error = error;
    return r;
}

QString zipErrorText(const QString& what, int code)
{
    return QStringLiteral("%1 (zip error %2)").arg(what).arg(code);
}

// Reads the current entry of an open archive.
bool readCurrent(QuaZip& zip, const QByteArray& password, QByteArray& data, QString& error)
{
    QuaZipFileInfo64 info;
    if (!zip.getCurrentFileInfo(&info)) {
        error = zipErrorText(QStringLiteral("Cannot read the entry header"), zip.getZipError());
        return false;
    }
    if (qint64(info.uncompressedSize) > MaxEntrySize) {
        error = QStringLiteral("Entry %1 is too large").arg(info.name);
        return false;
    }
    QuaZipFile file(&zip);
    // The password goes only to encrypted entries: the unzip layer would
    // otherwise try to decrypt a plain entry and read garbage.
    const bool encrypted = (info.flags & 1) != 0;
    const char* pwd = password.isEmpty() || !encrypted ? nullptr : password.constData();
    if (!file.open(QIODevice::ReadOnly, pwd)) {
        error =
            zipErrorText(QStringLiteral("Cannot open entry %1").arg(info.name), file.getZipError());
        return false;
    }
    data.clear();
    data.reserve(int(qMin<qint64>(qint64(info.uncompressedSize), MaxEntrySize)));
    char buf[65536];
    while (true) {
        const qint64 n = file.read(buf, sizeof buf);
        if (n < 0) {
            error = zipErrorText(
                QStringLiteral("Cannot read entry %1 (wrong password?)").arg(info.name),
                file.getZipError());
            file.close();
            return false;
        }
        if (n == 0)
            break;
        if (data.size() + n > MaxEntrySize) {
            error = QStringLiteral("Entry %1 is too large").arg(info.name);
            file.close();
            return false;
        }
        data.append(buf, int(n));
    }
    file.close();
    // A wrong password of the traditional encryption passes the header check
    // once in 256 tries; the garbage it decrypts may then inflate to a short
    // stream that the unzip layer never checks. Size and CRC decide.
    if (quint64(data.size()) != info.uncompressedSize ||
        quint32(crc32(0L, reinterpret_cast<const Bytef*>(data.constData()), uInt(data.size()))) !=
            info.crc) {
        error = QStringLiteral("Entry %1 is damaged or the password is wrong").arg(info.name);
        return false;
    }
    if (file.getZipError() != UNZ_OK) {
        error = zipErrorText(
            QStringLiteral("Entry %1 is damaged or the password is wrong").arg(info.name),
            file.getZipError());
        return false;
    }
    return true;
}

// Writes a temporary file beside the target and renames it over the target:
// the directory entry is replaced, so a link named like the entry is never
// written through, and a failed write leaves the old file.
bool writeReplacing(const QString& target, const QByteArray& data)
{
    TempFiles::HeldFile tmp(QFileInfo(target).absolutePath(), QStringLiteral("unzip"));
    QFile out;
    if (!tmp.isOpen() ||
        !out.open(tmp.handle(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle) ||
        out.write(data) != data.size() || !out.flush())
        return false;
    out.close();
    return tmp.replace(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                   QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

} // namespace

bool ZipArchive::isSafeEntryName(const QString& name)
{
    const QString n = normalizedEntryName(name);
    if (n.isEmpty() || n.startsWith(QLatin1Char('/')) || n.contains(QChar(0)))
        return false;
    if (n.size() >= 2 && n[1] == QLatin1Char(':'))
        return false; // drive letter
    const QStringList parts = n.split(QLatin1Char('/'));
    for (const QString& p : parts)
        if (p == QLatin1String(".."))
            return false;
    return PathUtil::isPlainFileName(flatName(n));
}

QString ZipArchive::flatName(const QString& name)
{
    return PathUtil::fileName(name);
}

bool ZipArchive::matchesSpec(const QString& fileName, const QString& fileSpec)
{
    const QString spec = fileSpec.trimmed();
    if (spec.isEmpty() || spec == QLatin1String("*") || spec == QLatin1String("*.*"))
        return true;
    const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(spec),
                                QRegularExpression::CaseInsensitiveOption);
    return re.match(fileName).hasMatch();
}

ZipArchive::Result ZipArchive::list(const QString& archive, QList<Entry>& entries)
{
    entries.clear();
    QuaZip zip(archive);
    if (!zip.open(QuaZip::mdUnzip))
        return failure(zipErrorText(QStringLiteral("Cannot open the archive %1").arg(archive),
                                    zip.getZipError()));
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFileInfo64 info;
        if (!zip.getCurrentFileInfo(&info))
            continue;
        Entry e;
        e.name = info.name;
        e.size = qint64(info.uncompressedSize);
        e.encrypted = info.isEncrypted();
        e.isDir = info.name.endsWith(QLatin1Char('/')) || info.name.endsWith(QLatin1Char('\\'));
        entries.append(e);
    }
    Result r;
    r.ok = zip.getZipError() == UNZ_OK;
    if (!r.ok)
        r.error = zipErrorText(QStringLiteral("The archive %1 is damaged").arg(archive),
                               zip.getZipError());
    zip.close();
    return r;
}

ZipArchive::Result ZipArchive::readEntry(const QString& archive, const QString& name,
                                         QByteArray& data, const QByteArray& password)
{
    QuaZip zip(archive);
    if (!zip.open(QuaZip::mdUnzip))
        return failure(zipErrorText(QStringLiteral("Cannot open the archive %1").arg(archive),
                                    zip.getZipError()));
    const QString wanted = normalizedEntryName(name);
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        if (normalizedEntryName(zip.getCurrentFileName()).compare(wanted, Qt::CaseInsensitive) != 0)
            continue;
        Result r;
        r.ok = readCurrent(zip, password, data, r.error);
        zip.close();
        return r;
    }
    zip.close();
    return failure(QStringLiteral("No entry %1 in %2").arg(name, archive));
}

namespace {

// Wanted names as readEntries compares them: folded, either separator.
QHash<QString, QString> foldedNames(const QStringList& names)
{
    QHash<QString, QString> wanted; // folded normalized name -> name as wanted
    for (const QString& n : names)
        wanted.insert(normalizedEntryName(n).toCaseFolded(), n);
    return wanted;
}

QString foldedEntryName(const QString& name) { return normalizedEntryName(name).toCaseFolded(); }

// One pass over the entries of an archive: visit sees each current entry
// and may set the result; the damage the unzip layer noticed over the pass
// is added at the end.
ZipArchive::Result forEachEntry(const QString& archive,
                                const std::function<void(QuaZip&, ZipArchive::Result&)>& visit)
{
    QuaZip zip(archive);
    if (!zip.open(QuaZip::mdUnzip))
        return failure(zipErrorText(QStringLiteral("Cannot open the archive %1").arg(archive),
                                    zip.getZipError()));
    ZipArchive::Result r;
    r.ok = true;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile())
        visit(zip, r);
    if (zip.getZipError() != UNZ_OK) {
        r.ok = false;
        r.error = zipErrorText(QStringLiteral("The archive %1 is damaged").arg(archive),
                               zip.getZipError());
    }
    zip.close();
    return r;
}

} // namespace

ZipArchive::Result ZipArchive::readEntries(const QString& archive, const QStringList& names,
                                           QHash<QString, QByteArray>& found,
                                           const QByteArray& password)
{
    found.clear();
    const QHash<QString, QString> wanted = foldedNames(names);
    if (wanted.isEmpty()) {
        Result r;
        r.ok = true;
        return r;
    }
    return forEachEntry(archive, [&](QuaZip& zip, Result& r) {
        const auto it = wanted.constFind(foldedEntryName(zip.getCurrentFileName()));
        if (it == wanted.constEnd() || found.contains(*it))
            return;
        QByteArray data;
        QString err;
        if (!readCurrent(zip, password, data, err)) {
            r.ok = false;
            r.error = err;
            return;
        }
        found.insert(*it, data);
    });
}

ZipArchive::Result ZipArchive::readEach(const QString& archive, QList<EntryRead>& entries,
                                        const QByteArray& password,
                                        const std::function<bool(const QString& name)>& skip)
{
    entries.clear();
    return forEachEntry(archive, [&](QuaZip& zip, Result&) {
        EntryRead e;
        e.name = zip.getCurrentFileName();
        if (skip && skip(e.name))
            return;
        e.ok = readCurrent(zip, password, e.data, e.error);
        entries.append(std::move(e));
    });
}

ZipArchive::Result ZipArchive::select(const Result& read, const QList<EntryRead>& entries,
                                      const QStringList& names, QHash<QString, QByteArray>& found)
{
    found.clear();
    const QHash<QString, QString> wanted = foldedNames(names);
    Result r;
    r.ok = true;
    if (wanted.isEmpty())
        return r;
    if (!read.ok && entries.isEmpty() && read.error.startsWith(QLatin1String("Cannot open")))
        return read;
    for (const EntryRead& e : entries) {
        const auto it = wanted.constFind(foldedEntryName(e.name));
        if (it == wanted.constEnd() || found.contains(*it))
            continue;
        if (!e.ok) {
            r.ok = false;
            r.error = e.error;
            continue;
        }
        found.insert(*it, e.data);
    }
    if (!read.ok) {
        r.ok = false;
        r.error = read.error;
    }
    return r;
}

ZipArchive::Result ZipArchive::extract(const QString& archive, const QString& destination,
                                       const QByteArray& password, const QString& fileSpec)
{
    if (destination.trimmed().isEmpty())
        return failure(QStringLiteral("No destination folder"));
    const QString dest = PathUtil::normalize(destination);
    if (!QDir().mkpath(dest) || !QFileInfo(dest).isDir())
        return failure(QStringLiteral("Cannot create the folder %1").arg(dest));

    return forEachEntry(archive, [&](QuaZip& zip, Result& r) {
        QuaZipFileInfo64 info;
        if (!zip.getCurrentFileInfo(&info)) {
            r.ok = false;
            r.error =
                zipErrorText(QStringLiteral("Cannot read an entry header"), zip.getZipError());
            return;
        }
        const QString n = normalizedEntryName(info.name);
        if (n.endsWith(QLatin1Char('/')))
            return; // folders: entries are extracted flat
        if (!isSafeEntryName(n) || info.isSymbolicLink()) {
            r.refused << info.name;
            r.ok = false;
            r.error = QStringLiteral("Unsafe entry name refused: %1").arg(info.name);
            return;
        }
        const QString flat = flatName(n);
        if (!matchesSpec(flat, fileSpec))
            return;
        QByteArray data;
        QString err;
        if (!readCurrent(zip, password, data, err)) {
            r.ok = false;
            r.error = err;
            return;
        }
        const QString target = dest + QLatin1Char('/') + flat;
        if (!writeReplacing(target, data)) {
            r.ok = false;
            r.error = QStringLiteral("Cannot write %1").arg(target);
            return;
        }
        ++r.extracted;
    });
}

namespace {
ZipArchive::Writer::WriteHook& writeHook()
{
    static ZipArchive::Writer::WriteHook hook;
    return hook;
}
} // namespace

void ZipArchive::Writer::setWriteHook(WriteHook hook)
{
    writeHook() = std::move(hook);
}

ZipArchive::Writer::Writer(QString path) : m_path(std::move(path)) {}

bool ZipArchive::Writer::add(const QString& name, const QByteArray& data,
                             const QByteArray& password, int level)
{
    const QString n = normalizedEntryName(name);
    if (!isSafeEntryName(n)) {
        m_error = QStringLiteral("Unsafe entry name: %1").arg(name);
        return false;
    }
    m_entries.append({n, data, password, qBound(0, level, 9)});
    return true;
}

bool ZipArchive::Writer::addFile(const QString& name, const QString& sourceFile,
                                 const QByteArray& password)
{
    QFile f(sourceFile);
    if (!f.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("Cannot read %1").arg(sourceFile);
        return false;
    }
    return add(name, f.readAll(), password);
}

namespace {

// The archive just written, read back through its handle: it must list the
// entries written, each with its size and check sum. Empty when it does,
// else what is wrong.
QString checkWritten(int handle, const QString& name,
                     const QList<QPair<QString, QByteArray>>& written, const QList<quint32>& crcs)
{
    QFile in;
    if (!in.open(handle, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return QStringLiteral("Cannot read back %1").arg(name);
    QuaZip zip(&in);
    if (!zip.open(QuaZip::mdUnzip))
        return zipErrorText(QStringLiteral("Cannot read back %1").arg(name), zip.getZipError());
    const QList<QuaZipFileInfo64> listed = zip.getFileInfoList64();
    const int listError = zip.getZipError();
    zip.close();
    if (listError != UNZ_OK || listed.size() != written.size())
        return zipErrorText(QStringLiteral("%1 does not hold what was written").arg(name),
                            listError);
    for (qsizetype n = 0; n < listed.size(); ++n) {
        const QuaZipFileInfo64& e = listed.at(n);
        if (e.name != written.at(n).first ||
            e.uncompressedSize != quint64(written.at(n).second.size()) || e.crc != crcs.at(n))
            return QStringLiteral("%1 does not hold entry %2 as written")
                .arg(name, written.at(n).first);
    }
    return {};
}

} // namespace

ZipArchive::Result ZipArchive::Writer::commit()
{
    if (!m_error.isEmpty())
        return failure(m_error);
    const QString target = PathUtil::normalize(m_path);
    const QString folder = QFileInfo(target).absolutePath();
    if (!QDir().mkpath(folder))
        return failure(QStringLiteral("Cannot create the folder %1").arg(folder));

    // A file replaced keeps who may read it (a project holds gateway
    // passwords); a new one is readable by all and written by its owner.
    const QFileInfo before(target);
    const QFile::Permissions permissions =
        before.exists() && !before.isSymLink()
            ? before.permissions()
            : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                  QFileDevice::ReadOther;

    // Written through the handle that made the file, never reopened by name:
    // a file that disappears meanwhile (another instance's clean-up, a user)
    // must not be made again empty and take the target's place.
    TempFiles::HeldFile tmp(folder, QStringLiteral("zip"));
    if (!tmp.isOpen())
        return failure(tmp.error());
    const QString tmpPath = tmp.path();
    QList<QPair<QString, QByteArray>> written;
    QList<quint32> crcs;
    {
        QFile device;
        if (!device.open(tmp.handle(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
            return failure(QStringLiteral("Cannot write %1").arg(tmpPath));
        QuaZip zip(&device);
        zip.setUtf8Enabled(true);
        // Without data descriptors the encryption header carries the CRC check
        // byte that every unzip program expects.
        zip.setDataDescriptorWritingEnabled(false);
        if (!zip.open(QuaZip::mdCreate))
            return failure(
                zipErrorText(QStringLiteral("Cannot create %1").arg(tmpPath), zip.getZipError()));
        for (const Pending& e : m_entries) {
            QuaZipFile out(&zip);
            QuaZipNewInfo info(e.name);
            info.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                QFileDevice::ReadGroup | QFileDevice::ReadOther);
            const quint32 crc = QuaCrc32().calculate(e.data);
            const char* pwd = e.password.isEmpty() ? nullptr : e.password.constData();
            const int method = e.level == 0 ? 0 : Z_DEFLATED;
            if (!out.open(QIODevice::WriteOnly, info, pwd, crc, method, e.level) ||
                out.write(e.data) != e.data.size()) {
                const int code = out.getZipError();
                out.close();
                zip.close();
                return failure(
                    zipErrorText(QStringLiteral("Cannot write entry %1").arg(e.name), code));
            }
            out.close();
            if (out.getZipError() != ZIP_OK) {
                zip.close();
                return failure(zipErrorText(QStringLiteral("Cannot write entry %1").arg(e.name),
                                            out.getZipError()));
            }
            written.append({e.name, e.data});
            crcs.append(crc);
            if (writeHook())
                writeHook()(tmpPath);
        }
        zip.close();
        if (zip.getZipError() != ZIP_OK)
            return failure(
                zipErrorText(QStringLiteral("Cannot finish %1").arg(tmpPath), zip.getZipError()));
    }
    // On the disk and read back before it takes the target's name: neither
    // a crash right after the rename nor a fault of the writing may leave a
    // short archive in place of the old one.
    if (!tmp.sync())
        return failure(tmp.error());
    const QString unreadable = checkWritten(tmp.handle(), tmpPath, written, crcs);
    if (!unreadable.isEmpty())
        return failure(unreadable);
    if (!tmp.replace(target, permissions))
        return failure(tmp.error());
    Result r;
    r.ok = true;
    return r;
}
