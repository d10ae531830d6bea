/*
 * Checks how the run-mode windows live beside a real main window: which click opens them, who owns
 * them, and which stop or exit takes them away. Each test loads the main window, opens windows
 * through RunModeClick or the main window's own calls, and then looks for them in the console
 * registry or among its children. The global run flags are shared, so the loops switch run mode
 * off again between their passes. Deferred deletions are flushed by hand before a test looks for a
 * window that should be gone.
 */
#include "tests/shell/ShellFixture.h"

#include "app/AppState.h"
#include "consoles/GatewayConsole.h"
#include "consoles/frmStatus.h"
#include "consoles/navigation/frmTelecomando.h"
#include "consoles/sound/frmHomeTheatre.h"
#include "page/RunActions.h"
#include "page/SheetControl.h"
#include "page/frmWork.h"
#include "platform/FlexGrid.h"
#include "platform/IniFile.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <functional>

using ConsolesInShell = ShellTest;

namespace {

// The consoles switched from gateway to gateway, by the widgets they open from.
struct ConsoleCase
{
    // The control array name given to Load; a run-mode click on such a control must fill the
    // registry entry named beside it.
    const char* array;
    IConsoleRegistry::Single which;
};
const ConsoleCase kGatewayConsoles[] = {{"ElettroDLNK", IConsoleRegistry::Single::Loads},
                                        {"CentraleAILNK", IConsoleRegistry::Single::AlarmUnit},
                                        {"pctWsW", IConsoleRegistry::Single::Gateways}};

} // namespace

TEST_F(ConsolesInShell, RunModeClickOpensTheConsoleAboveTheMainWindowAndTheStopUnloadsIt)
{
    main = load();
    frmWork* s = addSheet(*main);
    ASSERT_TRUE(s);
    for (const ConsoleCase& k : kGatewayConsoles) {
        SheetControl* e = s->Load(k.array, 1);
        ASSERT_TRUE(e) << k.array;
        ASSERT_TRUE(e->setMember("ServerIp", "192.168.1.60"));
        // With run mode off the same click must open nothing. Passing false to console() only
        // looks a window up, otherwise this check for null could not hold.
        gl().glRunMode = false;
        RunModeClick(*s, e);
        EXPECT_EQ(consoleRegistry().console(k.which, false), nullptr) << k.array;

        gl().glRunMode = true;
        RunModeClick(*s, e);
        auto* c = dynamic_cast<GatewayConsole*>(consoleRegistry().console(k.which, false));
        ASSERT_TRUE(c) << k.array;
        EXPECT_TRUE(c->isVisible());
        EXPECT_EQ(c->parentWidget(), main.get());
        EXPECT_EQ(c->current().object, e->widget());
        // The widgets of the earlier passes are still on the sheet, so a count of 1 also shows
        // that a console lists only widgets of its own kind.
        EXPECT_EQ(c->items().size(), 1);

        main->consoles().unloadRunWindows(true);
        EXPECT_EQ(consoleRegistry().console(k.which, false), nullptr);
        // Deletes the unloaded window now, so that the next pass starts without it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        gl().glRunMode = false;
    }
}

TEST_F(ConsolesInShell, ConsolesAreOwnedByTheMainWindowFromTheirFirstShowing)
{
    // A window given its owner only once shown is hidden and shown anew,
    // and a window manager may then leave it behind the main window.
    main = load();
    frmWork* s = addSheet(*main);
    ASSERT_TRUE(s);
    struct Watch : QObject
    {
        QStringList unowned;
        QWidget* owner = nullptr;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            // Show arrives as a window appears, so a parent given later comes too late and the
            // name is noted. Child widgets get Show events as well; isWindow() leaves them out.
            if (auto* w = qobject_cast<QWidget*>(o);
                w && e->type() == QEvent::Show && w->isWindow() && w->parentWidget() != owner)
                unowned << w->objectName();
            // False lets the event go on to its widget; the filter only watches.
            return false;
        }
    } watch;
    watch.owner = main.get();
    // Installed on the application, because the consoles to be watched do not exist yet.
    qApp->installEventFilter(&watch);
    gl().glRunMode = true;
    for (const ConsoleCase& k : kGatewayConsoles) {
        SheetControl* e = s->Load(k.array, 1);
        ASSERT_TRUE(e) << k.array;
        RunModeClick(*s, e);
        ASSERT_TRUE(consoleRegistry().console(k.which, false)) << k.array;
    }
    SheetControl* clock = s->Load("OpenClockW", 1);
    ASSERT_TRUE(clock && clock->setMember("WhichData", 1));
    RunModeClick(*s, clock);
    ASSERT_TRUE(consoleRegistry().clockSet(false));
    // Taken off before the unloading, so only windows shown by the clicks are judged.
    qApp->removeEventFilter(&watch);
    EXPECT_TRUE(watch.unowned.isEmpty()) << watch.unowned.join(", ").toStdString();
    main->consoles().unloadRunWindows(true);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    gl().glRunMode = false;
}

