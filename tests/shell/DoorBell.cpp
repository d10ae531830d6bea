/*
 * Shows the on/off state of one light point and keeps it in step with the bus. A state update
 * through VerStato shows the unknown state and may send a request; matching frames that reach
 * onReceivedFrom then set on or off. The point number links the two, since it goes into the
 * request and selects the frames.
 */
#include "tests/shell/DoorBell.h"

#include "buslink/ClassZBL.h"
#include "platform/WinColor.h"

namespace {

const DeviceFrame::FrameKind kBellFrame{
    "ServerIp", "//synoptic/door_bell", "", "DoorBell", DoorBell::Unknown, true, true, false};

} // namespace

DoorBell::DoorBell(QWidget* parent)
    : DeviceFrame(kBellFrame, OnlineEvent | ReceivedEvent | GatewayStateEvent, parent)
{
    setStatePictureMask(WinColor::Magenta);
    storeStatus(Off);
    Layout();
}

void DoorBell::setPunto(int v)
{
    // A value outside 11 to 99 is dropped: the old point stays and no change is notified.
    if (v < 11 || v > 99)
        return;
    m_point = v;
    notifyChanged(QStringLiteral("Punto"));
}

void DoorBell::setChime(bool v)
{
    m_chime = v;
    notifyChanged(QStringLiteral("Chime"));
}

void DoorBell::VerStato(bool& ActSendOpen, int& CounterStep, int& CounterOBJ)
{
    ClassZBL* link = ZBLConnection();
    if (!link || link->TipoMedia() != 2)
        return;
    storeStatus(Unknown);
    paintState();
    // Without ActSendOpen the unknown state is still shown, but the counter stays and nothing is
    // sent.
    if (!ActSendOpen)
        return;
    // Counted before the tag is built: step 4, object 7 and point 25 send "*#1*25##" tagged
    // "ILL,5,7".
    ++CounterStep;
    sendFrame(QStringLiteral("*#1*%1##").arg(m_point), 3,
              QStringLiteral("ILL,%1,%2").arg(CounterStep).arg(CounterOBJ));
}

void DoorBell::VerStato(bool& ActSendOpen)
{
    int step = 0, object = 0;
    // The counters are local, so each such request is tagged "ILL,1,0".
    VerStato(ActSendOpen, step, object);
}

void DoorBell::InitProperties()
{
    resetFrameFields();
    m_point = 11;
    m_chime = false;
    Layout();
}

void DoorBell::ReadProperties(const PropertyBag& bag)
{
    ReadingStore reading(*this);
    readFrameKey(bag, KeyServerIp);
    readFrameKey(bag, KeyPwdOpen);
    readFrameKey(bag, KeyEtichetta);
    m_point = bag.readInt(QStringLiteral("Punto"), 11);
    m_chime = bag.readBool(QStringLiteral("Chime"), false);
    readFrameKey(bag, KeyTipoIMM);
    readFrameKey(bag, KeyTagString);
    readFrameKey(bag, KeyInvisibleRunTime);
    readFrameKey(bag, KeyAddressMode);
    readFrameKey(bag, KeySystemAddress);
    LoadSkin();
}

void DoorBell::WriteProperties(PropertyBag& bag) const
{
    writeFrameKey(bag, KeyServerIp);
    writeFrameKey(bag, KeyPwdOpen);
    writeFrameKey(bag, KeyEtichetta);
    // The defaults 11 and false must stay equal to those in ReadProperties and InitProperties.
    bag.writeInt(QStringLiteral("Punto"), m_point, 11);
    bag.writeBool(QStringLiteral("Chime"), m_chime, false);
    writeFrameKey(bag, KeyTipoIMM);
    writeFrameKey(bag, KeyTagString);
    writeFrameKey(bag, KeyInvisibleRunTime);
    writeFrameKey(bag, KeyAddressMode);
    writeFrameKey(bag, KeySystemAddress);
}

void DoorBell::onReceivedFrom(const QString&, const QString&, const QString&,
                              const QVector<BusFrame>& frames, const QString&)
{
    const QString where = QString::number(m_point);
    for (const BusFrame& f : frames) {
        // The address is compared as whole text, so point 25 ignores a frame for "2".
        if (f.who() != QLatin1String("1") || f.where() != where)
            continue;
        // Any other value leaves the state as it was; with several matching frames the last one
        // decides.
        if (f.what() == QLatin1String("0") || f.what() == QLatin1String("1")) {
            storeStatus(f.what() == QLatin1String("1") ? On : Off);
            setShownBackColour(Green);
            paintState();
        }
    }
}
