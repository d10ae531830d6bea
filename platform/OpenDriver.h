#pragma once

#include "platform/FramePump.h"
#include "platform/GatewayDriver.h"
#include "platform/GatewayProtocol.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QTimer>
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

class QTcpSocket;
class MonitorInbox;
class MonitorReader;
struct MonitorEvent;

// One TCP session with a gateway: connection, greeting, session choice and
// password exchange, then frames. Plain helper of OpenDriver; every call
// returns at once and results come back through the callbacks.
class GatewaySession
{
public:
    struct Callbacks
    {
        std::function<void()> ready;
        // One frame after the session is ready.
        std::function<void(QByteArrayView)> frame;
        // All frames of one read were delivered.
        std::function<void()> readDone;
        // The session ended (it is closed already); not called after close().
        std::function<void(int code, const QString& detail)> failed;
        std::function<void(qsizetype bytes)> garbage;
    };

    GatewaySession(QObject* parent, QByteArrayView choice, Callbacks callbacks);
    ~GatewaySession();
    GatewaySession(const GatewaySession&) = delete;
    GatewaySession& operator=(const GatewaySession&) = delete;

    void open(const GatewayDriverConfig& config);
    // Closes quietly: no callback follows.
    void close();
    bool isOpen() const { return m_phase != Phase::Closed; }
    bool isReady() const { return m_phase == Phase::Ready; }
    void write(QByteArrayView bytes);
    // Bytes the socket buffers at most before it stops reading (0: no
    // bound); taken at the next open.
    void setReadBufferLimit(qint64 bytes) { m_readLimit = bytes; }
    // A paused session leaves what arrives in the socket: once its buffer
    // is full the gateway is made to wait, as with any slow client.
    // Resuming reads what waits at once.
    void setPaused(bool paused);
    // Takes what the gateway has sent already, before the event loop would
    // get to it: a time-out must not strike for an answer that is there.
    void takeArrived();

private:
    enum class Phase
    {
        Closed,
        Connecting,
        Greeting,
        Choice,
        Answer,
        Ready
    };
    void onReadyRead();
    void onFrame(QByteArrayView frame);
    void fail(int code, const QString& detail);

    QObject* m_parent;
    QByteArray m_choice;
    Callbacks m_cb;
    QTcpSocket* m_socket = nullptr;
    QTimer m_handshakeTimer;
    GatewayProtocol::FrameBuffer m_buffer;
    Phase m_phase = Phase::Closed;
    QString m_password;
    qint64 m_readLimit = 0;
    bool m_paused = false;
    // Raised by every open and close, so a callback that closes or reopens
    // the session stops the delivery of the frames of an older read.
    quint64 m_generation = 0;
};

// The bus driver: one instance per gateway, speaking the gateway session
// protocol over TCP without blocking the thread it lives on. The command
// session runs on that thread; the monitor session is read on the shared
// reader thread (MonitorReader) and its frames are handed on one by one, each
// as a text of its own, in the slices of the thread's FramePump.
class OpenDriver : public GatewayDriver, private FramePump::Client
{
    Q_OBJECT
public:
    explicit OpenDriver(QObject* parent = nullptr);
    ~OpenDriver() override;

    void configure(const GatewayDriverConfig& config) override;
    const GatewayDriverConfig& config() const override { return m_config; }
    void start() override;
    void stop() override;
    void closeCommandChannel() override;
    bool isCommandChannelOpen() const override { return m_command.isOpen(); }
    void send(const QString& text, int queue, const QString& tag) override;
    int linkState() const override { return m_link; }

    // Commands waiting in the queues (not counting the one outstanding).
    int pendingCommands() const;
    // Monitor frames read and not yet handed on.
    qsizetype monitorBacklog() const;

protected:
    bool event(QEvent* e) override;

private:
    struct Command
    {
        QByteArray frame;
        QString tag;
        int attempts = 0;
    };

    void pump();
    void onCommandReady();
    void onCommandFrame(QByteArrayView frame);
    void onCommandFailed(int code, const QString& detail);
    void onAnswerTimeout();
    void failAllCommands(int code, const QString& detail);
    void openMonitor();
    void closeMonitor();
    bool pumpSome(const QDeadlineTimer& until) override;
    void onMonitorEvent(MonitorEvent& e);
    void onMonitorReady();
    void releaseCommands();
    void onMonitorFailed(int code, const QString& detail);
    void onGarbage(const QString& channel, qsizetype bytes);
    void setLink(int state);
    void report(const QString& channel, int code, const QString& detail);
    void log(const QString& channel, const QString& text, int level);

    GatewayDriverConfig m_config;
    GatewaySession m_command;
    std::shared_ptr<MonitorInbox> m_inbox;
    MonitorReader* m_reader = nullptr; // on the reader thread; deleted there
    bool m_monitorOpen = false;
    // From start() until the monitor session is open or has failed, commands
    // wait: the gateway shows a command's effect only on monitor sessions
    // open when it takes the command, and the widgets learn it from there.
    bool m_holdCommands = false;
    // The frames taken from the inbox and not yet handed on.
    QStringList m_frames;
    qsizetype m_nextFrame = 0;
    std::array<std::deque<Command>, 3> m_queues;
    std::optional<Command> m_current;
    quint64 m_commandNumber = 0; // raised for every command sent
    QByteArray m_answer;
    QTimer m_answerTimer;
    QTimer m_reconnectTimer;
    int m_reconnectDelay = 0;
    int m_lastMonitorError = 0;
    qsizetype m_garbageBytes = 0;
    QElapsedTimer m_garbageClock;
    QElapsedTimer m_monitorUp; // since the monitor session opened
    bool m_started = false;
    int m_link = 0;
};
