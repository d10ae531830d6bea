#include "widgets/sensor/Luxmetro.h"

#include "app/AppState.h"
#include "app/Helpers.h"
#include "buslink/ClassZBL.h"
#include "platform/PlainText.h"
#include "platform/TextNumber.h"
#include "platform/Twips.h"
#include "skin/SkinLabel.h"
#include "widgets/common/StoreValues.h"
#include "widgets/devices/AlarmIcon.h"
#include "widgets/sensor/SensorLayout.h"

#include <QApplication>
#include <QTimer>
#include <cmath>

namespace {

const DeviceFrame::FrameKind kLuxKind = {"ServerIP",
                                         "//synoptic/lux_presence_probe_KO_128",
                                         "LUX_PROBE",
                                         "Lux",
                                         /*unknownSkinState=*/2,
                                         /*resizeAfterSkin=*/true,
                                         /*silverWhenCreated=*/true,
                                         /*alarmUnitNames=*/false,
                                         /*damageState=*/3};

const QColor kGrey(192, 192, 192);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);

QString luxCaption(const QString& value)
{
    return value + QLatin1Char('\n') + QStringLiteral("LUX");
}

QRect toPixelRect(const QRectF& t)
{
    return QRect(Twips::toPixels(t.left()), Twips::toPixels(t.top()), Twips::toPixels(t.width()),
                 Twips::toPixels(t.height()));
}

void setMark(AlarmIcon* mark, const QColor& c)
{
    mark->setFillColor(c);
}

} // namespace

Luxmetro::Luxmetro(QWidget* parent)
    : DeviceFrame(kLuxKind, OnlineEvent | ReceivedEvent | GatewayStateEvent, parent),
      m_lux(this, QStringLiteral("lblLux")), m_shpPres(new AlarmIcon(this)),
      m_tmrReset(new QTimer(this))
{
    QFont design(QStringLiteral("Small Fonts"));
    design.setPointSizeF(6.75);
    design.setBold(true);
    m_lux.setFont(design);
    m_lux.label()->setAlignmentCode(2);
    m_lux.setText(luxCaption(QStringLiteral("?")));
    m_lux.label()->setVisible(false);

    m_shpPres->setObjectName(QStringLiteral("shpPres"));
    m_shpPres->setShape(3);
    for (int i = 0; i < 4; ++i) {
        m_shpLev[i] = new AlarmIcon(this);
        m_shpLev[i]->setObjectName(QStringLiteral("shpLev%1").arg(i));
        m_shpLev[i]->setShape(0);
    }
    for (AlarmIcon* mark : {m_shpPres, m_shpLev[0], m_shpLev[1], m_shpLev[2], m_shpLev[3]}) {
        mark->setAttribute(Qt::WA_TransparentForMouseEvents);
        mark->setFillColor(kGrey);
    }
    // The light level stands over the picture and the marks and reads alike
    // whatever lies behind it.
    m_lux.label()->setOutlined(true);
    m_lux.label()->raise();
    m_tmrReset->setInterval(1000);
    connect(m_tmrReset, &QTimer::timeout, this,
            [this] { resetTick(QDateTime::currentDateTime()); });
    Layout();
}

// --- properties -------------------------------------------------------------

void Luxmetro::setTagString(const QString& value)
{
    DeviceFrame::setTagString(value);
    PlainText::setToolTip(m_lux.label(), value);
}

void Luxmetro::setAddressField(int& field, int v, const char* key)
{
    field = v;
    notifyChanged(QString::fromLatin1(key));
}

void Luxmetro::setLivelloZBL(int v)
{
    setAddressField(m_address.LivelloZBL, v, "LivelloZBL");
}

void Luxmetro::setAddInterFaceZBL(int v)
{
    setAddressField(m_address.AddInterFaceZBL, v, "AddInterFaceZBL");
}

void Luxmetro::setConfiguratore_A(int v)
{
    setAddressField(m_address.A, v, "Configuratore_A");
    frameInterestChanged();
}

void Luxmetro::setConfiguratore_PL(int v)
{
    setAddressField(m_address.PL, v, "Configuratore_PL");
    frameInterestChanged();
}

void Luxmetro::setConfiguratore_G1(int v)
{
    setAddressField(m_groups[0], v, "Configuratore_G1");
}

void Luxmetro::setConfiguratore_G2(int v)
{
    setAddressField(m_groups[1], v, "Configuratore_G2");
}

void Luxmetro::setConfiguratore_G3(int v)
{
    setAddressField(m_groups[2], v, "Configuratore_G3");
}

void Luxmetro::setGruppi(const QString& v)
{
    m_address.Gruppi = v;
    notifyChanged(QStringLiteral("Gruppi"));
    frameInterestChanged();
}

