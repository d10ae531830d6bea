/*
 * Reads zip archives entry by entry and writes new ones by way of a temporary file. Each reading
 * pass runs through forEachEntry(), whose visitor picks the entries; those wanted go to
 * streamCurrent(), which inflates them, holds them to the Budget and checks them, while its sink
 * puts the bytes into memory or a file. NameFeed lets one thread hand over wanted names while
 * another reads. Writer only collects entries until commit(), which writes, syncs, reads back and
 * then renames.
 */
#include "platform/ZipArchive.h"

#include <zlib.h>

#include "platform/PathUtil.h"
#include "platform/RegularFile.h"
#include "platform/TempFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <quazip/quacrc32.h>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>
#include <quazip/quazipnewinfo.h>

namespace {

// What a read keeps in memory ahead of the bytes themselves: a header may
// give any size.
constexpr qint64 kReserveAtMost = qint64(16) * 1024 * 1024;

// Both kinds of slash count as separators, so names are compared and tested in this one form.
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

QString refusalText(const RegularFile& f)
{
    // Without a default case a compiler can warn when an enumerator is not handled here.
    switch (f.refusal()) {
    case RegularFile::Refusal::None:
        return {};
    case RegularFile::Refusal::Missing:
        return QStringLiteral("it does not exist");
    case RegularFile::Refusal::Folder:
        return QStringLiteral("it is a folder");
    case RegularFile::Refusal::Pipe:
        return QStringLiteral("it is a named pipe");
    case RegularFile::Refusal::Device:
        return QStringLiteral("it is a device");
    case RegularFile::Refusal::Socket:
        return QStringLiteral("it is a socket");
    case RegularFile::Refusal::Unreadable:
        return f.reason();
    }
    return {};
}

// An archive open for one pass: the caller's file, or one opened here by
// name, read through its descriptor.
class OpenArchive
{
public:
    explicit OpenArchive(const ZipArchive::Source& source) : m_zip(&m_device)
    {
        const RegularFile* file = source.file();
        if (!file) {
            m_own = std::make_unique<RegularFile>(source.path());
            file = m_own.get();
        }
        if (!file->isOpen()) {
            m_error = QStringLiteral("Cannot open the archive %1: %2")
                          .arg(source.path(), refusalText(*file));
            return;
        }
        // DontCloseHandle leaves the descriptor to the RegularFile that owns it; closing m_device
        // must not close a file the caller still uses.
        if (!m_device.open(file->handle(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle) ||
            !m_zip.open(QuaZip::mdUnzip)) {
            m_error = zipErrorText(QStringLiteral("Cannot open the archive %1").arg(source.path()),
                                   m_zip.getZipError());
            return;
        }
        m_open = true;
    }
    ~OpenArchive()
    {
        if (m_open)
            m_zip.close();
    }
    bool isOpen() const { return m_open; }
    const QString& error() const { return m_error; }
    QuaZip& zip() { return m_zip; }

private:
    // The order of these members matters: they are destroyed in reverse, so m_zip goes before the
    // device it reads, and the device before m_own, whose descriptor it uses. m_own stays null
    // when the caller gave a file of its own.
    std::unique_ptr<RegularFile> m_own;
    QFile m_device;
    QuaZip m_zip;
    QString m_error;
    bool m_open = false;
};

// What one entry may still inflate to under the bounds, and which bound
// that is.
struct Budget
{
    explicit Budget(const ZipArchive::Bounds& b) : bounds(b) {}
    // A negative bounds.total means no limit over the whole pass. With an entry bound of 100, a
    // total of 250 and 200 used, min(100, 50) leaves 50.
    qint64 left() const
    {
        return bounds.total < 0 ? bounds.entry : qMin(bounds.entry, bounds.total - used);
    }
    ZipArchive::Bound which() const
    {
        // On a tie the entry's own bound is named: with exactly 100 left of the total and an entry
        // bound of 100, the strict comparison gives Entry.
        return bounds.total >= 0 && bounds.total - used < bounds.entry ? ZipArchive::Bound::Total
                                                                       : ZipArchive::Bound::Entry;
    }
    ZipArchive::Bounds bounds;
    // Raised by the pass after an entry was read whole, since streamCurrent() gets the budget as
    // const. readEntry() stops at one entry and leaves it at 0.
    qint64 used = 0;
};

// Why an entry was not read whole.
struct EntryFailure
{
    QString error;
    // Stays None for damage, a wrong password or a failed write; entry is filled in only when a
    // bound was passed.
    ZipArchive::Bound passed = ZipArchive::Bound::None;
    QString entry;
};

// Streams the current entry of an open archive into sink, chunk by chunk,
// at most budget.left() bytes; the size and the check sum decide at the end.
bool streamCurrent(QuaZip& zip, const QByteArray& password, const Budget& budget,
                   const std::function<bool(const char*, qint64)>& sink, EntryFailure& failed)
{
    QuaZipFileInfo64 info;
    if (!zip.getCurrentFileInfo(&info)) {
        failed.error =
            zipErrorText(QStringLiteral("Cannot read the entry header"), zip.getZipError());
        return false;
    }
    const qint64 bound = budget.left();
    // An entry larger than an entry may be passed its own bound, whatever
    // is left of the total.
    auto tooLarge = [&](quint64 size) {
        failed.error = QStringLiteral("Entry %1 is larger than %2 bytes").arg(info.name).arg(bound);
        // With an entry bound of 100 and 50 left of the total, a size of 80 is put down to the
        // total and one of 120 to the entry.
        failed.passed = size > quint64(budget.bounds.entry) ? ZipArchive::Bound::Entry
                                                            : budget.which();
        failed.entry = info.name;
        return false;
    };
    // Refused on the header's word, before anything is inflated. qMax keeps a negative bound from
    // turning into a huge unsigned number.
    if (info.uncompressedSize > quint64(qMax<qint64>(bound, 0)))
        return tooLarge(info.uncompressedSize);
    QuaZipFile file(&zip);
    // The password goes only to encrypted entries: the unzip layer would
    // otherwise try to decrypt a plain entry and read garbage.
    const bool encrypted = (info.flags & 1) != 0;
    const char* pwd = password.isEmpty() || !encrypted ? nullptr : password.constData();
    if (!file.open(QIODevice::ReadOnly, pwd)) {
        failed.error =
            zipErrorText(QStringLiteral("Cannot open entry %1").arg(info.name), file.getZipError());
        return false;
    }
    char buf[65536];
    qint64 size = 0;
    uLong crc = crc32(0L, Z_NULL, 0);
    while (true) {
        // One byte more than the bound may hold tells a header that lied.
        const qint64 n = file.read(buf, qMin<qint64>(sizeof buf, bound - size + 1));
        if (n < 0) {
            failed.error = zipErrorText(
                QStringLiteral("Cannot read entry %1 (wrong password?)").arg(info.name),
                file.getZipError());
            file.close();
            return false;
        }
        if (n == 0)
            break;
        // With a bound of 10 and 8 bytes read, at most 3 are asked for; if all 3 come, 11 > 10
        // ends the read. The test stands before the sink, so that the sink never gets bytes past
        // the bound.
        if (size + n > bound) {
            file.close();
            return tooLarge(quint64(size + n));
        }
        crc = crc32(crc, reinterpret_cast<const Bytef*>(buf), uInt(n));
        size += n;
        // A sink that returns false, as on a full disk, ends the entry at once.
        if (!sink(buf, n)) {
            failed.error = QStringLiteral("Cannot keep entry %1").arg(info.name);
            file.close();
            return false;
        }
    }
    // Closed before the error code is asked below: closing is when the unzip layer compares the
    // check sum of an entry read to its end.
    file.close();
    // A wrong password of the traditional encryption passes the header check
    // once in 256 tries; the garbage it decrypts may then inflate to a short
    // stream that the unzip layer never checks. Size and CRC decide.
    if (quint64(size) != info.uncompressedSize || quint32(crc) != info.crc ||
        file.getZipError() != UNZ_OK) {
        failed.error = zipErrorText(
            QStringLiteral("Entry %1 is damaged or the password is wrong").arg(info.name),
            file.getZipError());
        return false;
    }
    return true;
}

// The current entry into memory.
bool readCurrent(QuaZip& zip, const QByteArray& password, const Budget& budget, QByteArray& data,
                 EntryFailure& failed)
{
    data.clear();
    QuaZipFileInfo64 info;
    // A failure here is not reported, because streamCurrent() asks for the same header again and
    // gives the error. The size serves only as a hint; a larger entry grows by append().
    if (zip.getCurrentFileInfo(&info))
        data.reserve(qsizetype(
            qMin<quint64>(info.uncompressedSize, quint64(qMin(budget.left(), kReserveAtMost)))));
    const bool ok = streamCurrent(
        zip, password, budget,
        [&data](const char* p, qint64 n) {
            data.append(p, qsizetype(n));
            return true;
        },
        failed);
    // Bytes that came before the failure are dropped, so a caller never gets half an entry.
    if (!ok)
        data = QByteArray();
    return ok;
}

// On a pass that goes on after a failure, a later one overwrites the error text. passed and entry
// are touched only for a bound, so that callers can tell a limit from damage.
void noteFailure(ZipArchive::Result& r, const EntryFailure& f)
{
    r.ok = false;
    r.error = f.error;
    if (f.passed != ZipArchive::Bound::None) {
        r.passed = f.passed;
        r.entry = f.entry;
    }
}

// One pass over the entries of an archive: visit sees each current entry
// and may set the result, and returns false to end the pass; the damage the
// unzip layer noticed over the pass is added at the end.
ZipArchive::Result forEachEntry(const ZipArchive::Source& archive,
                                const std::function<bool(QuaZip&, ZipArchive::Result&)>& visit)
{
    OpenArchive open(archive);
    if (!open.isOpen())
        return failure(open.error());
    QuaZip& zip = open.zip();
    ZipArchive::Result r;
    // Starts as a success that visit may revoke. A failure noted in r does not end the walk; only
    // the return value of visit does.
    r.ok = true;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile())
        if (!visit(zip, r))
            return r;
    // goToNextFile() returns false at the end of the archive and on damage alike; the error code
    // tells them apart.
    if (zip.getZipError() != UNZ_OK) {
        r.ok = false;
        r.error = zipErrorText(QStringLiteral("The archive %1 is damaged").arg(archive.path()),
                               zip.getZipError());
    }
    return r;
}

// Writes the current entry into a temporary file beside the target and
// renames it over the target: the directory entry is replaced, so a link
// named like the entry is never written through, and a failed write leaves
// the old file.
bool extractCurrent(QuaZip& zip, const QByteArray& password, const Budget& budget,
                    const QString& target, qint64& written, EntryFailure& failed)
{
    // Made in the target's own folder because rename() cannot cross file systems. On each early
    // return its destructor removes the unfinished file.
    TempFiles::HeldFile tmp(QFileInfo(target).absolutePath(), QStringLiteral("unzip"));
    QFile out;
    if (!tmp.isOpen() ||
        !out.open(tmp.handle(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
        failed.error = QStringLiteral("Cannot write %1").arg(target);
        return false;
    }
    written = 0;
    const bool read = streamCurrent(
        zip, password, budget,
        [&](const char* p, qint64 n) {
            // Counted for the caller, which adds it to the budget once the file is in place.
            written += n;
            return out.write(p, n) == n;
        },
        failed);
    if (!read)
        return false;
    // QFile buffers its writes, so a full disk may show only here. The flush has to succeed before
    // replace(), or a short file could take the target's name.
    if (!out.flush()) {
        failed.error = QStringLiteral("Cannot write %1").arg(target);
        return false;
    }
    out.close();
    if (!tmp.replace(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                 QFileDevice::ReadGroup | QFileDevice::ReadOther)) {
        failed.error = QStringLiteral("Cannot write %1").arg(target);
        return false;
    }
    return true;
}

// The key under which NameFeed compares names: "Skins\A.bmp" and "skins/a.BMP" fold to the same
// text.
QString foldedEntryName(const QString& name)
{
    return normalizedEntryName(name).toCaseFolded();
}

} // namespace

// Judges the whole path, although extraction uses only its last part: "/a", "c:x" and "a/../b" are
// all refused. The parts are compared whole, so the loop lets "a..b" through, and the last part
// must also be a plain file name.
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
    // "*.*" stands for every file, as in DOS; taken as a wildcard it would ask for a dot and leave
    // out "README".
    if (spec.isEmpty() || spec == QLatin1String("*") || spec == QLatin1String("*.*"))
        return true;
    // The expression comes anchored at both ends, so "*.txt" does not match "a.txt.bak".
    const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(spec),
                                QRegularExpression::CaseInsensitiveOption);
    return re.match(fileName).hasMatch();
}

