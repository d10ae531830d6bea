#include "consoles/camera/CameraGrabber.h"

#include "app/AppState.h"
#include "widgets/common/GatewayAddress.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QSaveFile>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QUrl>
#include <cstring>
#include <curl/curl.h>

namespace {

CameraGrabberMaker& maker()
{
    static CameraGrabberMaker m;
    return m;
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

QString& authorities()
{
    static QString file;
    return file;
}

// Below this many bytes a second for half the longest wait the server
// drips: the request ends before the deadline would end it.
constexpr long kLowSpeedBytes = 1024;

qint64 now()
{
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace

// The library's handles of one grabbing and its transfer under way, driven
// by the event loop of the grabber's thread: a notifier for each socket the
// library watches and a timer for its timeouts, so no call waits on the
// network. The options are set once; each request only gives its address
// and the time it has left. The connections stay with the handles from one
// picture to the next and close with them.
struct HttpCameraGrabber::Session
{
    Session(HttpCameraGrabber& owner, const QUrl& url, int longestWait);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    bool valid() const { return multi && easy; }
    // Starts the transfer of one address, given up after ms milliseconds.
    bool start(const QByteArray& address, long ms);
    // Why the transfer ended in failure.
    QString failure() const;

    HttpCameraGrabber& owner;
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    bool busy = false;
    CURLcode result = CURLE_OK;
    // The body of the answer under way (at most the picture limit) and the
    // bytes of the transfer's headers so far.
    QByteArray body;
    qint64 headBytes = 0;
    QString refused; // why a callback ended the transfer
    char error[CURL_ERROR_SIZE] = {};
    // The parent of the socket notifiers.
    QObject notifiers;
    QTimer timer;
    struct Watch
    {
        QSocketNotifier* read;
        QSocketNotifier* write;
    };
    QHash<curl_socket_t, Watch> sockets;

private:
    void act(curl_socket_t socket, int events);
    void watch(curl_socket_t socket, int what);
    static int onSocket(CURL*, curl_socket_t socket, int what, void* session, void*);
    static int onTimer(CURLM*, long ms, void* session);
    static size_t onHeader(char* data, size_t size, size_t count, void* session);
    static size_t onBody(char* data, size_t size, size_t count, void* session);
};

HttpCameraGrabber::Session::Session(HttpCameraGrabber& o, const QUrl& url, int longestWait)
    : owner(o), multi(curl_multi_init()), easy(curl_easy_init())
{
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &notifiers, [this] { act(CURL_SOCKET_TIMEOUT, 0); });
    if (!valid())
        return;
    curl_multi_setopt(multi, CURLMOPT_SOCKETFUNCTION, &Session::onSocket);
    curl_multi_setopt(multi, CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(multi, CURLMOPT_TIMERFUNCTION, &Session::onTimer);
    curl_multi_setopt(multi, CURLMOPT_TIMERDATA, this);

    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, error);
    // A camera is asked over http or https, and straight: no proxy of the
    // environment stands between the program and its installation.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_PROXY, "");
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    // Redirects are followed by the grabber, which checks where they lead.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    // The login the server asks for; none goes before it asks.
    if (!url.userName().isEmpty()) {
        curl_easy_setopt(easy, CURLOPT_HTTPAUTH, long(CURLAUTH_BASIC | CURLAUTH_DIGEST));
        curl_easy_setopt(easy, CURLOPT_USERNAME,
                         url.userName(QUrl::FullyDecoded).toUtf8().constData());
        curl_easy_setopt(easy, CURLOPT_PASSWORD,
                         url.password(QUrl::FullyDecoded).toUtf8().constData());
    }
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!authorities().isEmpty())
        curl_easy_setopt(easy, CURLOPT_CAINFO, QFile::encodeName(authorities()).constData());
    // The bounds: an announced length past the picture limit ends the
    // request before its body; the callbacks end it past the limits
    // whatever was announced; a drip ends it once it is too slow.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(MaxPictureBytes));
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, kLowSpeedBytes);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, long(qMax(1, longestWait / 2000)));
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Session::onHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Session::onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    headers = curl_slist_append(headers, "Accept: image/*");
    headers = curl_slist_append(headers, "Cache-Control: no-cache");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
}

HttpCameraGrabber::Session::~Session()
{
    timer.stop();
    // The notifiers go before the library closes their sockets, and it
    // tells nothing more while it does.
    qDeleteAll(notifiers.children());
    sockets.clear();
    if (multi) {
        curl_multi_setopt(multi, CURLMOPT_SOCKETFUNCTION, nullptr);
        curl_multi_setopt(multi, CURLMOPT_TIMERFUNCTION, nullptr);
        if (busy && easy)
            curl_multi_remove_handle(multi, easy);
    }
    if (easy)
        curl_easy_cleanup(easy);
    if (multi)
        curl_multi_cleanup(multi);
    curl_slist_free_all(headers);
}

