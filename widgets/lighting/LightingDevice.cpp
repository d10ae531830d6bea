#include "widgets/lighting/LightingDevice.h"

#include "app/Helpers.h"
#include "app/Texts.h"
#include "buslink/ClassZBL.h"
#include "platform/MouseCodes.h"
#include "platform/TextNumber.h"
#include "widgets/common/GatewayAddress.h"
#include "widgets/lighting/LightingFrames.h"

#include <QMouseEvent>
#include <cmath>

LightingDevice::LightingDevice(int initialState, QWidget* parent)
    : DeviceWidget(QStringLiteral("ServerIp"), OnlineEvent | ReceivedEvent | GatewayStateEvent,
                   parent),
      m_portIp(GatewayAddress::defaultPort()), m_status(initialState)
{
    connect(this, &DeviceWidget::MouseMove, this, &LightingDevice::AttMouseMove);
    connect(this, &DeviceWidget::MouseUp, this, &LightingDevice::AttMouseUP);
}

// --- gateway and address ---------------------------------------------------

void LightingDevice::setPortIp(const QString& v)
{
    const QString port = GatewayAddress::normalisedPort(v);
    if (port.isEmpty())
        return;
    setPlain(m_portIp, port, "PortIp");
}

void LightingDevice::setLivelloZBL(int v)
{
    setPlain(m_address.LivelloZBL, v, "LIVELLO");
    frameInterestChanged();
}
void LightingDevice::setAddInterFaceZBL(int v)
{
    setPlain(m_address.AddInterFaceZBL, v, "ADDINTERFACCIA");
    frameInterestChanged();
}

QString LightingDevice::Version() const
{
    return ZBLConnection() ? ZBLConnection()->Version() : QString();
}

void LightingDevice::setConfiguratore_A(int v)
{
    setPlain(m_address.A, v, "Configuratore_A");
    frameInterestChanged();
}
void LightingDevice::setConfiguratore_PL(int v)
{
    setPlain(m_address.PL, v, "Configuratore_PL");
    frameInterestChanged();
}
void LightingDevice::setConfiguratore_M(int v)
{
    setPlain(m_address.M, v, "Configuratore_M");
    frameInterestChanged();
}
void LightingDevice::setConfiguratore_G1(int v)
{
    setPlain(m_g1, v, "Configuratore_G1");
}
void LightingDevice::setConfiguratore_G2(int v)
{
    setPlain(m_g2, v, "Configuratore_G2");
}
void LightingDevice::setConfiguratore_G3(int v)
{
    setPlain(m_g3, v, "Configuratore_G3");
}
void LightingDevice::setGruppi(const QString& v)
{
    setPlain(m_address.Gruppi, v, "Gruppi");
    frameInterestChanged();
}

void LightingDevice::setAzionabile(bool v)
{
    setPlain(m_azionabile, v, "Azionabile");
}
void LightingDevice::setMonoDirezionale(bool v)
{
    setPlain(m_monoDirezionale, v, "MonoDirezionale");
}
void LightingDevice::setAllarmGUASTO(bool v)
{
    setPlain(m_allarmGuasto, v, "AllarmGUASTO");
}

void LightingDevice::setPictureFile(QString& field, const QString& v, const char* key)
{
    setPlain(field, v, key);
    Layout();
}

void LightingDevice::setPictureUnknow(const QString& v)
{
    setPictureFile(m_pictureUnknow, v, "PictureUnknow");
}
void LightingDevice::setPictureGuasto(const QString& v)
{
    setPictureFile(m_pictureGuasto, v, "PictureGuasto");
}

void LightingDevice::setTipoIMM(int v)
{
    setPlain(m_tipoIMM, v, "TipoIMM");
    Layout();
}

void LightingDevice::setMaskColor(quint32 v)
{
    paintHeldLayout(); // painted with the colour it was laid out with
    setStatePictureMask(v);
    notifyChanged(QStringLiteral("MaskColor"));
    Layout();
}

void LightingDevice::setID_EVENTO(const QString& v)
{
    setPlain(m_idEvento, v, "ID_EVENTO");
}

