// The camera console with its real picture source against local picture
// servers as installers' cameras are: one that asks for a digest login, one
// that answers in chunks and keeps its connection for the next picture, one
// behind https with a certificate of its own, and one that sends the
// picture elsewhere. The servers run on the window thread: a picture comes
// only while the picture source leaves that thread free.
#include "app/AppState.h"
#include "consoles/camera/CameraGrabber.h"
#include "consoles/camera/frmCamera.h"
#include "tests/consoles/camera/CameraTestEnv.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <memory>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace {

const QString kHost = QStringLiteral("127.0.0.1");
const QString kPwd = QStringLiteral("12345");
constexpr int kPlayButton = 9;
// The basic login of viewer / secret.
const QByteArray kBasicLogin = "Basic " + QByteArray("viewer:secret").toBase64();

// A certificate and its key, made for one address: self-signed, so it is
// trusted only where it is named as an authority.
struct TestCertificate
{
    QByteArray certificate, key;
};

TestCertificate makeCertificate(const char* address)
{
    TestCertificate out;
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* x = X509_new();
    if (!key || !x) {
        X509_free(x);
        EVP_PKEY_free(key);
        return out;
    }
    X509_set_version(x, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x), 1);
    X509_gmtime_adj(X509_getm_notBefore(x), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x), 24 * 3600);
    X509_set_pubkey(x, key);
    X509_NAME* name = X509_get_subject_name(x);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("Test camera"), -1, -1, 0);
    X509_set_issuer_name(x, name);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, x, x, nullptr, nullptr, 0);
    const QByteArray altName = QByteArray("IP:") + address;
    const std::pair<int, const char*> extensions[] = {
        {NID_basic_constraints, "critical,CA:TRUE"},
        {NID_key_usage, "critical,digitalSignature,keyCertSign"},
        {NID_subject_key_identifier, "hash"},
        {NID_subject_alt_name, altName.constData()},
    };
    for (const auto& [nid, value] : extensions) {
        X509_EXTENSION* e = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
        X509_add_ext(x, e, -1);
        X509_EXTENSION_free(e);
    }
    X509_sign(x, key, EVP_sha256());
    auto pem = [](auto write) {
        BIO* bio = BIO_new(BIO_s_mem());
        write(bio);
        char* data = nullptr;
        const long n = BIO_get_mem_data(bio, &data);
        QByteArray bytes(data, int(n));
        BIO_free(bio);
        return bytes;
    };
    out.certificate = pem([x](BIO* b) { PEM_write_bio_X509(b, x); });
    out.key = pem(
        [key](BIO* b) { PEM_write_bio_PrivateKey(b, key, nullptr, nullptr, 0, nullptr, nullptr); });
    X509_free(x);
    EVP_PKEY_free(key);
    return out;
}

QByteArray md5(const QByteArray& text)
{
    return QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex();
}

// The parameters of a digest login: name=value or name="value", by commas.
QMap<QByteArray, QByteArray> digestParameters(const QByteArray& text)
{
    QMap<QByteArray, QByteArray> out;
    qsizetype i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == ','))
            ++i;
        const qsizetype eq = text.indexOf('=', i);
        if (eq < 0)
            break;
        const QByteArray name = text.mid(i, eq - i).trimmed();
        QByteArray value;
        i = eq + 1;
        if (i < text.size() && text[i] == '"') {
            const qsizetype end = text.indexOf('"', i + 1);
            value = text.mid(i + 1, (end < 0 ? text.size() : end) - i - 1);
            i = end < 0 ? text.size() : end + 1;
        } else {
            const qsizetype end = text.indexOf(',', i);
            value = text.mid(i, (end < 0 ? text.size() : end) - i).trimmed();
            i = end < 0 ? text.size() : end;
        }
        out.insert(name, value);
    }
    return out;
}

// How the server answers a request of /telecamera.jpg.
struct ServerMode
{
    bool digest = false;  // asks for a digest login of viewer / "se cret"
    bool basic = false;   // asks for a basic login of viewer / secret
    bool chunked = false; // the picture in chunks of 1000 bytes, without a length
    bool hold = false;    // reads the request and never answers
    // Sends the picture to this place ({port}: the server's own port);
    // /loopN sends on to /loopN+1 without end.
    QByteArray redirect;
};

