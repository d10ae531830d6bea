#pragma once

#include "platform/GatewayProtocol.h"
#include "tools/gatewaysim/GatewayState.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <list>

class QTcpServer;
class QTcpSocket;

// Everything that shapes a simulated gateway, faults for tests included.
struct GatewaySimOptions
{
    QString host = QStringLiteral("127.0.0.1");
    quint16 port = 0; // 0: any free port
    QString password; // empty: no password asked
    int model = 2;

    int closeAfterFrames = 0;     // a session closes after sending this many frames
    int answerDelayMs = 0;        // every answer on a command session waits this long
    int garbageBytes = 0;         // bytes that are no frame, sent before every write
    bool refusePassword = false;  // a nonce is sent and every answer refused
    bool unsupportedAuth = false; // the session choice gets an unknown answer
    int floodPerSecond = 0;       // monitor frames pushed per second to every monitor session
    bool floodThermo = false;     // the flood is measures of the thermoregulation zones 1..8
    // 1 to 81: the flood is light (WHO 1) and shutter (WHO 2) commands for
    // the points 11 .. 19, 21 .. 99 (as many as told) in turn, each one
    // changing the state of a light or shutter at its address.
    int floodPoints = 0;
    // Commands come on standard input, one a line (see controlCommand); the
    // end of the input ends the simulator.
    bool control = false;
    int splitMs = 0;              // every write goes out in two halves this far apart
    // The camera pictures over HTTP ("GET /telecamera.jpg"): -1 none, 0 any
    // free port, else that port, on the same host.
    int httpPort = -1;
};

// A gateway on a TCP port: greeting, session choice, password exchange,
// command sessions answered from a state table, monitor sessions that see
// every command and, on request, a flood of frames.
class GatewaySimulator : public QObject
{
    Q_OBJECT
public:
    explicit GatewaySimulator(GatewaySimOptions options = {}, QObject* parent = nullptr);
    ~GatewaySimulator() override;

    bool listen(QString* error = nullptr);
    quint16 port() const;
    // The port of the camera pictures; 0 when none are served.
    quint16 httpPort() const;
    // Pictures handed out over HTTP.
    int picturesServed() const { return m_picturesServed; }
    QString host() const { return m_options.host; }

    GatewaySimOptions& options() { return m_options; }
    GatewayState& state() { return m_state; }
    // A flood of that rate; with forMs above 0 it stops by itself after that
    // long, whatever the program it floods does meanwhile.
    void setFlood(int framesPerSecond, int forMs = 0);
    // One line of the control input: "flood N [S]" sets the flood rate (for
    // S seconds only, when given); "stats" answers "sent S dropped D
    // monitors M" (flood frames written and dropped so far, monitor sessions
    // open). False with a message for a line that is none of these.
    bool controlCommand(const QString& line, QString& answer);

    // Sends frames to every open monitor session.
    void pushMonitor(QByteArrayView frames);
    // Closes every session at once, as a gateway that restarts.
    void dropConnections();

    int commandSessions() const;
    int monitorSessions() const;
    // Frames received on command sessions, in order.
    const QStringList& receivedCommands() const { return m_received; }
    void clearReceived() { m_received.clear(); }
    // Flood frames written, and those dropped for a client that reads too slowly.
    qint64 floodFramesSent() const { return m_floodSent; }
    qint64 floodFramesDropped() const { return m_floodDropped; }
    static constexpr qint64 FloodBacklogLimit = 1 << 20;
    static constexpr int MaxFloodPerSecond = 10000000;
    // The nonce of the latest password exchange.
    QByteArray lastNonce() const { return m_lastNonce; }

signals:
    void commandReceived(const QString& frame);
    void sessionReady(bool monitor);

private:
    struct Session
    {
        QPointer<QTcpSocket> socket;
        enum Phase
        {
            Choice,
            Answer,
            Command,
            Monitor,
            Closing
        } phase = Choice;
        bool monitorRequested = false;
        GatewayProtocol::FrameBuffer buffer;
        QByteArray nonce;
        int framesSent = 0;
        QByteArray splitRest;
        bool splitting = false;
    };

    void onNewConnection();
    void onReadyRead(Session& s);
    void onFrame(Session& s, QByteArrayView frame);
    void answerCommand(Session& s, QByteArrayView frame);
    void writeFrames(Session& s, const QByteArray& frames, int count);
    void writeRaw(Session& s, const QByteArray& bytes);
    void closeSession(Session& s);
    void onFloodTick();
    Session* find(QTcpSocket* socket);
    bool listenHttp(QString* error);
    void onHttpConnection();

    GatewaySimOptions m_options;
    GatewayState m_state;
    QTcpServer* m_server = nullptr;
    std::list<Session> m_sessions;
    QStringList m_received;
    QTimer m_floodTimer;
    QElapsedTimer m_floodClock;
    QDeadlineTimer m_floodEnd{QDeadlineTimer::Forever};
    double m_floodDue = 0;
    qint64 m_floodSent = 0;
    qint64 m_floodDropped = 0;
    int m_floodIndex = 0;
    QByteArray m_lastNonce;
    QTcpServer* m_http = nullptr;
    int m_picturesServed = 0;
};

// "--port N [--password P] [--model N] [--host H] [--http-port N]" and the fault switches;
// false with a message for a bad command line.
bool parseGatewaySimArgs(const QStringList& args, GatewaySimOptions& out, QString& error);