void LightingDevice::setMousePointer(int v)
{
    m_mousePointer = v;
    MouseCodes::applyPointer(this, v);
    notifyChanged(QStringLiteral("MousePointer"));
}

int LightingDevice::skinNumber(const QVariant& value)
{
    // Halves go to the even neighbour, as the skin's numbers always did.
    return int(std::nearbyint(TextNumber::leadingNumber(value.toString())));
}

FrameInterest LightingDevice::frameInterest() const
{
    // Both families take the frames of a local bus only on their own, and
    // on a local bus frames without extension only for the general address
    // and groups: the bus link hands them the frames of their bus alone.
    return FrameMatch::interestOf(m_address, frameFamily())
        .onBus(m_address.LivelloZBL, m_address.AddInterFaceZBL);
}

// --- store -----------------------------------------------------------------

void LightingDevice::resetCommonFields()
{
    m_versionText.clear();
    m_address = FrameMatch::DeviceAddress();
    frameInterestChanged();
    m_g1 = m_g2 = m_g3 = 0;
    m_allarmGuasto = false;
    m_isAllarmed = false;
    m_azionabile = true;
    m_autoSize = true;
    storeServerIp(GatewayAddress::defaultHost());
    m_portIp = GatewayAddress::defaultPort();
    storeGateway(QString(), 0, 1);
    m_tipoIMM = 1;
    m_monoDirezionale = false;
    storeDisplay(false, QString());
    m_idEvento.clear();
    m_pictureUnknow.clear();
    m_pictureGuasto.clear();
}

void LightingDevice::readAddressKeys(const PropertyBag& bag)
{
    m_versionText = bag.read(QStringLiteral("Version"));
    m_address.A = bag.readInt(QStringLiteral("Configuratore_A"), 0);
    m_address.PL = bag.readInt(QStringLiteral("Configuratore_PL"), 0);
    m_g1 = bag.readInt(QStringLiteral("Configuratore_G1"), 0);
    m_g2 = bag.readInt(QStringLiteral("Configuratore_G2"), 0);
    m_g3 = bag.readInt(QStringLiteral("Configuratore_G3"), 0);
    m_address.M = bag.readInt(QStringLiteral("Configuratore_M"), 0);
    m_address.Gruppi = bag.read(QStringLiteral("Gruppi"));
    frameInterestChanged();
}

void LightingDevice::writeAddressKeys(PropertyBag& bag) const
{
    bag.write(QStringLiteral("Version"), m_versionText);
    bag.writeInt(QStringLiteral("Configuratore_A"), m_address.A, 0);
    bag.writeInt(QStringLiteral("Configuratore_PL"), m_address.PL, 0);
    bag.writeInt(QStringLiteral("Configuratore_G1"), m_g1, 0);
    bag.writeInt(QStringLiteral("Configuratore_G2"), m_g2, 0);
    bag.writeInt(QStringLiteral("Configuratore_G3"), m_g3, 0);
    bag.writeInt(QStringLiteral("Configuratore_M"), m_address.M, 0);
    bag.write(QStringLiteral("Gruppi"), m_address.Gruppi);
}

void LightingDevice::readLevelKeys(const PropertyBag& bag)
{
    m_address.LivelloZBL = bag.readInt(QStringLiteral("LIVELLO"), 3);
    m_address.AddInterFaceZBL = bag.readInt(QStringLiteral("ADDINTERFACCIA"), 0);
    frameInterestChanged();
}

void LightingDevice::writeLevelKeys(PropertyBag& bag) const
{
    bag.writeInt(QStringLiteral("LIVELLO"), m_address.LivelloZBL, 3);
    bag.writeInt(QStringLiteral("ADDINTERFACCIA"), m_address.AddInterFaceZBL, 0);
}

void LightingDevice::readPortKey(const PropertyBag& bag)
{
    // Read as stored, without normalising.
    m_portIp = bag.read(QStringLiteral("PortIp"), GatewayAddress::defaultPort());
}

void LightingDevice::writePortKey(PropertyBag& bag) const
{
    bag.write(QStringLiteral("PortIp"), m_portIp, GatewayAddress::defaultPort());
}

// --- run mode ----------------------------------------------------------------

