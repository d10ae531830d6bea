// The camera console with its real picture source against a local picture
// server that misbehaves: answers far too large (announced or not), an
// endless answer, headers or a body that drip in a byte a second, and 50 MB
// of headers. The program's memory stays bounded, the console says that the
// camera does not answer, and the picture comes back by itself once the
// server answers well again.
#include "app/AppState.h"
#include "app/Texts.h"
#include "consoles/camera/CameraGrabber.h"
#include "consoles/camera/frmCamera.h"
#include "skin/PictureBox.h"
#include "tests/consoles/camera/CameraTestEnv.h"

#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QMutex>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <cstdio>
#include <functional>
#include <thread>

namespace {

const QString kHost = QStringLiteral("127.0.0.1");
const QString kPwd = QStringLiteral("12345");
constexpr qint64 kMB = 1024 * 1024;

// AddressSanitizer pads every allocation and holds freed memory back for
// reuse much later, so under it the process's resident memory says nothing
// of what the console keeps: the memory bound is checked in the other builds.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kResidentMemoryMeasures = false;
#else
constexpr bool kResidentMemoryMeasures = true;
#endif

enum class Answer : int
{
    Good,        // a small picture
    Huge,        // 200 MB, announced by its length
    HugeSilent,  // 200 MB, no length: the end of the connection ends it
    Endless,     // a picture followed by bytes without end
    DripHead,    // the status line and headers, one byte a second
    DripBody,    // the headers at once, the picture one byte a second
    HugeHeaders, // 50 MB of header lines before a picture
    Count
};

const char* nameOf(Answer a)
{
    static const char* names[] = {"good",      "huge",      "huge without length", "endless",
                                  "drip head", "drip body", "50 MB of headers"};
    return names[int(a)];
}

// The resident memory of this process, in bytes.
qint64 residentBytes()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    return 0;
}

// The highest resident memory seen since the last reset, sampled on a
// thread of its own so that a busy window thread cannot hide a peak.
class MemoryWatch
{
public:
    MemoryWatch()
        : m_thread([this] {
              while (!m_stop) {
                  const qint64 now = residentBytes();
                  qint64 seen = m_peak;
                  while (now > seen && !m_peak.compare_exchange_weak(seen, now)) {
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(5));
              }
          })
    {
    }
    ~MemoryWatch()
    {
        m_stop = true;
        m_thread.join();
    }
    qint64 peak() const { return m_peak; }
    void reset() { m_peak = residentBytes(); }

private:
    std::atomic<bool> m_stop{false};
    std::atomic<qint64> m_peak{0};
    std::thread m_thread;
};

