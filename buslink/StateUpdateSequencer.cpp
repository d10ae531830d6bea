#include "buslink/StateUpdateSequencer.h"

#include "app/AppState.h"
#include "app/Texts.h"
#include "buslink/ClassZBL.h"
#include "buslink/ImpiantoZBL20.h"
#include "buslink/Pelidisc.h"
#include "buslink/RunMode.h"
#include "buslink/WebServer.h"
#include "buslink/frmServer.h"
#include "platform/MsgBoxEx.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <algorithm>

namespace {

qint64 monotonicNow()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}

bool isIPv4(const QString& text)
{
    QHostAddress a;
    return a.setAddress(text) && a.protocol() == QAbstractSocket::IPv4Protocol;
}

} // namespace

StateUpdateSequencer::StateUpdateSequencer(ImpiantoZBL20& plant, const RunSheets& sheets,
                                           QObject* parent)
    : QObject(parent), m_plant(plant), m_sheets(sheets), m_requests(plant, sheets),
      m_now(&monotonicNow)
{
    m_timer.setObjectName(QStringLiteral("tmrRequest"));
    connect(&m_timer, &QTimer::timeout, this, &StateUpdateSequencer::tmrRequest_Timer);
    connect(&plant, &ImpiantoZBL20::WSStatusOnLine, this, &StateUpdateSequencer::onGatewayOnline);
    connect(&plant, &ImpiantoZBL20::ForcedUpdateReply, this,
            [this](const QString& ip, const QString& pwd) { advanceSoon(ip, pwd, false); });
}

StateUpdateSequencer::~StateUpdateSequencer() = default;

void StateUpdateSequencer::arm(int intervalMs)
{
    m_timer.setInterval(intervalMs);
    m_timer.start();
}

void StateUpdateSequencer::log(const QString& text, int level)
{
    frmServer* server = m_plant.ZBLConnection()->server();
    if (!server)
        return;
    const QString line = frmServer::logLine({gl().glVersionText, QStringLiteral("SYS"), {}, text});
    if (level > 0)
        server->InsLogWithLevel(line, level);
    else
        server->InsLog(line);
}

void StateUpdateSequencer::tmrRequest_Timer()
{
    if (m_inTick)
        return;
    m_inTick = true;
    m_timer.stop();
    WebServers& ws = m_plant.webServers();
    if (!ws.isEmpty()) {
        bool updating = false, duplicate = false;
        m_discoverySpent = 0;
        // By index: a message box or the leave-monitoring dialog of the
        // duplicate check runs events while the walk is under way.
        for (int i = 0; i < ws.Count(); ++i) {
            WebServer& w = ws.at(i);
            if (!w.IsOnLine) {
                if (gl().glRunMode && w.AddressMode == 1)
                    discoveryStep(w);
                continue;
            }
            if (w.FORCE_UPD) {
                updating = true;
                forcedUpdateStep(w);
            }
            if (!duplicate && i < ws.Count())
                duplicate = duplicateCheck(i);
        }
        gl().glGatewaysUpdating = updating;
    }
    if (gl().glRunMode)
        arm(m_interval);
    m_inTick = false;
}