bool HttpCameraGrabber::Session::start(const QByteArray& address, long ms)
{
    body = QByteArray();
    headBytes = 0;
    refused.clear();
    error[0] = '\0';
    result = CURLE_OK;
    curl_easy_setopt(easy, CURLOPT_URL, address.constData());
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, ms);
    busy = curl_multi_add_handle(multi, easy) == CURLM_OK;
    return busy;
}

QString HttpCameraGrabber::Session::failure() const
{
    if (!refused.isEmpty())
        return refused;
    return printable(error[0] ? QByteArray(error) : QByteArray(curl_easy_strerror(result)));
}

void HttpCameraGrabber::Session::act(curl_socket_t socket, int events)
{
    int running = 0;
    curl_multi_socket_action(multi, socket, events, &running);
    int left = 0;
    while (CURLMsg* m = curl_multi_info_read(multi, &left)) {
        if (m->msg != CURLMSG_DONE || m->easy_handle != easy)
            continue;
        result = m->data.result;
        curl_multi_remove_handle(multi, easy);
        busy = false;
        // Told from the event loop, outside the library's calls, so that
        // what the grabber does then (the next request, its own stop) is
        // safe; a transfer stopped meanwhile is not told.
        HttpCameraGrabber* grabber = &owner;
        const quint64 transfer = grabber->m_transfer;
        QMetaObject::invokeMethod(
            grabber,
            [grabber, transfer] {
                if (grabber->m_session && grabber->m_transfer == transfer)
                    grabber->transferEnded();
            },
            Qt::QueuedConnection);
    }
}

void HttpCameraGrabber::Session::watch(curl_socket_t socket, int what)
{
    auto it = sockets.find(socket);
    if (what == CURL_POLL_REMOVE) {
        if (it == sockets.end())
            return;
        // Possibly from within the notifier's own signal: it goes later.
        for (QSocketNotifier* n : {it->read, it->write}) {
            n->setEnabled(false);
            n->deleteLater();
        }
        sockets.erase(it);
        return;
    }
    if (it == sockets.end()) {
        Watch w{new QSocketNotifier(socket, QSocketNotifier::Read, &notifiers),
                new QSocketNotifier(socket, QSocketNotifier::Write, &notifiers)};
        QObject::connect(w.read, &QSocketNotifier::activated, &notifiers,
                         [this, socket] { act(socket, CURL_CSELECT_IN); });
        QObject::connect(w.write, &QSocketNotifier::activated, &notifiers,
                         [this, socket] { act(socket, CURL_CSELECT_OUT); });
        it = sockets.insert(socket, w);
    }
    it->read->setEnabled(what == CURL_POLL_IN || what == CURL_POLL_INOUT);
    it->write->setEnabled(what == CURL_POLL_OUT || what == CURL_POLL_INOUT);
}

int HttpCameraGrabber::Session::onSocket(CURL*, curl_socket_t socket, int what, void* session,
                                         void*)
{
    static_cast<Session*>(session)->watch(socket, what);
    return 0;
}

int HttpCameraGrabber::Session::onTimer(CURLM*, long ms, void* session)
{
    QTimer& t = static_cast<Session*>(session)->timer;
    if (ms < 0)
        t.stop();
    else
        t.start(int(qMin<long>(ms, 24L * 3600 * 1000)));
    return 0;
}

size_t HttpCameraGrabber::Session::onHeader(char* data, size_t size, size_t count, void* session)
{
    auto* s = static_cast<Session*>(session);
    const size_t n = size * count;
    s->headBytes += qint64(n);
    if (s->headBytes > MaxHeadBytes) {
        s->refused = QStringLiteral("headers longer than %1 bytes").arg(MaxHeadBytes);
        return 0;
    }
    // Each answer begins with its status line: what an earlier answer of
    // the same request brought (one asking for the login) is not the picture.
    if (n >= 5 && std::memcmp(data, "HTTP/", 5) == 0)
        s->body = QByteArray();
    return n;
}

size_t HttpCameraGrabber::Session::onBody(char* data, size_t size, size_t count, void* session)
{
    auto* s = static_cast<Session*>(session);
    const size_t n = size * count;
    if (s->body.size() + qint64(n) > MaxPictureBytes) {
        s->refused = QStringLiteral("more than %1 bytes").arg(MaxPictureBytes);
        s->body = QByteArray();
        return 0;
    }
    s->body.append(data, qsizetype(n));
    return n;
}

