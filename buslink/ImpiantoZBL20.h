#pragma once

#include "buslink/Connector.h"

#include <QDateTime>
#include <QObject>
#include <QStringList>

class ClassZBL;
class WebServer;
class WebServers;

// The plant control of the main window: the link medium, the gateway
// registry's loading, the gateway model question, the whole-system state
// requests, the clock setting of every gateway, and the reaction to gateways
// coming online. Holds one connector for the main window's life.
class ImpiantoZBL20 : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int TipoMedia READ TipoMedia)
public:
    explicit ImpiantoZBL20(QObject* parent = nullptr);
    ~ImpiantoZBL20() override;

    // 2 local network, 1 serial link; the same value as the bus link's.
    int TipoMedia() const;
    void setTipoMedia(int medium);

    // While the bus service is stopped: empties the registry (false when it
    // was empty already). While it runs: nothing, false.
    bool DeleteServer();
    // Adds a gateway to the registry or updates the record of the same
    // gateway; false when the registry is full or the entry incomplete.
    bool PutServerPWD(const QString& IP, const QString& Port, const QString& Password,
                      const QString& Etichetta, const QStringList& PresA_CHI_1,
                      const QStringList& PresA_CHI_2, int AddressMode, int SystemAddress);
    // Asks a gateway for its model (local network only).
    void VerifyTipoWSSingle(const QString& ServerIp, const QString& PwdOpen);
    // Restarts the driver instance of one gateway on its current address.
    void ActivateSingleWS(WebServer& WS);
    // Tagged whole-system state requests: 1 lighting, 3 loads, 5 burglar
    // alarm, 16 sound. The counters come back raised.
    void VerStatoSystemSingle(int whichsystem, const QString& ServerIp, const QString& PwdOpen,
                              int& CounterStep, int* CounterOBJ = nullptr);
    // Sets date and time on every gateway; GMT is the zone offset in hours.
    void SetDateTimaAllWS(const QDateTime& NewDate, int GMT);

    ClassZBL* ZBLConnection() const { return m_connector.get(); }
    WebServers& webServers() const;

    // The two frames SetDateTimaAllWS sends for one moment; empty for a date
    // or time zone outside its range, which is never sent.
    static QString dateFrame(const QDate& d);
    static QString timeFrame(const QTime& t, int GMT);

signals:
    // A gateway of the registry came online; its counters are reset.
    void WSStatusOnLine(const QString& ServerIp, const QString& PwdOpen, bool Status);
    // A reply moved the forced update of a gateway on: its model came, or a
    // tagged reply of the system being asked.
    void ForcedUpdateReply(const QString& ServerIp, const QString& PwdOpen);

private:
    void ZBLConnection_RXOpenCmd(const QString& Tipo, const QString& RemoteHost,
                                 const QString& RemotePort, const QString& PwdOpen,
                                 const QString& BufferIN, const QString& TAG);
    void onGatewayLinkChanged(WebServer* record, bool wasOnline);

    Connector m_connector;
    bool m_settingClocks = false;
};
