#include "buslink/ClassZBL.h"

#include "app/AppState.h"
#include "buslink/WebServer.h"
#include "buslink/frmServer.h"

#include <QCoreApplication>
#include <algorithm>

ClassZBL::ClassZBL() : m_registry(std::make_shared<WebServers>())
{
    m_server = new frmServer(m_registry);
    m_server->hide();
    connect(m_server, &frmServer::Received, this, &ClassZBL::RXOpenCmd);
    connect(m_server, &frmServer::DriverLinkState, this, &ClassZBL::onDriverLinkState);
    connect(m_server, &frmServer::DriverError, this,
            [this](int code, const QString& detail, const QString& host, const QString& pwd) {
                emit ErrorOpen(short(code), detail, host, pwd);
            });
}

ClassZBL::~ClassZBL()
{
    // At the very end (no application any more) everything is left to the
    // process exit.
    if (!m_server || !QCoreApplication::instance())
        return;
    m_server->disconnect(this);
    m_server->setServiceActive(false);
    m_server->closeAll();
    m_server->deleteLater();
}

void ClassZBL::addHostReceiver(const QString& host, QObject* object, HostTextReceiver* receiver)
{
    if (!object || !receiver)
        return;
    // Connected with the first holder, so the listeners that came before the
    // holders (the plant control) still hear each text first.
    if (!m_hostDispatchConnected) {
        m_hostDispatchConnected = true;
        connect(this, &ClassZBL::RXOpenCmd, this, &ClassZBL::dispatchToHost);
    }
    m_byHost[host].append({object, receiver});
}

void ClassZBL::removeHostReceiver(const QString& host, QObject* object)
{
    const auto it = m_byHost.find(host);
    if (it == m_byHost.end())
        return;
    it->removeIf([object](const HostHolder& h) { return h.object == object || !h.object; });
    if (it->isEmpty())
        m_byHost.erase(it);
}

void ClassZBL::dispatchToHost(const QString& Tipo, const QString& RemoteHost, const QString& RemotePort,
                              const QString& PwdOpen, const QString& BufferIN, const QString& TAG)
{
    const auto it = m_byHost.constFind(RemoteHost);
    if (it == m_byHost.constEnd())
        return;
    // A holder may come, go or change its host meanwhile: the walk is over
    // the holders of this moment; one that is gone is passed over, one that
    // changed its host drops the text itself.
    const QVector<HostHolder> holders = *it;
    for (const HostHolder& h : holders)
        if (h.object)
            h.receiver->receiveHostText(Tipo, RemoteHost, RemotePort, PwdOpen, BufferIN, TAG);
}

frmServer* ClassZBL::server() const
{
    return m_server;
}

QString ClassZBL::Version() const
{
    return gl().glAppConfig.version();
}

int ClassZBL::SendOpenCmd(const QString& ServerIp, const QString& PortIp, const QString& PwdOpen,
                          const QString& OpenCMD, int& NumQueue)
{
    return SendOpenCmdTAG(ServerIp, PortIp, PwdOpen, OpenCMD, NumQueue, QString());
}

int ClassZBL::SendOpenCmdTAG(const QString& ServerIp, const QString& /*PortIp*/,
                             const QString& PwdOpen, const QString& OpenCMD, int& NumQueue,
                             const QString& TAG)
{
    if (!m_server)
        return frmServer::ServiceInactive;
    // The service window's message (text 222) stays with it.
    return m_server->SendOpenCommand(ServerIp, PwdOpen, OpenCMD, NumQueue, TAG);
}

bool ClassZBL::isServiceActive() const
{
    return m_server && m_server->isServiceActive();
}

void ClassZBL::StopBusService()
{
    QPointer<ClassZBL> self(this);
    if (m_server) {
        m_server->setServiceActive(false);
        m_server->closeAll();
    }
    emit Online(false);
}

bool ClassZBL::StartBusService()
{
    QPointer<ClassZBL> self(this);
    StopBusService();
    if (!self || !m_server)
        return false;
    if (m_tipoMedia == MediumLan) {
        m_server->setServiceActive(true);
        // Records may be added while the service runs: walk by index.
        for (int i = 0; i < m_registry->Count(); ++i) {
            WebServer& w = m_registry->at(i);
            w.IsOnLine = false;
            const QString host = w.IP;
            const QString pwd = w.PwdOpen;
            emit UpdWSStato(0, host, pwd, 0);
            if (!self || !m_server || !m_server->isServiceActive())
                return false;
            if (i < m_registry->Count())
                m_server->startInstance(m_registry->at(i));
        }
    }
    emit Online(true);
    return true;
}

void ClassZBL::onDriverLinkState(const QString& host, const QString& pwd, int state)
{
    QPointer<ClassZBL> self(this);
    std::vector<std::pair<WebServer*, bool>> changed;
    for (auto& w : *m_registry) {
        if (w->IP != host || w->PwdOpen != pwd)
            continue;
        const bool was = w->IsOnLine;
        w->IsOnLine = state != 0;
        if (w->AddressMode != 0) {
            if (state != 0) {
                w->Connected = -1;
            } else if (w->Connected == -1) {
                // Discovery will look for its address again.
                w->Connected = 0;
                w->IP.clear();
            }
        }
        changed.emplace_back(w.get(), was);
    }
    for (const auto& [record, was] : changed) {
        // A handler may have emptied the registry meanwhile.
        const bool alive = std::any_of(m_registry->begin(), m_registry->end(),
                                       [r = record](const auto& w) { return w.get() == r; });
        if (alive)
            emit GatewayLinkChanged(record, was);
        if (!self)
            return;
    }
    emit UpdWSStato(0, host, pwd, state);
}
