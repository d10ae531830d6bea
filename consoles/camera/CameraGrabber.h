#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

class QTemporaryDir;

// The picture source of a camera console: set up with the members below in
// this order, started with StartGrab, then it raises NewImageStop once for
// each new picture with the path of a picture file the console can load, a
// text to stamp on it and a size text. A handler that sets StopFlag asks for
// the end of the pictures; StopGrab ends them too.
class ICameraGrabber : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    void setLogFolder(const QString& folder) { m_logFolder = folder; }
    void setTraceLog(bool on) { m_traceLog = on; }
    // The longest wait for one picture, in milliseconds.
    void setFixedValue(int value) { m_fixedValue = value; }
    void setRemoteHost(const QString& host) { m_remoteHost = host; }
    void setGatewayType(int type) { m_gatewayType = type; }
    // Milliseconds between two pictures.
    void setRefreshTime(int ms) { m_refreshTime = ms; }
    void setOwnerWindow(QWidget* owner) { m_owner = owner; }

    virtual void StartGrab() = 0;
    virtual void StopGrab() = 0;
    virtual bool isGrabbing() const = 0;

signals:
    // Raised on the window thread; connect directly (StopFlag is written back).
    void NewImageStop(const QString& FileImage, const QString& DateImage, const QString& SizeImage,
                      bool& StopFlag);
    // No picture has come for the longest wait: raised once until the next
    // picture.
    void NoAnswer();

protected:
    QString m_logFolder;
    bool m_traceLog = false;
    int m_fixedValue = 10000;
    QString m_remoteHost;
    int m_gatewayType = 0;
    int m_refreshTime = 100;
    QPointer<QWidget> m_owner;
};

// Polls the gateway's snapshot address over HTTP(S) with libcurl: one
// request at a time, the next one RefreshTime after the previous one
// started. The address is the URL template with {host} replaced by the
// gateway host and {type} by the gateway type; only http and https are
// asked, and only a plain dotted IPv4 host. HTTP/1.1 on a connection kept
// between pictures where the server allows it, answers whole or in chunks,
// basic or digest login with the user and password of the address, https
// with the certificate checked, redirects within the camera's own origin
// (scheme, host and port) only and at most MaxRedirects of them. A
// template or host that gives no http or https address asks nothing and is
// treated as a camera that never answers. Bounded whatever the server
// sends: a request ends at FixedValue milliseconds from its start (a drip
// of bytes does not keep it alive), when its headers pass 64 KB, and as
// soon as its answer is announced or read past the picture limit; what it
// read is dropped. The transfers run on the event loop of the grabber's
// thread and never block it; StopGrab and the grabber's end close them at
// once. Every picture received is written to a file of the grabber's own
// temporary folder (two files used in turn, so the console reads a file
// that is not being written). With TraceLog each request leaves a line in
// the log folder.
class HttpCameraGrabber : public ICameraGrabber
{
    Q_OBJECT
public:
    explicit HttpCameraGrabber(QString urlTemplate, QObject* parent = nullptr);
    ~HttpCameraGrabber() override;

    void StartGrab() override;
    void StopGrab() override;
    bool isGrabbing() const override { return m_running; }

    // The address asked for the gateway host; empty when the template or
    // the host cannot give one.
    static QString snapshotUrl(const QString& urlTemplate, const QString& host, int gatewayType);

    // Pictures received since the start.
    int picturesReceived() const { return m_pictures; }

    // The largest answer taken as a picture, and the longest headers, in bytes.
    static constexpr qint64 MaxPictureBytes = 8 * 1024 * 1024;
    static constexpr qint64 MaxHeadBytes = 64 * 1024;
    // The redirects one request follows.
    static constexpr int MaxRedirects = 3;
    // Caps the longest wait of every grabber (tests shorten it); 0: none.
    static void setWaitLimit(int ms);
    // A file of the certificate authorities an https camera must be signed
    // by, in place of the system's (tests trust their own); empty: the
    // system's.
    static void setCertificateAuthorities(const QString& file);

private:
    struct Session;

    int longestWait() const;
    void request();
    // Asks one address of the request under way.
    void ask(const QString& url);
    // The library ended the transfer under way.
    void transferEnded();
    // Where a redirect may lead; empty when it may not be followed.
    QString redirectTarget(const QString& location) const;
    void complete(QByteArray bytes);
    // A request ended without a picture.
    void noPicture(const QString& why);
    void trace(const QString& line) const;
    void scheduleNext();

    QString m_template;
    QString m_url;
    // The library's handles and the request under way; there while grabbing.
    std::unique_ptr<Session> m_session;
    QString m_unusable;     // why no session could be made; nothing is asked then
    QString m_asked;        // the address the transfer under way asks
    int m_redirects = 0;    // followed by the request under way
    quint64 m_transfer = 0; // counts the transfers started and stopped
    QTimer m_timer;
    std::unique_ptr<QTemporaryDir> m_dir;
    bool m_running = false;
    int m_pictures = 0;
    qint64 m_startedAt = 0;
    qint64 m_lastPictureAt = 0; // or the start
    bool m_silent = false;      // NoAnswer raised since the last picture
};

// The program's grabber maker: the HTTP grabber with the camera address
// template of the settings. Tests replace it; a maker that returns null
// stands for a missing picture source.
using CameraGrabberMaker = std::function<ICameraGrabber*()>;
ICameraGrabber* makeCameraGrabber();
void setCameraGrabberMaker(CameraGrabberMaker maker);
