// The project's open and save windows start in the documents folder, then in
// the folder the user went to last; never in the folder the program was
// started from.
#include "tests/shell/UserSession.h"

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
