/*
 * Writes, lists, reads and extracts zip archives, and checks what happens when an archive or its
 * surroundings misbehave. Good archives come from ZipArchive::Writer, which adds entries and puts
 * the file in place at commit; odd ones are built straight with QuaZip or the ZipBombs helpers.
 * The results are checked through the returned Result and also on disk, since a refused entry must
 * leave no file. Later tests bound how much a read may inflate and interfere with a save while it
 * is being written.
 */
#include "platform/ZipArchive.h"
#include "tests/common/TestEnv.h"
#include "tests/common/ZipBombs.h"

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
    // A failed ASSERT here leaves only this helper, not the calling test, which then goes on with
    // whatever archive there is.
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
    // The size is that of the unpacked data, and listing needs no password to tell it.
    EXPECT_EQ(entries[1].size, 3000);

    QByteArray data;
    // Lookup ignores case and takes a backslash for a slash, so this finds pics/OnS.gif.
    EXPECT_TRUE(ZipArchive::readEntry(zip, "PICS\\ons.GIF", data, "secret").ok);
    EXPECT_EQ(data, QByteArray(3000, 'g'));
    EXPECT_FALSE(ZipArchive::readEntry(zip, "pics/ons.gif", data, "wrong").ok);
    EXPECT_FALSE(ZipArchive::readEntry(zip, "missing.gif", data, "secret").ok);

    // Flat, and only what the file specification names.
    const ZipArchive::Result r = ZipArchive::extract(zip, path("dest"), "secret", "*.gif");
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.extracted, 1);
    // The file lands directly in dest, without its pics folder, and keeps the case of the
    // archive's name.
    EXPECT_TRUE(QFileInfo::exists(path("dest/OnS.gif")));
    EXPECT_FALSE(QFileInfo::exists(path("dest/skin.xml")));
    // This extraction meets the OnS.gif of the one before; a file already there must not make it
    // fail.
    EXPECT_TRUE(ZipArchive::extract(zip, path("dest"), "secret").ok);
    EXPECT_EQ(readFile(path("dest/skin.xml")), "<TARVENIX_SKIN/>");

    const ZipArchive::Result bad = ZipArchive::extract(zip, path("dest2"), "wrong");
    EXPECT_FALSE(bad.ok);
    EXPECT_EQ(bad.extracted, 0);
    // An empty destination is refused rather than taken as the current folder.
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
    // Here -P gives the password and -p sends the entry's bytes alone to standard output, so they
    // can be compared exactly.
    p.start(unzip, {"-P", "MORVEQUA", "-p", zip, "a.txt"});
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_EQ(p.readAllStandardOutput(), "hello skin");
}

TEST_F(ZipArchiveTest, EntriesThatClimbOutAreRefused)
{
    const QString zip = path("evil.zip");
    // Five ways out of the folder: a parent step, an absolute path, a parent step hidden behind a
    // folder, a drive letter and backslashes. The last entry is harmless and shows that the others
    // do not stop the extraction.
    writeRaw(zip, {{"../evil1.txt", "x"},
                   {"/tmp/evil2.txt", "x"},
                   {"a/../../evil3.txt", "x"},
                   {"C:\\evil4.txt", "x"},
                   {"..\\evil5.txt", "x"},
                   {"sub/good.txt", "good"}});
    // The destination lies two levels down, so that a file climbing one or two steps would still
    // land inside the test's folder, where the checks below can find it.
    QDir().mkpath(path("outer/inner"));
    const ZipArchive::Result r = ZipArchive::extract(zip, path("outer/inner"));
    // One refused entry makes the whole result not ok, although the good one was written; callers
    // must look at the counts to tell this from a total failure.
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.refused.size(), 5);
    EXPECT_EQ(r.extracted, 1);
    EXPECT_EQ(readFile(path("outer/inner/good.txt")), "good");
    for (const char* n : {"outer/evil1.txt", "evil1.txt", "outer/evil3.txt", "outer/evil5.txt"})
        EXPECT_FALSE(QFileInfo::exists(path(n))) << n;
    EXPECT_EQ(QDir(path("outer/inner")).entryList(QDir::Files), QStringList{"good.txt"});

    ZipArchive::Writer w(path("w.zip"));
    // A refused add spoils the writer: commit fails too, so a caller that ignores the result of
    // add does not get an archive with entries missing.
    EXPECT_FALSE(w.add("../x", "x"));
    EXPECT_FALSE(w.commit().ok);
}