// One connection of the server: reads the request, then answers as the
// server is set to at that moment, writing only as fast as the client reads.
class Exchange : public QObject
{
public:
    Exchange(QTcpSocket* socket, std::atomic<int>& mode, std::atomic<int>* asked,
             const QByteArray& picture, std::function<void(const QByteArray&)> heard)
        : QObject(socket), m_socket(socket), m_mode(mode), m_asked(asked), m_picture(picture),
          m_heard(std::move(heard))
    {
        connect(socket, &QTcpSocket::readyRead, this, &Exchange::readRequest);
        connect(socket, &QTcpSocket::bytesWritten, this, &Exchange::pump);
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        m_drip.setInterval(1000);
        connect(&m_drip, &QTimer::timeout, this, &Exchange::drip);
    }

private:
    void readRequest()
    {
        m_request += m_socket->readAll();
        if (m_started || !m_request.contains("\r\n\r\n"))
            return;
        m_started = true;
        m_heard(m_request);
        // The server asks for a basic login before it answers at all.
        if (!m_request.contains("\r\nAuthorization: ")) {
            m_socket->write("HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic "
                            "realm=\"camera\"\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            m_socket->disconnectFromHost();
            return;
        }
        m_answer = Answer(m_mode.load());
        m_asked[int(m_answer)]++;
        const QByteArray length =
            "Content-Length: " + QByteArray::number(m_picture.size()) + "\r\n";
        const QByteArray head =
            "HTTP/1.1 200 OK\r\nContent-Type: image/jpeg\r\nConnection: close\r\n";
        switch (m_answer) {
        case Answer::Good:
            m_socket->write(head + length + "\r\n" + m_picture);
            m_socket->disconnectFromHost();
            break;
        case Answer::Huge:
            m_socket->write(head + "Content-Length: " + QByteArray::number(200 * kMB) + "\r\n\r\n" +
                            m_picture);
            m_left = 200 * kMB - m_picture.size();
            pump();
            break;
        case Answer::HugeSilent:
            m_socket->write(head + "\r\n" + m_picture);
            m_left = 200 * kMB - m_picture.size();
            pump();
            break;
        case Answer::Endless:
            m_socket->write(head + "\r\n" + m_picture);
            m_left = -1;
            pump();
            break;
        case Answer::DripHead:
            m_dripping = head + length + "\r\n" + m_picture;
            m_drip.start();
            break;
        case Answer::DripBody:
            m_socket->write(head + length + "\r\n");
            m_dripping = m_picture;
            m_drip.start();
            break;
        case Answer::HugeHeaders:
            m_socket->write("HTTP/1.1 200 OK\r\n");
            m_left = 50 * kMB;
            pump();
            break;
        case Answer::Count:
            break;
        }
    }

    // More of a large answer while the client takes it.
    void pump()
    {
        if (m_left == 0 || m_socket->bytesToWrite() > kMB)
            return;
        const qint64 n = m_left < 0 ? 256 * 1024 : qMin<qint64>(m_left, 256 * 1024);
        if (m_answer == Answer::HugeHeaders) {
            // Header lines of 1 KB each.
            const QByteArray line = "X-Padding: " + QByteArray(1024 - 13, 'a') + "\r\n";
            QByteArray chunk;
            for (qint64 i = 0; i < n / line.size(); ++i)
                chunk += line;
            m_socket->write(chunk);
            m_left = qMax<qint64>(0, m_left - n);
            if (m_left == 0) {
                m_socket->write("Content-Type: image/jpeg\r\nConnection: close\r\n\r\n" +
                                m_picture);
                m_socket->disconnectFromHost();
            }
            return;
        }
        m_socket->write(QByteArray(int(n), '\0'));
        if (m_left > 0 && (m_left -= n) == 0)
            m_socket->disconnectFromHost();
    }

    void drip()
    {
        if (m_dripping.isEmpty()) {
            m_drip.stop();
            m_socket->disconnectFromHost();
            return;
        }
        m_socket->write(m_dripping.left(1));
        m_dripping.remove(0, 1);
    }

    QTcpSocket* m_socket;
    std::atomic<int>& m_mode;
    std::atomic<int>* m_asked;
    const QByteArray m_picture;
    const std::function<void(const QByteArray&)> m_heard;
    QByteArray m_request, m_dripping;
    bool m_started = false;
    Answer m_answer = Answer::Good;
    qint64 m_left = 0;
    QTimer m_drip;
};

// A picture server on a thread of its own, answering as it is set.
class PictureServer : public QThread
{
public:
    explicit PictureServer(QByteArray picture) : m_picture(std::move(picture)) {}
    ~PictureServer() override
    {
        quit();
        wait();
    }

    quint16 start()
    {
        QThread::start();
        while (!m_port && isRunning())
            QThread::msleep(5);
        return m_port;
    }
    void set(Answer a) { m_mode = int(a); }
    int asked(Answer a) const { return m_asked[int(a)]; }
    QByteArray lastRequest() const
    {
        QMutexLocker lock(&m_mutex);
        return m_lastRequest;
    }

protected:
    void run() override
    {
        QTcpServer server;
        if (!server.listen(QHostAddress::LocalHost))
            return;
        QObject::connect(&server, &QTcpServer::newConnection, [&] {
            while (QTcpSocket* s = server.nextPendingConnection())
                new Exchange(s, m_mode, m_asked, m_picture, [this](const QByteArray& request) {
                    QMutexLocker lock(&m_mutex);
                    m_lastRequest = request;
                });
        });
        m_port = server.serverPort();
        exec();
    }

private:
    const QByteArray m_picture;
    std::atomic<int> m_mode{int(Answer::Good)};
    std::atomic<int> m_asked[int(Answer::Count)] = {};
    std::atomic<quint16> m_port{0};
    mutable QMutex m_mutex;
    QByteArray m_lastRequest;
};

QByteArray jpegPicture()
{
    QImage img(320, 240, QImage::Format_RGB32);
    img.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "JPG");
    return bytes;
}

