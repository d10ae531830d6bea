/*
 * Checks how InstallDefaults fills the system folder (skin archive, unpacked SKIN folder, event
 * database) and how EventDatabase creates and upgrades its schema, using real zip and SQLite
 * files. Each install test prepares that folder, calls InstallDefaults and compares the bytes on
 * disk with the names published through gl(). The table-driven tests delete the data folder and
 * call SetUp again for each case, so no case sees the files of the one before it.
 */
#include "app/AppState.h"
#include "app/DefaultFiles.h"
#include "app/EventDatabase.h"
#include "skin/SkinArchive.h"
#include "tests/common/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

// Fixture with a skin reader of its own and helpers for building archives and looking into the
// event database.
class DefaultFilesTest : public TestHome
{
protected:
    void SetUp() override
    {
        TestHome::SetUp();
        startProgramCore();
        installDefaultSkinHooks();
        // Works on a copy of the installed hooks and exchanges one of them, so the others,
        // unpacking included, stay in force.
        DefaultSkinHooks h = defaultSkinHooks();
        // Takes the skin's name from the first NAME element: "<NAME>CUSTOM</NAME>" yields CUSTOM.
        // It returns false if the descriptor cannot be opened or has no such element; an empty
        // element still counts as found and yields an empty name.
        h.readSkinInfo = [](const QString& descriptor, QString& name) {
            QFile f(descriptor);
            if (!f.open(QIODevice::ReadOnly))
                return false;
            const auto m = QRegularExpression("<NAME>([^<]*)</NAME>").match(QString::fromUtf8(f.readAll()));
            name = m.captured(1).trimmed();
            return m.hasMatch();
        };
        setDefaultSkinHooks(h);
    }
    void TearDown() override
    {
        setDefaultSkinHooks({});
        TestHome::TearDown();
    }
    // Without an argument this is the system folder itself, with "Events.db" the file inside it.
    // The data folder is read from gl() at each call, so SetUp must have run.
    QString system(const QString& rel = {}) const { return gl().glDataFolder + "/system" + (rel.isEmpty() ? "" : "/" + rel); }
    // Returns an empty array if the carried archive cannot be opened. Tests that compare against
    // it assert first that it is not empty, as an empty expectation would prove nothing.
    static QByteArray shipped()
    {
        QFile f(shippedDefaultSkin());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Writes a zip with a single descriptor placed under "pictures/", so that unpacking has to
    // find it below a subfolder. It returns void because the ASSERT macros of GoogleTest require
    // that.
    static void makeSkinArchive(const QString& path, const QByteArray& descriptor)
    {
        QuaZip zip(path);
        ASSERT_TRUE(zip.open(QuaZip::mdCreate));
        QuaZipFile out(&zip);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly, QuaZipNewInfo("pictures/skin.xml")));
        out.write(descriptor);
        // The entry is closed before the archive, whose closing writes the central directory that
        // lists it.
        out.close();
        zip.close();
    }
    // Returns the number of rows in Events, or -1 if the database does not open or has no such
    // table. That keeps a missing table apart from an empty one, which gives 0.
    static int eventCount(const QString& db)
    {
        int n = -1;
        {
            QSqlDatabase c = QSqlDatabase::addDatabase("QSQLITE", "count");
            c.setDatabaseName(db);
            if (c.open()) {
                QSqlQuery q("SELECT COUNT(*) FROM Events", c);
                if (q.next())
                    n = q.value(0).toInt();
            }
        }
        // The connection and query objects went out of scope with the block above. Qt requires
        // that before a named connection is removed; otherwise it warns that the connection is
        // still in use.
        QSqlDatabase::removeDatabase("count");
        return n;
    }
    // Puts one row into Events, so that a database kept across a start can be told from one made
    // anew.
    static void addEvent(const QString& db)
    {
        {
            QSqlDatabase c = QSqlDatabase::addDatabase("QSQLITE", "add");
            c.setDatabaseName(db);
            ASSERT_TRUE(c.open());
            QSqlQuery q(c);
            q.prepare("INSERT INTO Events (EventTime, Description) VALUES (?, ?)");
            q.addBindValue("2026-01-01T10:00:00");
            q.addBindValue("kept across starts");
            ASSERT_TRUE(q.exec());
        }
        QSqlDatabase::removeDatabase("add");
    }
};

