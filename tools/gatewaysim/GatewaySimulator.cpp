/*
 * Plays a gateway on TCP: each connection is a Session that goes from Choice, through Answer when
 * a password is asked, to Command or Monitor, and ends in Closing. Command frames go to m_state;
 * its reply returns to the sender, while echoes and announcements go to the monitor sessions.
 * Flood frames reach those sessions too, but bypass m_state. Output after the handshake passes
 * writeFrames, which counts frames, then writeRaw, which adds garbage and splits. A second server
 * hands out pictures of the camera in m_state. Deferred callbacks look their session up by socket,
 * since it may be gone by then.
 */
#include "tools/gatewaysim/GatewaySimulator.h"

#include "tools/gatewaysim/CameraPicture.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>

using namespace GatewayProtocol;

namespace {

int countFrames(QByteArrayView bytes)
{
    int n = 0;
    // The search resumes after both characters, so "###" counts as one end, not two.
    for (qsizetype i = bytes.indexOf("##"); i >= 0; i = bytes.indexOf("##", i + 2))
        ++n;
    return n;
}

// The first n frames of a text of frames.
QByteArray firstFrames(const QByteArray& frames, int n)
{
    // end stands just past the last terminator found. For "*1*1*11##*1*0*11##" and n = 1 the first
    // "##" is at 7, so 9 bytes are returned. n = 0 gives nothing; fewer than n frames give the
    // whole text.
    qsizetype end = 0;
    for (int i = 0; i < n; ++i) {
        const qsizetype at = frames.indexOf("##", end);
        if (at < 0)
            return frames;
        end = at + 2;
    }
    return frames.left(end);
}

// The alphabet has neither '#' nor '*', so the noise holds no frame end of its own. The - 1 below
// leaves out the literal's closing zero byte.
QByteArray garbage(int bytes)
{
    static const char alphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789\x01\x02\x7f\r\n ";
    QByteArray g(bytes, Qt::Uninitialized);
    auto* rng = QRandomGenerator::global();
    for (char& c : g)
        c = alphabet[rng->bounded(int(sizeof(alphabet) - 1))];
    return g;
}

// Cycles through 30 light commands, off then on for points 1 to 5 of areas 1 to 3: 0 gives
// *1*0*11##, 1 gives *1*1*11##, 29 gives *1*1*35##, and 30 starts over. The table is built once,
// on the first call.
QByteArray floodFrame(int i)
{
    static const QList<QByteArray> table = [] {
        QList<QByteArray> t;
        for (int a = 1; a <= 3; ++a)
            for (int pl = 1; pl <= 5; ++pl)
                for (int what = 0; what <= 1; ++what)
                    t.append("*1*" + QByteArray::number(what) + '*' +
                             QByteArray::number(a * 10 + pl) + "##");
        return t;
    }();
    return table[i % table.size()];
}

// Measures of zones 1 to 8 between 18.0 and 23.9 degrees, now and then the
// central unit's state.
QByteArray thermoFloodFrame(int i)
{
    if (i % 16 == 15)
        return "*4*1101*#0##";
    // i = 7 gives zone 8 and 180 + 49, so *#4*8*0*0229##, which is 22.9 degrees. i = 15 would be
    // zone 8 again, but is the central unit's turn.
    return "*#4*" + QByteArray::number(1 + i % 8) + "*0*0" +
           QByteArray::number(180 + (i * 7) % 60) + "##";
}

// The i-th frame of the flood over `points` points: a light command and a
// shutter command per point, point after point; a light there goes on, off,
// on ..., a shutter up, stop, down, stop ..., so every frame changes the
// state of the widget it addresses.
QByteArray pointFloodFrame(int i, int points)
{
    // With points = 10, i = 39 gives k = 9 and round = 1, hence *2*0*21##. Addresses run 11 to 19,
    // then 21 to 29, up to 99 for k = 80; k = 81 would give the three-digit 101, and
    // --flood-points ends at 81. points is a divisor and must be above 0, which onFloodTick
    // checks.
    const int k = i / 2 % points;
    const int round = i / (2 * points) % 4;
    const QByteArray where = QByteArray::number((1 + k / 9) * 10 + 1 + k % 9);
    if (i % 2 == 0)
        return "*1*" + QByteArray(round % 2 == 0 ? "1" : "0") + '*' + where + "##";
    static const char* const shutter[] = {"1", "0", "2", "0"};
    return "*2*" + QByteArray(shutter[round]) + '*' + where + "##";
}

} // namespace

