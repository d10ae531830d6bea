#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

// Settings of one driver instance: which gateway it talks to and how.
struct GatewayDriverConfig
{
    QString host;
    quint16 port = 20000;
    QString password;   // never written to a log line or an error text
    bool trace = false; // log every frame sent and received (level 3)
    QPointer<QObject> owner;
    QString logFolder;

    // Time limits and the monitor's reconnect delays, in milliseconds.
    int handshakeTimeoutMs = 5000;
    int answerTimeoutMs = 5000;
    int reconnectMinMs = 250;
    int reconnectMaxMs = 4000;
    // Commands waiting per queue; a send beyond it is refused.
    int queueLimit = 4096;
};

// One gateway as the bus service sees it: a command channel that carries the
// program's frames and their answers, and a monitor channel that brings the
// frames seen on the bus. All work is asynchronous on the caller's thread.
class GatewayDriver : public QObject
{
    Q_OBJECT
public:
    enum ErrorCode
    {
        ConnectFailed = 1,   // the gateway cannot be reached
        ConnectionLost = 2,  // an open session closed
        AuthRefused = 3,     // wrong or missing password
        AuthUnsupported = 4, // the gateway asks for another authentication
        AnswerTimeout = 5,   // a command got no answer in time
        Garbage = 6,         // bytes that are no frame were dropped
        QueueFull = 7,       // a send was refused
        HandshakeTimeout = 8,
        ProtocolError = 9,
        InvalidFrame = 10, // a send held no frame
    };
    Q_ENUM(ErrorCode)

    using QObject::QObject;

    virtual void configure(const GatewayDriverConfig& config) = 0;
    virtual const GatewayDriverConfig& config() const = 0;
    // Opens the monitor channel and keeps it open (reconnecting) until stop().
    virtual void start() = 0;
    // Closes both channels and drops the commands still waiting.
    virtual void stop() = 0;
    virtual void closeCommandChannel() = 0;
    virtual bool isCommandChannelOpen() const = 0;
    // Queues the frames of text (one or more, each closed by "##") on queue
    // 1, 2 or 3; queue 1 is served first. The tag comes back with the answer.
    virtual void send(const QString& text, int queue, const QString& tag) = 0;
    // 0 not connected, 1 connected (the monitor channel is open).
    virtual int linkState() const = 0;

signals:
    void linkStateChanged(int state);
    // The answer to one command frame: its frames up to and including the
    // acknowledgement ("*#*1##") or refusal ("*#*0##").
    void commandReply(const QString& command, const QString& reply, const QString& tag);
    // One or more monitor frames, each closed by "##" (OpenDriver: one).
    void monitorFrames(const QString& frames);
    void connectionError(int code, const QString& detail);
    // channel is "ACT" (command) or "MON" (monitor).
    void logLine(const QString& channel, const QString& text, int level);
};
