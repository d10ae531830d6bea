/*
 * Gives each bus link test a fresh plant with fake drivers and turns what the link signals into
 * texts. SetUp starts the program core, then puts the fake driver factory in place before the
 * plant exists, so drivers made from then on are fakes. Tests register gateways through the plant,
 * act on the link borrowed from it and compare the recorded texts.
 */
#pragma once

#include "app/AppState.h"
#include "app/Texts.h"
#include "buslink/ClassZBL.h"
#include "buslink/ImpiantoZBL20.h"
#include "buslink/WebServer.h"
#include "buslink/frmServer.h"
#include "platform/MsgBoxEx.h"
#include "tests/buslink/BusTestSupport.h"
#include "tests/common/TestEnv.h"

#include <memory>

// Records the events of the bus link as short texts, in order.
struct LinkEvents
{
    explicit LinkEvents(ClassZBL* zbl)
    {
        QObject::connect(zbl, &ClassZBL::Online,
                         [this](bool s) { all.append(QStringLiteral("Online %1").arg(s)); });
        QObject::connect(
            zbl, &ClassZBL::UpdWSStato,
            [this](int sys, const QString& h, const QString& p, int st) {
                all.append(QStringLiteral("UpdWSStato %1 %2 %3 %4").arg(sys).arg(h, p).arg(st));
            });
        QObject::connect(zbl, &ClassZBL::RXOpenCmd,
                         [this](const QString& k, const QString& h, const QString& port,
                                const QString& p, const QString& b, const QString& t) {
                             // The brackets keep an empty tag visible, as "[]". All six texts go
                             // in with one arg call, so a percent sign inside one is not taken for
                             // a marker.
                             all.append(
                                 QStringLiteral("RX %1 %2 %3 %4 %5 [%6]").arg(k, h, port, p, b, t));
                         });
        QObject::connect(zbl, &ClassZBL::ErrorOpen,
                         [this](short c, const QString& d, const QString& h, const QString& p) {
                             all.append(
                                 QStringLiteral("ErrorOpen %1 %2 %3 %4").arg(c).arg(d, h, p));
                         });
    }
    QStringList take()
    {
        // Emptying the list here makes the next call return just what came since.
        QStringList out = all;
        all.clear();
        return out;
    }
    QStringList all;
};

class BusFixture : public TestHome
{
protected:
    void SetUp() override
    {
        TestHome::SetUp();
        startProgramCore();
        // Texts by id, whatever the language pack says.
        setTextLookup([](int id) { return QStringLiteral("text %1").arg(id); });
        fakes = std::make_unique<FakeDrivers>();
        plant = std::make_unique<ImpiantoZBL20>();
        zbl = plant->ZBLConnection();
        events = std::make_unique<LinkEvents>(zbl);
    }
    void TearDown() override
    {
        events.reset();
        plant.reset();
        AppState::reset(); // drops the program-wide references
        // No event loop runs at this point, so objects given to deleteLater are deleted by this
        // call, while the fakes still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        fakes.reset();
        setTextLookup({});
        TestHome::TearDown();
    }
    bool put(const QString& ip, const QString& port, const QString& pwd)
    {
        return plant->PutServerPWD(ip, port, pwd, {}, {}, {}, 0, 0);
    }
    WebServers& registry() { return plant->webServers(); }

    std::unique_ptr<FakeDrivers> fakes;
    std::unique_ptr<ImpiantoZBL20> plant;
    ClassZBL* zbl = nullptr;
    std::unique_ptr<LinkEvents> events;
};
