/*
 * Checks how the settings travel between the INI file and the shared AppState. LoadINIGenerale
 * reads the values, replaces those that break a rule and writes defaults back, so several tests
 * load twice or read the file afterwards. The recent file list and the state kept by Qt's own
 * dialogs are checked in the same way. Each test starts from a fresh program state made in SetUp.
 */
#include "app/AppState.h"
#include "app/Settings.h"
#include "platform/IniFile.h"
#include "tests/common/TestEnv.h"

#include <QColorDialog>
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>

class SettingsTest : public TestHome
{
protected:
    void SetUp() override
    {
        // The base class goes first: it prepares the test's home, and startProgramCore then builds
        // the program's folders and the INI path that ini() returns.
        TestHome::SetUp();
        startProgramCore();
    }
    QString ini() const { return gl().glIniFile; }
};

TEST_F(SettingsTest, DefaultsAndWriteBacksOnFirstStart)
{
    QString unzipped;
    // The callback receives the name of the skin to unpack, here the default, because the INI file
    // holds none yet.
    Settings::LoadINIGenerale(gl(), [&](const QString& s) { unzipped = s; });
    const AppState& st = gl();
    EXPECT_TRUE(st.glShowGrid);
    EXPECT_EQ(st.glGridStep, 5);
    EXPECT_EQ(st.glDefaultAreaW, 1500);
    EXPECT_EQ(st.glDefaultAreaType, 6);
    EXPECT_EQ(st.glMovieFolder, st.glDataFolder + "/movie");
    EXPECT_EQ(unzipped, "DEFAULT");
    // Read through a new IniFile, so the values come from what the load stored and not from
    // AppState. Section and key names are found in any letter case.
    IniFile f(ini());
    EXPECT_EQ(f.readString("Generale", "skindefault"), "DEFAULT");
    EXPECT_EQ(f.readString("GENERALE", "FolderMovie"), st.glDataFolder + "/movie");
    EXPECT_EQ(f.readString("Generale", "MAJOR"), "1");
    EXPECT_EQ(f.readString("Generale", "REVISION"), "0");
}

TEST_F(SettingsTest, StoredValuesAndTheirRules)
{
    const QString films = gl().glDocsFolder + "/films";
    writeFile("commondata/Custovar/Custovar10_0100/Custovar10.INI",
              "[GENERALE]\r\nRESCLASS=Custovar_0100ENG\r\nVediGriglia=0\r\nGridWidth=3\r\n"
              "FolderMovie=" +
                  films.toUtf8() +
                  "/\r\nTipoAreaPredef=0\r\nW_AreaPredef=800\r\n"
                  "WavAllarm=/a.wav\r\nMAJOR=0\r\nMINOR=9\r\n");
    // The stored version 0.9 differs from the running one, so this file must be gone after the
    // load.
    writeFile("commondata/Custovar/Custovar10_0100/system/userlayout.tb2", "{}");
    Settings::LoadINIGenerale(gl());
    const AppState& st = gl();
    EXPECT_FALSE(st.glShowGrid);
    EXPECT_EQ(st.glGridStep, 5);            // raised to 5
    EXPECT_EQ(st.glMovieFolder, films);     // final separator removed
    EXPECT_EQ(st.glDefaultAreaW, 1500);     // H missing: both default, type 6
    EXPECT_EQ(st.glDefaultAreaType, 6);
    EXPECT_EQ(st.glAlarmWav, "/a.wav");
    // Another version: the user toolbar layout goes.
    EXPECT_FALSE(QFileInfo::exists(st.glDataFolder + "/system/userlayout.tb2"));
    // The language key of the same-named section survives the writes.
    EXPECT_EQ(IniFile(ini()).readString("GENERALE", "RESCLASS"), "Custovar_0100ENG");

    // Same version again: the layout stays.
    writeFile("commondata/Custovar/Custovar10_0100/system/userlayout.tb2", "{}");
    // The first load stored the current version, so this one finds no difference and leaves the
    // new layout file alone.
    Settings::LoadINIGenerale(gl());
    EXPECT_TRUE(QFileInfo::exists(st.glDataFolder + "/system/userlayout.tb2"));
}

TEST_F(SettingsTest, NoSettingIsCutToAFixedLength)
{
    // The folder lies below the data folder because one outside it would be refused, and the test
    // would then say nothing about length.
    const QString movie = gl().glDataFolder + "/" + QString(150, 'm');
    const QString run = "/opt/" + QString(300, 'p');
    const QString param = QString(300, 'a');
    const QString wav = "/sounds/" + QString(300, 'w');
    const QString skin = QString(150, 'S');
    const QString url = "http://{host}/" + QString(1100, 'c');
    const QString recent = "/projects/" + QString(300, 'f') + ".cvp";
    IniFile f(ini());
    // The values are longer than 100, 255 or 1024 characters, so a cut at one of these sizes would
    // show in the comparison.
    for (const auto& [key, value] : {std::pair{"FolderMovie", movie},
                                     {"HOMETHEATRERUN", run},
                                     {"HOMETHEATRERUNPARAM", param},
                                     {"WavAllarm", wav},
                                     {"skindefault", skin},
                                     {"CameraURL", url}})
        ASSERT_TRUE(f.writeString("Generale", key, value));
    ASSERT_TRUE(f.writeString("FileCfg", "File1", recent));
    QString unzipped;
    Settings::LoadINIGenerale(gl(), [&](const QString& s) { unzipped = s; });
    const AppState& st = gl();
    EXPECT_EQ(st.glMovieFolder, movie);
    EXPECT_EQ(st.glHomeTheatreRun, run);
    EXPECT_EQ(st.glHomeTheatreRunParam, param);
    EXPECT_EQ(st.glAlarmWav, wav);
    EXPECT_EQ(st.glSkinDefault, skin);
    EXPECT_EQ(unzipped, skin);
    EXPECT_EQ(st.glCameraUrl, url);
    EXPECT_EQ(st.glRecentFiles[1], recent);
}

