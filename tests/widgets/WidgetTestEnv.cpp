/*
 * Surrounds each test with a fresh program core, a bus link and fake drivers in place of gateways.
 * Frames sent through the link end up in the fakes, where sentFrames reads them; receiveMonitor
 * plays incoming text into the fake of a host and password. SetUp makes the fakes before the link,
 * and TearDown drops them after it.
 */
#include "tests/widgets/WidgetTestEnv.h"

#include "app/AppState.h"
#include "buslink/ClassZBL.h"
#include "buslink/Connector.h"
#include "buslink/frmServer.h"

#include <QCoreApplication>

void WidgetTest::SetUp()
{
    TestHome::SetUp();
    startProgramCore();
    loadEnglishPack();
    fakes = std::make_unique<FakeDrivers>();
    m_holder = std::make_unique<Connector>();
    link()->server()->setServiceActive(true);
}

void WidgetTest::TearDown()
{
    m_holder.reset();
    AppState::reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fakes.reset();
    TestHome::TearDown();
}

ClassZBL* WidgetTest::link() const
{
    return m_holder->get();
}

QStringList WidgetTest::sentFrames() const
{
    QStringList out;
    // Frames come grouped by driver, so the list does not show the order of sending across
    // gateways.
    for (FakeDriver* d : fakes->all())
        for (const auto& s : d->sent)
            out << s.text;
    return out;
}

void WidgetTest::clearSent()
{
    for (FakeDriver* d : fakes->all())
        d->sent.clear();
}

FakeDriver* WidgetTest::driverFor(const QString& host, const QString& pwd) const
{
    return fakes->find(host, pwd);
}

void WidgetTest::receiveMonitor(const QString& host, const QString& frames, const QString& pwd)
{
    FakeDriver* d = driverFor(host, pwd);
    if (!d) {
        // A gateway this test has not sent to yet: let the service load its
        // instance as a first frame would.
        int q = 3;
        link()->SendOpenCmd(host, QString(), pwd, QStringLiteral("*#13**15##"), q);
        d = driverFor(host, pwd);
        if (d)
            d->sent.clear();
    }
    // ASSERT leaves only this helper; the calling test runs on after the failure is recorded.
    ASSERT_NE(d, nullptr) << host.toStdString();
    d->monitor(frames);
}

void WidgetTest::raiseOnline(bool on)
{
    emit link()->Online(on);
}
