/*
 * Saves and opens whole project archives in a temporary home and checks what comes back: the
 * document, its pictures, the reason told on failure and the files left on disk. Most tests build
 * an archive with one of the fixture's helpers, open it through load() and compare the
 * ProjectDocument and LoadResult with what went in. Tests of size also measure the memory taken
 * during the open, so large inputs are built and released before the measurement starts. The
 * password comes from an environment variable that is cleared around each test, as the archives
 * made here must be enciphered with the same one the open uses.
 */
#include "project/ProjectArchive.h"
#include "platform/ZipArchive.h"
#include "project/ProjectWriter.h"
#include "tests/common/MemoryUse.h"
#include "tests/common/NamedPipe.h"
#include "tests/common/TestEnv.h"
#include "tests/common/ZipBombs.h"
#include "tests/project/ProjectSamples.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <unistd.h>

using namespace ProjectSamples;

namespace {

// Fixture with the helpers that make archives. Those returning a value use EXPECT, because ASSERT
// can only stand in a function returning void; a failure there is recorded and the test goes on
// with whatever file was made.
class ProjectArchiveTest : public TestHome
{
protected:
    void SetUp() override
    {
        TestHome::SetUp();
        // A password set in the caller's environment would replace the built-in one and change
        // what every archive of the test is enciphered with, so it is cleared before the program
        // core starts.
        qunsetenv("CUSTOVAR_PROJECT_PASSWORD");
        startProgramCore();
        loadEnglishPack();
    }
    void TearDown() override
    {
        // Cleared here as well because a test that stops at a failed ASSERT never reaches its own
        // qunsetenv, and the value would then leak into the next test of the process.
        qunsetenv("CUSTOVAR_PROJECT_PASSWORD");
        TestHome::TearDown();
    }
    ProjectArchive::LoadResult load(const QString& file, ProjectDocument& out)
    {
        // Opens with the default bounds. The test that needs smaller ones calls
        // ProjectArchive::load itself and passes them.
        return ProjectArchive::load(file, limits(), out);
    }
    // An archive of our own making: entries and their password.
    QString archive(const QString& rel, const QList<QPair<QString, QByteArray>>& entries,
                    const QByteArray& password)
    {
        const QString file = path(rel);
        ZipArchive::Writer w(file);
        // An empty password is how the callers ask for a plain entry; the test of plain archives
        // relies on it.
        for (const auto& e : entries)
            EXPECT_TRUE(w.add(e.first, e.second, password));
        EXPECT_TRUE(w.commit().ok);
        return file;
    }
    static QByteArray oneSheet(const QByteArray& body)
    {
        return "<project format='1'><sheets><sheet id='1' nome='S'>" + body +
               "</sheet></sheets></project>";
    }
    QStringList filesIn(const QString& folder) const
    {
        // Hidden files are listed too, since a temporary file may have a name starting with a dot
        // and would otherwise go unnoticed. Folders are left out, so a folder standing in the way
        // of a save does not appear in the result.
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }
    // An archive holding only the document, enciphered as the program's.
    void documentArchive(const QString& file, const QByteArray& xml)
    {
        // An ASSERT that fails here only leaves this helper. Callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE so that the test stops too, instead of opening a half-made file.
        QuaZip zip(file);
        ASSERT_TRUE(ZipBombs::create(zip));
        ASSERT_TRUE(
            ZipBombs::addEntry(zip, "project.xml", xml, ProjectArchive::projectArchivePassword()));
        zip.close();
    }
    // An archive holding the document (none when null), its picture
    // pictures/p0001.png and entries of zeros of the given sizes.
    QString zerosArchive(const QString& rel, const QByteArray& xml, const QByteArray& png,
                         const QList<QPair<QString, qint64>>& zeros)
    {
        const QString file = path(rel);
        const QByteArray password = ProjectArchive::projectArchivePassword();
        QuaZip zip(file);
        EXPECT_TRUE(ZipBombs::create(zip));
        // Null and empty differ here: passing {} leaves the document entry out, while an empty but
        // non-null array would still write one. The caller that wants an oversized document passes
        // {} and gives PROJECT.XML among the zeros instead.
        if (!xml.isNull()) {
            EXPECT_TRUE(ZipBombs::addEntry(zip, "project.xml", xml, password));
        }
        EXPECT_TRUE(ZipBombs::addEntry(zip, "pictures/p0001.png", png, password));
        for (const auto& z : zeros)
            EXPECT_TRUE(ZipBombs::addZeros(zip, z.first, z.second));
        zip.close();
        EXPECT_EQ(zip.getZipError(), 0);
        return file;
    }
    // A label and a picture element showing pictures/p0001.png, and picture
    // elements for the further entries named.
    static QByteArray labelAndPicture(const QStringList& alsoNamed = {})
    {
        // The label becomes element 0 of the sheet and the picture element 1. Names in alsoNamed
        // follow from element 2 on, in their order, so alsoNamed[0] is read back as elements[2];
        // the tests index the elements by this rule.
        QByteArray body = "<element kind='Label' name='LabelW' index='1'><p n='Caption'>Hall</p>"
                          "</element><element kind='Image' name='imageW' index='1'><p "
                          "n='DataFIELD' pic='1'>pictures/p0001.png</p></element>";
        for (int i = 0; i < alsoNamed.size(); ++i)
            body += "<element kind='Image' name='imageW' index='" + QByteArray::number(i + 2) +
                    "'><p n='DataFIELD' pic='1'>" + alsoNamed[i].toUtf8() + "</p></element>";
        return oneSheet(body);
    }
    static QList<QPair<QString, qint64>> zeroPictures(int first, int count, qint64 size)
    {
        QList<QPair<QString, qint64>> out;
        // The number is padded to four digits to match the names in the documents: first 2 and
        // count 3 give p0002.png, p0003.png and p0004.png. Starting at 2 keeps clear of p0001.png,
        // which zerosArchive writes itself.
        for (int i = first; i < first + count; ++i)
            out.append({QStringLiteral("pictures/p%1.png").arg(i, 4, 10, QLatin1Char('0')), size});
        return out;
    }
    static constexpr qint64 MB = MemoryUse::MB;
};

} // namespace

