/*
 * Drives a BandRenderer over a BandModel and a real QMainWindow, checking both directions: the
 * model's bands and tools become menus, toolbars, docks and status labels, and what the user does
 * there comes back as model signals and changed properties. Tests find widgets through the
 * renderer, by band name or tool instance, and set them against the model. Property changes are
 * expected on screen at once, while added tools and reloaded bands wait for a recalculation, an
 * explicit render or a turn of the event loop. Positions in the model are twips, 15 to a pixel.
 */
#include "platform/BandRenderer.h"
#include "platform/BandCustomizeDialog.h"
#include "platform/BandModel.h"
#include "tests/platform/BandTestLayout.h"

#include <QApplication>
#include <QDockWidget>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Turns a list of actions into strings, with "|" for a separator, so one comparison covers
// captions, order and grouping. Mnemonic ampersands stay in, which is why "&File" is expected
// below.
QStringList texts(const QList<QAction*>& actions)
{
    QStringList out;
    for (const QAction* a : actions)
        out << (a->isSeparator() ? QStringLiteral("|") : a->text());
    return out;
}

// gtest builds a new fixture for each test, so changes to the model never leak into the next one.
// Members are destroyed in reverse order of declaration: the renderer goes first, while the model
// and window it points to are still alive, and the folder goes last.
class BandRendererTest : public ::testing::Test
{
protected:
    // A failed ASSERT here makes gtest skip the test body, so tests can rely on a loaded model.
    // The navigator is attached before the renderer exists, so that the first build can already
    // place it in its dock; the layout must keep frmPrj in BandToolPrj for this.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        factory = writeTestLayout(dir.path());
        ASSERT_TRUE(model.loadLayout(factory));
        tool("BandToolPrj", "frmPrj")->setHostedWindow(navigator);
        window.resize(800, 600);
        renderer = std::make_unique<BandRenderer>(&model, &window);
        window.show();
    }
    // Finds the instance of a tool inside one band, not the master kept in model.Tools(). The same
    // name in two bands gives two objects: btOpen in BandPrj and btOpen in PopupInserisci have
    // their own tag and state. An unknown band gives null.
    BandTool* tool(const QString& band, const QString& name) const
    {
        Band* b = model.findBand(band);
        return b ? b->Tools().item(name) : nullptr;
    }

    QTemporaryDir dir;
    QString factory;
    BandModel model;
    QMainWindow window;
    // A QPointer, so that it turns null if a rebuild destroys the hosted widget; the tests assert
    // on that. It is created as a child of the window, which must therefore be declared before it.
    QPointer<QWidget> navigator = new QLabel("navigator", &window);
    std::unique_ptr<BandRenderer> renderer;
};