GatewaySimulator::GatewaySimulator(GatewaySimOptions options, QObject* parent)
    : QObject(parent), m_options(std::move(options))
{
    m_state.model = m_options.model;
    // A tick a millisecond: a gateway hands frames on as the bus brings
    // them, not in large bursts.
    m_floodTimer.setInterval(1);
    m_floodTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_floodTimer, &QTimer::timeout, this, &GatewaySimulator::onFloodTick);
}

GatewaySimulator::~GatewaySimulator()
{
    for (Session& s : m_sessions)
        if (s.socket) {
            // abort() can emit disconnected at once; cutting the connection first keeps that
            // handler from running on a half-destroyed simulator.
            s.socket->disconnect(this);
            s.socket->abort();
        }
}

bool GatewaySimulator::listen(QString* error)
{
    const QHostAddress address(m_options.host);
    if (address.isNull()) {
        if (error)
            *error = QStringLiteral("not an IP address: ") + m_options.host;
        return false;
    }
    m_server = new QTcpServer(this);
    connect(m_server, &QTcpServer::newConnection, this, &GatewaySimulator::onNewConnection);
    if (!m_server->listen(address, m_options.port)) {
        if (error)
            *error = m_server->errorString();
        return false;
    }
    // A negative port means no picture server; 0 lets the system choose a port, which httpPort()
    // then reports.
    if (m_options.httpPort >= 0 && !listenHttp(error))
        return false;
    // Comes last, so that a failure above does not start the flood.
    setFlood(m_options.floodPerSecond);
    return true;
}

quint16 GatewaySimulator::port() const
{
    return m_server ? m_server->serverPort() : 0;
}

// Replaces a running flood: the fraction of a frame still due is forgotten and the end is set
// anew, with forMs of 0 or less meaning no end. The sent and dropped totals and the frame index
// carry on.
void GatewaySimulator::setFlood(int framesPerSecond, int forMs)
{
    m_options.floodPerSecond = std::max(0, framesPerSecond);
    m_floodDue = 0;
    m_floodEnd = forMs > 0 ? QDeadlineTimer(forMs) : QDeadlineTimer(QDeadlineTimer::Forever);
    if (m_options.floodPerSecond > 0) {
        m_floodClock.start();
        m_floodTimer.start();
    } else {
        m_floodTimer.stop();
    }
}

int GatewaySimulator::commandSessions() const
{
    return int(std::count_if(m_sessions.begin(), m_sessions.end(), [](const Session& s) {
        return s.socket && s.phase == Session::Command;
    }));
}

int GatewaySimulator::monitorSessions() const
{
    return int(std::count_if(m_sessions.begin(), m_sessions.end(), [](const Session& s) {
        return s.socket && s.phase == Session::Monitor;
    }));
}

GatewaySimulator::Session* GatewaySimulator::find(QTcpSocket* socket)
{
    for (Session& s : m_sessions)
        if (s.socket == socket)
            return &s;
    return nullptr;
}

void GatewaySimulator::onNewConnection()
{
    // Sessions whose socket is gone.
    m_sessions.remove_if([](const Session& s) { return !s.socket; });
    while (QTcpSocket* sock = m_server->nextPendingConnection()) {
        m_sessions.emplace_back();
        Session& s = m_sessions.back();
        s.socket = sock;
        connect(sock, &QTcpSocket::readyRead, this, [this, sock] {
            if (Session* s = find(sock))
                onReadyRead(*s);
        });
        // The entry stays in the list with a null socket until the next connection prunes it.
        // abort() can emit this signal inside a loop over m_sessions, as in dropConnections(), and
        // erasing the entry here would take it away from under that loop.
        connect(sock, &QTcpSocket::disconnected, this, [this, sock] {
            if (Session* s = find(sock)) {
                s->phase = Session::Closing;
                s->socket = nullptr;
            }
            sock->deleteLater();
        });
        sock->write(Ack.data(), Ack.size());
    }
}

