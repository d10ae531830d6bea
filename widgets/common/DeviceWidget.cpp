/*
 * Carries what device widgets share: the tie to one gateway, the stored settings, the skin, the
 * state picture and the mouse events. Texts from the bus link are registered for by host address,
 * so a change of address goes through assignServerIp, which moves the registration along. Skin
 * entries come in through LoadSkin and SetProp; to tell the skin's settings from the widget's own,
 * the skin is loaded twice, once with altered values, and the results are compared. The state
 * picture also shapes the window mask, which the setters of picture, size, offset and mask colour
 * rebuild.
 */
#include "widgets/common/DeviceWidget.h"

#include <unordered_map>

#include "app/AppState.h"
#include "buslink/ClassZBL.h"
#include "buslink/Connector.h"
#include "buslink/frmServer.h"
#include "platform/MemberTable.h"
#include "platform/MouseCodes.h"
#include "platform/TextNumber.h"
#include "platform/Twips.h"
#include "skin/ApplySkin.h"
#include "skin/PictureFiles.h"
#include "skin/ShapedWindow.h"
#include "skin/SkinSetters.h"
#include "widgets/common/GatewayAddress.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

DeviceWidget::DeviceWidget(const QString& serverIpKey, BusEvents events, QWidget* parent)
    : QWidget(parent), m_serverIpKey(serverIpKey), m_serverIp(GatewayAddress::defaultHost())
{
    m_connector = std::make_unique<Connector>();
    m_link = m_connector->get();
    // Needs m_serverIp and m_link already set, since the receiver is registered under that
    // address.
    connectBusLink(events);
}

DeviceWidget::~DeviceWidget()
{
    // The registration is found by address and widget, so it has to be removed under the address
    // it was last made with; assignServerIp keeps m_serverIp equal to that.
    if (m_receivesTexts && m_link)
        m_link->removeHostReceiver(m_serverIp, this);
}

void DeviceWidget::connectBusLink(BusEvents events)
{
    if (!m_link)
        return;
    // The slots are connected by pointer to member, so a virtual one such as onOnline runs the
    // override of the derived kind when the signal comes.
    if (events & OnlineEvent)
        connect(m_link, &ClassZBL::Online, this, &DeviceWidget::onOnline);
    if (events & ReceivedEvent) {
        m_receivesTexts = true;
        m_link->addHostReceiver(m_serverIp, this, this);
    }
    if (events & GatewayStateEvent)
        connect(m_link, &ClassZBL::UpdWSStato, this, &DeviceWidget::onGatewayState);
}

ClassZBL* DeviceWidget::ZBLConnection() const
{
    return m_link;
}

void DeviceWidget::notifyChanged(const QString& key)
{
    // Setters called while the store is being read stay silent, so loading a project is not
    // reported as a change.
    if (!readingStore())
        emit PropertyChanged(key);
}

// --- gateway -------------------------------------------------------------

void DeviceWidget::setServerIp(const QString& value)
{
    assignServerIp(GatewayAddress::checkedServerIp(value));
    notifyChanged(QStringLiteral("ServerIp"));
}

void DeviceWidget::setPwdOpen(const QString& value)
{
    m_pwdOpen = value;
    notifyChanged(QStringLiteral("PwdOpen"));
}

void DeviceWidget::setAddressMode(int value)
{
    m_addressMode = value;
    notifyChanged(QStringLiteral("AddressMode"));
}

void DeviceWidget::setSystemAddress(int value)
{
    m_systemAddress = value;
    notifyChanged(QStringLiteral("SystemAddress"));
}

void DeviceWidget::setInvisibleRunTime(bool value)
{
    m_invisibleRunTime = value;
    notifyChanged(QStringLiteral("InvisibleRunTime"));
}

void DeviceWidget::setTagString(const QString& value)
{
    m_tagString = value;
    notifyChanged(QStringLiteral("TagString"));
}

void DeviceWidget::SetIP4UPNP(const QString& ServerIp)
{
    // Only the first discovered address saves the entered one. With A entered and B then C
    // discovered, A stays saved; without the test the second call would save B.
    if (!m_upnpResolved)
        m_enteredServerIp = m_serverIp;
    assignServerIp(ServerIp);
    m_upnpResolved = true;
}