TEST_F(BandRendererTest, BuildsMenusToolbarsDocksAndStatusWithTheirCaptions)
{
    ASSERT_TRUE(renderer->menuBar());
    const QList<QAction*> menus = renderer->menuBar()->actions();
    EXPECT_EQ(texts(menus), QStringList({"&File", "&Insert"}));
    ASSERT_TRUE(menus[0]->menu());
    EXPECT_EQ(texts(menus[0]->menu()->actions()), QStringList({"New", "|", "Save"}));
    // A split button inside a menu opens its drop-down band as a submenu.
    QAction* insertOpen = menus[1]->menu()->actions().value(0);
    ASSERT_TRUE(insertOpen && insertOpen->menu());
    EXPECT_EQ(texts(insertOpen->menu()->actions()), QStringList({"Lighting", "Automation"}));

    QToolBar* prj = renderer->toolBar("BandPrj");
    ASSERT_TRUE(prj);
    EXPECT_EQ(prj->windowTitle(), "Project");
    EXPECT_EQ(prj->objectName(), "BandPrj");
    EXPECT_EQ(window.toolBarArea(prj), Qt::TopToolBarArea);
    QAction* newAction = renderer->actionOf(tool("BandPrj", "btNew"));
    ASSERT_TRUE(newAction);
    EXPECT_EQ(newAction->text(), "New");
    // The tooltip is the layout's text as it stands; "1101" is not looked up as a number here.
    EXPECT_EQ(newAction->toolTip(), "1101");
    EXPECT_FALSE(newAction->icon().isNull());
    QToolButton* splitButton = nullptr;
    // Toolbar buttons have no name of their own to search by, so the one for btOpen is recognised
    // by its default action being the tool's action.
    for (QToolButton* b : prj->findChildren<QToolButton*>())
        if (b->defaultAction() == renderer->actionOf(tool("BandPrj", "btOpen")))
            splitButton = b;
    ASSERT_TRUE(splitButton);
    EXPECT_EQ(splitButton->popupMode(), QToolButton::MenuButtonPopup);
    EXPECT_EQ(texts(splitButton->defaultAction()->menu()->actions()),
              QStringList({"Lighting", "Automation"}));
    // A split button without a drop-down band shows its own tools.
    QAction* align = renderer->actionOf(tool("BandPrj", "btAllinea"));
    ASSERT_TRUE(align && align->menu());
    EXPECT_EQ(texts(align->menu()->actions()), QStringList({"Lighting", "Automation"}));

    QDockWidget* dock = renderer->dockWidget("BandToolPrj");
    ASSERT_TRUE(dock);
    EXPECT_EQ(dock->windowTitle(), "Navigator");
    // The layout's "dock": 2 comes out as the left dock area.
    EXPECT_EQ(window.dockWidgetArea(dock), Qt::LeftDockWidgetArea);
    ASSERT_TRUE(navigator);
    // The navigator began as a direct child of the main window, so this holds only if the renderer
    // has moved it into the dock.
    EXPECT_TRUE(dock->isAncestorOf(navigator));
    EXPECT_TRUE(navigator->isVisibleTo(&window));

    QLabel* xy = renderer->statusLabelOf(tool("Band13", "stLabel"));
    ASSERT_TRUE(xy);
    EXPECT_TRUE(window.statusBar()->isAncestorOf(xy));
    EXPECT_EQ(xy->text(), "X: 0 Y: 0");
}

TEST_F(BandRendererTest, AClickReportsTheInstanceClicked)
{
    QList<BandTool*> clicked;
    QObject::connect(&model, &BandModel::toolClick, [&](BandTool* t) { clicked << t; });
    BandTool* barOpen = tool("BandPrj", "btOpen");
    BandTool* menuOpen = tool("PopupInserisci", "btOpen");
    // Set on the toolbar instance only. The menu instance must still report 1140, the tag from the
    // layout, which shows that a click hands over its own instance and not the shared master.
    barOpen->setTagVariant("btOpenAutom");
    renderer->actionOf(barOpen)->trigger();
    renderer->actionOf(menuOpen)->trigger();
    renderer->actionOf(tool("PopupCMDOPEN", "btOpenIll"))->trigger();
    ASSERT_EQ(clicked.size(), 3);
    EXPECT_EQ(clicked[0], barOpen);
    EXPECT_EQ(clicked[0]->name(), "btOpen");
    EXPECT_EQ(clicked[0]->tagVariant(), QVariant("btOpenAutom"));
    EXPECT_EQ(clicked[1], menuOpen);
    EXPECT_EQ(clicked[1]->tagVariant(), QVariant(1140));
    EXPECT_EQ(clicked[2]->name(), "btOpenIll");

    // A plain button leaves its checked state to the command; a check tool
    // switches itself, on every instance.
    BandTool* newTool = tool("BandPrj", "btNew");
    QAction* newAction = renderer->actionOf(newTool);
    // Triggering a checkable QAction flips it, so the renderer has to put the tool's state back.
    // Both states are tried: checked must stay checked after a click, and unchecked must stay
    // unchecked.
    newTool->setChecked(true);
    newAction->trigger();
    EXPECT_TRUE(newTool->checked());
    EXPECT_TRUE(newAction->isChecked());
    newTool->setChecked(false);
    newAction->trigger();
    EXPECT_FALSE(newAction->isChecked());
    BandTool* lock = tool("BandPrj", "btBlocca");
    renderer->actionOf(lock)->trigger();
    EXPECT_TRUE(lock->checked());
    // The layout places btBlocca in one band only, so the master is looked at to prove that the
    // new state went beyond the clicked instance.
    EXPECT_TRUE(model.Tools().item("btBlocca")->checked());
    EXPECT_TRUE(renderer->actionOf(lock)->isChecked());
    EXPECT_EQ(clicked.last(), lock);
}