void GatewaySimulator::onReadyRead(Session& s)
{
    // One read can bring several frames, and an earlier one may close the session. The guard is
    // therefore checked again before each frame, and what follows a close is ignored.
    QPointer<QTcpSocket> sock = s.socket;
    const QByteArray data = sock->readAll();
    s.buffer.feed(data, [&](QByteArrayView f) {
        if (sock && s.socket == sock && s.phase != Session::Closing)
            onFrame(s, f);
    });
}

void GatewaySimulator::onFrame(Session& s, QByteArrayView f)
{
    switch (s.phase) {
    case Session::Choice: {
        if (f != CommandSession && f != MonitorSession) {
            writeRaw(s, Nack.toByteArray());
            closeSession(s);
            return;
        }
        s.monitorRequested = f == MonitorSession;
        // The phase stays Choice, so a further session request gets the same reply.
        if (m_options.unsupportedAuth) {
            writeRaw(s, "*98*2##");
            return;
        }
        // With refusePassword set, an empty password still leads to the challenge, so that the
        // refusal comes after the client's answer.
        if (m_options.password.isEmpty() && !m_options.refusePassword) {
            writeRaw(s, Ack.toByteArray());
            // Changed after the Ack is written: writeRaw puts garbage before output in Command and
            // Monitor, and this order keeps the handshake free of it. The Answer phase does the
            // same.
            s.phase = s.monitorRequested ? Session::Monitor : Session::Command;
            emit sessionReady(s.monitorRequested);
            return;
        }
        s.nonce.clear();
        auto* rng = QRandomGenerator::global();
        // Nine digits, the first from 1 to 9, so the nonce has no leading zero.
        s.nonce.append(char('1' + rng->bounded(9)));
        for (int i = 1; i < 9; ++i)
            s.nonce.append(char('0' + rng->bounded(10)));
        m_lastNonce = s.nonce;
        writeRaw(s, "*#" + s.nonce + "##");
        s.phase = Session::Answer;
        return;
    }
    case Session::Answer: {
        const auto number = passwordNumber(m_options.password.toLatin1());
        // Stays empty when the password is not a number, and an empty expectation is refused below
        // whatever the client sent.
        const QByteArray expected =
            number ? "*#" + QByteArray::number(passwordAnswer(*number, s.nonce)) + "##"
                   : QByteArray();
        if (m_options.refusePassword || expected.isEmpty() || f != expected) {
            writeRaw(s, Nack.toByteArray());
            closeSession(s);
            return;
        }
        writeRaw(s, Ack.toByteArray());
        s.phase = s.monitorRequested ? Session::Monitor : Session::Command;
        emit sessionReady(s.monitorRequested);
        return;
    }
    case Session::Command:
        answerCommand(s, f);
        return;
    case Session::Monitor: // clients do not talk on a monitor session
    case Session::Closing:
        return;
    }
}

// The state changes at once, while the reply may wait for answerDelayMs. The sender gets the
// result frames closed by Ack or Nack; after that the monitors get the command itself, if
// understood and marked for echo, and the announcements.
void GatewaySimulator::answerCommand(Session& s, QByteArrayView f)
{
    const QString text = QString::fromLatin1(f.data(), f.size());
    m_received.append(text);
    emit commandReceived(text);
    const GatewayState::Result r = m_state.handle(f);
    QByteArray answer;
    for (const QByteArray& a : r.frames)
        answer += a;
    answer += r.understood ? Ack : Nack;
    // The closing Ack or Nack counts as a frame towards closeAfterFrames.
    const int count = int(r.frames.size()) + 1;
    QByteArray echo = r.understood && r.echo ? f.toByteArray() : QByteArray();
    for (const QByteArray& a : r.announce)
        echo += a;
    // The lambda may run after this call has returned, so it holds copies and a guarded pointer
    // rather than s or the view f.
    QPointer<QTcpSocket> sock = s.socket;
    auto deliver = [this, sock, answer, count, echo] {
        if (!sock)
            return;
        if (Session* target = find(sock))
            writeFrames(*target, answer, count);
        if (!echo.isEmpty())
            pushMonitor(echo);
    };
    if (m_options.answerDelayMs > 0)
        QTimer::singleShot(m_options.answerDelayMs, this, deliver);
    else
        deliver();
}

