// The bus driver under floods and with a busy window: frames read off the
// window's thread and handed on one by one, memory bounded by back-pressure
// on the socket, answer time-outs that keep their meaning, and stop and
// destruction while frames keep coming.
#include "bench/FloodingGateway.h"
#include "platform/MonitorReader.h"
#include "platform/OpenDriver.h"
#include "tests/buslink/BusTestSupport.h"
#include "tools/gatewaysim/GatewaySimulator.h"

#include <QThread>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A gateway simulator on a thread of its own: it answers and sends while the
// window's thread is busy.
class ThreadedGateway
{
public:
    explicit ThreadedGateway(GatewaySimOptions o = {})
    {
        m_thread.start();
        m_context.moveToThread(&m_thread);
        run([&] {
            m_sim = new GatewaySimulator(o);
            m_sim->listen();
            m_port = m_sim->port();
        });
    }
    ~ThreadedGateway()
    {
        run([&] { delete m_sim; });
        m_thread.quit();
        m_thread.wait();
    }
    // Runs f on the simulator's thread and waits for it.
    void run(const std::function<void()>& f)
    {
        QMetaObject::invokeMethod(&m_context, f, Qt::BlockingQueuedConnection);
    }
    GatewaySimulator& sim() { return *m_sim; }
    quint16 port() const { return m_port; }

private:
    QThread m_thread;
    QObject m_context;
    GatewaySimulator* m_sim = nullptr;
    quint16 m_port = 0;
};

// One driver with what it reported.
struct Probe
{
    explicit Probe(quint16 port, int answerTimeoutMs = 2000)
    {
        GatewayDriverConfig c;
        c.host = QStringLiteral("127.0.0.1");
        c.port = port;
        c.handshakeTimeoutMs = 3000;
        c.answerTimeoutMs = answerTimeoutMs;
        c.reconnectMinMs = 20;
        c.reconnectMaxMs = 200;
        driver->configure(c);
        QObject::connect(driver.get(), &GatewayDriver::monitorFrames,
                         [this](const QString& f) { texts.append(f); });
        QObject::connect(driver.get(), &GatewayDriver::commandReply,
                         [this](const QString&, const QString& t, const QString& tag) {
                             replies.append(tag + ' ' + t);
                         });
        QObject::connect(driver.get(), &GatewayDriver::connectionError,
                         [this](int code, const QString&) { errors.append(code); });
        QObject::connect(driver.get(), &GatewayDriver::linkStateChanged,
                         [this](int s) { links.append(s); });
    }
    bool online() { return waitUntil([&] { return driver->linkState() == 1; }); }

    std::unique_ptr<OpenDriver> driver = std::make_unique<OpenDriver>();
    QStringList texts;
    QStringList replies;
    QList<int> errors;
    QList<int> links;
};

// Waits without running this thread's event loop: only the reader thread
// works meanwhile.
bool waitBlocked(const std::function<bool()>& pred, int timeoutMs = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!pred()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QThread::msleep(5);
    }
    return true;
}

} // namespace

TEST(DriverFlood, WhatIsReadWhileTheWindowIsBusyIsBoundedThenAllHandedOnInOrder)
{
    ThreadedGateway gateway;
    Probe p(gateway.port());
    p.driver->start();
    ASSERT_TRUE(p.online());

    constexpr int Count = 60000; // many times what the driver keeps waiting
    QByteArray burst;
    QStringList expected;
    for (int i = 0; i < Count; ++i) {
        const QByteArray f = "*1*1*" + QByteArray::number(1000 + i) + "##";
        burst += f;
        expected.append(QString::fromLatin1(f));
    }
    gateway.run([&] { gateway.sim().pushMonitor(burst); });

    // The window's thread does not turn: the reader fills the driver's
    // inbox up to its bound and leaves the rest to the gateway's socket.
    ASSERT_TRUE(waitBlocked([&] { return p.driver->monitorBacklog() >= MonitorInbox::HighWater; }));
    QThread::msleep(300);
    const qsizetype mostInOneRead = MonitorReader::ReadBufferBytes / 9; // shortest frame: 9 bytes
    EXPECT_LE(p.driver->monitorBacklog(), MonitorInbox::HighWater + mostInOneRead);
    EXPECT_TRUE(p.texts.isEmpty());

    // Once the window turns again, every frame comes, in order, one per text.
    ASSERT_TRUE(waitUntil([&] { return p.texts.size() >= Count; }, 20000)) << p.texts.size();
    EXPECT_EQ(p.texts, expected);
    EXPECT_EQ(p.driver->monitorBacklog(), 0);
    EXPECT_EQ(p.links, QList<int>{1});
}

