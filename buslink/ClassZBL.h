#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>
#include <memory>

class frmServer;

// A holder that takes the received texts of one host only.
class HostTextReceiver
{
public:
    virtual void receiveHostText(const QString& Tipo, const QString& RemoteHost, const QString& RemotePort,
                                 const QString& PwdOpen, const QString& BufferIN, const QString& TAG) = 0;

protected:
    ~HostTextReceiver() = default;
};
class WebServer;
class WebServers;

// The one bus link of the program. It owns the gateway registry and the
// hidden service window with the driver instances, sends frames for every
// holder and raises the link's events to all of them, on the GUI thread.
class ClassZBL : public QObject, public std::enable_shared_from_this<ClassZBL>
{
    Q_OBJECT
    Q_PROPERTY(QString Version READ Version)
    Q_PROPERTY(int TipoMedia READ TipoMedia)
public:
    // Link media.
    static constexpr int MediumSerial = 1;
    static constexpr int MediumLan = 2;

    ClassZBL();
    ~ClassZBL() override;

    // Hands the frames to the instance of that host and password (the port
    // is not used): 0, or -100 while the bus service is stopped. Queue 0 is
    // sent as queue 1, and NumQueue then holds 1.
    int SendOpenCmd(const QString& ServerIp, const QString& PortIp, const QString& PwdOpen,
                    const QString& OpenCMD, int& NumQueue);
    // The same; the tag comes back with the reply in RXOpenCmd.
    int SendOpenCmdTAG(const QString& ServerIp, const QString& PortIp, const QString& PwdOpen,
                       const QString& OpenCMD, int& NumQueue, const QString& TAG);

    // "major.minor.revision"
    QString Version() const;
    int TipoMedia() const { return m_tipoMedia; }
    void setTipoMedia(int medium) { m_tipoMedia = medium; }

    // The bus service. Start announces every gateway offline, starts its
    // instance and raises Online(true); on a medium other than the local
    // network no instance is loaded and sends stay refused. Stop closes
    // every instance and raises Online(false).
    bool StartBusService();
    void StopBusService();
    bool isServiceActive() const;

    // The holders of one host: each received text (RXOpenCmd) goes to the
    // holders registered under its host, in the order they registered, so a
    // large plant does not have every widget look at every gateway's texts.
    // object is the receiver's own QObject; a destroyed one drops out.
    void addHostReceiver(const QString& host, QObject* object, HostTextReceiver* receiver);
    void removeHostReceiver(const QString& host, QObject* object);

    frmServer* server() const;
    const std::shared_ptr<WebServers>& webServers() const { return m_registry; }

signals:
    void Online(bool Status);
    void RXOpenCmd(const QString& Tipo, const QString& RemoteHost, const QString& RemotePort,
                   const QString& PwdOpen, const QString& BufferIN, const QString& TAG);
    void UpdWSStato(int SystemAddress, const QString& RemoteHost, const QString& PwdOpen,
                    int StatusOnLine);
    void ErrorOpen(short CodeErr, const QString& ParamError, const QString& ServerIp,
                   const QString& PwdOpen);
    void Error(short CodeErr, const QString& MsgErr);
    // A registry record's link changed (its IsOnLine is already written);
    // raised before UpdWSStato.
    void GatewayLinkChanged(WebServer* record, bool wasOnline);

private:
    void onDriverLinkState(const QString& host, const QString& pwd, int state);
    void dispatchToHost(const QString& Tipo, const QString& RemoteHost, const QString& RemotePort,
                        const QString& PwdOpen, const QString& BufferIN, const QString& TAG);

    struct HostHolder
    {
        QPointer<QObject> object;
        HostTextReceiver* receiver;
    };
    QHash<QString, QVector<HostHolder>> m_byHost;
    bool m_hostDispatchConnected = false;

    std::shared_ptr<WebServers> m_registry;
    QPointer<frmServer> m_server;
    int m_tipoMedia = MediumLan;
};
