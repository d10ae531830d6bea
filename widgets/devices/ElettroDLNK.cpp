#include "widgets/devices/ElettroDLNK.h"

#include "buslink/ClassZBL.h"
#include "buslink/WebServer.h"
#include "widgets/devices/LoadFrames.h"

namespace {

const DeviceFrame::FrameKind kKind{"ServerIP", "//synoptic/electric_load", "ELECTRIC_LOAD",
                                   "Carico", 3, false, false, false};


bool onLan(const ClassZBL* link)
{
    return link && link->TipoMedia() == ClassZBL::MediumLan;
}

} // namespace

ElettroDLNK::ElettroDLNK(QWidget* parent)
    : DeviceFrame(kKind, OnlineEvent | ReceivedEvent | GatewayStateEvent, parent),
      m_where(LoadFrames::whereOf(m_addCarico))
{
    Layout();
}

void ElettroDLNK::setADDCarico(int v)
{
    if (v < 1 || v > 8)
        return;
    m_addCarico = v;
    m_where = LoadFrames::whereOf(v);
    notifyChanged(QStringLiteral("ADDCarico"));
}

// --- store ---------------------------------------------------------------------

void ElettroDLNK::InitProperties()
{
    resetFrameFields();
    m_addCarico = 1;
    m_where = LoadFrames::whereOf(1);
    Layout();
}

void ElettroDLNK::ReadProperties(const PropertyBag& bag)
{
    ReadingStore reading(*this);
    for (FrameKey k : {KeyServerIp, KeyPwdOpen, KeyEtichetta})
        readFrameKey(bag, k);
    // As stored: a project's number is kept even outside 1 to 8.
    m_addCarico = bag.readInt(QStringLiteral("ADDCarico"), 1);
    m_where = LoadFrames::whereOf(m_addCarico);
    for (FrameKey k : {KeyTagString, KeyTipoIMM, KeyMaskColor, KeyInvisibleRunTime,
                       KeyAddressMode, KeySystemAddress})
        readFrameKey(bag, k);
    LoadSkin();
}

void ElettroDLNK::WriteProperties(PropertyBag& bag) const
{
    for (FrameKey k : {KeyServerIp, KeyPwdOpen, KeyEtichetta})
        writeFrameKey(bag, k);
    bag.writeInt(QStringLiteral("ADDCarico"), m_addCarico, 1);
    for (FrameKey k : {KeyTagString, KeyTipoIMM, KeyMaskColor, KeyInvisibleRunTime,
                       KeyAddressMode, KeySystemAddress})
        writeFrameKey(bag, k);
}

// --- run mode ------------------------------------------------------------------

void ElettroDLNK::Forza()
{
    const WebServers* servers = gatewayRegistry();
    if (!onLan(ZBLConnection()) || !servers || servers->Count() == 0)
        return;
    sendFrame(LoadFrames::forceFrame(m_addCarico), LoadFrames::CommandQueue);
}

void ElettroDLNK::showUnknown()
{
    setShownBackColour(Red);
    m_lcStatus = 3;
    PaintStatusPicture(PictureUnknow());
    storeStatus(3);
}

void ElettroDLNK::VerStato(int TipoMedia, bool ActSendOpen, int& CounterStep)
{
    if (TipoMedia != ClassZBL::MediumLan)
        return;
    showUnknown();
    if (!ActSendOpen)
        return;
    QString tag;
    if (CounterStep >= 0)
        tag = LoadFrames::stateRequestTag(++CounterStep);
    sendFrame(LoadFrames::stateRequest(), LoadFrames::StateRequestQueue, tag);
}

void ElettroDLNK::VerStato(int TipoMedia, bool ActSendOpen)
{
    int step = 0;
    VerStato(TipoMedia, ActSendOpen, step);
}

void ElettroDLNK::onReceived(const QString&, const QVector<BusFrame>& frames, const QString&)
{
    if (Disabled)
        return;
    for (const BusFrame& f : frames) {
        LoadFrames::LoadState s;
        if (!LoadFrames::stateOf(f, m_where, s))
            continue;
        m_lcStatus = s.lcStatus;
        if (Status() != s.Status) {
            storeStatus(s.Status);
            emit ChangeStato(s.Status);
        }
        paintState();
    }
}

void ElettroDLNK::onGatewayState(int SystemAddress, const QString& RemoteHost,
                                 const QString& PwdOpen, int StatusOnLine)
{
    if (!isOwnGateway(SystemAddress, RemoteHost, PwdOpen))
        return;
    if (StatusOnLine == 0) {
        showUnknown();
        return;
    }
    setShownBackColour(Green);
    if (m_lcStatus == 0 || m_lcStatus == 1) {
        storeStatus(m_lcStatus == 0 ? 1 : 2);
        paintState();
    }
}

void ElettroDLNK::onOnline(bool Status)
{
    DeviceFrame::onOnline(Status);
    if (Status) {
        if (!onLan(ZBLConnection()))
            setShownBackColour(Green);
        storeStatus(0);
        return;
    }
    setShownBackColour(Red);
    ID_EVENTO.clear();
    storeStatus(0);
    m_lcStatus = 0;
    PaintStatusPicture(PictureOff());
}
