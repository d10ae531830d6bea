#include "consoles/camera/CameraGrabber.h"

#include "app/AppState.h"
#include "widgets/common/GatewayAddress.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QSaveFile>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUrl>
#include <algorithm>

namespace {

CameraGrabberMaker& maker()
{
    static CameraGrabberMaker m;
    return m;
}

// How much of an answer the socket holds before the grabber has taken it:
// past that the server waits, so a flood is never buffered whole.
constexpr qint64 kReadBuffer = 256 * 1024;

// Where the blank line after the headers ends; -1 while it has not come.
qsizetype headEnd(const QByteArray& head)
{
    const qsizetype crlf = head.indexOf("\r\n\r\n");
    const qsizetype lf = head.indexOf("\n\n");
    if (crlf >= 0 && (lf < 0 || crlf < lf))
        return crlf + 4;
    return lf >= 0 ? lf + 2 : -1;
}

bool allDigits(const QByteArray& text)
{
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A server's text as the trace log may show it: printable characters only,
// at most 80 of them.
QString printable(const QByteArray& text)
{
    QString out;
    for (char c : text.left(80))
        if (c >= 0x20 && c < 0x7f)
            out += QLatin1Char(c);
    return out;
}

int& waitLimit()
{
    static int ms = 0;
    return ms;
}

} // namespace

void HttpCameraGrabber::setWaitLimit(int ms)
{
    waitLimit() = qMax(0, ms);
}

ICameraGrabber* makeCameraGrabber()
{
    if (maker())
        return maker()();
    return new HttpCameraGrabber(gl().glCameraUrl);
}

void setCameraGrabberMaker(CameraGrabberMaker m)
{
    maker() = std::move(m);
}

HttpCameraGrabber::HttpCameraGrabber(QString urlTemplate, QObject* parent)
    : ICameraGrabber(parent), m_template(std::move(urlTemplate))
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &HttpCameraGrabber::request);
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this,
            [this] { giveUp(QStringLiteral("no whole answer within %1 ms").arg(longestWait())); });
}

int HttpCameraGrabber::longestWait() const
{
    const int ms = qMax(100, m_fixedValue);
    return waitLimit() > 0 ? qMin(ms, waitLimit()) : ms;
}

HttpCameraGrabber::~HttpCameraGrabber()
{
    StopGrab();
}

QString HttpCameraGrabber::snapshotUrl(const QString& urlTemplate, const QString& host,
                                       int gatewayType)
{
    // The host comes from the project: only a plain address goes into the URL.
    if (!GatewayAddress::isConnectableIPv4(host))
        return {};
    QString text = urlTemplate;
    text.replace(QLatin1String("{host}"), host, Qt::CaseInsensitive);
    text.replace(QLatin1String("{type}"), QString::number(gatewayType), Qt::CaseInsensitive);
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        url.host().isEmpty())
        return {};
    return url.toString();
}

void HttpCameraGrabber::StartGrab()
{
    if (m_running)
        return;
    m_url = snapshotUrl(m_template, m_remoteHost, m_gatewayType);
    trace(QStringLiteral("start ") + (m_url.isEmpty()
                                          ? QStringLiteral("(no address)")
                                          : QUrl(m_url).toString(QUrl::RemoveUserInfo)));
    if (m_url.isEmpty())
        return; // nothing to ask: no picture ever comes
    if (!m_dir) {
        const QString base = gl().glTempFolder.isEmpty() ? QDir::tempPath() : gl().glTempFolder;
        QDir().mkpath(base);
        m_dir = std::make_unique<QTemporaryDir>(base + QStringLiteral("/camera-XXXXXX"));
    }
    m_running = true;
    m_lastPictureAt = QDateTime::currentMSecsSinceEpoch();
    m_silent = false;
    request();
}

void HttpCameraGrabber::StopGrab()
{
    if (!m_running)
        return;
    m_running = false;
    m_timer.stop();
    endRequest();
    trace(QStringLiteral("stop"));
}

