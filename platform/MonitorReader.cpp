#include "platform/MonitorReader.h"

#include "platform/GatewayProtocol.h"
#include "platform/OpenDriver.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QThread>

namespace {

QMutex threadMutex;
QThread* sharedThread = nullptr;

// With the application: the readers left on the thread stay as they are,
// nothing runs on it any more.
MonitorEvent eventOf(MonitorEvent::Kind kind)
{
    MonitorEvent e;
    e.kind = kind;
    return e;
}

void endReaderThread()
{
    QThread* t = nullptr;
    {
        QMutexLocker lock(&threadMutex);
        std::swap(t, sharedThread);
    }
    if (!t)
        return;
    t->quit();
    t->wait();
    delete t;
}

} // namespace

// ---------------------------------------------------------------------------
// MonitorInbox

QEvent::Type MonitorInbox::wakeType()
{
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

bool MonitorInbox::push(quint64 session, MonitorEvent event, bool* pause)
{
    QMutexLocker lock(&m_mutex);
    if (session != m_session || !m_receiver)
        return false;
    if (event.kind == MonitorEvent::Frames)
        m_frames += event.frames.size();
    m_events.push_back(std::move(event));
    if (m_frames >= HighWater) {
        m_readerPaused = true;
        if (pause)
            *pause = true;
    }
    if (!m_told) {
        m_told = true;
        // Under the lock: the receiver cannot go away meanwhile (detach).
        QCoreApplication::postEvent(m_receiver, new QEvent(wakeType()));
    }
    return true;
}

quint64 MonitorInbox::restart()
{
    std::deque<MonitorEvent> dropped;
    QMutexLocker lock(&m_mutex);
    dropped.swap(m_events);
    m_frames = 0;
    m_readerPaused = false;
    m_told = false;
    return ++m_session;
}

void MonitorInbox::detach()
{
    std::deque<MonitorEvent> dropped;
    QMutexLocker lock(&m_mutex);
    m_receiver = nullptr;
    dropped.swap(m_events);
    m_frames = 0;
    ++m_session;
}

bool MonitorInbox::take(MonitorEvent& out, bool& resume)
{
    resume = false;
    QMutexLocker lock(&m_mutex);
    if (m_events.empty()) {
        m_told = false;
        return false;
    }
    out = std::move(m_events.front());
    m_events.pop_front();
    if (out.kind == MonitorEvent::Frames)
        m_frames -= out.frames.size();
    if (m_readerPaused && m_frames <= LowWater) {
        m_readerPaused = false;
        resume = true;
    }
    return true;
}

qsizetype MonitorInbox::backlog() const
{
    QMutexLocker lock(&m_mutex);
    return m_frames;
}

// ---------------------------------------------------------------------------
// MonitorReader

QThread* MonitorReader::readerThread()
{
    QMutexLocker lock(&threadMutex);
    if (!sharedThread) {
        sharedThread = new QThread;
        sharedThread->setObjectName(QStringLiteral("gateway monitors"));
        sharedThread->start();
        qAddPostRoutine(endReaderThread);
    }
    return sharedThread;
}

MonitorReader* MonitorReader::create(std::shared_ptr<MonitorInbox> inbox)
{
    auto* r = new MonitorReader(std::move(inbox));
    r->moveToThread(readerThread());
    return r;
}

MonitorReader::MonitorReader(std::shared_ptr<MonitorInbox> inbox) : m_inbox(std::move(inbox)) {}

MonitorReader::~MonitorReader() = default;

void MonitorReader::open(const GatewayDriverConfig& config, quint64 session)
{
    GatewayDriverConfig c = config;
    c.owner = nullptr; // a pointer of the driver's thread
    QMetaObject::invokeMethod(
        this, [this, c, session] { doOpen(c, session); }, Qt::QueuedConnection);
}

void MonitorReader::close()
{
    QMetaObject::invokeMethod(this, [this] { doClose(); }, Qt::QueuedConnection);
}

void MonitorReader::resume()
{
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_session)
                m_session->setPaused(false);
        },
        Qt::QueuedConnection);
}

void MonitorReader::dispose()
{
    // The session closes with the reader, on the reader's thread.
    deleteLater();
}

void MonitorReader::doOpen(const GatewayDriverConfig& config, quint64 session)
{
    m_sessionNumber = session;
    m_batch.clear();
    if (!m_session) {
        // Made here, so its socket and timer belong to the reader thread.
        m_session = std::make_unique<GatewaySession>(
            this, GatewayProtocol::MonitorSession,
            GatewaySession::Callbacks{
                [this] { push(eventOf(MonitorEvent::Ready)); },
                [this](QByteArrayView f) {
                    m_batch.append(QString::fromLatin1(f.data(), f.size()));
                },
                [this] { flush(); },
                [this](int code, const QString& detail) {
                    flush();
                    MonitorEvent e = eventOf(MonitorEvent::Failed);
                    e.code = code;
                    e.detail = detail;
                    push(std::move(e));
                },
                [this](qsizetype bytes) {
                    MonitorEvent e = eventOf(MonitorEvent::Garbage);
                    e.bytes = bytes;
                    push(std::move(e));
                }});
        m_session->setReadBufferLimit(ReadBufferBytes);
    }
    m_session->open(config);
}

void MonitorReader::doClose()
{
    if (m_session)
        m_session->close();
    m_batch.clear();
}

void MonitorReader::push(MonitorEvent event)
{
    bool pause = false;
    if (m_inbox->push(m_sessionNumber, std::move(event), &pause) && pause && m_session)
        m_session->setPaused(true);
}

void MonitorReader::flush()
{
    if (m_batch.isEmpty())
        return;
    MonitorEvent e;
    e.frames.swap(m_batch);
    push(std::move(e));
}
