#pragma once

#include "tests/widgets/WidgetTestEnv.h"

// The sound widgets' tests: what one gateway (host, password "pw") was sent,
// each frame with its queue and, when it has one, its tag.
class SoundTest : public WidgetTest
{
protected:
    explicit SoundTest(const char* host) : m_host(QString::fromLatin1(host)) {}

    QStringList sent() const
    {
        QStringList out;
        if (const FakeDriver* d = driverFor(m_host, "pw"))
            for (const FakeDriver::Sent& s : d->sent)
                out << s.text + " q" + QString::number(s.queue) +
                           (s.tag.isEmpty() ? QString() : " " + s.tag);
        return out;
    }
    void clear()
    {
        if (FakeDriver* d = driverFor(m_host, "pw"))
            d->sent.clear();
    }
    void receive(const QString& text) { receiveMonitor(m_host, text, "pw"); }

    const QString m_host;
};
