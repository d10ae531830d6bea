// The sheets' windows in the work area as a user meets them: the demo in
// the real main window, each sheet's window closed by each way a user has
// (its close box, Ctrl+W, the Close of its window menu), in design and in
// run mode, then shown again from the navigator, the navigation console and
// a link. A sheet belongs to the project, not to its window: the project
// saved after all that is, byte for byte, the one saved before. A window
// left minimized or restored by its own buttons comes back maximized, as
// the work area shows sheets. A value being typed in the property window
// is kept by every way of leaving it. Every click
// lands where the user can click (tests/common/UserMouse.h), so the cases
// run on an X display of their own under a window manager
// (tests/shell/CMakeLists.txt).
#include "tests/common/UserMouse.h"
#include "tests/shell/DemoGateway.h"
#include "tests/shell/ReopenSession.h"

#include "app/Texts.h"
#include "consoles/frmStatus.h"
#include "consoles/navigation/frmTelecomando.h"
#include "navigator/frmPrj.h"
#include "page/ProjectSheets.h"
#include "page/Selection.h"
#include "project/ProjectArchive.h"
#include "platform/SMButton.h"
#include "shell/ShellRunHost.h"
#include "skin/SkinWindow.h"

#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStyleOptionComplex>
#include <QStyleOptionTitleBar>
#include <QToolButton>

namespace {

QMdiSubWindow* frameOf(const frmWork* sheet)
{
    return sheet ? qobject_cast<QMdiSubWindow*>(sheet->parentWidget()) : nullptr;
}

// A part of a window's own title bar (in run mode, where the menu bar is
// hidden, a maximized sheet draws its title bar above itself).
QRect titleBarPart(QMdiSubWindow* w, QStyle::SubControl part)
{
    QStyleOptionTitleBar o;
    o.initFrom(w);
    o.subControls = QStyle::SC_All;
    o.titleBarFlags = w->windowFlags();
    o.titleBarState = w->windowState();
    o.text = w->windowTitle();
    o.icon = w->windowIcon();
    const int height = w->style()->pixelMetric(QStyle::PM_TitleBarHeight, &o, w);
    o.rect = QRect(0, 0, w->width(), height);
    return w->style()->subControlRect(QStyle::CC_TitleBar, &o, part, w);
}

// A button of the window controls a maximized sheet puts into the menu bar.
QRect menuBarControl(QWidget* controls, QStyle::SubControl part)
{
    QStyleOptionComplex o;
    o.initFrom(controls);
    o.subControls = QStyle::SC_MdiMinButton | QStyle::SC_MdiNormalButton | QStyle::SC_MdiCloseButton;
    return controls->style()->subControlRect(QStyle::CC_MdiControls, &o, part, controls);
}

// How a user closes a sheet's window.
enum class Close { Box, Keys, WindowMenu };
// How a user brings a sheet up again.
enum class Show { Navigator, Home, Console, Link };

const char* nameOf(Close c)
{
    switch (c) {
    case Close::Box: return "its close box";
    case Close::Keys: return "Ctrl+W";
    case Close::WindowMenu: return "Close of its window menu";
    }
    return "";
}

const char* nameOf(Show s)
{
    switch (s) {
    case Show::Navigator: return "its navigator node";
    case Show::Home: return "Home";
    case Show::Console: return "the navigation console";
    case Show::Link: return "the link upstairs";
    }
    return "";
}

class SheetWindows : public ReopenSession
{
protected:
    void SetUp() override
    {
        if (!windowSystemStacks())
            GTEST_SKIP() << "needs a window system that stacks its windows (xcb under Xvfb)";
        ReopenSession::SetUp();
        sim = demoGateway();
        ASSERT_TRUE(sim);
    }
    void TearDown() override
    {
        ShellRunHost::setLeaveAnswerHook({});
        ReopenSession::TearDown();
        sim.reset();
    }

    // The demo opened in the main window, its sheets noted.
    void openDemo()
    {
        openInMainWindow(writeDemo(sim->port()));
        ASSERT_FALSE(HasFatalFailure());
        kept = pageProjectSheets().sheetSlots();
        for (int slot : kept)
            sheets.append(SheetAt(slot));
    }
    // The project saved by the program as it stands, under another name:
    // what that file holds.
    QMap<QString, QByteArray> savedAs(const char* file)
    {
        shown.clear();
        const QString saved = saveThrough("PopFile", "mnuSaveAs", file);
        EXPECT_TRUE(shown.isEmpty()) << shown.value(0).prompt.toStdString();
        EXPECT_EQ(gl().glProjectFile, saved);
        return entriesOf(saved);
    }

