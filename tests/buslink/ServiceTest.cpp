// The bus link's service window: routing of sends, the reply filter, link
// states and the clean-up calls, with fake drivers.
#include "app/Texts.h"
#include "buslink/Connector.h"
#include "tests/buslink/BusFixture.h"

#include <gtest/gtest.h>

// Drives the bus link through fake drivers and checks both of its sides: what the drivers receive,
// and what events, registry records and log lines show. Most tests put gateway records in the
// registry, start the service, which loads a driver for a record that has an address, and fetch
// that driver by host and password. They then send through the link and read the driver's sent
// list, or let the driver reply, fail or change its link and read the events. Taking the events
// also empties their list, so older ones are taken off before the step under test.
TEST_F(BusFixture, SendIsRefusedWhileTheServiceIsStopped)
{
    ASSERT_TRUE(put("10.0.0.1", "20000", "1"));
    int queue = 0;
    EXPECT_EQ(zbl->SendOpenCmd("10.0.0.1", "20000", "1", "*1*1*11##", queue), -100);
    QString message;
    EXPECT_EQ(zbl->server()->SendOpenCommand("10.0.0.1", "1", "*1*1*11##", queue, {}, &message),
              -100);
    EXPECT_EQ(message, GetResString(222));
    // 156 is the answer of a stopped service. While it runs, the call gives 0 even for a gateway
    // it does not know.
    EXPECT_EQ(zbl->server()->CloseACTHost("10.0.0.1", "20000", "1"), 156);
    // The record put above is not enough to load a driver; that waits for the start of the
    // service.
    EXPECT_TRUE(fakes->all().isEmpty());

    ASSERT_TRUE(zbl->StartBusService());
    EXPECT_EQ(zbl->SendOpenCmd("10.0.0.1", "20000", "1", "*1*1*11##", queue), 0);
    EXPECT_EQ(queue, 1); // queue 0 goes out as 1, and the caller sees it
    zbl->StopBusService();
    EXPECT_EQ(zbl->SendOpenCmd("10.0.0.1", "20000", "1", "*1*1*11##", queue), -100);

    // On the serial link the holders hear Online, but nothing is sent.
    plant->setTipoMedia(ClassZBL::MediumSerial);
    // Drops the events of the first start and stop, so that the next list holds those of the
    // serial start alone.
    events->take();
    EXPECT_TRUE(zbl->StartBusService());
    EXPECT_EQ(events->take(), (QStringList{"Online 0", "Online 1"}));
    EXPECT_EQ(zbl->SendOpenCmd("10.0.0.1", "20000", "1", "*1*1*11##", queue), -100);
    EXPECT_EQ(zbl->server()->instanceCount(), 0);
}

// Host and password pick the instance, and the port given with a send plays no part. Two records
// with one host and different passwords therefore make two drivers, each with the port of its own
// record.
TEST_F(BusFixture, SendsGoToTheInstanceOfHostAndPassword)
{
    ASSERT_TRUE(put("10.0.0.1", "20001", "1"));
    ASSERT_TRUE(put("10.0.0.1", "20002", "2"));
    ASSERT_TRUE(zbl->StartBusService());
    ASSERT_EQ(fakes->all().size(), 2);
    FakeDriver* a = fakes->find("10.0.0.1", "1");
    FakeDriver* b = fakes->find("10.0.0.1", "2");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->config().port, 20001); // the record's port, not the send's
    EXPECT_EQ(a->starts, 1);

    // The queue is a variable because the link may write it back. Only 0 is seen to change; 3 and
    // 2 reach the drivers as they are.
    int q = 3;
    zbl->SendOpenCmdTAG("10.0.0.1", "9999", "1", "*#1*11##", q, "ILL,1,1");
    q = 2;
    // Two frames in one text stay one entry in the sent list.
    zbl->SendOpenCmd("10.0.0.1", "20001", "2", "*1*1*11##*1*1*12##", q);
    ASSERT_EQ(a->sent.size(), 1);
    EXPECT_EQ(a->sent[0].text, "*#1*11##");
    EXPECT_EQ(a->sent[0].queue, 3);
    EXPECT_EQ(a->sent[0].tag, "ILL,1,1");
    ASSERT_EQ(b->sent.size(), 1);
    EXPECT_EQ(b->sent[0].queue, 2);

    // Password compared exactly: another letter case is another gateway,
    // loaded on the spot with the default port.
    q = 1;
    // The trailing blank alone makes this a third gateway, so nothing is trimmed. No record holds
    // this password, and the 20001 passed here is not used for the new instance either.
    zbl->SendOpenCmd("10.0.0.1", "20001", "1 ", "*1*1*11##", q);
    FakeDriver* c = fakes->find("10.0.0.1", "1 ");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->config().port, 20000);
    EXPECT_EQ(c->starts, 1);
    EXPECT_EQ(c->sent.size(), 1);
    EXPECT_EQ(zbl->server()->instanceCount(), 3);
    // No address, nothing loaded.
    zbl->SendOpenCmd("", "20000", "1", "*1*1*11##", q);
    EXPECT_EQ(zbl->server()->instanceCount(), 3);

    // The driver must stay readable after the stop, as its stop count is checked once the
    // instances are dropped.
    zbl->StopBusService();
    EXPECT_EQ(a->stops, 1);
    EXPECT_EQ(zbl->server()->instanceCount(), 0);
}

