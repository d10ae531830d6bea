// A command button driven through the real bus link, its real driver and a
// simulated gateway on a loopback port.
#include "tests/widgets/WidgetTestEnv.h"

#include "app/AppState.h"
#include "buslink/ClassZBL.h"
#include "buslink/ImpiantoZBL20.h"
#include "buslink/frmServer.h"
#include "platform/SMButton.h"
#include "tools/gatewaysim/GatewaySimulator.h"
#include "widgets/lighting/ComandoZBL30.h"

#include <QTest>

class ComandoBusLink : public WidgetTest
{
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        fakes.reset(); // the real driver
        link()->server()->setServiceActive(false);
        // Every line the link writes, so that none can carry the password.
        gl().glCommLog = true;
        gl().glLevelLog = 3;
        link()->server()->setLoggingBox(true);
    }
};

TEST_F(ComandoBusLink, ClickSwitchesTheLightAndTheMonitorFrameTurnsTheToggle)
{
    GatewaySimOptions o;
    o.password = "12345";
    GatewaySimulator gateway(o);
    ASSERT_TRUE(gateway.listen());
    ImpiantoZBL20 plant;
    ASSERT_TRUE(plant.PutServerPWD("127.0.0.1", QString::number(gateway.port()), "12345", {}, {},
                                   {}, 0, 0));

    ComandoZBL30 w;
    w.resize(60, 40);
    w.setServerIp("127.0.0.1");
    w.setPwdOpen("12345");
    w.setConfiguratore_A(2);
    w.setConfiguratore_PL(3);
    w.show();
    ASSERT_TRUE(plant.ZBLConnection()->StartBusService());
    ASSERT_TRUE(w.isOnline());
    ASSERT_TRUE(waitUntil([&] { return gateway.monitorSessions() > 0; }));

    QTest::mouseClick(w.cmdDown(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return gateway.receivedCommands().contains("*1*1*23##"); }));
    // The gateway shows the command on the monitor session; the button
    // follows it, so the next click switches the light off.
    ASSERT_TRUE(waitUntil([&] { return w.commandMode().DownCommand.What == "0"; }));
    QTest::mouseClick(w.cmdDown(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return gateway.receivedCommands().contains("*1*0*23##"); }));
    ASSERT_TRUE(waitUntil([&] { return w.commandMode().DownCommand.What == "1"; }));

    // The gateway's password never reaches the communication log.
    for (const QString& line : plant.ZBLConnection()->server()->logListLines())
        EXPECT_FALSE(line.contains("12345")) << line.toStdString();
    plant.ZBLConnection()->StopBusService();
    EXPECT_FALSE(w.isOnline());
}
