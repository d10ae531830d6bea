#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QPointer>
#include <deque>

// Hands on what the monitor readers brought, on the thread the drivers live
// on, in slices: one slice of at most SliceMs per turn of the event loop,
// the drivers with something waiting taking turns. Between slices the loop
// runs timers, input, painting, the command sessions and the events posted
// meanwhile, so a flood slows the frames down, not the window.
class FramePump : public QObject
{
public:
    static constexpr int SliceMs = 4;
    // A client's share of a slice before the next one with something
    // waiting has its turn.
    static constexpr int VisitMs = 1;

    class Client
    {
    public:
        // Hands on what waits until `until` expires; true when more waits.
        virtual bool pumpSome(const QDeadlineTimer& until) = 0;

    protected:
        ~Client() = default;
    };

    // The pump of the calling thread.
    static FramePump& instance();

    // client has something waiting; object is the client's own QObject, so
    // one destroyed meanwhile is passed over.
    void ready(QObject* object, Client* client);

protected:
    bool event(QEvent* e) override;

private:
    FramePump() = default;
    void schedule();
    void run();
    bool contains(const QObject* object) const;

    struct Entry
    {
        QPointer<QObject> object;
        Client* client;
    };
    std::deque<Entry> m_ring;
    bool m_scheduled = false;
    bool m_running = false;
    const QObject* m_scheduledUnder = nullptr;
};
