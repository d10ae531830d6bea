// The sheet tree in the real main window, over a project opened, changed,
// saved and opened again.
#include "app/AppState.h"
#include "navigator/frmPrj.h"
#include "page/WorkArea.h"
#include "page/frmWork.h"
#include "project/ProjectFiles.h"
#include "shell/ProjectFilesPart.h"
#include "tests/shell/ShellFixture.h"

#include <QMdiSubWindow>

namespace {

class NavigatorShellTest : public ShellTest
{
protected:
    // The project files part is installed before any test loads or saves a project. The popup menu
    // is replaced by an empty function so that none opens during a test.
    void SetUp() override
    {
        ShellTest::SetUp();
        main = load();
        main->setProjectFiles(std::make_unique<ProjectFilesPart>(*main));
        main->resize(1200, 800);
        tree = qobject_cast<frmPrj*>(main->navigator().frmPrj());
        ASSERT_NE(tree, nullptr);
        tree->popupMenu = [](QPoint) {};
    }

    // The sheets' keys in tree order. Node 1 is the project itself, so the sheets start at node 2.
    QStringList names() const
    {
        QStringList n;
        for (int node = 2; node <= tree->nodeCount(); ++node)
            n << tree->nodeKey(node);
        return n;
    }
    // Gives an empty string when the active form is not a sheet, so a comparison with a sheet name
    // then fails without a null pointer being used.
    QString shownSheet() const
    {
        auto* f = qobject_cast<frmWork*>(main->ActiveForm());
        return f ? f->Caption() : QString();
    }

    frmPrj* tree = nullptr;
};

} // namespace

TEST_F(NavigatorShellTest, AnOpenedProjectShowsItsHomeSheetAndKeepsTheTreeOrderWhenSaved)
{
    QString error;
    ASSERT_TRUE(ProjectFiles::LoadProject(binDir() + "/data/demo/Demo.cvp", error)) << error.toStdString();
    const QStringList stored = names();
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(tree->nodeText(1), gl().glProjectName);
    EXPECT_EQ(shownSheet(), gl().glHomeSheetKey);
    EXPECT_EQ(tree->nodeKey(tree->selectedNode()), gl().glHomeSheetKey);
    // Both sheets have a window in the main window after loading, but just the home sheet's is
    // visible, as the count below shows.
    EXPECT_EQ(main->mdiArea()->subWindowList().size(), 2);
    int visibleFrames = 0;
    for (QMdiSubWindow* sub : main->mdiArea()->subWindowList())
        visibleFrames += sub->isVisible() ? 1 : 0;
    EXPECT_EQ(visibleFrames, 1);

    // The other sheet, then the home command.
    const QString home = gl().glHomeSheetKey;
    const QString other = stored[0] == home ? stored[1] : stored[0];
    // The handler is called directly, without a mouse event, so the selection that comes with a
    // real click is set by hand.
    tree->TWPrj_NodeClick(tree->findKey(other));
    tree->setNodeSelected(tree->findKey(other));
    EXPECT_EQ(shownSheet(), other);
    main->runTool("btHome");
    EXPECT_EQ(shownSheet(), home);
    EXPECT_EQ(tree->nodeKey(tree->selectedNode()), home);

    // Moved, renamed and saved: opened again in the tree's order.
    gl().glModified = false;
    // Node 3 is the second sheet. Moving it up puts it at node 2, so the order becomes stored[1],
    // stored[0]. The move alone does not mark the project as modified.
    tree->setNodeSelected(3);
    tree->mnuUP_Click();
    EXPECT_FALSE(gl().glModified);
    // Editing the label of node 1 renames the project, not a sheet; the new name must survive
    // saving and loading.
    ASSERT_TRUE(tree->TWPrj_AfterLabelEdit(1, "Moved"));
    const QStringList moved{stored[1], stored[0]};
    EXPECT_EQ(names(), moved);
    const QString path = this->path("moved.cvp");
    ASSERT_TRUE(ProjectFiles::SaveProjectFile(path, error)) << error.toStdString();
    ASSERT_TRUE(ProjectFiles::LoadProject(path, error)) << error.toStdString();
    EXPECT_EQ(names(), moved);
    EXPECT_EQ(gl().glProjectName, "Moved");
    // The home sheet is found by its key, so its new place in the tree does not change which sheet
    // opens.
    EXPECT_EQ(shownSheet(), home);
}

TEST_F(NavigatorShellTest, NewProjectsAndAddedSheetsShowInTheMainWindow)
{
    ProjectFiles::NewProject(true);
    ASSERT_EQ(names(), QStringList{"Sheet1"});
    EXPECT_EQ(shownSheet(), "Sheet1");
    EXPECT_EQ(gl().glCurrentSheet, 1);

    // Red sits in the low byte of this number. The colour check further down expects pctDummy to
    // take the background of the sheet that is shown.
    SheetAt(1)->pctWork->setBackColor(0x0000FF);
    tree->mnuAddF_Click();
    EXPECT_EQ(names(), (QStringList{"Sheet1", "Sheet2"}));
    EXPECT_EQ(shownSheet(), "Sheet2");
    EXPECT_EQ(main->mdiArea()->subWindowList().size(), 2);
    tree->TWPrj_NodeClick(2);
    EXPECT_EQ(shownSheet(), "Sheet1");
    EXPECT_EQ(main->pctDummy->palette().color(QPalette::Window), QColor(Qt::red));

    // Deleted: its window leaves the main window.
    answer = 6;
    // Node 3 is Sheet2, the one added above; once it is gone, Sheet1 must remain both in the tree
    // and on screen.
    tree->setNodeSelected(3);
    tree->mnuDelF_Click();
    EXPECT_EQ(names(), QStringList{"Sheet1"});
    EXPECT_EQ(main->mdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(shownSheet(), "Sheet1");
}