void DeviceWidget::forgetDiscoveredServerIp()
{
    if (!m_upnpResolved)
        return;
    // Assigned directly, without a PropertyChanged, as in SetIP4UPNP: a discovered address comes
    // and goes without being announced as an edit of the setting.
    assignServerIp(m_enteredServerIp);
    m_upnpResolved = false;
}

void DeviceWidget::ResetIP4UPNP()
{
    setServerIp(QString());
    m_upnpResolved = false;
}

QString DeviceWidget::gatewayPort() const
{
    return GatewayAddress::defaultPort();
}

// The password has to match in both cases. A SystemAddress below 1 is decided by the host alone;
// from 1 up the host is not looked at, and the number counts only in address mode 1. So address 3
// never matches a widget in mode 0, even on the same host.
bool DeviceWidget::isOwnGateway(int SystemAddress, const QString& RemoteHost,
                                const QString& PwdOpen) const
{
    if (PwdOpen != m_pwdOpen)
        return false;
    if (SystemAddress < 1)
        return RemoteHost == m_serverIp;
    return m_addressMode == 1 && SystemAddress == m_systemAddress;
}

// --- property store ------------------------------------------------------

void DeviceWidget::storeGateway(const QString& pwd, int addressMode, int systemAddress)
{
    // Sets the fields without notifying, unlike the single setters.
    m_pwdOpen = pwd;
    m_addressMode = addressMode;
    m_systemAddress = systemAddress;
}

void DeviceWidget::storeDisplay(bool invisibleRunTime, const QString& tagString)
{
    m_invisibleRunTime = invisibleRunTime;
    m_tagString = tagString;
}

void DeviceWidget::readCommonKeys(const PropertyBag& bag)
{
    // Read as stored: a project may hold an address the setter would refuse;
    // it is kept, and sendFrame never dials it.
    assignServerIp(bag.read(m_serverIpKey, GatewayAddress::defaultHost()));
    m_pwdOpen = bag.read(QStringLiteral("PwdOpen"));
    m_addressMode = bag.readInt(QStringLiteral("AddressMode"), 0);
    m_systemAddress = bag.readInt(QStringLiteral("SystemAddress"), 1);
    m_invisibleRunTime = bag.readBool(QStringLiteral("InvisibleRunTime"), false);
    m_tagString = bag.read(QStringLiteral("TagString"));
}

void DeviceWidget::writeCommonKeys(PropertyBag& bag) const
{
    // Keys and defaults mirror those of readCommonKeys and have to change together with them.
    bag.write(m_serverIpKey, m_serverIp, GatewayAddress::defaultHost());
    bag.write(QStringLiteral("PwdOpen"), m_pwdOpen);
    bag.writeInt(QStringLiteral("AddressMode"), m_addressMode, 0);
    bag.writeInt(QStringLiteral("SystemAddress"), m_systemAddress, 1);
    bag.writeBool(QStringLiteral("InvisibleRunTime"), m_invisibleRunTime, false);
    bag.write(QStringLiteral("TagString"), m_tagString);
}

bool DeviceWidget::setMember(const QString& name, const QVariant& value)
{
    return MemberTable::setMember(this, name, value);
}

bool DeviceWidget::getMember(const QString& name, QVariant& value) const
{
    return MemberTable::getMember(this, name, value);
}

// --- skin ----------------------------------------------------------------

