#pragma once

#include "tests/consoles/ConsoleTestEnv.h"

#include "app/AppState.h"
#include "consoles/thermo/ThermoConsoleTables.h"
#include "consoles/thermo/frmCentraleT.h"
#include "consoles/thermo/frmListT.h"
#include "consoles/thermo/frmRegT.h"
#include "platform/FlexGrid.h"
#include "platform/SMButton.h"
#include "platform/Twips.h"
#include "tests/common/UserMouse.h"
#include "widgets/thermo/CentraleT.h"

#include <QCoreApplication>
#include <QTest>

// Thermoregulation consoles on real central units, the recording drivers
// and the built default skin; the consoles are unloaded as the run stop
// unloads them.
class ThermoConsoleTest : public ConsoleTest
{
protected:
    static constexpr const char* kHost = "192.168.1.50";
    static constexpr const char* kPwd = "12345";

    void TearDown() override
    {
        unloadAll();
        ConsoleTest::TearDown();
    }
    // A central unit of the gateway with zones (number, name), reported online.
    CentraleT* unit(const QString& host = kHost, QList<QPair<int, QString>> zones = {},
                    const QString& pwd = kPwd, const QString& label = "Heating")
    {
        CentraleT* u = place<CentraleT>(1, "CentraleTW", host, pwd);
        u->setEtichetta(label);
        u->DeleteALLZones();
        for (auto [n, name] : zones)
            u->SetZona(n, name);
        link()->UpdWSStato(0, host, pwd, 1);
        return u;
    }
    frmCentraleT* bind(CentraleT* u) { return frmCentraleT::BindThermoConsole(host_, tables, u); }
    // A unit with zones 3 "Living" and 12 (no name), and its console.
    frmCentraleT* console()
    {
        u = unit(kHost, {{3, "Living"}, {12, ""}});
        frmCentraleT* c = bind(u);
        clearSent();
        return c;
    }
    void unloadAll()
    {
        gl().glExiting = true;
        for (int i = 1; i < tables.glThermoConsoles.size(); ++i)
            if (frmCentraleT* c = tables.glThermoConsoles.take(i)) {
                c->Unload();
                delete c;
            }
        gl().glExiting = false;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The monitor frames of the console's gateway.
    void hear(const QString& frames) { receiveMonitor(kHost, frames, kPwd); }

    static SMButton* button(QWidget* w, int objectId)
    {
        return qobject_cast<SMButton*>(FindSkinControl(w, objectId, 0));
    }
    static FlexGrid* gridOf(QWidget* w, int objectId)
    {
        return qobject_cast<FlexGrid*>(FindSkinControl(w, objectId, 0));
    }
    static QString caption(QWidget* w, int objectId)
    {
        QWidget* c = FindSkinControl(w, objectId, 0);
        return c ? c->property("Caption").toString() : QString("<none>");
    }
    static QString tag(QWidget* w, int objectId)
    {
        QWidget* c = FindSkinControl(w, objectId, 0);
        return c ? c->property("Tag").toString() : QString("<none>");
    }
    static bool shown(QWidget* w, int objectId)
    {
        QWidget* c = FindSkinControl(w, objectId, 0);
        return c && c->isVisibleTo(w);
    }
    // A click with the mouse, as the operator gives it.
    static void click(QWidget* w, int objectId)
    {
        SMButton* b = button(w, objectId);
        ASSERT_TRUE(b) << objectId;
        QTest::mouseClick(b, Qt::LeftButton);
    }

    ThermoConsoleTables tables;
    CentraleT* u = nullptr;
};
