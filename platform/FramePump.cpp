#include "platform/FramePump.h"

#include <QCoreApplication>
#include <QEvent>
#include <algorithm>
#include <chrono>

namespace {

QEvent::Type runType()
{
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

} // namespace

FramePump& FramePump::instance()
{
    // One per thread, made on it and kept for its life.
    static thread_local FramePump* pump = nullptr;
    if (!pump)
        pump = new FramePump;
    return *pump;
}

bool FramePump::contains(const QObject* object) const
{
    return std::any_of(m_ring.begin(), m_ring.end(),
                       [object](const Entry& e) { return e.object == object; });
}

void FramePump::ready(QObject* object, Client* client)
{
    if (!object || !client)
        return;
    if (!contains(object))
        m_ring.push_back({object, client});
    // An idle pump serves at once: the frame that woke it is handed on in
    // this turn instead of one more trip through the event queue.
    if (!m_running && !m_scheduled) {
        run();
        return;
    }
    schedule();
}

void FramePump::schedule()
{
    // A run posted under an application that is gone was dropped with it.
    if (m_scheduled && m_scheduledUnder == QCoreApplication::instance())
        return;
    m_scheduled = true;
    m_scheduledUnder = QCoreApplication::instance();
    // A posted event, not a zero timer: it runs at the next turn of the
    // loop, after the events already waiting, and events posted during a
    // slice wait for one slice at most.
    QCoreApplication::postEvent(this, new QEvent(runType()));
}

bool FramePump::event(QEvent* e)
{
    if (e->type() != runType())
        return QObject::event(e);
    run();
    return true;
}

void FramePump::run()
{
    m_scheduled = false;
    const bool wasRunning = m_running;
    m_running = true;
    const QDeadlineTimer until(SliceMs, Qt::PreciseTimer);
    while (!m_ring.empty() && !until.hasExpired()) {
        const Entry e = m_ring.front();
        m_ring.pop_front();
        if (!e.object)
            continue;
        // A client may open an event loop of its own (a dialog) while it
        // hands on a frame: the pump then runs inside it as well.
        const QDeadlineTimer visit(
            std::chrono::nanoseconds(std::min<qint64>(until.remainingTimeNSecs(), VisitMs * 1000000LL)),
            Qt::PreciseTimer);
        const bool more = e.client->pumpSome(visit);
        if (more && e.object && !contains(e.object))
            m_ring.push_back(e);
    }
    m_running = wasRunning;
    if (!m_ring.empty())
        schedule();
}
