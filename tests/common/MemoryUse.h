#pragma once

#include <QByteArray>
#include <QFile>

// The memory a piece of work takes, as the kernel counts it: the peak of the
// resident set (VmHWM), which writing 5 to /proc/self/clear_refs sets back to
// the present size. Nothing is sampled or timed.
//
// Under AddressSanitizer the process's memory is the sanitizer's as much as
// the program's (shadow memory, freed blocks held in quarantine), so a bound
// on it says nothing about the program: measurable() is false there.
class MemoryUse
{
public:
    static bool measurable()
    {
#if defined(__SANITIZE_ADDRESS__)
        return false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
        return false;
#else
        return canReset();
#endif
#else
        return canReset();
#endif
    }

    // Starts a measurement: the peak is set back to what is resident now.
    MemoryUse()
    {
        QFile f(QStringLiteral("/proc/self/clear_refs"));
        if (f.open(QIODevice::WriteOnly))
            f.write("5");
        m_start = status("VmRSS:");
    }
    // The highest resident memory since the start, above what was resident then.
    qint64 peakAbove() const
    {
        return status("VmHWM:") - m_start;
    }
    // The highest resident memory of the process since the start.
    static qint64 peak() { return status("VmHWM:"); }
    // What is resident now, above what was resident at the start.
    qint64 residentAbove() const
    {
        return status("VmRSS:") - m_start;
    }

    static constexpr qint64 MB = qint64(1) << 20;

private:
    static bool canReset()
    {
        QFile f(QStringLiteral("/proc/self/clear_refs"));
        return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
    }
    static qint64 status(const char* field)
    {
        QFile f(QStringLiteral("/proc/self/status"));
        if (!f.open(QIODevice::ReadOnly))
            return 0;
        for (const QByteArray& line : f.readAll().split('\n'))
            if (line.startsWith(field))
                return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLongLong() *
                       1024;
        return 0;
    }
    qint64 m_start = 0;
};
