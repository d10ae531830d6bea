/*
 * Shows whether a camera's gateway answers, and stores the camera's address and level with the
 * sheet. The base class delivers online and gateway notices to onOnline and onGatewayState, and
 * both change the display through enter, which keeps code, back colour and picture together.
 * Loading and saving go through the PropertyBag methods, whose defaults have to agree with
 * InitProperties.
 */
#include "widgets/devices/CameraLNK.h"

namespace {

const DeviceFrame::FrameKind kCamera{
    "ServerIP", "//synoptic/camera", "CAMERA", "Telecamera", CameraLNK::GatewayOffline, true, true,
    false};

} // namespace

CameraLNK::CameraLNK(QWidget* parent)
    : DeviceFrame(kCamera, OnlineEvent | GatewayStateEvent, parent)
{
    storeStatus(NoNotice);
    Layout();
}

void CameraLNK::setADDTelecamera(int v)
{
    // An out-of-range value leaves the old address and sends no change notice.
    if (v < 0 || v > 99)
        return;
    m_address = v;
    notifyChanged(QStringLiteral("ADDTelecamera"));
}

void CameraLNK::setLevelTelecamera(int v)
{
    m_level = v;
    notifyChanged(QStringLiteral("LevelTelecamera"));
}

// --- store ---------------------------------------------------------------------

void CameraLNK::InitProperties()
{
    resetFrameFields();
    m_address = 0;
    m_level = 3;
    Layout();
}

void CameraLNK::ReadProperties(const PropertyBag& bag)
{
    ReadingStore reading(*this);
    readFrameKey(bag, KeyServerIp);
    readFrameKey(bag, KeyPwdOpen);
    readFrameKey(bag, KeyEtichetta);
    // The defaults 0 and 3 also stand in WriteProperties, InitProperties and the member
    // initialisers; change them together, or a camera without stored values would differ from a
    // new one.
    m_address = bag.readInt(QStringLiteral("ADDTelecamera"), 0);
    m_level = bag.readInt(QStringLiteral("LevelTelecamera"), 3);
    for (FrameKey k : {KeyTipoIMM, KeyTagString, KeyMaskColor, KeyInvisibleRunTime, KeyAddressMode,
                       KeySystemAddress})
        readFrameKey(bag, k);
    LoadSkin();
}

void CameraLNK::WriteProperties(PropertyBag& bag) const
{
    writeFrameKey(bag, KeyServerIp);
    writeFrameKey(bag, KeyPwdOpen);
    writeFrameKey(bag, KeyEtichetta);
    bag.writeInt(QStringLiteral("ADDTelecamera"), m_address, 0);
    bag.writeInt(QStringLiteral("LevelTelecamera"), m_level, 3);
    for (FrameKey k : {KeyTagString, KeyTipoIMM, KeyMaskColor, KeyInvisibleRunTime, KeyAddressMode,
                       KeySystemAddress})
        writeFrameKey(bag, k);
}

// --- bus link ------------------------------------------------------------------

void CameraLNK::enter(int state, quint32 backColour)
{
    // Colour and code are set before paintState, so that the repaint works with the new values.
    setShownBackColour(backColour);
    storeStatus(state);
    paintState();
}

void CameraLNK::onOnline(bool Status)
{
    DeviceFrame::onOnline(Status);
    // Coming online the camera waits for its gateway's notice.
    if (!Status)
        enter(NoNotice, Silver);
}

void CameraLNK::onGatewayState(int SystemAddress, const QString& RemoteHost, const QString& PwdOpen,
                               int StatusOnLine)
{
    // Notices of other gateways arrive here too and must not change this camera.
    if (!isOwnGateway(SystemAddress, RemoteHost, PwdOpen))
        return;
    if (StatusOnLine != 0)
        enter(GatewayOnline, Green);
    else
        enter(GatewayOffline, Red);
}