// Full round trip: save, inspect the archive as a zip, open it, save what was opened and open that
// again. The second pass shows that nothing is lost which a single read would hide, such as a
// picture that loads but cannot be written back.
TEST_F(ProjectArchiveTest, SavedArchiveReadsBackIdenticalAndEncrypted)
{
    const ProjectDocument doc = fullDocument();
    const QString file = path("docs/Casa.cvp");
    const ProjectArchive::SaveResult s = ProjectArchive::save(file, doc, "1.0.0");
    ASSERT_TRUE(s.ok) << s.detail.toStdString();

    QList<ZipArchive::Entry> entries;
    ASSERT_TRUE(ZipArchive::list(file, entries).ok);
    QStringList names;
    for (const ZipArchive::Entry& e : entries) {
        names << e.name;
        EXPECT_TRUE(e.encrypted) << e.name.toStdString();
    }
    // The document comes first and the pictures after it, numbered in sequence and each with the
    // extension of its own format. The comparison is of ordered lists, so a change in the order of
    // writing fails here too.
    EXPECT_EQ(names, QStringList({"project.xml", "pictures/p0001.png", "pictures/p0002.gif",
                                  "pictures/p0003.jpg", "pictures/p0004.bmp"}));
    // Only the temporary file's rename touched the folder.
    EXPECT_EQ(filesIn(path("docs")), QStringList({"Casa.cvp"}));
    // Nothing of the document can be read without the password.
    QByteArray raw;
    EXPECT_FALSE(ZipArchive::readEntry(file, "project.xml", raw).ok);
    // The entry names of a zip stay legible even when its contents are enciphered, so the search
    // is for a sheet name that stands inside the document.
    EXPECT_FALSE(readFile(file).contains("Piano terra"));

    ProjectDocument back;
    const ProjectArchive::LoadResult r = load(file, back);
    ASSERT_TRUE(r.ok) << r.detail.toStdString();
    EXPECT_FALSE(r.plainXml);
    EXPECT_TRUE(r.missingPictures.isEmpty());
    EXPECT_EQ(resolved(back), resolved(doc));

    // Saving what was read gives the same archive content again.
    ASSERT_TRUE(ProjectArchive::save(file, back, "1.0.0").ok);
    ProjectDocument again;
    ASSERT_TRUE(load(file, again).ok);
    EXPECT_EQ(resolved(again), resolved(doc));
}

// One document is stored under a foreign password and then with none. The first opens only while
// the setting matches it; the second opens with the built-in password in force, so an entry that
// is not enciphered needs no setting.
TEST_F(ProjectArchiveTest, PasswordIsASettingAndPlainArchivesReadToo)
{
    const QByteArray xml = oneSheet("");
    ProjectDocument d;

    // Our archive under another password: refused with the reason.
    QString file = archive("other.cvp", {{"project.xml", xml}}, "not-ours");
    ProjectArchive::LoadResult r = load(file, d);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.detail.contains("password")) << r.detail.toStdString();
    // A refused open leaves no sheets behind, so the caller cannot mistake part of a document for
    // a project.
    EXPECT_TRUE(d.sheets.isEmpty());

    // The variable is looked up when the password is needed, not once at start: the same file that
    // was refused a moment ago opens right after this line, and clearing the variable brings back
    // a built-in password that is not empty.
    qputenv("CUSTOVAR_PROJECT_PASSWORD", "not-ours");
    EXPECT_EQ(ProjectArchive::projectArchivePassword(), "not-ours");
    EXPECT_TRUE(load(file, d).ok);
    qunsetenv("CUSTOVAR_PROJECT_PASSWORD");
    EXPECT_FALSE(ProjectArchive::projectArchivePassword().isEmpty());

    // The entry name is in capitals here, which shows that the document is found whatever the
    // letter case of its name.
    file = archive("plain.cvp", {{"PROJECT.XML", xml}}, {});
    r = load(file, d);
    EXPECT_TRUE(r.ok) << r.detail.toStdString();
    EXPECT_EQ(d.sheets.size(), 1);
}

TEST_F(ProjectArchiveTest, DamagedFilesGiveAReason)
{
    ASSERT_TRUE(ProjectArchive::save(path("good.cvp"), fullDocument()).ok);
    const QByteArray good = readFile(path("good.cvp"));
    struct Case
    {
        const char* what;
        QByteArray content;
        const char* detail;
    };
    // The detail tells two stages apart. Content that is neither a zip nor XML is refused as not
    // being a project file at all. The cut archives still begin with a zip header, so they are
    // taken for archives and fail later, when their directory at the end cannot be found.
    const Case cases[] = {
        {"text", "hello", "not a project file"},
        {"empty", "", "not a project file"},
        {"head only", good.left(30), "cannot be read"},
        {"half", good.left(good.size() / 2), "cannot be read"},
        {"no directory end", good.left(good.size() - 10), "cannot be read"},
        {"bad xml", "<project><sheets>", "not well-formed"},
    };
    for (const Case& c : cases) {
        // The document starts out filled, so finding it without sheets afterwards proves that a
        // failed open empties it and does not merely leave it alone.
        ProjectDocument d = fullDocument();
        const ProjectArchive::LoadResult r = load(writeFile("bad.cvp", c.content), d);
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_TRUE(r.detail.contains(QLatin1String(c.detail)))
            << c.what << ": " << r.detail.toStdString();
        EXPECT_TRUE(d.sheets.isEmpty()) << c.what;
    }
    ProjectDocument d;
    const ProjectArchive::LoadResult r = load(path("missing.cvp"), d);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.detail.contains("does not exist"));

    // An archive without the document.
    EXPECT_FALSE(
        load(archive("nodoc.cvp", {{"x.txt", "x"}}, ProjectArchive::projectArchivePassword()), d)
            .ok);
}

