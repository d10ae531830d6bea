#include "tests/consoles/ConsoleTestEnv.h"

#include "app/AppState.h"
#include "consoles/frmCarichi.h"
#include "consoles/frmCentraleAI.h"
#include "consoles/frmWebServer.h"
#include "platform/FlexGrid.h"
#include "platform/IniFile.h"
#include "platform/SMButton.h"
#include "widgets/devices/CentraleAILNK.h"
#include "widgets/devices/ElettroDLNK.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTransform>

namespace {
constexpr const char* kA = "192.168.1.40";
constexpr const char* kB = "192.168.1.41";
} // namespace

class ConsoleFrameTest : public ConsoleTest
{
protected:
    std::unique_ptr<frmCarichi> open()
    {
        auto c = std::make_unique<frmCarichi>(host_);
        c->Load();
        return c;
    }
    // The load console of one gateway at 200,100 with its list window.
    std::unique_ptr<frmCarichi> openWithList()
    {
        place<ElettroDLNK>(1, "ElettroDLNK", kA, "");
        auto c = open();
        c->move(200, 100);
        c->ReposAll();
        return c;
    }
    QString iniPath() const { return gl().glCacheFolder + "/Villa.ini"; }
};

TEST_F(ConsoleFrameTest, PositionIsKeptPerProjectAndPulledIntoTheScreen)
{
    place<ElettroDLNK>(1, "ElettroDLNK", kA, "");
    QPoint created;
    {
        auto c = open();
        created = c->pos();
        c->move(100, 120);
        c->CloseMe();
    }
    IniFile ini(iniPath());
    EXPECT_EQ(ini.readString("frmCarichi", "TOP"), "1800");
    EXPECT_EQ(ini.readString("frmCarichi", "LEFT"), "1500");
    EXPECT_EQ(open()->pos(), QPoint(100, 120));

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    struct Case
    {
        const char* top;
        const char* left;
        int x, y; // -1: where it was created; -2: the far edge of the screen
    } cases[] = {
        {"999999", "-45", 0, -2},
        {"abc", nullptr, -1, 0}, // not a number reads 0; a missing key leaves it
        {"", "30", 2, -1},       // an empty value leaves it
    };
    for (const Case& k : cases) {
        QFile::remove(iniPath());
        IniFile w(iniPath());
        w.writeString("frmCarichi", "TOP", k.top);
        if (k.left)
            w.writeString("frmCarichi", "LEFT", k.left);
        auto c = open();
        const int x = k.x == -1 ? created.x() : k.x;
        const int y = k.y == -1 ? created.y() : k.y == -2 ? screen.height() - c->height() : k.y;
        EXPECT_EQ(c->pos(), QPoint(x, y)) << k.top;
        c->Unload();
    }

    // A project without a file keeps no positions.
    QFile::remove(iniPath());
    gl().glProjectFile.clear();
    open()->CloseMe();
    EXPECT_TRUE(GatewayConsole::positionFile().isEmpty());
}

