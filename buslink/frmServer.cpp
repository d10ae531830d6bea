#include "buslink/frmServer.h"

#include "app/AppState.h"
#include "app/Helpers.h"
#include "app/LogFileWriter.h"
#include "app/Texts.h"
#include "buslink/WebServer.h"
#include "platform/OpenDriver.h"
#include "platform/PathUtil.h"
#include "platform/TextNumber.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QListWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

frmServer::DriverFactory& factory()
{
    static frmServer::DriverFactory f;
    return f;
}

// A program that talks to a handful of gateways never needs more instances;
// sends to ever new hosts must not open sockets without end.
int instanceLimit()
{
    return std::max(64, 2 * gl().glMaxServer);
}

quint16 portNumber(const QString& port)
{
    const int v = TextNumber::leadingInt(port, 0);
    return v > 0 && v <= 65535 ? quint16(v) : quint16(0);
}

} // namespace

void frmServer::setDriverFactory(DriverFactory f)
{
    factory() = std::move(f);
}

frmServer::frmServer(std::shared_ptr<WebServers> registry, QWidget* parent)
    : QWidget(parent), m_registry(std::move(registry))
{
    setObjectName(QStringLiteral("frmServer"));
    setWindowTitle(GetResString(1990));
    auto* layout = new QVBoxLayout(this);
    m_box = new QCheckBox(GetResString(1991), this);
    m_box->setObjectName(QStringLiteral("chkLog"));
    m_box->setChecked(true);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstLog"));
    m_list->setUniformItemSizes(true);
    layout->addWidget(m_box);
    layout->addWidget(m_list);
    m_listTimer = new QTimer(this);
    m_listTimer->setSingleShot(true);
    m_listTimer->setInterval(ListRefreshMs);
    connect(m_listTimer, &QTimer::timeout, this, [this] { refreshLogList(); });
    m_writer = std::make_unique<LogFileWriter>([](qint64 dropped) {
        return logLine({gl().glVersionText, QStringLiteral("SYS"), QString(),
                        QStringLiteral("... %1 lines dropped").arg(dropped)});
    });
}

frmServer::~frmServer()
{
    closeAll();
}

// ---------------------------------------------------------------------------
// Driver instances

GatewayDriver* frmServer::instanceFor(const QString& host, const QString& pwd) const
{
    for (const auto& d : m_instances)
        if (d && d->config().host == host && d->config().password == pwd)
            return d;
    return nullptr;
}

QString frmServer::portOf(const QString& host, const QString& pwd) const
{
    if (m_registry)
        if (WebServer* w = m_registry->find(host, pwd); w && !w->Port.isEmpty())
            return w->Port;
    return QStringLiteral("20000");
}

void frmServer::configure(GatewayDriver* d, const QString& host, const QString& port,
                          const QString& pwd)
{
    GatewayDriverConfig c = d->config();
    c.host = host;
    c.port = portNumber(port);
    c.password = pwd;
    c.trace = gl().glCommLog;
    c.owner = this;
    c.logFolder = PathUtil::join(gl().glDocsFolder, QStringLiteral("LOGS"));
    d->configure(c);
}