TEST_F(ZipArchiveTest, ExtractionReplacesALinkInsteadOfWritingThroughIt)
{
    const QString zip = path("a.zip");
    writeRaw(zip, {{"target.txt", "from archive"}});
    const QString outside = writeFile("outside.txt", "keep me");
    QDir().mkpath(path("dest"));
    // The link bears the very name the entry will get. Opening that path for writing would follow
    // it and overwrite outside.txt.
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
        // The pattern must cover the whole name, so "*.gif" does not take a.gif.bak. "*.*" takes
        // even a name without a dot, and an empty specification takes everything.
        bool match;
    } cases[] = {{"README", "*.*", true},       {"a.GIF", "*.gif", true},
                 {"a.gif.bak", "*.gif", false}, {"skin.xml", "SKIN.XML", true},
                 {"x.png", "", true},           {"b1.gif", "b?.gif", true}};
    for (const auto& c : cases)
        EXPECT_EQ(ZipArchive::matchesSpec(c.name, c.spec), c.match) << c.name << " " << c.spec;
    EXPECT_TRUE(ZipArchive::isSafeEntryName("dir/sub/file.gif"));
    // A name must lead to a file below the destination: empty names, a trailing slash, a drive
    // letter and any of these parent steps are refused.
    for (const char* bad : {"", "/abs", "../x", "a/..", "D:x", "a/../../b", "dir/"})
        EXPECT_FALSE(ZipArchive::isSafeEntryName(bad)) << bad;
    EXPECT_EQ(ZipArchive::flatName("a\\b/c.gif"), "c.gif");
}

// Several entries read in one pass: the first readable entry of each name,
// the last failure; names the archive lacks are simply not found.
TEST_F(ZipArchiveTest, EntriesReadTogetherGiveTheFirstReadableOfEachName)
{
    const QString zip = path("out/together.zip");
    ZipArchive::Writer w(zip);
    ASSERT_TRUE(w.add("doc.xml", "<doc/>", "secret"));
    // Each entry can have its own password, which is how one archive comes to hold both readable
    // and unreadable ones.
    ASSERT_TRUE(w.add("pictures/a.png", "A", "other")); // unreadable with "secret"
    ASSERT_TRUE(w.add("pictures/b.png", "B", "secret"));
    ASSERT_TRUE(w.add("pictures/c.png", "C", "other"));
    // The same name as the entry before it when case is ignored, but readable with "secret".
    ASSERT_TRUE(w.add("PICTURES/C.PNG", "C2", "secret"));
    ASSERT_TRUE(w.add("unused.bin", QByteArray(5000, 'u'), "secret"));
    ASSERT_TRUE(w.commit().ok);

    const struct
    {
        QStringList names;
        bool ok;
        // Results are keyed by the name as the caller wrote it, not as the archive spells it:
        // asking for PICTURES\B.PNG gives that very key.
        QHash<QString, QByteArray> found;
        const char* failed; // the entry the error names
    } cases[] = {
        {{}, true, {}, nullptr},
        {{"pictures/b.png"}, true, {{"pictures/b.png", "B"}}, nullptr},
        {{"PICTURES\\B.PNG", "missing.png"}, true, {{"PICTURES\\B.PNG", "B"}}, nullptr},
        {{"pictures/a.png", "pictures/b.png"}, false, {{"pictures/b.png", "B"}}, "pictures/a.png"},
        {{"pictures/c.png", "doc.xml"},
         false,
         {{"pictures/c.png", "C2"}, {"doc.xml", "<doc/>"}},
         "pictures/c.png"},
    };
    for (const auto& c : cases) {
        QHash<QString, QByteArray> found;
        const ZipArchive::Result r = ZipArchive::readEntries(zip, c.names, found, "secret");
        // Data found does not mean ok. For pictures/c.png the first entry fails and the second
        // gives "C2", so the content is there while the result still reports the failure.
        EXPECT_EQ(r.ok, c.ok) << c.names.join(',').toStdString();
        EXPECT_EQ(found, c.found) << c.names.join(',').toStdString();
        if (c.failed) {
            EXPECT_TRUE(r.error.contains(QLatin1String(c.failed))) << r.error.toStdString();
        }
        // A wrong password is an ordinary failure and must not look like a bound that was passed.
        EXPECT_EQ(r.passed, ZipArchive::Bound::None);
    }

    QHash<QString, QByteArray> found;
    const ZipArchive::Result missing =
        ZipArchive::readEntries(path("out/none.zip"), {"pictures/b.png"}, found, "secret");
    EXPECT_FALSE(missing.ok);
    // Unlike a missing entry, which is no error, a missing archive is one.
    EXPECT_TRUE(missing.error.startsWith("Cannot open the archive")) << missing.error.toStdString();
    EXPECT_TRUE(found.isEmpty());
}