// Four references meet one stored picture. Two of them name it in different spellings, one names
// an entry the archive lacks and one climbs out of the folder. The project opens all the same, and
// the last two are listed as missing in the order the document names them.
TEST_F(ProjectArchiveTest, MissingAndUnsafePictureEntriesAreReportedNotFollowed)
{
    const QByteArray png = picture(Qt::red);
    const QByteArray xml = oneSheet(
        "<element kind='Image' name='imageW' index='1'><p n='DataFIELD' pic='1'>pictures/p0001.png"
        "</p></element><element kind='Image' name='imageW' index='2'><p n='DataFIELD' "
        "pic='1'>pictures/gone.png</p></element><element kind='Image' name='imageW' index='3'>"
        "<p n='DataFIELD' pic='1'>../escape.png</p></element><background "
        "picture='PICTURES\\P0001.PNG'/>");
    const QString file = archive("pics.cvp", {{"project.xml", xml}, {"pictures/p0001.png", png}},
                                 ProjectArchive::projectArchivePassword());
    ProjectDocument d;
    const ProjectArchive::LoadResult r = load(file, d);
    ASSERT_TRUE(r.ok) << r.detail.toStdString();
    EXPECT_EQ(r.missingPictures, QStringList({"pictures/gone.png", "../escape.png"}));
    const ProjectSheet& s = d.sheets[0];
    EXPECT_EQ(d.pictureBytes(s.elements[0].properties[0].picture), png);
    // An unresolved reference still has its place in the picture pool, marked as not loaded, so
    // the element keeps a valid picture number to look up.
    EXPECT_FALSE(d.pictures.at(s.elements[1].properties[0].picture)->loaded);
    // The background names the same entry in another spelling: one picture.
    EXPECT_EQ(s.background.picture, s.elements[0].properties[0].picture);
}

// The document is read in place; a picture that names it still gets the
// bytes the archive holds.
TEST_F(ProjectArchiveTest, APictureNamedLikeTheDocumentIsTheDocumentAsStored)
{
    // The picture name differs from the entry name in letter case only, so it resolves to the
    // document entry itself. The bytes expected are the XML as it was stored, although it is no
    // picture.
    const QByteArray xml =
        oneSheet("<element kind='Image' name='imageW' index='1'><p n='DataFIELD' pic='1'>"
                 "Project.XML</p></element>");
    const QString file =
        archive("itself.cvp", {{"project.xml", xml}}, ProjectArchive::projectArchivePassword());
    ProjectDocument d;
    const ProjectArchive::LoadResult r = load(file, d);
    ASSERT_TRUE(r.ok) << r.detail.toStdString();
    EXPECT_TRUE(r.missingPictures.isEmpty());
    ASSERT_EQ(d.sheets.size(), 1);
    ASSERT_EQ(d.sheets[0].elements.size(), 1);
    EXPECT_EQ(d.pictureBytes(d.sheets[0].elements[0].properties[0].picture), xml);
}

TEST_F(ProjectArchiveTest, ClimbingEntryNamesInAForeignArchiveAreNeverRead)
{
    // A foreign zip whose entry really is named "../escape.png".
    const QString file = path("foreign.cvp");
    {
        ZipArchive::Writer w(file);
        ASSERT_TRUE(w.add("project.xml",
                          oneSheet("<element kind='Image' name='imageW' index='1'><p n='DataFIELD' "
                                   "pic='1'>../ape.png</p></element>"),
                          ProjectArchive::projectArchivePassword()));
        ASSERT_TRUE(
            w.add("escape.png", picture(Qt::red), ProjectArchive::projectArchivePassword()));
        ASSERT_TRUE(w.commit().ok);
        // The writer is given a harmless name of ten characters first and the bytes are changed
        // afterwards, which makes the test independent of what names the writer accepts.
        QByteArray raw = readFile(file);
        // Rename the entry in place in both headers, keeping its length.
        ASSERT_EQ(raw.count("escape.png"), 2);
        // A zip holds each name twice, in the entry's own header and in the directory at the end.
        // Both spellings are ten characters long, so the name lengths and the offsets recorded in
        // the archive still hold; a longer name would damage it and the open would fail for
        // another reason.
        raw.replace("escape.png", "../ape.png");
        // The file is closed, and its buffer written out, when f goes out of scope at the end of
        // this block. The load must stay after it.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(raw);
    }
    ProjectDocument d;
    const ProjectArchive::LoadResult r = load(file, d);
    ASSERT_TRUE(r.ok) << r.detail.toStdString();
    EXPECT_FALSE(d.pictures.at(0)->loaded);
    EXPECT_EQ(r.missingPictures, QStringList({"../ape.png"}));
    EXPECT_FALSE(QFileInfo::exists(path("ape.png")));
}