TEST_F(SettingsTest, TheMovieFolderLiesInsideTheProgramsFolders)
{
    // A data folder of some 110 characters: the folder written back on the
    // first start is read back whole and stays inside it.
    const QString deep = path(QString(58, 'd'));
    // The new home only takes effect with the startProgramCore that follows, which works out the
    // folders again.
    qputenv("CUSTOVAR_HOME", deep.toUtf8());
    startProgramCore();
    const QString data = gl().glDataFolder;
    // Makes sure that the 99 character cut among the cases below really shortens the path.
    ASSERT_GE(data.size(), 105);
    Settings::LoadINIGenerale(gl());
    // The first load writes the default into the INI file; the second one reads that stored text,
    // so a cut on either way would show.
    Settings::LoadINIGenerale(gl());
    EXPECT_EQ(gl().glMovieFolder, data + "/movie");

    // A folder outside the data and documents folders is refused: the
    // default takes its place. Links inside the data folder count where they
    // lead, also for a folder that does not exist yet (the program makes it
    // at its start).
    const QString outside = path("outside");
    ASSERT_TRUE(QDir().mkpath(outside));
    ASSERT_TRUE(QDir().mkpath(data + "/recordings"));
    // "lnk" leads out of the data folder, "dangling" to a target outside that does not exist, and
    // "inner" to a folder inside. Only the last may be used, although all three names lie inside.
    ASSERT_TRUE(QFile::link(outside, data + "/lnk"));
    ASSERT_TRUE(QFile::link(path("nowhere"), data + "/dangling"));
    ASSERT_TRUE(QFile::link(data + "/recordings", data + "/inner"));
    const QString docs = gl().glDocsFolder;
    // Stored text and the folder expected in use. Comparing the start of the text is not enough:
    // data + "/../films" begins with the data folder but leads out of it. A final separator is
    // dropped, and a folder yet to be made is accepted when its nearest existing parent is inside.
    const struct
    {
        QString stored, used;
    } cases[] = {
        {"/films", data + "/movie"},
        {"films", data + "/movie"},
        {data + "/../films", data + "/movie"},
        {data.left(99), data + "/movie"},
        {docs + "/../../films", data + "/movie"},
        {data + "/recordings/", data + "/recordings"},
        {docs + "/Movies", docs + "/Movies"},
        {data + "/lnk", data + "/movie"},
        {data + "/lnk/new", data + "/movie"},
        {data + "/lnk/new/deeper", data + "/movie"},
        {data + "/dangling/new", data + "/movie"},
        {data + "/inner/new", data + "/inner/new"},
        {data + "/fresh/new", data + "/fresh/new"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(IniFile(gl().glIniFile).writeString("Generale", "FolderMovie", c.stored));
        Settings::LoadINIGenerale(gl());
        EXPECT_EQ(gl().glMovieFolder.toStdString(), c.used.toStdString());
    }
}

TEST_F(SettingsTest, RecentFilesKeepFourDistinct)
{
    // After "/e" the list is e, d, c, b, as "/a" has dropped out. Adding "/c" again moves it to
    // the front and gives c, e, d, b.
    for (const char* p : {"/a", "/b", "/c", "/d", "/e", "/c"})
        Settings::addRecentFile(gl(), p);
    // The entries are counted from 1, the newest first.
    EXPECT_EQ(gl().glRecentFiles[1], "/c");
    EXPECT_EQ(gl().glRecentFiles[2], "/e");
    EXPECT_EQ(gl().glRecentFiles[4], "/b");
    AppState& st = gl();
    // The list in memory is cleared, so what comes back must have been stored by addRecentFile.
    st.glRecentFiles = {};
    Settings::loadRecentFiles(st);
    EXPECT_EQ(st.glRecentFiles[3], "/d");
    // Removing an entry closes the gap: c, e, d, b becomes c, d, b and an empty fourth place.
    Settings::removeRecentFile(st, "/e");
    EXPECT_EQ(st.glRecentFiles[2], "/d");
    EXPECT_EQ(st.glRecentFiles[4], "");
}

TEST_F(SettingsTest, TheFileDialogsKeepTheirStateInsideTheDataFolder)
{
    // A home of the test's own: the program writes nothing there.
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.path().toUtf8());
    // With this variable set, Qt would keep its settings there and not below HOME, and a stray
    // write would escape the check.
    qunsetenv("XDG_CONFIG_HOME");
    startProgramCore();
    {
        QFileDialog open(nullptr, "Open", gl().glDocsFolder, "*.cvp");
        // Only Qt's own dialog keeps its state through QSettings; a native one would leave nothing
        // to look for.
        open.setOption(QFileDialog::DontUseNativeDialog);
        open.show();
        open.reject();
        QColorDialog colours;
        colours.show();
        colours.reject();
    } // both keep their state as they go
    QStringList written;
    // Hidden entries must be listed too, since the usual place for settings is the folder
    // ".config".
    for (QDirIterator it(home.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
         it.hasNext();)
        written << it.next();
    EXPECT_TRUE(written.isEmpty()) << written.join(' ').toStdString();
    // Shows that the state was really stored; an empty home alone would also result from dialogs
    // that store nothing.
    EXPECT_TRUE(QFileInfo::exists(gl().glDataFolder + "/QtProject.conf"));
    qputenv("HOME", oldHome);
    // An empty value also stands for a variable that was not set, and then it stays unset.
    if (!oldConfig.isEmpty())
        qputenv("XDG_CONFIG_HOME", oldConfig);
}