ZipArchive::Result ZipArchive::list(const Source& archive, QList<Entry>& entries)
{
    entries.clear();
    return forEachEntry(archive, [&entries](QuaZip& zip, Result&) {
        QuaZipFileInfo64 info;
        // An entry whose header cannot be read is left out and the walk goes on.
        if (!zip.getCurrentFileInfo(&info))
            return true;
        Entry e;
        e.name = info.name;
        e.size = qint64(info.uncompressedSize);
        e.encrypted = info.isEncrypted();
        // The name is kept as the archive stores it, so both kinds of slash are tested for.
        e.isDir = info.name.endsWith(QLatin1Char('/')) || info.name.endsWith(QLatin1Char('\\'));
        entries.append(e);
        return true;
    });
}

ZipArchive::Result ZipArchive::readEntry(const Source& archive, const QString& name,
                                         QByteArray& data, const QByteArray& password,
                                         const Bounds& bounds)
{
    data.clear();
    const QString wanted = normalizedEntryName(name);
    bool found = false;
    Result r = forEachEntry(archive, [&](QuaZip& zip, Result& result) {
        if (normalizedEntryName(zip.getCurrentFileName()).compare(wanted, Qt::CaseInsensitive) != 0)
            return true;
        // Set before the read, so that a matching entry that fails keeps its own error instead of
        // being reported as missing.
        found = true;
        EntryFailure failed;
        if (!readCurrent(zip, password, Budget(bounds), data, failed))
            noteFailure(result, failed);
        // The first match ends the pass, whether it could be read or not.
        return false;
    });
    // An archive that could not be opened or is damaged keeps that error; the entry is called
    // missing only after a pass without fault.
    if (!found && r.ok)
        return failure(QStringLiteral("No entry %1 in %2").arg(name, archive.path()));
    return r;
}

