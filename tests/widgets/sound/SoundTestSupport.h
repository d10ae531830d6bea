#pragma once

#include "platform/PropertyBag.h"
#include "tests/widgets/WidgetTestEnv.h"
#include "widgets/common/DeviceWidget.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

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

    // Store keys with their values, in the order the widget writes them.
    using KeyValues = QList<QPair<QString, QString>>;
    static PropertyBag bagOf(const KeyValues& values)
    {
        PropertyBag bag;
        for (const auto& [k, v] : values)
            bag.set(k, v);
        return bag;
    }
    // The widget writes exactly these keys, in this order, with these values.
    static void expectWritten(const DeviceWidget& w, const KeyValues& values)
    {
        PropertyBag written;
        w.WriteProperties(written);
        QStringList order;
        for (const auto& kv : values)
            order << kv.first;
        EXPECT_EQ(written.keys(), order);
        for (const auto& [k, v] : values)
            EXPECT_EQ(written.read(k), v) << k.toStdString();
    }
    // The names of the change notices a spy caught, in order.
    static QStringList noticed(const QSignalSpy& spy)
    {
        QStringList names;
        for (const auto& args : spy)
            names << args[0].toString();
        return names;
    }

    const QString m_host;
};
