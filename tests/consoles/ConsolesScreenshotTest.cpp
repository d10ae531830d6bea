#include "tests/consoles/ConsoleTestEnv.h"

#include "consoles/frmCarichi.h"
#include "consoles/frmCentraleAI.h"
#include "platform/FlexGrid.h"
#include "widgets/devices/CentraleAILNK.h"
#include "widgets/devices/ElettroDLNK.h"

#include <QDir>
#include <QPainter>
#include <QTest>

// Both consoles of the default skin with their list windows slid out, drawn
// side by side into one PNG. With CUSTOVAR_SCREENSHOT_DIR set (run under
// xvfb-run with QT_QPA_PLATFORM=xcb) the picture is kept there.
TEST_F(ConsoleTest, ConsolesScreenshot)
{
    registerGateway("10.0.0.1", "", "Garage");
    const char* labels[] = {"Oven", "", "Heater"};
    for (int n = 1; n <= 3; ++n) {
        auto* l = place<ElettroDLNK>(1, "ElettroDLNK", "10.0.0.1", "");
        l->setADDCarico(n * 2);
        l->setEtichetta(labels[n - 1]);
    }
    place<ElettroDLNK>(2, "ElettroDLNK", "10.0.0.2", "");
    place<CentraleAILNK>(1, "CentraleAILNK", "10.0.0.3", "")->setEtichetta("House");
    receiveMonitor("10.0.0.1", "*3*1*#4##");
    receiveMonitor("10.0.0.3", "*5*1##*5*8##*5*11*#2##*5*11*#5##*5*15*#5##*5*12*#3##");

    frmCarichi loads(host_);
    loads.Load();
    loads.ChageWS("10.0.0.1", "");
    frmCentraleAI alarms(host_);
    alarms.Load();
    alarms.ChageWS("10.0.0.3", "");
    QImage shot(1100, 460, QImage::Format_RGB32);
    shot.fill(QColor(0x8a, 0x97, 0xa6));
    QPainter p(&shot);
    int left = 10;
    for (GatewayConsole* c :
         {static_cast<GatewayConsole*>(&loads), static_cast<GatewayConsole*>(&alarms)}) {
        c->move(left, 10);
        c->ReposAll();
        c->tmrRefresh_Timer();
        c->tmrRefresh_Timer(); // the alarm row shown on the second refresh
        c->listWindow()->button(23);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(c));
        p.drawImage(c->listWindow()->pos(), c->listWindow()->grab().toImage());
        p.drawImage(c->pos(), c->grab().toImage());
        left += 540;
    }
    p.end();

    // The engaged state row is painted in its skin colour, and the zone alarm row is shown.
    FlexGrid* g = qobject_cast<FlexGrid*>(FindSkinControl(&alarms, 404, 0));
    ASSERT_TRUE(g);
    EXPECT_FALSE(g->isRowHidden(6));
    const QPoint cell = g->mapTo(&alarms, g->visualRect(g->model()->index(0, 1)).topLeft() +
                                              QPoint(3, 3) + g->viewport()->pos());
    EXPECT_EQ(alarms.grab().toImage().pixelColor(cell).rgb() & 0xFFFFFF, 0x2FB56Au);

    const QString dir = qEnvironmentVariable("CUSTOVAR_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        QDir().mkpath(dir);
        EXPECT_TRUE(shot.save(dir + "/consoles.png"));
    }
}