// Shared by the thread that gives names and the one that walks the archive. The mutex guards given
// and closed, and changed is signalled when either of them changes; passedOver is filled in the
// constructor and only read afterwards.
struct ZipArchive::NameFeed::State
{
    std::mutex mutex;
    std::condition_variable changed;
    QHash<QString, QString> given; // folded normalized name -> name as given
    QSet<QString> passedOver;      // folded normalized names
    bool closed = false;
};

ZipArchive::NameFeed::NameFeed(const QStringList& passedOver) : m_state(std::make_unique<State>())
{
    for (const QString& n : passedOver)
        m_state->passedOver.insert(foldedEntryName(n));
}

// Defined here, where State is complete: unique_ptr needs the full type to delete it.
ZipArchive::NameFeed::~NameFeed() = default;

void ZipArchive::NameFeed::add(const QString& name)
{
    const QString folded = foldedEntryName(name);
    {
        const std::lock_guard lock(m_state->mutex);
        // The first spelling stays: after "a.bmp", adding "A.BMP" changes nothing, and waitFor()
        // hands back "a.bmp".
        if (m_state->given.contains(folded))
            return;
        m_state->given.insert(folded, name);
    }
    // Signalled after the lock is released, so that a woken reader does not run straight into it.
    m_state->changed.notify_all();
}

