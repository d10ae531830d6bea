#pragma once

#include "widgets/devices/DeviceFrame.h"

#include <QDateTime>
#include <QVariant>

// A controlled load of the load-control family on a sheet: shows whether the
// load is detached, active or forced from the frames of its gateway, tells
// the page of every change (the page logs a detached load as an alarm), and
// forces the load for the load console.
class ElettroDLNK : public DeviceFrame
{
    Q_OBJECT
    Q_PROPERTY(quint32 MaskColor READ MaskColor WRITE setMaskColor)
    Q_PROPERTY(int ADDCarico READ ADDCarico WRITE setADDCarico)
    Q_PROPERTY(int lcStatus READ lcStatus)
    Q_PROPERTY(bool Disabled MEMBER Disabled)
    Q_PROPERTY(QString ID_EVENTO MEMBER ID_EVENTO)

public:
    explicit ElettroDLNK(QWidget* parent = nullptr);

    // While true received frames are ignored (set by the run start and the
    // load console).
    bool Disabled = false;
    // The open alarm record of this load, kept by the page.
    QString ID_EVENTO;

    // The load's number, 1 to 8; other values are refused silently.
    int ADDCarico() const { return m_addCarico; }
    void setADDCarico(int v);
    // 0 detached, 1 active, 3 unknown.
    int lcStatus() const { return m_lcStatus; }

    // Forces the load, on the local network while a gateway is registered;
    // the new state comes back as a frame.
    Q_INVOKABLE void Forza();
    // On the local network (TipoMedia 2): shows the state unknown and, with
    // ActSendOpen, asks the gateway for the loads' states, tagged with the
    // step counter after counting it up (untagged, the counter left, when
    // it is negative).
    Q_INVOKABLE void VerStato(int TipoMedia, bool ActSendOpen, int& CounterStep);
    Q_INVOKABLE void VerStato(int TipoMedia, bool ActSendOpen = false);

    void InitProperties() override;
    void ReadProperties(const PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) const override;

signals:
    // Every change of Status by a frame, with the new code.
    void ChangeStato(int STATUSIn);
    // Declared for the page, which follows it on every kind; the load never
    // raises it (its alarms go through ChangeStato).
    void RaiseAllarm(const QDateTime& DateALL, const QString& ServerIp, const QString& PwdOpen,
                     int Action, int CodeAllarm, const QVariant& ParamAll,
                     const QString& DescriAllarm);

protected:
    int pictureState() const override { return m_lcStatus; }
    void onOnline(bool Status) override;
    void onReceived(const QString& Tipo, const QVector<BusFrame>& frames,
                    const QString& TAG) override;
    void onGatewayState(int SystemAddress, const QString& RemoteHost, const QString& PwdOpen,
                        int StatusOnLine) override;

private:
    void showUnknown();
    int m_addCarico = 1;
    QString m_where; // of m_addCarico, for the frames of every text
    int m_lcStatus = 0;
};
