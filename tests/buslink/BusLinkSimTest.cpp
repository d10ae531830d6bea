// The whole road of a frame: bus link, service window and real drivers
// against simulated gateways.
#include "tests/buslink/BusFixture.h"
#include "tools/gatewaysim/GatewaySimulator.h"

#include <gtest/gtest.h>

namespace {

class BusLinkSim : public BusFixture
{
protected:
    void SetUp() override
    {
        BusFixture::SetUp();
        // Destroying the fakes clears the driver factory, so the service window makes its own
        // drivers. The base TearDown then resets an empty pointer, which does nothing.
        fakes.reset(); // real drivers
        // Logging is on up to level 3, because the first test ends by reading the log.
        gl().glCommLog = true;
        gl().glLevelLog = 3;
    }
    GatewaySimulator& gateway(GatewaySimOptions o = {})
    {
        // Each simulator is held by pointer, so the references handed out stay valid when the
        // vector grows. The vector goes with the fixture, after TearDown, so the gateways outlive
        // the plant.
        sims.push_back(std::make_unique<GatewaySimulator>(o));
        EXPECT_TRUE(sims.back()->listen());
        return *sims.back();
    }
    bool saw(const QString& prefix) const
    {
        // Looks through the whole record without emptying it, so an event that came before the
        // call counts too.
        return std::any_of(events->all.begin(), events->all.end(),
                           [&](const QString& e) { return e.startsWith(prefix); });
    }
    std::vector<std::unique_ptr<GatewaySimulator>> sims;
};

} // namespace

TEST_F(BusLinkSim, FramesRepliesAndMonitorThroughTheBusLink)
{
    GatewaySimOptions o;
    o.password = "12345";
    o.model = 4;
    GatewaySimulator& g = gateway(o);
    const QString port = QString::number(g.port());
    ASSERT_TRUE(put("127.0.0.1", port, "12345"));
    ASSERT_TRUE(zbl->StartBusService());
    ASSERT_TRUE(waitUntil([&] { return saw("UpdWSStato 0 127.0.0.1 12345 1"); }));
    EXPECT_TRUE(registry().at(0).IsOnLine);

    int q = 3;
    // The port given is 20000, not the one the simulator listens on, yet the replies expected
    // below carry the registered port: host and password pick the gateway.
    EXPECT_EQ(zbl->SendOpenCmdTAG("127.0.0.1", "20000", "12345", "*#13**15##", q, "T,1,1"), 0);
    q = 1;
    EXPECT_EQ(zbl->SendOpenCmd("127.0.0.1", "20000", "12345", "*1*1*11##", q), 0);
    const QString act =
        QStringLiteral("RX ACT 127.0.0.1 %1 12345 *#13**15*4##*#*1## [T,1,1]").arg(port);
    const QString mon = QStringLiteral("RX MON 127.0.0.1 %1 12345 *1*1*11## []").arg(port);
    // The reply and the monitor frame may come in either order, so both are awaited together.
    ASSERT_TRUE(waitUntil([&] { return saw(act) && saw(mon); }));
    // The plain command's acknowledgement is not passed on; the model is.
    EXPECT_FALSE(saw("RX ACT 127.0.0.1 " + port + " 12345 *#*1##"));
    EXPECT_EQ(registry().at(0).Tipo, 4);
    // The recorded events carry the password, but no line of the log may.
    for (const QString& line : zbl->server()->logListLines())
        EXPECT_FALSE(line.contains("12345")) << line.toStdString();
}

TEST_F(BusLinkSim, MisbehavingGatewaysDoNotStopTheOthers)
{
    GatewaySimulator& good = gateway();
    GatewaySimOptions refusing;
    refusing.password = "111";
    GatewaySimulator& wrong = gateway(refusing);
    GatewaySimOptions flooding;
    flooding.floodPerSecond = 20000;
    flooding.garbageBytes = 50;
    GatewaySimulator& flood = gateway(flooding);
    GatewaySimOptions closing;
    closing.closeAfterFrames = 3;
    GatewaySimulator& closer = gateway(closing);
    // All four share one host, so the passwords "1" to "4" tell them apart. The order of these
    // calls gives the registry index: 0 good, 1 refusing, 2 flooding, 3 closing.
    ASSERT_TRUE(put("127.0.0.1", QString::number(good.port()), "1"));
    ASSERT_TRUE(put("127.0.0.1", QString::number(wrong.port()), "2"));
    ASSERT_TRUE(put("127.0.0.1", QString::number(flood.port()), "3"));
    ASSERT_TRUE(put("127.0.0.1", QString::number(closer.port()), "4"));
    ASSERT_TRUE(zbl->StartBusService());
    ASSERT_TRUE(waitUntil([&] {
        return registry().at(0).IsOnLine && registry().at(2).IsOnLine && saw("ErrorOpen 3");
    }));
    EXPECT_FALSE(registry().at(1).IsOnLine);

    // While one floods and another keeps dropping, the good one still answers.
    for (int i = 0; i < 5; ++i) {
        int q = 3;
        zbl->SendOpenCmdTAG("127.0.0.1", "", "1", "*#1*11##", q, QString::number(i));
        // Two frames a push make ten over the loop, against a closing bound of 3.
        closer.pushMonitor("*1*1*11##*1*1*12##");
    }
    // Tag 4 belongs to the last of the five commands.
    ASSERT_TRUE(waitUntil([&] {
        return saw(QStringLiteral("RX ACT 127.0.0.1 %1 1 *1*0*11##*#*1## [4]").arg(good.port())) &&
               saw(QStringLiteral("RX MON 127.0.0.1 %1 3 ").arg(flood.port()));
    }));
    zbl->StopBusService();
    // No events are processed after the stop, so "Online 0" must come from within that call, as
    // its final signal.
    EXPECT_EQ(events->all.last(), "Online 0");
}
