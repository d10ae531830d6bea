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
    std::unique_ptr<HostHolders>& h = m_byHost[host];
    if (!h)
        h = std::make_unique<HostHolders>();
    // Its interest is asked when the host is indexed, at its next text: a
    // widget registers while it is being made, before its kind can answer.
    auto holder = std::make_unique<HostHolder>();
    holder->object = object;
    holder->receiver = receiver;
    h->byObject.insert(object, holder.get());
    h->holders.push_back(std::move(holder));
    h->dirty = true;
}

void ClassZBL::removeHostReceiver(const QString& host, QObject* object)
{
    const auto it = m_byHost.find(host);
    if (it == m_byHost.end())
        return;
    HostHolders& h = *it->second;
    for (HostHolder* holder : h.byObject.values(object)) {
        holder->removed = true;
        ++h.removedCount;
    }
    h.byObject.remove(object);
    h.dirty = true;
    // Dropped in bulk, so removing every widget of a large host stays linear.
    if (m_dispatching == 0 && h.removedCount * 2 >= int(h.holders.size())) {
        dropRemoved(h);
        if (h.holders.empty())
            m_byHost.erase(it);
    }
}

void ClassZBL::frameInterestChanged(const QString& host, QObject* object)
{
    const auto it = m_byHost.find(host);
    if (it == m_byHost.end())
        return;
    for (HostHolder* holder : it->second->byObject.values(object))
        holder->interestKnown = false;
    it->second->dirty = true;
}

void ClassZBL::dropRemoved(HostHolders& h)
{
    std::erase_if(h.holders, [](const std::unique_ptr<HostHolder>& holder) {
        return holder->removed || !holder->object;
    });
    h.byObject.clear();
    for (const auto& holder : h.holders)
        h.byObject.insert(holder->object.data(), holder.get());
    h.removedCount = 0;
    h.dirty = true;
}

void ClassZBL::reindex(HostHolders& h)
{
    // Holders are only dropped while no text is being handed out: the
    // dispatches under way hold positions into the list.
    if (m_dispatching == 0)
        dropRemoved(h);
    auto index = std::make_shared<FrameIndex>();
    for (std::size_t i = 0; i < h.holders.size(); ++i) {
        HostHolder& holder = *h.holders[i];
        if (holder.removed || !holder.object)
            continue;
        if (!holder.interestKnown) {
            holder.interest = holder.receiver->frameInterest();
            holder.interestKnown = true;
        }
        index->add(int(i), holder.interest);
    }
    h.index = std::move(index);
    h.dirty = false;
}

void ClassZBL::dispatchToHost(const QString& Tipo, const QString& RemoteHost,
                              const QString& RemotePort, const QString& PwdOpen,
                              const QString& BufferIN, const QString& TAG)
{
    const auto it = m_byHost.find(RemoteHost);
    if (it == m_byHost.end())
        return;
    // Stays while a text is handed out: hosts are dropped only outside.
    HostHolders* h = it->second.get();
    if (h->dirty)
        reindex(*h);
    const QVector<BusFrame> frames = BusFrames::split(BufferIN);
    // The index of this moment: a holder may come, go, change its host or
    // its interest meanwhile. One that is gone is passed over, one that
    // changed its host drops the text itself; the changes count from the
    // next text on.
    const std::shared_ptr<const FrameIndex> index = h->index;
    std::vector<FrameIndex::Delivery> deliveries;
    std::vector<int> frameList;
    index->route(frames, deliveries, frameList);
    if (deliveries.empty())
        return;
    ++m_dispatching;
    struct Done
    {
        int& depth;
        ~Done() { --depth; }
    } done{m_dispatching};
    QVector<BusFrame> some;
    for (const FrameIndex::Delivery& d : deliveries) {
        const HostHolder& holder = *h->holders[std::size_t(d.holder)];
        if (holder.removed || !holder.object)
            continue;
        if (d.count >= 0) {
            some.clear();
            for (int k = d.first; k < d.first + d.count; ++k)
                some.append(frames[frameList[std::size_t(k)]]);
        }
        holder.receiver->receiveHostText(HostText{Tipo, RemoteHost, RemotePort, PwdOpen, BufferIN,
                                                  TAG, d.count < 0 ? frames : some});
    }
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
