/*
 * Drives a frmCarichi console over placed ElettroDLNK widgets and checks its grid, its force
 * button and its state request. The fixture registers kA, tests place loads on numbered sheets,
 * and open() builds the console, points it at one gateway and runs a first refresh by hand. After
 * that, monitor frames change the state of the widgets, and a test calls tmrRefresh_Timer() again
 * before it reads the grid. Sent frames pile up, so tests clear them just before the action they
 * measure.
 */
#include "tests/consoles/ConsoleTestEnv.h"

#include "consoles/frmCarichi.h"
#include "platform/FlexGrid.h"
#include "widgets/devices/ElettroDLNK.h"

#include <QCoreApplication>
#include <QSet>
#include <QTest>
#include <algorithm>

namespace {
constexpr const char* kA = "192.168.1.40";
constexpr const char* kB = "192.168.1.41";

// Compares pictures by identity: copies of one QPixmap share a cache key, so a match means the
// cell holds the skin's own picture. A cell without a picture gives 0, which tests use to assert
// that no force button is drawn.
qint64 pictureKey(const FlexGrid* g, int r, int c)
{
    const QPixmap p = g->cell(FlexGrid::CellPicture, r, c).value<QPixmap>();
    return p.isNull() ? 0 : p.cacheKey();
}
} // namespace

class LoadConsole : public ConsoleTest
{
protected:
    void SetUp() override
    {
        ConsoleTest::SetUp();
        registerGateway(kA, "", "Garage");
    }
    // The slot is the sheet. Call order matters within a sheet, because the first load placed with
    // a number is the one the console uses.
    ElettroDLNK* load(int slot, const char* host, int number, const QString& label = {})
    {
        auto* w = place<ElettroDLNK>(slot, "ElettroDLNK", host, "");
        w->setADDCarico(number);
        w->setEtichetta(label);
        return w;
    }
    // Loads have to be placed before this call to be in the grid at once: the closing tick fills
    // it without waiting for the timer.
    std::unique_ptr<frmCarichi> open(const char* host = kA)
    {
        auto c = std::make_unique<frmCarichi>(host_);
        c->Load();
        c->ChageWS(host, "");
        c->tmrRefresh_Timer();
        return c;
    }
    FlexGrid* loads(frmCarichi& c) const
    {
        return qobject_cast<FlexGrid*>(FindSkinControl(&c, 405, 0));
    }
    qint64 image(frmCarichi& c, const char* name) const
    {
        return c.skinImage(name)->Picture().cacheKey();
    }
};

TEST_F(LoadConsole, GridShowsTheFirstLoadOfEachNumberOfTheGatewayWithItsState)
{
    // Placed as 7 then 2 but expected as 2 then 7, so rows are ordered by number. Row 0 reads
    // "Load", the text for an empty label, and not "Oven" from sheet 2.
    load(1, kA, 7, "Heater");
    load(1, kA, 2, "");
    load(2, kA, 2, "Oven"); // the same number on a later sheet is passed over
    load(1, kB, 3, "Other gateway");
    auto c = open();
    FlexGrid* g = loads(*c);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->TextMatrix(0, 0), "2 - Load");
    EXPECT_EQ(g->TextMatrix(1, 0), "7 - Heater");
    EXPECT_EQ(g->RowData(0).toInt(), 2);
    EXPECT_EQ(g->RowData(1).toInt(), 7);
    EXPECT_FALSE(g->isRowHidden(1));
    // Rows beyond the loads stay in the grid and are only hidden.
    for (int r = 2; r < g->Rows(); ++r)
        EXPECT_TRUE(g->isRowHidden(r)) << r;
    EXPECT_FALSE(FindSkinControl(c.get(), 15, 0)->isVisibleTo(c.get()));
    EXPECT_EQ(FindSkinControl(c.get(), 101, 0)->property("Caption").toString(), "Garage");

    // Detached loads: the disabled picture and the force button.
    EXPECT_EQ(pictureKey(g, 0, 1), image(*c, "imgunchecked"));
    EXPECT_EQ(pictureKey(g, 0, 2), image(*c, "imgForceCUp"));
    receiveMonitor(kA, "*3*1*#7##");
    c->tmrRefresh_Timer();
    EXPECT_EQ(pictureKey(g, 1, 1), image(*c, "imgchecked"));
    EXPECT_EQ(pictureKey(g, 1, 2), 0);
    EXPECT_EQ(pictureKey(g, 0, 2), image(*c, "imgForceCUp"));
    EXPECT_TRUE(c->refreshTimer().isActive());

    // The tick before left the timer active; with lcStop set, the tick leaves it stopped.
    c->lcStop = true;
    c->tmrRefresh_Timer();
    EXPECT_FALSE(c->refreshTimer().isActive());
}