bool StateUpdateSequencer::forcedUpdateStep(WebServer& w)
{
    const int t = w.Tipo;
    if (t >= -9 && t <= -1) {
        w.ResetCounterUPD();
        m_plant.VerifyTipoWSSingle(w.IP, w.PwdOpen);
        if (w.Tipo < 0) // the reply may have given the model meanwhile
            --w.Tipo;
        return false;
    }
    if (t <= -10) { // no answer to nine questions: the model stays unknown
        w.Tipo = 0;
        w.StepUPDInprocess = 0;
        return true;
    }
    if (w.StepUPDInprocess == 4) {
        w.CounterStepUPD = 0;
        w.SysStepUPD = 0;
        w.FrameStepUPD = 0;
        w.TotalSys2UPD = 0;
        w.FORCE_UPD = false;
        return false;
    }
    if (w.StepUPDInprocess != 0)
        return false;
    const qint64 now = m_now();
    if (w.TotalSys2UPD < 0) {
        w.cSys.emplace();
        w.CurSysUPDstr.clear();
        w.SysStepUPD = 0;
        w.TotalSys2UPD = m_requests.GetNumSYS(w.IP, w.PwdOpen, *w.cSys);
        return true;
    }
    if (w.TotalSys2UPD < 1) {
        w.StepUPDInprocess = 4;
        return true;
    }
    // A step beyond the steps sent is a late reply of the update before
    // (the update command started over): no reply of this system is missing.
    if (w.FrameStepUPD < w.CounterStepUPD) {
        // Replies of the current system are missing. Wait while they come;
        // once none has come for the reply wait, the system is given up.
        if (w.FrameStepUPD != w.UpdWaitFrame) {
            w.UpdWaitFrame = w.FrameStepUPD;
            w.UpdWaitSince = now;
            return false;
        }
        if (now - w.UpdWaitSince < m_replyWait)
            return false;
        log(QStringLiteral("Aggiornamento stato %1: risposte mancanti (%2 di %3), si prosegue")
                .arg(w.IP)
                .arg(w.FrameStepUPD)
                .arg(w.CounterStepUPD));
        w.FrameStepUPD = w.CounterStepUPD;
    }
    if (w.SysStepUPD == w.TotalSys2UPD) {
        w.StepUPDInprocess = 4;
        return true;
    }
    if (!w.cSys)
        w.cSys.emplace();
    w.FrameStepUPD = 0;
    ++w.SysStepUPD;
    w.UpdWaitFrame = 0;
    w.UpdWaitSince = now;
    int step = 0, objects = 0;
    QString key;
    // Copies: the requests go out through the bus link.
    const QString ip = w.IP, pwd = w.PwdOpen;
    m_requests.UpdStatoZBL_LAN(ip, pwd, step, w.cSys->ItemAt(w.SysStepUPD), objects, key);
    w.SetSysStr(key);
    w.CounterStepUPD = step;
    w.Obj4Step = objects;
    return step == 0; // a system that sent nothing has nothing to wait for
}

void StateUpdateSequencer::advanceSoon(const QString& ip, const QString& pwd, bool online)
{
    if (!gl().glRunMode)
        return;
    const auto same = std::find_if(m_pending.begin(), m_pending.end(),
                                   [&](const auto& p) { return p.ip == ip && p.pwd == pwd; });
    if (same != m_pending.end())
        same->online = same->online || online;
    else
        m_pending.push_back({ip, pwd, online});
    if (m_advanceQueued)
        return;
    m_advanceQueued = true;
    // Queued: the widgets take the reply after the plant control, and the
    // point-to-point step asks only those still without a state.
    QMetaObject::invokeMethod(this, &StateUpdateSequencer::advancePending, Qt::QueuedConnection);
}

void StateUpdateSequencer::advancePending()
{
    m_advanceQueued = false;
    const std::vector<PendingAdvance> pending = std::exchange(m_pending, {});
    // A tick under way (its message box runs events) takes the gateways on itself.
    if (m_inTick || !gl().glRunMode)
        return;
    WebServers& ws = m_plant.webServers();
    for (const PendingAdvance& p : pending) {
        WebServer* w = ws.find(p.ip, p.pwd);
        if (!w || !w->IsOnLine || !w->FORCE_UPD)
            continue;
        if (w->Tipo < 0) {
            // A gateway that came online is asked its model now, unless a
            // tick due within the first interval asks it.
            const bool tickDue = m_timer.isActive() && m_timer.remainingTime() <= FirstIntervalMs;
            if (p.online && w->Tipo >= -9 && !tickDue)
                forcedUpdateStep(*w);
            continue;
        }
        // Counting, the systems with nothing to ask and the close follow
        // one another at once; the bound (six systems and the steps around
        // them) only guards against a loop.
        for (int i = 0; i < 16 && w->FORCE_UPD && forcedUpdateStep(*w); ++i) {
        }
    }
    if (std::none_of(ws.begin(), ws.end(),
                     [](const auto& w) { return w->IsOnLine && w->FORCE_UPD; }))
        gl().glGatewaysUpdating = false;
}

