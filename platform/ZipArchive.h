#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// Zip archives with an optional password (traditional zip encryption, which
// any unzip program reads). Used for skins and project archives.
//
// Archives come from outside and are untrusted: entry names are looked up
// without regard to letter case, extraction writes every entry flat into the
// one destination folder, and a name that climbs out of it ("../x", "/etc/x",
// "C:\x") is refused. Nothing here throws.
class RegularFile;

// What the entries of a read may inflate to: each, and all of them together
// (none: no such bound). An entry is streamed and refused once it passes a
// bound, whatever size its header gives.
struct ZipBounds
{
    qint64 entry = 512 * qint64(1024 * 1024);
    qint64 total = -1;
    // readEntries: an entry past its own bound (by its header or by what it
    // inflates to) is one that cannot be read, and the read goes on; by
    // default it ends the read.
    bool entryPastIsUnreadable = false;
};

class ZipArchive
{
public:
    struct Entry
    {
        QString name;    // as stored in the archive
        qint64 size = 0; // uncompressed
        bool encrypted = false;
        bool isDir = false;
    };

    using Bounds = ZipBounds;
    enum class Bound
    {
        None,
        Entry,
        Total
    };

    struct Result
    {
        bool ok = false;
        QString error;              // technical detail, for logs and messages
        int extracted = 0;          // extraction only
        QStringList refused;        // entry names refused as unsafe
        Bound passed = Bound::None; // the bound that ended the read
        QString entry;              // the entry that passed it, as stored
        QStringList unreadable;     // readEntries: names wanted whose entry is there but
                                    // could not be read (damaged, another password), as wanted
    };

    // An archive: a file by name (opened only when it is a regular file,
    // never waited on), or one the caller opened, read through its handle.
    class Source
    {
    public:
        Source(const QString& path) : m_path(path) {}
        Source(const RegularFile& file, const QString& name) : m_path(name), m_file(&file) {}
        const QString& path() const { return m_path; }
        const RegularFile* file() const { return m_file; }

    private:
        QString m_path;
        const RegularFile* m_file = nullptr;
    };

    // Entries in archive order.
    static Result list(const Source& archive, QList<Entry>& entries);

    // The bytes of one entry; the name is found without regard to letter
    // case and with either separator.
    static Result readEntry(const Source& archive, const QString& name, QByteArray& data,
                            const QByteArray& password = {}, const Bounds& bounds = {});

    // The bytes of several entries in one pass over the archive: the first
    // readable entry of each wanted name (letter case ignored, either
    // separator) lands in found under the name as wanted; the others are not
    // read. ok is false when a wanted entry was present but could not be
    // read (error says which, the last one); the others are still read.
    // Names the archive lacks are simply not in found. An entry past the
    // bounds ends the read: found is then emptied (with entryPastIsUnreadable
    // only the total ends it, an entry past its own bound is unreadable).
    static Result readEntries(const Source& archive, const QStringList& names,
                              QHash<QString, QByteArray>& found, const QByteArray& password = {},
                              const Bounds& bounds = {});

    // Names given to a read while it runs, from another thread, until the
    // feed is closed. The read does not wait at an entry of a name passed
    // over (it takes it only when it was given by then).
    class NameFeed
    {
    public:
        explicit NameFeed(const QStringList& passedOver = {});
        ~NameFeed();
        void add(const QString& name);
        void close();
        // Whether the entry name was given; waits while it was not, the feed
        // is open and the name is not passed over. The name as given, when
        // it was.
        bool waitFor(const QString& entryName, QString& given);

    private:
        struct State;
        std::unique_ptr<State> m_state;
    };
    // readEntries for names that come while the entries are read: the pass
    // goes in archive order and, at an entry whose name was not given yet,
    // waits until it is or the feed is closed (an entry never named is never
    // read).
    static Result readEntries(const Source& archive, NameFeed& names,
                              QHash<QString, QByteArray>& found, const QByteArray& password = {},
                              const Bounds& bounds = {});

    // Extracts the entries whose flat file name matches fileSpec (DOS-style
    // wildcards, "*" and "*.*" meaning every file, compared without regard to
    // letter case) into destination, which is created when missing. Existing
    // files of the same name are replaced (never written through a link).
    // ok is false when any matching entry could not be extracted or was
    // refused; the safe entries are still extracted.
    static Result extract(const QString& archive, const QString& destination,
                          const QByteArray& password = {},
                          const QString& fileSpec = QStringLiteral("*.*"));
    // The same for the entries whose flat name wanted takes, each streamed
    // into its file within the bounds; an entry past them ends the
    // extraction (what it had written of that entry is removed).
    using Wanted = std::function<bool(const QString& flatName)>;
    static Result extract(const Source& archive, const QString& destination,
                          const QByteArray& password, const Wanted& wanted, const Bounds& bounds);

    // True when the flat name of an entry would be accepted for extraction.
    static bool isSafeEntryName(const QString& name);
    // The last component of an entry name ("a/b\\c.gif" -> "c.gif").
    static QString flatName(const QString& name);
    // DOS-style wildcard match of a file name, letter case ignored.
    static bool matchesSpec(const QString& fileName, const QString& fileSpec);

    // Writes a new archive. Entries are collected and the archive is written
    // by commit() to a temporary file beside the target (made new, written
    // through its own handle and held while it is written), synced, read
    // back, then renamed over the target (a link there is replaced, not
    // written through): a failed or disturbed write never destroys the
    // previous archive, and commit() says why.
    class Writer
    {
    public:
        explicit Writer(QString path);
        // Adds an entry; names must be relative, without "..". The password
        // (may be empty) protects this entry. level is the deflate level, 1
        // to 9; 0 stores the bytes as they are (data that is compressed
        // already, such as pictures).
        bool add(const QString& name, const QByteArray& data, const QByteArray& password = {},
                 int level = 9);
        bool addFile(const QString& name, const QString& sourceFile,
                     const QByteArray& password = {});
        Result commit();

        // Tests act through this hook while an archive is written: it is
        // called after each entry with the temporary file's path. None by
        // default.
        using WriteHook = std::function<void(const QString& temporaryFile)>;
        static void setWriteHook(WriteHook hook);

    private:
        struct Pending
        {
            QString name;
            QByteArray data;
            QByteArray password;
            int level = 9;
        };
        QString m_path;
        QList<Pending> m_entries;
        QString m_error;
    };
};