// A picture server on the window thread that keeps each connection for
// the next request, over plain http or over https.
class CameraServer : public QObject
{
public:
    explicit CameraServer(QByteArray picture, const QSslConfiguration* tls = nullptr)
        : m_picture(std::move(picture))
    {
        if (tls) {
            auto* s = new QSslServer(this);
            s->setSslConfiguration(*tls);
            connect(s, &QSslServer::startedEncryptionHandshake, this, [this] { ++handshakes; });
            m_server = s;
        } else {
            m_server = new QTcpServer(this);
        }
        connect(m_server, &QTcpServer::pendingConnectionAvailable, this, &CameraServer::take);
        m_server->listen(QHostAddress::LocalHost);
    }
    quint16 port() const { return m_server->serverPort(); }
    // How many requests asked for a path beginning so.
    int asked(const QByteArray& prefix) const
    {
        return int(std::count_if(paths.begin(), paths.end(),
                                 [&](const QByteArray& p) { return p.startsWith(prefix); }));
    }

    ServerMode mode;
    int handshakes = 0, connections = 0, closed = 0, requests = 0, loginsAsked = 0, pictures = 0;
    QByteArrayList paths;
    // The Authorization header of each request that carried one.
    QByteArrayList authorizations;

private:
    void take()
    {
        while (QTcpSocket* s = m_server->nextPendingConnection()) {
            ++connections;
            auto buffer = std::make_shared<QByteArray>();
            connect(s, &QTcpSocket::readyRead, this, [this, s, buffer] {
                *buffer += s->readAll();
                qsizetype end;
                while ((end = buffer->indexOf("\r\n\r\n")) >= 0) {
                    const QByteArray head = buffer->left(end);
                    buffer->remove(0, end + 4);
                    answer(s, head);
                }
            });
            connect(s, &QTcpSocket::disconnected, this, [this, s] {
                ++closed;
                s->deleteLater();
            });
        }
    }

    void answer(QTcpSocket* s, const QByteArray& head)
    {
        ++requests;
        const QList<QByteArray> lines = head.split('\n');
        const QByteArray path = lines.value(0).split(' ').value(1);
        paths.append(path);
        if (mode.hold)
            return;
        QByteArray authorization;
        for (const QByteArray& line : lines)
            if (line.toLower().startsWith("authorization:"))
                authorization = line.mid(14).trimmed();
        if (!authorization.isEmpty())
            authorizations.append(authorization);
        if (mode.basic && authorization != kBasicLogin) {
            ++loginsAsked;
            write(s, "401 Unauthorized", "WWW-Authenticate: Basic realm=\"camera\"\r\n",
                  "login needed\n", false);
            return;
        }
        if (mode.digest && !validLogin(authorization, path)) {
            ++loginsAsked;
            write(s, "401 Unauthorized",
                  "WWW-Authenticate: Digest realm=\"camera\", qop=\"auth\", nonce=\"" + m_nonce +
                      "\", algorithm=MD5\r\n",
                  "login needed\n", false);
            return;
        }
        if (path.startsWith("/loop")) {
            redirect(s, "/loop" + QByteArray::number(path.mid(5).toInt() + 1));
            return;
        }
        if (path == "/telecamera.jpg" && !mode.redirect.isEmpty()) {
            redirect(s, QByteArray(mode.redirect).replace("{port}", QByteArray::number(port())));
            return;
        }
        ++pictures;
        write(s, "200 OK", "Content-Type: image/jpeg\r\n", m_picture, mode.chunked);
    }

    bool validLogin(const QByteArray& authorization, const QByteArray& path) const
    {
        if (!authorization.startsWith("Digest "))
            return false;
        const auto p = digestParameters(authorization.mid(7));
        const QByteArray ha1 = md5("viewer:camera:se cret");
        const QByteArray ha2 = md5("GET:" + path);
        const QByteArray expected = md5(ha1 + ':' + m_nonce + ':' + p.value("nc") + ':' +
                                        p.value("cnonce") + ":auth:" + ha2);
        return p.value("username") == "viewer" && p.value("realm") == "camera" &&
               p.value("nonce") == m_nonce && p.value("uri") == path && p.value("qop") == "auth" &&
               p.value("response") == expected;
    }

    void redirect(QTcpSocket* s, const QByteArray& to)
    {
        write(s, "302 Found", "Location: " + to + "\r\n", "moved\n", false);
    }

    void write(QTcpSocket* s, const QByteArray& status, const QByteArray& headers,
               const QByteArray& body, bool chunked)
    {
        QByteArray out = "HTTP/1.1 " + status + "\r\n" + headers;
        if (!chunked) {
            out += "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
        } else {
            out += "Transfer-Encoding: chunked\r\n\r\n";
            for (qsizetype i = 0; i < body.size(); i += 1000) {
                const QByteArray chunk = body.mid(i, 1000);
                out += QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
            }
            out += "0\r\n\r\n";
        }
        s->write(out);
    }

