#include "platform/OpenDriver.h"

#include <QTcpSocket>
#include <algorithm>

using namespace GatewayProtocol;

namespace {
QString latin(QByteArrayView b)
{
    return QString::fromLatin1(b.data(), b.size());
}
} // namespace

// ---------------------------------------------------------------------------
// GatewaySession

GatewaySession::GatewaySession(QObject* parent, QByteArrayView choice, Callbacks callbacks)
    : m_parent(parent), m_choice(choice.toByteArray()), m_cb(std::move(callbacks))
{
    m_handshakeTimer.setSingleShot(true);
    QObject::connect(&m_handshakeTimer, &QTimer::timeout, [this] {
        if (m_phase == Phase::Connecting)
            fail(GatewayDriver::ConnectFailed,
                 QStringLiteral("no connection within the time limit"));
        else if (m_phase != Phase::Closed && m_phase != Phase::Ready)
            fail(GatewayDriver::HandshakeTimeout,
                 QStringLiteral("no answer to the session set-up"));
    });
}

GatewaySession::~GatewaySession()
{
    close();
}

void GatewaySession::open(const GatewayDriverConfig& config)
{
    close();
    ++m_generation;
    m_buffer.clear();
    m_password = config.password;
    m_socket = new QTcpSocket(m_parent);
    QTcpSocket* s = m_socket;
    QObject::connect(s, &QTcpSocket::connected, s, [this] {
        if (m_phase == Phase::Connecting) {
            m_phase = Phase::Greeting;
            m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        }
    });
    QObject::connect(s, &QTcpSocket::readyRead, s, [this] { onReadyRead(); });
    QObject::connect(s, &QTcpSocket::disconnected, s, [this] {
        if (m_phase == Phase::Ready)
            fail(GatewayDriver::ConnectionLost, QStringLiteral("connection closed by the gateway"));
        else
            fail(GatewayDriver::ConnectFailed,
                 QStringLiteral("connection closed during the session set-up"));
    });
    QObject::connect(s, &QAbstractSocket::errorOccurred, s, [this](QAbstractSocket::SocketError) {
        const QString why = m_socket ? m_socket->errorString() : QString();
        if (m_phase == Phase::Ready)
            fail(GatewayDriver::ConnectionLost, why);
        else
            fail(GatewayDriver::ConnectFailed, why);
    });
    m_phase = Phase::Connecting;
    m_handshakeTimer.start(std::max(1, config.handshakeTimeoutMs));
    s->connectToHost(config.host, config.port);
}

void GatewaySession::close()
{
    ++m_generation;
    m_handshakeTimer.stop();
    m_phase = Phase::Closed;
    m_password.clear();
    if (m_socket) {
        QTcpSocket* s = m_socket;
        m_socket = nullptr;
        s->disconnect();
        s->abort();
        // May run inside one of the socket's own signals.
        s->deleteLater();
    }
}

void GatewaySession::write(QByteArrayView bytes)
{
    if (m_socket && m_phase != Phase::Closed && m_phase != Phase::Connecting)
        m_socket->write(bytes.data(), bytes.size());
}

void GatewaySession::fail(int code, const QString& detail)
{
    const auto failed = m_cb.failed;
    close();
    if (failed)
        failed(code, detail);
}

void GatewaySession::onReadyRead()
{
    if (!m_socket)
        return;
    const quint64 generation = m_generation;
    const QByteArray data = m_socket->readAll();
    m_buffer.feed(data, [&](QByteArrayView f) {
        if (generation == m_generation)
            onFrame(f);
    });
    if (generation != m_generation)
        return;
    if (const qsizetype n = m_buffer.takeDiscarded(); n > 0 && m_cb.garbage) {
        m_cb.garbage(n);
        if (generation != m_generation)
            return;
    }
    if (m_phase == Phase::Ready && m_cb.readDone)
        m_cb.readDone();
}

void GatewaySession::onFrame(QByteArrayView f)
{
    switch (m_phase) {
    case Phase::Closed:
    case Phase::Connecting:
        return;
    case Phase::Greeting:
        if (f != Ack) {
            fail(GatewayDriver::ProtocolError,
                 QStringLiteral("unexpected greeting from the gateway"));
            return;
        }
        m_phase = Phase::Choice;
        write(m_choice);
        return;
    case Phase::Choice:
        if (f == Ack)
            break;
        if (f == Nack) {
            fail(GatewayDriver::AuthRefused, QStringLiteral("session refused by the gateway"));
            return;
        }
        if (const auto nonce = nonceOf(f)) {
            const auto number = passwordNumber(m_password.toLatin1());
            if (!number) {
                fail(GatewayDriver::AuthRefused,
                     QStringLiteral("the gateway asks for a password and none usable is set"));
                return;
            }
            m_phase = Phase::Answer;
            // The answer is written to the socket only, never to a log.
            const QByteArray answer =
                "*#" + QByteArray::number(passwordAnswer(*number, *nonce)) + "##";
            write(answer);
            return;
        }
        fail(GatewayDriver::AuthUnsupported, QStringLiteral("authentication not supported"));
        return;
    case Phase::Answer:
        if (f == Ack)
            break;
        if (f == Nack)
            fail(GatewayDriver::AuthRefused, QStringLiteral("password refused by the gateway"));
        else
            fail(GatewayDriver::ProtocolError, QStringLiteral("unexpected answer to the password"));
        return;
    case Phase::Ready:
        if (m_cb.frame)
            m_cb.frame(f);
        return;
    }
    // Accepted.
    m_handshakeTimer.stop();
    m_phase = Phase::Ready;
    m_password.clear();
    if (m_cb.ready)
        m_cb.ready();
}

