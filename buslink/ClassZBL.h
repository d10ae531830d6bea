#pragma once

#include "buslink/BusFrame.h"
#include "buslink/FrameIndex.h"

#include <QHash>
#include <QMultiHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>
#include <memory>
#include <unordered_map>
#include <vector>

class frmServer;

// One received text of a host as the bus link hands it to a holder: the
// text as it came and the frames of it that may address the holder, in the
// order of the text (every frame for a holder that takes every frame or
// reads the raw text).
struct HostText
{
    const QString& Tipo;
    const QString& RemoteHost;
    const QString& RemotePort;
    const QString& PwdOpen;
    const QString& BufferIN;
    const QString& TAG;
    const QVector<BusFrame>& frames;
};

// A holder that takes the received texts of one host only.
class HostTextReceiver
{
public:
    virtual void receiveHostText(const HostText& text) = 0;
    // Which frames the holder takes; asked again after frameInterestChanged.
    virtual FrameInterest frameInterest() const { return FrameInterest::everyFrame(); }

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

    // The holders of one host: each received text (RXOpenCmd) is split into
    // its frames once and goes to the holders registered under its host
    // whose interest (HostTextReceiver::frameInterest) a frame of it may
    // meet, in the order they registered, so a large plant does not have
    // every widget look at every frame. object is the receiver's own
    // QObject; a destroyed one drops out.
    void addHostReceiver(const QString& host, QObject* object, HostTextReceiver* receiver);
    void removeHostReceiver(const QString& host, QObject* object);
    // The holder's interest changed (its address did): the holders of that
    // host are indexed again before their next text.
    void frameInterestChanged(const QString& host, QObject* object);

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
        FrameInterest interest = FrameInterest::everyFrame();
        bool interestKnown = false; // asked at the next indexing
        bool removed = false;
    };
    // The holders of one host in registration order and their index. A
    // holder removed is only marked, and dropped when no text is being
    // handed out, so positions stay valid during a dispatch.
    struct HostHolders
    {
        std::vector<std::unique_ptr<HostHolder>> holders;
        QMultiHash<const QObject*, HostHolder*> byObject;
        std::shared_ptr<const FrameIndex> index;
        bool dirty = true;
        int removedCount = 0;
    };
    void reindex(HostHolders& h);
    void dropRemoved(HostHolders& h);
    std::unordered_map<QString, std::unique_ptr<HostHolders>> m_byHost;
    int m_dispatching = 0;
    bool m_hostDispatchConnected = false;

    std::shared_ptr<WebServers> m_registry;
    QPointer<frmServer> m_server;
    int m_tipoMedia = MediumLan;
};
