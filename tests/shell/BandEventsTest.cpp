// The band events keep the bands on the screen, the pane switches in step
// with the panes, the property pane out of run mode, and a reset band back to
// its factory state.
#include "tests/shell/ShellFixture.h"

#include "app/AppState.h"
#include "platform/BandModel.h"
#include "shell/BandEvents.h"

#include <QTemporaryDir>

namespace {

// 1920 by 1080 pixels, the task bar taking the last 40 rows.
BandEvents::Screen screen()
{
    BandEvents::Screen s;
    s.sizeTwips = QSizeF(1920 * 15, 1080 * 15);
    s.workAreaPixels = QRect(0, 0, 1920, 1040);
    return s;
}

} // namespace

TEST(BandClamp, KeepsTheBandOnTheScreen)
{
    struct Case
    {
        QRect band, expected; // left, top, width, height in twips
    } cases[] = {
        {{1000, 1000, 3000, 600}, {1000, 1000, 3000, 600}},        // inside: stays
        {{27000, 500, 3000, 600}, {25800, 500, 3000, 600}},        // right edge back on the screen
        {{25800, 15600, 3000, 600}, {25800, 15600, 3000, 600}},    // exactly on both edges
        {{100, 16000, 3000, 600}, {100, 15600, 3000, 600}},        // bottom edge back
        {{-500, -20, 3000, 600}, {0, 0, 3000, 600}},               // left and top to 0
        {{5000, 200, 30000, 600}, {0, 200, 30000, 600}},           // wider than the screen: 0
        {{5000, 9000, 2000, 17000}, {5000, 0, 2000, 17000}},       // taller than the screen: 0
    };
    BandModel ab;
    Band* b = ab.Bands().add("BandX", Band::Toolbar);
    for (const Case& c : cases) {
        b->setLeft(c.band.x());
        b->setTop(c.band.y());
        b->setWidth(c.band.width());
        b->setHeight(c.band.height());
        BandEvents::clampToScreen(*b, screen());
        EXPECT_EQ(QRect(b->left(), b->top(), b->width(), b->height()), c.expected) << "from " << c.band.x() << "," << c.band.y();
    }
}

TEST(BandClamp, FloatingBandComesBackFromTheWorkAreaEdge)
{
    BandModel ab;
    Band* b = ab.Bands().add("BandX", Band::Toolbar);
    b->Tools().add(1, "first");
    b->setDockingArea(Band::DockFloating);
    QPoint firstAt;
    ab.setScreenPosProvider([&](const BandTool*) { return firstAt; });

    struct Case
    {
        QPoint toolPixels;
        int left, top; // expected; -1 means left as it was
    } cases[] = {
        {{1920 - 25, 1040 - 25}, -1, -1},            // 25 pixels away: not moved
        {{1920 - 20, 100}, (1920 - 20) * 15, -1},    // 20 pixels: moved
        {{1920 + 300, 100}, (1920 - 20) * 15, -1},   // beyond the edge
        {{100, 1040 - 5}, -1, (1040 - 20) * 15},     // at the bottom
        {{-400, -400}, -1, -1},                      // left and top are not tested
    };
    for (const Case& c : cases) {
        b->setLeft(111);
        b->setTop(222);
        firstAt = c.toolPixels * 15;
        BandEvents::floatingMoved(*b, screen());
        EXPECT_EQ(b->left(), c.left < 0 ? 111 : c.left) << c.toolPixels.x();
        EXPECT_EQ(b->top(), c.top < 0 ? 222 : c.top) << c.toolPixels.y();
    }

    // A docked band, or one without tools, stays where it is.
    firstAt = QPoint(5000, 5000) * 15;
    b->setDockingArea(Band::DockTop);
    BandEvents::floatingMoved(*b, screen());
    EXPECT_EQ(b->left(), 111);
    Band* empty = ab.Bands().add("Empty", Band::Toolbar);
    empty->setDockingArea(Band::DockFloating);
    empty->setLeft(7);
    BandEvents::floatingMoved(*empty, screen());
    EXPECT_EQ(empty->left(), 7);
}

