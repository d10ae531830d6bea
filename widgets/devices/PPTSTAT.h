#pragma once

#include "widgets/devices/DeviceFrame.h"

#include <QDateTime>
#include <QVariant>

// One contact of a dry-contact interface (WHO 25), identified within its
// gateway by NumContact. In run mode it asks for its state, shows ON or
// OFF from the frames that come back, writes each state to the activity log
// and raises an alarm when the contact goes to a state the user chose.
class PPTSTAT : public DeviceFrame
{
    Q_OBJECT
    Q_PROPERTY(int NumContact READ NumContact WRITE setNumContact)
    Q_PROPERTY(bool AllarmON READ AllarmON WRITE setAllarmON)
    Q_PROPERTY(bool AllarmOFF READ AllarmOFF WRITE setAllarmOFF)
    // Set only by the frames and the link; writing it by name is refused.
    Q_PROPERTY(bool IsAllarmed READ IsAllarmed)
    Q_PROPERTY(QString ID_EVENTO READ ID_EVENTO WRITE setID_EVENTO)
    Q_PROPERTY(int ALLARM_IN_ACTION MEMBER ALLARM_IN_ACTION)

public:
    // State codes.
    enum
    {
        Off = 0,
        On = 1,
        Unknown = 2,
    };
    // Alarm codes: 50 the ON alarm, 51 the OFF alarm; their ends 60 and 61.
    enum
    {
        AlarmOn = 50,
        AlarmOff = 51,
    };

    // The code of the alarm open now; 0 when none is.
    int ALLARM_IN_ACTION = 0;

    explicit PPTSTAT(QWidget* parent = nullptr);

    int NumContact() const { return m_numContact; }
    // Only 0 to 255 is stored; another value is ignored.
    void setNumContact(int v);
    bool AllarmON() const { return m_allarmOn; }
    void setAllarmON(bool v);
    bool AllarmOFF() const { return m_allarmOff; }
    void setAllarmOFF(bool v);
    bool IsAllarmed() const { return m_isAllarmed; }
    QString ID_EVENTO() const { return m_idEvento; }
    void setID_EVENTO(const QString& v);

    // The state request of the state-update sequencer (only on the local
    // network): shows the unknown state and, unless a twin asks for the
    // device, when ActSendOpen sends "*#25*3<n>##" on queue 3 with the tag
    // "ILL,<CounterStep>,<CounterOBJ>" after counting CounterStep up by one.
    Q_INVOKABLE void VerStato(bool& ActSendOpen, int& CounterStep, int& CounterOBJ);
    Q_INVOKABLE void VerStato(bool& ActSendOpen);
    Q_INVOKABLE void VerStato();

    // The tag of the last state request sent.
    QString requestTag() const { return m_requestTag; }

    void InitProperties() override;
    void ReadProperties(const PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) const override;

signals:
    // Action -1: the alarm CodeAllarm begins; 0: it ends. PwdOpen is the
    // one the frame came with; ParamAll the contact number.
    void RaiseAllarm(const QDateTime& DateALL, const QString& ServerIp, const QString& PwdOpen,
                     int Action, int CodeAllarm, const QVariant& ParamAll,
                     const QString& DescriAllarm);

protected:
    void onOnline(bool Status) override;
    void onReceivedFrom(const QString& Tipo, const QString& RemotePort, const QString& PwdOpen,
                        const QVector<BusFrame>& frames, const QString& TAG) override;
    void onGatewayState(int SystemAddress, const QString& RemoteHost, const QString& PwdOpen,
                        int StatusOnLine) override;

private:
    void enter(int state);
    void alarmStep(bool on, const QString& PwdOpen);
    void raise(int Action, int code, int textId, const QString& PwdOpen);

    int m_numContact = 0;
    QString m_where; // of m_numContact, compared with every frame
    bool m_allarmOn = false, m_allarmOff = false;
    bool m_isAllarmed = false;
    QString m_idEvento;
    QString m_requestTag;
};
