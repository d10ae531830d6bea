// The bus driver against the gateway simulator on a loopback port.
#include "platform/OpenDriver.h"
#include "tests/buslink/BusTestSupport.h"
#include "tools/gatewaysim/GatewaySimulator.h"

#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Numeric, because expectNoSecretReported() dereferences what passwordNumber() makes of it without
// checking for an empty result.
const QString Password = QStringLiteral("918273645");

// One commandReply signal, kept as values so that a test can look at it after the event loop has
// run on.
struct Reply
{
    QString command, text, tag;
};

// Runs an OpenDriver against an in-process simulator. The driver's signals are appended to the
// lists below, and a test waits with waitUntil() until those lists or the driver's state show what
// it expects. The lists live for the whole test, so a test that looks for fresh signals clears
// them first.
class DriverSim : public ::testing::Test
{
protected:
    // The driver gets the port the simulator reports, so listen() has to succeed first. Pass
    // withDriver as false when the driver needs a password, and call connect() afterwards.
    void startSim(GatewaySimOptions o = {}, bool withDriver = true)
    {
        sim = std::make_unique<GatewaySimulator>(o);
        QString error;
        ASSERT_TRUE(sim->listen(&error)) << error.toStdString();
        if (withDriver)
            connect(sim->port());
    }

    // Builds and configures a new driver, replacing an earlier one, but opens nothing: that is
    // left to start() or send(). The name hides QObject::connect inside the fixture, hence the
    // qualified calls below.
    void connect(quint16 port, const QString& pwd = QString(), bool trace = true)
    {
        driver = std::make_unique<OpenDriver>();
        GatewayDriverConfig c;
        c.host = QStringLiteral("127.0.0.1");
        c.port = port;
        c.password = pwd;
        c.trace = trace;
        c.handshakeTimeoutMs = 2000;
        c.answerTimeoutMs = 1000;
        // Short reconnect delays let the tests that lose the link see it return within one
        // waitUntil().
        c.reconnectMinMs = 20;
        c.reconnectMaxMs = 200;
        driver->configure(c);
        QObject::connect(driver.get(), &GatewayDriver::linkStateChanged,
                         [this](int s) { links.append(s); });
        QObject::connect(driver.get(), &GatewayDriver::commandReply,
                         [this](const QString& c, const QString& t, const QString& tag) {
                             replies.append({c, t, tag});
                         });
        // Frames are joined without a separator, so a test can search for one frame or compare the
        // whole stream.
        QObject::connect(driver.get(), &GatewayDriver::monitorFrames,
                         [this](const QString& f) { monitor += f; });
        QObject::connect(driver.get(), &GatewayDriver::connectionError,
                         [this](int code, const QString& d) {
                             errors.append({code, d});
                         });
        QObject::connect(
            driver.get(), &GatewayDriver::logLine,
            [this](const QString& ch, const QString& t, int) { logs.append(ch + ' ' + t); });
    }

    bool hasError(int code) const
    {
        return std::any_of(errors.begin(), errors.end(),
                           [code](const auto& e) { return e.first == code; });
    }

    // Nothing the driver reported may hold the password or the nonce answer.
    void expectNoSecretReported()
    {
        // The log lines and the detail texts of the errors are searched together; replies and
        // monitor frames are not part of it.
        QStringList all = logs;
        for (const auto& e : errors)
            all.append(e.second);
        QStringList secrets{Password};
        // The nonce is empty when the simulator has asked for no password. There is no answer to
        // look for then, and only the password itself is checked.
        if (!sim->lastNonce().isEmpty())
            secrets.append(QString::number(GatewayProtocol::passwordAnswer(
                *GatewayProtocol::passwordNumber(Password.toLatin1()), sim->lastNonce())));
        for (const QString& line : all)
            for (const QString& s : secrets)
                EXPECT_FALSE(line.contains(s)) << line.toStdString();
    }

    std::unique_ptr<GatewaySimulator> sim;
    std::unique_ptr<OpenDriver> driver;
    // One entry per linkStateChanged, in order: connecting, losing the link and finding it again
    // gives 1, 0, 1.
    QList<int> links;
    QList<Reply> replies;
    QString monitor;
    QList<std::pair<int, QString>> errors;
    QStringList logs;
};

} // namespace

