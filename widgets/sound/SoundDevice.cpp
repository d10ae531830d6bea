/*
 * Keeps the flag that lets commands out in step with the bus link and the gateway, paints the off
 * or unknown state when either is lost, and passes the shorter VerStato calls on to the kind's own
 * full form.
 */
#include "widgets/sound/SoundDevice.h"

SoundDevice::SoundDevice(const FrameKind& kind, QWidget* parent)
    : DeviceFrame(kind, OnlineEvent | ReceivedEvent | GatewayStateEvent, parent)
{
}

void SoundDevice::VerStato(bool& ActSendOpen)
{
    // Whatever the full form counts into these two is dropped on return.
    int step = 0, object = 0;
    VerStato(ActSendOpen, step, object);
}

void SoundDevice::VerStato()
{
    bool send = false;
    VerStato(send);
}

void SoundDevice::onOnline(bool Status)
{
    DeviceFrame::onOnline(Status);
    m_online = Status;
    if (Status)
        return;
    setShownBackColour(Silver);
    storeStatus(0);
    linkStopped();
    PaintStatusPicture(PictureOff());
}

void SoundDevice::onGatewayState(int SystemAddress, const QString& RemoteHost,
                                 const QString& PwdOpen, int StatusOnLine)
{
    if (!isOwnGateway(SystemAddress, RemoteHost, PwdOpen))
        return;
    m_online = StatusOnLine != 0;
    if (m_online)
        return;
    storeStatus(2);
    setShownBackColour(Red);
    gatewayLost();
    PaintStatusPicture(PictureUnknow());
}