TEST_F(LoadConsole, ForcePressForcesThatNumberOnEverySheetOnlyWhenOffered)
{
    // Two frames are expected below: one for sheet 1, whose second load 2 adds nothing, and one
    // for sheet 3.
    load(1, kA, 2);
    load(1, kA, 2); // the first of a sheet only
    load(3, kA, 2);
    load(1, kA, 5);
    load(1, kB, 2);
    auto c = open();
    FlexGrid* g = loads(*c);
    receiveMonitor(kA, "*3*1*#5##");
    c->tmrRefresh_Timer();
    clearSent();

    EXPECT_FALSE(c->pressForce(1)); // load 5 is active: no force button
    EXPECT_TRUE(sentFrames().isEmpty());
    EXPECT_TRUE(c->pressForce(0));
    EXPECT_EQ(sentFrames(), QStringList({"*3*2*#2##", "*3*2*#2##"}));
    // The load 2 of kB got no driver at all, so the press stayed within the shown gateway.
    EXPECT_EQ(driverFor(kB), nullptr);
    // The press itself draws the down picture; the next tick redraws the cell from the load's
    // state.
    EXPECT_EQ(pictureKey(g, 0, 2), image(*c, "imgForceCDown"));
    c->tmrRefresh_Timer(); // still detached: the force button again
    EXPECT_EQ(pictureKey(g, 0, 2), image(*c, "imgForceCUp"));
    EXPECT_FALSE(c->pressForce(6)); // a row without a load
}

TEST_F(LoadConsole, StateRequestAsksOnceAndShowsEveryLoadOfTheGatewayUnknown)
{
    ElettroDLNK* a = load(1, kA, 1);
    ElettroDLNK* a2 = load(2, kA, 4);
    ElettroDLNK* b = load(1, kB, 1);
    auto c = open();
    // Both gateways start at status 1, so b still reading 1 later proves that the request touched
    // kA alone.
    receiveMonitor(kA, "*3*1*#1##");
    receiveMonitor(kB, "*3*1*#1##");
    clearSent();

    host_.medium = 1;
    ASSERT_TRUE(clickButton(c.get(), 42));
    EXPECT_TRUE(sentFrames().isEmpty());
    EXPECT_EQ(a->lcStatus(), 1);

    host_.medium = 2;
    ASSERT_TRUE(clickButton(c.get(), 42));
    // One general request covers the gateway, although it has two loads.
    EXPECT_EQ(sentFrames(), QStringList({"*#3##"}));
    EXPECT_EQ(driverFor(kA)->sent.value(0).tag, "");
    EXPECT_EQ(a->lcStatus(), 3);
    EXPECT_EQ(a2->lcStatus(), 3);
    EXPECT_EQ(b->lcStatus(), 1);
    EXPECT_TRUE(c->isEnabled());
    c->tmrRefresh_Timer();
    EXPECT_EQ(pictureKey(loads(*c), 0, 1), image(*c, "imgchecked")); // unknown counts as active
    EXPECT_EQ(pictureKey(loads(*c), 0, 2), 0);
}

TEST_F(LoadConsole, GatewayNamesComeFromTheRegistry)
{
    registerGateway(kB, "", "");
    load(1, kA, 1);
    load(1, kB, 1);
    load(1, "192.168.1.42", 1);
    auto c = open(kB);
    // One item per gateway that has loads, registered or not.
    ASSERT_EQ(c->items().size(), 3);
    EXPECT_EQ(c->items()[0].text, "Garage");
    EXPECT_EQ(c->items()[1].text, "Load Contr."); // registered without a label
    EXPECT_EQ(c->items()[2].text, "Load Contr."); // not registered
    EXPECT_EQ(FindSkinControl(c.get(), 101, 0)->property("Caption").toString(), "Load Contr.");
}

TEST_F(LoadConsole, AForcedCellShowsItsPictureNotTheSelectionColour)
{
    load(1, kA, 2, "Oven");
    auto c = open();
    c->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(c.get()));
    FlexGrid* g = loads(*c);
    ASSERT_TRUE(g);
    // The cell rectangle is in viewport coordinates, so the same rectangle serves the mouse events
    // and the grab.
    const QRect cell = g->visualRect(g->model()->index(0, 2));
    // The user presses the force button in the grid.
    QTest::mousePress(g->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(pictureKey(g, 0, 2), image(*c, "imgForceCDown"));
    QCoreApplication::processEvents();
    // The cell shows the picture as it is: the picture's own colours are there.
    const QImage shot = g->viewport()->grab(cell).toImage();
    const QImage picture = c->skinImage("imgForceCDown")->Picture().toImage();
    // Sets of colours are compared instead of pixels, so the picture's place in the cell doesn't
    // matter. Only opaque pixels count, as others would blend with the background.
    QSet<QRgb> pictureColours, cellColours;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) == 255)
                pictureColours.insert(picture.pixel(x, y) | 0xFF000000u);
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            cellColours.insert(shot.pixel(x, y) | 0xFF000000u);
    int shared = 0;
    for (QRgb rgb : pictureColours)
        shared += cellColours.contains(rgb);
    // A picture with two opaque colours must show both; one with forty needs only three.
    EXPECT_GE(shared, std::min(3, int(pictureColours.size())));
    const QString dir = qEnvironmentVariable("CUSTOVAR_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        c->grab().save(dir + "/load-console-forced.png");
}