void Luxmetro::setSensorMode(int v)
{
    setAddressField(m_sensorMode, v, "SensorMode");
}

void Luxmetro::setKindFlag(bool SensorFrames::SensorKind::*flag, bool v, const char* key)
{
    SensorFrames::SensorKind next = m_kind;
    next.*flag = v;
    auto change = [&] {
        m_kind = next;
        notifyChanged(QString::fromLatin1(key));
    };
    // The settings its skin nodes give: the see-through colour and the font
    // of the light level. What the user gave them stays, whatever was set
    // first; what the skin gave follows the node of the new kind.
    changeAndReskin({QStringLiteral("MaskColor"), QStringLiteral("Font")},
                    skinPathOf(next) != skinPath(), change);
}

void Luxmetro::setShowLux(bool v)
{
    setKindFlag(&SensorFrames::SensorKind::ShowLux, v, "ShowLux");
}

void Luxmetro::setShowPresence(bool v)
{
    setKindFlag(&SensorFrames::SensorKind::ShowPresence, v, "ShowPresence");
}

QFont Luxmetro::Font() const
{
    return m_lux.font();
}

void Luxmetro::fontChanged(const char* key)
{
    notifyChanged(QString::fromLatin1(key));
    PlaceLuxLabel();
}

void Luxmetro::setFont(const QFont& f)
{
    m_lux.setFont(f);
    fontChanged("Font");
}

void Luxmetro::setFontName(const QString& v)
{
    m_lux.setFamily(v);
    fontChanged("FontName");
}

void Luxmetro::setFontSize(double v)
{
    m_lux.setPointSize(v);
    fontChanged("FontSize");
}

void Luxmetro::setFontBold(bool v)
{
    m_lux.setFlag(&QFont::setBold, v);
    fontChanged("FontBold");
}

void Luxmetro::setFontItalic(bool v)
{
    m_lux.setFlag(&QFont::setItalic, v);
    fontChanged("FontItalic");
}

void Luxmetro::setFontUnderline(bool v)
{
    m_lux.setFlag(&QFont::setUnderline, v);
    fontChanged("FontUnderline");
}

void Luxmetro::setFontStrikethru(bool v)
{
    m_lux.setFlag(&QFont::setStrikeOut, v);
    fontChanged("FontStrikethru");
}

QFont Luxmetro::ambientFont() const
{
    return parentWidget() ? parentWidget()->font() : QApplication::font();
}

QString Luxmetro::luxText() const
{
    return m_lux.text();
}

QColor Luxmetro::presenceColour() const
{
    return m_shpPres->FillColor();
}

QColor Luxmetro::levelColour(int bar) const
{
    return m_shpLev[bar]->FillColor();
}

// --- skin and layout -----------------------------------------------------------

QString Luxmetro::skinPathOf(const SensorFrames::SensorKind& kind)
{
    if (kind.ShowLux && kind.ShowPresence)
        return QStringLiteral("//synoptic/lux_presence_probe_KO_128");
    if (kind.ShowLux)
        return QStringLiteral("//synoptic/lux_probe_KO_164");
    if (kind.ShowPresence)
        return QStringLiteral("//synoptic/presence_probe_KO_165");
    return {};
}

QString Luxmetro::skinPath() const
{
    return skinPathOf(m_kind);
}

void Luxmetro::setSkinExtra(const SkinProp& p)
{
    const QString parent = p.ParentTag.toUpper();
    const QString name = p.NamePrp.toUpper();
    // A skin gives the transparent colour directly below the kind's node,
    // which names it as the parent.
    const QString node = skinPath().section(QLatin1Char('/'), -1).toUpper();
    if (name == QLatin1String("TRANSPARENT_COLOR") && !node.isEmpty() && parent == node) {
        if (p.TypePrp == 4)
            setMaskColor(quint32(std::nearbyint(TextNumber::leadingNumber(p.ValuePrp.toString()))));
        return;
    }
    m_lux.skinEntry(p, QStringLiteral("LUX"), unskinnedParts());
}

void Luxmetro::forgetSkin()
{
    DeviceFrame::forgetSkin();
    m_lux.forgetSkin();
}

void Luxmetro::layoutExtras()
{
    const QSizeF size = pictureTwips();
    const SensorLayout l = SensorLayout::compute(size, TipoIMM(), Twips::PerPixel, Twips::PerPixel);
    for (int i = 0; i < 4; ++i) {
        m_shpLev[i]->setGeometry(toPixelRect(l.bars[i]));
        m_shpLev[i]->setBorderStyle(l.barBorders ? 1 : 0);
        m_shpLev[i]->setVisible(m_kind.ShowPresence);
    }
    m_shpPres->setGeometry(toPixelRect(l.circle));
    m_shpPres->setVisible(m_kind.ShowPresence);
    PlaceLuxLabel();
}