namespace {

// The text of a skin entry as another value of its type: a Boolean the other
// way, a number one off, a text or file name one letter longer.
QString otherSkinValue(const SkinProp& p)
{
    const QString text = p.ValuePrp.toString();
    switch (p.TypePrp) {
    case 3:
        // Any text other than TRUE, in whatever case, counts as false and so turns into True.
        return text.toUpper() == QLatin1String("TRUE") ? QStringLiteral("False")
                                                       : QStringLiteral("True");
    case 2:
    case 4:
    case 6:
    case 7:
    case 8: {
        // A whole number below 1e15 in size has its lowest bit flipped: 4 gives 5 and 5 gives 4.
        // The limit keeps the cast to qint64 exact. A fraction takes the other way, 2.5 giving
        // 3.5.
        const double n = TextNumber::valDot(text);
        if (std::trunc(n) == n && std::abs(n) < 1e15)
            return QString::number(qint64(n) ^ 1);
        return QString::number(n + 1, 'g', 15);
    }
    default:
        return text + QLatin1Char('_');
    }
}

// Hands a widget the entries of its skin with other values.
class OtherSkinValues : public QObject, public ISkinTarget
{
public:
    explicit OtherSkinValues(DeviceWidget& w) : m_w(w) {}
    int skinArgCount() const override { return m_w.skinArgCount(); }
    bool SetProp(const SkinProp& prop) override
    {
        SkinProp other = prop;
        other.ValuePrp = otherSkinValue(prop);
        // Handing the entry to the widget's own SetProp sends the altered value down the same path
        // as a real one, so it lands in the same settings.
        return m_w.SetProp(other);
    }

private:
    DeviceWidget& m_w;
};

using Settings = QList<std::pair<QString, QVariant>>;

// A name getMember does not know is left out, so the result can be shorter than the list of names;
// look values up by name, not by position.
Settings settingsOf(const DeviceWidget& w, const QStringList& names)
{
    Settings out;
    for (const QString& n : names) {
        QVariant v;
        if (w.getMember(n, v))
            out.append({n, v});
    }
    return out;
}

// An invalid QVariant stands for a name that is not in the list.
QVariant valueIn(const Settings& settings, const QString& name)
{
    for (const auto& [n, v] : settings)
        if (n == name)
            return v;
    return {};
}

// Sets back, in their order, the values the widget no longer holds.
void setBack(DeviceWidget& w, const Settings& settings)
{
    // Each value is read just before its turn, so a change caused by an earlier setter in the list
    // is noticed and undone. Setters of unchanged values are not run.
    for (const auto& [name, value] : settings) {
        QVariant now;
        if (!w.getMember(name, now) || now != value)
            w.setMember(name, value);
    }
}

} // namespace

void DeviceWidget::LoadSkin()
{
    const QString path = skinPath();
    if (path.isEmpty())
        return;
    if (m_otherSkinValues) {
        OtherSkinValues other(*this);
        ApplySkin(path, nullptr, nullptr, &other);
    } else {
        ApplySkin(path, nullptr, nullptr, this);
    }
}

// Finds the settings the skin gives, with the values it gives them, and leaves the listed settings
// and the geometry as they were. Suppose a setting holds 3 and the skin gives 4: the altered load
// leaves 5, the real one 4, and the difference puts the name with 4 in the result. A setting the
// skin does not mention holds 3 after both loads and is left out.
QList<std::pair<QString, QVariant>> DeviceWidget::probeSkin(const QStringList& names)
{
    Settings given;
    if (skinPath().isEmpty())
        return given;
    const Settings own = settingsOf(*this, names);
    // The skin lays some kinds out with its values: the place and size the
    // sheet gave the widget are its own too.
    const QRect place = geometry();
    // A setting the skin gives differs between the skin with other values
    // and the skin itself; one it does not give stays as it is.
    m_otherSkinValues = true;
    // The qualified name keeps an override in a derived kind from running, so only the plain load
    // of the entries is compared. The flag must be down again before the second load, which has to
    // bring the real values.
    DeviceWidget::LoadSkin();
    m_otherSkinValues = false;
    const Settings other = settingsOf(*this, names);
    DeviceWidget::LoadSkin();
    const Settings skin = settingsOf(*this, names);
    setBack(*this, own);
    // Checked after the settings are back, so a resize caused by one of their setters is undone
    // too.
    if (geometry() != place)
        setGeometry(place);
    for (const auto& [name, value] : skin)
        if (valueIn(other, name) != value)
            given.append({name, value});
    return given;
}

QStringList DeviceWidget::skinGivenSettings(const QStringList& names)
{
    QStringList out;
    for (const auto& entry : probeSkin(names))
        out << entry.first;
    return out;
}

// A setting counts as the skin's when it holds exactly the value the skin gives. If the skin gives
// 4, a setting at 4 is owned by the skin and one at 3 is the widget's own. The current value is
// all there is to go by, so a 4 entered by hand counts as the skin's as well.
QStringList DeviceWidget::skinOwnedSettings(const QStringList& names)
{
    const Settings own = settingsOf(*this, names);
    const Settings given = probeSkin(names);
    QStringList owned;
    for (const auto& [name, value] : own) {
        const auto skin = std::find_if(given.cbegin(), given.cend(),
                                       [&](const auto& g) { return g.first == name; });
        if (skin != given.cend()) {
            if (value == skin->second)
                owned << name;
            continue;
        }
        // The present skin gives nothing for this name, but the value may be left over from an
        // earlier node. It stays the skin's as long as it still equals what keepSkinValues noted;
        // once changed, it is the widget's own.
        const auto kept = m_skinValues.constFind(name.toLower());
        if (kept != m_skinValues.constEnd() && *kept == value)
            owned << name;
    }
    return owned;
}