TEST(BandReset, HidesAFloatingBandAndGoesOnWithoutTheFactoryFile)
{
    QTemporaryDir dir;
    const QString factory = dir.filePath("Layout.tb2");
    BandModel ab;
    Band* b = ab.Bands().add("BandX", Band::Toolbar);
    b->Tools().add(1, "one")->setCaption("factory");
    ASSERT_TRUE(ab.saveLayout(factory));

    b->Tools().item("one")->setCaption("changed");
    b->setDockingArea(Band::DockFloating);
    QStringList calls;
    auto relocalize = [&] { calls << "texts"; };
    auto rebind = [&] { calls << "bind"; };

    // The factory file is there: the band comes back as it was laid out.
    BandEvents::reset(ab, "BandX", factory, relocalize, rebind);
    Band* again = ab.findBand("BandX");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Tools().item("one")->caption(), "factory");
    EXPECT_EQ(calls, (QStringList{"texts", "bind"}));

    // Missing: the band is only hidden, the texts and windows are set again.
    calls.clear();
    again->setDockingArea(Band::DockFloating);
    again->setVisible(true);
    BandEvents::reset(ab, "BandX", dir.filePath("missing.tb2"), relocalize, rebind);
    EXPECT_FALSE(again->visible());
    EXPECT_EQ(calls, (QStringList{"texts", "bind"}));
}

TEST_F(ShellTest, ClosingAPaneReleasesItsSwitchAndLaysOutTheSheetWhenNoneIsLeft)
{
    main = load();
    BandTool* prj = tool("BandProgettazione", "btToolPrj");
    BandTool* prop = tool("BandProgettazione", "btToolProp");
    Band* prjPane = band("BandToolPrj");
    Band* propPane = band("BandToolProp");
    ASSERT_TRUE(prj && prop && prjPane && propPane);

    int relayouts = 0;
    auto relayout = [&] { ++relayouts; };
    prj->setChecked(true);
    prop->setChecked(true);
    BandEvents::closed(*main->ab, *propPane, relayout);
    EXPECT_FALSE(prop->checked());
    EXPECT_TRUE(prj->checked()) << "only the closed pane's switch";
    EXPECT_EQ(relayouts, 0) << "the sheet tree is still open";

    BandEvents::closed(*main->ab, *prjPane, relayout);
    EXPECT_FALSE(prj->checked());
    EXPECT_EQ(relayouts, 1);

    // Another band closing with both switches off lays the sheet out as well.
    Band* other = band("BandPrj");
    ASSERT_TRUE(other);
    BandEvents::closed(*main->ab, *other, relayout);
    EXPECT_EQ(relayouts, 2);

    // Through the band model, as the renderer reports a close box.
    prop->setChecked(true);
    main->ab->raiseBandClosed(propPane);
    EXPECT_FALSE(prop->checked());
    EXPECT_FALSE(propPane->visible());
}

TEST_F(ShellTest, PropertyPaneIsRefusedInRunModeButStillClamped)
{
    main = load();
    Band* pane = band("BandToolProp");
    ASSERT_TRUE(pane);
    pane->setVisible(false);
    pane->setDockingArea(Band::DockFloating);
    pane->setLeft(-3000);

    gl().glRunMode = true;
    pane->setVisible(true);
    EXPECT_FALSE(pane->visible());
    EXPECT_EQ(pane->left(), 0);

    gl().glRunMode = false;
    pane->setVisible(true);
    EXPECT_TRUE(pane->visible());

    // Another band is shown in run mode.
    Band* prj = band("BandToolPrj");
    ASSERT_TRUE(prj);
    prj->setVisible(false);
    gl().glRunMode = true;
    prj->setVisible(true);
    EXPECT_TRUE(prj->visible());
    gl().glRunMode = false;
}