// Has to be called once no more names will come; until then waitFor() blocks at an entry that was
// neither named nor passed over.
void ZipArchive::NameFeed::close()
{
    {
        const std::lock_guard lock(m_state->mutex);
        m_state->closed = true;
    }
    m_state->changed.notify_all();
}

// Blocks until the entry is named or the feed is closed; false means that the entry is not wanted.
// A name in passedOver is not waited for, but it is still found if it was given before the walk
// got here.
bool ZipArchive::NameFeed::waitFor(const QString& entryName, QString& given)
{
    const QString folded = foldedEntryName(entryName);
    std::unique_lock lock(m_state->mutex);
    if (!m_state->passedOver.contains(folded))
        m_state->changed.wait(lock,
                              [&] { return m_state->closed || m_state->given.contains(folded); });
    const auto it = m_state->given.constFind(folded);
    if (it == m_state->given.constEnd())
        return false;
    given = *it;
    return true;
}

ZipArchive::Result ZipArchive::readEntries(const Source& archive, const QStringList& names,
                                           QHash<QString, QByteArray>& found,
                                           const QByteArray& password, const Bounds& bounds)
{
    found.clear();
    // Without names the archive is not even opened, and the result is a success.
    if (names.isEmpty()) {
        Result r;
        r.ok = true;
        return r;
    }
    NameFeed feed;
    for (const QString& n : names)
        feed.add(n);
    // Closed before the pass begins, the feed never makes it wait, and both overloads share one
    // way of reading.
    feed.close();
    return readEntries(archive, feed, found, password, bounds);
}