void DeviceWidget::forgetSkin()
{
    m_unskinned.putBackAll();
    // A state picture that cannot be read keeps the one shown before: a
    // widget made under a skin that gives none shows none.
    m_statePicture = QPixmap();
    applyStatePictureMask();
    update();
}

bool DeviceWidget::setSkinPart(QObject* part, const SkinProp& p)
{
    // Setting the part through m_unskinned is what lets forgetSkin put its former value back; a
    // value set directly would outlast the skin.
    return m_unskinned.set(part, p.NamePrp, p.ValuePrp, p.TypePrp, gl().glSkinFolder);
}

// Notes the present values of the owned settings and drops the notes of the others, so that an old
// note cannot make a later value of the widget's own pass for the skin's. Names are stored in
// lower case, as skinOwnedSettings looks them up.
void DeviceWidget::keepSkinValues(const QStringList& names, const QStringList& owned)
{
    for (const QString& name : names) {
        QVariant v;
        if (owned.contains(name, Qt::CaseInsensitive) && getMember(name, v))
            m_skinValues.insert(name.toLower(), v);
        else
            m_skinValues.remove(name.toLower());
    }
}

// Runs a change that calls for the skin to be loaded again, without losing the settings the widget
// holds as its own. With otherNode false no setting is treated as the skin's, so the listed ones
// all come back as they were before the change.
void DeviceWidget::changeAndReskin(const QStringList& names, bool otherNode,
                                   const std::function<void()>& change)
{
    // Has to be asked before change(): probing loads the skin of the node the widget is on, and
    // afterwards that would be the new one.
    const QStringList owned = otherNode ? skinOwnedSettings(names) : QStringList();
    QStringList kept = names;
    kept.removeIf([&](const QString& n) { return owned.contains(n); });
    const Settings own = settingsOf(*this, kept);
    const Settings skinned = settingsOf(*this, owned);
    change();
    if (otherNode) {
        // What the old node gave and the new one does not give goes back to
        // what a widget made under the new node holds, as a change of skin
        // and a reopened project show it; a setting the project keeps holds
        // the old node's value until the new node gives it one.
        forgetSkin();
        // Set back before LoadSkin so that the new node can still override them. A setting the old
        // node gave as 4 ends at 7 if the new node gives 7, and stays at 4 if it gives none.
        setBack(*this, skinned);
    }
    LoadSkin();
    // The widget's own values go last, as both change() and the load may have overwritten them.
    setBack(*this, own);
    // Noted after the reload, so the values kept are those the widget now shows under the new
    // node.
    if (otherNode)
        keepSkinValues(names, owned);
}

bool DeviceWidget::SetProp(const SkinProp&)
{
    return false;
}

// --- bus link ------------------------------------------------------------

int DeviceWidget::sendFrame(const QString& frame, int queue, const QString& tag)
{
    // -1 means that nothing was handed to the link: there is no link, the frame is empty or,
    // below, the address cannot be dialled.
    if (!m_link || frame.isEmpty())
        return -1;
    if (!GatewayAddress::isConnectableIPv4(m_serverIp)) {
        // Said in the communication log; the password stays out of it.
        if (frmServer* server = m_link->server())
            server->InsLogWithLevel(
                frmServer::logLine(
                    {gl().glVersionText, QStringLiteral("ACT"), m_serverIp, gatewayPort(),
                     QStringLiteral("not an IPv4 address, frame not sent: ") + frame}),
                1);
        return -1;
    }
    int q = queue;
    if (tag.isEmpty())
        return m_link->SendOpenCmd(m_serverIp, gatewayPort(), m_pwdOpen, frame, q);
    return m_link->SendOpenCmdTAG(m_serverIp, gatewayPort(), m_pwdOpen, frame, q, tag);
}