void HttpCameraGrabber::request()
{
    if (!m_running || m_socket)
        return;
    m_startedAt = QDateTime::currentMSecsSinceEpoch();
    const QUrl url(m_url);
    const bool tls = url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
    if (tls && !QSslSocket::supportsSsl()) {
        noPicture(QStringLiteral("no TLS on this computer"));
        return;
    }
    QSslSocket* secure = tls ? new QSslSocket(this) : nullptr;
    QTcpSocket* s = secure ? secure : new QTcpSocket(this);
    m_socket = s;
    s->setReadBufferSize(kReadBuffer);
    const QByteArray text = requestText();
    if (secure)
        connect(secure, &QSslSocket::encrypted, this, [s, text] { s->write(text); });
    else
        connect(s, &QTcpSocket::connected, this, [s, text] { s->write(text); });
    connect(s, &QTcpSocket::readyRead, this, [this, s] { readAnswer(s); });
    connect(s, &QTcpSocket::disconnected, this, [this, s] { answerEnded(s, QString()); });
    connect(s, &QTcpSocket::errorOccurred, this, [this, s](QAbstractSocket::SocketError e) {
        answerEnded(s, e == QAbstractSocket::RemoteHostClosedError ? QString() : s->errorString());
    });
    // The whole request, not only a silence: a server that drips its
    // headers or its body a byte at a time is given up all the same.
    m_deadline.start(longestWait());
    if (secure)
        secure->connectToHostEncrypted(url.host(), quint16(url.port(443)));
    else
        s->connectToHost(url.host(), quint16(url.port(80)));
}

QByteArray HttpCameraGrabber::requestText() const
{
    const QUrl url(m_url);
    QByteArray target = url.path(QUrl::FullyEncoded).toLatin1();
    if (target.isEmpty())
        target = "/";
    if (url.hasQuery())
        target += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    if (url.port() >= 0)
        host += ':' + QByteArray::number(url.port());
    // HTTP/1.0: the answer comes whole, without chunks, and the connection
    // ends with it.
    QByteArray text = "GET " + target + " HTTP/1.0\r\nHost: " + host +
                      "\r\nAccept: image/*\r\nCache-Control: no-cache\r\n";
    if (!url.userName().isEmpty())
        text +=
            "Authorization: Basic " +
            (url.userName(QUrl::FullyDecoded) + QLatin1Char(':') + url.password(QUrl::FullyDecoded))
                .toUtf8()
                .toBase64() +
            "\r\n";
    return text + "Connection: close\r\n\r\n";
}

void HttpCameraGrabber::readAnswer(QTcpSocket* socket)
{
    while (socket == m_socket && socket->bytesAvailable() > 0) {
        if (m_inBody) {
            if (!takeBody(socket->read(kReadBuffer)))
                return;
        } else {
            // A byte more than the limit tells headers that are too long.
            m_head += socket->read(MaxHeadBytes + 1 - m_head.size());
            const qsizetype end = headEnd(m_head);
            if (end < 0 || end > MaxHeadBytes) {
                if (m_head.size() > MaxHeadBytes)
                    giveUp(QStringLiteral("headers longer than %1 bytes").arg(MaxHeadBytes));
                continue;
            }
            const QByteArray rest = m_head.mid(end);
            m_head.truncate(end);
            if (!takeHead() || !takeBody(rest))
                return;
        }
        if (m_length >= 0 && m_body.size() == m_length) {
            complete();
            return;
        }
    }
}

bool HttpCameraGrabber::takeHead()
{
    const QList<QByteArray> lines = m_head.split('\n');
    const QList<QByteArray> status = lines.value(0).trimmed().split(' ');
    if (!status.value(0).startsWith("HTTP/1.") || status.value(1) != "200") {
        giveUp(QStringLiteral("answer ") + printable(lines.value(0)));
        return false;
    }
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "content-length") {
            // More than 18 digits would not fit: far past the limit anyway.
            const qint64 length =
                allDigits(value) && value.size() <= 18 ? value.toLongLong() : MaxPictureBytes + 1;
            if (m_length >= 0 && m_length != length) {
                giveUp(QStringLiteral("two lengths announced"));
                return false;
            }
            m_length = length;
        } else if (name == "transfer-encoding" && value.toLower() != "identity") {
            giveUp(QStringLiteral("transfer encoding ") + printable(value));
            return false;
        }
    }
    if (m_length > MaxPictureBytes) {
        giveUp(QStringLiteral("%1 bytes announced").arg(m_length));
        return false;
    }
    m_head = QByteArray();
    m_inBody = true;
    return true;
}

