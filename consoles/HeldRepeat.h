#pragma once

#include <QTimer>
#include <functional>

// The repeat of a button held down: the press runs its step itself and arms
// the repeat (hold); the first repeat comes after a wait, the next ones at
// the pace, until the release. The first hold of the window's life waits
// firstWait, every hold after a release nextWait. A hold while held (another
// mouse button pressed on it) keeps the pace of the repeat, unless every
// hold waits anew (waitsAnew).
class HeldRepeat
{
public:
    HeldRepeat(int firstWait, int nextWait, int pace, bool waitsAnew = false);

    // Arms the repeat of step.
    void hold(std::function<void()> step);
    // A repeat: the timer stopped, set to the pace, the step run and the
    // timer started again while held. A repeat that comes after the release
    // runs the step once more and arms nothing.
    void tick();
    // No more repeats; the next hold waits nextWait.
    void release();
    // No more repeats, as the window goes.
    void stop();

    bool held() const { return m_held; }
    QTimer& timer() { return m_timer; }

private:
    QTimer m_timer;
    std::function<void()> m_step;
    int m_nextWait, m_pace;
    bool m_waitsAnew;
    bool m_held = false;
};