    frmPrj* tree() const { return qobject_cast<frmPrj*>(main->navigator().frmPrj()); }
    frmWork* sheetNamed(const QString& name) const
    {
        for (int slot : pageProjectSheets().sheetSlots())
            if (SheetAt(slot)->Caption() == name)
                return SheetAt(slot);
        return nullptr;
    }
    // The sheet the work area shows, as it shows sheets: its window open
    // and maximized over the work area, the active one. None when it shows
    // none so.
    frmWork* inView() const
    {
        QCoreApplication::processEvents();
        frmWork* shownSheet = nullptr;
        for (int slot : pageProjectSheets().sheetSlots()) {
            frmWork* s = SheetAt(slot);
            QMdiSubWindow* f = frameOf(s);
            if (f && f->isVisible() && f->isMaximized() && s->isVisible()) {
                EXPECT_FALSE(shownSheet) << "two sheets in view";
                shownSheet = s;
            }
        }
        if (shownSheet) {
            EXPECT_EQ(main->ActiveForm(), shownSheet);
        }
        return shownSheet;
    }
    // The window of the sheet in view left minimized or restored by its
    // own button, as a user clicks it: in the menu bar in design, on its
    // title bar in run mode.
    void leave(bool minimize)
    {
        frmWork* sheet = inView();
        ASSERT_TRUE(sheet);
        QMdiSubWindow* frame = frameOf(sheet);
        QMenuBar* bar = main->menuBar();
        if (bar && bar->isVisible()) {
            QWidget* controls = bar->cornerWidget(Qt::TopRightCorner);
            ASSERT_TRUE(controls && controls->isVisible());
            ASSERT_TRUE(userClick(controls,
                                  menuBarControl(controls, minimize ? QStyle::SC_MdiMinButton
                                                                    : QStyle::SC_MdiNormalButton)));
        } else {
            ASSERT_TRUE(userClick(frame, titleBarPart(frame, minimize
                                                                  ? QStyle::SC_TitleBarMinButton
                                                                  : QStyle::SC_TitleBarNormalButton)));
        }
        ASSERT_TRUE(waitUntil([&] { return !frame->isMaximized(); }, 3000));
        QCoreApplication::processEvents();
        EXPECT_EQ(frame->isMinimized(), minimize);
        EXPECT_EQ(inView(), nullptr);
        if (!minimize)
            expectShowsItsSheet(frame);
    }
    // A sheet's window left in its normal state shows the sheet, not a title
    // bar alone.
    void expectShowsItsSheet(QMdiSubWindow* frame) const
    {
        const QSize area = main->mdiArea()->viewport()->size();
        EXPECT_GE(frame->widget()->height(), area.height() / 4) << "a title bar alone";
        EXPECT_GE(frame->widget()->width(), area.width() / 4) << "a title bar alone";
    }
    // Every sheet the project had at the start is still there, in its slot.
    void expectEverySheetKept() const
    {
        EXPECT_EQ(pageProjectSheets().sheetSlots(), kept);
        for (qsizetype i = 0; i < sheets.size(); ++i)
            EXPECT_TRUE(sheets[i] && SheetAt(kept[i]) == sheets[i]) << "sheet of slot " << kept[i];
    }

