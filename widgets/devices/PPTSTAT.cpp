#include "widgets/devices/PPTSTAT.h"

#include "app/Helpers.h"
#include "app/Texts.h"
#include "buslink/ClassZBL.h"
#include "platform/WinColor.h"
#include "widgets/devices/ContactState.h"
#include "widgets/lighting/AlarmStep.h"

namespace {

const DeviceFrame::FrameKind kContact{
    "ServerIP", "//synoptic/contact", "", "PPTSTAT", PPTSTAT::Unknown, true, true, false};

constexpr int kTextOn = 876;
constexpr int kTextOff = 877;

} // namespace

PPTSTAT::PPTSTAT(QWidget* parent)
    : DeviceFrame(kContact, OnlineEvent | ReceivedEvent | GatewayStateEvent, parent)
{
    // The skin gives this kind no see-through colour: its pictures use the
    // skins' magenta.
    setStatePictureMask(WinColor::Magenta);
    storeStatus(Off);
    m_where = ContactState::where(m_numContact);
    Layout();
}

void PPTSTAT::setNumContact(int v)
{
    if (!ContactState::isContactNumber(v))
        return;
    m_numContact = v;
    m_where = ContactState::where(v);
    notifyChanged(QStringLiteral("NumContact"));
}

void PPTSTAT::setAllarmON(bool v)
{
    m_allarmOn = v;
    notifyChanged(QStringLiteral("AllarmON"));
}

void PPTSTAT::setAllarmOFF(bool v)
{
    m_allarmOff = v;
    notifyChanged(QStringLiteral("AllarmOFF"));
}

void PPTSTAT::setID_EVENTO(const QString& v)
{
    m_idEvento = v;
    notifyChanged(QStringLiteral("ID_EVENTO"));
}

// --- state request -------------------------------------------------------------

void PPTSTAT::VerStato(bool& ActSendOpen, int& CounterStep, int& CounterOBJ)
{
    ClassZBL* link = ZBLConnection();
    if (!link || link->TipoMedia() != 2)
        return;
    storeStatus(Unknown);
    paintState();
    if (IsMasterAllarm == 1 || !ActSendOpen)
        return; // a twin asks for the device
    ++CounterStep;
    m_requestTag = ContactState::requestTag(CounterStep, CounterOBJ);
    sendFrame(ContactState::requestFrame(m_numContact), 3, m_requestTag);
}

void PPTSTAT::VerStato(bool& ActSendOpen)
{
    int step = 0, object = 0;
    VerStato(ActSendOpen, step, object);
}

void PPTSTAT::VerStato()
{
    bool send = false;
    VerStato(send);
}

// --- store ---------------------------------------------------------------------

void PPTSTAT::InitProperties()
{
    resetFrameFields();
    setStatePictureMask(WinColor::Magenta);
    m_numContact = 0;
    m_where = ContactState::where(0);
    m_allarmOn = m_allarmOff = m_isAllarmed = false;
    m_idEvento.clear();
    Layout();
}

void PPTSTAT::ReadProperties(const PropertyBag& bag)
{
    ReadingStore reading(*this);
    readFrameKey(bag, KeyServerIp);
    readFrameKey(bag, KeyPwdOpen);
    readFrameKey(bag, KeyEtichetta);
    // As stored: a number outside 0 to 255 is kept.
    m_numContact = bag.readInt(QStringLiteral("NumContact"), 0);
    m_where = ContactState::where(m_numContact);
    readFrameKey(bag, KeyTipoIMM);
    readFrameKey(bag, KeyTagString);
    readFrameKey(bag, KeyInvisibleRunTime);
    m_allarmOn = bag.readBool(QStringLiteral("AllarmON"), false);
    m_allarmOff = bag.readBool(QStringLiteral("AllarmOFF"), false);
    m_isAllarmed = bag.readBool(QStringLiteral("IsAllarmed"), false);
    m_idEvento = bag.read(QStringLiteral("ID_EVENTO"));
    readFrameKey(bag, KeyAddressMode);
    readFrameKey(bag, KeySystemAddress);
    LoadSkin();
}