    QTcpServer* m_server = nullptr;
    const QByteArray m_picture;
    const QByteArray m_nonce = "3f1c0e5a9b7d";
};

// A picture of some 20 KB, so chunks of 1000 bytes make many.
QByteArray jpegPicture()
{
    QImage img(320, 240, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, qRgb((x * 7) % 256, (y * 13) % 256, ((x ^ y) * 5) % 256));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "JPG");
    return bytes;
}

class CameraServers : public CameraConsoleTest
{
protected:
    void SetUp() override
    {
        CameraConsoleTest::SetUp();
        gl().glTempFolder = path(QStringLiteral("temp"));
        setCameraGrabberMaker({}); // the program's own picture source
        // Past this a request without a picture is given up, and the
        // console says the camera does not answer.
        HttpCameraGrabber::setWaitLimit(1500);
        camera(kHost, kPwd, 5, 1, QStringLiteral("Door"));
        bindAll();
    }
    void TearDown() override
    {
        HttpCameraGrabber::setWaitLimit(0);
        HttpCameraGrabber::setCertificateAuthorities({});
        CameraConsoleTest::TearDown();
    }

    // The console opened on the camera with this address, or its pictures
    // started again with it.
    frmCamera* show(const QString& url)
    {
        gl().glCameraUrl = url;
        frmCamera* c = console();
        if (!c->isVisible())
            return open(5, 1);
        EXPECT_TRUE(clickButton(c, kPlayButton)); // stop
        EXPECT_FALSE(c->grabber());
        EXPECT_TRUE(clickButton(c, kPlayButton)); // play
        return c;
    }

    static int pictures(const frmCamera* c)
    {
        auto* g = dynamic_cast<HttpCameraGrabber*>(c->grabber());
        return g ? g->picturesReceived() : -1;
    }

    const QByteArray m_picture = jpegPicture();
};

} // namespace

TEST_F(CameraServers, PicturesComeFromAServerThatAsksForADigestLoginOrAnswersInChunks)
{
    CameraServer server(m_picture);
    ASSERT_NE(server.port(), 0);
    const struct
    {
        const char* name;
        bool digest, chunked;
        const char* login;
        bool pictures;
    } cases[] = {
        {"a digest login", true, false, "viewer:se%20cret@", true},
        {"chunks", false, true, "", true},
        {"a digest login and chunks", true, true, "viewer:se%20cret@", true},
        {"a digest login with a wrong password", true, false, "viewer:secret@", false},
        {"a digest login without a user", true, false, "", false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        server.mode = {};
        server.mode.digest = k.digest;
        server.mode.chunked = k.chunked;
        const int connections = server.connections;
        const int logins = server.loginsAsked;
        const int served = server.pictures;
        frmCamera* c = show(QStringLiteral("http://%1{host}:%2/telecamera.jpg")
                                .arg(QLatin1String(k.login))
                                .arg(server.port()));
        ASSERT_TRUE(c);
        if (k.pictures) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return pictures(c) >= 3; }, 20000))
                << pictures(c) << " pictures";
            EXPECT_FALSE(c->lcNoAnswer());
            EXPECT_FALSE(c->shownPicture().isNull());
            // One connection for every picture, and the login asked once:
            // the next requests give it at once.
            EXPECT_EQ(server.connections - connections, 1);
            EXPECT_EQ(server.loginsAsked - logins, k.digest ? 1 : 0);
        } else {
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return c->lcNoAnswer() && server.loginsAsked - logins >= 4; }, 20000));
            EXPECT_EQ(server.pictures, served);
            EXPECT_EQ(pictures(c), 0);
        }
    }
}