    // The sheet's window closed as a user closes it.
    void close(frmWork* sheet, Close how)
    {
        ASSERT_EQ(inView(), sheet);
        QMdiSubWindow* frame = frameOf(sheet);
        ASSERT_TRUE(frame);
        QMenuBar* bar = main->menuBar();
        const bool inMenuBar = bar && bar->isVisible();
        switch (how) {
        case Close::Box:
            if (inMenuBar) {
                QWidget* controls = bar->cornerWidget(Qt::TopRightCorner);
                ASSERT_TRUE(controls && controls->isVisible());
                ASSERT_TRUE(userClick(controls, menuBarControl(controls, QStyle::SC_MdiCloseButton)));
            } else {
                ASSERT_TRUE(userClick(frame, titleBarPart(frame, QStyle::SC_TitleBarCloseButton)));
            }
            break;
        case Close::Keys:
            main->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
            QTest::keyClick(main->windowHandle(), Qt::Key_W, Qt::ControlModifier);
            break;
        case Close::WindowMenu: {
            if (inMenuBar) {
                QWidget* icon = bar->cornerWidget(Qt::TopLeftCorner);
                ASSERT_TRUE(icon && icon->isVisible());
                ASSERT_TRUE(userClick(icon));
            } else {
                ASSERT_TRUE(userClick(frame, titleBarPart(frame, QStyle::SC_TitleBarSysMenu)));
            }
            QMenu* menu = frame->systemMenu();
            ASSERT_TRUE(menu);
            ASSERT_TRUE(waitUntil([menu] { return menu->isVisible(); }, 3000));
            QAction* entry = nullptr;
            for (QAction* a : menu->actions())
                if (a->shortcut() == QKeySequence(QKeySequence::Close))
                    entry = a;
            ASSERT_TRUE(entry);
            ASSERT_TRUE(userClick(menu, menu->actionGeometry(entry)));
            break;
        }
        }
        QCoreApplication::processEvents();
    }

    // The sheet brought up as a user brings it up.
    void show(const QString& name, Show how)
    {
        switch (how) {
        case Show::Navigator: {
            frmPrj* t = tree();
            ASSERT_TRUE(t);
            QTreeWidgetItem* node = t->node(t->findKey(name));
            ASSERT_TRUE(node) << name.toStdString();
            ASSERT_TRUE(userClick(t->TWPrj->viewport(), t->TWPrj->visualItemRect(node)));
            break;
        }
        case Show::Home: {
            ASSERT_EQ(gl().glHomeSheetKey, name);
            const QByteArray bar = bandOf("btHome");
            QAction* a = main->abView->actionOf(tool(bar.constData(), "btHome"));
            QToolBar* toolbar = main->abView->toolBar(QLatin1String(bar));
            ASSERT_TRUE(a && toolbar);
            ASSERT_TRUE(userClick(toolbar->widgetForAction(a)));
            break;
        }
        case Show::Console: {
            frmTelecomando* c = console();
            ASSERT_TRUE(c);
            int quick = 0;
            for (int k = 1; k <= 2 && !quick; ++k)
                if (c->quickButton(k)->caption() == name)
                    quick = k;
            ASSERT_TRUE(quick) << name.toStdString();
            ASSERT_TRUE(
                userClick(uncovered(FindSkinControl(c, frmTelecomando::QuickPageButton, quick))));
            break;
        }
        case Show::Link:
            ASSERT_EQ(name, "First floor");
            if (inView() != sheetNamed("Ground floor")) {
                ASSERT_NO_FATAL_FAILURE(show("Ground floor", Show::Console));
            }
            ASSERT_TRUE(userClick(uncovered(widgetAt(1, "ShapeW", 1))));
            break;
        }
        ASSERT_TRUE(waitUntil([&] { return inView() && inView()->Caption() == name; }, 3000))
            << name.toStdString() << " is not shown";
    }

    // The widget, the state-update window of the run start closed first
    // where it covers it, as a user closes it.
    QWidget* uncovered(QWidget* w) const
    {
        if (auto* status = main->findChild<frmStatus*>();
            w && status && status->isVisible() && !userPointOf(w) &&
            status->frameGeometry().intersects(QRect(w->mapToGlobal(QPoint()), w->size())))
            status->close();
        return w;
    }

    // The navigation console, opened from the banner when it is not open.
    frmTelecomando* console()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (frmTelecomando* c : main->findChildren<frmTelecomando*>())
            if (!c->isUnloaded() && c->isVisible())
                return c;
        if (!userClick(uncovered(main->pctDummy->smbutton[0])))
            return nullptr;
        for (frmTelecomando* c : main->findChildren<frmTelecomando*>())
            if (!c->isUnloaded() && c->isVisible())
                return c;
        return nullptr;
    }