TEST_F(DriverSim, Handshakes)
{
    struct Case
    {
        const char* name;
        QString simPassword, driverPassword;
        bool refuse, otherAuth;
        int link;
        // Awaited only in the cases with link 0. With link 1 the error list has to stay empty, and
        // this value is not read.
        int error;
    } cases[] = {
        {"open gateway", {}, {}, false, false, 1, 0},
        {"open gateway, password set", {}, Password, false, false, 1, 0},
        {"right password", Password, Password, false, false, 1, 0},
        {"wrong password", Password, QStringLiteral("123"), false, false, 0,
         GatewayDriver::AuthRefused},
        {"no password", Password, {}, false, false, 0, GatewayDriver::AuthRefused},
        {"refused", Password, Password, true, false, 0, GatewayDriver::AuthRefused},
        {"other scheme", {}, {}, false, true, 0, GatewayDriver::AuthUnsupported},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one fixture, so what the previous case recorded must go, or its errors
        // would satisfy or spoil this one.
        links.clear();
        errors.clear();
        logs.clear();
        GatewaySimOptions o;
        o.password = c.simPassword;
        o.refusePassword = c.refuse;
        o.unsupportedAuth = c.otherAuth;
        startSim(o, false);
        connect(sim->port(), c.driverPassword);
        driver->start();
        if (c.link == 1) {
            EXPECT_TRUE(waitUntil([&] { return driver->linkState() == 1; }));
            EXPECT_TRUE(errors.isEmpty());
        } else {
            // The error is awaited first because the link state is 0 before the handshake as well
            // and would prove nothing alone. A link that never came up must not be reported as a
            // change either, so links stays empty.
            EXPECT_TRUE(waitUntil([&] { return hasError(c.error); }));
            EXPECT_EQ(driver->linkState(), 0);
            EXPECT_TRUE(links.isEmpty());
            // A command meets the same refusal and is dropped, without a hang.
            driver->send(QStringLiteral("*1*1*11##"), 1, {});
            EXPECT_TRUE(
                waitUntil([&] { return driver->pendingCommands() == 0 && errors.size() >= 2; }));
        }
        expectNoSecretReported();
        // The next round replaces the simulator. A driver still alive then could notice its
        // gateway vanish and add errors to the lists just cleared.
        driver.reset();
    }
}

TEST_F(DriverSim, CommandAcknowledgedAndEchoedOnMonitor)
{
    GatewaySimOptions o;
    o.password = Password;
    startSim(o, false);
    connect(sim->port(), Password);
    driver->start();
    // Monitoring has to be up before the command goes out, or its echo could pass unseen.
    ASSERT_TRUE(waitUntil([&] { return driver->linkState() == 1; }));
    driver->send(QStringLiteral("*1*1*11##"), 1, {});
    // The reply and the echo arrive through different signals, so both are awaited and neither is
    // assumed to come first.
    ASSERT_TRUE(waitUntil([&] { return !replies.isEmpty() && monitor.contains("*1*1*11##"); }));
    EXPECT_EQ(replies[0].command, "*1*1*11##");
    EXPECT_EQ(replies[0].text, "*#*1##");
    EXPECT_EQ(sim->state().lights.value("11"), 1);
    // A frame the gateway cannot read is refused.
    driver->send(QStringLiteral("*1*x*11##"), 1, {});
    ASSERT_TRUE(waitUntil([&] { return replies.size() == 2; }));
    EXPECT_EQ(replies[1].text, "*#*0##");
    expectNoSecretReported();
}

TEST_F(DriverSim, TaggedRequestAnsweredWithItsTag)
{
    GatewaySimOptions o;
    o.model = 7;
    startSim(o);
    // Sent without start(): a command needs no monitoring. The reply text is the answer frame with
    // the model, 7, followed by the acknowledgement, and the tag comes back unchanged, commas
    // included.
    driver->send(QStringLiteral("*#13**15##"), 3, QStringLiteral("ILL,3,4"));
    ASSERT_TRUE(waitUntil([&] { return !replies.isEmpty(); }));
    EXPECT_EQ(replies[0].text, "*#13**15*7##*#*1##");
    EXPECT_EQ(replies[0].tag, "ILL,3,4");
}

TEST_F(DriverSim, ManyFramesInOneChunkAndOneFrameInTwo)
{
    GatewaySimOptions o;
    o.splitMs = 30; // every write of the gateway arrives in two halves
    startSim(o);
    driver->start();
    ASSERT_TRUE(waitUntil([&] { return driver->linkState() == 1; }));
    // An ambient answers one frame per point, all in one write.
    driver->send(QStringLiteral("*#1*2##"), 3, QStringLiteral("t"));
    ASSERT_TRUE(waitUntil([&] { return !replies.isEmpty(); }));
    // Five status frames and the closing acknowledgement form one reply, although the split cuts
    // the write at a point that need not be a frame boundary.
    EXPECT_EQ(replies[0].text, "*1*0*21##*1*0*22##*1*0*23##*1*0*24##*1*0*25##*#*1##");
    driver->send(QStringLiteral("*1*1*21##"), 1, {});
    ASSERT_TRUE(waitUntil([&] { return monitor.contains("*1*1*21##"); }));
    // The wait above only looks for the frame; equality also rules out a duplicate, a leftover
    // half, or status frames of the earlier request straying into the monitor stream.
    EXPECT_EQ(monitor, "*1*1*21##");
}