bool HttpCameraGrabber::takeBody(const QByteArray& bytes)
{
    // Bytes past an announced length are not the picture's.
    const QByteArray part = m_length >= 0 ? bytes.left(m_length - m_body.size()) : bytes;
    if (m_body.size() + part.size() > MaxPictureBytes) {
        giveUp(QStringLiteral("more than %1 bytes").arg(MaxPictureBytes));
        return false;
    }
    m_body += part;
    return true;
}

void HttpCameraGrabber::answerEnded(QTcpSocket* socket, const QString& error)
{
    if (socket != m_socket)
        return;
    readAnswer(socket); // what came before the end
    if (socket != m_socket)
        return;
    if (!error.isEmpty())
        giveUp(error);
    else if (!m_inBody)
        giveUp(QStringLiteral("the answer ended in its headers"));
    else if (m_length >= 0 && m_body.size() < m_length)
        giveUp(QStringLiteral("the answer ended after %1 of %2 bytes")
                   .arg(m_body.size())
                   .arg(m_length));
    else
        complete();
}

void HttpCameraGrabber::endRequest()
{
    m_deadline.stop();
    if (QTcpSocket* s = m_socket) {
        m_socket = nullptr;
        s->disconnect(this);
        s->abort();
        s->deleteLater();
    }
    m_head = QByteArray();
    m_body = QByteArray();
    m_inBody = false;
    m_length = -1;
}

void HttpCameraGrabber::giveUp(const QString& why)
{
    if (!m_socket)
        return;
    endRequest();
    noPicture(why);
}

void HttpCameraGrabber::complete()
{
    // What the request read goes with this call.
    QByteArray bytes;
    bytes.swap(m_body);
    endRequest();
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader probe(&buffer);
    const QSize size = probe.size();
    if (bytes.isEmpty() || !size.isValid()) {
        noPicture(QStringLiteral("not a picture (%1 bytes)").arg(bytes.size()));
        return;
    }
    const QString file = m_dir->filePath(
        QStringLiteral("picture%1.%2")
            .arg(m_pictures % 2)
            .arg(QString::fromLatin1(probe.format().isEmpty() ? "jpg" : probe.format())));
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        noPicture(QStringLiteral("cannot write ") + file);
        return;
    }
    ++m_pictures;
    m_lastPictureAt = QDateTime::currentMSecsSinceEpoch();
    m_silent = false;
    const QString date =
        QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    const QString sizeText = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    bool stop = false;
    QPointer<HttpCameraGrabber> alive(this);
    emit NewImageStop(file, date, sizeText, stop);
    if (!alive)
        return;
    if (stop)
        StopGrab();
    else
        scheduleNext();
}

void HttpCameraGrabber::noPicture(const QString& why)
{
    trace(QStringLiteral("no picture: ") + why);
    // Said once the longest wait has passed without a picture, so a camera
    // that is only being switched on is not reported.
    if (!m_silent &&
        QDateTime::currentMSecsSinceEpoch() - m_lastPictureAt >= qint64(longestWait())) {
        m_silent = true;
        QPointer<HttpCameraGrabber> alive(this);
        emit NoAnswer();
        if (!alive)
            return;
    }
    scheduleNext();
}

void HttpCameraGrabber::scheduleNext()
{
    if (!m_running)
        return;
    const qint64 spent = QDateTime::currentMSecsSinceEpoch() - m_startedAt;
    m_timer.start(int(qBound<qint64>(0, qint64(m_refreshTime) - spent, qint64(m_refreshTime))));
}

void HttpCameraGrabber::trace(const QString& line) const
{
    if (!m_traceLog || m_logFolder.isEmpty())
        return;
    QDir().mkpath(m_logFolder);
    const QDateTime now = QDateTime::currentDateTime();
    QFile f(m_logFolder + QStringLiteral("/CameraGrabber_") +
            now.toString(QStringLiteral("ddMMyyyy")) + QStringLiteral(".LOG"));
    if (!f.open(QIODevice::Append | QIODevice::Text))
        return;
    f.write((now.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) + QLatin1Char(' ') + m_remoteHost +
             QLatin1Char(' ') + line + QLatin1Char('\n'))
                .toUtf8());
}