TEST(DriverFlood, AGoodGatewayAnswersAndASilentOneTimesOutWhileAnotherFloods)
{
    FloodingGateway flood(200000);
    ASSERT_FALSE(flood.port().isEmpty());
    GatewaySimulator good;
    ASSERT_TRUE(good.listen());
    GatewaySimOptions mute;
    mute.answerDelayMs = 60000;
    GatewaySimulator silent(mute);
    ASSERT_TRUE(silent.listen());

    Probe f(quint16(flood.port().toUInt()));
    Probe g(good.port());
    Probe s(silent.port(), 500);
    for (Probe* p : {&f, &g, &s})
        p->driver->start();
    ASSERT_TRUE(f.online() && g.online() && s.online());
    ASSERT_TRUE(waitUntil([&] { return f.texts.size() > 20000; }, 10000));

    g.driver->send(QStringLiteral("*#1*11##"), 3, QStringLiteral("good"));
    s.driver->send(QStringLiteral("*#1*12##"), 3, QStringLiteral("silent"));
    good.pushMonitor("*1*1*15##");
    ASSERT_TRUE(waitUntil([&] {
        return !g.replies.isEmpty() && g.texts.contains("*1*1*15##") &&
               s.errors.contains(GatewayDriver::AnswerTimeout);
    }, 10000));
    EXPECT_EQ(g.replies, QStringList{"good *1*0*11##*#*1##"});
    EXPECT_TRUE(g.errors.isEmpty());
    EXPECT_TRUE(s.replies.isEmpty());
    // The flood went on meanwhile, each frame a text of its own.
    const qsizetype before = f.texts.size();
    ASSERT_TRUE(waitUntil([&] { return f.texts.size() > before + 1000; }));
    EXPECT_TRUE(std::all_of(f.texts.begin(), f.texts.end(), [](const QString& t) {
        return t.count(QLatin1String("##")) == 1 && t.endsWith(QLatin1String("##"));
    }));
}

// The window's thread is busy in one gateway's handler while another
// gateway's answer arrives and its time-out passes: the answer counts.
// Whether the time-out or the socket comes first after such a stall depends
// on the event dispatcher; ctest runs this also without the GLib one.
TEST(DriverFlood, AnAnswerThatArrivedWhileTheWindowWasBusyIsNotTimedOut)
{
    ThreadedGateway quick;
    GatewaySimOptions o;
    o.answerDelayMs = 200;
    ThreadedGateway slow(o);
    Probe a(quick.port());
    Probe b(slow.port(), 400);
    // Both command sessions open first.
    a.driver->send(QStringLiteral("*#1*11##"), 3, QStringLiteral("a0"));
    b.driver->send(QStringLiteral("*#1*11##"), 3, QStringLiteral("b0"));
    ASSERT_TRUE(waitUntil([&] { return a.replies.size() == 1 && b.replies.size() == 1; }));

    QObject::connect(a.driver.get(), &GatewayDriver::commandReply,
                     [](const QString&, const QString&, const QString& tag) {
                         if (tag == QLatin1String("busy"))
                             QThread::msleep(1000);
                     });
    // The window's own timers, busy and due again at every turn of the loop.
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, [] { QThread::msleep(3); });
    ticks.start(2);
    b.driver->send(QStringLiteral("*#1*12##"), 3, QStringLiteral("b1"));
    a.driver->send(QStringLiteral("*#1*12##"), 3, QStringLiteral("busy"));
    ASSERT_TRUE(waitUntil([&] {
        return b.replies.size() == 2 || b.errors.contains(GatewayDriver::AnswerTimeout);
    }));
    EXPECT_EQ(b.replies.value(1), "b1 *1*0*12##*#*1##");
    EXPECT_TRUE(b.errors.isEmpty());
}

TEST(DriverFlood, StopRestartAndDestroyWhileFloodingLeaveNothingBehind)
{
    FloodingGateway flood(200000);
    ASSERT_FALSE(flood.port().isEmpty());
    const quint16 port = quint16(flood.port().toUInt());
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        auto p = std::make_unique<Probe>(port);
        p->driver->start();
        ASSERT_TRUE(waitUntil([&] { return p->texts.size() > 2000; }, 10000));
        switch (round % 3) {
        case 0: {
            // Stopped: nothing more is handed on, not even what was read.
            p->driver->stop();
            const qsizetype n = p->texts.size();
            const QList<int> links = p->links;
            waitUntil([] { return false; }, 150);
            EXPECT_EQ(p->texts.size(), n);
            EXPECT_EQ(p->links, links);
            EXPECT_EQ(p->links.last(), 0);
            EXPECT_EQ(p->driver->monitorBacklog(), 0);
            // And started again, it reads anew.
            p->driver->start();
            ASSERT_TRUE(waitUntil([&] { return p->texts.size() > n + 2000; }, 10000));
            break;
        }
        case 1: {
            // Moved to the same gateway again, as a restart of the service does.
            p->driver->stop();
            p->driver->configure(p->driver->config());
            p->driver->start();
            const qsizetype n = p->texts.size();
            ASSERT_TRUE(waitUntil([&] { return p->texts.size() > n + 2000; }, 10000));
            break;
        }
        default:
            break; // destroyed with its reader still reading
        }
        p.reset();
        waitUntil([] { return false; }, 30);
    }
}

// A command sent as the driver starts: its effect shows on the monitor
// session, as the widgets expect, whichever session the gateway sets up first.
TEST(DriverFlood, ACommandSentAtTheStartIsSeenOnTheMonitor)
{
    ThreadedGateway gateway;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        Probe p(gateway.port());
        p.driver->start();
        const QString frame = QStringLiteral("*1*1*%1##").arg(11 + round);
        p.driver->send(frame, 1, {});
        ASSERT_TRUE(waitUntil([&] { return !p.replies.isEmpty(); }));
        EXPECT_TRUE(waitUntil([&] { return p.texts.contains(frame); }, 1000));
    }
}