TEST_F(DefaultFilesTest, FirstRunInstallsAndLaterRunsReuse)
{
    ASSERT_FALSE(shipped().isEmpty());
    QString detail;
    ASSERT_TRUE(InstallDefaults(detail)) << detail.toStdString();
    EXPECT_EQ(readFile(system("DEFAULT.zip")), shipped());
    EXPECT_TRUE(QFileInfo::exists(system("SKIN/skin.xml")));
    EXPECT_EQ(gl().glDefaultSkinName, "DEFAULT");
    EXPECT_EQ(gl().glEventDatabase, system("Events.db"));
    EXPECT_EQ(EventDatabase::schemaVersion(gl().glEventDatabase), EventDatabase::SchemaVersion);

    // The next start keeps the archive and the database it finds and
    // unpacks the archive afresh, read-only leftovers included.
    addEvent(gl().glEventDatabase);
    QFile::remove(system("DEFAULT.zip"));
    // A valid archive with a different name takes the place of the shipped one. If the next start
    // reinstalled the shipped copy, the name would come out as DEFAULT and not CUSTOM.
    makeSkinArchive(system("DEFAULT.zip"), "<TARVENIX_SKIN><NAME>CUSTOM</NAME><VERSION>3.0</VERSION></TARVENIX_SKIN>");
    // Read before the second run, so that equality afterwards shows the valid archive was left
    // untouched.
    const QByteArray custom = readFile(system("DEFAULT.zip"));
    writeFile("commondata/Custovar/Custovar10_0100/system/SKIN/sub/stale.bmp", "old");
    QFile::setPermissions(system("SKIN/sub/stale.bmp"), QFile::ReadOwner);
    // On Unix, removing a file needs write permission on its folder, so the installer has to
    // restore permissions before it can clear this one. The stale file had to be written before
    // the folder was locked.
    QFile::setPermissions(system("SKIN/sub"), QFile::ReadOwner | QFile::ExeOwner);

    ASSERT_TRUE(InstallDefaults(detail)) << detail.toStdString();
    EXPECT_EQ(readFile(system("DEFAULT.zip")), custom);
    EXPECT_FALSE(QFileInfo::exists(system("SKIN/sub")));
    EXPECT_TRUE(QFileInfo::exists(system("SKIN/skin.xml"))); // flattened out of "pictures/"
    EXPECT_EQ(gl().glDefaultSkinName, "CUSTOM");
    // The single event added before the second run is still there; a database made afresh would
    // give 0.
    EXPECT_EQ(eventCount(gl().glEventDatabase), 1);
}

TEST_F(DefaultFilesTest, ALinkedSkinFolderIsReplacedNotFollowed)
{
    writeFile("precious/keep.txt", "mine");
    QDir().mkpath(system());
    // SKIN is a link to a folder outside the data folder. Clearing it by following the link would
    // delete keep.txt, and unpacking through it would write into a foreign folder.
    ASSERT_TRUE(QFile::link(path("precious"), system("SKIN")));
    QString detail;
    ASSERT_TRUE(InstallDefaults(detail)) << detail.toStdString();
    EXPECT_EQ(readFile(path("precious/keep.txt")), "mine");
    EXPECT_FALSE(QFileInfo(system("SKIN")).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(system("SKIN/skin.xml")));
}