void GatewaySimulator::pushMonitor(QByteArrayView frames)
{
    const QByteArray bytes = frames.toByteArray();
    const int count = countFrames(bytes);
    for (Session& s : m_sessions)
        if (s.socket && s.phase == Session::Monitor)
            writeFrames(s, bytes, count);
}

// count must be the number of frames in the text, as the limit is reckoned from it. With
// closeAfterFrames = 5, 3 sent and 4 to send, the first 2 go out and the session closes. Handshake
// replies do not pass here and are not counted.
void GatewaySimulator::writeFrames(Session& s, const QByteArray& frames, int count)
{
    if (!s.socket || s.phase == Session::Closing)
        return;
    const int limit = m_options.closeAfterFrames;
    if (limit > 0 && s.framesSent + count >= limit) {
        const int allowed = limit - s.framesSent;
        writeRaw(s, firstFrames(frames, allowed));
        s.framesSent = limit;
        closeSession(s);
        return;
    }
    s.framesSent += count;
    writeRaw(s, frames);
}

void GatewaySimulator::writeRaw(Session& s, const QByteArray& bytes)
{
    if (!s.socket)
        return;
    const bool open = s.phase == Session::Command || s.phase == Session::Monitor;
    const QByteArray out =
        (open && m_options.garbageBytes > 0) ? garbage(m_options.garbageBytes) + bytes : bytes;
    // While a second half is waiting, new output queues behind it; writing it directly would put
    // it in the middle of a frame.
    if (s.splitting) {
        s.splitRest += out;
        return;
    }
    if (m_options.splitMs <= 0 || out.size() < 2) {
        s.socket->write(out);
        return;
    }
    // A lone "*1*1*11##" of 9 bytes goes out as "*1*1" and, splitMs later, "*11##". The flush
    // hands the first half to the system now instead of leaving it in the socket's buffer to join
    // the rest.
    const qsizetype half = out.size() / 2;
    s.socket->write(out.constData(), half);
    s.socket->flush();
    s.splitRest = out.mid(half);
    s.splitting = true;
    QPointer<QTcpSocket> sock = s.socket;
    QTimer::singleShot(m_options.splitMs, this, [this, sock] {
        if (!sock)
            return;
        if (Session* t = find(sock)) {
            t->splitting = false;
            const QByteArray rest = std::move(t->splitRest);
            t->splitRest.clear();
            sock->write(rest);
            // Makes up for the disconnect that closeSession() put off while the second half was
            // waiting.
            if (t->phase == Session::Closing)
                sock->disconnectFromHost();
        }
    });
}

void GatewaySimulator::closeSession(Session& s)
{
    // Set first, so that frames still arriving are ignored and writeFrames sends nothing more.
    // With a split pending, the timer in writeRaw disconnects after the last bytes.
    s.phase = Session::Closing;
    if (s.socket && !s.splitting)
        s.socket->disconnectFromHost(); // after what was written
}

// Unlike closeSession(), abort() discards output not yet sent.
void GatewaySimulator::dropConnections()
{
    for (Session& s : m_sessions)
        if (s.socket) {
            s.phase = Session::Closing;
            s.socket->abort();
        }
}

