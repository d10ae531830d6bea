#include "project/ProjectArchive.h"
#include "project/ProjectWriter.h"
#include "platform/ZipArchive.h"
#include "tests/common/TestEnv.h"
#include "tests/project/ProjectSamples.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace ProjectSamples;

namespace {

class ProjectArchiveTest : public TestHome
{
protected:
    void SetUp() override
    {
        TestHome::SetUp();
        qunsetenv("CUSTOVAR_PROJECT_PASSWORD");
    }
    void TearDown() override
    {
        qunsetenv("CUSTOVAR_PROJECT_PASSWORD");
        TestHome::TearDown();
    }
    ProjectArchive::LoadResult load(const QString& file, ProjectDocument& out)
    {
        return ProjectArchive::load(file, limits(), out);
    }
    // An archive of our own making: entries and their password.
    QString archive(const QString& rel, const QList<QPair<QString, QByteArray>>& entries,
                    const QByteArray& password)
    {
        const QString file = path(rel);
        ZipArchive::Writer w(file);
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
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }
};

} // namespace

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
    EXPECT_EQ(names, QStringList({"project.xml", "pictures/p0001.png", "pictures/p0002.gif",
                                  "pictures/p0003.jpg", "pictures/p0004.bmp"}));
    // Only the temporary file's rename touched the folder.
    EXPECT_EQ(filesIn(path("docs")), QStringList({"Casa.cvp"}));
    // Nothing of the document can be read without the password.
    QByteArray raw;
    EXPECT_FALSE(ZipArchive::readEntry(file, "project.xml", raw).ok);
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

TEST_F(ProjectArchiveTest, PasswordIsASettingAndPlainArchivesReadToo)
{
    const QByteArray xml = oneSheet("");
    ProjectDocument d;

    // Our archive under another password: refused with the reason.
    QString file = archive("other.cvp", {{"project.xml", xml}}, "not-ours");
    ProjectArchive::LoadResult r = load(file, d);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.detail.contains("password")) << r.detail.toStdString();
    EXPECT_TRUE(d.sheets.isEmpty());

    qputenv("CUSTOVAR_PROJECT_PASSWORD", "not-ours");
    EXPECT_EQ(ProjectArchive::projectArchivePassword(), "not-ours");
    EXPECT_TRUE(load(file, d).ok);
    qunsetenv("CUSTOVAR_PROJECT_PASSWORD");
    EXPECT_FALSE(ProjectArchive::projectArchivePassword().isEmpty());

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
    const Case cases[] = {
        {"text", "hello", "not a project file"},
        {"empty", "", "not a project file"},
        {"head only", good.left(30), "cannot be read"},
        {"half", good.left(good.size() / 2), "cannot be read"},
        {"no directory end", good.left(good.size() - 10), "cannot be read"},
        {"bad xml", "<project><sheets>", "not well-formed"},
    };
    for (const Case& c : cases) {
        ProjectDocument d = fullDocument();
        const ProjectArchive::LoadResult r = load(writeFile("bad.cvp", c.content), d);
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_TRUE(r.detail.contains(QLatin1String(c.detail))) << c.what << ": "
                                                                 << r.detail.toStdString();
        EXPECT_TRUE(d.sheets.isEmpty()) << c.what;
    }
    ProjectDocument d;
    const ProjectArchive::LoadResult r = load(path("missing.cvp"), d);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.detail.contains("does not exist"));

    // An archive without the document.
    EXPECT_FALSE(load(archive("nodoc.cvp", {{"x.txt", "x"}},
                              ProjectArchive::projectArchivePassword()),
                      d)
                     .ok);
}

TEST_F(ProjectArchiveTest, MissingAndUnsafePictureEntriesAreReportedNotFollowed)
{
    const QByteArray png = picture(Qt::red);
    const QByteArray xml = oneSheet(
        "<element kind='Image' name='imageW' index='1'><p n='DataFIELD' pic='1'>pictures/p0001.png"
        "</p></element><element kind='Image' name='imageW' index='2'><p n='DataFIELD' "
        "pic='1'>pictures/gone.png</p></element><element kind='Image' name='imageW' index='3'>"
        "<p n='DataFIELD' pic='1'>../escape.png</p></element><background picture='PICTURES\\P0001.PNG'/>");
    const QString file = archive("pics.cvp",
                                 {{"project.xml", xml}, {"pictures/p0001.png", png}},
                                 ProjectArchive::projectArchivePassword());
    ProjectDocument d;
    const ProjectArchive::LoadResult r = load(file, d);
    ASSERT_TRUE(r.ok) << r.detail.toStdString();
    EXPECT_EQ(r.missingPictures, QStringList({"pictures/gone.png", "../escape.png"}));
    const ProjectSheet& s = d.sheets[0];
    EXPECT_EQ(d.pictureBytes(s.elements[0].properties[0].picture), png);
    EXPECT_FALSE(d.pictures.at(s.elements[1].properties[0].picture)->loaded);
    // The background names the same entry in another spelling: one picture.
    EXPECT_EQ(s.background.picture, s.elements[0].properties[0].picture);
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
        ASSERT_TRUE(w.add("escape.png", picture(Qt::red), ProjectArchive::projectArchivePassword()));
        ASSERT_TRUE(w.commit().ok);
        QByteArray raw = readFile(file);
        // Rename the entry in place in both headers, keeping its length.
        ASSERT_EQ(raw.count("escape.png"), 2);
        raw.replace("escape.png", "../ape.png");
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
    QDir().mkpath(blocked + "/inside");
    const ProjectArchive::SaveResult s = ProjectArchive::save(blocked, fullDocument());
    EXPECT_FALSE(s.ok);
    EXPECT_FALSE(s.detail.isEmpty());
    EXPECT_TRUE(QFileInfo(blocked).isDir());
    EXPECT_EQ(filesIn(path("docs")), QStringList({"Casa.cvp"})); // no temporary file left
    EXPECT_EQ(readFile(file), before);

    EXPECT_FALSE(ProjectArchive::save("", fullDocument()).ok);
}
