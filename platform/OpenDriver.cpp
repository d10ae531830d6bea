/*
 * Runs two sessions with a gateway: one that sends commands and collects their answers, and one
 * that brings monitor frames. GatewaySession takes a socket through the set-up phases and then
 * passes frames to its callbacks. OpenDriver queues commands by priority, keeps one outstanding at
 * a time and calls pump() whenever the next might go out. Monitor events arrive through the inbox,
 * wake the driver in event() and are handed on by pumpSome(). Callbacks and signals may close,
 * reopen or delete these objects, so the code compares a generation number or checks a QPointer
 * before it goes on.
 */
#include "platform/OpenDriver.h"

#include "platform/MonitorReader.h"

#include <QTcpSocket>
#include <algorithm>
#include <poll.h>

using namespace GatewayProtocol;

namespace {
// Latin-1 maps each byte to one character, the reverse of the toLatin1() in send().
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
    // One timer covers the connection and the whole set-up; it is not restarted between the
    // phases.
    m_handshakeTimer.setSingleShot(true);
    QObject::connect(&m_handshakeTimer, &QTimer::timeout, [this] {
        // During the set-up an answer may already wait unread, so it is taken before the time-out
        // is declared. Reading it can finish the set-up or end the session, and then there is
        // nothing left to report.
        if (m_phase != Phase::Connecting && m_phase != Phase::Closed && m_phase != Phase::Ready) {
            takeArrived();
            if (m_phase == Phase::Closed || m_phase == Phase::Ready)
                return;
        }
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

// Starts over from any state: an older session is closed without a callback, and leftover bytes
// and the paused state are reset. The password is kept only until the set-up ends.
void GatewaySession::open(const GatewayDriverConfig& config)
{
    close();
    ++m_generation;
    m_buffer.clear();
    m_password = config.password;
    m_paused = false;
    m_socket = new QTcpSocket(m_parent);
    QTcpSocket* s = m_socket;
    s->setReadBufferSize(m_readLimit);
    QObject::connect(s, &QTcpSocket::connected, s, [this] {
        if (m_phase == Phase::Connecting) {
            m_phase = Phase::Greeting;
            // Frames are small, so they should leave at once and not be held back to be joined
            // with later ones.
            m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        }
    });
    QObject::connect(s, &QTcpSocket::readyRead, s, [this] { onReadyRead(); });
    // A close by the gateway can raise both errorOccurred and disconnected. Whichever comes first
    // calls fail(), which cuts the socket's connections, so the failure is reported once.
    QObject::connect(s, &QTcpSocket::disconnected, s, [this] {
        if (m_phase == Phase::Ready)
            fail(GatewayDriver::ConnectionLost, QStringLiteral("connection closed by the gateway"));
        else
            fail(GatewayDriver::ConnectFailed,
                 QStringLiteral("connection closed during the session set-up"));
    });
    QObject::connect(s, &QAbstractSocket::errorOccurred, s, [this](QAbstractSocket::SocketError e) {
        if (e == QAbstractSocket::SocketTimeoutError)
            return; // a wait that found nothing; the session goes on
        const QString why = m_socket ? m_socket->errorString() : QString();
        if (m_phase == Phase::Ready)
            fail(GatewayDriver::ConnectionLost, why);
        else
            fail(GatewayDriver::ConnectFailed, why);
    });
    // The phase is set before connecting because the socket's handlers judge each signal by it.
    m_phase = Phase::Connecting;
    m_handshakeTimer.start(std::max(1, config.handshakeTimeoutMs));
    s->connectToHost(config.host, config.port);
}

// May be called repeatedly; without a socket it only resets the state. Raising the generation
// makes a read still in progress further up the stack drop its remaining frames.
void GatewaySession::close()
{
    ++m_generation;
    m_handshakeTimer.stop();
    m_phase = Phase::Closed;
    m_password.clear();
    if (m_socket) {
        QTcpSocket* s = m_socket;
        // The member is cleared and the signals are cut before abort(), otherwise the abort could
        // come back through the disconnected handler as a failure.
        m_socket = nullptr;
        s->disconnect();
        s->abort();
        // May run inside one of the socket's own signals.
        s->deleteLater();
    }
}

void GatewaySession::write(QByteArrayView bytes)
{
    // Bytes written while closed or still connecting are dropped silently. The set-up phases must
    // pass, since onFrame() sends the session choice and the password answer through here.
    if (m_socket && m_phase != Phase::Closed && m_phase != Phase::Connecting)
        m_socket->write(bytes.data(), bytes.size());
}

void GatewaySession::setPaused(bool paused)
{
    if (paused == m_paused)
        return;
    m_paused = paused;
    // The socket does not signal again for bytes it has already buffered, so they are read here.
    if (!paused)
        onReadyRead();
}

// Looks in two places: first the bytes the socket has buffered, then those still in the kernel.
// The callbacks of the first read may close or reopen the session, and the generation tells
// whether the second step still concerns the same one.
void GatewaySession::takeArrived()
{
    if (!m_socket || m_paused)
        return;
    const quint64 generation = m_generation;
    if (m_socket->bytesAvailable() > 0) {
        onReadyRead();
        if (generation != m_generation || !m_socket)
            return;
    }
    // Only when the kernel holds bytes: a wait that finds none raises a
    // time-out error of the socket.
    pollfd p{int(m_socket->socketDescriptor()), POLLIN, 0};
    if (p.fd >= 0 && ::poll(&p, 1, 0) > 0)
        m_socket->waitForReadyRead(0); // emits readyRead, or the end of the session
}

void GatewaySession::fail(int code, const QString& detail)
{
    // The callback is copied and the session closed before the call, so the callback finds
    // isOpen() false and may open a new session at once, as OpenDriver::pump() does.
    const auto failed = m_cb.failed;
    close();
    if (failed)
        failed(code, detail);
}

// One read may hold several frames, and the callback of any of them may end the session. If a read
// brings three frames and the first one's callback closes the session, the generation no longer
// matches and the other two are skipped.
void GatewaySession::onReadyRead()
{
    if (!m_socket || m_paused)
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
    // Frames read during the set-up do not count, unless the session became ready within this same
    // read.
    if (m_phase == Phase::Ready && m_cb.readDone)
        m_cb.readDone();
}

// Advances the session by one frame. With no password the path is Greeting, Choice, Ready; with
// one it is Greeting, Choice, Answer, Ready. In the switch, break means the session is accepted
// and leads to the code below it, while every other outcome returns.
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
        // Anything but Ack or Nack must be a nonce to be combined with the password. Without a
        // usable password number the session ends here and no answer is sent.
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
    // The phase must change before the callback, since pump() sends only when isReady() is true.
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
      m_inbox(std::make_shared<MonitorInbox>(this)),
      m_reader(MonitorReader::create(m_inbox))
{
    m_answerTimer.setSingleShot(true);
    connect(&m_answerTimer, &QTimer::timeout, this, &OpenDriver::onAnswerTimeout);
    m_reconnectTimer.setSingleShot(true);
    // The driver may have been stopped since the timer was set, so the retry checks again.
    connect(&m_reconnectTimer, &QTimer::timeout, this, [this] {
        if (m_started)
            openMonitor();
    });
}

OpenDriver::~OpenDriver()
{
    // Nothing of the reader reaches this object from here on.
    m_inbox->detach();
    m_reader->dispose();
    m_command.close();
}

// Stores the values and touches no session. Host and password count from the next open, while the
// queue limit, the trace flag and the answer time-out are read at each use.
void OpenDriver::configure(const GatewayDriverConfig& config)
{
    m_config = config;
}

// Resets the reconnect delay and the error memory, but leaves a monitor session that is already
// open alone.
void OpenDriver::start()
{
    m_started = true;
    m_reconnectDelay = std::max(1, m_config.reconnectMinMs);
    m_lastMonitorError = 0;
    m_monitorUp.invalidate();
    if (!m_monitorOpen) {
        // Set before openMonitor(), because an empty host fails inside that call and releases the
        // commands there. Set afterwards, the hold would outlast the failure.
        m_holdCommands = true;
        openMonitor();
    }
}

void OpenDriver::openMonitor()
{
    // Takes the normal failure path, so a started driver tries again later and picks up a host
    // configured meanwhile.
    if (m_config.host.isEmpty()) {
        onMonitorFailed(ConnectFailed, QStringLiteral("no gateway address"));
        return;
    }
    closeMonitor();
    m_monitorOpen = true;
    m_reader->open(m_config, m_inbox->restart());
}

void OpenDriver::closeMonitor()
{
    // What the older session brought and was not handed on is dropped.
    m_inbox->restart();
    m_frames.clear();
    m_nextFrame = 0;
    // The reader is told to close only what is still open here; after a Failed event the flag is
    // already false.
    if (m_monitorOpen)
        m_reader->close();
    m_monitorOpen = false;
}

// Drops the queued and outstanding commands without a reply or an error. The link change comes
// last because it emits a signal, and a listener should find the driver fully stopped.
void OpenDriver::stop()
{
    m_started = false;
    m_holdCommands = false;
    m_reconnectTimer.stop();
    m_answerTimer.stop();
    m_command.close();
    closeMonitor();
    for (auto& q : m_queues)
        q.clear();
    m_current.reset();
    m_answer.clear();
    setLink(0);
}

// Adds the frames in the inbox to the rest of the batch in hand: 20 in the inbox and 4 of 10
// handed on give 26.
qsizetype OpenDriver::monitorBacklog() const
{
    return m_inbox->backlog() + (m_frames.size() - m_nextFrame);
}

bool OpenDriver::event(QEvent* e)
{
    if (e->type() != MonitorInbox::wakeType())
        return GatewayDriver::event(e);
    // The wake event only announces work to the FramePump; the frames are handed on later, in
    // pumpSome().
    FramePump::instance().ready(this, this);
    return true;
}

// Returns true when the time ran out and more may wait, false when the inbox is empty or the
// driver was deleted. The deadline is checked after each frame or event, so even an expired one
// lets a waiting item through and the backlog keeps shrinking.
bool OpenDriver::pumpSome(const QDeadlineTimer& until)
{
    const QPointer<OpenDriver> self(this);
    for (;;) {
        if (m_nextFrame < m_frames.size()) {
            // Taken before it is handed on: a listener may stop the driver
            // or run the pump again from inside.
            const QString frame = m_frames.at(m_nextFrame++);
            if (m_config.trace) {
                log(QStringLiteral("MON"), QStringLiteral("RX ") + frame, 3);
                if (!self)
                    return false;
            }
            emit monitorFrames(frame);
            if (!self)
                return false;
        } else {
            m_frames.clear();
            m_nextFrame = 0;
            MonitorEvent e;
            bool resume = false;
            if (!m_inbox->take(e, resume))
                return false;
            // The inbox asks for this when there is room again for a reader that had to pause.
            if (resume)
                m_reader->resume();
            if (e.kind == MonitorEvent::Frames) {
                m_frames = std::move(e.frames);
                continue;
            }
            onMonitorEvent(e);
            if (!self)
                return false;
        }
        if (until.hasExpired())
            return true;
    }
}

void OpenDriver::onMonitorEvent(MonitorEvent& e)
{
    switch (e.kind) {
    case MonitorEvent::Ready:
        onMonitorReady();
        return;
    case MonitorEvent::Failed:
        m_monitorOpen = false; // the reader closed it already
        onMonitorFailed(e.code, e.detail);
        return;
    case MonitorEvent::Garbage:
        onGarbage(QStringLiteral("MON"), e.bytes);
        return;
    // Batches of frames are unpacked by pumpSome() and do not come this way.
    case MonitorEvent::Frames:
        return;
    }
}

// Gives up the outstanding command without a reply but keeps the queued ones; if any wait, pump()
// opens a new session for them.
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

// A text may hold several frames, and each becomes a command of its own with the same tag.
void OpenDriver::send(const QString& text, int queue, const QString& tag)
{
    const QList<QByteArray> frames = splitFrames(text.toLatin1());
    if (frames.isEmpty()) {
        report(QStringLiteral("ACT"), InvalidFrame,
               QStringLiteral("nothing to send: no frame closed by ##"));
        return;
    }
    // Queue numbers outside 1 to 3 are moved to the nearest: 0 goes to queue 1 and 7 to queue 3.
    // The limit below applies to each queue separately, and a full queue drops only the frames
    // that no longer fit.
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

// Takes the next step towards sending and returns; calling it once too often does no harm. With a
// command outstanding it waits for the answer, with no session it opens one, and onCommandReady()
// calls it again.
void OpenDriver::pump()
{
    if (m_current)
        return;
    // The first queue that is not empty wins, so queue 2 is served only while queue 1 is empty.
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
    // The session may open during the hold; only the sending waits for releaseCommands().
    if (!m_command.isReady() || m_holdCommands)
        return;
    m_current = std::move(it->front());
    it->pop_front();
    ++m_commandNumber;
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
    // An answer may be several frames, ended by Ack or Nack. They are joined into one reply, the
    // last one included, and the answer timer covers them all together.
    m_answer.append(f.data(), f.size());
    if (f != Ack && f != Nack)
        return;
    m_answerTimer.stop();
    // The state is cleared before the signal, so a listener that calls send() can have its command
    // go out at once.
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
    // A lost session has three cases: a command on its first attempt is sent again, an idle
    // session is only logged, and a command lost for the second time is reported as an error.
    if (code == ConnectionLost) {
        if (m_current && m_current->attempts == 0) {
            // The gateway may have closed an idle session just as the frame
            // left: send it once more on a new session.
            Command again = std::move(*m_current);
            m_current.reset();
            ++again.attempts;
            // Put at the head of the first queue whatever queue it came from, so it is the next to
            // go. Its attempts are now 1, so another loss reports it.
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
    // The window's thread may have been busy when the answer came: what
    // arrived in time is taken first and only a command still unanswered
    // has timed out.
    const quint64 waiting = m_commandNumber;
    // Taking the late answer may complete the command and send the next one, which makes m_current
    // set again. The number tells them apart: if 7 was waiting and 8 is now out, the time-out no
    // longer applies.
    const QPointer<OpenDriver> self(this);
    m_command.takeArrived();
    if (!self || !m_current || m_commandNumber != waiting)
        return;
    const QString frame = latin(m_current->frame);
    m_current.reset();
    m_answer.clear();
    // A late answer must not be taken for the next command's: new session.
    m_command.close();
    report(QStringLiteral("ACT"), AnswerTimeout, QStringLiteral("no answer to ") + frame);
    if (self)
        pump();
}

// The count includes the outstanding command: one sent and four queued give 5. The queues are
// emptied before the report, so a command sent by a listener is not swept away with the old ones.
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
    const QPointer<OpenDriver> self(this);
    log(QStringLiteral("MON"), QStringLiteral("monitor session open"), 1);
    // The link is announced before the held commands go out, so listeners know the monitor is up
    // before the first effects arrive.
    if (self)
        setLink(1);
    if (self)
        releaseCommands();
}

void OpenDriver::releaseCommands()
{
    if (!m_holdCommands)
        return;
    m_holdCommands = false;
    pump();
}

// Handles each end of a monitor session, whether it was ever ready or not. The elapsed clock is
// valid only if it was, so failed attempts never reset the delay.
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
        // Remembered before the report; a different code is reported again, and 0 stands for no
        // error yet.
        m_lastMonitorError = code;
        report(QStringLiteral("MON"), code, detail);
        if (!self)
            return;
    }
    // Checked after the signals above, because a listener may have called stop().
    if (m_started) {
        m_reconnectTimer.start(m_reconnectDelay);
        // The delay doubles up to the maximum: with 1000 and 5000 ms the waits are 1000, 2000,
        // 4000, 5000 and then 5000 again.
        m_reconnectDelay = std::min(m_reconnectDelay * 2, std::max(1, m_config.reconnectMaxMs));
    }
    // Without a monitor session the commands go on as they are.
    releaseCommands();
}

// Bytes that come within a second of the last report are added up and go out with the next garbage
// after it. After a report, 10 and 15 bytes stay silent, and 5 more after the second has passed
// give one line for 30.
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
    // Stored before the signal, so linkState() already gives the new value inside a listener.
    m_link = state;
    emit linkStateChanged(state);
}

// Sends each problem both as a log line and as an error. A listener of the log line may delete the
// driver, hence the check between the two.
void OpenDriver::report(const QString& channel, int code, const QString& detail)
{
    QPointer<OpenDriver> self(this);
    log(channel, detail, 1);
    if (self)
        emit connectionError(code, detail);
}

// Level 1 carries problems and the opening of the monitor session, 2 the events of the command
// session, 3 the traced frames.
void OpenDriver::log(const QString& channel, const QString& text, int level)
{
    emit logLine(channel, text, level);
}