// ---------------------------------------------------------------------------
// OpenDriver

OpenDriver::OpenDriver(QObject* parent)
    : GatewayDriver(parent),
      m_command(this, CommandSession,
                {[this] { onCommandReady(); },
                 [this](QByteArrayView f) { onCommandFrame(f); },
                 {},
                 [this](int c, const QString& d) { onCommandFailed(c, d); },
                 [this](qsizetype n) { onGarbage(QStringLiteral("ACT"), n); }}),
      m_monitor(this, MonitorSession,
                {[this] { onMonitorReady(); },
                 [this](QByteArrayView f) { m_monitorBatch.append(f.data(), f.size()); },
                 [this] {
                     if (m_monitorBatch.isEmpty())
                         return;
                     const QString frames = latin(m_monitorBatch);
                     m_monitorBatch.clear();
                     if (m_config.trace)
                         log(QStringLiteral("MON"), QStringLiteral("RX ") + frames, 3);
                     emit monitorFrames(frames);
                 },
                 [this](int c, const QString& d) { onMonitorFailed(c, d); },
                 [this](qsizetype n) { onGarbage(QStringLiteral("MON"), n); }})
{
    m_answerTimer.setSingleShot(true);
    connect(&m_answerTimer, &QTimer::timeout, this, &OpenDriver::onAnswerTimeout);
    m_reconnectTimer.setSingleShot(true);
    connect(&m_reconnectTimer, &QTimer::timeout, this, [this] {
        if (m_started)
            openMonitor();
    });
}

OpenDriver::~OpenDriver()
{
    m_command.close();
    m_monitor.close();
}

void OpenDriver::configure(const GatewayDriverConfig& config)
{
    m_config = config;
}

void OpenDriver::start()
{
    m_started = true;
    m_reconnectDelay = std::max(1, m_config.reconnectMinMs);
    m_lastMonitorError = 0;
    m_monitorUp.invalidate();
    if (!m_monitor.isOpen())
        openMonitor();
}

void OpenDriver::openMonitor()
{
    if (m_config.host.isEmpty()) {
        onMonitorFailed(ConnectFailed, QStringLiteral("no gateway address"));
        return;
    }
    m_monitorBatch.clear();
    m_monitor.open(m_config);
}

void OpenDriver::stop()
{
    m_started = false;
    m_reconnectTimer.stop();
    m_answerTimer.stop();
    m_command.close();
    m_monitor.close();
    for (auto& q : m_queues)
        q.clear();
    m_current.reset();
    m_answer.clear();
    m_monitorBatch.clear();
    setLink(0);
}

void OpenDriver::closeCommandChannel()
{
    m_answerTimer.stop();
    m_command.close();
    m_current.reset();
    m_answer.clear();
    pump();
}

int OpenDriver::pendingCommands() const
{
    int n = 0;
    for (const auto& q : m_queues)
        n += int(q.size());
    return n;
}

void OpenDriver::send(const QString& text, int queue, const QString& tag)
{
    const QList<QByteArray> frames = splitFrames(text.toLatin1());
    if (frames.isEmpty()) {
        report(QStringLiteral("ACT"), InvalidFrame,
               QStringLiteral("nothing to send: no frame closed by ##"));
        return;
    }
    auto& q = m_queues[std::size_t(std::clamp(queue, 1, 3) - 1)];
    for (const QByteArray& f : frames) {
        if (int(q.size()) >= m_config.queueLimit) {
            report(QStringLiteral("ACT"), QueueFull,
                   QStringLiteral("send queue full, frame dropped: ") + latin(f));
            continue;
        }
        q.push_back({f, tag, 0});
    }
    pump();
}

void OpenDriver::pump()
{
    if (m_current)
        return;
    auto it =
        std::find_if(m_queues.begin(), m_queues.end(), [](const auto& q) { return !q.empty(); });
    if (it == m_queues.end())
        return;
    if (!m_command.isOpen()) {
        if (m_config.host.isEmpty()) {
            failAllCommands(ConnectFailed, QStringLiteral("no gateway address"));
            return;
        }
        m_command.open(m_config);
        return;
    }
    if (!m_command.isReady())
        return;
    m_current = std::move(it->front());
    it->pop_front();
    m_answer.clear();
    if (m_config.trace)
        log(QStringLiteral("ACT"), QStringLiteral("TX ") + latin(m_current->frame), 3);
    m_command.write(m_current->frame);
    m_answerTimer.start(std::max(1, m_config.answerTimeoutMs));
}