void GatewaySimulator::onFloodTick()
{
    if (m_floodEnd.hasExpired()) {
        setFlood(0);
        return;
    }
    const double rate = m_options.floodPerSecond;
    const qint64 ns = m_floodClock.nsecsElapsed();
    m_floodClock.start();
    // Works from the time really elapsed, so a late tick catches up, and carries the fraction
    // over. At 300 frames a second, ticks 1 ms apart add 0.3 each: the fourth reaches 1.2, sends
    // one frame and keeps 0.2.
    m_floodDue += rate * double(ns) / 1e9;
    int n = int(m_floodDue);
    m_floodDue -= n;
    // What the cap cuts off is lost, not postponed, as m_floodDue has already been reduced by the
    // full number.
    n = std::min(n, std::max(1000, int(rate))); // no burst beyond a second's worth after a stall
    // Checked after the clock and the due count have moved on, so time without a monitor builds up
    // no backlog for the next one to connect.
    const int monitors = monitorSessions();
    if (n <= 0 || monitors == 0)
        return;
    QByteArray batch;
    batch.reserve(n * 10);
    for (int i = 0; i < n; ++i) {
        const int k = m_floodIndex++;
        batch += m_options.floodThermo       ? thermoFloodFrame(k)
                 : m_options.floodPoints > 0 ? pointFloodFrame(k, m_options.floodPoints)
                                             : floodFrame(k);
    }
    for (Session& s : m_sessions) {
        if (!s.socket || s.phase != Session::Monitor)
            continue;
        // Like a real gateway, drop what a slow client cannot take rather
        // than queue it without end.
        if (s.socket->bytesToWrite() > FloodBacklogLimit) {
            // The batch is dropped whole for this session only, and the totals count per session:
            // 10 frames to 3 monitors add 30. m_floodIndex has moved on, so the dropped frames are
            // not sent later.
            m_floodDropped += n;
            continue;
        }
        writeFrames(s, batch, n);
        m_floodSent += n;
    }
}

// "flood 100 30" sends 100 frames a second for 30 seconds; without the second number, or with 0,
// there is no end, and "flood 0" stops. A value out of range falls through to the unknown command
// answer. The upper limit of 86400 seconds still fits an int as milliseconds.
bool GatewaySimulator::controlCommand(const QString& line, QString& answer)
{
    const QStringList words = line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if ((words.size() == 2 || words.size() == 3) && words[0] == QLatin1String("flood")) {
        bool ok = false, forOk = true;
        const int rate = words[1].toInt(&ok);
        const int seconds = words.size() == 3 ? words[2].toInt(&forOk) : 0;
        if (ok && forOk && rate >= 0 && rate <= MaxFloodPerSecond && seconds >= 0 &&
            seconds <= 86400) {
            setFlood(rate, seconds * 1000);
            answer = words.size() == 3 ? QStringLiteral("flood %1 %2").arg(rate).arg(seconds)
                                       : QStringLiteral("flood %1").arg(rate);
            return true;
        }
    } else if (words.size() == 1 && words[0] == QLatin1String("stats")) {
        answer = QStringLiteral("sent %1 dropped %2 monitors %3")
                     .arg(m_floodSent)
                     .arg(m_floodDropped)
                     .arg(monitorSessions());
        return true;
    }
    answer = QStringLiteral("unknown command: ") + line.simplified().left(40);
    return false;
}

// Matches each argument against three tables whose entries point into out, so values are stored as
// they are read: a repeated option keeps its last value, and a failure can leave out partly
// changed.
bool parseGatewaySimArgs(const QStringList& args, GatewaySimOptions& out, QString& error)
{
    // Kept apart from out.port because -1 marks a missing --port, while 0 is a valid request for
    // any free port.
    int port = -1;
    const struct
    {
        const char* name;
        int min, max;
        int* target;
    } numbers[] = {
        {"--port", 0, 65535, &port},
        {"--model", 0, 9999, &out.model},
        {"--close-after", 0, 1 << 30, &out.closeAfterFrames},
        {"--delay", 0, 600000, &out.answerDelayMs},
        {"--garbage", 0, 1 << 20, &out.garbageBytes},
        {"--flood", 0, GatewaySimulator::MaxFloodPerSecond, &out.floodPerSecond},
        {"--flood-points", 0, 81, &out.floodPoints},
        {"--split", 0, 60000, &out.splitMs},
        {"--http-port", 0, 65535, &out.httpPort},
    };
    const struct
    {
        const char* name;
        QString* target;
    } texts[] = {{"--password", &out.password}, {"--host", &out.host}};
    const struct
    {
        const char* name;
        bool* target;
    } flags[] = {{"--refuse-password", &out.refusePassword},
                 {"--unsupported-auth", &out.unsupportedAuth},
                 {"--flood-thermo", &out.floodThermo},
                 {"--control", &out.control}};

    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // Steps i on to the value, so that the loop does not take it for the next option. The
        // value is not examined here, even if it starts with "--".
        auto value = [&]() -> const QString* {
            if (i + 1 >= args.size()) {
                error = a + QStringLiteral(" needs a value");
                return nullptr;
            }
            return &args[++i];
        };
        bool known = false;
        for (const auto& n : numbers)
            if (a == QLatin1String(n.name)) {
                const QString* v = value();
                if (!v)
                    return false;
                bool ok = false;
                const int x = v->toInt(&ok);
                if (!ok || x < n.min || x > n.max) {
                    error = QStringLiteral("bad value for %1: %2").arg(a, *v);
                    return false;
                }
                *n.target = x;
                known = true;
            }
        for (const auto& t : texts)
            if (a == QLatin1String(t.name)) {
                const QString* v = value();
                if (!v)
                    return false;
                *t.target = *v;
                known = true;
            }
        for (const auto& f : flags)
            if (a == QLatin1String(f.name)) {
                *f.target = true;
                known = true;
            }
        if (!known) {
            error = QStringLiteral("unknown argument: ") + a;
            return false;
        }
    }
    if (port < 0) {
        error = QStringLiteral("--port is required");
        return false;
    }
    // Needed because the Answer phase computes its expected reply from a number and could accept
    // no client otherwise. An empty password means that none is asked.
    if (!out.password.isEmpty() && !passwordNumber(out.password.toLatin1())) {
        error = QStringLiteral("the password must be a number");
        return false;
    }
    out.port = quint16(port);
    return true;
}