// The bytes of the files under a folder.
qint64 folderBytes(const QString& folder)
{
    qint64 n = 0;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        n += QFileInfo(it.next()).size();
    return n;
}

class CameraServerFaults : public CameraConsoleTest
{
protected:
    void TearDown() override
    {
        HttpCameraGrabber::setWaitLimit(0);
        CameraConsoleTest::TearDown();
    }
};

} // namespace

TEST_F(CameraServerFaults,
       BadAnswersKeepMemoryBoundedSayTheCameraDoesNotAnswerAndThePictureComesBack)
{
    PictureServer server(jpegPicture());
    const quint16 port = server.start();
    ASSERT_NE(port, 0);
    gl().glTempFolder = path(QStringLiteral("temp"));
    // A user and password in the address go as the basic login the server
    // asks for.
    gl().glCameraUrl = QStringLiteral("http://viewer:se%20cret@{host}:%1/telecamera.jpg").arg(port);
    setCameraGrabberMaker({}); // the program's own picture source
    HttpCameraGrabber::setWaitLimit(1500);

    camera(kHost, kPwd, 5, 1, QStringLiteral("Door"));
    bindAll();
    frmCamera* c = open(5, 1);
    ASSERT_TRUE(c);
    cameraOn(kHost);
    auto pictures = [&] {
        auto* g = dynamic_cast<HttpCameraGrabber*>(c->grabber());
        return g ? g->picturesReceived() : -1;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return pictures() > 0; }, 10000));
    EXPECT_FALSE(c->lcNoAnswer());
    const QByteArray asked = server.lastRequest();
    EXPECT_TRUE(asked.startsWith("GET /telecamera.jpg HTTP/1.1\r\n")) << asked.constData();
    EXPECT_TRUE(asked.contains("\r\nAuthorization: Basic dmlld2VyOnNlIGNyZXQ=\r\n"))
        << asked.constData();

    MemoryWatch memory;
    const qint64 start = residentBytes();
    for (Answer bad : {Answer::Huge, Answer::HugeSilent, Answer::Endless, Answer::DripHead,
                       Answer::DripBody, Answer::HugeHeaders}) {
        SCOPED_TRACE(nameOf(bad));
        server.set(bad);
        const int before = server.asked(bad);
        // Each request ends at the size limit or the deadline and the next
        // one goes: the server is asked again, and the console says why the
        // picture stands still.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return c->lcNoAnswer() && server.asked(bad) >= before + 2; }, 20000))
            << "asked " << server.asked(bad) - before << " times";
        if (kResidentMemoryMeasures) {
            EXPECT_LT(memory.peak() - start, 100 * kMB) << memory.peak() / kMB << " MB at most";
        }
        EXPECT_LT(folderBytes(gl().glTempFolder), 20 * kMB);
        if (c->lcNoAnswer()) {
            // The message stands on black where the picture was.
            EXPECT_GT(whitePixelsShown(c), 20)
                << "the image area says that the camera does not answer";
            EXPECT_EQ(c->imageArea()->Picture().toImage().pixelColor(0, 0), QColor(Qt::black));
        }
        if (bad == Answer::DripBody) {
            // Closing and opening the console again changes nothing of that.
            ASSERT_TRUE(clickButton(c, 1));
            EXPECT_FALSE(c->isVisible());
            open(5, 1);
            EXPECT_TRUE(c->isVisible());
        }

        server.set(Answer::Good);
        const int seen = pictures();
        EXPECT_TRUE(QTest::qWaitFor([&] { return pictures() > seen && !c->lcNoAnswer(); }, 10000))
            << "the picture comes back";
    }
    if (kResidentMemoryMeasures)
        EXPECT_LT(memory.peak() - start, 100 * kMB) << memory.peak() / kMB << " MB at most";
    else
        std::printf("memory bound not checked: AddressSanitizer's own memory counts in it\n");
    std::printf("memory: %lld MB at the start, %lld MB at most\n", start / kMB,
                memory.peak() / kMB);
    EXPECT_FALSE(c->shownPicture().isNull());
}
