#pragma once

#include "platform/GatewayDriver.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

// The systems of one gateway that its state update walks: system number by
// key ("ILL", "AI", "DIFF", "TERMO", "LOAD", "PP"), in the order added.
class SystemList
{
public:
    // False when the key is there already.
    bool Add(short item, const QString& key);
    bool Contains(const QString& key) const;
    short Item(const QString& key) const; // 0 when absent
    int Count() const { return int(m_entries.size()); }
    // 1-based, as the state update counts systems.
    short ItemAt(int index) const;
    QString KeyAt(int index) const;

private:
    std::vector<std::pair<QString, short>> m_entries;
};

// One gateway of the registry.
class WebServer
{
public:
    QString IP;
    QString Port;
    QString PwdOpen;
    QString Etichetta;   // the gateway panel's label as windows show it
    int AddressMode = 0; // 0 by IP address, 1 by system address
    int SystemAddress = 0;
    int Tipo = 0; // model code; -1..-9 while it is being asked
    bool IsOnLine = false;
    int Connected = 0; // -1 while a system-addressed gateway is connected
    QPointer<GatewayDriver> Driver;
    QString VERS_FRW;
    QStringList PresA_CHI_1;
    QStringList PresA_CHI_2;

    // State update.
    bool FORCE_UPD = false;
    int StepUPDInprocess = 0;
    int TotalSys2UPD = 0;
    int SysStepUPD = 0;
    int CounterStepUPD = 0;
    int FrameStepUPD = 0;
    int Obj4Step = 0;
    int CurObjStep = 0;
    QString CurSysUPDstr;
    std::optional<SystemList> cSys;

    // Run mode: when the current system of the state update last saw a
    // tagged reply (or was asked), and the step that reply carried.
    qint64 UpdWaitSince = 0;
    int UpdWaitFrame = 0;
    // Its discovery call was put off to the next tick (time budget spent).
    bool DiscoveryDeferred = false;

    void ResetCounterUPD();
    // CurSysUPDstr := the display text of the key; other keys leave it.
    void SetSysStr(const QString& Sysk);
};

// The gateway registry, in the order the records were added.
class WebServers
{
public:
    int Count() const { return int(m_items.size()); }
    bool isEmpty() const { return m_items.empty(); }
    // 0-based.
    WebServer& at(int i) { return *m_items[std::size_t(i)]; }
    const WebServer& at(int i) const { return *m_items[std::size_t(i)]; }
    WebServer& Add();
    void Clear() { m_items.clear(); }
    // First record with exactly this host and password, or none.
    WebServer* find(const QString& ip, const QString& pwd);

    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::vector<std::unique_ptr<WebServer>> m_items;
};
