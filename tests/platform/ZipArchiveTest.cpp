#include "platform/ZipArchive.h"
#include "tests/common/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <functional>
#include <utility>

namespace {
// Writes entries exactly as named, bypassing our writer's own checks, the way
// a crafted archive would come.
void writeRaw(const QString& path, const QList<QPair<QString, QByteArray>>& entries)
{
    QuaZip zip(path);
    ASSERT_TRUE(zip.open(QuaZip::mdCreate));
    for (const auto& e : entries) {
        QuaZipFile f(&zip);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly, QuaZipNewInfo(e.first)));
        f.write(e.second);
        f.close();
    }
    zip.close();
}
} // namespace

class ZipArchiveTest : public TestHome
{
};

TEST_F(ZipArchiveTest, WritesReadsAndExtractsWithAPassword)
{
    const QString zip = path("out/skin.zip");
    ZipArchive::Writer w(zip);
    ASSERT_TRUE(w.add("skin.xml", "<TARVENIX_SKIN/>", "secret"));
    ASSERT_TRUE(w.add("pics/OnS.gif", QByteArray(3000, 'g'), "secret"));
    ASSERT_TRUE(w.add("Preview.jpg", "jpg", "secret"));
    ASSERT_TRUE(w.commit().ok);

    QList<ZipArchive::Entry> entries;
    ASSERT_TRUE(ZipArchive::list(zip, entries).ok);
    ASSERT_EQ(entries.size(), 3);
    EXPECT_TRUE(entries[1].encrypted);
    EXPECT_EQ(entries[1].size, 3000);

    QByteArray data;
    EXPECT_TRUE(ZipArchive::readEntry(zip, "PICS\\ons.GIF", data, "secret").ok);
    EXPECT_EQ(data, QByteArray(3000, 'g'));
    EXPECT_FALSE(ZipArchive::readEntry(zip, "pics/ons.gif", data, "wrong").ok);
    EXPECT_FALSE(ZipArchive::readEntry(zip, "missing.gif", data, "secret").ok);

    // Flat, and only what the file specification names.
    const ZipArchive::Result r = ZipArchive::extract(zip, path("dest"), "secret", "*.gif");
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.extracted, 1);
    EXPECT_TRUE(QFileInfo::exists(path("dest/OnS.gif")));
    EXPECT_FALSE(QFileInfo::exists(path("dest/skin.xml")));
    EXPECT_TRUE(ZipArchive::extract(zip, path("dest"), "secret").ok);
    EXPECT_EQ(readFile(path("dest/skin.xml")), "<TARVENIX_SKIN/>");

    const ZipArchive::Result bad = ZipArchive::extract(zip, path("dest2"), "wrong");
    EXPECT_FALSE(bad.ok);
    EXPECT_EQ(bad.extracted, 0);
    EXPECT_FALSE(ZipArchive::extract(zip, "", "secret").ok);
}

TEST_F(ZipArchiveTest, PlainEntriesReadWhenAPasswordIsGiven)
{
    // Archives written without encryption (older files, hand-made skins) are
    // read the same way as protected ones.
    const QString zip = path("plain.zip");
    writeRaw(zip, {{"skin.xml", "<TARVENIX_SKIN/>"}});
    QByteArray data;
    EXPECT_TRUE(ZipArchive::readEntry(zip, "skin.xml", data, "secret").ok);
    EXPECT_EQ(data, "<TARVENIX_SKIN/>");
    EXPECT_TRUE(ZipArchive::extract(zip, path("d"), "secret").ok);
    EXPECT_EQ(readFile(path("d/skin.xml")), "<TARVENIX_SKIN/>");
}

TEST_F(ZipArchiveTest, ArchivesOpenWithTheSystemUnzip)
{
    const QString unzip = QStandardPaths::findExecutable("unzip");
    if (unzip.isEmpty())
        GTEST_SKIP() << "no unzip program";
    const QString zip = path("plain.zip");
    ZipArchive::Writer w(zip);
    ASSERT_TRUE(w.add("a.txt", "hello skin", "MORVEQUA"));
    ASSERT_TRUE(w.commit().ok);
    QProcess p;
    p.start(unzip, {"-P", "MORVEQUA", "-p", zip, "a.txt"});
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_EQ(p.readAllStandardOutput(), "hello skin");
}

