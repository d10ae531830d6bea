/*
 * Connects the decoded state of a burglar-alarm unit with its widget, its alarm icon and the event
 * log. Received text goes through AlarmUnitState::decode into m_unit; the picture is then painted
 * and the resulting events leave through AddEvent as RaiseAllarm signals. Loss of the bus link or
 * of the gateway goes through linkLost, which resets the same m_unit. The icon is placed from skin
 * percentages, and a change to it while it is shown has to remake the widget's mask through
 * iconChanged.
 */
#include "widgets/devices/CentraleAILNK.h"

#include "app/AppState.h"
#include "app/Texts.h"
#include "buslink/ClassZBL.h"
#include "platform/TextNumber.h"
#include "skin/Twips.h"
#include "widgets/devices/AlarmIcon.h"

namespace {

const DeviceFrame::FrameKind kUnit{"ServerIP",
                                   "//synoptic/antitheft_main_unit",
                                   "ANTITHEFT_MAIN_UNIT",
                                   "Centrale",
                                   AlarmUnitState::GatewayOffline,
                                   false,
                                   false,
                                   true};

// The TipoMedia value for which VerStato sends its request, and for which onOnline leaves the
// green colour and event 1 to onGatewayState.
constexpr int kLocalNetwork = 2;

QVariant intList(const QVector<int>& v)
{
    QVariantList out;
    for (int i : v)
        out << i;
    return out;
}

} // namespace

CentraleAILNK::CentraleAILNK(QWidget* parent)
    : DeviceFrame(kUnit, OnlineEvent | ReceivedEvent | GatewayStateEvent, parent),
      m_icon(new AlarmIcon(this))
{
    m_icon->setObjectName(QStringLiteral("Shape1"));
    // A child widget would otherwise start with Qt's default size.
    m_icon->setGeometry(0, 0, 0, 0); // no size until the skin gives one
    storeStatus(AlarmUnitState::NotEngaged);
    Layout();
}

void CentraleAILNK::setADDTelecamera(int v)
{
    if (v < 0 || v > 99)
        return;
    m_address = v;
    notifyChanged(QStringLiteral("ADDTelecamera"));
}

// --- members called by name ----------------------------------------------------

void CentraleAILNK::VerStato(int& TipoMedia, bool& ActSendOpen, int& CounterStep)
{
    if (TipoMedia != kLocalNetwork || !ActSendOpen)
        return;
    QString tag;
    // The caller's counter is changed in place: 4 becomes 5 and the tag is "AI,5". A negative
    // counter stays as it is.
    if (CounterStep >= 0) {
        ++CounterStep;
        tag = QStringLiteral("AI,") + QString::number(CounterStep);
    }
    sendFrame(QStringLiteral("*#5##"), 3, tag);
}

void CentraleAILNK::VerStato(int& TipoMedia, bool& ActSendOpen)
{
    // The counter is local, so a request sent through this overload is tagged "AI,1".
    int step = 0;
    VerStato(TipoMedia, ActSendOpen, step);
}

void CentraleAILNK::VerStato(int& TipoMedia)
{
    bool send = false;
    VerStato(TipoMedia, send);
}

void CentraleAILNK::GetParz(QVariant& DataOut) const
{
    DataOut = intList(AlarmUnitState::partitionList(m_unit));
}

void CentraleAILNK::GetZoneAll(QVariant& DataOut) const
{
    DataOut = intList(AlarmUnitState::zoneList(m_unit));
}

void CentraleAILNK::GetAux(QVariant& DataOut) const
{
    DataOut = intList(AlarmUnitState::auxList(m_unit));
}

void CentraleAILNK::Flash(bool Action)
{
    // Returns when the icon is already in the wanted state, which spares remaking the mask.
    // isHidden() tells the icon's own state; isVisible() would also be false whenever a parent is
    // not shown.
    if (m_icon->isHidden() != Action)
        return;
    m_icon->setVisible(Action);
    iconChanged();
}