    // Chooses an element of the shown sheet with a click, as a user does.
    void choose(const char* array)
    {
        frmWork* s = inView();
        ASSERT_TRUE(s);
        QWidget* w = widgetOf(array, 1);
        ASSERT_TRUE(w) << array;
        ASSERT_TRUE(userClick(uncovered(w)));
        ASSERT_TRUE(s->selection().current()) << array;
    }
    // Nothing of the sheet is chosen.
    static void expectNothingChosen(frmWork* s)
    {
        EXPECT_FALSE(s->selection().current()) << s->Caption().toStdString();
        EXPECT_TRUE(s->glCTRLSelect.isEmpty()) << s->Caption().toStdString();
        for (SheetControl* c : s->Controls())
            EXPECT_TRUE(c->Tag().isEmpty()) << c->Name().toStdString() << c->Index();
    }

    // Monitoring started, its question answered Yes.
    void startRun()
    {
        answer = MsgBox::IdYes;
        click("BandInterazione", "btRun");
        ASSERT_TRUE(gl().glRunMode);
    }
    // Back to design mode by the stop tool.
    void stopRun()
    {
        ShellRunHost::setLeaveAnswerHook([](bool) { return 1; }); // back to design
        click("BandInterazione", "btStop");
        ShellRunHost::setLeaveAnswerHook({});
        ASSERT_FALSE(gl().glRunMode);
    }

    // Saved where it was opened (or saved) last, then, after a new project,
    // opened again from the recent list and saved as another file: both
    // hold what the reference holds, byte for byte.
    void expectSavedAsBefore(const QMap<QString, QByteArray>& before)
    {
        saved();
        expectSameEntries(before, entriesOf(gl().glProjectFile), "the save after the closes");
        ASSERT_NO_FATAL_FAILURE(reopen());
        EXPECT_EQ(pageProjectSheets().sheetSlots(), kept);
        expectSameEntries(before, savedAs("projects/Again.cvp"), "the project opened again");
    }

    std::unique_ptr<GatewaySimulator> sim;
    QVector<int> kept; // the slots of the sheets at the start
    QList<QPointer<frmWork>> sheets;
};

} // namespace

TEST_F(SheetWindows, ASheetWhoseWindowIsClosedInDesignComesBackWholeAndIsSaved)
{
    addSkin("Copy", installedSkinFiles(), "DEFAULT");
    ASSERT_NO_FATAL_FAILURE(openDemo());
    ASSERT_EQ(kept.size(), 2);
    struct Case
    {
        const char* sheet;
        const char* chosen; // an element chosen before the close
        Close close;
        Show back;
    };
    const Case cases[] = {
        {"Ground floor", "AttLuciW", Close::Box, Show::Navigator},
        {"First floor", "AttLuciW", Close::Box, Show::Navigator},
        {"Ground floor", "ComandoW", Close::Keys, Show::Home},
        {"First floor", "SondaW", Close::Keys, Show::Navigator},
        {"Ground floor", "ShapeW", Close::WindowMenu, Show::Navigator},
        {"First floor", "ComandoW", Close::WindowMenu, Show::Navigator},
    };
    // The elements chosen once before the project is saved: the pointer
    // passing over an element in design gives it the pointer of a move,
    // which the project keeps.
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(show(c.sheet, Show::Navigator));
        ASSERT_NO_FATAL_FAILURE(choose(c.chosen));
    }
    const QMap<QString, QByteArray> before = savedAs("projects/Before.cvp");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sheet) + " closed by " + nameOf(c.close) + ", back by " +
                     nameOf(c.back));
        if (!inView() || inView()->Caption() != c.sheet) {
            ASSERT_NO_FATAL_FAILURE(show(c.sheet, Show::Navigator));
        }
        QPointer<frmWork> sheet = inView();
        ASSERT_NO_FATAL_FAILURE(choose(c.chosen));
        ASSERT_NO_FATAL_FAILURE(close(sheet, c.close));
        EXPECT_EQ(inView(), nullptr);
        expectEverySheetKept();
        EXPECT_FALSE(gl().glModified);
        // The property window shows nothing of a sheet out of sight.
        EXPECT_EQ(propertyWindow()->cmbItemText->count(), 0);
        EXPECT_EQ(propertyWindow()->LwProp->count(), 0);
        ASSERT_NO_FATAL_FAILURE(show(c.sheet, c.back));
        ASSERT_TRUE(sheet);
        EXPECT_EQ(inView(), sheet);
        expectNothingChosen(sheet);
        EXPECT_EQ(propertyWindow()->cmbItemText->currentText(), GetResString(198)); // work area
    }
    // A sheet closed while the skin changes (to an identical copy, which
    // changes nothing the project keeps) is still there with the new skin.
    ASSERT_NO_FATAL_FAILURE(close(inView(), Close::Box));
    ASSERT_NO_FATAL_FAILURE(chooseSkin("Copy"));
    expectEverySheetKept();
    ASSERT_NO_FATAL_FAILURE(show("First floor", Show::Navigator));
    expectSavedAsBefore(before);
}