TEST_F(CameraServers, ARedirectIsFollowedOnlyWithinTheCamerasOriginAndOnlyAFewTimes)
{
    CameraServer server(m_picture);
    ASSERT_NE(server.port(), 0);
    const struct
    {
        const char* to;
        const char* target; // the path the redirect names
        bool pictures;
    } cases[] = {
        {"/moved.jpg", "/moved.jpg", true},
        {"http://127.0.0.1:{port}/moved2.jpg", "/moved2.jpg", true},
        {"http://localhost:{port}/elsewhere.jpg", "/elsewhere.jpg", false},
        {"ftp://127.0.0.1:{port}/ftp.jpg", "/ftp.jpg", false},
        {"/loop1", "/loop", false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.to);
        server.mode = {};
        server.mode.redirect = k.to;
        server.paths.clear();
        frmCamera* c = show(QStringLiteral("http://{host}:%1/telecamera.jpg").arg(server.port()));
        ASSERT_TRUE(c);
        if (k.pictures) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return pictures(c) >= 2; }, 20000));
            EXPECT_GE(server.asked(k.target), 2);
            continue;
        }
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return c->lcNoAnswer() && server.asked("/telecamera.jpg") >= 3; }, 20000));
        EXPECT_EQ(pictures(c), 0);
        if (QByteArray(k.target) == "/loop") {
            // Each request follows the same few redirects, then gives up.
            const int requests = server.asked("/telecamera.jpg");
            EXPECT_GE(server.asked("/loop"), (requests - 1) * HttpCameraGrabber::MaxRedirects);
            EXPECT_LE(server.asked("/loop"), requests * HttpCameraGrabber::MaxRedirects);
            EXPECT_EQ(
                server.asked("/loop" + QByteArray::number(HttpCameraGrabber::MaxRedirects + 1)), 0);
        } else {
            EXPECT_EQ(server.asked(k.target), 0);
        }
    }
}

TEST_F(CameraServers, TheCamerasLoginGoesOnlyToTheCamerasOwnSchemeHostAndPort)
{
    ASSERT_TRUE(QSslSocket::supportsSsl());
    const TestCertificate cert = makeCertificate("127.0.0.1");
    ASSERT_FALSE(cert.certificate.isEmpty());
    HttpCameraGrabber::setCertificateAuthorities(
        writeFile(QStringLiteral("tls/camera.pem"), cert.certificate));
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(cert.certificate));
    tls.setPrivateKey(QSslKey(cert.key, QSsl::Ec));
    // The camera and two other services of its host, each asking for the
    // basic login the camera's address holds.
    CameraServer camera(m_picture);
    CameraServer otherPort(m_picture);
    CameraServer otherScheme(m_picture, &tls);
    for (CameraServer* s : {&camera, &otherPort, &otherScheme}) {
        ASSERT_NE(s->port(), 0);
        s->mode.basic = true;
    }
    const QByteArray host = "127.0.0.1:";
    const struct
    {
        const char* name;
        QByteArray to;
        CameraServer* server; // the one the redirect names
        QByteArray target;
        bool followed;
    } cases[] = {
        {"a path of the camera", "/moved.jpg", &camera, "/moved.jpg", true},
        {"the camera's own address",
         "http://" + host + QByteArray::number(camera.port()) + "/own.jpg", &camera, "/own.jpg",
         true},
        {"another port", "http://" + host + QByteArray::number(otherPort.port()) + "/pic.jpg",
         &otherPort, "/pic.jpg", false},
        {"another scheme and port",
         "https://" + host + QByteArray::number(otherScheme.port()) + "/pic.jpg", &otherScheme,
         "/pic.jpg", false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        camera.mode.redirect = k.to;
        for (CameraServer* s : {&camera, &otherPort, &otherScheme}) {
            s->paths.clear();
            s->authorizations.clear();
        }
        frmCamera* c = show(
            QStringLiteral("http://viewer:secret@{host}:%1/telecamera.jpg").arg(camera.port()));
        ASSERT_TRUE(c);
        if (k.followed) {
            // Within the camera's origin the login goes on.
            EXPECT_TRUE(QTest::qWaitFor([&] { return pictures(c) >= 2; }, 20000));
            EXPECT_GE(k.server->asked(k.target), 2);
            EXPECT_TRUE(k.server->authorizations.contains(kBasicLogin));
            continue;
        }
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return c->lcNoAnswer() && camera.asked("/telecamera.jpg") >= 3; }, 20000));
        EXPECT_EQ(pictures(c), 0);
        // The other service is not asked at all: nothing of the login reaches it.
        EXPECT_EQ(k.server->requests, 0);
        EXPECT_TRUE(k.server->authorizations.isEmpty())
            << k.server->authorizations.join(' ').data();
    }
}