bool LightingDevice::mayCommand() const
{
    return isOnline() && m_azionabile && (m_address.A != 0 || m_address.PL != 0);
}

void LightingDevice::handlePress(const QPointF& twips, int Button, int Shift)
{
    if (m_busy)
        return;
    m_busy = true;
    if (mayCommand())
        pressCommand(twips);
    emit AttMouseDown(Button, Shift, float(twips.x()), float(twips.y()));
    m_busy = false;
}

void LightingDevice::sendCommand(const QString& frame)
{
    // The result is not looked at: the state follows the frames that come back.
    sendFrame(frame, LightingFrames::CommandQueue);
}

void LightingDevice::writeActivity(const QStringList& t)
{
    if (t.size() != 10)
        return;
    WriteActivityLog(t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], t[8], t[9]);
}

bool LightingDevice::VerStato(const QString& Byte1, int& CounterStep, int CounterOBJ,
                              bool ActSendOpen)
{
    const ClassZBL* link = ZBLConnection();
    if (!link || link->TipoMedia() != ClassZBL::MediumLan)
        return false;
    if (!m_monoDirezionale)
        SetStatus(3);
    if (ActSendOpen) {
        const QString frame = LightingFrames::stateRequest(
            requestWho(), Byte1, m_address.LivelloZBL, m_address.AddInterFaceZBL);
        ++CounterStep;
        sendFrame(frame, LightingFrames::StateRequestQueue,
                  LightingFrames::stateRequestTag(CounterStep, CounterOBJ));
    }
    return false;
}

bool LightingDevice::VerStato(const QString& Byte1)
{
    int step = 0;
    return VerStato(Byte1, step, 0, true);
}

void LightingDevice::SetStatus(int code)
{
    if (code == m_status)
        return;
    m_status = code;
    paintState();
    stateEntered(code);
    if (IsMasterAllarm != -1 || !isOnline())
        return;
    applyAlarmStep(alarmStepFor(code), code);
}

void LightingDevice::applyAlarmStep(const AlarmStep& s, int code)
{
    const QDateTime now = QDateTime::currentDateTime();
    const QString desc = GetResString(alarmTextId(code));
    const QVariant param = QString::number(m_address.A) + QString::number(m_address.PL);
    if (s.closeCode != 0) {
        emit RaiseAllarm(now, ServerIp(), PwdOpen(), 0, s.closeCode, param, desc);
        ALLARM_IN_ACTION = 0;
    }
    if (s.openCode != 0) {
        m_isAllarmed = true;
        ALLARM_IN_ACTION = s.openCode;
        emit RaiseAllarm(now, ServerIp(), PwdOpen(), -1, s.openCode, param, desc);
    } else {
        m_isAllarmed = false;
    }
}

void LightingDevice::onOnline(bool Status)
{
    DeviceWidget::onOnline(Status);
    if (!Status) {
        offlineReset();
        m_idEvento.clear();
        // Open alarms are dropped without a closing event.
        ALLARM_IN_ACTION = 0;
        m_status = offlineState();
        if (m_isAllarmed) {
            m_isAllarmed = false;
            Layout();
        }
    }
    // Going online only lays out again: the state-update sequencer asks for
    // the states.
    Layout();
}

void LightingDevice::onGatewayState(int SystemAddress, const QString& RemoteHost,
                                    const QString& Pwd, int StatusOnLine)
{
    if (StatusOnLine != 0 || Pwd != PwdOpen())
        return;
    const bool bySystemAddress =
        AddressMode() == 1 && SystemAddress >= 1 && SystemAddress == this->SystemAddress();
    if (bySystemAddress || RemoteHost == ServerIp())
        SetStatus(3);
}

void LightingDevice::mousePressEvent(QMouseEvent* event)
{
    if (m_busy)
        return;
    // The surface keeps track of the click; its own press notice is not the
    // sheet's: AttMouseDown follows the command.
    DeviceWidget::mousePressEvent(event);
    handlePress(toTwips(event->position()), MouseCodes::buttons(event->button()),
                MouseCodes::shift(event->modifiers()));
}

void LightingDevice::resizeEvent(QResizeEvent* event)
{
    DeviceWidget::resizeEvent(event);
    Layout();
}
