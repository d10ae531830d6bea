/*
 * Puts a factory into frmServer that makes fake drivers and remembers them, and takes it out again
 * on destruction, since the factory's lambda holds a pointer to this object.
 */
#include "tests/buslink/BusTestSupport.h"

#include "buslink/frmServer.h"

FakeDrivers::FakeDrivers()
{
    frmServer::setDriverFactory([this](QObject* parent) {
        auto* d = new FakeDriver(parent);
        m_made.append(d);
        return d;
    });
}

FakeDrivers::~FakeDrivers()
{
    frmServer::setDriverFactory({});
}

QList<FakeDriver*> FakeDrivers::all() const
{
    QList<FakeDriver*> out;
    // A driver that has been deleted reads as null and is left out.
    for (const auto& d : m_made)
        if (d)
            out.append(d);
    return out;
}

FakeDriver* FakeDrivers::find(const QString& host, const QString& pwd) const
{
    for (const auto& d : m_made)
        if (d && d->config().host == host && d->config().password == pwd)
            return d;
    return nullptr;
}