TEST_F(DriverSim, GarbageIsDroppedAndReported)
{
    GatewaySimOptions o;
    o.garbageBytes = 1500; // more than the kilobyte before every write
    startSim(o);
    driver->start();
    ASSERT_TRUE(waitUntil([&] { return driver->linkState() == 1; }));
    driver->send(QStringLiteral("*#1*11##"), 3, QStringLiteral("x"));
    ASSERT_TRUE(waitUntil([&] { return !replies.isEmpty(); }));
    // Equality shows that none of the garbage sent ahead of the answer got into the reply text.
    EXPECT_EQ(replies[0].text, "*1*0*11##*#*1##");
    sim->pushMonitor("*1*1*12##");
    ASSERT_TRUE(waitUntil([&] { return monitor.contains("*1*1*12##"); }));
    EXPECT_TRUE(hasError(GatewayDriver::Garbage));
    // Garbage is reported as an error but does not cost the connection.
    EXPECT_EQ(driver->linkState(), 1);
}

TEST_F(DriverSim, DroppedConnectionReconnects)
{
    startSim();
    driver->start();
    ASSERT_TRUE(waitUntil([&] { return driver->linkState() == 1; }));
    sim->dropConnections();
    // Three changes are needed: up after start(), down after the drop, up again after the
    // reconnect. Only the first three are compared, so later changes do no harm.
    ASSERT_TRUE(waitUntil([&] { return links.size() >= 3; }));
    EXPECT_EQ(links.mid(0, 3), (QList<int>{1, 0, 1}));
    EXPECT_TRUE(hasError(GatewayDriver::ConnectionLost));
    // A gateway that closes after a few frames: lost and found again.
    sim->options().closeAfterFrames = 2;
    links.clear();
    // Two frames in one push reach the limit of closeAfterFrames, so the gateway closes and the
    // driver reports 0, then 1.
    sim->pushMonitor("*1*1*11##*1*0*11##");
    ASSERT_TRUE(waitUntil([&] { return links == QList<int>({0, 1}); }));
    EXPECT_EQ(driver->linkState(), 1);
}

TEST_F(DriverSim, QueuesServedInOrderOneCommandAtATime)
{
    GatewaySimOptions o;
    // The delay keeps each command open for a while, so that a second one sent too early would be
    // counted as outstanding.
    o.answerDelayMs = 40;
    startSim(o);
    int outstanding = 0, most = 0;
    // Goes up when the gateway receives a command and down when the driver reports the reply; most
    // keeps the peak, which stays 1 if commands never overlap.
    QObject::connect(sim.get(), &GatewaySimulator::commandReceived,
                     [&] { most = std::max(most, ++outstanding); });
    QObject::connect(driver.get(), &GatewayDriver::commandReply, [&] { --outstanding; });
    // All queued before the command session is open.
    driver->send(QStringLiteral("*#1*11##"), 3, {});
    driver->send(QStringLiteral("*#1*12##"), 3, {});
    // Two frames in one send count as two commands, which is why five sends give six replies.
    driver->send(QStringLiteral("*1*1*13##*1*1*14##"), 2, {});
    driver->send(QStringLiteral("*1*1*15##"), 1, {});
    driver->send(QStringLiteral("*1*0*15##"), 0, {}); // queue 0 is queue 1
    ASSERT_TRUE(waitUntil([&] { return replies.size() == 6; }));
    // Lower queue numbers go first and each queue keeps its own order: both commands for 15, then
    // 13 and 14 from queue 2, then the two requests from queue 3.
    EXPECT_EQ(sim->receivedCommands(), (QStringList{"*1*1*15##", "*1*0*15##", "*1*1*13##",
                                                    "*1*1*14##", "*#1*11##", "*#1*12##"}));
    EXPECT_EQ(most, 1);
}

