// A project another program wrote, whose names hold control characters
// (an escape sequence, a bell, a line feed), opened as a user opens it: every
// window that lists its names shows them on one line, without those
// characters.
#include "tests/shell/UserSession.h"

#include "app/Texts.h"
#include "navigator/frmOBJs.h"
#include "navigator/frmPrj.h"
#include "platform/ShownText.h"
#include "platform/ZipArchive.h"
#include "project/ProjectArchive.h"
#include "project/ProjectFiles.h"

#include <QTreeWidgetItemIterator>

namespace {

class ProjectTextSession : public UserSession
{
protected:
    // The project's file, its own name holding an escape sequence too.
    QString writeProject()
    {
        const QString file = path(QStringLiteral("Villa\x1b[7m.cvp"));
        ZipArchive::Writer w(file);
        w.add("project.xml",
              "<project format='2'><nomeprj>Villa&#27;[2J&#7;</nomeprj>"
              "<FOGLIODEFAULT>Ground&#10;floor</FOGLIODEFAULT><sheets>"
              "<sheet id='1' nome='Ground&#10;floor'>"
              "<element kind='WSData' name='pctWsW' index='1'><p n='Left'>600</p>"
              "<p n='ServerIp'>192.168.1.40</p></element>"
              "</sheet><sheet id='2' nome='Cellar&#7;&#27;'/></sheets></project>",
              ProjectArchive::projectArchivePassword());
        EXPECT_TRUE(w.commit().ok);
        return file;
    }
    static QStringList treeTexts(QTreeWidget* tree)
    {
        QStringList out;
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            out << (*it)->text(0);
        return out;
    }
};

} // namespace

TEST_F(ProjectTextSession, EveryWindowListsTheProjectsNamesWithoutControlCharacters)
{
    const QString file = writeProject();
    start();
    ProjectFiles::OpenCommandLineProject(file);
    ASSERT_TRUE(shown.isEmpty()) << shown.value(0).prompt.toStdString();
    ASSERT_TRUE(sheet());

    // What each window lists.
    QList<std::pair<const char*, QStringList>> places;
    auto* tree = qobject_cast<frmPrj*>(main->navigator().frmPrj());
    ASSERT_TRUE(tree);
    places.append({"sheet tree", treeTexts(tree->TWPrj)});
    QAction* recent = menuEntry("PopFile", "mnufilecfg1");
    ASSERT_TRUE(recent);
    places.append({"recent projects", {recent->text()}});
    bool plantShown = false;
    whenModal<frmOBJs>([&](frmOBJs& w) {
        places.append({"plant window", treeTexts(w.TW1)});
        plantShown = true;
        w.cmdEsc_Click();
    });
    click(bandOf("btconfigZBL").constData(), "btconfigZBL");
    ASSERT_TRUE(plantShown);
    // A label's link offers the sheets by name.
    ASSERT_TRUE(place("BandProgettazione", "btLabel", {300, 300}, {120, 40}));
    QCoreApplication::processEvents();
    PropertyItem* link = propertyWindow()->LwProp->FindItem(QStringLiteral("LINKITEM"));
    ASSERT_TRUE(link);
    QStringList choices;
    for (const auto& e : link->ValueList().entries())
        choices << e.text;
    places.append({"link choices", choices});

    for (const auto& [place, texts] : places) {
        EXPECT_FALSE(texts.isEmpty()) << place;
        for (const QString& t : texts)
            EXPECT_FALSE(ShownText::hasControlCharacters(t)) << place << ": " << t.toStdString();
    }
    // Each name reads as it did, a blank where the characters stood.
    EXPECT_EQ(places[0].second, (QStringList{"Villa [2J", "Ground floor", "Cellar"}));
    EXPECT_TRUE(places[1].second[0].endsWith("Villa [7m.cvp")) << places[1].second[0].toStdString();
    EXPECT_TRUE(places[2].second.contains("Ground floor"));
    EXPECT_TRUE(choices.contains("Cellar"));
    // The names themselves stay as the project gave them.
    EXPECT_EQ(gl().glProjectName, "Villa\x1b[2J\a");
    EXPECT_EQ(tree->nodeKey(2), "Ground\nfloor");
}

// The question of the navigator's delete names the sheet it erases: the one
// right-clicked, shown or not, its name on one line.
TEST_F(ProjectTextSession, TheDeleteQuestionNamesTheSheetItErases)
{
    const QString file = writeProject();
    start();
    ProjectFiles::OpenCommandLineProject(file);
    ASSERT_TRUE(shown.isEmpty()) << shown.value(0).prompt.toStdString();
    auto* tree = qobject_cast<frmPrj*>(main->navigator().frmPrj());
    ASSERT_TRUE(tree);
    ASSERT_EQ(sheet()->Caption(), "Ground\nfloor");
    const struct
    {
        const char* node;    // right-clicked
        int answer;
        const char* named;   // in the question
        QStringList left;    // the nodes left
    } cases[] = {
        {"Ground\nfloor", MsgBox::IdNo, "Ground floor", {"Ground\nfloor", "Cellar\a\x1b"}},
        {"Cellar\a\x1b", MsgBox::IdYes, "Cellar", {"Ground\nfloor"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named);
        QTreeWidgetItem* node = tree->node(tree->findKey(QString::fromUtf8(c.node)));
        ASSERT_TRUE(node);
        const QPoint at = tree->TWPrj->visualItemRect(node).center();
        QTest::mouseClick(tree->TWPrj->viewport(), Qt::RightButton, {}, at);
        ASSERT_TRUE(tree->mnuFogli->isVisible());
        shown.clear();
        answer = c.answer;
        QTest::mouseClick(tree->mnuFogli, Qt::LeftButton, {},
                          tree->mnuFogli->actionGeometry(tree->mnuDelF).center());
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0].prompt.toStdString(),
                  (GetResString(195) + "\n" + GetResString(3344).arg(QString::fromUtf8(c.named)))
                      .toStdString());
        QStringList left;
        for (int p = 2; p <= tree->nodeCount(); ++p)
            left << tree->nodeKey(p);
        EXPECT_EQ(left, c.left);
        // The sheet shown stays the one shown.
        ASSERT_TRUE(sheet());
        EXPECT_EQ(sheet()->Caption(), "Ground\nfloor");
    }
}
