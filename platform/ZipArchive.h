#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// Zip archives with an optional password (traditional zip encryption, which
// any unzip program reads). Used for skins and project archives.
//
// Archives come from outside and are untrusted: entry names are looked up
// without regard to letter case, extraction writes every entry flat into the
// one destination folder, and a name that climbs out of it ("../x", "/etc/x",
// "C:\x") is refused. Nothing here throws.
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

    struct Result
    {
        bool ok = false;
        QString error;       // technical detail, for logs and messages
        int extracted = 0;   // extraction only
        QStringList refused; // entry names refused as unsafe
    };

    // Entries in archive order.
    static Result list(const QString& archive, QList<Entry>& entries);

    // The bytes of one entry; the name is found without regard to letter
    // case and with either separator.
    static Result readEntry(const QString& archive, const QString& name, QByteArray& data,
                            const QByteArray& password = {});

    // The bytes of several entries in one pass over the archive: each wanted
    // name (letter case ignored, either separator) that the archive holds
    // lands in found under the name as wanted. ok is false when a wanted
    // entry was present but could not be read (error says which); the others
    // are still read. Names the archive lacks are simply not in found.
    static Result readEntries(const QString& archive, const QStringList& names,
                              QHash<QString, QByteArray>& found, const QByteArray& password = {});

    // One entry as readEach found it: its name as stored, and its bytes or
    // why they could not be read.
    struct EntryRead
    {
        QString name;
        bool ok = false;
        QByteArray data;
        QString error;
    };
    // Every entry in archive order, in one pass, except those skip names
    // (may be empty). ok is false when the archive cannot be opened or is
    // damaged; each entry carries its own outcome.
    static Result readEach(const QString& archive, QList<EntryRead>& entries,
                           const QByteArray& password = {},
                           const std::function<bool(const QString& name)>& skip = {});
    // What readEntries gives, taken from entries read by readEach: the first
    // entry of each wanted name that was read, and the last failure of one.
    static Result select(const Result& read, const QList<EntryRead>& entries,
                         const QStringList& names, QHash<QString, QByteArray>& found);

    // Extracts the entries whose flat file name matches fileSpec (DOS-style
    // wildcards, "*" and "*.*" meaning every file, compared without regard to
    // letter case) into destination, which is created when missing. Existing
    // files of the same name are replaced (never written through a link).
    // ok is false when any matching entry could not be extracted or was
    // refused; the safe entries are still extracted.
    static Result extract(const QString& archive, const QString& destination,
                          const QByteArray& password = {},
                          const QString& fileSpec = QStringLiteral("*.*"));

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
