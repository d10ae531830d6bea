#pragma once

#include "buslink/RunSheets.h"

#include <QString>

class ImpiantoZBL20;
class SystemList;

// The state requests of one gateway (host and password) over all sheets:
// which plant systems its widgets belong to, the counted and tagged requests
// of one system, and the reset of its widgets to "no state received". How a
// kind is asked is its row's (ElementKind::requests).
class StateRequests
{
public:
    // System numbers and keys of the state update.
    enum System
    {
        Lighting = 1,
        BurglarAlarm = 2,
        Sound = 3,
        Thermo = 4,
        Loads = 5,
        PointToPoint = 6
    };
    static QString systemKey(int system);

    StateRequests(ImpiantoZBL20& plant, const RunSheets& sheets);

    // Adds the gateway's systems to cSys in the order the sheets show them,
    // the point-to-point system last; returns their number.
    int GetNumSYS(const QString& IpIN, const QString& PwdOpenIN, SystemList& cSys) const;
    // Sends the requests of system SYS2UPDin (1 to 6), raising CounterStep by
    // one per tagged frame and NumOBJ by one per object asked; SYSstr gets
    // the system's key. Another number does nothing.
    void UpdStatoZBL_LAN(const QString& IpIN, const QString& PwdOpenIN, int& CounterStep,
                         int SYS2UPDin, int& NumOBJ, QString& SYSstr) const;
    // The gateway's state-showing widgets show that their state has not been
    // received; nothing is sent.
    void ResetObject4Server(const QString& IpIN, const QString& PwdOpenIN) const;

private:
    bool belongs(const RunElement& e, const QString& ip, const QString& pwd) const;
    // The kind's elements of the gateway on one sheet, in array order.
    QVector<RunElement> ofGateway(int slot, const ElementKind* kind, const QString& ip,
                                  const QString& pwd) const;
    bool anyOfGateway(const QVector<const ElementKind*>& kinds, const QString& ip,
                      const QString& pwd) const;
    // VerStato(ActSendOpen, CounterStep, CounterOBJ) of the kinds that take it.
    static void askWidget(const RunElement& e, int& CounterStep, int& NumOBJ);
    // Every widget of the system's kinds asked one by one, kind after kind.
    void askPoints(int system, const QString& ip, const QString& pwd, int& CounterStep,
                   int& NumOBJ) const;
    // The system's one request, when a widget of its kinds is on the gateway.
    void askSystem(int system, const QString& ip, const QString& pwd, int& CounterStep,
                   int& NumOBJ) const;

    ImpiantoZBL20& m_plant;
    const RunSheets& m_sheets;
};
