#include "app/AppState.h"
#include "page/frmWork.h"
#include "platform/BandModel.h"
#include "project/ProjectFiles.h"
#include "shell/ProjectFilesPart.h"
#include "tests/shell/ShellFixture.h"

#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QTimer>
#include <QMdiSubWindow>

namespace {

class ProjectShellTest : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        main = load();
        main->setProjectFiles(std::make_unique<ProjectFilesPart>(*main));
    }
    QString demo() const { return binDir() + "/data/demo/Demo.cvp"; }
};

} // namespace

TEST_F(ProjectShellTest, ProjectsOpenIntoTheMainWindowAndNewOnesReplaceThem)
{
    ProjectFiles::OpenCommandLineProject(demo());
    EXPECT_TRUE(shown.isEmpty()) << shown.value(0).prompt.toStdString();
    EXPECT_EQ(main->mdiArea()->subWindowList().size(), 2);
    auto* home = qobject_cast<frmWork*>(main->ActiveForm());
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->Caption(), gl().glHomeSheetKey);
    // The opened file is the first recent project of the File menu.
    BandTool* recent = tool("PopFile", "mnufilecfg1");
    ASSERT_NE(recent, nullptr);
    EXPECT_TRUE(recent->visible());
    EXPECT_TRUE(recent->caption().contains("Demo.cvp"));

    // A building project in the home edition locks the design tools.
    gl().glProjectType = 1;
    ProjectFiles::ProjectTargetCheck();
    EXPECT_TRUE(tool("BandDisegno", "btBlocca")->checked());
    gl().glProjectType = 0;
    ProjectFiles::ProjectTargetCheck();
    EXPECT_FALSE(tool("BandDisegno", "btBlocca")->checked());

    // New, through the dispatcher: the old sheets' windows are gone.
    // A new project opens its settings window; it is left as it comes.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            w->reject();
    });
    closer.start(10);
    main->runTool("BandPrj", "btNew");
    closer.stop();
    EXPECT_EQ(main->mdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(qobject_cast<frmWork*>(main->ActiveForm()), SheetAt(1));
    EXPECT_EQ(SheetAt(2), nullptr);
}
