// The project's open and save windows start in the documents folder, then in
// the folder the user went to last; never in the folder the program was
// started from.
#include "tests/shell/UserSession.h"

#include "app/Texts.h"
#include "platform/MsgBoxEx.h"
#include "platform/ZipArchive.h"
#include "tests/common/NamedPipe.h"

#include <QDir>

namespace {

class FileDialogsSession : public UserSession
{
};

} // namespace

TEST_F(FileDialogsSession, OpenAndSaveStartInTheDocumentsFolderThenInTheLastOneUsed)
{
    startWithNewProject();
    ASSERT_NE(QDir::currentPath(), gl().glDocsFolder);
    QString started;
    whenModal<QFileDialog>([&started](QFileDialog& d) {
        started = d.directory().absolutePath();
        d.reject();
    });
    click("BandPrj", "btApri");
    EXPECT_EQ(started.toStdString(), QDir(gl().glDocsFolder).absolutePath().toStdString());

    // Saved in a folder of the user's: the next open starts there.
    const QString folder = path("projects");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = folder + "/House.cvp";
    whenModal<QFileDialog>([&started, file](QFileDialog& d) {
        started = d.directory().absolutePath();
        typeAndSave(d, file);
    });
    main->runTool("mnuSaveAs");
    EXPECT_EQ(started.toStdString(), QDir(gl().glDocsFolder).absolutePath().toStdString());
    ASSERT_TRUE(QFile::exists(file));
    whenModal<QFileDialog>([&started](QFileDialog& d) {
        started = d.directory().absolutePath();
        d.reject();
    });
    click("BandPrj", "btApri");
    EXPECT_EQ(started.toStdString(), QDir(folder).absolutePath().toStdString());
}

// A project the user made read-only is not replaced by Save: the program says
// so and, asked, opens the save window for another name.
TEST_F(FileDialogsSession, SaveLeavesAReadOnlyProjectAndOffersAnotherName)
{
    startWithNewProject();
    ASSERT_TRUE(place("BandProgettazione", "btAttuatoreZBL", {90, 80}));
    const QString file = saveThrough("BandPrj", "btSalva", "projects/House.cvp");
    ASSERT_TRUE(QFile::exists(file));
    ASSERT_TRUE(
        QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const QByteArray before = readFile(file);
    ASSERT_TRUE(place("BandProgettazione", "btAttuatoreZBL", {300, 80}));
    ASSERT_TRUE(gl().glModified);

    answer = MsgBox::IdNo;
    click("BandPrj", "btSalva");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].style, MsgBox::YesNo + MsgBox::Exclamation);
    EXPECT_EQ(shown[0].prompt, QDir::toNativeSeparators(file) + "\n" + GetResString(2710));
    EXPECT_TRUE(gl().glModified);
    EXPECT_EQ(readFile(file), before);

    answer = MsgBox::IdYes;
    const QString copy = path("projects/House 2.cvp");
    whenModal<QFileDialog>([copy](QFileDialog& d) { typeAndSave(d, copy); });
    click("BandPrj", "btSalva");
    EXPECT_EQ(shown.size(), 2);
    EXPECT_TRUE(QFile::exists(copy));
    EXPECT_EQ(gl().glProjectFile, copy);
    EXPECT_FALSE(gl().glModified);
    EXPECT_EQ(readFile(file), before);
}

// A save whose temporary archive is taken away while it is written (a user,
// another instance's clean-up) keeps the old project and says why.
TEST_F(FileDialogsSession, ASaveThatLosesItsTemporaryArchiveKeepsTheOldProjectAndSaysSo)
{
    startWithNewProject();
    ASSERT_TRUE(place("BandProgettazione", "btAttuatoreZBL", {90, 80}));
    const QString file = saveThrough("BandPrj", "btSalva", "projects/House.cvp");
    const QByteArray before = readFile(file);
    ASSERT_FALSE(before.isEmpty());
    ASSERT_TRUE(place("BandProgettazione", "btAttuatoreZBL", {300, 80}));
    bool removed = false;
    ZipArchive::Writer::setWriteHook(
        [&removed](const QString& tmp) { removed = removed || QFile::remove(tmp); });
    click("BandPrj", "btSalva");
    ZipArchive::Writer::setWriteHook({});
    EXPECT_TRUE(removed);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].style, MsgBox::Critical);
    EXPECT_TRUE(shown[0].prompt.startsWith(GetResString(2302) + "\n"));
    EXPECT_TRUE(gl().glModified);
    EXPECT_EQ(readFile(file), before);
    EXPECT_EQ(QDir(path("projects")).entryList(QDir::Files), QStringList{"House.cvp"});
}

// The name of a named pipe typed into the open window: the project that was
// open stays, and the message says what the file is.
TEST_F(FileDialogsSession, APipeTypedIntoTheOpenWindowIsNotOpenedAndTheProjectStays)
{
    startWithNewProject();
    ASSERT_TRUE(place("BandProgettazione", "btAttuatoreZBL", {90, 80}));
    const QString file = saveThrough("BandPrj", "btSalva", "projects/House.cvp");
    ASSERT_FALSE(gl().glModified);
    const NamedPipe pipe(path("projects/pipe.cvp"));
    ASSERT_TRUE(pipe.made());
    whenModal<QFileDialog>([&pipe](QFileDialog& d) {
        auto* name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(name);
        name->setText(pipe.path());
        static_cast<QDialog&>(d).accept(); // what Open does
    });
    bool waited = false;
    {
        const NamedPipe::Guard guard(pipe);
        click("BandPrj", "btApri");
        waited = guard.released();
    }
    EXPECT_FALSE(waited);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].prompt.toStdString(), (GetResString(306) + "\nThe file " + pipe.path() +
                                              " is not a project file: it is a named pipe.")
                                                 .toStdString());
    EXPECT_EQ(gl().glProjectFile, file);
    ASSERT_TRUE(sheet());
    EXPECT_EQ(sheet()->Controls().size(), 1);
}