TEST_F(DefaultFilesTest, DefaultFilesThatCannotBeInstalledAreReported)
{
    // Each case breaks one thing and names a fragment that the reported detail must contain.
    struct Case { const char* name; std::function<void()> arrange; const char* detail; } cases[] = {
        {"damaged archive and damaged carried copy", [&] {
             // Both archives start with the zip signature, so a check of the first bytes alone
             // would accept them.
             writeFile("commondata/Custovar/Custovar10_0100/system/DEFAULT.zip", "PK\3\4 broken");
             setShippedDefaultSkin(writeFile("carried.zip", "PK\3\4 broken too"));
         },
         "DEFAULT.zip"},
        {"no unpacker", [&] { setDefaultSkinHooks({}); }, "no skin unpacker"},
        {"database is not one", [&] { writeFile("commondata/Custovar/Custovar10_0100/system/Events.db", QByteArray(4096, 'x')); },
         "Events.db"},
    };
    for (const Case& c : cases) {
        QDir(path("commondata")).removeRecursively(); // a fresh start for every case
        // Also puts back the hooks that the "no unpacker" case clears; without this the database
        // case would fail for that reason and not its own.
        SetUp();
        // A marker value: a failed installation must leave the published skin name as it was.
        gl().glDefaultSkinName = "before";
        c.arrange();
        QString detail;
        EXPECT_FALSE(InstallDefaults(detail)) << c.name;
        EXPECT_TRUE(detail.contains(c.detail)) << c.name << ": " << detail.toStdString();
        EXPECT_EQ(gl().glDefaultSkinName, "before") << c.name;
        // Withdrawn after each case. The later cases start without an installed archive, so a
        // broken carried copy would make them fail too early.
        setShippedDefaultSkin({});
    }
}

TEST_F(DefaultFilesTest, ADamagedInstalledDefaultSkinIsReplacedByTheCarriedCopy)
{
    const QByteArray good = shipped();
    ASSERT_FALSE(good.isEmpty());
    // In all three cases DEFAULT.zip exists, even with zero bytes, so the mere presence of the
    // file must not be taken as proof of a usable archive.
    const struct
    {
        const char* name;
        QByteArray installed;
    } cases[] = {{"cut short", good.left(good.size() / 2)},
                 {"garbage", QByteArray(3000, 'x')},
                 {"empty", QByteArray()}};
    for (const auto& c : cases) {
        QDir(path("commondata")).removeRecursively();
        SetUp();
        writeFile("commondata/Custovar/Custovar10_0100/system/DEFAULT.zip", c.installed);
        QString detail;
        EXPECT_TRUE(InstallDefaults(detail)) << c.name << ": " << detail.toStdString();
        EXPECT_EQ(readFile(system("DEFAULT.zip")), good) << c.name;
        EXPECT_TRUE(QFileInfo::exists(system("SKIN/skin.xml"))) << c.name;
        EXPECT_EQ(gl().glDefaultSkinName, "DEFAULT") << c.name;
    }
}