void Luxmetro::PlaceLuxLabel()
{
    m_lux.place();
    m_lux.label()->setVisible(m_kind.ShowLux);
    // The widget's see-through shape follows what is shown beside the picture.
    setStatePictureMask(statePictureMask());
}

QRegion Luxmetro::shownBesidePicture() const
{
    QRegion shown;
    if (!m_lux.label()->isHidden())
        shown += m_lux.label()->geometry();
    for (AlarmIcon* mark : {m_shpPres, m_shpLev[0], m_shpLev[1], m_shpLev[2], m_shpLev[3]})
        if (!mark->isHidden())
            shown += mark->paintedRegion();
    return shown;
}

void Luxmetro::beforeSkinPicture(int state)
{
    const bool clearBars = state == 2 || state == 3 || (state == 0 && m_kind.ShowLux);
    const bool clearCircle = state == 0 || state == 2 || state == 3;
    if (clearBars)
        for (AlarmIcon* bar : m_shpLev)
            setMark(bar, kGrey);
    if (clearCircle)
        setMark(m_shpPres, kGrey);
}

// --- bus ---------------------------------------------------------------------

void Luxmetro::showStatus(int code, const QString& picture)
{
    storeStatus(code);
    PaintStatusPicture(picture);
}

void Luxmetro::showUnknownLux()
{
    m_lux.setText(luxCaption(QStringLiteral("?")));
}

void Luxmetro::showLux(const QString& value)
{
    m_lux.setText(luxCaption(value));
}

void Luxmetro::writeLog(SensorFrames::LogLine line, const QString& value) const
{
    const QStringList l = SensorFrames::activityLine(line, ServerIp(), m_address, value);
    WriteActivityLog(l[0], l[1], l[2], l[3], l[4], l[5], l[6], l[7], l[8], l[9]);
}

void Luxmetro::VerStato(bool& ActSendOpen, int& CounterStep, int& CounterOBJ)
{
    ClassZBL* link = ZBLConnection();
    if (!link || link->TipoMedia() != 2)
        return;
    showStatus(2, PictureUnknow());
    showUnknownLux();
    PlaceLuxLabel();
    if (IsMasterAllarm == 1 || !ActSendOpen)
        return; // a twin asks for this address
    for (const QString& frame : SensorFrames::requestFrames(m_address, m_kind)) {
        ++CounterStep;
        sendFrame(frame, 3, SensorFrames::requestTag(CounterStep, CounterOBJ));
    }
}

void Luxmetro::VerStato(bool& ActSendOpen)
{
    int step = 0, object = 0;
    VerStato(ActSendOpen, step, object);
}

void Luxmetro::VerStato()
{
    bool send = false;
    VerStato(send);
}

FrameInterest Luxmetro::frameInterest() const
{
    // Its frames are the lighting family's at the lighting rules' addresses.
    return FrameMatch::interestOf(m_address, FrameMatch::Family::Lighting);
}

void Luxmetro::onReceived(const QString&, const QVector<BusFrame>& frames, const QString&)
{
    using SensorFrames::Report;
    for (const Report& r : SensorFrames::readFrames(frames, m_address, m_kind)) {
        switch (r.kind) {
        case Report::Presence:
            setMark(m_shpPres, kRed);
            writeLog(SensorFrames::LogLine::PresenceOn);
            m_lastPresence = QDateTime::currentDateTime();
            showStatus(1, PictureOn());
            m_tmrReset->start();
            break;
        case Report::Sensitivity: {
            const double level = TextNumber::leadingNumber(r.value);
            for (int i = 0; i < 4; ++i)
                setMark(m_shpLev[i], level >= i ? kGreen : kGrey);
            if (!SensorFrames::sensitivityWord(r.value).isEmpty())
                writeLog(SensorFrames::LogLine::Sensitivity, r.value);
            if (m_kind.ShowLux)
                showStatus(1, PictureOn());
            else if (presenceColour() != kRed)
                showStatus(0, PictureOff());
            break;
        }
        case Report::HoldTime:
            m_presenceHold = r.seconds;
            break;
        case Report::LightLevel:
            showLux(r.value);
            writeLog(SensorFrames::LogLine::LightLevel, r.value);
            PlaceLuxLabel();
            storeStatus(1);
            setShownBackColour(Green);
            PaintStatusPicture(PictureOn());
            break;
        }
    }
}

void Luxmetro::resetTick(const QDateTime& now)
{
    if (m_lastPresence.secsTo(now) < SensorFrames::resetAfterSeconds(m_presenceHold))
        return;
    if (!m_kind.ShowLux)
        showStatus(0, PictureOff());
    setMark(m_shpPres, kGrey);
    m_tmrReset->stop();
    writeLog(SensorFrames::LogLine::PresenceOff);
}

