#include "widgets/devices/DeviceFrame.h"

#include "app/AppState.h"
#include "buslink/ClassZBL.h"
#include "buslink/WebServer.h"
#include "platform/OleColor.h"
#include "platform/TextNumber.h"
#include "platform/Twips.h"
#include "widgets/common/GatewayAddress.h"

#include <QPainter>
#include <cmath>

namespace {

constexpr quint32 kDefaultMask = 12632256;

} // namespace

DeviceFrame::DeviceFrame(const FrameKind& kind, BusEvents events, QWidget* parent)
    : DeviceWidget(QString::fromLatin1(kind.serverIpKey), events, parent), m_kind(kind),
      m_etichetta(QString::fromLatin1(kind.defaultLabel)),
      m_shownBackColour(DeviceFrame::designBackColour())
{
    setSkinArgCount(kind.skinArgs);
}

quint32 DeviceFrame::designBackColour() const
{
    return m_kind.silverWhenCreated ? Silver : OleColor::ButtonFace;
}

void DeviceFrame::showAsDesigned()
{
    setShownBackColour(designBackColour());
}

WebServers* DeviceFrame::gatewayRegistry() const
{
    if (gl().glWebServers)
        return gl().glWebServers.get();
    return ZBLConnection() ? ZBLConnection()->webServers().get() : nullptr;
}

// --- properties --------------------------------------------------------------

void DeviceFrame::setEtichetta(const QString& v)
{
    m_etichetta = v;
    notifyChanged(QStringLiteral("Etichetta"));
}

void DeviceFrame::setTipoIMM(int v)
{
    m_tipoIMM = v;
    notifyChanged(QStringLiteral("TipoIMM"));
    Layout();
}

void DeviceFrame::setMaskColor(quint32 v)
{
    setStatePictureMask(v);
    notifyChanged(QStringLiteral("MaskColor"));
    Layout();
}

void DeviceFrame::setPictureFile(QString& field, const QString& v, const char* key)
{
    field = v;
    notifyChanged(QString::fromLatin1(key));
    PaintStatusPicture(v);
    Layout();
}

void DeviceFrame::setPictureOn(const QString& v)
{
    setPictureFile(m_pictureOn, v, "PictureOn");
}

void DeviceFrame::setPictureOff(const QString& v)
{
    setPictureFile(m_pictureOff, v, "PictureOff");
}

void DeviceFrame::setPictureUnknow(const QString& v)
{
    setPictureFile(m_pictureUnknow, v, "PictureUnknow");
}

void DeviceFrame::setPictureGuasto(const QString& v)
{
    setPictureFile(m_pictureGuasto, v, "PictureGuasto");
}

void DeviceFrame::setShownBackColour(quint32 colour)
{
    if (colour == m_shownBackColour)
        return;
    m_shownBackColour = colour;
    update();
}

// --- pictures ------------------------------------------------------------------

QString DeviceFrame::ownPicture(int state) const
{
    if (state == m_kind.damageState)
        return m_pictureGuasto;
    switch (state) {
    case 0:
        return m_pictureOff;
    case 1:
        return m_pictureOn;
    default:
        return m_pictureUnknow;
    }
}

void DeviceFrame::PaintStatusPicture(const QString& path)
{
    QString skinName;
    if (path.isEmpty()) {
        const int state = pictureState();
        beforeSkinPicture(state);
        const int set = m_kind.masterSlaveNames && showsSlaveSet() ? SkinOnSlave : SkinOn;
        if (state == 1)
            skinName = m_skinNames[set + SkinOn];
        else if (state == 0)
            skinName = m_skinNames[set + SkinOff];
        else if (state == m_kind.damageState)
            skinName = m_skinNames[set + SkinDamage];
        else if (state == m_kind.unknownSkinState || m_kind.damageState >= 0)
            // The kinds with a damage state show every other state unknown.
            skinName = m_skinNames[set + SkinUnknown];
    }
    DeviceWidget::PaintStatusPicture(path, skinName, m_tipoIMM);
}

void DeviceFrame::Layout()
{
    if (m_inLayout)
        return;
    const int side = pictureSidePixels(m_tipoIMM);
    if (side > 0) {
        m_parts = partsGeometry(QSizeF(Twips::fromPixels(side), Twips::fromPixels(side)));
        m_sized = true;
    } else if (m_tipoIMM == 4 || !m_sized) {
        // Free size, or a size code the widget never had a square for: the
        // picture takes the widget's own size (a widget is never shrunk to
        // nothing by a size code it does not know).
        m_parts = partsGeometry(QSizeF(Twips::fromPixels(width()), Twips::fromPixels(height())));
        m_sized = true;
    }
    m_pictureTwips = m_parts.picture.size();
    const QSize pixels(Twips::toPixels(m_parts.widget.width()),
                       Twips::toPixels(m_parts.widget.height()));
    m_inLayout = true;
    if (pixels != size())
        resize(pixels);
    layoutExtras();
    m_inLayout = false;
    setStatePictureOffset(
        QPoint(Twips::toPixels(m_parts.picture.left()), Twips::toPixels(m_parts.picture.top())));
    setStatePictureSize(
        QSize(Twips::toPixels(m_pictureTwips.width()), Twips::toPixels(m_pictureTwips.height())));
    paintState();
}

void DeviceFrame::paintEvent(QPaintEvent* event)
{
    {
        QPainter p(this);
        p.fillRect(rect(), OleColor::toQColor(m_shownBackColour, palette()));
    }
    DeviceWidget::paintEvent(event);
}