// A reply is passed on when the command it answers starts with *# or when it carries a tag. The
// plain command *1*1*11## without a tag fails both tests and its reply is dropped, while the same
// command tagged LOAD,2 gets through.
TEST_F(BusFixture, ReplyFilterPassesRequestsTaggedCommandsAndMonitorFrames)
{
    ASSERT_TRUE(put("10.0.0.1", "20000", "1"));
    ASSERT_TRUE(zbl->StartBusService());
    FakeDriver* d = fakes->find("10.0.0.1", "1");
    ASSERT_TRUE(d);
    events->take();
    struct Case
    {
        QString command, tag;
        bool passed;
    } cases[] = {
        {"*1*1*11##", "", false},
        {"*#1*11##", "", true},
        {"*1*1*11##", "LOAD,2", true},
        {"*#13**15##", "ILL,1,0", true},
    };
    for (const Case& c : cases) {
        // The reply text is the same for each case, so the command and the tag alone decide the
        // outcome.
        d->reply(c.command, "*1*1*11##*#*1##", c.tag);
        const QStringList got = events->take();
        if (c.passed)
            EXPECT_EQ(
                got,
                QStringList{
                    QStringLiteral("RX ACT 10.0.0.1 20000 1 *1*1*11##*#*1## [%1]").arg(c.tag)})
                << c.command.toStdString();
        else
            EXPECT_TRUE(got.isEmpty()) << c.command.toStdString();
    }
    d->monitor("*1*0*11##*1*0*12##");
    EXPECT_EQ(events->take(), QStringList{"RX MON 10.0.0.1 20000 1 *1*0*11##*1*0*12## []"});
    // The refused password reaches the holders as error number 3, with the driver's text, the host
    // and the password after it.
    d->fail(GatewayDriver::AuthRefused, "password refused by the gateway");
    EXPECT_EQ(events->take(),
              QStringList{"ErrorOpen 3 password refused by the gateway 10.0.0.1 1"});
}

TEST_F(BusFixture, CloseACTHostClosesOnlyThatCommandChannel)
{
    ASSERT_TRUE(put("10.0.0.1", "20000", "1"));
    ASSERT_TRUE(put("10.0.0.2", "20000", "1"));
    ASSERT_TRUE(zbl->StartBusService());
    FakeDriver* a = fakes->find("10.0.0.1", "1");
    FakeDriver* b = fakes->find("10.0.0.2", "1");
    // Port 1234 is not the record's, yet the channel closes: here too host and password are what
    // counts.
    EXPECT_EQ(zbl->server()->CloseACTHost("10.0.0.1", "1234", "1"), 0);
    EXPECT_EQ(a->commandCloses, 1);
    EXPECT_EQ(b->commandCloses, 0);
    // Already closed, or no such gateway: nothing, still 0.
    EXPECT_EQ(zbl->server()->CloseACTHost("10.0.0.1", "20000", "1"), 0);
    EXPECT_EQ(zbl->server()->CloseACTHost("10.0.0.9", "20000", "1"), 0);
    EXPECT_EQ(a->commandCloses, 1);
}

TEST_F(BusFixture, LinkStatesReachRecordsHoldersAndThePlantControl)
{
    ASSERT_TRUE(put("10.0.0.1", "20000", "1"));
    ASSERT_TRUE(zbl->StartBusService());
    WebServer& w = registry().at(0);
    // Starts from a value other than 0, so that the reset made by the link coming up can be seen.
    w.CounterStepUPD = 5;
    QStringList online;
    QObject::connect(plant.get(), &ImpiantoZBL20::WSStatusOnLine,
                     [&](const QString& ip, const QString& pwd, bool s) {
                         online.append(ip + ' ' + pwd + ' ' + QString::number(s));
                     });
    // Set inside the handler, because a look at the record afterwards could not tell whether it
    // was updated before or after the event went out.
    bool recordOnlineWhenAnnounced = false;
    QObject::connect(zbl, &ClassZBL::UpdWSStato, [&](int, const QString&, const QString&, int st) {
        recordOnlineWhenAnnounced = w.IsOnLine == (st != 0);
    });
    events->take();
    FakeDriver* d = fakes->find("10.0.0.1", "1");
    d->setLink(1);
    EXPECT_EQ(events->take(), QStringList{"UpdWSStato 0 10.0.0.1 1 1"});
    EXPECT_TRUE(recordOnlineWhenAnnounced);
    EXPECT_EQ(online, QStringList{"10.0.0.1 1 1"});
    EXPECT_EQ(w.CounterStepUPD, 0); // reset before the event
    EXPECT_EQ(w.TotalSys2UPD, -1);
    d->setLink(1); // no change: no second online notice
    EXPECT_EQ(online.size(), 1);
    d->setLink(0);
    EXPECT_FALSE(w.IsOnLine);
    EXPECT_EQ(w.IP, "10.0.0.1"); // a gateway known by its address keeps it
    // Events since the last take may include one from the repeated setLink(1), so only the newest
    // line is compared.
    EXPECT_EQ(events->take().last(), "UpdWSStato 0 10.0.0.1 1 0");
}