void Luxmetro::onOnline(bool Status)
{
    DeviceFrame::onOnline(Status);
    if (Status)
        return;
    setShownBackColour(Silver);
    showStatus(0, PictureOff());
    m_tmrReset->stop();
    PlaceLuxLabel();
    showUnknownLux();
}

void Luxmetro::onGatewayState(int SystemAddress, const QString& RemoteHost, const QString& PwdOpen,
                              int StatusOnLine)
{
    if (StatusOnLine != 0 || !isOwnGateway(SystemAddress, RemoteHost, PwdOpen))
        return;
    storeStatus(2);
    setShownBackColour(Red);
    PaintStatusPicture(PictureUnknow());
    showUnknownLux();
    m_tmrReset->stop();
    PlaceLuxLabel();
}

// --- store ---------------------------------------------------------------------

void Luxmetro::InitProperties()
{
    resetFrameFields();
    m_address = FrameMatch::DeviceAddress{};
    frameInterestChanged();
    m_groups[0] = m_groups[1] = m_groups[2] = 0;
    m_presenceHold = 5;
    m_sensorMode = 1;
    m_kind.ShowPresence = true; // ShowLux stays as the control was made
}

void Luxmetro::ReadProperties(const PropertyBag& bag)
{
    ReadingStore reading(*this);
    readFrameKey(bag, KeyServerIp);
    readFrameKey(bag, KeyPwdOpen);
    m_address.LivelloZBL = bag.readInt(QStringLiteral("LivelloZBL"), 3);
    m_address.AddInterFaceZBL = bag.readInt(QStringLiteral("AddInterFaceZBL"), 0);
    readFrameKey(bag, KeyEtichetta);
    m_address.A = bag.readInt(QStringLiteral("Configuratore_A"), 0);
    m_address.PL = bag.readInt(QStringLiteral("Configuratore_PL"), 0);
    for (int i = 0; i < 3; ++i)
        m_groups[i] = bag.readInt(QStringLiteral("Configuratore_G%1").arg(i + 1), 0);
    m_address.Gruppi = bag.read(QStringLiteral("Gruppi"));
    frameInterestChanged();
    readFrameKey(bag, KeyMaskColor);
    readFrameKey(bag, KeyTipoIMM);
    readFrameKey(bag, KeyTagString);
    PlainText::setToolTip(m_lux.label(), TagString());
    m_lux.setFont(StoreValues::fontFromText(bag.read(QStringLiteral("Font")), ambientFont()));
    readFrameKey(bag, KeyInvisibleRunTime);
    m_sensorMode = bag.readInt(QStringLiteral("SensorMode"), 1);
    m_kind.ShowLux = bag.readBool(QStringLiteral("ShowLux"), true);
    m_kind.ShowPresence = bag.readBool(QStringLiteral("ShowPresence"), true);
    readFrameKey(bag, KeyAddressMode);
    readFrameKey(bag, KeySystemAddress);
    LoadSkin();
}

void Luxmetro::WriteProperties(PropertyBag& bag) const
{
    writeFrameKey(bag, KeyServerIp);
    writeFrameKey(bag, KeyPwdOpen);
    bag.writeInt(QStringLiteral("LivelloZBL"), m_address.LivelloZBL, 3);
    bag.writeInt(QStringLiteral("AddInterFaceZBL"), m_address.AddInterFaceZBL, 0);
    writeFrameKey(bag, KeyEtichetta);
    bag.writeInt(QStringLiteral("Configuratore_A"), m_address.A, 0);
    bag.writeInt(QStringLiteral("Configuratore_PL"), m_address.PL, 0);
    for (int i = 0; i < 3; ++i)
        bag.writeInt(QStringLiteral("Configuratore_G%1").arg(i + 1), m_groups[i], 0);
    bag.write(QStringLiteral("Gruppi"), m_address.Gruppi);
    writeFrameKey(bag, KeyTagString);
    writeFrameKey(bag, KeyMaskColor);
    writeFrameKey(bag, KeyTipoIMM);
    bag.write(QStringLiteral("Font"), StoreValues::fontText(Font()), StoreValues::fontText(ambientFont()));
    writeFrameKey(bag, KeyInvisibleRunTime);
    bag.writeInt(QStringLiteral("SensorMode"), m_sensorMode, 1);
    bag.writeBool(QStringLiteral("ShowLux"), m_kind.ShowLux, true);
    bag.writeBool(QStringLiteral("ShowPresence"), m_kind.ShowPresence, true);
    writeFrameKey(bag, KeyAddressMode);
    writeFrameKey(bag, KeySystemAddress);
}
