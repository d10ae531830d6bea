#pragma once

#include "buslink/ClassZBL.h"
#include "buslink/Connector.h"
#include "tests/buslink/BusTestSupport.h"
#include "tests/common/TestEnv.h"
#include "tests/widgets/QtPrinters.h"

#include <QString>
#include <QStringList>
#include <memory>

// Widget tests: own folders, the English texts, and the real bus link with
// its gateway drivers replaced by fakes that record every frame and let the
// test play the gateway's monitor frames. The bus service is on, as in run
// mode, so that what a widget sends reaches a driver.
class WidgetTest : public TestHome
{
protected:
    void SetUp() override;
    void TearDown() override;

    ClassZBL* link() const;
    // Every frame text handed to the drivers so far, in order.
    QStringList sentFrames() const;
    void clearSent();
    // The driver of one gateway (host and password), or null.
    FakeDriver* driverFor(const QString& host, const QString& pwd = {}) const;
    // A monitor text of a gateway, through its driver and the service window.
    void receiveMonitor(const QString& host, const QString& frames, const QString& pwd = {});
    // The bus link's Online event, as the run start and stop raise it.
    void raiseOnline(bool on);

    std::unique_ptr<FakeDrivers> fakes;

private:
    std::unique_ptr<Connector> m_holder;
};
