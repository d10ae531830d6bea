// The controlled load and the gateway panel through the real bus link, its
// real driver and a simulated gateway on a loopback port.
#include "tests/widgets/WidgetTestEnv.h"

#include "app/AppState.h"
#include "buslink/ClassZBL.h"
#include "buslink/ImpiantoZBL20.h"
#include "buslink/WebServer.h"
#include "buslink/frmServer.h"
#include "tools/gatewaysim/GatewaySimulator.h"
#include "widgets/devices/ElettroDLNK.h"
#include "widgets/devices/WSData.h"

#include <QLabel>
#include <QSignalSpy>

class DevicesBusLink : public WidgetTest
{
protected:
    void SetUp() override
    {
        // Runs first, so that the two changes below are made on top of the base set-up and are not
        // overwritten by it.
        WidgetTest::SetUp();
        fakes.reset(); // the real driver
        link()->server()->setServiceActive(false);
    }
};

TEST_F(DevicesBusLink, ForcedLoadAndPolledPanelFollowTheGateway)
{
    GatewaySimOptions o;
    o.password = "12345";
    o.model = 4;
    GatewaySimulator gateway(o);
    // The simulator has to be listening before the plant is registered, because its port is read
    // back on the way.
    ASSERT_TRUE(gateway.listen());
    ImpiantoZBL20 plant;
    ASSERT_TRUE(plant.PutServerPWD("127.0.0.1", QString::number(gateway.port()), "12345", {}, {},
                                   {}, 0, 0));

    ElettroDLNK load;
    load.setServerIp("127.0.0.1");
    load.setPwdOpen("12345");
    load.setADDCarico(2);
    WSData panel;
    panel.setServerIp("127.0.0.1");
    panel.setPwdOpen("12345");
    panel.setAttivo(true);
    // The spy is attached before the service starts, so that no change of state is missed.
    QSignalSpy changes(&load, &ElettroDLNK::ChangeStato);

    ASSERT_TRUE(plant.ZBLConnection()->StartBusService());
    ASSERT_TRUE(panel.refreshTimer()->isActive());
    // The new state of a forced load comes back as a frame on the monitor session, so one must be
    // open before Forza() is called.
    ASSERT_TRUE(waitUntil([&] { return gateway.monitorSessions() > 0; }));

    load.Forza();
    ASSERT_TRUE(waitUntil([&] { return gateway.receivedCommands().contains("*3*2*#2##"); }));
    // The 2 after the family in *3*2*#2## is reported as Status 4 with lcStatus 1; the #2 is the
    // load number.
    ASSERT_TRUE(waitUntil([&] { return load.Status() == 4; }));
    EXPECT_EQ(load.lcStatus(), 1);
    ASSERT_FALSE(changes.isEmpty());
    EXPECT_EQ(changes.last().at(0).toInt(), 4);

    // The first tick, without waiting for it.
    panel.tmrRefresh_Timer();
    ASSERT_TRUE(waitUntil([&] { return panel.VERFRWmeas == "Vers: 1.2.3"; }));
    // A panel that has no time yet shows "--,--,--", so a colon proves that a time has arrived.
    ASSERT_TRUE(waitUntil([&] { return panel.timeLine()->text().contains(':'); }));
    ASSERT_TRUE(waitUntil([&] { return panel.TIPOmeas == "Art. SC300"; }));
    const WebServer* record = gl().glWebServers->find("127.0.0.1", "12345");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->VERS_FRW, "1.2.3");

    // Both effects are checked without waiting: they have to take place within the call that stops
    // the service.
    plant.ZBLConnection()->StopBusService();
    EXPECT_FALSE(panel.refreshTimer()->isActive());
    EXPECT_EQ(load.Status(), 0);
}