TEST_F(DriverSim, UnansweredCommandTimesOutAndTheNextGoesOn)
{
    GatewaySimOptions o;
    o.answerDelayMs = 3000;
    startSim(o);
    // Starts from the current configuration so that host and port survive; only the answer timeout
    // changes, to a tenth of the gateway's delay.
    GatewayDriverConfig c = driver->config();
    c.answerTimeoutMs = 300;
    driver->configure(c);
    // The gateway answers at once again from the moment the driver gives up.
    QObject::connect(driver.get(), &GatewayDriver::connectionError, [&](int code) {
        if (code == GatewayDriver::AnswerTimeout)
            sim->options().answerDelayMs = 0;
    });
    driver->send(QStringLiteral("*#1*11##"), 3, QStringLiteral("first"));
    driver->send(QStringLiteral("*#1*12##"), 3, QStringLiteral("second"));
    ASSERT_TRUE(waitUntil([&] { return hasError(GatewayDriver::AnswerTimeout); }));
    ASSERT_TRUE(waitUntil([&] { return !replies.isEmpty(); }));
    // The command that timed out shows up as an error only and yields no reply, so the single
    // reply belongs to the second one.
    EXPECT_EQ(replies.size(), 1);
    EXPECT_EQ(replies[0].tag, "second");
    EXPECT_EQ(replies[0].text, "*1*0*12##*#*1##");
}

TEST_F(DriverSim, UnreachableGatewayFailsFast)
{
    startSim();
    // Read before the simulator is destroyed, to have a port number where nobody answers.
    const quint16 port = sim->port();
    sim.reset(); // nothing listens there any more
    connect(port);
    driver->start();
    driver->send(QStringLiteral("*1*1*11##"), 1, {});
    driver->send(QStringLiteral("*1*1*12##"), 1, {});
    // Both queued commands must be given up, not kept for a later connection.
    ASSERT_TRUE(waitUntil(
        [&] { return hasError(GatewayDriver::ConnectFailed) && driver->pendingCommands() == 0; }));
    EXPECT_EQ(driver->linkState(), 0);
    driver->stop();
}

// The program as a test or the demo starts it: a child process printing
// where it listens.
TEST_F(DriverSim, SimulatorProgramListensOnLoopback)
{
    QProcess p;
    // Port 0 lets the system pick a free port, so the real number has to be read from the
    // program's first line.
    p.start(QStringLiteral(CUSTOVAR_BIN_DIR "/gatewaysim"),
            {"--port", "0", "--password", "12345", "--model", "5"});
    ASSERT_TRUE(p.waitForStarted(5000));
    // Waits for a complete line, since readLine() would also return a part of one.
    ASSERT_TRUE(waitUntil([&] { return p.canReadLine(); }, 5000));
    const QString line = QString::fromLatin1(p.readLine()).trimmed();
    const auto m =
        QRegularExpression(QStringLiteral("^listening on 127\\.0\\.0\\.1:(\\d+)$")).match(line);
    ASSERT_TRUE(m.hasMatch()) << line.toStdString();
    connect(quint16(m.captured(1).toUInt()), QStringLiteral("12345"));
    driver->start();
    driver->send(QStringLiteral("*#13**15##"), 3, QStringLiteral("m"));
    EXPECT_TRUE(waitUntil([&] { return driver->linkState() == 1 && !replies.isEmpty(); }));
    // EXPECT_TRUE does not end the test, so the list may still be empty here and must not be
    // indexed.
    if (!replies.isEmpty()) {
        EXPECT_EQ(replies[0].text, "*#13**15*5##*#*1##");
    }
    // The driver goes first, so it does not see the kill as a lost connection and start
    // reconnecting.
    driver.reset();
    p.kill();
    p.waitForFinished(5000);

    QProcess bad;
    bad.start(QStringLiteral(CUSTOVAR_BIN_DIR "/gatewaysim"), {"--port", "0", "--password", "abc"});
    ASSERT_TRUE(bad.waitForFinished(5000));
    // A password that is not a number is a usage error: exit code 2, with the usage text on
    // standard error.
    EXPECT_EQ(bad.exitCode(), 2);
    EXPECT_TRUE(bad.readAllStandardError().contains("usage:"));

    // Asked for its usage, it gives it and ends well, whatever else is given.
    for (const QStringList& args :
         {QStringList{"--help"}, QStringList{"-h"}, QStringList{"--port", "0", "--help"}}) {
        QProcess help;
        help.start(QStringLiteral(CUSTOVAR_BIN_DIR "/gatewaysim"), args);
        ASSERT_TRUE(help.waitForFinished(5000));
        EXPECT_EQ(help.exitCode(), 0) << args.join(' ').toStdString();
        // Usage that was asked for goes to standard output with exit code 0, and standard error
        // stays empty.
        EXPECT_TRUE(help.readAllStandardOutput().startsWith("usage: gatewaysim --port N"));
        EXPECT_TRUE(help.readAllStandardError().isEmpty()) << args.join(' ').toStdString();
    }
}