TEST_F(ConsoleFrameTest, ListWindowSlidesOutAndBackAndFollowsTheDrag)
{
    auto c = openWithList();
    ConsoleListWindow* list = c->listWindow();
    ASSERT_TRUE(list);
    // The default skin: hidden 154, 24 and exposed 314, 24 pixels from the console.
    EXPECT_EQ(list->pos(), QPoint(354, 124));
    EXPECT_TRUE(list->isVisible());
    EXPECT_FALSE(list->lcExpand);

    list->button(23);
    EXPECT_TRUE(list->lcExpand);
    EXPECT_EQ(list->pos(), QPoint(514, 124));

    // Left button drags both windows; another button does not.
    c->dragPress(1, {10, 10});
    c->dragMove({40, 50});
    c->dragRelease();
    c->dragMove({90, 90});
    EXPECT_EQ(c->pos(), QPoint(230, 140));
    EXPECT_EQ(list->pos(), QPoint(544, 164));
    c->dragPress(2, {0, 0});
    c->dragMove({30, 30});
    EXPECT_EQ(c->pos(), QPoint(230, 140));

    list->button(23);
    EXPECT_FALSE(list->lcExpand);
    EXPECT_EQ(list->pos(), QPoint(384, 164));

    // Pressing on a label drags as the background does.
    QWidget* label = FindSkinControl(c.get(), 101, 0);
    ASSERT_TRUE(label);
    auto send = [label](QEvent::Type type, QPoint global, Qt::MouseButtons buttons) {
        QMouseEvent e(type, QPointF(1, 1), QPointF(global), Qt::LeftButton, buttons,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(label, &e);
    };
    send(QEvent::MouseButtonPress, {500, 500}, Qt::LeftButton);
    send(QEvent::MouseMove, {505, 490}, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {505, 490}, Qt::NoButton);
    EXPECT_EQ(c->pos(), QPoint(235, 130));
    EXPECT_EQ(list->pos(), QPoint(389, 154));

    // Reopening puts a slid-out list back behind the console.
    list->button(23);
    c->ReposAll();
    EXPECT_FALSE(list->lcExpand);
    EXPECT_EQ(list->pos(), QPoint(389, 154));
}

TEST_F(ConsoleFrameTest, ADragPutsTheListBesideItsConsoleWhereverItsPlaceWasRecorded)
{
    // Under a window manager the place recorded for a window behind another
    // can go stale: it reads (0,0) while the window shows behind its console.
    auto c = openWithList();
    ConsoleListWindow* list = c->listWindow();
    ASSERT_TRUE(list);
    for (bool out : {false, true}) {
        if (out)
            list->button(23);
        list->move(0, 0);
        c->dragPress(1, {10, 10});
        c->dragMove({40, 50});
        c->dragRelease();
        EXPECT_EQ(list->pos(), out ? list->exposedPos() : list->hiddenPos()) << out;
    }
}

TEST_F(ConsoleFrameTest, EveryListSlidOutStandsAgainstItsConsole)
{
    // Slid out, each list lies as far under its console's right edge as the
    // others do, with no gap between them.
    place<ElettroDLNK>(1, "ElettroDLNK", kA, "");
    frmCarichi loads(host_);
    frmCentraleAI alarms(host_);
    frmWebServer gateways(host_);
    for (GatewayConsole* c : std::initializer_list<GatewayConsole*>{&loads, &alarms, &gateways}) {
        c->Load();
        c->move(200, 100);
        c->ReposAll();
        ConsoleListWindow* list = c->listWindow();
        ASSERT_TRUE(list) << c->objectName().toStdString();
        list->button(23);
        ASSERT_TRUE(list->lcExpand);
        EXPECT_EQ(c->geometry().right() - list->x(), 5) << c->objectName().toStdString();
        c->CloseMe();
    }
}

// The slide button's arrow points where a click moves the window: outwards
// while the window is in, back once it is out.
TEST_F(ConsoleFrameTest, TheSlideButtonsArrowTurnsWhileTheListIsOut)
{
    place<ElettroDLNK>(1, "ElettroDLNK", kA, "");
    auto c = open();
    c->ReposAll();
    c->show();
    ConsoleListWindow* list = c->listWindow();
    ASSERT_TRUE(list);
    auto* slide = qobject_cast<SMButton*>(FindSkinControl(list, 23, 0));
    ASSERT_TRUE(slide);
    const QImage outwards = slide->picture().toImage();
    ASSERT_FALSE(outwards.isNull());
    const QImage back = outwards.transformed(QTransform().rotate(180));
    ASSERT_NE(back, outwards);
    auto shown = [slide] { return slide->picture().toImage(); };
    QTest::mouseClick(slide, Qt::LeftButton);
    ASSERT_TRUE(list->lcExpand);
    EXPECT_EQ(shown(), back);
    QTest::mouseClick(slide, Qt::LeftButton);
    ASSERT_FALSE(list->lcExpand);
    EXPECT_EQ(shown(), outwards);
    // Out, then put back behind the console as the console is opened again.
    QTest::mouseClick(slide, Qt::LeftButton);
    c->ReposAll();
    EXPECT_FALSE(list->lcExpand);
    EXPECT_EQ(shown(), outwards);
}

// Slid in, the list window of the default skin lies wholly behind its console:
// nothing of it sticks out beside or below the console.
TEST_F(ConsoleFrameTest, TheListSlidInStandsOutOfItsConsoleOnlyByItsEdge)
{
    place<ElettroDLNK>(1, "ElettroDLNK", kA, "");
    place<CentraleAILNK>(1, "CentraleAILNK", kA, "");
    auto loads = open();
    frmCentraleAI alarms(host_);
    alarms.Load();
    for (GatewayConsole* c :
         {static_cast<GatewayConsole*>(loads.get()), static_cast<GatewayConsole*>(&alarms)}) {
        c->move(100, 100);
        c->ReposAll();
        c->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(c));
        ConsoleListWindow* list = c->listWindow();
        ASSERT_TRUE(list && list->isVisible());
        ASSERT_FALSE(list->lcExpand);
        // It stands out beside its console only by the edge that holds its
        // slide button, never above or below the console.
        EXPECT_GE(list->geometry().top(), c->geometry().top()) << c->objectName().toStdString();
        EXPECT_LE(list->geometry().bottom(), c->geometry().bottom())
            << c->objectName().toStdString() << " " << list->geometry().bottom() << " below "
            << c->geometry().bottom();
        EXPECT_LT(list->geometry().left(), c->geometry().right()) << c->objectName().toStdString();
        c->hide();
    }
}

