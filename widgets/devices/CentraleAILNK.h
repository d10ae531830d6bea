#pragma once

#include "widgets/devices/AlarmUnitState.h"
#include "widgets/devices/DeviceFrame.h"

#include <QDateTime>
#include <QStringList>
#include <QVariant>

class AlarmIcon;

// One burglar-alarm central unit, reached through one gateway. In run mode
// it decodes the frames of its family (WHO 5) into public flags and three
// tables (partitions, zones in alarm, auxiliary channels), shows engaged,
// not engaged or unknown, blinks its alarm icon while an alarm lasts (the
// main window's alarm timer calls Flash) and raises one alarm/log event per
// change, which the sheet writes to the event log.
class CentraleAILNK : public DeviceFrame
{
    Q_OBJECT
    Q_PROPERTY(int ADDTelecamera READ ADDTelecamera WRITE setADDTelecamera)
    Q_PROPERTY(quint32 MaskColor READ MaskColor WRITE setMaskColor)
    Q_PROPERTY(int lcImpAttivo READ lcImpAttivo WRITE setlcImpAttivo)
    Q_PROPERTY(int lcInserito READ lcInserito WRITE setlcInserito)
    Q_PROPERTY(int lcBattKO READ lcBattKO WRITE setlcBattKO)
    Q_PROPERTY(int lcRete READ lcRete WRITE setlcRete)
    Q_PROPERTY(int lcAllInt READ lcAllInt WRITE setlcAllInt)
    Q_PROPERTY(int lcAll24h READ lcAll24h WRITE setlcAll24h)
    Q_PROPERTY(int lcAntipanico READ lcAntipanico WRITE setlcAntipanico)
    Q_PROPERTY(int lcZonaIns READ lcZonaIns WRITE setlcZonaIns)
    Q_PROPERTY(int lcZonaCentrale READ lcZonaCentrale WRITE setlcZonaCentrale)
    Q_PROPERTY(bool IsAllarmed READ IsAllarmed WRITE setIsAllarmed)
    Q_PROPERTY(bool Disabled MEMBER Disabled)
    Q_PROPERTY(QString ID_EVENTO_BATTERIA MEMBER ID_EVENTO_BATTERIA)
    Q_PROPERTY(QString ID_EVENTO_RETE MEMBER ID_EVENTO_RETE)
    Q_PROPERTY(QStringList ID_EVENTO_ALLARME_INT MEMBER ID_EVENTO_ALLARME_INT)
    Q_PROPERTY(QStringList ID_EVENTO_ALLARME_24H MEMBER ID_EVENTO_ALLARME_24H)
    Q_PROPERTY(QStringList ID_EVENTO_ANTIPANIC MEMBER ID_EVENTO_ANTIPANIC)
    Q_PROPERTY(QStringList ID_EVENTO_AUX MEMBER ID_EVENTO_AUX)

public:
    explicit CentraleAILNK(QWidget* parent = nullptr);

    // Set by the anti-theft console: while true no event is raised (the
    // frames are still decoded).
    bool Disabled = false;
    // Identifiers of the records the sheet holds open, "" when none.
    QString ID_EVENTO_BATTERIA;
    QString ID_EVENTO_RETE;
    // Tables of record identifiers by MARKER; empty until the first reset,
    // then indexed 0 to 12 (intrusion, 24 hours) or 1 to 9 (anti-panic,
    // auxiliary channels; entry 0 unused).
    QStringList ID_EVENTO_ALLARME_INT;
    QStringList ID_EVENTO_ALLARME_24H;
    QStringList ID_EVENTO_ANTIPANIC;
    QStringList ID_EVENTO_AUX;

    // The unit's number, 0 to 99; another value is ignored.
    int ADDTelecamera() const { return m_address; }
    void setADDTelecamera(int v);