QRegion CentraleAILNK::shownBesidePicture() const
{
    // A hidden icon adds nothing, so the mask falls back to the picture alone.
    return m_icon->isHidden() ? QRegion() : m_icon->paintedRegion();
}

void CentraleAILNK::iconChanged()
{
    // The widget's see-through shape is made again with the icon in it.
    setStatePictureMask(statePictureMask());
}

// --- store ---------------------------------------------------------------------

void CentraleAILNK::InitProperties()
{
    resetFrameFields();
    m_address = 0;
    Layout();
}

void CentraleAILNK::ReadProperties(const PropertyBag& bag)
{
    ReadingStore reading(*this);
    readFrameKey(bag, KeyServerIp);
    readFrameKey(bag, KeyPwdOpen);
    readFrameKey(bag, KeyEtichetta);
    // Assigned directly, not through the setter, so this line sends no change notice. The default
    // 0 has to agree with WriteProperties and InitProperties.
    m_address = bag.readInt(QStringLiteral("ADDTelecamera"), 0);
    for (FrameKey k : {KeyTagString, KeyTipoIMM, KeyMaskColor, KeyInvisibleRunTime, KeyAddressMode,
                       KeySystemAddress})
        readFrameKey(bag, k);
    LoadSkin();
}

void CentraleAILNK::WriteProperties(PropertyBag& bag) const
{
    writeFrameKey(bag, KeyServerIp);
    writeFrameKey(bag, KeyPwdOpen);
    writeFrameKey(bag, KeyEtichetta);
    bag.writeInt(QStringLiteral("ADDTelecamera"), m_address, 0);
    for (FrameKey k : {KeyTagString, KeyTipoIMM, KeyMaskColor, KeyInvisibleRunTime, KeyAddressMode,
                       KeySystemAddress})
        writeFrameKey(bag, k);
}

// --- events --------------------------------------------------------------------

void CentraleAILNK::AddEvent(const AlarmUnitState::Event& e)
{
    // A filtered event is dropped, not kept for later; m_unit has already taken the change by
    // then.
    if (Disabled || IsMasterAllarm != -1)
        return;
    const int textId = AlarmUnitState::eventTextId(e.code);
    // A text id takes precedence over the stored parameter: an anti-panic alarm carries text 852.
    // Otherwise raisedParam passes the value through, turning only the digits of code 66 into
    // letters.
    const QVariant param = e.paramTextId ? QVariant(GetResString(e.paramTextId))
                                         : AlarmUnitState::raisedParam(e.code, e.param);
    emit RaiseAllarm(QDateTime::currentDateTime(), ServerIp(), PwdOpen(),
                     AlarmUnitState::eventAction(e.code), e.code, param,
                     textId ? GetResString(textId) : QString(), e.marker);
}

void CentraleAILNK::receiveHostText(const HostText& text)
{
    if (text.RemoteHost != ServerIp())
        return;
    const AlarmUnitState::Decoded d = AlarmUnitState::decode(m_unit, text.BufferIN);
    if (d.unitFrames) {
        // State and picture are brought up to date before the events go out. They are raised after
        // the whole text is decoded, so a receiver that reads the flags sees the result of its
        // last frame, not of the frame behind the event.
        storeStatus(m_unit.Status);
        paintState();
    }
    for (const AlarmUnitState::Event& e : d.events)
        AddEvent(e);
    if (d.hideIcon)
        Flash(false);
}