ZipArchive::Result ZipArchive::readEntries(const Source& archive, NameFeed& names,
                                           QHash<QString, QByteArray>& found,
                                           const QByteArray& password, const Bounds& bounds)
{
    found.clear();
    // One budget for the whole pass, so the entries read together count against bounds.total.
    Budget budget(bounds);
    Result r = forEachEntry(archive, [&](QuaZip& zip, Result& result) {
        QString name;
        // A second entry of the same name is skipped once one was read whole; after a failed one
        // it is tried.
        if (!names.waitFor(zip.getCurrentFileName(), name) || found.contains(name))
            return true;
        QByteArray data;
        EntryFailure failed;
        if (!readCurrent(zip, password, budget, data, failed)) {
            // With entryPastIsUnreadable, an entry over its own bound counts as merely unreadable
            // and the pass goes on. Passing the total ends the pass either way.
            if (failed.passed == Bound::Entry && bounds.entryPastIsUnreadable)
                failed.passed = Bound::None;
            noteFailure(result, failed);
            if (failed.passed == Bound::None && !result.unreadable.contains(name))
                result.unreadable << name;
            return failed.passed == Bound::None;
        }
        // Added up before std::move hands the bytes over and leaves data without them.
        budget.used += data.size();
        found.insert(name, std::move(data));
        return true;
    });
    // Past a bound nothing is handed out; after mere damage the entries read whole stay, beside
    // the list of unreadable ones.
    if (r.passed != Bound::None)
        found.clear();
    return r;
}

ZipArchive::Result ZipArchive::extract(const QString& archive, const QString& destination,
                                       const QByteArray& password, const QString& fileSpec)
{
    // The lambda may hold fileSpec by reference because the pass is over before this call returns.
    return extract(
        archive, destination, password,
        [&fileSpec](const QString& flat) { return matchesSpec(flat, fileSpec); }, Bounds());
}

ZipArchive::Result ZipArchive::extract(const Source& archive, const QString& destination,
                                       const QByteArray& password, const Wanted& wanted,
                                       const Bounds& bounds)
{
    if (destination.trimmed().isEmpty())
        return failure(QStringLiteral("No destination folder"));
    const QString dest = PathUtil::normalize(destination);
    if (!QDir().mkpath(dest) || !QFileInfo(dest).isDir())
        return failure(QStringLiteral("Cannot create the folder %1").arg(dest));

    Budget budget(bounds);
    return forEachEntry(archive, [&](QuaZip& zip, Result& r) {
        QuaZipFileInfo64 info;
        // Noted as a failure, but the walk goes on to the entries that can be read.
        if (!zip.getCurrentFileInfo(&info)) {
            r.ok = false;
            r.error =
                zipErrorText(QStringLiteral("Cannot read an entry header"), zip.getZipError());
            return true;
        }
        const QString n = normalizedEntryName(info.name);
        if (n.endsWith(QLatin1Char('/')))
            return true; // folders: entries are extracted flat
        // Symbolic links are refused like bad names. The result is then no longer ok, yet the
        // remaining entries are still extracted. The test comes before wanted(), so a refused
        // entry is reported even if the caller would have skipped it.
        if (!isSafeEntryName(n) || info.isSymbolicLink()) {
            r.refused << info.name;
            r.ok = false;
            r.error = QStringLiteral("Unsafe entry name refused: %1").arg(info.name);
            return true;
        }
        // The folders are dropped here, so entries that differ only in their folder share one
        // target and the later one replaces the earlier.
        const QString flat = flatName(n);
        if (!wanted(flat))
            return true;
        qint64 written = 0;
        EntryFailure failed;
        if (!extractCurrent(zip, password, budget, dest + QLatin1Char('/') + flat, written,
                            failed)) {
            noteFailure(r, failed);
            // A damaged entry does not stop the others; only a passed bound ends the pass. Files
            // already in place stay there.
            return failed.passed == Bound::None;
        }
        budget.used += written;
        ++r.extracted;
        return true;
    });
}