void OpenDriver::onCommandReady()
{
    log(QStringLiteral("ACT"), QStringLiteral("command session open"), 2);
    pump();
}

void OpenDriver::onCommandFrame(QByteArrayView f)
{
    if (!m_current) {
        if (m_config.trace)
            log(QStringLiteral("ACT"), QStringLiteral("RX unrequested ") + latin(f), 3);
        return;
    }
    m_answer.append(f.data(), f.size());
    if (f != Ack && f != Nack)
        return;
    m_answerTimer.stop();
    const Command done = std::move(*m_current);
    m_current.reset();
    const QString reply = latin(m_answer);
    m_answer.clear();
    if (m_config.trace)
        log(QStringLiteral("ACT"), QStringLiteral("RX ") + reply, 3);
    QPointer<OpenDriver> self(this);
    emit commandReply(latin(done.frame), reply, done.tag);
    if (self)
        pump();
}

void OpenDriver::onCommandFailed(int code, const QString& detail)
{
    m_answerTimer.stop();
    m_answer.clear();
    if (code == ConnectionLost) {
        if (m_current && m_current->attempts == 0) {
            // The gateway may have closed an idle session just as the frame
            // left: send it once more on a new session.
            Command again = std::move(*m_current);
            m_current.reset();
            ++again.attempts;
            m_queues[0].push_front(std::move(again));
            log(QStringLiteral("ACT"), QStringLiteral("command session closed, sending again"), 2);
            pump();
            return;
        }
        if (!m_current) {
            log(QStringLiteral("ACT"), QStringLiteral("command session closed by the gateway"), 2);
            pump();
            return;
        }
        const QString frame = latin(m_current->frame);
        m_current.reset();
        QPointer<OpenDriver> self(this);
        report(QStringLiteral("ACT"), code,
               detail + QStringLiteral(" (frame ") + frame + QLatin1Char(')'));
        if (self)
            pump();
        return;
    }
    // The session never opened: what waits would meet the same fate.
    failAllCommands(code, detail);
}

void OpenDriver::onAnswerTimeout()
{
    if (!m_current)
        return;
    const QString frame = latin(m_current->frame);
    m_current.reset();
    m_answer.clear();
    // A late answer must not be taken for the next command's: new session.
    m_command.close();
    QPointer<OpenDriver> self(this);
    report(QStringLiteral("ACT"), AnswerTimeout, QStringLiteral("no answer to ") + frame);
    if (self)
        pump();
}

void OpenDriver::failAllCommands(int code, const QString& detail)
{
    int dropped = m_current ? 1 : 0;
    m_current.reset();
    for (auto& q : m_queues) {
        dropped += int(q.size());
        q.clear();
    }
    report(QStringLiteral("ACT"), code,
           detail + QStringLiteral(" (%1 commands dropped)").arg(dropped));
}

void OpenDriver::onMonitorReady()
{
    m_monitorUp.start();
    log(QStringLiteral("MON"), QStringLiteral("monitor session open"), 1);
    setLink(1);
}

void OpenDriver::onMonitorFailed(int code, const QString& detail)
{
    QPointer<OpenDriver> self(this);
    // A session that lasted starts the delays and the reports afresh; one
    // that drops at once keeps the delay growing, so a gateway that accepts
    // and closes in a loop is not hammered.
    if (m_monitorUp.isValid() && m_monitorUp.elapsed() >= std::max(1, m_config.reconnectMaxMs)) {
        m_reconnectDelay = std::max(1, m_config.reconnectMinMs);
        m_lastMonitorError = 0;
    }
    m_monitorUp.invalidate();
    setLink(0);
    if (!self)
        return;
    // A gateway that stays away is reported once, not at every retry.
    if (code != m_lastMonitorError) {
        m_lastMonitorError = code;
        report(QStringLiteral("MON"), code, detail);
        if (!self)
            return;
    }
    if (m_started) {
        m_reconnectTimer.start(m_reconnectDelay);
        m_reconnectDelay = std::min(m_reconnectDelay * 2, std::max(1, m_config.reconnectMaxMs));
    }
}

void OpenDriver::onGarbage(const QString& channel, qsizetype bytes)
{
    // A gateway that sends garbage all the time gets one line a second.
    m_garbageBytes += bytes;
    if (m_garbageClock.isValid() && m_garbageClock.elapsed() < 1000)
        return;
    m_garbageClock.start();
    const qsizetype n = m_garbageBytes;
    m_garbageBytes = 0;
    report(channel, Garbage, QStringLiteral("%1 bytes that are no frame dropped").arg(n));
}

void OpenDriver::setLink(int state)
{
    if (state == m_link)
        return;
    m_link = state;
    emit linkStateChanged(state);
}

void OpenDriver::report(const QString& channel, int code, const QString& detail)
{
    QPointer<OpenDriver> self(this);
    log(channel, detail, 1);
    if (self)
        emit connectionError(code, detail);
}

void OpenDriver::log(const QString& channel, const QString& text, int level)
{
    emit logLine(channel, text, level);
}