TEST_F(ConsolesInShell, TheGatewayListFollowsTheOrderTheWidgetsWereCreatedIn)
{
    main = load();
    frmWork* s = addSheet(*main);
    ASSERT_TRUE(s);
    for (const ConsoleCase& k : kGatewayConsoles) {
        SCOPED_TRACE(k.array);
        auto place = [&](const char* host) {
            SheetControl* e = s->Load(k.array, s->FirstFreeIndex(k.array));
            // A fatal assertion needs a function returning void, so this lambda uses EXPECT; its
            // callers assert the pointers they go on to use.
            EXPECT_TRUE(e && e->setMember("ServerIp", host));
            return e;
        };
        // The first widget goes, a third takes its free index 1: the list
        // shows the gateway of the second widget first.
        SheetControl* first = place("192.168.1.61");
        SheetControl* second = place("192.168.1.62");
        s->Unload(first);
        SheetControl* third = place("192.168.1.63");
        ASSERT_TRUE(second && third);
        // The indexes run 1, 2 and then 1 again. Sorting by index would put the third widget
        // before the second, while creation order puts the second first, so the two orders can be
        // told apart.
        ASSERT_EQ(second->Index(), 2);
        ASSERT_EQ(third->Index(), 1);

        gl().glRunMode = true;
        RunModeClick(*s, third);
        auto* c = dynamic_cast<GatewayConsole*>(consoleRegistry().console(k.which, false));
        ASSERT_TRUE(c);
        // Two gateways give three entries: the gateways stand at 1 and 2, and entry 0 is not one
        // of them.
        ASSERT_EQ(c->representatives().size(), 3);
        EXPECT_EQ(c->representatives()[1].object, second->widget());
        EXPECT_EQ(c->representatives()[2].object, third->widget());
        // The clicked widget's gateway is selected although it is not the first in the list.
        EXPECT_EQ(c->current().object, third->widget());

        main->consoles().unloadRunWindows(true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        gl().glRunMode = false;
        s->Unload(second);
        s->Unload(third);
    }
}

TEST_F(ConsolesInShell, StateUpdateWindowStaysAboveTheMainWindowUntilTheStop)
{
    main = load();
    auto status = [this] {
        // A window already told to go would still be found as a child until its deferred deletion
        // runs.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return main->findChild<frmStatus*>();
    };
    // The run start shows it only while gateway communication is enabled.
    gl().glCommEnabled = false;
    main->consoles().showRunWindows(main.get());
    EXPECT_EQ(status(), nullptr);

    gl().glCommEnabled = true;
    main->consoles().showRunWindows(main.get());
    frmStatus* s = status();
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(s->parentWidget(), main.get());

    // Shown again it keeps its rows; the update command passes no owner.
    s->flex()->setRows(3);
    main->consoles().showStatusWindow(nullptr);
    // Finding the same window under the main window shows that a null owner neither replaces it
    // nor takes its parent away.
    EXPECT_EQ(status(), s);
    EXPECT_EQ(s->flex()->Rows(), 3);

    // False is enough to remove this window, whereas the navigation console outlives the same
    // call.
    main->consoles().unloadRunWindows(false);
    EXPECT_EQ(status(), nullptr);
}

TEST_F(ConsolesInShell, NavigationConsoleStaysWhileMonitoringIsSuspendedAndGoesWithDesignOrExit)
{
    main = load();
    ASSERT_TRUE(addSheet(*main));
    gl().glRunMode = true;
    const struct
    {
        const char* how;
        std::function<void()> leave;
        bool stays;
    } cases[] = {
        {"suspended", [&] { main->consoles().unloadRunWindows(false); }, true},
        {"back to design", [&] { main->consoles().unloadRunWindows(true); }, false},
        {"exit", [&] { main->consoles().unloadAtExit(); }, false},
    };
    for (const auto& k : cases) {
        main->ShowRemoteControl();
        // Turns null when the window is deleted, so it can still be asked after leave(); a plain
        // pointer would dangle.
        QPointer<QWidget> c = main->findChild<frmTelecomando*>();
        ASSERT_TRUE(c) << k.how;
        EXPECT_TRUE(c->isVisible());
        EXPECT_EQ(c->parentWidget(), main.get());
        // Shown again it is the same window.
        main->ShowRemoteControl();
        EXPECT_EQ(main->findChildren<frmTelecomando*>().size(), 1);
        k.leave();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(!c.isNull(), k.stays) << k.how;
        if (c) {
            EXPECT_TRUE(c->isVisible()) << k.how;
            // Only the suspended case gets here. Its window must go, or the next pass would find
            // the old one.
            main->consoles().unloadAtExit();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

TEST_F(ConsolesInShell, HomeTheatreLauncherComesWithTheRunStartWhenOnAndStaysUntilTheExit)
{
    main = load();
    auto launcher = [this] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return main->findChild<frmHomeTheatre*>();
    };
    gl().glHomeTheatre = 0;
    main->consoles().showRunWindows(main.get());
    EXPECT_EQ(launcher(), nullptr);

    gl().glHomeTheatre = 1;
    main->consoles().showRunWindows(main.get());
    QPointer<frmHomeTheatre> l = launcher();
    ASSERT_TRUE(l);
    EXPECT_TRUE(l->isVisible());
    EXPECT_EQ(l->parentWidget(), main.get());
    // A place set by hand serves as a marker: it must survive both kinds of stop and the next run
    // start.
    l->move(40, 60);
    // The stop leaves it, with its place; the next run start shows the same one.
    for (bool backToDesign : {false, true}) {
        main->consoles().unloadRunWindows(backToDesign);
        EXPECT_EQ(launcher(), l.data());
        EXPECT_TRUE(l->isVisible());
    }
    main->consoles().showRunWindows(main.get());
    EXPECT_EQ(main->findChildren<frmHomeTheatre*>().size(), 1);
    EXPECT_EQ(l->pos(), QPoint(40, 60));

    main->consoles().unloadAtExit();
    EXPECT_EQ(launcher(), nullptr);
    const IniFile ini(gl().glIniFile);
    // The stored values are the pixel position times 15: 40 gives 600 and 60 gives 900.
    EXPECT_EQ(ini.readString("HOMETHEATRE", "LEFT"), QStringLiteral("600"));
    EXPECT_EQ(ini.readString("HOMETHEATRE", "TOP"), QStringLiteral("900"));
}