void DeviceFrame::resizeEvent(QResizeEvent* event)
{
    DeviceWidget::resizeEvent(event);
    Layout();
}

// --- skin ----------------------------------------------------------------------

void DeviceFrame::LoadSkin()
{
    DeviceWidget::LoadSkin();
    if (m_kind.resizeAfterSkin)
        Layout();
}

void DeviceFrame::reskin()
{
    DeviceWidget::LoadSkin();
    Layout(); // ends with the picture of the present state
}

void DeviceFrame::forgetSkin()
{
    for (QString& name : m_skinNames)
        name.clear();
    DeviceWidget::forgetSkin();
}

bool DeviceFrame::SetProp(const SkinProp& p)
{
    const QString parent = p.ParentTag.toUpper();
    const QString name = p.NamePrp.toUpper();
    if (parent == QLatin1String("STATUS_IMG")) {
        if (p.TypePrp != 1)
            return false;
        const char* on = m_kind.alarmUnitNames ? "ENABLE" : "ON";
        const char* off = m_kind.alarmUnitNames ? "DISABLE" : "OFF";
        const QString v = p.ValuePrp.toString();
        const char* names[] = {on, off, "DAMAGE", "UNKNOWN"};
        for (int s = SkinOn; s <= SkinUnknown; ++s) {
            const QLatin1String base(names[s]);
            if (!m_kind.masterSlaveNames) {
                if (name == base)
                    m_skinNames[s] = v;
            } else if (name == base + QLatin1String("_MASTER")) {
                m_skinNames[s] = v;
            } else if (name == base + QLatin1String("_SLAVE")) {
                m_skinNames[SkinOnSlave + s] = v;
            }
        }
        return false;
    }
    if (*m_kind.skinTag && parent == QLatin1String(m_kind.skinTag) &&
        name == QLatin1String("TRANSPARENT_COLOR")) {
        if (p.TypePrp == 4)
            setMaskColor(quint32(std::nearbyint(TextNumber::leadingNumber(p.ValuePrp.toString()))));
        return false;
    }
    setSkinExtra(p);
    return false;
}

// --- store ---------------------------------------------------------------------

void DeviceFrame::resetFrameFields()
{
    storeServerIp(GatewayAddress::defaultHost());
    storeGateway(QString(), 0, 1);
    storeDisplay(false, QString());
    m_etichetta = QString::fromLatin1(m_kind.defaultLabel);
    m_tipoIMM = 1;
    setStatePictureMask(kDefaultMask);
    m_pictureOn.clear();
    m_pictureOff.clear();
    m_pictureUnknow.clear();
    m_pictureGuasto.clear();
}

void DeviceFrame::readFrameKey(const PropertyBag& bag, FrameKey key)
{
    switch (key) {
    case KeyServerIp:
        storeServerIp(bag.read(serverIpKey(), GatewayAddress::defaultHost()));
        break;
    case KeyPwdOpen:
        storeGateway(bag.read(QStringLiteral("PwdOpen")), AddressMode(), SystemAddress());
        break;
    case KeyEtichetta:
        m_etichetta = bag.read(QStringLiteral("Etichetta"), QString::fromLatin1(m_kind.defaultLabel));
        break;
    case KeyTagString:
        storeDisplay(InvisibleRunTime(), bag.read(QStringLiteral("TagString")));
        break;
    case KeyTipoIMM:
        m_tipoIMM = bag.readInt(QStringLiteral("TipoIMM"), 1);
        Layout();
        break;
    case KeyMaskColor:
        setStatePictureMask(bag.readColor(QStringLiteral("MaskColor"), kDefaultMask));
        break;
    case KeyInvisibleRunTime:
        storeDisplay(bag.readBool(QStringLiteral("InvisibleRunTime"), false), TagString());
        break;
    case KeyAddressMode:
        storeGateway(PwdOpen(), bag.readInt(QStringLiteral("AddressMode"), 0), SystemAddress());
        break;
    case KeySystemAddress:
        storeGateway(PwdOpen(), AddressMode(), bag.readInt(QStringLiteral("SystemAddress"), 1));
        break;
    }
}

void DeviceFrame::writeFrameKey(PropertyBag& bag, FrameKey key) const
{
    switch (key) {
    case KeyServerIp:
        bag.write(serverIpKey(), ServerIp(), GatewayAddress::defaultHost());
        break;
    case KeyPwdOpen:
        bag.write(QStringLiteral("PwdOpen"), PwdOpen());
        break;
    case KeyEtichetta:
        bag.write(QStringLiteral("Etichetta"), m_etichetta, QString::fromLatin1(m_kind.defaultLabel));
        break;
    case KeyTagString:
        bag.write(QStringLiteral("TagString"), TagString());
        break;
    case KeyTipoIMM:
        bag.writeInt(QStringLiteral("TipoIMM"), m_tipoIMM, 1);
        break;
    case KeyMaskColor:
        bag.writeColor(QStringLiteral("MaskColor"), MaskColor(), kDefaultMask);
        break;
    case KeyInvisibleRunTime:
        bag.writeBool(QStringLiteral("InvisibleRunTime"), InvisibleRunTime(), false);
        break;
    case KeyAddressMode:
        bag.writeInt(QStringLiteral("AddressMode"), AddressMode(), 0);
        break;
    case KeySystemAddress:
        bag.writeInt(QStringLiteral("SystemAddress"), SystemAddress(), 1);
        break;
    }
}