GatewayDriver* frmServer::loadInstance(const QString& host, const QString& port, const QString& pwd)
{
    m_instances.removeAll(nullptr);
    if (m_instances.size() >= instanceLimit()) {
        InsLogWithLevel(logLine({gl().glVersionText, QStringLiteral("ACT"), host, port,
                                 QStringLiteral("too many gateway connections, frame not sent")}),
                        1);
        return nullptr;
    }
    GatewayDriver* d = factory() ? factory()(this) : new OpenDriver(this);
    if (!d)
        return nullptr;
    configure(d, host, port, pwd);
    // The instance's host and password are read at each event: a restart may
    // move it to a new address.
    connect(d, &GatewayDriver::linkStateChanged, this, [this, d](int state) {
        const GatewayDriverConfig& c = d->config();
        emit DriverLinkState(c.host, c.password, state);
    });
    connect(d, &GatewayDriver::commandReply, this,
            [this, d](const QString& command, const QString& reply, const QString& tag) {
                // Plain commands show their effect on the monitor channel.
                if (tag.isEmpty() && !command.startsWith(QLatin1String("*#")))
                    return;
                const GatewayDriverConfig& c = d->config();
                emit Received(QStringLiteral("ACT"), c.host, QString::number(c.port), c.password,
                              reply, tag);
            });
    // Raised for every monitor frame: the port's text is made once per port.
    connect(d, &GatewayDriver::monitorFrames, this,
            [this, d, port = QString(), portNumber = -1](const QString& frames) mutable {
                const GatewayDriverConfig& c = d->config();
                if (c.port != portNumber) {
                    portNumber = c.port;
                    port = QString::number(c.port);
                }
                emit Received(QStringLiteral("MON"), c.host, port, c.password, frames, QString());
            });
    connect(d, &GatewayDriver::connectionError, this, [this, d](int code, const QString& detail) {
        const GatewayDriverConfig& c = d->config();
        emit DriverError(code, detail, c.host, c.password);
    });
    connect(d, &GatewayDriver::logLine, this,
            [this, d](const QString& channel, const QString& text, int level) {
                // Frame traces come one per frame: a line the level leaves
                // out is not made.
                if (level > gl().glLevelLog)
                    return;
                const GatewayDriverConfig& c = d->config();
                InsLogWithLevel(
                    logLine({gl().glVersionText, channel, c.host, QString::number(c.port), text}),
                    level);
            });
    m_instances.append(d);
    return d;
}

void frmServer::release(GatewayDriver* d)
{
    if (!d)
        return;
    m_instances.removeAll(d);
    d->disconnect(this);
    d->stop();
    // Possibly inside one of the driver's own signals.
    d->deleteLater();
}

void frmServer::startInstance(WebServer& record)
{
    record.Driver = nullptr;
    if (record.IP.isEmpty())
        return; // a system-addressed gateway before discovery
    // An instance already there (a send got in first, or an earlier record
    // of the same host and password) keeps its settings.
    GatewayDriver* d = instanceFor(record.IP, record.PwdOpen);
    if (!d)
        d = loadInstance(record.IP, record.Port, record.PwdOpen);
    if (!d)
        return;
    record.Driver = d;
    d->start();
}

void frmServer::restartInstance(WebServer& record)
{
    if (!m_active)
        return;
    GatewayDriver* d = record.Driver;
    if (!d || !m_instances.contains(d))
        d = instanceFor(record.IP, record.PwdOpen);
    InsLog(logLine({gl().glVersionText, QStringLiteral("ACT"), record.IP, record.Port,
                    QStringLiteral("Attivazione connessione")}));
    if (d) {
        d->stop();
        if (record.IP.isEmpty()) {
            release(d);
            record.Driver = nullptr;
            return;
        }
        // Another instance may already serve the new address.
        if (GatewayDriver* other = instanceFor(record.IP, record.PwdOpen); other && other != d)
            release(other);
        configure(d, record.IP, record.Port, record.PwdOpen);
        record.Driver = d;
        d->start();
        return;
    }
    startInstance(record);
}

void frmServer::closeAll()
{
    const auto all = m_instances;
    for (const auto& d : all)
        release(d);
    m_instances.clear();
    if (m_registry)
        for (auto& w : *m_registry) {
            w->Driver = nullptr;
            w->IsOnLine = false;
        }
}

int frmServer::SendOpenCommand(const QString& host, const QString& pwd, const QString& text,
                               int& NumQueue, const QString& tag, QString* message)
{
    if (!m_active) {
        if (message)
            *message = GetResString(222);
        return ServiceInactive;
    }
    if (NumQueue == 0)
        NumQueue = 1;
    if (host.isEmpty())
        return 0; // no address: nothing can be sent
    GatewayDriver* d = instanceFor(host, pwd);
    if (!d) {
        d = loadInstance(host, portOf(host, pwd), pwd);
        if (!d)
            return 0;
        if (m_registry)
            if (WebServer* w = m_registry->find(host, pwd))
                w->Driver = d;
        d->start();
    }
    d->send(text, NumQueue, tag);
    return 0;
}

int frmServer::CloseACTHost(const QString& RemoteHost, const QString& /*RemotePort*/,
                            const QString& PwdOpen)
{
    if (!m_active)
        return CleanUpInactive;
    if (GatewayDriver* d = instanceFor(RemoteHost, PwdOpen); d && d->isCommandChannelOpen())
        d->closeCommandChannel();
    return 0;
}