namespace {
// One hook for the whole program, empty until it is set. No lock guards it, so it must not be
// changed while another thread is in commit().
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
        // The error stays set and makes commit() refuse, so an archive is never written with a
        // rejected entry silently left out.
        m_error = QStringLiteral("Unsafe entry name: %1").arg(name);
        return false;
    }
    // Only queued here; nothing reaches the disk before commit(). The level is held between 0 and
    // 9, so 12 becomes 9.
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
    // The content is read now and kept in memory, so a later change to the source file does not
    // reach the archive.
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
    // Possible because HeldFile opens its descriptor for reading as well as writing.
    if (!in.open(handle, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return QStringLiteral("Cannot read back %1").arg(name);
    QuaZip zip(&in);
    if (!zip.open(QuaZip::mdUnzip))
        return zipErrorText(QStringLiteral("Cannot read back %1").arg(name), zip.getZipError());
    const QList<QuaZipFileInfo64> listed = zip.getFileInfoList64();
    // Taken before close(), which sets the error code anew.
    const int listError = zip.getZipError();
    zip.close();
    // The counts must agree before the loop, which uses one index for listed, written and crcs.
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
    // A link is treated like a new file: permissions() would give those of the file it points to,
    // while replace() takes the place of the link itself.
    const QFile::Permissions permissions = before.exists() && !before.isSymLink()
                                               ? before.permissions()
                                               : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                     QFileDevice::ReadGroup |
                                                     QFileDevice::ReadOther;

    // Written through the handle that made the file, never reopened by name:
    // a file that disappears meanwhile (another instance's clean-up, a user)
    // must not be made again empty and take the target's place.
    TempFiles::HeldFile tmp(folder, QStringLiteral("zip"));
    if (!tmp.isOpen())
        return failure(tmp.error());
    const QString tmpPath = tmp.path();
    QList<QPair<QString, QByteArray>> written;
    // Holds one check sum for each item of written, at the same index; checkWritten() relies on
    // that.
    QList<quint32> crcs;
    {
        // This block closes the zip and the device before it ends, so that sync() and the reading
        // back find all bytes in the file and none in a buffer.
        QFile device;
        if (!device.open(tmp.handle(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
            return failure(QStringLiteral("Cannot write %1").arg(tmpPath));
        QuaZip zip(&device);
        // Names outside ASCII have to come back unchanged, or checkWritten() would refuse the
        // archive.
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
            // Needed before the entry is opened, because an encrypted entry carries part of it in
            // its encryption header; checkWritten() compares it again later.
            const quint32 crc = QuaCrc32().calculate(e.data);
            const char* pwd = e.password.isEmpty() ? nullptr : e.password.constData();
            // Level 0 stores the bytes as they are, under method 0.
            const int method = e.level == 0 ? 0 : Z_DEFLATED;
            if (!out.open(QIODevice::WriteOnly, info, pwd, crc, method, e.level) ||
                out.write(e.data) != e.data.size()) {
                // Fetched before the closing calls, which may set another code.
                const int code = out.getZipError();
                out.close();
                zip.close();
                return failure(
                    zipErrorText(QStringLiteral("Cannot write entry %1").arg(e.name), code));
            }
            out.close();
            // Closing writes out the last compressed bytes, so an error of the entry may show only
            // now.
            if (out.getZipError() != ZIP_OK) {
                zip.close();
                return failure(zipErrorText(QStringLiteral("Cannot write entry %1").arg(e.name),
                                            out.getZipError()));
            }
            written.append({e.name, e.data});
            crcs.append(crc);
            // Called after each entry with the path of the unfinished file, before the sync and
            // the rename.
            if (writeHook())
                writeHook()(tmpPath);
        }
        // Writes the central directory, the list by which readers find the entries, so its error
        // code counts as much as that of an entry.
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
    // A failure before this step leaves the old archive untouched, and the destructor of tmp
    // removes the new one. Since sync() has succeeded, replace() also syncs the folder, so that
    // the rename reaches the disk.
    if (!tmp.replace(target, permissions))
        return failure(tmp.error());
    Result r;
    r.ok = true;
    return r;
}
