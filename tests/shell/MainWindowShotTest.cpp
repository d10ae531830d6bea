// The real main window on the screen: the insert tools of the design
// toolbar, clicked as a user would, place widgets on the sheet; the run
// command switches to the banner. With CUSTOVAR_SCREENSHOT_DIR set (run
// under xvfb-run with QT_QPA_PLATFORM=xcb) both pictures are kept there.
#include "tests/shell/ShellFixture.h"

#include "app/AppState.h"
#include "app/DefaultFiles.h"
#include "page/WorkArea.h"
#include "page/frmWork.h"
#include "platform/BandModel.h"
#include "platform/BandRenderer.h"
#include "platform/MsgBoxEx.h"
#include "shell/ShellRunHost.h"
#include "skin/SkinArchive.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QMenu>
#include <QTest>
#include <QToolBar>

namespace {

void keep(const QImage& shot, const char* name)
{
    const QByteArray dir = qgetenv("CUSTOVAR_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(QString::fromLocal8Bit(dir));
    EXPECT_TRUE(shot.save(QString::fromLocal8Bit(dir) + "/" + name));
}

} // namespace

TEST_F(ShellTest, TheInsertToolsOfTheToolbarPlaceWidgetsOnTheSheet)
{
    ASSERT_NO_FATAL_FAILURE(installShippedDefaults());
    main = load();
    main->setWindowState(Qt::WindowNoState);
    main->resize(1400, 900);
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    frmWork* sheet = addSheet(*main);
    ASSERT_TRUE(sheet);
    QTest::qWait(50);

    QToolBar* design = main->abView->toolBar("BandProgettazione");
    ASSERT_TRUE(design);
    auto press = [&](const char* name) {
        QAction* a = main->abView->actionOf(tool("BandProgettazione", name));
        ASSERT_TRUE(a) << name;
        QWidget* button = design->widgetForAction(a);
        ASSERT_TRUE(button) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    };
    auto place = [&](QPoint at) {
        QTest::mouseClick(sheet->pctWork, Qt::LeftButton, {}, at);
        sheet->lcInsertPending = false;
    };
    const struct
    {
        const char* tool;
        const char* array;
        QPoint at;
    } inserts[] = {
        {"btAttuatoreZBL", "AttLuciW", {90, 80}},      {"btAttuatoreZBL", "AttLuciW", {190, 80}},
        {"btAttuatoreZBL", "AttLuciW", {290, 80}},     {"btMovimentatore", "MovimentaW", {90, 200}},
        {"btMovimentatore", "MovimentaW", {190, 200}}, {"btCommandZBL", "ComandoW", {90, 320}},
        {"btCommandZBL", "ComandoW", {230, 320}},
    };
    for (const auto& i : inserts) {
        press(i.tool);
        EXPECT_TRUE(tool("BandProgettazione", i.tool)->checked()) << i.tool;
        place(i.at);
    }
    press("btPuntatore");
    EXPECT_EQ(gl().glToolCode, 0);
    int actuators = 0, movers = 0, buttons = 0;
    for (SheetControl* c : sheet->Controls()) {
        actuators += c->Name() == "AttLuciW";
        movers += c->Name() == "MovimentaW";
        buttons += c->Name() == "ComandoW";
    }
    EXPECT_EQ(actuators, 3);
    EXPECT_EQ(movers, 2);
    EXPECT_EQ(buttons, 2);
    // The property pane's object lists follow the sheet: the work area and
    // one entry per element, fixed words and their texts side by side.
    auto* words = main->propertyWindow().frmProp()->findChild<QComboBox*>("cmbItem");
    auto* texts = main->propertyWindow().frmProp()->findChild<QComboBox*>("cmbItemText");
    ASSERT_TRUE(words && texts);
    EXPECT_EQ(words->count(), 8);
    EXPECT_EQ(texts->count(), 8);
    EXPECT_EQ(words->itemData(1).toInt(), 1);
    QTest::qWait(100);
    keep(main->grab().toImage(), "main-design.png");
    // The Insert menu holds the insert tools again, the split entries as submenus.
    QAction* insertMenu = main->abView->actionOf(tool("bandMenu", "mnuInserisci"));
    ASSERT_TRUE(insertMenu && insertMenu->menu());
    insertMenu->menu()->popup(main->mapToGlobal(QPoint(100, 30)));
    QTest::qWait(100);
    keep(insertMenu->menu()->grab().toImage(), "menu-insert.png");
    insertMenu->menu()->hide();

    gl().glCommEnabled = false;
    answer = MsgBox::IdYes;
    main->runTool("BandInterazione", "btRun");
    ASSERT_TRUE(gl().glRunMode);
    QTest::qWait(200);
    EXPECT_FALSE(main->pctDummy->imgBannerSx->Picture().isNull());
    keep(main->grab().toImage(), "main-run.png");
    ShellRunHost::setLeaveAnswerHook([](bool) { return 1; });
    main->runTool("btStop");
    ShellRunHost::setLeaveAnswerHook({});
    EXPECT_FALSE(gl().glRunMode);
}