void DeviceWidget::onOnline(bool Status)
{
    m_online = Status;
}

void DeviceWidget::assignServerIp(const QString& host)
{
    // An unchanged address returns early, which spares the receiver being taken out and registered
    // again.
    if (host == m_serverIp)
        return;
    // The old registration is removed while m_serverIp still names its host, and the new one is
    // made before the field changes. Writing m_serverIp without this step would leave the widget
    // registered under its former gateway.
    if (m_receivesTexts && m_link) {
        m_link->removeHostReceiver(m_serverIp, this);
        m_link->addHostReceiver(host, this, this);
    }
    m_serverIp = host;
}

void DeviceWidget::receiveHostText(const HostText& text)
{
    // A widget that changed its gateway while a text was on its way.
    if (text.RemoteHost != m_serverIp)
        return;
    // A text without frames goes no further. The others pass through onReceivedFrom and then
    // onReceived, and a kind overrides the step that has the details it needs; one that overrides
    // receiveHostText itself also takes over the two tests here.
    if (!text.frames.isEmpty())
        onReceivedFrom(text.Tipo, text.RemotePort, text.PwdOpen, text.frames, text.TAG);
}

void DeviceWidget::frameInterestChanged()
{
    if (m_receivesTexts && m_link)
        m_link->frameInterestChanged(m_serverIp, this);
}

void DeviceWidget::onReceivedFrom(const QString& Tipo, const QString&, const QString&,
                                  const QVector<BusFrame>& frames, const QString& TAG)
{
    // Port and password are dropped here; a kind that has to check them overrides this step
    // instead of onReceived.
    onReceived(Tipo, frames, TAG);
}

void DeviceWidget::onReceived(const QString&, const QVector<BusFrame>&, const QString&) {}

void DeviceWidget::onGatewayState(int, const QString&, const QString&, int) {}

// --- state pictures ------------------------------------------------------

QString DeviceWidget::sizeLetter(int TipoIMM)
{
    switch (TipoIMM) {
    case 1:
        return QStringLiteral("S");
    case 2:
        return QStringLiteral("M");
    case 3:
    case 4:
        return QStringLiteral("L");
    default:
        return {};
    }
}

int DeviceWidget::pictureSidePixels(int TipoIMM)
{
    switch (TipoIMM) {
    case 1:
        return 40;
    case 2:
        return 60;
    case 3:
        return 80;
    default:
        return 0;
    }
}

QString DeviceWidget::skinPictureFile(const QString& baseName, int TipoIMM)
{
    if (baseName.isEmpty())
        return {};
    // A base name "lamp" gives "lampM.gif" for size 2, and plain "lamp.gif" for a size that has no
    // letter.
    return baseName + sizeLetter(TipoIMM) + QStringLiteral(".gif");
}

// The user's file goes before the skin's, and when it cannot be loaded the skin's is not tried
// instead. Without a picture the result is false, and the former picture and its mask stay in
// place.
bool DeviceWidget::PaintStatusPicture(const QString& userFile, const QString& skinBase, int TipoIMM)
{
    QPixmap picture;
    if (!userFile.isEmpty()) {
        picture = PictureFiles::load(userFile);
    } else {
        const QString file = skinPictureFile(skinBase, TipoIMM);
        if (!file.isEmpty())
            picture = LoadSkinPicture(gl().glSkinFolder, file);
    }
    if (picture.isNull())
        return false;
    m_statePicture = picture;
    applyStatePictureMask();
    update();
    return true;
}

void DeviceWidget::setStatePictureMask(quint32 colour)
{
    m_pictureMask = colour;
    applyStatePictureMask();
    update();
}

void DeviceWidget::setStatePictureSize(const QSize& pixels)
{
    m_statePictureSize = pixels;
    applyStatePictureMask();
    update();
}

void DeviceWidget::setStatePictureOffset(const QPoint& pixels)
{
    if (pixels == m_statePictureOffset)
        return;
    m_statePictureOffset = pixels;
    applyStatePictureMask();
    update();
}