void PPTSTAT::WriteProperties(PropertyBag& bag) const
{
    writeFrameKey(bag, KeyServerIp);
    writeFrameKey(bag, KeyPwdOpen);
    writeFrameKey(bag, KeyEtichetta);
    bag.writeInt(QStringLiteral("NumContact"), m_numContact, 0);
    writeFrameKey(bag, KeyTagString);
    writeFrameKey(bag, KeyTipoIMM);
    writeFrameKey(bag, KeyInvisibleRunTime);
    bag.writeBool(QStringLiteral("AllarmON"), m_allarmOn, false);
    bag.writeBool(QStringLiteral("AllarmOFF"), m_allarmOff, false);
    bag.writeBool(QStringLiteral("IsAllarmed"), m_isAllarmed, false);
    bag.write(QStringLiteral("ID_EVENTO"), m_idEvento);
    writeFrameKey(bag, KeyAddressMode);
    writeFrameKey(bag, KeySystemAddress);
}

// --- frames and link -----------------------------------------------------------

void PPTSTAT::enter(int state)
{
    storeStatus(state);
    const QStringList line = ContactState::activityLine(state, ServerIp(), m_numContact);
    if (!line.isEmpty())
        WriteActivityLog(line[0], line[1], line[2], line[3], line[4], line[5], line[6], line[7],
                         line[8], line[9]);
    setShownBackColour(Green);
    paintState();
}

void PPTSTAT::onReceivedFrom(const QString&, const QString&, const QString& PwdOpen,
                             const QVector<BusFrame>& frames, const QString&)
{
    for (const BusFrame& f : frames) {
        const ContactState::FrameReading r = ContactState::read(f, m_where);
        if (r.state == ContactState::Reading::None)
            continue;
        const bool on = r.state == ContactState::Reading::On;
        enter(on ? On : Off);
        if (r.alarmMark && IsMasterAllarm == -1 && isOnline())
            alarmStep(on, PwdOpen);
    }
}

void PPTSTAT::alarmStep(bool on, const QString& PwdOpen)
{
    // The contact's alarms follow those of a light switched on and off.
    const AlarmStep s =
        actuatorAlarmStep(on ? 1 : 2, m_allarmOn, m_allarmOff, false, ALLARM_IN_ACTION);
    const int textId = on ? kTextOn : kTextOff;
    if (s.closeCode != 0) {
        raise(0, s.closeCode, textId, PwdOpen);
        ALLARM_IN_ACTION = 0;
    }
    if (s.openCode != 0) {
        m_isAllarmed = true;
        ALLARM_IN_ACTION = s.openCode;
        raise(-1, s.openCode, textId, PwdOpen);
    } else {
        m_isAllarmed = false;
    }
}

void PPTSTAT::raise(int Action, int code, int textId, const QString& PwdOpen)
{
    emit RaiseAllarm(QDateTime::currentDateTime(), ServerIp(), PwdOpen, Action, code,
                     QVariant(m_numContact), GetResString(textId));
}

void PPTSTAT::onOnline(bool Status)
{
    DeviceFrame::onOnline(Status);
    if (Status)
        return; // the state comes from the state-update sequencer
    // An open alarm is forgotten without an end: the sheet closes its record
    // when the link goes down.
    setShownBackColour(Silver);
    storeStatus(Off);
    paintState();
    ALLARM_IN_ACTION = 0;
    m_idEvento.clear();
    m_isAllarmed = false;
}

void PPTSTAT::onGatewayState(int SystemAddress, const QString& RemoteHost, const QString& PwdOpen,
                             int StatusOnLine)
{
    if (StatusOnLine != 0 || !isOwnGateway(SystemAddress, RemoteHost, PwdOpen))
        return;
    storeStatus(Unknown);
    setShownBackColour(Red);
    paintState();
}
