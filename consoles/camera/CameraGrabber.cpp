#include "consoles/camera/CameraGrabber.h"

#include "app/AppState.h"
#include "widgets/common/GatewayAddress.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QUrl>

namespace {

CameraGrabberMaker& maker()
{
    static CameraGrabberMaker m;
    return m;
}

// Larger answers are no snapshot.
constexpr qint64 kMaxPictureBytes = 8 * 1024 * 1024;

} // namespace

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
    if (!m_net)
        m_net = new QNetworkAccessManager(this);
    m_running = true;
    request();
}

void HttpCameraGrabber::StopGrab()
{
    if (!m_running)
        return;
    m_running = false;
    m_timer.stop();
    if (m_reply) {
        QNetworkReply* r = m_reply;
        m_reply = nullptr;
        r->abort();
        r->deleteLater();
    }
    trace(QStringLiteral("stop"));
}

void HttpCameraGrabber::request()
{
    if (!m_running || m_reply)
        return;
    m_startedAt = QDateTime::currentMSecsSinceEpoch();
    QNetworkRequest req{QUrl(m_url)};
    req.setTransferTimeout(qMax(100, m_fixedValue));
    req.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                     QNetworkRequest::ManualRedirectPolicy);
    m_reply = m_net->get(req);
    QNetworkReply* r = m_reply;
    connect(r, &QNetworkReply::downloadProgress, this, [r](qint64 received, qint64) {
        if (received > kMaxPictureBytes)
            r->abort();
    });
    connect(r, &QNetworkReply::finished, this, [this, r] { finished(r); });
}

void HttpCameraGrabber::finished(QNetworkReply* reply)
{
    reply->deleteLater();
    if (reply != m_reply)
        return; // stopped meanwhile
    m_reply = nullptr;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status != 200) {
        trace(QStringLiteral("no picture: %1 %2").arg(status).arg(reply->errorString()));
        scheduleNext();
        return;
    }
    const QByteArray bytes = reply->readAll();
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader probe(&buffer);
    const QSize size = probe.size();
    if (bytes.isEmpty() || !size.isValid()) {
        trace(QStringLiteral("not a picture (%1 bytes)").arg(bytes.size()));
        scheduleNext();
        return;
    }
    const QString file = m_dir->filePath(
        QStringLiteral("picture%1.%2")
            .arg(m_pictures % 2)
            .arg(QString::fromLatin1(probe.format().isEmpty() ? "jpg" : probe.format())));
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        trace(QStringLiteral("cannot write ") + file);
        scheduleNext();
        return;
    }
    ++m_pictures;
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