void HttpCameraGrabber::setWaitLimit(int ms)
{
    waitLimit() = qMax(0, ms);
}

void HttpCameraGrabber::setCertificateAuthorities(const QString& file)
{
    authorities() = file;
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
    // Without an address or a transfer library nothing is asked, and the
    // grabber goes on as for a camera that never answers: the console says
    // so once the longest wait has passed.
    m_unusable.clear();
    if (m_url.isEmpty()) {
        m_unusable = QStringLiteral("no http or https address");
    } else {
        // Once for the process, before its first handle.
        static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        m_session = ready ? std::make_unique<Session>(*this, QUrl(m_url), longestWait()) : nullptr;
        if (!m_session || !m_session->valid()) {
            m_session.reset();
            m_unusable = QStringLiteral("the transfer library cannot start");
        }
    }
    if (m_session && !m_dir) {
        const QString base = gl().glTempFolder.isEmpty() ? QDir::tempPath() : gl().glTempFolder;
        QDir().mkpath(base);
        m_dir = std::make_unique<QTemporaryDir>(base + QStringLiteral("/camera-XXXXXX"));
    }
    m_running = true;
    m_lastPictureAt = now();
    m_silent = false;
    request();
}

void HttpCameraGrabber::StopGrab()
{
    if (!m_running)
        return;
    m_running = false;
    m_timer.stop();
    // The transfer under way and the connections kept end here.
    ++m_transfer;
    m_session.reset();
    trace(QStringLiteral("stop"));
}

void HttpCameraGrabber::request()
{
    if (!m_running || (m_session && m_session->busy))
        return;
    m_startedAt = now();
    m_redirects = 0;
    if (!m_session)
        noPicture(m_unusable);
    else
        ask(m_url);
}

void HttpCameraGrabber::ask(const QString& url)
{
    // The fixed value bounds the whole request, its redirects with it.
    const qint64 left = qint64(longestWait()) - (now() - m_startedAt);
    if (left <= 0) {
        noPicture(QStringLiteral("no whole answer within %1 ms").arg(longestWait()));
        return;
    }
    m_asked = url;
    ++m_transfer;
    if (!m_session->start(QUrl(url).toEncoded(QUrl::RemoveUserInfo), long(left)))
        noPicture(QStringLiteral("the transfer library refused the request"));
}

void HttpCameraGrabber::transferEnded()
{
    Session& s = *m_session;
    // What the transfer read goes with this call.
    QByteArray bytes;
    bytes.swap(s.body);
    if (s.result != CURLE_OK) {
        noPicture(s.failure());
        return;
    }
    long status = 0;
    curl_easy_getinfo(s.easy, CURLINFO_RESPONSE_CODE, &status);
    if (status >= 300 && status < 400) {
        char* location = nullptr;
        curl_easy_getinfo(s.easy, CURLINFO_REDIRECT_URL, &location);
        const QString to = location ? QString::fromUtf8(location) : QString();
        const QString next = redirectTarget(to);
        if (next.isEmpty()) {
            noPicture(QStringLiteral("answer %1, redirect not followed: %2")
                          .arg(status)
                          .arg(printable(QUrl(to).toEncoded(QUrl::RemoveUserInfo))));
            return;
        }
        ++m_redirects;
        ask(next);
        return;
    }
    if (status != 200) {
        noPicture(QStringLiteral("answer %1").arg(status));
        return;
    }
    complete(std::move(bytes));
}

QString HttpCameraGrabber::redirectTarget(const QString& location) const
{
    // Only within the camera's own origin (its scheme, host and port),
    // where the login of its address may go, and at most a few times:
    // another service of the same host is another server. The same scheme
    // also keeps https from going down to plain http and dropping the
    // certificate check.
    const QUrl camera(m_url);
    const QUrl to(location);
    const auto port = [](const QUrl& u) {
        const bool https = u.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
        return u.port(https ? 443 : 80);
    };
    if (m_redirects >= MaxRedirects || !to.isValid() ||
        to.scheme().compare(camera.scheme(), Qt::CaseInsensitive) != 0 ||
        to.host().compare(camera.host(), Qt::CaseInsensitive) != 0 || port(to) != port(camera))
        return {};
    return to.toString();
}

void HttpCameraGrabber::complete(QByteArray bytes)
{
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
    m_lastPictureAt = now();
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
    if (!m_silent && now() - m_lastPictureAt >= qint64(longestWait())) {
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
    const qint64 spent = now() - m_startedAt;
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