// A read past a bound ends there, names the entry and keeps nothing; so
// does an extraction, which leaves no part of that entry behind. An entry
// whose stream inflates to more than its header says gives what its header
// says and no more.
TEST_F(ZipArchiveTest, ReadsEndAtTheirBounds)
{
    constexpr qint64 MB = qint64(1) << 20;
    const QString zip = path("bounds.zip");
    {
        // The block ends before the reads start, so the archive is closed and complete by then.
        QuaZip z(zip);
        ASSERT_TRUE(ZipBombs::create(z));
        ASSERT_TRUE(ZipBombs::addEntry(z, "small.txt", "small", "secret"));
        ASSERT_TRUE(ZipBombs::addZeros(z, "three.bin", 3 * MB));
        ASSERT_TRUE(ZipBombs::addZeros(z, "four.bin", 4 * MB));
        // Its header says 3 MB; it inflates to 64 MB.
        const ZipBombs::Deflated& lie = ZipBombs::zeros(64 * MB);
        QuaZipFile out(&z);
        QuaZipNewInfo info("liar.bin");
        info.uncompressedSize = ulong(3 * MB);
        // The last argument selects raw mode: QuaZip stores the ready-made deflated stream as it
        // is and takes size and checksum from here. The checksum is that of 3 MB of zeros, so it
        // fits the data the header promises and not the 64 MB in the stream.
        ASSERT_TRUE(out.open(QIODevice::WriteOnly, info, nullptr, ZipBombs::zeros(3 * MB).crc,
                             Z_DEFLATED, 9, true));
        out.write(lie.stream);
        out.close();
        z.close();
        ASSERT_EQ(z.getZipError(), 0);
    }
    const struct
    {
        QStringList names;
        // The first number bounds a single entry, the second all entries of the call together; -1
        // sets no bound. With a total of 6 MB, small.txt and three.bin take 3 MB and 5 bytes, and
        // the 4 MB of four.bin no longer fit.
        ZipArchive::Bounds bounds;
        ZipArchive::Bound passed;
        const char* entry;
    } cases[] = {
        {{"small.txt", "three.bin", "four.bin"}, {8 * MB, -1}, ZipArchive::Bound::None, ""},
        {{"small.txt", "three.bin", "four.bin"},
         {8 * MB, 6 * MB},
         ZipArchive::Bound::Total,
         "four.bin"},
        {{"four.bin"}, {3 * MB, -1}, ZipArchive::Bound::Entry, "four.bin"},
        {{"liar.bin"}, {8 * MB, -1}, ZipArchive::Bound::None, ""},
    };
    for (const auto& c : cases) {
        const std::string what = c.names.join(',').toStdString() + " " +
                                 std::to_string(c.bounds.entry) + "/" +
                                 std::to_string(c.bounds.total);
        QHash<QString, QByteArray> found;
        const ZipArchive::Result r =
            ZipArchive::readEntries(zip, c.names, found, "secret", c.bounds);
        EXPECT_EQ(r.passed, c.passed) << what;
        EXPECT_EQ(r.entry, QLatin1String(c.entry)) << what;
        EXPECT_EQ(r.ok, c.passed == ZipArchive::Bound::None) << what;
        // When a bound is passed even the entries read before it are dropped, so a caller never
        // gets part of what it asked for.
        EXPECT_EQ(found.size(), c.passed == ZipArchive::Bound::None ? c.names.size() : 0) << what;

        const QString dest = path("x");
        // Each row starts without the folder, or files of the row before would spoil the count
        // below.
        QDir(dest).removeRecursively();
        const QStringList names = c.names;
        // This form of extract takes a function in place of a specification; it is asked with the
        // flat name, without folders.
        const ZipArchive::Result x = ZipArchive::extract(
            zip, dest, "secret", [&names](const QString& flat) { return names.contains(flat); },
            c.bounds);
        EXPECT_EQ(x.passed, c.passed) << what;
        EXPECT_EQ(x.entry, QLatin1String(c.entry)) << what;
        if (c.passed != ZipArchive::Bound::None) {
            EXPECT_FALSE(QFileInfo::exists(dest + "/" + c.entry)) << what;
        }
        // Hidden files are listed too, so a leftover whose name starts with a dot would also be
        // counted.
        QStringList left = QDir(dest).entryList(QDir::Files | QDir::Hidden);
        EXPECT_EQ(left.size(), x.extracted) << what; // no temporary file stays
    }
    QByteArray data;
    EXPECT_TRUE(ZipArchive::readEntry(zip, "LIAR.BIN", data, {}, {8 * MB, -1}).ok);
    // The 64 MB stream is cut at the 3 MB of its header, which is within the 8 MB bound, so this
    // counts as a good read.
    EXPECT_EQ(data.size(), 3 * MB);
    // With 2 MB allowed, the same entry passes the bound, and the data of the read before must be
    // cleared.
    const ZipArchive::Result one = ZipArchive::readEntry(zip, "LIAR.BIN", data, {}, {2 * MB, -1});
    EXPECT_EQ(one.passed, ZipArchive::Bound::Entry);
    EXPECT_TRUE(data.isEmpty());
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
        // Runs once in the middle of the save and gets the path of the writer's temporary file.
        std::function<void(const QString& tmp)> meanwhile;
        bool saved;
    } cases[] = {
        {"temporary file removed", [](const QString& tmp) { QFile::remove(tmp); }, false},
        {"another file under its name",
         [&](const QString& tmp) {
             QFile::remove(tmp);
             // The new file has the right name but is not the one the writer opened, so a check by
             // name alone would let it replace the archive.
             QFile f(tmp);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("PK\3\4 not ours");
             foreign << QFileInfo(tmp).fileName();
         },
         false},
        {"clean-up by an instance that cannot see the writer",
         [&](const QString& tmp) {
             cleanUpAsAnotherInstance(QFileInfo(tmp).absolutePath(), {tmp});
             // The clean-up must pass over the file while the writer is still busy with it.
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
        // The old archive's bytes are kept to compare with after a failed save.
        const QByteArray before = readFile(zip);
        bool once = false;
        ZipArchive::Writer::setWriteHook([&](const QString& tmp) {
            // The hook may be called more than once in a save. std::exchange returns the former
            // value, so only the first call, which still sees false, interferes.
            if (!std::exchange(once, true))
                c.meanwhile(tmp);
        });
        ZipArchive::Writer w(zip);
        ASSERT_TRUE(w.add("project.xml", QByteArray(200000, 'n'), "pw"));
        ASSERT_TRUE(w.add("pictures/p0001.png", QByteArray(100000, 'p'), "pw", 0));
        const ZipArchive::Result r = w.commit();
        // The hook is static and refers to variables of this round, so it is taken off before the
        // round ends; the next round's first archive must be written undisturbed.
        ZipArchive::Writer::setWriteHook({});
        // Had the hook not run, the save would have met no interference and the row would prove
        // nothing.
        EXPECT_TRUE(once) << c.name;
        EXPECT_EQ(r.ok, c.saved) << c.name << ": " << r.error.toStdString();
        QList<ZipArchive::Entry> entries;
        EXPECT_TRUE(ZipArchive::list(zip, entries).ok) << c.name;
        if (c.saved) {
            // The old archive had one entry, so two show that the new one took its place.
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