TEST_F(CameraServers, AnAddressOtherThanHttpAsksNothingAndTheConsoleSaysTheCameraDoesNotAnswer)
{
    CameraServer server(m_picture);
    ASSERT_NE(server.port(), 0);
    const QString picture = writeFile(QStringLiteral("picture.jpg"), m_picture);
    const QString addresses[] = {
        QStringLiteral("file://") + picture + QStringLiteral("?{host}"),
        QStringLiteral("ftp://{host}:%1/telecamera.jpg").arg(server.port()),
        QStringLiteral("gopher://{host}:%1/telecamera.jpg").arg(server.port()),
    };
    for (const QString& address : addresses) {
        SCOPED_TRACE(address.toStdString());
        frmCamera* c = show(address);
        ASSERT_TRUE(c);
        EXPECT_TRUE(QTest::qWaitFor([&] { return c->lcNoAnswer(); }, 20000));
        EXPECT_TRUE(c->shownPicture().isNull());
        EXPECT_GT(whitePixelsShown(c), 20) << "the image area says that the camera does not answer";
    }
    EXPECT_EQ(server.connections, 0);
}

TEST_F(CameraServers, PicturesComeOverHttpsOnlyFromACertificateTrustedForTheCamerasAddress)
{
    ASSERT_TRUE(QSslSocket::supportsSsl());
    const TestCertificate mine = makeCertificate("127.0.0.1");
    const TestCertificate other = makeCertificate("127.0.0.2");
    ASSERT_FALSE(mine.certificate.isEmpty());
    ASSERT_FALSE(other.certificate.isEmpty());
    const QString trusted = writeFile(QStringLiteral("tls/camera.pem"), mine.certificate);
    const QString otherFile = writeFile(QStringLiteral("tls/other.pem"), other.certificate);

    auto tlsOf = [](const TestCertificate& t) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(QSslCertificate(t.certificate));
        tls.setPrivateKey(QSslKey(t.key, QSsl::Ec));
        return tls;
    };
    const QSslConfiguration mineTls = tlsOf(mine), otherTls = tlsOf(other);
    CameraServer server(m_picture, &mineTls);
    CameraServer wrongAddress(m_picture, &otherTls);
    CameraServer plain(m_picture);
    ASSERT_NE(server.port(), 0);
    ASSERT_NE(wrongAddress.port(), 0);

    // Not trusted: the system's authorities do not know the certificate,
    // and a trusted one made for another address is not the camera's.
    const struct
    {
        const char* name;
        CameraServer* server;
        QString authorities;
    } refused[] = {
        {"a certificate no authority signed", &server, QString()},
        {"a certificate for another address", &wrongAddress, otherFile},
    };
    for (const auto& k : refused) {
        SCOPED_TRACE(k.name);
        HttpCameraGrabber::setCertificateAuthorities(k.authorities);
        frmCamera* c =
            show(QStringLiteral("https://{host}:%1/telecamera.jpg").arg(k.server->port()));
        ASSERT_TRUE(c);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return c->lcNoAnswer() && k.server->handshakes >= 2; }, 20000));
        EXPECT_EQ(k.server->requests, 0) << "nothing is asked over a connection not trusted";
        EXPECT_EQ(pictures(c), 0);
    }

    HttpCameraGrabber::setCertificateAuthorities(trusted);
    frmCamera* c = show(QStringLiteral("https://{host}:%1/telecamera.jpg").arg(server.port()));
    ASSERT_TRUE(c);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pictures(c) >= 3; }, 20000));
    EXPECT_FALSE(c->lcNoAnswer());
    EXPECT_EQ(server.connections, 1); // kept for every picture

    // A redirect from https to plain http would drop the certificate check.
    server.mode.redirect =
        QByteArray("http://127.0.0.1:") + QByteArray::number(plain.port()) + "/telecamera.jpg";
    const int asked = server.requests;
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return c->lcNoAnswer() && server.requests >= asked + 3; }, 20000));
    EXPECT_EQ(plain.requests, 0);
}

TEST_F(CameraServers, StoppingOrEndingTheGrabberEndsTheRequestUnderWayAtOnce)
{
    CameraServer server(m_picture);
    ASSERT_NE(server.port(), 0);
    server.mode.hold = true;
    for (bool end : {false, true}) {
        SCOPED_TRACE(end ? "ended" : "stopped");
        const int requests = server.requests;
        const int closed = server.closed;
        auto grabber = std::make_unique<HttpCameraGrabber>(
            QStringLiteral("http://{host}:%1/telecamera.jpg").arg(server.port()));
        grabber->setRemoteHost(kHost);
        // Far longer than the waits below: only the stop can end the request.
        HttpCameraGrabber::setWaitLimit(0);
        grabber->setFixedValue(600000);
        grabber->StartGrab();
        ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests > requests; }, 20000));
        if (end)
            grabber.reset();
        else
            grabber->StopGrab();
        EXPECT_TRUE(QTest::qWaitFor([&] { return server.closed > closed; }, 60000));
        EXPECT_EQ(server.requests, requests + 1);
    }
}
