#pragma once

#include "platform/GatewayDriver.h"

#include <QEvent>
#include <QMutex>
#include <QObject>
#include <QStringList>
#include <deque>
#include <memory>

class GatewaySession;
class QThread;

// What the monitor session of one gateway brought, in the order it came.
struct MonitorEvent
{
    enum Kind
    {
        Frames,  // frames: each one frame closed by "##"
        Ready,   // the session is open
        Failed,  // the session ended (code, detail)
        Garbage, // bytes that were no frame were dropped (bytes)
    };
    Kind kind = Frames;
    QStringList frames;
    int code = 0;
    QString detail;
    qsizetype bytes = 0;
};

// The hand-over between a monitor reader, on the reader thread, and its
// driver, on the driver's thread. The reader adds what one read brought; the
// driver takes it when its turn comes. Every session has its number, so
// nothing of a session the driver closed reaches it.
class MonitorInbox
{
public:
    // Frames waiting beyond which the reader stops taking bytes from the
    // gateway, and below which it takes them again.
    static constexpr qsizetype HighWater = 4096;
    static constexpr qsizetype LowWater = 1024;

    // receiver gets a wakeType() event when something waits and it was not
    // told yet; it lives on the driver's thread.
    explicit MonitorInbox(QObject* receiver) : m_receiver(receiver) {}
    static QEvent::Type wakeType();

    // Reader side. False when the session is no longer the driver's (the
    // event is dropped); pause is set when the reader should stop reading.
    bool push(quint64 session, MonitorEvent event, bool* pause = nullptr);

    // Driver side. Drops everything waiting; the number of the next session.
    quint64 restart();
    // No event to the receiver any more (it goes away) and nothing accepted.
    void detach();
    // The oldest event; false when nothing waits (the receiver is told again
    // at the next push). resume is set when the reader paused and should read
    // again.
    bool take(MonitorEvent& out, bool& resume);
    // Frames waiting.
    qsizetype backlog() const;

private:
    mutable QMutex m_mutex;
    QObject* m_receiver;
    std::deque<MonitorEvent> m_events;
    qsizetype m_frames = 0;
    quint64 m_session = 0;
    bool m_told = false;
    bool m_readerPaused = false;
};

// The monitor session of one gateway, read and cut into frames on the
// reader thread that every driver shares, so a flood costs the window's
// thread only the frames it hands on. Made by the driver on its thread and
// moved to the reader thread; the calls below come from the driver's thread
// and run there in order.
class MonitorReader : public QObject
{
    Q_OBJECT
public:
    // Bytes the socket buffers while the reader is paused.
    static constexpr qint64 ReadBufferBytes = 64 * 1024;

    static MonitorReader* create(std::shared_ptr<MonitorInbox> inbox);
    ~MonitorReader() override;

    void open(const GatewayDriverConfig& config, quint64 session);
    void close();
    void resume();
    // Closes and deletes the reader on its thread; the pointer is dead after.
    void dispose();

    // The thread every reader runs on; started at the first call, ended when
    // the application ends.
    static QThread* readerThread();

private:
    explicit MonitorReader(std::shared_ptr<MonitorInbox> inbox);
    void doOpen(const GatewayDriverConfig& config, quint64 session);
    void doClose();
    void push(MonitorEvent event);
    void flush();

    std::shared_ptr<MonitorInbox> m_inbox;
    std::unique_ptr<GatewaySession> m_session;
    quint64 m_sessionNumber = 0;
    QStringList m_batch;
};
