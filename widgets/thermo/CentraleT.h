#pragma once

#include "widgets/devices/DeviceFrame.h"
#include "widgets/thermo/ThermoFrames.h"

#include <QDateTime>
#include <QStringList>
#include <QVariant>
#include <QVector>

class QTimer;

// The central unit of a thermoregulation plant on a sheet. In run mode it
// keeps the unit's zone table (filled at run start from the master zone
// probes of its gateway), each zone's measured temperature, set points,
// offset and modes, the unit's operating state and its six flags; the
// thermoregulation console reads them and sends its commands through it. It
// shows nothing but its state picture: the link state of its gateway.
class CentraleT : public DeviceFrame
{
    Q_OBJECT
    Q_PROPERTY(quint32 MaskColor READ MaskColor WRITE setMaskColor)
    Q_PROPERTY(QString PictureGuasto READ PictureGuasto WRITE setPictureGuasto)
    Q_PROPERTY(int CounterStep MEMBER CounterStep)
    Q_PROPERTY(int CounterOBJ MEMBER CounterOBJ)
    Q_PROPERTY(bool Status_Fail READ Status_Fail)
    Q_PROPERTY(bool Status_Blocco_Remoto READ Status_Blocco_Remoto)
    Q_PROPERTY(bool Status_Probe_OFF READ Status_Probe_OFF)
    Q_PROPERTY(bool Status_Probe_AntiFreeze READ Status_Probe_AntiFreeze)
    Q_PROPERTY(bool Status_Probe_Manual READ Status_Probe_Manual)
    Q_PROPERTY(bool Status_Battery_KO READ Status_Battery_KO)

public:
    explicit CentraleT(QWidget* parent = nullptr);

    // The state-update sequencer's step counter (a negative value: the
    // requests go untagged) and object number, copied into the tags.
    int CounterStep = 0;
    int CounterOBJ = 0;

    // -- the zone table ----------------------------------------------------------
    // Adds a zone (once per number) when the table exists; always false.
    Q_INVOKABLE bool SetZona(int& ZAZB, QString& Description);
    // The table anew, with its placeholder only; the unit's state stays.
    Q_INVOKABLE QVariant DeleteALLZones();
    // Appends every zone from number 0 on to the two lists; true when one was.
    bool GetALLZone(QList<int>& ZAZB, QStringList& Description) const;
    // The values of one zone; false (nothing written) when it is not there.
    bool GetValZona(int ZAZB, double& T_Measure, double& T_SetPoint, double& T_SetPoint_OffSet,
                    int& T_Offset, int& T_Mode, int& T_Profile, bool& Valido,
                    QString& ZoneName) const;
    // The operating state, its parameter and the end of a programme.
    void GetStatusCentrale(int& Status, QVariant& Param_Status, QDateTime& Param_Date) const;
    const ThermoFrames::ZoneTable& zones() const { return m_zones; }

    bool Status_Fail() const { return m_flags[ThermoFrames::Failure]; }
    bool Status_Blocco_Remoto() const { return m_flags[ThermoFrames::RemoteLock]; }
    bool Status_Probe_OFF() const { return m_flags[ThermoFrames::ProbeOff]; }
    bool Status_Probe_AntiFreeze() const { return m_flags[ThermoFrames::ProbeAntiFreeze]; }
    bool Status_Probe_Manual() const { return m_flags[ThermoFrames::ProbeManual]; }
    bool Status_Battery_KO() const { return m_flags[ThermoFrames::BatteryKO]; }

    // -- commands (nothing while Status is 0) -----------------------------------------
    // Mode 0 automatic, 1 antifreeze, 2 thermal protection, 3 off, 4 manual at
    // Set_Temp (5 to 40 degrees), 5 protection.
    Q_INVOKABLE void SetZoneMode(int& ZAZB, int& Mode, double& Set_Temp);
    Q_INVOKABLE void SetAllZoneManual(double& Set_Temp);
    Q_INVOKABLE void UpdateAllZone();
    Q_INVOKABLE void UnLockZone(int& ZAZB);
    Q_INVOKABLE void VacationOFF();
    // Mode 0 the last programme, 1 heating, 2 air conditioning.
    Q_INVOKABLE void RunProgrammWeek(int& Mode, int& NumberPrg);
    Q_INVOKABLE void RunProgrammFestive(int& Mode, int& NumberPrg, QDateTime& EvenDate);
    Q_INVOKABLE void RunProgrammVacation(int& Mode, int& NumberPrg, QDateTime& EndDate);
    Q_INVOKABLE void RunScenario(int& Mode, int& NumberPrg);
    Q_INVOKABLE void SetCentralAntiFreeze();
    Q_INVOKABLE void SetCentralGeneralProtection();
    Q_INVOKABLE void SetCentralProtection();
    Q_INVOKABLE void SetCentralOFF();

    // -- state requests ---------------------------------------------------------------
    // On the local network and with ActSendOpen: the poll at once with
    // Immediate, else about 100 ms later. Each tagged request counts
    // CounterStep up first.
    Q_INVOKABLE void VerStato(bool& ActSendOpen, bool& Immediate, int& CounterStep,
                              int& CounterOBJ);
    Q_INVOKABLE void VerStato(bool& ActSendOpen, bool& Immediate);
    Q_INVOKABLE void VerStato(bool& ActSendOpen);
    Q_INVOKABLE void VerStato();
    // The poll: the unit's state, each zone's mode, the unit's date and time.
    void tmrSleep_Timer();
    QTimer* sleepTimer() const { return m_tmrSleep; }

    void InitProperties() override;
    void ReadProperties(const PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) const override;

protected:
    void onOnline(bool Status) override;
    void onReceived(const QString& Tipo, const QVector<BusFrame>& frames,
                    const QString& TAG) override;
    void onGatewayState(int SystemAddress, const QString& RemoteHost, const QString& PwdOpen,
                        int StatusOnLine) override;

private:
    void send(const QStringList& frames, int queue = 1);
    void showLinkState(int code, quint32 colour);
    void forgetUnitState();
    void setProfiles(int profile);
    void readUnitFrame(const QString& what, bool& stated, bool seen[]);
    void zoneFrame(const QString& what, const QString& where);
    void stateFrame(const QStringList& f);

    ThermoFrames::ZoneTable m_zones;
    int m_statusCentrale = 0;
    QVariant m_paramStatus;
    QDateTime m_paramDate;
    bool m_flags[ThermoFrames::FlagCount] = {};
    // An answer of the unit has listed a fault since the gateway was last
    // lost: its answers list the faults that stand.
    bool m_answersListFaults = false;
    QTimer* m_tmrSleep;
};