TEST_F(SheetWindows, ASheetWhoseWindowIsClosedInRunModeComesBackWholeAndIsSaved)
{
    ASSERT_NO_FATAL_FAILURE(openDemo());
    // Saved after monitoring has shown both sheets once: monitoring leaves
    // the run state of a few widgets in what the project keeps.
    ASSERT_NO_FATAL_FAILURE(startRun());
    ASSERT_NO_FATAL_FAILURE(show("First floor", Show::Console));
    ASSERT_NO_FATAL_FAILURE(show("Ground floor", Show::Console));
    ASSERT_NO_FATAL_FAILURE(stopRun());
    const QMap<QString, QByteArray> before = savedAs("projects/Before.cvp");
    ASSERT_NO_FATAL_FAILURE(startRun());
    ASSERT_EQ(inView(), sheetNamed("Ground floor"));
    struct Case
    {
        const char* sheet;
        Close close;
        Show back;
    };
    const Case cases[] = {
        {"Ground floor", Close::Box, Show::Console},
        {"First floor", Close::Box, Show::Link},
        {"First floor", Close::Keys, Show::Console},
        {"Ground floor", Close::Keys, Show::Console},
        {"First floor", Close::WindowMenu, Show::Link},
        {"Ground floor", Close::WindowMenu, Show::Console},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sheet) + " closed by " + nameOf(c.close) + ", back by " +
                     nameOf(c.back));
        if (!inView() || inView()->Caption() != c.sheet) {
            ASSERT_NO_FATAL_FAILURE(show(c.sheet, Show::Console));
        }
        QPointer<frmWork> sheet = inView();
        ASSERT_NO_FATAL_FAILURE(close(sheet, c.close));
        EXPECT_EQ(inView(), nullptr);
        expectEverySheetKept();
        ASSERT_NO_FATAL_FAILURE(show(c.sheet, c.back));
        ASSERT_TRUE(sheet);
        EXPECT_EQ(inView(), sheet);
    }
    // A sheet closed when monitoring stops is still there in design.
    ASSERT_NO_FATAL_FAILURE(close(inView(), Close::Box));
    ASSERT_NO_FATAL_FAILURE(stopRun());
    expectEverySheetKept();
    ASSERT_NO_FATAL_FAILURE(show("First floor", Show::Navigator));
    ASSERT_NO_FATAL_FAILURE(show("Ground floor", Show::Navigator));
    expectSavedAsBefore(before);
}