void CentraleAILNK::linkLost(bool busLinkDown)
{
    setShownBackColour(Red);
    // reset clears m_unit at once but the event is raised further down, so a receiver of
    // RaiseAllarm already finds the flags cleared.
    const QVector<AlarmUnitState::Event> events =
        AlarmUnitState::reset(m_unit, busLinkDown, Etichetta());
    // Records the sheet still holds open are its own to close.
    ID_EVENTO_ANTIPANIC = QStringList(10, QString());
    // Thirteen entries make markers 0 to 12 valid indexes; the lists of ten serve 1 to 9. Clearing
    // comes before AddEvent, so an identifier stored by a receiver of the event is not wiped here.
    ID_EVENTO_ALLARME_INT = QStringList(13, QString());
    ID_EVENTO_ALLARME_24H = QStringList(13, QString());
    ID_EVENTO_AUX = QStringList(10, QString());
    ID_EVENTO_BATTERIA.clear();
    ID_EVENTO_RETE.clear();
    // When only the gateway is offline the icon is left alone here; a later text that finds no
    // alarm hides it.
    if (busLinkDown)
        Flash(false);
    for (const AlarmUnitState::Event& e : events)
        AddEvent(e);
    storeStatus(m_unit.Status);
    paintState();
}

void CentraleAILNK::onOnline(bool Status)
{
    DeviceFrame::onOnline(Status);
    if (!Status) {
        linkLost(true);
        return;
    }
    ClassZBL* link = ZBLConnection();
    if (link && link->TipoMedia() != kLocalNetwork) {
        setShownBackColour(Green);
        // Code 1 has no description text and Action 0, so the signal carries an empty description
        // and the label as parameter.
        AddEvent({1, -1, Etichetta(), 0});
    }
}

void CentraleAILNK::onGatewayState(int SystemAddress, const QString& RemoteHost,
                                   const QString& PwdOpen, int StatusOnLine)
{
    if (!isOwnGateway(SystemAddress, RemoteHost, PwdOpen))
        return;
    if (StatusOnLine == 0) {
        linkLost(false);
        return;
    }
    setShownBackColour(Green);
    AddEvent({1, -1, Etichetta(), 0});
}

// --- skin and layout -----------------------------------------------------------

void CentraleAILNK::setSkinExtra(const SkinProp& p)
{
    if (p.ParentTag.toUpper() != QLatin1String("ALARM_ICON"))
        return;
    const QString name = p.NamePrp.toUpper();
    int* percent = name == QLatin1String("LEFT")     ? &m_iconLeft
                   : name == QLatin1String("TOP")    ? &m_iconTop
                   : name == QLatin1String("WIDTH")  ? &m_iconWidth
                   : name == QLatin1String("HEIGHT") ? &m_iconHeight
                                                     : nullptr;
    if (percent) {
        // A percentage with another TypePrp is ignored and not handed on to the icon either. The
        // value is read as text and rounded with halves to even, so "12.5" gives 12.
        if (p.TypePrp == 2) {
            *percent = Twips::roundHalfEven(TextNumber::leadingNumber(p.ValuePrp.toString()));
            layoutIcon();
        }
        return;
    }
    setSkinPart(m_icon, p);
    if (!m_icon->isHidden())
        iconChanged();
}

void CentraleAILNK::forgetSkin()
{
    // Cleared before layoutIcon runs, which would otherwise place the icon by the old skin's
    // percentages.
    m_iconLeft = m_iconTop = m_iconWidth = m_iconHeight = 0;
    DeviceFrame::forgetSkin();
    layoutIcon();
    // layoutIcon reports a changed geometry only, so the mask is remade here for the case where
    // the icon kept its place.
    if (!m_icon->isHidden())
        iconChanged();
}

void CentraleAILNK::layoutExtras()
{
    layoutIcon();
}

void CentraleAILNK::layoutIcon()
{
    const QRectF r =
        alarmIconRect(QSizeF(size()), m_iconLeft, m_iconTop, m_iconWidth, m_iconHeight);
    const QRect g = r.toRect();
    // Layout and each accepted skin percentage lead here, so an unchanged rectangle must not cost
    // a new mask. The comparison uses the rounded rectangle, as a widget's geometry holds whole
    // pixels.
    if (g == m_icon->geometry())
        return;
    m_icon->setGeometry(g);
    if (!m_icon->isHidden())
        iconChanged();
}
