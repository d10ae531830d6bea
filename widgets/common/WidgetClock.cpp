/*
 * Supplies the system clock: local date and time, and milliseconds counted from the first tick
 * call.
 */
#include "widgets/common/WidgetClock.h"

#include <QElapsedTimer>

namespace {

qint64 systemTick()
{
    static QElapsedTimer t = [] {
        QElapsedTimer e;
        e.start();
        return e;
    }();
    return t.elapsed();
}

} // namespace

WidgetClock WidgetClock::system()
{
    return {&QDateTime::currentDateTime, &systemTick};
}
