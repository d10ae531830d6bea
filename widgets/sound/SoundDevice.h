#pragma once

#include "widgets/devices/DeviceFrame.h"

// What the amplifier and the sound source share on top of DeviceFrame: the
// flag that lets their commands out (the bus link runs and their gateway is
// online), the off state when the bus link stops, the unknown state when
// their gateway is lost, and the shorter forms of their state request.
class SoundDevice : public DeviceFrame
{
    Q_OBJECT

public:
    // True while commands go out: the bus link runs and the gateway is online.
    bool commandsEnabled() const { return m_online; }

    // The state request of the run mode's state walk, each kind its own.
    Q_INVOKABLE virtual void VerStato(bool& ActSendOpen, int& CounterStep, int& CounterOBJ) = 0;
    // Without counters; without arguments ActSendOpen counts as false.
    Q_INVOKABLE void VerStato(bool& ActSendOpen);
    Q_INVOKABLE void VerStato();

protected:
    SoundDevice(const FrameKind& kind, QWidget* parent);

    // The kind's own part of the bus link stopping and of the gateway lost,
    // before the off or the unknown picture is painted.
    virtual void linkStopped() {}
    virtual void gatewayLost() {}

    void onOnline(bool Status) override;
    void onGatewayState(int SystemAddress, const QString& RemoteHost, const QString& PwdOpen,
                        int StatusOnLine) override;

private:
    bool m_online = false;
};
