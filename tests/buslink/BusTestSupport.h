/*
 * Lets tests play the gateways without a network. While a FakeDrivers object lives, the service
 * window gets drivers that only record what is asked of them. A test finds one by host and
 * password, checks its records and raises the signals a gateway would cause, turning the event
 * loop with waitUntil where work is queued.
 */
#pragma once

#include "platform/GatewayDriver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <QStringList>
#include <functional>

// Runs the event loop until pred holds or timeoutMs pass.
inline bool waitUntil(const std::function<bool()>& pred, int timeoutMs = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!pred()) {
        // The condition is tested before the clock, so one met during the last turn still counts.
        if (t.elapsed() > timeoutMs)
            return false;
        // The 20 ms limit brings the loop back to the condition and the clock even when events
        // keep coming.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// A driver that records what the service asks of it and lets a test play
// the gateway's side.
class FakeDriver : public GatewayDriver
{
    Q_OBJECT
public:
    using GatewayDriver::GatewayDriver;

    struct Sent
    {
        QString text;
        int queue;
        QString tag;
    };

    void configure(const GatewayDriverConfig& c) override { m_config = c; }
    const GatewayDriverConfig& config() const override { return m_config; }
    void start() override
    {
        ++starts;
        // Starting opens the command channel at once, but the link stays at 0 until the test calls
        // setLink.
        commandOpen = true;
    }
    // Counts the call and changes nothing else: link state and command channel stay as they were.
    void stop() override { ++stops; }
    void closeCommandChannel() override
    {
        ++commandCloses;
        commandOpen = false;
    }
    bool isCommandChannelOpen() const override { return commandOpen; }
    void send(const QString& text, int queue, const QString& tag) override
    {
        sent.append({text, queue, tag});
    }
    int linkState() const override { return m_link; }

    void setLink(int s)
    {
        // Stored before the signal, so a slot that asks linkState gets the new value.
        m_link = s;
        emit linkStateChanged(s);
    }
    void reply(const QString& command, const QString& text, const QString& tag)
    {
        emit commandReply(command, text, tag);
    }
    void monitor(const QString& frames) { emit monitorFrames(frames); }
    void fail(int code, const QString& detail) { emit connectionError(code, detail); }
    void log(const QString& channel, const QString& text, int level)
    {
        emit logLine(channel, text, level);
    }

    int starts = 0, stops = 0, commandCloses = 0;
    bool commandOpen = false;
    QList<Sent> sent;

private:
    GatewayDriverConfig m_config;
    int m_link = 0;
};

// Installs a factory of fake drivers for the life of the object.
class FakeDrivers
{
public:
    FakeDrivers();
    ~FakeDrivers();
    QList<FakeDriver*> all() const;
    FakeDriver* find(const QString& host, const QString& pwd) const;

private:
    // Guarded pointers: the list does not own the drivers, and an entry turns null when its driver
    // is deleted.
    QList<QPointer<FakeDriver>> m_made;
};