// The installed default skin is the data folder's own: a link that leads
// out of the folder is neither read nor written through (the start puts the
// carried copy in its place), one that stays inside is followed.
TEST_F(DefaultFilesTest, TheInstalledDefaultSkinIsNeverReachedThroughALinkOutOfTheDataFolder)
{
    const QByteArray good = shipped();
    ASSERT_FALSE(good.isEmpty());
    const struct
    {
        const char* name;
        QByteArray outside; // empty: the link names no file
    } cases[] = {
        {"names no file", {}}, {"names a damaged file", "PK\3\4 broken"}, {"names a skin", "skin"}};
    for (const auto& c : cases) {
        QDir(path("commondata")).removeRecursively();
        // The link's target lies outside the data folder, so it is cleared separately; otherwise a
        // file from an earlier case could remain.
        QDir(path("outside")).removeRecursively();
        SetUp();
        QDir().mkpath(system());
        QDir().mkpath(path("outside"));
        const QString target = path("outside/DEFAULT.zip");
        // "skin" is a marker and not file content: it asks for a valid archive at the target, so
        // the refusal cannot be put down to damage.
        if (c.outside == "skin")
            makeSkinArchive(
                target,
                "<TARVENIX_SKIN><NAME>OUTSIDE</NAME><VERSION>3.0</VERSION></TARVENIX_SKIN>");
        else if (!c.outside.isEmpty())
            writeFile("outside/DEFAULT.zip", c.outside);
        const QByteArray before = readFile(target);
        ASSERT_TRUE(QFile::link(target, system("DEFAULT.zip")));
        QString detail;
        EXPECT_TRUE(InstallDefaults(detail)) << c.name << ": " << detail.toStdString();
        // For the link that names no file, writing through it would create the target, so the
        // target must still be missing afterwards.
        EXPECT_EQ(QFileInfo::exists(target), !c.outside.isEmpty()) << c.name;
        EXPECT_EQ(readFile(target), before) << c.name;
        EXPECT_FALSE(QFileInfo(system("DEFAULT.zip")).isSymLink()) << c.name;
        EXPECT_EQ(readFile(system("DEFAULT.zip")), good) << c.name;
        // The name OUTSIDE here would mean that the skin had been read through the link.
        EXPECT_EQ(gl().glDefaultSkinName, "DEFAULT") << c.name;
    }

    // Inside the data folder a damaged copy is repaired where the link leads.
    QDir(path("commondata")).removeRecursively();
    SetUp();
    QDir().mkpath(system());
    const QString mine = writeFile("commondata/Custovar/Custovar10_0100/mine.zip", "PK\3\4 broken");
    // A relative link is resolved from the folder that holds it, so "../mine.zip" seen from system
    // is mine.zip in the data folder itself.
    ASSERT_TRUE(QFile::link("../mine.zip", system("DEFAULT.zip")));
    QString detail;
    EXPECT_TRUE(InstallDefaults(detail)) << detail.toStdString();
    // The link survives and its target is rewritten, in contrast to the cases above, where the
    // link itself was replaced.
    EXPECT_TRUE(QFileInfo(system("DEFAULT.zip")).isSymLink());
    EXPECT_EQ(readFile(mine), good);
    EXPECT_EQ(gl().glDefaultSkinName, "DEFAULT");
}

TEST_F(DefaultFilesTest, EventDatabaseSchemaIsMadeAndUpgradedInCode)
{
    QDir().mkpath(system());
    const QString db = system("Events.db");
    // No file exists yet, and -1 keeps that apart from version 0.
    EXPECT_EQ(EventDatabase::schemaVersion(db), -1);
    QString error;
    // An empty SQLite file is version 0 and is brought up to date.
    {
        QSqlDatabase c = QSqlDatabase::addDatabase("QSQLITE", "make");
        c.setDatabaseName(db);
        ASSERT_TRUE(c.open());
        // SQLite writes nothing to disk until the first change, so some table has to be created to
        // get a real file. Its user_version stays at the default of 0.
        QSqlQuery("CREATE TABLE Other (x INTEGER)", c);
    }
    QSqlDatabase::removeDatabase("make");
    EXPECT_EQ(EventDatabase::schemaVersion(db), 0);
    ASSERT_TRUE(EventDatabase::ensure(db, error)) << error.toStdString();
    EXPECT_EQ(EventDatabase::schemaVersion(db), EventDatabase::SchemaVersion);
    EXPECT_EQ(eventCount(db), 0);
    ASSERT_TRUE(EventDatabase::ensure(db, error)); // nothing left to do

    // A database of a newer program is left alone.
    {
        QSqlDatabase c = QSqlDatabase::addDatabase("QSQLITE", "newer");
        c.setDatabaseName(db);
        ASSERT_TRUE(c.open());
        // The value only has to be higher than EventDatabase::SchemaVersion; if the schema ever
        // reaches 9, this number must rise with it.
        QSqlQuery("PRAGMA user_version = 9", c);
    }
    QSqlDatabase::removeDatabase("newer");
    EXPECT_FALSE(EventDatabase::ensure(db, error));
    EXPECT_TRUE(error.contains("newer")) << error.toStdString();
    // The refusal must not lower the stored version, or the newer program would misjudge its own
    // file.
    EXPECT_EQ(EventDatabase::schemaVersion(db), 9);
}