// Left minimized or restored by the buttons of its window, the sheet comes
// back maximized over the work area from wherever a user asks for it, also
// from the sheet's own node while it is the current sheet.
TEST_F(SheetWindows, ASheetLeftMinimizedOrRestoredComesBackAsTheWorkAreaShowsSheets)
{
    ASSERT_NO_FATAL_FAILURE(openDemo());
    struct Case
    {
        bool run;
        const char* sheet;
        bool minimize;
        Show back;
    };
    const Case cases[] = {
        {false, "Ground floor", true, Show::Navigator},
        {false, "Ground floor", true, Show::Home},
        {false, "Ground floor", false, Show::Navigator},
        {false, "Ground floor", false, Show::Home},
        {false, "First floor", true, Show::Navigator},
        {false, "First floor", false, Show::Navigator},
        {true, "Ground floor", true, Show::Console},
        {true, "Ground floor", false, Show::Console},
        {true, "First floor", true, Show::Link},
        {true, "First floor", false, Show::Console},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sheet) + (c.run ? " in run mode" : " in design") +
                     (c.minimize ? " minimized" : " restored") + ", back by " + nameOf(c.back));
        if (c.run && !gl().glRunMode) {
            ASSERT_NO_FATAL_FAILURE(startRun());
        }
        if (!inView() || inView()->Caption() != c.sheet) {
            ASSERT_NO_FATAL_FAILURE(show(c.sheet, c.run ? Show::Console : Show::Navigator));
        }
        frmWork* sheet = inView();
        ASSERT_NO_FATAL_FAILURE(leave(c.minimize));
        ASSERT_NO_FATAL_FAILURE(show(c.sheet, c.back));
        EXPECT_EQ(inView(), sheet);
        // No other window of a sheet is left open in the work area.
        for (int slot : pageProjectSheets().sheetSlots()) {
            if (SheetAt(slot) != sheet) {
                EXPECT_FALSE(frameOf(SheetAt(slot))->isVisible())
                    << SheetAt(slot)->Caption().toStdString();
            }
        }
    }

    // The restore button of a minimized sheet's bar gives a window that shows
    // the sheet.
    ASSERT_NO_FATAL_FAILURE(leave(true));
    QMdiSubWindow* bar = frameOf(sheetNamed("First floor"));
    ASSERT_TRUE(userClick(bar, titleBarPart(bar, QStyle::SC_TitleBarNormalButton)));
    ASSERT_TRUE(waitUntil([&] { return !bar->isMinimized(); }, 3000));
    QCoreApplication::processEvents();
    EXPECT_FALSE(bar->isMaximized());
    expectShowsItsSheet(bar);
}