// -- camera pictures over HTTP ---------------------------------------------------

quint16 GatewaySimulator::httpPort() const
{
    // The port really bound, which differs from the option when that was 0; 0 here means there is
    // no picture server.
    return m_http ? m_http->serverPort() : 0;
}

bool GatewaySimulator::listenHttp(QString* error)
{
    m_http = new QTcpServer(this);
    connect(m_http, &QTcpServer::newConnection, this, &GatewaySimulator::onHttpConnection);
    if (!m_http->listen(QHostAddress(m_options.host), quint16(m_options.httpPort))) {
        if (error)
            *error = QStringLiteral("pictures: ") + m_http->errorString();
        return false;
    }
    return true;
}

void GatewaySimulator::onHttpConnection()
{
    while (QTcpSocket* sock = m_http->nextPendingConnection()) {
        connect(sock, &QTcpSocket::disconnected, sock, &QObject::deleteLater);
        connect(sock, &QTcpSocket::readyRead, this, [this, sock] {
            // One request per connection; its head is all that is read.
            QByteArray head = sock->property("head").toByteArray() + sock->readAll();
            // A request head may come in pieces; they gather in the socket's "head" property until
            // the blank line arrives. Beyond 8192 bytes the connection is cut without a reply.
            if (head.size() > 8192) {
                sock->abort();
                return;
            }
            if (!head.contains("\r\n\r\n")) {
                sock->setProperty("head", head);
                return;
            }
            const QList<QByteArray> line = head.left(head.indexOf("\r\n")).split(' ');
            QByteArray status = "200 OK";
            QByteArray type = "image/jpeg";
            QByteArray body;
            // The size test comes first, as line[0] and line[1] are read after it; a malformed
            // request line therefore also gets 405. "GET /telecamera.jpg?x=1 HTTP/1.1" passes,
            // since the path is compared without its query.
            if (line.size() < 3 || line[0] != "GET") {
                status = "405 Method Not Allowed";
            } else if (line[1].split('?').first() != "/telecamera.jpg") {
                status = "404 Not Found";
            } else if (m_state.video.camera.isEmpty()) {
                status = "503 Service Unavailable"; // no camera switched on
            } else {
                // Drawn anew for each request from the current camera, zoom and time, so
                // successive requests show the clock and the bar moving.
                body = cameraPictureJpeg(m_state.video, QDateTime::currentDateTime());
                ++m_picturesServed;
            }
            if (!status.startsWith("200")) {
                type = "text/plain";
                body = status + "\n";
            }
            sock->write("HTTP/1.1 " + status + "\r\nContent-Type: " + type +
                        "\r\nContent-Length: " + QByteArray::number(body.size()) +
                        "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n" + body);
            // Closes once the queued reply has been written; the disconnected signal then deletes
            // the socket.
            sock->disconnectFromHost();
        });
    }
}