TEST_F(ZipArchiveTest, EntriesThatClimbOutAreRefused)
{
    const QString zip = path("evil.zip");
    writeRaw(zip, {{"../evil1.txt", "x"},
                   {"/tmp/evil2.txt", "x"},
                   {"a/../../evil3.txt", "x"},
                   {"C:\\evil4.txt", "x"},
                   {"..\\evil5.txt", "x"},
                   {"sub/good.txt", "good"}});
    QDir().mkpath(path("outer/inner"));
    const ZipArchive::Result r = ZipArchive::extract(zip, path("outer/inner"));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.refused.size(), 5);
    EXPECT_EQ(r.extracted, 1);
    EXPECT_EQ(readFile(path("outer/inner/good.txt")), "good");
    for (const char* n : {"outer/evil1.txt", "evil1.txt", "outer/evil3.txt", "outer/evil5.txt"})
        EXPECT_FALSE(QFileInfo::exists(path(n))) << n;
    EXPECT_EQ(QDir(path("outer/inner")).entryList(QDir::Files), QStringList{"good.txt"});

    ZipArchive::Writer w(path("w.zip"));
    EXPECT_FALSE(w.add("../x", "x"));
    EXPECT_FALSE(w.commit().ok);
}

TEST_F(ZipArchiveTest, ExtractionReplacesALinkInsteadOfWritingThroughIt)
{
    const QString zip = path("a.zip");
    writeRaw(zip, {{"target.txt", "from archive"}});
    const QString outside = writeFile("outside.txt", "keep me");
    QDir().mkpath(path("dest"));
    ASSERT_TRUE(QFile::link(outside, path("dest/target.txt")));
    EXPECT_TRUE(ZipArchive::extract(zip, path("dest")).ok);
    EXPECT_EQ(readFile(outside), "keep me");
    EXPECT_FALSE(QFileInfo(path("dest/target.txt")).isSymLink());
    EXPECT_EQ(readFile(path("dest/target.txt")), "from archive");
}

TEST(ZipArchiveNames, SpecificationsAndSafeNames)
{
    struct Case
    {
        const char* name;
        const char* spec;
        bool match;
    } cases[] = {{"README", "*.*", true},       {"a.GIF", "*.gif", true},
                 {"a.gif.bak", "*.gif", false}, {"skin.xml", "SKIN.XML", true},
                 {"x.png", "", true},           {"b1.gif", "b?.gif", true}};
    for (const auto& c : cases)
        EXPECT_EQ(ZipArchive::matchesSpec(c.name, c.spec), c.match) << c.name << " " << c.spec;
    EXPECT_TRUE(ZipArchive::isSafeEntryName("dir/sub/file.gif"));
    for (const char* bad : {"", "/abs", "../x", "a/..", "D:x", "a/../../b", "dir/"})
        EXPECT_FALSE(ZipArchive::isSafeEntryName(bad)) << bad;
    EXPECT_EQ(ZipArchive::flatName("a\\b/c.gif"), "c.gif");
}

