/*
 * Checks that alarm starts and ends of a lamp and a shutter become records in the event log.
 * monitor() fills the shared application state with a run mode, one online gateway and a log;
 * until it has run, a start writes nothing. The tests then feed bus frames to followed widgets or
 * call recordPlainAlarm directly, and compare the identifier held by the widget with the log's
 * count of active alarms.
 */
#include "tests/widgets/WidgetTestEnv.h"

#include "app/AppState.h"
#include "buslink/EventLogDb.h"
#include "buslink/Recolta.h"
#include "buslink/WebServer.h"
#include "widgets/lighting/AlarmRecord.h"
#include "widgets/lighting/AttLuciZBL30.h"
#include "widgets/lighting/MovimentatoreZBL30.h"

namespace {
constexpr const char* kHost = "192.168.1.35";
}

class AlarmRecords : public WidgetTest
{
protected:
    // Monitoring with a log server and the widget's gateway online.
    void monitor()
    {
        gl().glRunMode = true;
        gl().glWebServers = link()->webServers();
        WebServer& gateway = link()->webServers()->Add();
        gateway.IP = kHost;
        gateway.IsOnLine = true;
        gl().glMyLog = std::make_shared<Recolta>();
        ASSERT_TRUE(gl().glMyLog->Init("{P1}", "Home", "ENG", EventLogDb::path()));
    }
    int activeAlarms()
    {
        // Starts at -1, a count no test expects, so a query that leaves n untouched cannot pass as
        // "no alarms".
        int n = -1;
        gl().glMyLog->GetActiveAlarms(n);
        return n;
    }
};

TEST_F(AlarmRecords, AlarmEventsOpenAndCloseRecordsUnderTheWidgetsIdentifier)
{
    monitor();
    AttLuciZBL30 light;
    light.setServerIp(kHost);
    light.setConfiguratore_A(1);
    light.setConfiguratore_PL(5);
    light.setAllarmON(true);
    light.IsMasterAllarm = -1;
    AlarmRecord::follow(&light);
    raiseOnline(true);

    receiveMonitor(kHost, "*1*1*15##");
    // Only the length is compared, because the identifier differs from one record to the next.
    ASSERT_EQ(light.ID_EVENTO().size(), 38);
    EXPECT_EQ(activeAlarms(), 1);
    receiveMonitor(kHost, "*1*0*15##");
    EXPECT_EQ(light.ID_EVENTO(), "");
    EXPECT_EQ(activeAlarms(), 0);

    // A shutter's alarm the same way.
    MovimentatoreZBL30 shutter;
    shutter.setServerIp(kHost);
    shutter.setConfiguratore_A(2);
    shutter.setConfiguratore_PL(1);
    shutter.setAllarmGIU(true);
    shutter.IsMasterAllarm = -1;
    AlarmRecord::follow(&shutter);
    raiseOnline(true);
    receiveMonitor(kHost, "*2*2*21##");
    EXPECT_EQ(shutter.ID_EVENTO().size(), 38);
    // The lamp's record was closed above, so the one active alarm is the shutter's.
    EXPECT_EQ(activeAlarms(), 1);
}

TEST_F(AlarmRecords, NothingIsKeptWhenNothingWasWritten)
{
    AttLuciZBL30 light;
    light.setServerIp(kHost);
    // Not monitoring: the start writes nothing and keeps no identifier.
    AlarmRecord::recordPlainAlarm(&light, QDateTime::currentDateTime(), -1, "ON");
    EXPECT_EQ(light.ID_EVENTO(), "");

    monitor();
    // An end without an open record writes nothing.
    AlarmRecord::recordPlainAlarm(&light, QDateTime::currentDateTime(), 0, "OFF");
    EXPECT_EQ(activeAlarms(), 0);
    // Two starts in a row: the first record stays open.
    AlarmRecord::recordPlainAlarm(&light, QDateTime::currentDateTime(), -1, "ON");
    const QString first = light.ID_EVENTO();
    AlarmRecord::recordPlainAlarm(&light, QDateTime::currentDateTime(), -1, "ON");
    EXPECT_NE(light.ID_EVENTO(), first);
    EXPECT_EQ(activeAlarms(), 2);
    // The widget holds one identifier, and the second start replaced the first. This end therefore
    // closes one record, taking the count from 2 to 1.
    AlarmRecord::recordPlainAlarm(&light, QDateTime::currentDateTime(), 0, "OFF");
    EXPECT_EQ(activeAlarms(), 1);
    EXPECT_EQ(light.ID_EVENTO(), "");
}