TEST_F(ProjectArchiveTest, PlainXmlProjectIsRecognisedByItsContent)
{
    // A byte order mark, a line end and two blanks stand before the XML, so recognising the file
    // by its very first character would fail. The name ends in .cvp as an archive's does, so the
    // extension does not help either.
    const QByteArray xml = "\xEF\xBB\xBF\r\n  " + ProjectWriter::toXml(fullDocument());
    const QString file = writeFile("old.cvp", xml);
    EXPECT_EQ(ProjectArchive::sniff(file), ProjectArchive::FileKind::PlainXml);
    ProjectDocument d;
    const ProjectArchive::LoadResult r = load(file, d);
    ASSERT_TRUE(r.ok) << r.detail.toStdString();
    EXPECT_TRUE(r.plainXml);
    // A plain document carries no pictures: every reference is missing.
    EXPECT_EQ(r.missingPictures.size(), 4);
    EXPECT_EQ(d.sheets.size(), 2);
}

TEST_F(ProjectArchiveTest, FailedSaveLeavesThePreviousFile)
{
    const QString file = path("docs/Casa.cvp");
    ASSERT_TRUE(ProjectArchive::save(file, fullDocument()).ok);
    const QByteArray before = readFile(file);

    // A picture the writer must refuse is impossible to produce; a target
    // that cannot be replaced is not: a folder of that name.
    const QString blocked = path("docs/Blocked.cvp");
    // A file cannot be renamed over a folder, and the subfolder keeps this one from being removed
    // as an empty one. The save can therefore do its work up to the last step and must then clean
    // up after itself.
    QDir().mkpath(blocked + "/inside");
    const ProjectArchive::SaveResult s = ProjectArchive::save(blocked, fullDocument());
    EXPECT_FALSE(s.ok);
    EXPECT_FALSE(s.detail.isEmpty());
    EXPECT_TRUE(QFileInfo(blocked).isDir());
    EXPECT_EQ(filesIn(path("docs")), QStringList({"Casa.cvp"})); // no temporary file left
    EXPECT_EQ(readFile(file), before);

    EXPECT_FALSE(ProjectArchive::save("", fullDocument()).ok);
}

TEST_F(ProjectArchiveTest, EntriesTheDocumentDoesNotNameAreNeverInflated)
{
    // Three and eight entries of 500 MB of zeros beside a document of one
    // label and one picture.
    const QByteArray png = picture(Qt::red);
    // Three entries come to 1,500 MB and eight to 4,000 MB. The memory allowed below is 300 MB,
    // less than a single entry, so inflating even one of them would fail the test, and the
    // allowance does not grow with their number.
    for (int count : {3, 8}) {
        const QString file = zerosArchive(QStringLiteral("bomb%1.cvp").arg(count),
                                          labelAndPicture(), png, zeroPictures(2, count, 500 * MB));
        EXPECT_LT(QFileInfo(file).size(), 5 * MB);
        ProjectDocument d;
        qint64 peak = 0;
        ProjectArchive::LoadResult r;
        {
            // Built just before the open so that what the test took earlier does not count, and
            // asked for the peak while it still exists.
            const MemoryUse memory;
            r = load(file, d);
            peak = memory.peakAbove();
        }
        ASSERT_TRUE(r.ok) << count << ": " << r.detail.toStdString();
        EXPECT_TRUE(r.missingPictures.isEmpty());
        ASSERT_EQ(d.sheets.size(), 1);
        ASSERT_EQ(d.sheets[0].elements.size(), 2);
        EXPECT_EQ(d.pictureBytes(d.sheets[0].elements[1].properties[0].picture), png);
        std::printf("%d entries of zeros: %lld MB at most\n", count, peak / MB);
        if (MemoryUse::measurable()) {
            EXPECT_LT(peak, 300 * MB) << count << " entries: " << peak / MB << " MB";
        }
    }
}