// Entries read all at once and chosen afterwards give what reading only the
// chosen ones gives: the first readable entry of each name, the last failure.
TEST_F(ZipArchiveTest, EntriesReadAheadAreChosenAsAReadOfThoseAlone)
{
    const QString zip = path("out/ahead.zip");
    ZipArchive::Writer w(zip);
    ASSERT_TRUE(w.add("doc.xml", "<doc/>", "secret"));
    ASSERT_TRUE(w.add("pictures/a.png", "A", "other")); // unreadable with "secret"
    ASSERT_TRUE(w.add("pictures/b.png", "B", "secret"));
    ASSERT_TRUE(w.add("pictures/c.png", "C", "other"));
    ASSERT_TRUE(w.add("unused.bin", QByteArray(5000, 'u'), "secret"));
    ASSERT_TRUE(w.commit().ok);

    const QList<QStringList> wanted = {{},
                                       {"pictures/b.png"},
                                       {"PICTURES\\B.PNG", "missing.png"},
                                       {"pictures/a.png", "pictures/b.png"},
                                       {"pictures/b.png", "pictures/c.png", "doc.xml"},
                                       {"pictures/c.png"}};
    QList<ZipArchive::EntryRead> entries;
    const ZipArchive::Result read = ZipArchive::readEach(zip, entries, "secret");
    ASSERT_TRUE(read.ok);
    ASSERT_EQ(entries.size(), 5);
    for (const QStringList& names : wanted) {
        QHash<QString, QByteArray> alone, chosen;
        const ZipArchive::Result a = ZipArchive::readEntries(zip, names, alone, "secret");
        const ZipArchive::Result c = ZipArchive::select(read, entries, names, chosen);
        EXPECT_EQ(c.ok, a.ok) << names.join(',').toStdString();
        EXPECT_EQ(c.error, a.error) << names.join(',').toStdString();
        EXPECT_EQ(chosen, alone) << names.join(',').toStdString();
    }

    // An archive that cannot be opened fails the same way.
    QList<ZipArchive::EntryRead> none;
    const ZipArchive::Result missing = ZipArchive::readEach(path("out/none.zip"), none, "secret");
    QHash<QString, QByteArray> alone, chosen;
    const ZipArchive::Result a =
        ZipArchive::readEntries(path("out/none.zip"), {"pictures/b.png"}, alone, "secret");
    const ZipArchive::Result c = ZipArchive::select(missing, none, {"pictures/b.png"}, chosen);
    EXPECT_FALSE(c.ok);
    EXPECT_EQ(c.error, a.error);
    EXPECT_TRUE(chosen.isEmpty());

    // What the caller passes over is not read.
    int skipped = 0;
    ZipArchive::readEach(zip, entries, "secret", [&skipped](const QString& name) {
        return name == "unused.bin" && ++skipped;
    });
    EXPECT_EQ(skipped, 1);
    EXPECT_EQ(entries.size(), 4);
}

// A save replaces the old archive only with the complete one it wrote: its
// temporary file taken away, replaced under its name or cleaned up by an
// instance that cannot see the writer (on a shared folder, another machine)
// while entries are still being written never leaves a short archive in the
// old one's place.
TEST_F(ZipArchiveTest, AnArchiveReplacesTheOldOneOnlyWhenItWasWrittenWhole)
{
    QStringList foreign; // files another hand put beside the archive
    const struct
    {
        const char* name;
        std::function<void(const QString& tmp)> meanwhile;
        bool saved;
    } cases[] = {
        {"temporary file removed", [](const QString& tmp) { QFile::remove(tmp); }, false},
        {"another file under its name",
         [&](const QString& tmp) {
             QFile::remove(tmp);
             QFile f(tmp);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("PK\3\4 not ours");
             foreign << QFileInfo(tmp).fileName();
         },
         false},
        {"clean-up by an instance that cannot see the writer",
         [&](const QString& tmp) {
             cleanUpAsAnotherInstance(QFileInfo(tmp).absolutePath(), {tmp});
             EXPECT_TRUE(QFile::exists(tmp));
         },
         true},
    };
    for (const auto& c : cases) {
        QDir(path("w")).removeRecursively();
        foreign.clear();
        const QString zip = path("w/project.cvp");
        {
            ZipArchive::Writer old(zip);
            ASSERT_TRUE(old.add("project.xml", "old", "pw"));
            ASSERT_TRUE(old.commit().ok);
        }
        const QByteArray before = readFile(zip);
        bool once = false;
        ZipArchive::Writer::setWriteHook([&](const QString& tmp) {
            if (!std::exchange(once, true))
                c.meanwhile(tmp);
        });
        ZipArchive::Writer w(zip);
        ASSERT_TRUE(w.add("project.xml", QByteArray(200000, 'n'), "pw"));
        ASSERT_TRUE(w.add("pictures/p0001.png", QByteArray(100000, 'p'), "pw", 0));
        const ZipArchive::Result r = w.commit();
        ZipArchive::Writer::setWriteHook({});
        EXPECT_TRUE(once) << c.name;
        EXPECT_EQ(r.ok, c.saved) << c.name << ": " << r.error.toStdString();
        QList<ZipArchive::Entry> entries;
        EXPECT_TRUE(ZipArchive::list(zip, entries).ok) << c.name;
        if (c.saved) {
            ASSERT_EQ(entries.size(), 2) << c.name;
            EXPECT_EQ(entries[1].size, 100000) << c.name;
        } else {
            EXPECT_FALSE(r.error.isEmpty()) << c.name;
            EXPECT_EQ(readFile(zip), before) << c.name;
        }
        // Nothing of the save is left beside the archive; what is not its own stays.
        EXPECT_EQ(QDir(path("w")).entryList(QDir::Files), QStringList{"project.cvp"} + foreign)
            << c.name;
    }
}
