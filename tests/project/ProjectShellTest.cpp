#include "app/AppState.h"
#include "app/Limits.h"
#include "app/Texts.h"
#include "page/SheetControl.h"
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
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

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

// A sheet whose name is longer than a sheet's name may be (one of 250 MB of
// blanks and line feeds crashed the program as it made the sheet's window)
// opens renamed: its window's title, its node of the sheet tree and the open
// report say so.
TEST_F(ProjectShellTest, ASheetNamePastItsBoundOpensRenamed)
{
    const QByteArray name = QByteArray(3000, ' ') + QByteArray(3000, '\n');
    const QString file = writeFile(
        "long.cvp", "<project format='2'><sheets><sheet id='1' nome='" + name +
                        "'><element kind='Label' name='LabelW' index='1'><p n='Caption'>Hall</p>"
                        "</element></sheet></sheets></project>");
    ProjectFiles::OpenCommandLineProject(file);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].prompt.contains(
        GetResString(3390).arg(QString(TextBounds::SheetName, ' ') + QChar(0x2026)).arg(255).arg(
            "Sheet1")))
        << shown[0].prompt.toStdString();
    auto* sheet = SheetAt(1);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->Caption(), "Sheet1");
    QStringList titles;
    for (QMdiSubWindow* w : main->mdiArea()->subWindowList())
        if (w->widget() == sheet)
            titles << w->windowTitle();
    EXPECT_EQ(titles, QStringList({"Sheet1"}));
    auto* tree = main->navigator().frmPrj()->findChild<QTreeWidget*>();
    ASSERT_NE(tree, nullptr);
    QStringList nodes;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        nodes << (*it)->text(0);
    EXPECT_EQ(nodes.size(), 2);
    EXPECT_EQ(nodes.value(1), "Sheet1");
}

// A project's name and a label's text longer than they may be (16 MB of a
// project's name kept the program busy for minutes, 250 MB of a label's
// blanks took 2 GB) open cut to their bounds: the sheet tree's root and the
// label show no more, and the open report says so.
TEST_F(ProjectShellTest, ANameOrATextPastItsBoundOpensCut)
{
    const QByteArray name(TextBounds::ProjectName + 100, 'P');
    const QByteArray caption = "Hall" + QByteArray(TextBounds::DrawnText, ' ') + "!";
    const QString file = writeFile(
        "long.cvp", "<project format='2'><nomeprj>" + name +
                        "</nomeprj><sheets><sheet id='1' nome='S'><element kind='Label' "
                        "name='LabelW' index='1'><p n='Caption'>" +
                        caption + "</p></element></sheet></sheets></project>");
    ProjectFiles::OpenCommandLineProject(file);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].prompt.contains(GetResString(3391).arg(TextBounds::ProjectName)))
        << shown[0].prompt.toStdString();
    EXPECT_TRUE(shown[0].prompt.contains(
        GetResString(3395)
            .arg("Caption", GetResString(3335).arg("LabelW", "1", "S"))
            .arg(TextBounds::DrawnText)));
    EXPECT_EQ(gl().glProjectName, QString(TextBounds::ProjectName, 'P'));
    auto* tree = main->navigator().frmPrj()->findChild<QTreeWidget*>();
    ASSERT_NE(tree, nullptr);
    ASSERT_GT(tree->topLevelItemCount(), 0);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QString(TextBounds::ProjectName, 'P'));
    ASSERT_NE(SheetAt(1), nullptr);
    SheetControl* label = SheetAt(1)->Item("LabelW", 1);
    ASSERT_NE(label, nullptr);
    QVariant shownCaption;
    ASSERT_TRUE(label->getMember("Caption", shownCaption));
    EXPECT_EQ(shownCaption.toString(), QString("Hall" + QByteArray(TextBounds::DrawnText - 4, ' ')));
}