TEST_F(BandRendererTest, AToolsKeyRunsTheFirstInstanceThatCanRunAndItsMenuEntriesShowIt)
{
    QByteArray layout = testLayout();
    // The search text must match testLayout() byte for byte, spaces and comma included.
    // QByteArray::replace leaves the data alone when it finds nothing, and the shortcut checks
    // below would then fail.
    layout.replace(R"("caption": "New",)", R"("caption": "New", "shortcut": "Ctrl+N",)");
    ASSERT_TRUE(model.loadLayoutData(layout, dir.path()));
    renderer->render();
    renderer->render(); // a second build binds the key once again, not twice
    // Qt delivers window shortcuts only to the active window, so the key presses below would do
    // nothing without this wait.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QList<BandTool*> clicked;
    QObject::connect(&model, &BandModel::toolClick, [&](BandTool* t) { clicked << t; });
    // Sends one Ctrl+N and returns the instances it ran, in order. The list is emptied first, so
    // each call stands alone, and comparing it with a single entry also proves that the key ran
    // once.
    auto pressed = [&] {
        clicked.clear();
        QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
        QCoreApplication::processEvents();
        return clicked;
    };

    // Looked up after the reload, so that these pointers belong to the bands now in the model.
    BandTool* inMenu = tool("PopFile", "btNew");
    BandTool* inBar = tool("BandPrj", "btNew");
    EXPECT_EQ(renderer->actionOf(inMenu)->shortcut().toString(), "Ctrl+N");
    const QList<BandTool*> instances = model.Tools().item("btNew")->instances();
    ASSERT_EQ(instances.size(), 2);
    // Had the two renders left two bindings, Qt would treat the key as ambiguous and not activate
    // either in the usual way, so this also checks that the first binding was removed.
    EXPECT_EQ(pressed(), QList<BandTool*>{instances[0]});
    // Disabled or hidden instances are passed over; with none left the key
    // runs nothing.
    instances[0]->setEnabled(false);
    EXPECT_EQ(pressed(), QList<BandTool*>{instances[1]});
    instances[0]->setEnabled(true);
    instances[0]->setVisible(false);
    EXPECT_EQ(pressed(), QList<BandTool*>{instances[1]});
    instances[0]->setVisible(true);
    inMenu->setEnabled(false);
    inBar->setEnabled(false);
    EXPECT_TRUE(pressed().isEmpty());
    // A key given later shows in the menus and runs at once.
    inMenu->setEnabled(true);
    model.Tools().item("btNew")->setShortcut("Ctrl+M");
    EXPECT_EQ(renderer->actionOf(inMenu)->shortcut().toString(), "Ctrl+M");
    clicked.clear();
    // The toolbar instance is still disabled, so the menu instance must run, whichever of the two
    // comes first in instances().
    QTest::keyClick(&window, Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(clicked, QList<BandTool*>{inMenu});
}

TEST_F(BandRendererTest, ChangesShowAtOnceAndStructureAtRecalc)
{
    BandTool* master = model.Tools().item("btNew");
    // A caption set on the master reaches the instances in both bands, whereas enabling and
    // visibility below are set on one instance and leave the other as it was.
    master->setCaption("Nuovo");
    for (QAction* a : renderer->actionsOf(tool("BandPrj", "btNew")))
        EXPECT_EQ(a->text(), "Nuovo");
    EXPECT_EQ(renderer->actionOf(tool("PopFile", "btNew"))->text(), "Nuovo");
    tool("BandPrj", "btNew")->setEnabled(false);
    EXPECT_FALSE(renderer->actionOf(tool("BandPrj", "btNew"))->isEnabled());
    EXPECT_TRUE(renderer->actionOf(tool("PopFile", "btNew"))->isEnabled());
    tool("PopFile", "Tool11")->setVisible(false);
    EXPECT_FALSE(renderer->actionOf(tool("PopFile", "Tool11"))->isVisible());
    tool("Band13", "tbMode")->setCaption(" Limited mode");
    EXPECT_EQ(renderer->statusLabelOf(tool("Band13", "tbMode"))->text(), " Limited mode");
    tool("BandPrj", "btOpen")->setVisible(false);
    QToolBar* prj = renderer->toolBar("BandPrj");
    QCoreApplication::processEvents(); // the toolbar lays out its buttons
    for (QToolButton* b : prj->findChildren<QToolButton*>())
        if (b->defaultAction() == renderer->actionOf(tool("BandPrj", "btOpen"))) {
            EXPECT_FALSE(b->isVisibleTo(prj));
        }

    model.findBand("BandPrj")->setVisible(false);
    EXPECT_FALSE(prj->isVisibleTo(&window));
    model.findBand("bandMenu")->setVisible(false);
    EXPECT_FALSE(window.menuBar()->isVisibleTo(&window));
    model.findBand("Band13")->setVisible(false);
    EXPECT_FALSE(window.statusBar()->isVisibleTo(&window));
    model.findBand("BandToolPrj")->setCaption("Sheets");
    EXPECT_EQ(renderer->dockWidget("BandToolPrj")->windowTitle(), "Sheets");
    tool("BandToolPrj", "frmPrj")->setVisible(false);
    EXPECT_FALSE(navigator->isVisibleTo(&window));

    // New tools and reloaded bands appear after the recalculation; the
    // hosted window survives the rebuild.
    BandTool* lang = model.findBand("PopFile")->Tools().add(40, "lang");
    lang->setCaption("English");
    model.RecalcLayout();
    ASSERT_TRUE(renderer->actionOf(lang));
    EXPECT_EQ(renderer->actionOf(lang)->text(), "English");
    ASSERT_TRUE(model.loadLayout(factory, "BandToolPrj"));
    model.RecalcLayout();
    // Plain processEvents() does not handle DeferredDelete events, so they are sent by hand.
    // Widgets the rebuild gave to deleteLater() die here; if the navigator were still a child of
    // one, the QPointer would now be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(navigator);
    EXPECT_TRUE(renderer->dockWidget("BandToolPrj")->isAncestorOf(navigator));
    // A structure change without a recalculation is rebuilt by the event loop.
    model.findBand("BandPrj")->Tools().add(41, "btExtra")->setCaption("Extra");
    // Until the event loop has run, a new tool has no action, so code calling actionOf() right
    // after a structure change must expect null.
    EXPECT_EQ(renderer->actionOf(model.findBand("BandPrj")->Tools().item("btExtra")), nullptr);
    QCoreApplication::processEvents();
    EXPECT_TRUE(renderer->actionOf(model.findBand("BandPrj")->Tools().item("btExtra")));
}

TEST_F(BandRendererTest, ClosingAndMovingBandsIsReported)
{
    QList<Band*> closed, moved, floated;
    QObject::connect(&model, &BandModel::bandClosed, [&](Band* b) { closed << b; });
    QObject::connect(&model, &BandModel::bandMoved, [&](Band* b) { moved << b; });
    QObject::connect(&model, &BandModel::floatingBandMoved, [&](Band* b) { floated << b; });
    Band* band = model.findBand("BandToolPrj");
    QDockWidget* dock = renderer->dockWidget("BandToolPrj");
    // Closing the dock window itself stands for the user's click on its close button: it is
    // reported once and clears the band's visible flag.
    dock->close();
    ASSERT_EQ(closed.size(), 1);
    EXPECT_EQ(closed[0], band);
    EXPECT_FALSE(band->visible());

    // Showing it again goes through the model's question.
    bool refuse = true;
    // The slot answers by writing through the pointer while the signal is being emitted. That
    // needs a direct connection, since a queued slot would answer after the decision was made.
    QObject::connect(&model, &BandModel::bandAboutToShow,
                     [&](Band*, bool* cancel) { *cancel = refuse; });
    band->setVisible(true);
    EXPECT_FALSE(dock->isVisibleTo(&window));
    refuse = false;
    band->setVisible(true);
    EXPECT_TRUE(dock->isVisibleTo(&window));

    // Floating: placed at Left/Top (twips); a move by the user is reported.
    band->setDockingArea(Band::DockFloating);
    band->setLeft(1500);
    band->setTop(3000);
    band->setWidth(3000);
    band->setHeight(4500);
    EXPECT_TRUE(dock->isFloating());
    // 1500, 3000, 3000 and 4500 twips divided by 15 give 100, 200, 200 and 300 pixels. The
    // rectangle is the frame's, window decoration included.
    EXPECT_EQ(dock->frameGeometry(), QRect(100, 200, 200, 300));
    EXPECT_TRUE(moved.isEmpty()); // the program's own placing is not a move
    dock->move(120, 240);
    QCoreApplication::processEvents();
    ASSERT_FALSE(floated.isEmpty());
    EXPECT_EQ(floated.last(), band);
    // The way back: 120 and 240 pixels times 15 are 1800 and 3600 twips.
    EXPECT_EQ(band->left(), 1800);
    EXPECT_EQ(band->top(), 3600);
    EXPECT_EQ(band->dockingArea(), Band::DockFloating);
    EXPECT_FALSE(moved.isEmpty());

    // Saving takes the windows' arrangement along.
    const QString user = dir.path() + "/userlayout.tb2";
    ASSERT_TRUE(model.saveLayout(user));
    EXPECT_FALSE(model.windowState().isEmpty());
    // A second model with no renderer attached reads the file, so the values can only come from
    // what was saved.
    BandModel back;
    ASSERT_TRUE(back.loadLayout(user));
    EXPECT_EQ(back.findBand("BandToolPrj")->dockingArea(), Band::DockFloating);
    EXPECT_EQ(back.findBand("BandToolPrj")->left(), 1800);
}

TEST_F(BandRendererTest, BandMenuShowsBandsAndTheCustomiseEntryWhenItHasAText)
{
    QSignalSpy customize(&model, &BandModel::customizeRequest);
    // The caller owns the menu, hence the unique_ptr. Band13 has no caption and is listed under
    // its name; the menu bar and the popup bands are left out.
    std::unique_ptr<QMenu> menu(renderer->createBandMenu());
    EXPECT_EQ(texts(menu->actions()), QStringList({"Project", "Navigator", "Band13"}));
    model.setInterfaceString(33, "Customize . . .");
    menu.reset(renderer->createBandMenu());
    EXPECT_EQ(texts(menu->actions()),
              QStringList({"Project", "Navigator", "Band13", "|", "Customize . . ."}));
    menu->actions().last()->trigger();
    EXPECT_EQ(customize.count(), 1);
    QSignalSpy closed(&model, &BandModel::bandClosed);
    menu->actions().first()->trigger(); // uncheck "Project"
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(model.findBand("BandPrj")->visible());
    // The ticks are set when the menu is created, so a new menu is made to see the band's present
    // state.
    menu.reset(renderer->createBandMenu());
    EXPECT_FALSE(menu->actions().first()->isChecked());
    menu->actions().first()->trigger();
    EXPECT_TRUE(model.findBand("BandPrj")->visible());

    // The right mouse button over a toolbar offers it; over a hosted window it does not.
    auto popupAfterRightClick = [](QWidget* w) {
        QContextMenuEvent ev(QContextMenuEvent::Mouse, QPoint(2, 2), w->mapToGlobal(QPoint(2, 2)));
        QCoreApplication::sendEvent(w, &ev);
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        const QStringList shown = popup ? texts(popup->actions()) : QStringList();
        if (popup)
            popup->close();
        return shown;
    };
    EXPECT_EQ(popupAfterRightClick(renderer->toolBar("BandPrj")).value(0), "Project");
    EXPECT_TRUE(popupAfterRightClick(navigator).isEmpty());
}

TEST_F(BandRendererTest, CustomiseDialogShowsBandsCommandsAndAsksForResets)
{
    model.setInterfaceString(0, "Customize");
    model.setInterfaceString(10, "Reset . . .");
    // The second argument picks the page shown first, counted from 0.
    BandCustomizeDialog dlg(&model, 1);
    EXPECT_EQ(dlg.windowTitle(), "Customize");
    EXPECT_EQ(dlg.pages()->currentIndex(), 1);
    EXPECT_EQ(dlg.resetButton()->text(), "Reset . . .");
    // Only btNew has a category in the layout, so there is one category, "1102", with one command
    // in it.
    ASSERT_EQ(dlg.categoryList()->count(), 1);
    EXPECT_EQ(dlg.categoryList()->item(0)->text(), "1102");
    ASSERT_EQ(dlg.commandList()->count(), 1);
    EXPECT_EQ(dlg.commandList()->item(0)->text(), "New");

    // The same three bands as in the band menu and in layout order: row 0 is BandPrj, row 1
    // BandToolPrj, row 2 Band13.
    ASSERT_EQ(dlg.bandList()->count(), 3);
    QSignalSpy reset(&model, &BandModel::bandResetRequest);
    dlg.bandList()->setCurrentRow(0);
    dlg.resetButton()->click();
    ASSERT_EQ(reset.count(), 1);
    EXPECT_EQ(reset.at(0).at(0).toString(), "BandPrj");
    QSignalSpy closed(&model, &BandModel::bandClosed);
    dlg.bandList()->item(1)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(model.findBand("BandToolPrj")->visible());
    // A refused show puts the tick back.
    QObject::connect(&model, &BandModel::bandAboutToShow,
                     [](Band*, bool* cancel) { *cancel = true; });
    dlg.bandList()->item(1)->setCheckState(Qt::Checked);
    EXPECT_EQ(dlg.bandList()->item(1)->checkState(), Qt::Unchecked);
}

// A tool inside PopupCMDOPEN that opens PopupCMDOPEN would make the menu build recurse without
// end. The entry itself must still appear, but without a submenu.
TEST_F(BandRendererTest, APopupThatOpensItselfIsShownOnce)
{
    BandTool* loop = model.findBand("PopupCMDOPEN")->Tools().add(50, "again");
    loop->setSubBand("PopupCMDOPEN");
    model.RecalcLayout();
    QAction* open = renderer->actionOf(tool("BandPrj", "btOpen"));
    ASSERT_TRUE(open && open->menu());
    // Index 2 is the added tool, after Lighting and Automation.
    QAction* inner = open->menu()->actions().value(2);
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->menu(), nullptr);
}

TEST_F(BandRendererTest, ToolPositionsAreReportedInTwips)
{
    // Global positions are settled only once the window is on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    BandTool* t = tool("BandPrj", "btNew");
    QWidget* button = renderer->toolBar("BandPrj")->widgetForAction(renderer->actionOf(t));
    ASSERT_TRUE(button);
    const QPoint px = button->mapToGlobal(QPoint(0, 0));
    // For example, a button whose corner is at pixel (10, 40) on the screen reports (150, 600).
    EXPECT_EQ(t->screenPos(), px * 15);
    EXPECT_EQ(tool("PopFile", "btSalva")->screenPos(), QPoint()); // menu closed
}

} // namespace