TEST_F(ConsoleFrameTest, ListWindowIsShownByTheLoadConsoleOnlyOnTheLocalNetwork)
{
    place<ElettroDLNK>(1, "ElettroDLNK", kA, "");
    const std::optional<int> media[] = {2, std::nullopt, 1};
    const bool shown[] = {true, true, false};
    for (int i = 0; i < 3; ++i) {
        host_.medium = media[i];
        auto c = open();
        c->ReposAll();
        EXPECT_EQ(c->listWindow()->isVisible(), shown[i]) << i;
    }
    // The burglar-alarm console always shows it.
    host_.medium = 1;
    frmCentraleAI alarms(host_);
    alarms.Load();
    alarms.ReposAll();
    EXPECT_TRUE(alarms.listWindow()->isVisible());
}

TEST_F(ConsoleFrameTest, GatewaysAreListedOnceAndSwitchedByWidgetOrListClick)
{
    registerGateway(kA, "pw", "Garage");
    ElettroDLNK* a1 = place<ElettroDLNK>(1, "ElettroDLNK", kA, "pw");
    place<ElettroDLNK>(1, "ElettroDLNK", kA, "pw");
    ElettroDLNK* b = place<ElettroDLNK>(2, "ElettroDLNK", kB, "");
    ElettroDLNK* a2 =
        place<ElettroDLNK>(3, "ElettroDLNK", kA, "other"); // another password: another gateway
    auto c = open();

    ASSERT_EQ(c->items().size(), 3);
    EXPECT_EQ(c->items()[0].text, "Garage");
    EXPECT_EQ(c->items()[1].text, "Load Contr.");
    EXPECT_EQ(c->items()[2].key, "ITEM_3");
    EXPECT_EQ(c->representatives()[1].object, a1);
    EXPECT_EQ(c->representatives()[2].object, b);
    EXPECT_EQ(c->representatives()[3].object, a2);

    FlexGrid* g = c->listWindow()->gatewayGrid();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->TextMatrix(1, 0), "Load Contr.");
    EXPECT_EQ(g->RowData(2).toString(), "ITEM_3");
    EXPECT_FALSE(g->isRowHidden(2));
    EXPECT_TRUE(g->isRowHidden(3));

    c->ChageWS(kB, "");
    EXPECT_EQ(c->current().object, b);
    EXPECT_EQ(c->selectedText(), "Load Contr.");
    EXPECT_EQ(g->Row(), 1);
    c->ChageWS(kA, "nobody's");
    EXPECT_EQ(c->current().object, b);

    c->listWindow()->gridClick(2, 1); // only the gateway column acts
    EXPECT_EQ(c->current().object, b);
    c->listWindow()->gridClick(2, 0);
    EXPECT_EQ(c->current().object, a2);
    EXPECT_EQ(c->selectedText(), "Load Contr.");
    c->listWindow()->gridClick(7, 0); // a row without a gateway
    EXPECT_EQ(c->current().object, a2);
}

TEST_F(ConsoleFrameTest, ScrollButtonsOfTheListOnlyWhenGatewaysDoNotFit)
{
    for (int n : {1, 14}) {
        for (int i = 0; i < n; ++i)
            place<ElettroDLNK>(1, "ElettroDLNK", QString("10.0.%1.%2").arg(n).arg(i), "");
        auto c = open();
        c->ReposAll();
        QWidget* up = FindSkinControl(c->listWindow(), 15, 0);
        ASSERT_TRUE(up);
        EXPECT_EQ(up->isVisibleTo(c->listWindow()), n == 14) << n;
        host_.sheetsIn = FakeSheets();
    }
}

TEST_F(ConsoleFrameTest, CloseButtonUnloadsBothWindowsAndSavesThePosition)
{
    place<ElettroDLNK>(1, "ElettroDLNK", kA, "");
    auto c = open();
    c->ReposAll();
    QSignalSpy unloaded(c.get(), &GatewayConsole::unloaded);
    ASSERT_TRUE(clickButton(c.get(), 1));
    EXPECT_EQ(unloaded.count(), 1);
    EXPECT_FALSE(c->isVisible());
    EXPECT_FALSE(c->listWindow()->isVisible());
    EXPECT_FALSE(c->refreshTimer().isActive());
    EXPECT_TRUE(IniFile(iniPath()).hasKey("frmCarichi", "TOP"));
}
