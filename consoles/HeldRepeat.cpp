/*
 * Repeats a step while a button is held, with one timer whose interval changes from the first wait
 * to the pace.
 */
#include "consoles/HeldRepeat.h"

HeldRepeat::HeldRepeat(int firstWait, int nextWait, int pace, bool waitsAnew)
    : m_nextWait(nextWait), m_pace(pace), m_waitsAnew(waitsAnew)
{
    m_timer.setInterval(firstWait);
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { tick(); });
}

void HeldRepeat::hold(std::function<void()> step)
{
    m_step = std::move(step);
    if (m_waitsAnew)
        m_timer.setInterval(m_nextWait);
    m_held = true;
    m_timer.start();
}

void HeldRepeat::tick()
{
    m_timer.stop();
    m_timer.setInterval(m_pace);
    if (m_step)
        m_step();
    // Read after the step has run, so a step that leads to release() or stop() ends the repeat.
    if (m_held)
        m_timer.start();
}

void HeldRepeat::release()
{
    m_held = false;
    m_timer.setInterval(m_nextWait);
    m_timer.stop();
}

void HeldRepeat::stop()
{
    m_held = false;
    m_timer.stop();
}