// A value typed into the property window and not yet confirmed is applied
// by whatever the user does next, as a click elsewhere applies it: closing
// the sheet's window, showing another sheet, starting monitoring, changing
// the skin, saving, opening, a new project, leaving the program. What
// proves it is the file: saved afterwards, or saved by the question that
// comes, it holds the value.
TEST_F(SheetWindows, AValueBeingTypedInThePropertyWindowIsKeptByEveryWayOfLeavingIt)
{
    addSkin("Copy", installedSkinFiles(), "DEFAULT");
    ASSERT_NO_FATAL_FAILURE(openDemo());
    // Ctrl+W is no way here: it closes the sheet's window while the keys
    // are the sheet's, not the property window's.
    enum class Leave
    {
        CloseBox,
        CloseWindowMenu,
        Navigator,
        Home,
        Run,
        Skin,
        Save,
        SaveAs,
        Open,
        New,
        Exit
    };
    struct Case
    {
        const char* what;
        const char* sheet; // where the value is typed
        Leave leave;
        int commands = 1; // the commands chosen, the first shown
    };
    const Case cases[] = {
        {"its sheet's close box", "Ground floor", Leave::CloseBox, 2},
        {"Close of the sheet's window menu", "First floor", Leave::CloseWindowMenu},
        {"another sheet's navigator node", "Ground floor", Leave::Navigator},
        {"Home", "First floor", Leave::Home},
        {"Run", "Ground floor", Leave::Run},
        {"a change of skin", "Ground floor", Leave::Skin},
        {"Save", "First floor", Leave::Save},
        {"Save As", "Ground floor", Leave::SaveAs},
        {"Open of a recent project", "First floor", Leave::Open},
        {"New", "Ground floor", Leave::New},
        {"the main window's close", "First floor", Leave::Exit},
    };
    // A tool clicked in its toolbar, where the user clicks it.
    const auto clickTool = [this](const char* name) {
        const QByteArray bar = bandOf(name);
        QToolBar* toolbar = main->abView->toolBar(QLatin1String(bar));
        QAction* a = main->abView->actionOf(tool(bar.constData(), name));
        ASSERT_TRUE(toolbar && a) << name;
        ASSERT_TRUE(userClick(toolbar->widgetForAction(a))) << name;
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("typed on ") + c.sheet + ", then " + c.what);
        // After a new project, the project again from the recent list.
        if (!sheetNamed(c.sheet)) {
            click("PopFile", "mnufilecfg1");
            ASSERT_TRUE(sheetNamed(c.sheet));
        }
        frmWork* sheet = sheetNamed(c.sheet);
        if (!frameOf(sheet)->isVisible()) {
            ASSERT_NO_FATAL_FAILURE(show(c.sheet, Show::Navigator));
        }
        // The commands chosen by clicks on them, which make their sheet the
        // active one again (the wait window of a save may have taken that
        // from it).
        ASSERT_TRUE(userClick(uncovered(sheet->Item("ComandoW", 1)->widget())));
        if (c.commands == 2) {
            ASSERT_NO_FATAL_FAILURE(
                clickOn(sheet->Item("ComandoW", 2)->widget(), {5, 5}, Qt::ControlModifier));
        }
        ASSERT_EQ(main->ActiveForm(), sheet);
        ASSERT_EQ(sheet->glCTRLSelect.size(), c.commands);
        const QString typed = QStringLiteral("Typed %1").arg(++n);
        ASSERT_NO_FATAL_FAILURE(editRow("CAPTIONDOWN", typed, /*enter*/ false));
        ASSERT_TRUE(propertyWindow()->LwProp->isEditing());
        const QString file = gl().glProjectFile;
        QString saved;          // the file that must hold the value
        answer = MsgBox::IdYes; // every question, the one to save the editings among them
        switch (c.leave) {
        case Leave::CloseBox:
        case Leave::CloseWindowMenu:
            ASSERT_NO_FATAL_FAILURE(
                close(inView(), c.leave == Leave::CloseBox ? Close::Box : Close::WindowMenu));
            ASSERT_EQ(inView(), nullptr);
            break;
        case Leave::Navigator:
            ASSERT_NO_FATAL_FAILURE(show("First floor", Show::Navigator));
            break;
        case Leave::Home:
            ASSERT_NO_FATAL_FAILURE(show("Ground floor", Show::Home));
            break;
        case Leave::Run:
            ASSERT_NO_FATAL_FAILURE(clickTool("btRun"));
            ASSERT_TRUE(gl().glRunMode);
            ASSERT_NO_FATAL_FAILURE(stopRun());
            break;
        case Leave::Skin:
            ASSERT_NO_FATAL_FAILURE(chooseSkin("Copy"));
            [[fallthrough]]; // the save that follows shows the value kept
        case Leave::Save:
            ASSERT_NO_FATAL_FAILURE(clickTool("btSalva"));
            EXPECT_FALSE(gl().glModified);
            saved = file;
            break;
        case Leave::SaveAs:
            saved = saveThrough("PopFile", "mnuSaveAs", "projects/Typed.cvp");
            EXPECT_FALSE(gl().glModified);
            break;
        case Leave::Open:
            click("PopFile", "mnufilecfg1");
            saved = file;
            break;
        case Leave::New:
            whenModal<frmConfigMon>([](frmConfigMon& w) { w.cmdOK->click(); });
            ASSERT_NO_FATAL_FAILURE(clickTool("btNew"));
            saved = file;
            break;
        case Leave::Exit:
            main->windowHandle()->close(); // as the window manager's close asks
            ASSERT_FALSE(main->isVisible());
            saved = file;
            break;
        }
        if (saved.isEmpty()) {
            EXPECT_TRUE(gl().glModified);
            saved = saveInPlace();
        }
        const Stored stored = storedIn(saved);
        for (int k = 1; k <= c.commands; ++k)
            EXPECT_EQ(valueOf(stored.value(QStringLiteral("%1/ComandoW%2").arg(c.sheet).arg(k)),
                              "CaptionDown")
                          .toStdString(),
                      typed.toStdString())
                << "command " << k;
    }
}

