#pragma once

#include <QDateTime>
#include <functional>

// The clock a widget reads: the local date and time and a millisecond tick
// counter that only goes forward. The system's unless a test sets its own.
struct WidgetClock
{
    std::function<QDateTime()> now;
    std::function<qint64()> tick;

    static WidgetClock system();
};
