#pragma once

#include "buslink/StateRequests.h"

#include <QObject>
#include <QTimer>
#include <functional>
#include <vector>

class ImpiantoZBL20;
class WebServer;

// Keeps the state pictures of the device widgets up to date gateway by
// gateway. Every tick of tmrRequest walks the gateway registry once: an
// online gateway under a forced update is asked for its model, then its
// plant systems are counted, then one system after the other is asked for
// the state of its devices (the next only once every tagged reply of the
// previous one is in, or once they stopped coming for replyWaitMs); an
// offline gateway reached by system address is looked up through discovery;
// two records of one gateway end the monitoring. In run mode a forced update
// also moves on as soon as what it waits for has come (the gateway online,
// its model, the last reply of a system), right after the widgets have
// taken the reply, so a start does not wait seconds for the ticks. Runs on
// the GUI thread.
class StateUpdateSequencer : public QObject
{
    Q_OBJECT
public:
    static constexpr int FirstIntervalMs = 50;
    static constexpr int IntervalMs = 4000;
    // How long a system waits for its missing tagged replies after the last
    // one came (or after it was asked).
    static constexpr int DefaultReplyWaitMs = 30000;
    // Discovery calls of one tick stop once they have taken this long; the
    // remaining gateways are looked up on the next tick.
    static constexpr int DefaultDiscoveryBudgetMs = 500;

    StateUpdateSequencer(ImpiantoZBL20& plant, const RunSheets& sheets, QObject* parent = nullptr);
    ~StateUpdateSequencer() override;

    // The timer of the sequencer: disabled during a tick, armed again at its
    // end only while run mode is on.
    QTimer& tmrRequest() { return m_timer; }
    // Arms the timer to tick after intervalMs (the run start: 50).
    void arm(int intervalMs = FirstIntervalMs);
    // One tick.
    void tmrRequest_Timer();

    // The update-gateways command: every gateway's counters reset, its
    // command channel closed, its widgets shown as not received, then a
    // forced update of all of them within 50 milliseconds.
    void UpdateAllGateways();

    // Gives every widget of every sheet that uses the gateway with this
    // system address the address found by discovery.
    void SetIPFromUPnP(int SystemAddress, const QString& IP);

    const StateRequests& requests() const { return m_requests; }

    // Timing: the clock (milliseconds, monotonic), the interval after a tick
    // and the bounds of the reply wait and the discovery calls.
    void setClock(std::function<qint64()> now) { m_now = std::move(now); }
    void setInterval(int ms) { m_interval = ms; }
    void setReplyWait(int ms) { m_replyWait = ms; }
    void setDiscoveryBudget(int ms) { m_discoveryBudget = ms; }

private:
    struct PendingAdvance
    {
        QString ip, pwd;
        bool online = false; // the gateway came online: its model may be asked
    };
    // One step of the forced update of an online record; true when the next
    // step may follow at once (nothing went out that it has to wait for).
    bool forcedUpdateStep(WebServer& w);
    // The forced update of a gateway taken on after a reply or its coming
    // online, once the event loop has handed the reply to the widgets too.
    void advanceSoon(const QString& ip, const QString& pwd, bool online);
    void advancePending();
    void discoveryStep(WebServer& w);
    // True when the record shares its host and password with another one.
    bool duplicateCheck(int index);
    void onGatewayOnline(const QString& ServerIp, const QString& PwdOpen, bool Status);
    void log(const QString& text, int level = 0);

    ImpiantoZBL20& m_plant;
    const RunSheets& m_sheets;
    StateRequests m_requests;
    QTimer m_timer;
    std::function<qint64()> m_now;
    int m_interval = IntervalMs;
    int m_replyWait = DefaultReplyWaitMs;
    int m_discoveryBudget = DefaultDiscoveryBudgetMs;
    qint64 m_discoverySpent = 0;
    bool m_inTick = false;
    std::vector<PendingAdvance> m_pending;
    bool m_advanceQueued = false;
};