void StateUpdateSequencer::discoveryStep(WebServer& w)
{
    // Discovery runs on this thread: once its calls have taken their share
    // of this tick, the other gateways wait for the next one, where they are
    // asked whatever the budget, so none is put off twice in a row.
    if (m_discoverySpent >= m_discoveryBudget && !w.DiscoveryDeferred) {
        w.DiscoveryDeferred = true;
        return;
    }
    w.DiscoveryDeferred = false;
    const std::shared_ptr<Pelidisc> discovery = gl().myPelidisc;
    log(QStringLiteral("Inizio chiamata GetIPFromSysAddress Libreria UPNP"), 2);
    const qint64 start = m_now();
    const QString ip =
        discovery ? discovery->GetIPFromSysAddress(QString::number(w.SystemAddress)) : QString();
    m_discoverySpent += m_now() - start;
    log(QStringLiteral("Termine chiamata GetIPFromSysAddress Libreria UPNP"), 2);
    log(QStringLiteral("Ricevuto IP:") + ip + QStringLiteral(" per SysAddress:") +
        QString::number(w.SystemAddress));
    if (ip == w.IP || ip == QLatin1String("0.0.0.0") || ip.isEmpty())
        return;
    // The answer comes from outside: only an IPv4 address is taken.
    if (!isIPv4(ip))
        return;
    w.IP = ip;
    w.Connected = 0;
    SetIPFromUPnP(w.SystemAddress, w.IP);
    m_plant.ActivateSingleWS(w);
}

bool StateUpdateSequencer::duplicateCheck(int index)
{
    WebServers& ws = m_plant.webServers();
    const QString ip = ws.at(index).IP;
    const QString pwd = ws.at(index).PwdOpen;
    if (ip.isEmpty())
        return false;
    // One host with two passwords is two gateways by design (two driver
    // instances); two records with host and password alike are one gateway
    // reached twice, by its address and by its system address.
    int count = 0;
    for (const auto& r : ws)
        if (r->IP == ip && r->PwdOpen == pwd)
            ++count;
    if (count < 2)
        return false;
    MsgBoxEx(GetResString(1938), MsgBox::Critical, GetResString(102));
    if (gl().glRunMode) {
        bool pause = false, noCancel = true;
        StopRunMode(pause, noCancel);
    }
    return true;
}

void StateUpdateSequencer::onGatewayOnline(const QString& ServerIp, const QString& PwdOpen,
                                           bool Status)
{
    if (!gl().glRunMode || !Status)
        return;
    for (auto& w : m_plant.webServers())
        if (w->IP == ServerIp && w->PwdOpen == PwdOpen && w->IsOnLine) {
            w->StepUPDInprocess = 0;
            w->FORCE_UPD = true;
            w->Tipo = -1;
            advanceSoon(ServerIp, PwdOpen, true);
        }
}

void StateUpdateSequencer::UpdateAllGateways()
{
    WebServers& ws = m_plant.webServers();
    frmServer* server = m_plant.ZBLConnection()->server();
    for (int i = 0; i < ws.Count(); ++i) {
        WebServer& w = ws.at(i);
        w.ResetCounterUPD();
        const QString ip = w.IP, port = w.Port, pwd = w.PwdOpen;
        if (server)
            server->CloseACTHost(ip, port, pwd);
        m_requests.ResetObject4Server(ip, pwd);
    }
    for (auto& w : ws) {
        w->StepUPDInprocess = 0;
        w->FORCE_UPD = true;
    }
    arm(FirstIntervalMs);
}

void StateUpdateSequencer::SetIPFromUPnP(int SystemAddress, const QString& IP)
{
    for (int slot : m_sheets.loadedSlots()) {
        for (const RunElement& e : m_sheets.controls(slot)) {
            if (!isDeviceArray(e.name) || e.index <= 0 ||
                RunMember::number(e, "AddressMode") != 1 ||
                RunMember::number(e, "SystemAddress", -1) != SystemAddress)
                continue;
            QString address = IP;
            RunMember::call(e, "SetIP4UPNP", {address});
        }
    }
}