// A document of 250 MB of blanks (the most a document may be is 256 MB),
// wherever the blanks stand: the open holds the document once, not a copy
// of it for each step of the reading, also where they stand in a comment, a
// quoted value or a text that the reading passes over.
TEST_F(ProjectArchiveTest, ADocumentOfBlanksIsReadHoldingItOnce)
{
    // Six megabytes below the largest document allowed, so the open must accept it.
    constexpr qint64 kBlanks = 250 * MB;
    const struct
    {
        const char* where;
        const char* before; // the document up to the blanks
        const char* after;  // and after them
        // Line ends and spaces are tried apart in quoted values, where XML treats a line end as
        // something to be replaced by a space; a value of spaces alone needs no such change.
        bool lineEnds = true; // half of the blanks line feeds; else spaces only
        // Stays empty for the documents without a nomeprj element. Where a comment or a processing
        // instruction splits its text, the part before it is what counts: Ab, the blanks, then cd
        // is read as Ab.
        const char* name = "";  // the project's name as read
    } cases[] = {
        {"between the settings", "<project format='1'><nomeprj>Blank</nomeprj>",
         "<sheets><sheet id='1' nome='S'><element kind='Label' name='LabelW' index='1'><p "
         "n='Caption'>Hall</p></element></sheet></sheets></project>",
         true, "Blank"},
        {"in a sheet's start tag", "<project format='1'><sheets><sheet id='1'",
         "nome='S'><element kind='Label' name='LabelW' index='1'><p n='Caption'>Hall</p>"
         "</element></sheet></sheets></project>"},
        {"between a sheet's elements",
         "<project format='1'><sheets><sheet id='1' nome='S'><element kind='Label' "
         "name='LabelW' index='2'/>",
         "<element kind='Label' name='LabelW' index='1'><p n='Caption'>Hall</p></element>"
         "</sheet></sheets></project>"},
        {"between an element's properties",
         "<project format='1'><sheets><sheet id='1' nome='S'><element kind='Label' "
         "name='LabelW' index='1'><p n='Left'>10</p>",
         "<p n='Caption'>Hall</p></element></sheet></sheets></project>"},
        {"in an element's start tag",
         "<project format='1'><sheets><sheet id='1' nome='S'><element kind='Label'",
         "name='LabelW' index='1'><p n='Caption'>Hall</p></element></sheet></sheets></project>"},
        {"in an element's start tag with a reference",
         "<project format='1'><sheets><sheet id='1' nome='S'><element kind='Label'",
         "name='Label&#87;' index='1'><p n='Caption'>Hall</p></element></sheet></sheets>"
         "</project>"},
        {"after the document",
         "<project format='1'><sheets><sheet id='1' nome='S'><element kind='Label' "
         "name='LabelW' index='1'><p n='Caption'>Hall</p></element></sheet></sheets></project>",
         ""},
        {"in a value of an element's start tag",
         "<project format='1'><sheets><sheet id='1' nome='S'><element kind='Label' note='",
         "' name='LabelW' index='1'><p n='Caption'>Hall</p></element></sheet></sheets>"
         "</project>"},
        {"in a value of an element's start tag, spaces only",
         "<project format='1'><sheets><sheet id='1' nome='S'><element kind='Label' note='",
         "' name='LabelW' index='1'><p n='Caption'>Hall</p></element></sheet></sheets>"
         "</project>",
         false},
        {"in a value of the project's start tag", "<project format='1' note=\"",
         "\"><sheets><sheet id='1' nome='S'><element kind='Label' name='LabelW' index='1'><p "
         "n='Caption'>Hall</p></element></sheet></sheets></project>"},
        {"in a value of a sheet's start tag", "<project format='1'><sheets><sheet id='1' note='",
         "' nome='S'><element kind='Label' name='LabelW' index='1'><p n='Caption'>Hall</p>"
         "</element></sheet></sheets></project>"},
        {"in a value of a sheet's start tag, spaces only",
         "<project format='1'><sheets><sheet id='1' note='",
         "' nome='S'><element kind='Label' name='LabelW' index='1'><p n='Caption'>Hall</p>"
         "</element></sheet></sheets></project>",
         false},
        {"in a comment before the root", "<!--",
         "--><project format='1'><sheets><sheet id='1' nome='S'><element kind='Label' "
         "name='LabelW' index='1'><p n='Caption'>Hall</p></element></sheet></sheets></project>"},
        {"in a comment among the root's children", "<project format='1'><nomeprj>Ab<!--",
         "-->cd</nomeprj><sheets><sheet id='1' nome='S'><element kind='Label' name='LabelW' "
         "index='1'><p n='Caption'>Hall</p></element></sheet></sheets></project>",
         true, "Ab"},
        {"in a comment between a sheet's elements",
         "<project format='1'><sheets><sheet id='1' nome='S'><!--",
         "--><element kind='Label' name='LabelW' index='1'><p n='Caption'>Hall</p></element>"
         "</sheet></sheets></project>"},
        {"in the text of a setting the reading passes over",
         "<project format='1'><note>Blank",
         "blank</note><sheets><sheet id='1' nome='S'><element kind='Label' name='LabelW' "
         "index='1'><p n='Caption'>Hall</p></element></sheet></sheets></project>"},
        {"in character data", "<project format='1'><note><![CDATA[",
         "]]></note><sheets><sheet id='1' nome='S'><element kind='Label' name='LabelW' "
         "index='1'><p n='Caption'>Hall</p></element></sheet></sheets></project>"},
        {"in a processing instruction", "<project format='1'><nomeprj>Ab<?note ",
         "?>cd</nomeprj><sheets><sheet id='1' nome='S'><element kind='Label' name='LabelW' "
         "index='1'><p n='Caption'>Hall</p></element></sheet></sheets></project>",
         true, "Ab"},
        {"in a document type declaration", "<!DOCTYPE project [<!-- ",
         " -->]><project format='1'><sheets><sheet id='1' nome='S'><element kind='Label' "
         "name='LabelW' index='1'><p n='Caption'>Hall</p></element></sheet></sheets></project>"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        const QString file = path(QStringLiteral("blanks%1.cvp").arg(++n));
        qint64 documentBytes = 0;
        {
            // The block releases the 250 MB array before the measurement starts. Kept alive, it
            // would hold memory through the open and blur the figure for the single copy allowed.
            QByteArray xml;
            xml.reserve(kBlanks + 1024);
            xml += c.before;
            xml.append(c.lineEnds ? kBlanks / 2 : kBlanks, ' ');
            // The second half is the total less the first, so the two add up to kBlanks even for
            // an odd number.
            xml.append(c.lineEnds ? kBlanks - kBlanks / 2 : 0, '\n');
            xml += c.after;
            documentBytes = xml.size();
            ASSERT_NO_FATAL_FAILURE(documentArchive(file, xml));
        }
        // Blanks compress to almost nothing; the small file shows that the memory measured comes
        // from the document and not from the archive.
        EXPECT_LT(QFileInfo(file).size(), 1 * MB);
        ProjectDocument d;
        ProjectArchive::LoadResult r;
        qint64 peak = 0;
        {
            const MemoryUse memory;
            r = load(file, d);
            peak = memory.peakAbove();
        }
        ASSERT_TRUE(r.ok) << r.detail.toStdString();
        EXPECT_TRUE(r.read.problems.isEmpty()) << r.read.problems.join('\n').toStdString();
        ASSERT_EQ(d.sheets.size(), 1);
        ASSERT_FALSE(d.sheets[0].elements.isEmpty());
        // The last element is taken because one case has a label of index 2 before the blanks. The
        // label looked for follows it there, which shows that reading went on correctly past them.
        const ProjectElement& label = d.sheets[0].elements.last();
        EXPECT_EQ(label.name, "LabelW");
        EXPECT_EQ(label.index, 1);
        ASSERT_TRUE(label.property("Caption"));
        EXPECT_EQ(label.property("Caption")->value, "Hall");
        EXPECT_EQ(d.settings.nomeprj, c.name);
        std::printf("blanks %s: a document of %lld MB: %lld MB at most\n", c.where,
                    documentBytes / MB, peak / MB);
        if (MemoryUse::measurable()) {
            // About 314 MB are allowed for a document of 250 MB. A second full copy would need 500
            // MB and fail.
            EXPECT_LT(peak, documentBytes + 64 * MB) << peak / MB << " MB";
        }
    }
}

TEST_F(ProjectArchiveTest, AnArchivePastItsBoundsIsRefusedNamingTheEntry)
{
    const QByteArray png = picture(Qt::red);
    struct Case
    {
        const char* what;
        QString file;
        const char* named;
        bool measured;
    };
    // Pictures each within their bound that together pass the project's; a
    // document larger than a document may be.
    const Case cases[] = {
        {"together",
         zerosArchive(
             "together.cvp",
             labelAndPicture({"pictures/p0002.png", "pictures/p0003.png", "pictures/p0004.png",
                              "pictures/p0005.png", "pictures/p0006.png"}),
             png, zeroPictures(2, 5, 120 * MB)),
         "larger than 512 MB together (at pictures/p0006.png)", false},
        {"document", zerosArchive("document.cvp", {}, png, {{"PROJECT.XML", 400 * MB}}),
         "The document PROJECT.XML in the project is larger than 256 MB", true},
    };
    for (const Case& c : cases) {
        // Filled beforehand, so that the empty sheet list below can only come from the refused
        // open.
        ProjectDocument d = fullDocument();
        qint64 peak = 0;
        ProjectArchive::LoadResult r;
        {
            const MemoryUse memory;
            r = load(c.file, d);
            peak = memory.peakAbove();
        }
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_TRUE(r.detail.contains(QLatin1String(c.named)))
            << c.what << ": " << r.detail.toStdString();
        EXPECT_TRUE(d.sheets.isEmpty()) << c.what;
        if (c.measured && MemoryUse::measurable()) {
            EXPECT_LT(peak, 300 * MB) << c.what << ": " << peak / MB << " MB";
        }
    }
}

// One picture larger than a picture may be is damaged: the project opens
// without it, with the pictures beside it. (The unzip layer reads no more of
// an entry than its headers give, so what they claim decides.)
TEST_F(ProjectArchiveTest, APicturePastItsBoundIsDamagedAndTheProjectOpens)
{
    const QByteArray png = picture(Qt::red);
    const QByteArray password = ProjectArchive::projectArchivePassword();
    const QByteArray xml = labelAndPicture({"pictures/p0002.png", "pictures/p0003.png"});
    // A 40 x 40 picture and a megabyte after it, whose headers both say
    // 2,147,483,647 bytes.
    const QString claims = path("claims.cvp");
    {
        ZipArchive::Writer w(claims);
        w.add("project.xml", xml, password);
        w.add("pictures/p0001.png", png, password, 0);
        w.add("pictures/p0002.png", picture(Qt::blue, "PNG", 40) + QByteArray(MB, '\0'), password);
        w.add("pictures/p0003.png", picture(Qt::green), password, 0);
        ASSERT_TRUE(w.commit().ok);
        QByteArray raw = readFile(claims);
        const QByteArray entry = "pictures/p0002.png";
        // Each place where the name stands is examined, and the signature before it tells which
        // header it belongs to. In an entry's own header the name starts at byte 30 and the
        // uncompressed size at byte 22; in the directory these are 46 and 24. Both must be
        // changed, in the little-endian order of the format, so that the two headers agree on the
        // false size.
        for (qsizetype at = raw.indexOf(entry); at >= 0; at = raw.indexOf(entry, at + 1)) {
            if (at >= 30 && raw.mid(at - 30, 4) == "PK\x03\x04")
                qToLittleEndian(quint32(2147483647), raw.data() + at - 30 + 22);
            if (at >= 46 && raw.mid(at - 46, 4) == "PK\x01\x02")
                qToLittleEndian(quint32(2147483647), raw.data() + at - 46 + 24);
        }
        QFile out(claims);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_EQ(out.write(raw), raw.size());
    }
    const struct
    {
        const char* what;
        QString file;
    } cases[] = {
        {"its headers claim 2,147,483,647 bytes", claims},
        {"its headers say 500 MB",
         zerosArchive("honest.cvp", xml, png,
                      {{"pictures/p0002.png", 500 * MB}, {"pictures/p0003.png", 3 * MB}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProjectDocument d;
        qint64 peak = 0;
        ProjectArchive::LoadResult r;
        {
            const MemoryUse memory;
            r = load(c.file, d);
            peak = memory.peakAbove();
        }
        ASSERT_TRUE(r.ok) << r.detail.toStdString();
        EXPECT_EQ(r.damagedPictures, QStringList({"pictures/p0002.png"}));
        EXPECT_TRUE(r.missingPictures.isEmpty());
        ASSERT_EQ(d.sheets.size(), 1);
        ASSERT_EQ(d.sheets[0].elements.size(), 4);
        // Takes the element's place on the sheet, not its index: 0 is the label, 1 to 3 are the
        // pictures p0001.png to p0003.png. Element 2 shows nothing while its neighbours on both
        // sides keep their bytes.
        const auto shown = [&d](int element) {
            return d.pictureBytes(d.sheets[0].elements[element].properties[0].picture);
        };
        EXPECT_EQ(shown(1), png);
        EXPECT_TRUE(shown(2).isEmpty());
        EXPECT_FALSE(shown(3).isEmpty());
        if (MemoryUse::measurable()) {
            EXPECT_LT(peak, 300 * MB) << peak / MB << " MB";
        }
    }
}

TEST_F(ProjectArchiveTest, ASaveTheOpenWouldRefuseIsNotWrittenAndTheEarlierFileStays)
{
    // Bounds of a few megabytes stand for the program's; the save and the
    // open keep to the same ones.
    ProjectArchive::Bounds bounds;
    bounds.picture = 1 * MB;
    bounds.pictures = 3 * MB;
    bounds.document = 1 * MB;
    qint64 samples = 0; // what the pictures of the sample take
    const ProjectDocument sample = fullDocument();
    // The sample's own pictures count towards the common bound, so their total is needed to hit
    // that bound exactly in the cases below.
    for (const PicturePool::Entry& e : sample.pictures.entries())
        samples += e.bytes.size();
    // The sample with pictures of these sizes on sheet "Piano terra" and a
    // label of that many characters.
    auto withPictures = [](const QList<qint64>& sizes, qint64 caption = 0) {
        ProjectDocument d = fullDocument();
        ProjectSheet& sheet = d.sheets[1];
        for (int i = 0; i < sizes.size(); ++i) {
            ProjectElement e;
            e.kind = QStringLiteral("Image");
            e.name = QStringLiteral("imageW");
            // Counting from 10 makes the second added picture imageW 11, the name the message
            // about the oversized picture must give.
            e.index = 10 + i;
            // Every picture is filled with a letter of its own, so no two of them have the same
            // bytes.
            e.setPicture(QStringLiteral("DataFIELD"),
                         d.pictures.add(QByteArray(sizes[i], char('a' + i))));
            sheet.elements.append(e);
        }
        if (caption > 0) {
            ProjectElement e;
            e.kind = QStringLiteral("Label");
            e.name = QStringLiteral("LabelW");
            e.index = 9;
            e.setProperty(QStringLiteral("Caption"), QString(caption, QLatin1Char('x')));
            sheet.elements.append(e);
        }
        return d;
    };
    const QString file = path("docs/Casa.cvp");
    ASSERT_TRUE(ProjectArchive::save(file, fullDocument(), "1.0.0", bounds).ok);
    const QByteArray before = readFile(file);

    struct Case
    {
        const char* what;
        ProjectDocument doc;
        const char* told; // nullptr: saved, and it opens again
    };
    // Two full pictures, a third of MB - samples + 1 bytes and the sample's own come to 3 MB and
    // one byte; without the extra byte they are exactly 3 MB and are saved. The caption of a
    // million characters also passes the text bound, yet the document's bound is the one told. The
    // refused cases must stand before the saved ones, because a successful save replaces the file
    // that before is compared with.
    const Case cases[] = {
        {"a picture past its bound", withPictures({MB, MB + 1}),
         "The picture of element imageW 11 of sheet \"Piano terra\" is larger than 1 MB"},
        {"pictures together past theirs", withPictures({MB, MB, MB - samples + 1}),
         "The pictures of the project are larger than 3 MB together"},
        {"a document past its bound", withPictures({}, MB),
         "The document of the project is larger than 1 MB"},
        {"a text past its bound", withPictures({}, TextBounds::DrawnText + 1),
         "The Caption of element LabelW 9 of sheet \"Piano terra\" holds more than 65535 "
         "characters"},
        {"each at its bound", withPictures({MB, MB, MB - samples}), nullptr},
        {"a text at its bound", withPictures({}, TextBounds::DrawnText), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ProjectArchive::SaveResult s = ProjectArchive::save(file, c.doc, "1.0.0", bounds);
        if (!c.told) {
            ASSERT_TRUE(s.ok) << s.detail.toStdString();
            ProjectDocument back;
            // The same bounds are passed to the open, so a document exactly at its limits is shown
            // to pass both ways.
            const ProjectArchive::LoadResult r = ProjectArchive::load(file, limits(), back, bounds);
            ASSERT_TRUE(r.ok) << r.detail.toStdString();
            EXPECT_EQ(resolved(back), resolved(c.doc));
            continue;
        }
        EXPECT_FALSE(s.ok);
        EXPECT_TRUE(s.detail.contains(QLatin1String(c.told))) << s.detail.toStdString();
        // Compared inside EXPECT_TRUE so that a failure prints this short message and not the
        // bytes of two archives.
        EXPECT_TRUE(readFile(file) == before) << "the earlier file was replaced";
        EXPECT_EQ(filesIn(path("docs")), QStringList({"Casa.cvp"})); // no temporary file left
    }
}

TEST_F(ProjectArchiveTest, OnlyRegularFilesAreOpenedAndNoneIsWaitedFor)
{
    // Opening a pipe to read normally blocks until someone opens it to write, so an open that does
    // not look at the type of file first would hang here.
    const NamedPipe pipe(path("pipe.cvp"));
    ASSERT_TRUE(pipe.made());
    ASSERT_TRUE(QDir().mkpath(path("folder.cvp")));
    ASSERT_EQ(::symlink(QFile::encodeName(pipe.path()).constData(),
                        QFile::encodeName(path("link.cvp")).constData()),
              0);
    // The content begins like a zip, so the refusal can only be about the permissions and not
    // about what the file holds.
    const QString locked = writeFile("locked.cvp", "PK\3\4");
    ASSERT_TRUE(QFile::setPermissions(locked, {}));
    const bool root = ::geteuid() == 0; // reads whatever the permissions say
    struct Case
    {
        QString file;
        QString detail;
    };
    // The link is reported under its own path but with the type of what it points to. The memory
    // file counts as a regular file, so it passes the check of the type and fails at the first
    // read, address 0 not being mapped.
    const QList<Case> cases = {
        {pipe.path(), "The file " + pipe.path() + " is not a project file: it is a named pipe."},
        {path("link.cvp"),
         "The file " + path("link.cvp") + " is not a project file: it is a named pipe."},
        {path("folder.cvp"),
         "The file " + path("folder.cvp") + " is not a project file: it is a folder."},
        {"/dev/null", "The file /dev/null is not a project file: it is a device."},
        // A regular file whose first byte cannot be read.
        {"/proc/self/mem", "The file /proc/self/mem cannot be read: Input/output error."},
    };
    for (const Case& c : cases) {
        ProjectDocument d = fullDocument();
        ProjectArchive::LoadResult r;
        bool waited = false;
        {
            // The guard frees an open that is stuck on the pipe, so a failure shows up as waited
            // being true instead of a test that never ends.
            const NamedPipe::Guard guard(pipe);
            r = load(c.file, d);
            waited = guard.released();
        }
        EXPECT_FALSE(waited) << c.file.toStdString();
        EXPECT_FALSE(r.ok) << c.file.toStdString();
        EXPECT_EQ(r.detail.toStdString(), c.detail.toStdString());
        EXPECT_TRUE(d.sheets.isEmpty());
    }
    if (!root) {
        ProjectDocument d;
        const ProjectArchive::LoadResult r = load(locked, d);
        EXPECT_EQ(r.detail.toStdString(),
                  ("The file " + locked + " cannot be read: Permission denied.").toStdString());
    }
}

// A million labels on one sheet, which takes 30, and a million elements of a
// kind the program does not have: what is left out is never built, and what
// was read for it is given back; the message lists a hundred and counts the
// rest.
TEST_F(ProjectArchiveTest, ElementsPastTheirKindsLimitAreNeverBuilt)
{
    const struct
    {
        const char* kind;
        const char* array;
        int kept;
        qsizetype problems;
    } cases[] = {{"Label", "LabelW", 30, 0}, {"Gadget", "GadgetW", 0, 101}};
    // Labels over the limit raise a flag and add no messages, so their problem count is 0. Each
    // unknown Gadget is a problem of its own: 100 are listed and one closing line counts the other
    // 999,900, which makes 101.
    for (const auto& c : cases) {
        const QString file = path(QStringLiteral("%1.cvp").arg(c.kind));
        qint64 documentBytes = 0;
        {
            QByteArray body;
            // Reserved at once, since growing to this size step by step would copy the text again
            // and again.
            body.reserve(120 * 1000 * 1000);
            for (int i = 1; i <= 1000000; ++i) {
                const QByteArray n = QByteArray::number(i);
                body += QByteArray("<element kind=\"") + c.kind + "\" name=\"" + c.array +
                        "\" index=\"" + n + "\" layer=\"0\"><p n=\"Caption\">Label " + n +
                        "</p><p n=\"Left\">" + n + "</p></element>\n";
            }
            // An image follows the million elements. Finding it last on the sheet shows that
            // reading continues after elements are left out, and it is the one added to c.kept in
            // the size checked below.
            const QByteArray xml = oneSheet(body + "<element kind='Image' name='imageW' index='1'>"
                                                   "<p n='Caption'>Last</p></element>");
            documentBytes = xml.size();
            ASSERT_NO_FATAL_FAILURE(documentArchive(file, xml));
        }
        ProjectDocument d;
        ProjectArchive::LoadResult r;
        qint64 peak = 0, kept = 0;
        {
            const MemoryUse memory;
            r = load(file, d);
            peak = memory.peakAbove();
            // Read while d and r are still alive, so it counts what an open project goes on
            // holding after the text of the document has been released.
            kept = memory.residentAbove();
        }
        ASSERT_TRUE(r.ok) << c.kind << ": " << r.detail.toStdString();
        EXPECT_EQ(r.read.elementsBeyondLimit, c.kept > 0) << c.kind;
        ASSERT_EQ(d.sheets.size(), 1);
        ASSERT_EQ(d.sheets[0].elements.size(), c.kept + 1) << c.kind;
        if (c.kept > 0) {
            // Those kept are the first ones in document order: element 29, counted from 0, is the
            // label numbered 30.
            EXPECT_EQ(d.sheets[0].elements[c.kept - 1].property("Caption")->value, "Label 30");
        }
        EXPECT_EQ(d.sheets[0].elements.last().property("Caption")->value, "Last");
        ASSERT_EQ(r.read.problems.size(), c.problems) << c.kind;
        if (c.problems > 0) {
            EXPECT_EQ(r.read.problems.last(), "... and 999900 more.");
        }
        std::printf("%s: a document of %lld MB: %lld MB at most, %lld MB kept\n", c.kind,
                    documentBytes / MB, peak / MB, kept / MB);
        if (MemoryUse::measurable()) {
            // The document itself is read whole; what is made of it stays small.
            EXPECT_LT(peak, documentBytes + 64 * MB) << c.kind << ": " << peak / MB << " MB";
            // The document text runs to many times this figure, so holding on to it, or to the
            // elements left out, would show here.
            EXPECT_LT(kept, 16 * MB) << c.kind << ": " << kept / MB << " MB";
        }
    }
}