    int lcImpAttivo() const { return m_unit.lcImpAttivo; }
    void setlcImpAttivo(int v) { m_unit.lcImpAttivo = v; }
    int lcInserito() const { return m_unit.lcInserito; }
    void setlcInserito(int v) { m_unit.lcInserito = v; }
    int lcBattKO() const { return m_unit.lcBattKO; }
    void setlcBattKO(int v) { m_unit.lcBattKO = v; }
    int lcRete() const { return m_unit.lcRete; }
    void setlcRete(int v) { m_unit.lcRete = v; }
    int lcAllInt() const { return m_unit.lcAllInt; }
    void setlcAllInt(int v) { m_unit.lcAllInt = v; }
    int lcAll24h() const { return m_unit.lcAll24h; }
    void setlcAll24h(int v) { m_unit.lcAll24h = v; }
    int lcAntipanico() const { return m_unit.lcAntipanico; }
    void setlcAntipanico(int v) { m_unit.lcAntipanico = v; }
    int lcZonaIns() const { return m_unit.lcZonaIns; }
    void setlcZonaIns(int v) { m_unit.lcZonaIns = v; }
    int lcZonaCentrale() const { return m_unit.lcZonaCentrale; }
    void setlcZonaCentrale(int v) { m_unit.lcZonaCentrale = v; }
    bool IsAllarmed() const { return m_unit.IsAllarmed; }
    void setIsAllarmed(bool v) { m_unit.IsAllarmed = v; }

    // The state request, only on the local network (TipoMedia 2) and with
    // ActSendOpen: "*#5##" on queue 3, tagged "AI,<n>" with CounterStep
    // counted up to n when it is 0 or more, untagged when it is negative.
    Q_INVOKABLE void VerStato(int& TipoMedia, bool& ActSendOpen, int& CounterStep);
    Q_INVOKABLE void VerStato(int& TipoMedia, bool& ActSendOpen);
    Q_INVOKABLE void VerStato(int& TipoMedia);

    // Copies of the partition (8), zone (8) and auxiliary (9) tables, from
    // number 1 on, each entry 1 when set.
    Q_INVOKABLE void GetParz(QVariant& DataOut) const;
    Q_INVOKABLE void GetZoneAll(QVariant& DataOut) const;
    Q_INVOKABLE void GetAux(QVariant& DataOut) const;

    // Shows or hides the alarm icon.
    Q_INVOKABLE void Flash(bool Action);

    AlarmIcon* alarmIcon() const { return m_icon; }
    const AlarmUnitState::Unit& unitState() const { return m_unit; }

    void InitProperties() override;
    void ReadProperties(const PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) const override;

signals:
    // Action -1: the event opens an alarm. MARKER: the zone, channel or
    // input (12 the whole unit, -1 the connection).
    void RaiseAllarm(const QDateTime& DateALL, const QString& ServerIp, const QString& PwdOpen,
                     int Action, int CodeAllarm, const QVariant& ParamAll,
                     const QString& DescriAllarm, int MARKER);

protected:
    void onOnline(bool Status) override;
    void onGatewayState(int SystemAddress, const QString& RemoteHost, const QString& PwdOpen,
                        int StatusOnLine) override;
    void layoutExtras() override;
    void setSkinExtra(const SkinProp& prop) override;
    void forgetSkin() override;
    // The alarm icon stays whole while shown, also beyond the picture.
    QRegion shownBesidePicture() const override;

private:
    // Every text of the unit's gateway, frames or not: a text without a
    // frame may still end the blinking.
    void receiveHostText(const HostText& text) override;
    FrameInterest frameInterest() const override { return FrameInterest::everyText(); }
    void AddEvent(const AlarmUnitState::Event& event);
    void linkLost(bool busLinkDown);
    void layoutIcon();
    void iconChanged();

    AlarmUnitState::Unit m_unit;
    int m_address = 0;
    AlarmIcon* m_icon = nullptr;
    // The alarm icon's centre and size in percent of the widget, from the skin.
    int m_iconLeft = 0, m_iconTop = 0, m_iconWidth = 0, m_iconHeight = 0;
};