// A sheet's window left restored or minimized in run mode lies within the
// work area of the design layout after the stop, where a user reaches its
// buttons: restored, it took three quarters of the run layout's work area,
// the screen's whole width, wider than the design work area between the
// panes; minimized, its bar lay at the foot of the run layout's work area.
// Restored in run mode and maximized again, it comes back maximized in
// design, and restored there it lies within the design work area too.
TEST_F(SheetWindows, ASheetWindowLeftInRunModeLiesWithinTheDesignWorkArea)
{
    ASSERT_NO_FATAL_FAILURE(openDemo());
    QMdiArea* area = main->mdiArea();
    enum class Left { Restored, Minimized, MaximizedAgain };
    for (Left left : {Left::Restored, Left::Minimized, Left::MaximizedAgain}) {
        SCOPED_TRACE(left == Left::Restored    ? "restored"
                     : left == Left::Minimized ? "minimized"
                                               : "restored and maximized again");
        ASSERT_NO_FATAL_FAILURE(startRun());
        ASSERT_NO_FATAL_FAILURE(show("Ground floor", Show::Console));
        frmWork* ground = inView();
        QMdiSubWindow* frame = frameOf(ground);
        ASSERT_NO_FATAL_FAILURE(leave(left == Left::Minimized));
        if (left == Left::MaximizedAgain) {
            ASSERT_TRUE(userClick(frame, titleBarPart(frame, QStyle::SC_TitleBarMaxButton)));
            ASSERT_TRUE(waitUntil([&] { return frame->isMaximized(); }, 3000));
        }
        ASSERT_NO_FATAL_FAILURE(stopRun());
        if (left == Left::MaximizedAgain) {
            ASSERT_EQ(inView(), ground);
            ASSERT_NO_FATAL_FAILURE(leave(false));
        }
        QCoreApplication::processEvents();
        ASSERT_TRUE(frame->isVisible());
        ASSERT_EQ(frame->isMinimized(), left == Left::Minimized);
        const QRect shown(QPoint(), area->viewport()->size());
        EXPECT_TRUE(shown.contains(frame->geometry()))
            << "the work area " << shown.width() << "x" << shown.height() << ", the window at "
            << frame->x() << "," << frame->y() << " " << frame->width() << "x" << frame->height();
        const QStyle::SubControl restore = left == Left::Minimized ? QStyle::SC_TitleBarNormalButton
                                                                   : QStyle::SC_TitleBarMaxButton;
        for (QStyle::SubControl button : {QStyle::SC_TitleBarSysMenu, restore,
                                          QStyle::SC_TitleBarCloseButton}) {
            EXPECT_TRUE(userPointOf(frame, titleBarPart(frame, button)))
                << "the user cannot reach its button " << button;
        }
        // Its restore or maximise button, clicked where a user clicks it.
        ASSERT_TRUE(userClick(frame, titleBarPart(frame, restore)));
        if (left == Left::Minimized) {
            ASSERT_TRUE(waitUntil([&] { return !frame->isMinimized(); }, 3000));
            QCoreApplication::processEvents();
            expectShowsItsSheet(frame);
            EXPECT_TRUE(shown.contains(frame->geometry()));
            ASSERT_TRUE(userClick(frame, titleBarPart(frame, QStyle::SC_TitleBarMaxButton)));
        }
        ASSERT_TRUE(waitUntil([&] { return frame->isMaximized(); }, 3000));
        EXPECT_EQ(inView(), ground);
    }
}

// The keys of a copy, a cut and a paste leave the keyboard with the sheet's
// window: Ctrl+W typed next closes it, with no click on the sheet between.
TEST_F(SheetWindows, CtrlWClosesTheSheetRightAfterACopyACutOrAPaste)
{
    ASSERT_NO_FATAL_FAILURE(openDemo());
    // Keys typed where the keyboard is, as a user types them: into the
    // window shown that has it.
    auto type = [](Qt::Key key) {
        ASSERT_TRUE(QTest::qWaitFor(
            [] { return QGuiApplication::focusWindow() && QGuiApplication::focusWindow()->isVisible(); },
            3000));
        QTest::keyClick(QGuiApplication::focusWindow(), key, Qt::ControlModifier);
        QCoreApplication::processEvents();
    };
    const struct
    {
        const char* what;
        Qt::Key key;
        const char* chosen;
    } cases[] = {
        {"a copy", Qt::Key_C, "AttLuciW"},
        {"a paste", Qt::Key_V, "AttLuciW"},
        {"a cut", Qt::Key_X, "ComandoW"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("Ctrl+W after ") + c.what);
        ASSERT_NO_FATAL_FAILURE(show("Ground floor", Show::Navigator));
        frmWork* ground = inView();
        ASSERT_NO_FATAL_FAILURE(choose(c.chosen));
        const qsizetype before = ground->Controls().size();
        ASSERT_NO_FATAL_FAILURE(type(c.key));
        // The command ran: a cut takes the element away, a paste adds one.
        EXPECT_EQ(ground->Controls().size(),
                  before + (c.key == Qt::Key_V ? 1 : c.key == Qt::Key_X ? -1 : 0));
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_W));
        EXPECT_TRUE(waitUntil([&] { return !frameOf(ground)->isVisible(); }, 3000));
        EXPECT_EQ(inView(), nullptr);
    }
}