TEST_F(BusFixture, SystemAddressedGatewayForgetsItsAddressWhenLost)
{
    ASSERT_TRUE(plant->PutServerPWD("", "20000", "1", {}, {}, {}, 1, 7));
    WebServer& w = registry().at(0);
    w.IP = "10.0.0.7"; // as discovery leaves it
    ASSERT_TRUE(zbl->StartBusService());
    // The instance is filed under the address that was found, although the record was put with an
    // empty one.
    FakeDriver* d = fakes->find("10.0.0.7", "1");
    ASSERT_TRUE(d);
    d->setLink(1);
    EXPECT_EQ(w.Connected, -1);
    w.StepUPDInprocess = 3;
    // The record was put with system address 7 and no address of its own, so losing the link
    // clears the found address and takes the update step from 3 back to 0. In the test before, a
    // record put with an address keeps it.
    d->setLink(0);
    EXPECT_EQ(w.Connected, 0);
    EXPECT_EQ(w.IP, "");
    EXPECT_EQ(w.StepUPDInprocess, 0);
}

TEST_F(BusFixture, DriverLogLinesNeverCarryThePassword)
{
    gl().glCommLog = true;
    gl().glLevelLog = 3;
    // A long password of its own keeps the search below honest: the "1" of the other tests would
    // also be found in 10.0.0.1.
    ASSERT_TRUE(put("10.0.0.1", "20000", "918273645"));
    ASSERT_TRUE(zbl->StartBusService());
    FakeDriver* d = fakes->find("10.0.0.1", "918273645");
    d->log("MON", "monitor session open", 1);
    const QStringList lines = zbl->server()->logListLines();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].endsWith("\tMON\t10.0.0.1\t20000\tmonitor session open"))
        << lines[0].toStdString();
    EXPECT_FALSE(lines[0].contains("918273645"));
    EXPECT_FALSE(zbl->server()->windowTitle().contains("918273645"));
}

TEST(Connector, SharesOneBusLinkWhileHeld)
{
    EXPECT_EQ(Connector::holders(), 0);
    // A QPointer turns null when its object is deleted, which shows below that the bus link went
    // away with its last holder.
    QPointer<ClassZBL> first;
    {
        Connector a;
        Connector b;
        EXPECT_EQ(a.get(), b.get());
        EXPECT_EQ(Connector::holders(), 2);
        first = a.get();
        // Has to be kept in a variable, as the count goes down again when the returned holder is
        // destroyed.
        auto extra = b.ClassZBL(); // one more holder, as the main window's reference
        EXPECT_EQ(Connector::holders(), 3);
    }
    // The closing brace has released extra, b and a, taking the count from 3 to 0.
    EXPECT_EQ(Connector::holders(), 0);
    EXPECT_TRUE(first.isNull());
    Connector c;
    EXPECT_TRUE(c.get() != nullptr);
    EXPECT_EQ(c.get()->Version(), gl().glAppConfig.version());
    // Carries out pending deleteLater calls, as no event loop runs in this test to do it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(BusFixture, ActivateSingleWSMovesTheInstanceToTheFoundAddress)
{
    gl().glCommLog = true;
    ASSERT_TRUE(plant->PutServerPWD("", "20000", "1", {}, {}, {}, 1, 7));
    WebServer& w = registry().at(0);
    plant->ActivateSingleWS(w); // service stopped: nothing
    EXPECT_EQ(zbl->server()->instanceCount(), 0);
    ASSERT_TRUE(zbl->StartBusService());
    EXPECT_EQ(zbl->server()->instanceCount(), 0); // no address yet
    w.IP = "10.0.0.7";                            // found by discovery
    // With an address in the record the call loads and starts the instance, and leaves its driver
    // in the record.
    plant->ActivateSingleWS(w);
    FakeDriver* d = fakes->find("10.0.0.7", "1");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->starts, 1);
    EXPECT_EQ(w.Driver, d);
    EXPECT_TRUE(zbl->server()->logListLines().last().endsWith(
        "\t10.0.0.7\t20000\tAttivazione connessione"));
    w.IP = "10.0.0.8"; // the gateway moved
    // The instance is kept and moved: the same driver is stopped, gets the new host and is started
    // again, hence one stop and two starts.
    plant->ActivateSingleWS(w);
    EXPECT_EQ(zbl->server()->instanceCount(), 1);
    EXPECT_EQ(d->config().host, "10.0.0.8");
    EXPECT_EQ(d->stops, 1);
    EXPECT_EQ(d->starts, 2);
}