void DeviceWidget::applyStatePictureMask()
{
    if (m_statePicture.isNull()) {
        // With no picture the whole rectangle has to show again; a mask left over from an earlier
        // picture would go on clipping the widget.
        clearMask();
        return;
    }
    // The pixels of the mask colour show what lies below the widget; on the
    // old platform version the background stays opaque.
    if (gl().glNT4Host) {
        clearMask();
        return;
    }
    // An invalid picture size means that the picture fills the widget. paintEvent picks size and
    // offset by the same rule; if the two differ, the mask cuts the picture in the wrong place.
    const QSize size = m_statePictureSize.isValid() ? m_statePictureSize : this->size();
    if (size.isEmpty())
        return;
    // Fully transparent pixels of the picture are see-through as well.
    setMask(pictureRegion(m_statePicture, size, int(m_pictureMask & 0xFFFFFFu))
                .translated(m_statePictureOffset) |
            shownBesidePicture());
}

// Gives the region of the picture that stays visible once it is scaled to size, from a cache
// shared by all widgets. The offset is not part of the key, so the caller has to move the region
// itself.
QRegion DeviceWidget::pictureRegion(const QPixmap& picture, const QSize& size, int maskColor)
{
    // Skin pictures are shared pixmaps, so thousands of widgets in a few
    // states need only a few masks; building one scans every pixel, which
    // would otherwise dominate each state change in run mode.
    struct Key
    {
        // QPixmap::cacheKey is the same for copies that share their pixels and changes when a
        // pixmap is modified, so an altered picture does not find its old mask.
        qint64 picture;
        int w, h, mask;
        bool operator==(const Key& o) const
        {
            return picture == o.picture && w == o.w && h == o.h && mask == o.mask;
        }
    };
    struct KeyHash
    {
        size_t operator()(const Key& k) const
        {
            return qHashMulti(0, k.picture, k.w, k.h, k.mask);
        }
    };
    static std::unordered_map<Key, QRegion, KeyHash> cache;
    const Key k{picture.cacheKey(), size.width(), size.height(), maskColor};
    const auto it = cache.find(k);
    if (it != cache.end())
        return it->second;
    // Bounds the cache by emptying it whole. Callers got their regions by value, so none of them
    // loses a mask; the next request just scans the picture again.
    if (cache.size() >= 1024)
        cache.clear();
    int key = maskColor;
    // scaled() by default ignores the aspect ratio and does not smooth. Smoothing would blend the
    // mask colour with its neighbours, and the blended pixels would no longer match it.
    const QRegion region = RegionFromImage(picture.toImage().scaled(size), key);
    cache.emplace(k, region);
    return region;
}

void DeviceWidget::paintEvent(QPaintEvent*)
{
    if (m_statePicture.isNull())
        return;
    QPainter p(this);
    const QSize size = m_statePictureSize.isValid() ? m_statePictureSize : this->size();
    p.drawPixmap(QRect(m_statePictureOffset, size), m_statePicture);
}

// --- mouse ---------------------------------------------------------------

QPointF DeviceWidget::toTwips(const QPointF& pixels)
{
    return QPointF(pixels.x() * Twips::PerPixel, pixels.y() * Twips::PerPixel);
}

void DeviceWidget::mousePressEvent(QMouseEvent* event)
{
    const QPointF t = toTwips(event->position());
    m_pressedOnSurface = true;
    emit MouseDown(MouseCodes::buttons(event->button()), MouseCodes::shift(event->modifiers()),
                   float(t.x()), float(t.y()));
}

void DeviceWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF t = toTwips(event->position());
    // A move has no button of its own, so the buttons held down are reported, while press and
    // release report the one that changed.
    emit MouseMove(MouseCodes::buttons(event->buttons()), MouseCodes::shift(event->modifiers()),
                   float(t.x()), float(t.y()));
}

void DeviceWidget::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF t = toTwips(event->position());
    emit MouseUp(MouseCodes::buttons(event->button()), MouseCodes::shift(event->modifiers()),
                 float(t.x()), float(t.y()));
    // Click follows MouseUp and needs both a press on this widget and a release inside it:
    // pressing, dragging out and letting go raises MouseUp alone.
    if (m_pressedOnSurface && rect().contains(event->position().toPoint()))
        emit Click();
    m_pressedOnSurface = false;
}

void DeviceWidget::mouseDoubleClickEvent(QMouseEvent*)
{
    // Qt sends a double click in place of the second press, and a release still follows. With the
    // flag cleared that release raises MouseUp but no second Click.
    m_pressedOnSurface = false;
    emit DblClick();
}