// ---------------------------------------------------------------------------
// Communication log

QString frmServer::logLine(const QStringList& fields)
{
    return logDateTimeNow() + QLatin1Char('\t') +
           fields.join(QLatin1Char('\t'));
}

QString frmServer::logFilePath(const QDate& day)
{
    QString app = gl().glAppConfig.AppName;
    if (!PathUtil::isPlainFileName(app))
        app = QCoreApplication::applicationName();
    if (!PathUtil::isPlainFileName(app))
        app = QStringLiteral("Custovar10");
    return PathUtil::join(gl().glDocsFolder, QStringLiteral("LOGS/") + app + QLatin1Char('_') +
                                                 day.toString(QStringLiteral("ddMMyyyy")) +
                                                 QStringLiteral(".LOG"));
}

bool frmServer::loggingBox() const
{
    return m_box->isChecked();
}
void frmServer::setLoggingBox(bool on)
{
    m_box->setChecked(on);
}

QStringList frmServer::logListLines() const
{
    refreshLogList();
    QStringList out;
    for (int i = 0; i < m_list->count(); ++i)
        out.append(lineOf(m_list->item(i)));
    return out;
}

void frmServer::InsLog(const QString& StringaIn)
{
    if (!gl().glCommLog || !m_box->isChecked())
        return;
    writeLogFile(StringaIn);
    // A flood costs an append here and one list update per refresh.
    m_pendingList.append(StringaIn);
    if (m_pendingList.size() > MaxLogLines)
        m_pendingList.removeFirst();
    if (!m_listTimer->isActive())
        m_listTimer->start();
}

QString frmServer::lineOf(const QListWidgetItem* item)
{
    const QVariant whole = item->data(Qt::UserRole);
    return whole.isValid() ? whole.toString() : item->text();
}

void frmServer::addListLines(const QStringList& lines) const
{
    // A traced read of a flooding gateway can be tens of thousands of
    // characters: the list shows its start (laying out the whole text at
    // each paint would stall the window), the file and the readers of the
    // list get it whole.
    for (const QString& line : lines) {
        auto* item = new QListWidgetItem;
        if (line.size() > MaxShownChars) {
            item->setText(line.left(MaxShownChars) + QChar(0x2026));
            item->setData(Qt::UserRole, line);
        } else {
            item->setText(line);
        }
        m_list->addItem(item);
    }
}

void frmServer::refreshLogList() const
{
    m_listTimer->stop();
    if (m_pendingList.isEmpty())
        return;
    const int excess = int(m_list->count() + m_pendingList.size()) - MaxLogLines;
    if (excess > 32) {
        // Many lines out at the top: one reset costs less than a removal each.
        QStringList kept;
        for (int i = std::max(excess, 0); i < m_list->count(); ++i)
            kept.append(lineOf(m_list->item(i)));
        m_list->clear();
        addListLines(kept);
    } else {
        for (int i = 0; i < excess; ++i)
            delete m_list->takeItem(0);
    }
    addListLines(m_pendingList);
    m_pendingList.clear();
    m_list->scrollToBottom();
}

void frmServer::InsLogWithLevel(const QString& StringaIn, int LevelLog)
{
    if (LevelLog <= gl().glLevelLog)
        InsLog(StringaIn);
}

void frmServer::writeLogFile(const QString& line)
{
    if (gl().glDocsFolder.isEmpty())
        return;
    // The path is worked out again only when the day, the folder or the
    // program name changes; a new day starts its own file.
    const QDate today = logToday();
    if (today != m_logDay || gl().glDocsFolder != m_logDocs ||
        gl().glAppConfig.AppName != m_logApp) {
        m_logDay = today;
        m_logDocs = gl().glDocsFolder;
        m_logApp = gl().glAppConfig.AppName;
        m_logPath = logFilePath(today);
    }
    m_writer->add(m_logPath, line);
}

void frmServer::closeEvent(QCloseEvent* event)
{
    if (gl().glExiting) {
        event->accept();
        return;
    }
    event->ignore();
    hide();
}
