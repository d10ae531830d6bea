// The start without a project on the command line: the first-open dialog
// offers the recent projects, another project and a new project; a choice
// that opens nothing brings it back; closing it leaves a new project.
#include "tests/shell/UserSession.h"

#include "app/RecentFilesMenu.h"
#include "app/Texts.h"
#include "app/frmFirstOpen.h"
#include "shell/StartProject.h"
#include "tests/common/NamedPipe.h"

#include <QListWidget>

namespace {

class StartSession : public UserSession
{
protected:
    // The projects a user saved in an earlier run, the last saved first
    // among the recent projects; the program then ended.
    void earlierRun(const QStringList& relPaths)
    {
        startWithNewProject();
        for (const QString& p : relPaths)
            saved << saveThrough("PopFile", "mnuSaveAs", p);
        restart();
    }
    // The project settings window counted and confirmed whenever it shows.
    void watchSettings()
    {
        auto* poll = new QTimer(main.get());
        QObject::connect(poll, &QTimer::timeout, poll, [this] {
            if (auto* d = qobject_cast<frmConfigMon*>(QApplication::activeModalWidget())) {
                ++settingsShown;
                d->cmdOK->click();
            }
        });
        poll->start(10);
    }
    static QStringList listed(const frmFirstOpen& d, bool enabledOnly)
    {
        QStringList out;
        for (int i = 0; i < d.lstRecent->count(); ++i)
            if (!enabledOnly || (d.lstRecent->item(i)->flags() & Qt::ItemIsEnabled))
                out << d.lstRecent->item(i)->text();
        return out;
    }
    QStringList saved;
    int settingsShown = 0;
};

} // namespace

TEST_F(StartSession, APlainStartOffersTheRecentProjectsAndOpensTheOneChosen)
{
    earlierRun({"projects/House.cvp", "projects/Office.cvp"});
    ASSERT_EQ(saved.size(), 2);
    ASSERT_TRUE(QFile::remove(saved[1])); // the office project is gone since
    ASSERT_TRUE(gl().glProjectFile.isEmpty());
    watchSettings();
    QString title, current;
    QStringList all, offered;
    bool openEnabled = false;
    whenModal<frmFirstOpen>([&](frmFirstOpen& d) {
        title = d.windowTitle();
        all = listed(d, false);
        offered = listed(d, true);
        current = d.lstRecent->currentItem() ? d.lstRecent->currentItem()->text() : QString();
        openEnabled = d.cmdOpenRecent->isEnabled();
        keepWindowsShot({&d}, "first-open.png");
        QTest::mouseClick(d.cmdOpenRecent, Qt::LeftButton);
    });
    StartProject::Open(*main, QString());
    EXPECT_EQ(title, "Open a project");
    EXPECT_EQ(all, QStringList({compactPath(saved[1]), compactPath(saved[0])}));
    EXPECT_EQ(offered, QStringList({compactPath(saved[0])}));
    EXPECT_EQ(current, compactPath(saved[0]));
    EXPECT_TRUE(openEnabled);
    EXPECT_EQ(gl().glProjectFile.toStdString(), saved[0].toStdString());
    EXPECT_TRUE(sheet());
    EXPECT_EQ(settingsShown, 0);

    // A project named on the command line is opened without the dialog.
    restart();
    bool dialogShown = false;
    whenModal<frmFirstOpen>([&](frmFirstOpen& d) {
        dialogShown = true;
        d.reject();
    });
    StartProject::Open(*main, saved[0]);
    EXPECT_EQ(gl().glProjectFile.toStdString(), saved[0].toStdString());
    QTest::qWait(50);
    EXPECT_FALSE(dialogShown);
}

TEST_F(StartSession, TheOpenDialogLeftBringsTheDialogBackThenANewProjectIsMade)
{
    start();
    watchSettings();
    QStringList firstList;
    bool openRecentEnabled = true;
    int shown = 0;
    // The open dialog is left; the first-open dialog then comes back.
    std::function<void(frmFirstOpen&)> second = [&](frmFirstOpen& d) {
        ++shown;
        QTest::mouseClick(d.cmdNew, Qt::LeftButton);
    };
    whenModal<frmFirstOpen>([&](frmFirstOpen& d) {
        ++shown;
        firstList = listed(d, false);
        openRecentEnabled = d.cmdOpenRecent->isEnabled();
        whenModal<QFileDialog>([&](QFileDialog& f) {
            f.reject();
            whenModal<frmFirstOpen>(second);
        });
        QTest::mouseClick(d.cmdOpen, Qt::LeftButton);
    });
    StartProject::Open(*main, QString());
    EXPECT_EQ(firstList, QStringList({"No recent projects"}));
    EXPECT_FALSE(openRecentEnabled);
    EXPECT_EQ(shown, 2);
    // The new project comes with its settings window and its first sheet.
    EXPECT_EQ(settingsShown, 1);
    ASSERT_TRUE(sheet());
    EXPECT_TRUE(gl().glProjectFile.isEmpty());
}

TEST_F(StartSession, ClosingTheDialogLeavesANewProjectWithoutAskingItsSettings)
{
    start();
    watchSettings();
    whenModal<frmFirstOpen>([](frmFirstOpen& d) { d.close(); });
    StartProject::Open(*main, QString());
    ASSERT_TRUE(sheet());
    EXPECT_EQ(settingsShown, 0);
    EXPECT_FALSE(gl().glModified);
}

// A named pipe given as the project: opening it would wait for a writer.
// The start goes on with a new project and says why the file was not opened.
TEST_F(StartSession, ANamedPipeOnTheCommandLineLeavesANewProjectAndSaysWhy)
{
    start();
    watchSettings();
    const NamedPipe pipe(path("pipe.cvp"));
    ASSERT_TRUE(pipe.made());
    bool dialogShown = false;
    whenModal<frmFirstOpen>([&](frmFirstOpen& d) {
        dialogShown = true;
        d.reject();
    });
    bool waited = false;
    {
        const NamedPipe::Guard guard(pipe);
        StartProject::Open(*main, pipe.path());
        waited = guard.released();
    }
    EXPECT_FALSE(waited);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].prompt.toStdString(), (GetResString(237) + "\nThe file " + pipe.path() +
                                              " is not a project file: it is a named pipe.")
                                                 .toStdString());
    ASSERT_TRUE(sheet());
    EXPECT_TRUE(gl().glProjectFile.isEmpty());
    EXPECT_FALSE(gl().glModified);
    EXPECT_EQ(settingsShown, 0);
    QTest::qWait(50);
    EXPECT_FALSE(dialogShown);
}
