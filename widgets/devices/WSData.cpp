#include "widgets/devices/WSData.h"

#include "app/AppState.h"
#include "buslink/ClassZBL.h"
#include "buslink/WebServer.h"
#include "platform/MouseCodes.h"
#include "platform/OleColor.h"
#include "platform/PlainText.h"
#include "platform/Twips.h"
#include "widgets/common/GatewayAddress.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

namespace {

const DeviceFrame::FrameKind kKind{"ServerIp", "//synoptic/gateway", "GATEWAY", "Web Server",
                                   3, false, false, false};

const QString kNoDate = QStringLiteral("--/--/----");
const QString kNoTime = QStringLiteral("--,--,--");

constexpr int kFirstTickMs = 15000;
constexpr int kTickMs = 1000;

QLabel* line(QWidget* parent, const char* name, const QString& caption, const QRect& twips)
{
    auto* l = PlainText::label(new QLabel(caption, parent));
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(Twips::toPixels(twips));
    return l;
}

} // namespace

WSData::WSData(QWidget* parent)
    : DeviceFrame(kKind, OnlineEvent | ReceivedEvent | GatewayStateEvent, parent),
      m_lblDate(line(this, "lblDate", QStringLiteral("01/01/2000"), QRect(480, 690, 1485, 285))),
      m_lblTime(line(this, "lblTime", QStringLiteral("00.00.00"), QRect(540, 1020, 1065, 285))),
      m_timer(new QTimer(this)), m_clock(WidgetClock::system()),
      m_portIp(GatewayAddress::defaultPort())
{
    m_timer->setObjectName(QStringLiteral("tmrRefresh"));
    m_timer->setInterval(kTickMs);
    connect(m_timer, &QTimer::timeout, this, &WSData::tmrRefresh_Timer);
    m_lblDate->installEventFilter(this);
    m_lblTime->installEventFilter(this);
    QFont f = m_lblDate->font();
    f.setPointSizeF(12);
    f.setBold(false);
    f.setItalic(false);
    f.setStrikeOut(false);
    f.setUnderline(false);
    m_lblDate->setFont(f);
    m_lblTime->setFont(f);
    setForeColor(m_foreColor);
    setLines(GatewayReplies::unreadLines());
    Layout();
}

WSData::~WSData() = default;

void WSData::setClock(Clock c)
{
    m_clock = std::move(c);
}

// --- properties ------------------------------------------------------------------

QVariant WSData::lastRunMember() const
{
    return LastRun.isNull() ? QVariant(0) : QVariant(LastRun);
}

void WSData::setLastRunMember(const QVariant& v)
{
    LastRun = v.metaType().id() == QMetaType::QDateTime ? v.toDateTime() : QDateTime();
}

void WSData::setTimeRefresh(int v)
{
    m_timeRefresh = v;
    notifyChanged(QStringLiteral("TimeRefresh"));
}

void WSData::setVediIP(bool v)
{
    m_vediIP = v;
    notifyChanged(QStringLiteral("VediIP"));
    Layout();
}

void WSData::setVediMAC(bool v)
{
    m_vediMAC = v;
    notifyChanged(QStringLiteral("VediMAC"));
    Layout();
}

void WSData::setVediMASK(bool v)
{
    m_vediMASK = v;
    notifyChanged(QStringLiteral("VediMASK"));
    Layout();
}

void WSData::setAttivo(bool v)
{
    m_attivo = v;
    notifyChanged(QStringLiteral("Attivo"));
}

void WSData::setDisabled(bool v)
{
    m_disabled = v;
    if (!v) {
        LastRun = QDateTime();
        if (gl().glRunMode) {
            setShownBackColour(Green);
            PaintStatusPicture(PictureOn());
        }
    } else if (gl().glRunMode) {
        setShownBackColour(Red);
        PaintStatusPicture(PictureUnknow());
    }
    notifyChanged(QStringLiteral("Disabled"));
}

void WSData::setDisableRic(bool v)
{
    m_disableRic = v;
    notifyChanged(QStringLiteral("DisableRic"));
}

void WSData::setForecolorDati(quint32 v)
{
    m_forecolorDati = v;
    notifyChanged(QStringLiteral("ForecolorDati"));
}

void WSData::setBackColor(quint32 v)
{
    m_storedBackColor = v;
    setShownBackColour(v);
    notifyChanged(QStringLiteral("BackColor"));
}

void WSData::setForeColor(quint32 v)
{
    m_foreColor = v;
    const QString css = QStringLiteral("color: %1").arg(OleColor::toQColor(v, palette()).name());
    m_lblDate->setStyleSheet(css);
    m_lblTime->setStyleSheet(css);
    notifyChanged(QStringLiteral("ForeColor"));
}

QFont WSData::Font() const
{
    return m_lblDate->font();
}

void WSData::applyFont(const QFont& f, const char* key)
{
    m_lblDate->setFont(f);
    m_lblTime->setFont(f);
    notifyChanged(QString::fromLatin1(key));
    Layout();
}

void WSData::setFontFlag(void (QFont::*set)(bool), bool v, const char* key)
{
    QFont f = Font();
    (f.*set)(v);
    applyFont(f, key);
}

void WSData::setFont(const QFont& f)
{
    applyFont(f, "Font");
}

void WSData::setFontName(const QString& v)
{
    QFont f = Font();
    f.setFamily(v);
    applyFont(f, "FontName");
}

void WSData::setFontSize(double v)
{
    if (v <= 0)
        return;
    QFont f = Font();
    f.setPointSizeF(v);
    applyFont(f, "FontSize");
}

void WSData::setFontBold(bool v)
{
    setFontFlag(&QFont::setBold, v, "FontBold");
}

void WSData::setFontItalic(bool v)
{
    setFontFlag(&QFont::setItalic, v, "FontItalic");
}

void WSData::setFontStrikethru(bool v)
{
    setFontFlag(&QFont::setStrikeOut, v, "FontStrikethru");
}

void WSData::setFontUnderline(bool v)
{
    setFontFlag(&QFont::setUnderline, v, "FontUnderline");
}

void WSData::setMousePointer(int v)
{
    m_mousePointer = v;
    showPointer(v);
    notifyChanged(QStringLiteral("MousePointer"));
}

void WSData::showPointer(int pointer)
{
    MouseCodes::applyPointer(this, pointer);
}

QVariant WSData::Data() const
{
    return m_lblDate->text();
}

void WSData::setData(const QVariant& v)
{
    m_data = v;
    notifyChanged(QStringLiteral("Data"));
}

QString WSData::Ora() const
{
    return m_lblTime->text();
}

void WSData::setOra(const QString& v)
{
    m_lblTime->setText(v);
    notifyChanged(QStringLiteral("Ora"));
}

QString WSData::Version() const
{
    return ZBLConnection() ? ZBLConnection()->Version() : QString();
}

void WSData::setLines(const GatewayReplies::ValueLines& l)
{
    IPmeas = l.IPmeas;
    MASKmeas = l.MASKmeas;
    MACmeas = l.MACmeas;
    IDCODEmeas = l.IDCODEmeas;
    TIPOmeas = l.TIPOmeas;
    VERFRWmeas = l.VERFRWmeas;
    UPTIMEmeas = l.UPTIMEmeas;
}

GatewayReplies::ValueLines WSData::lines() const
{
    return {IPmeas, MASKmeas, MACmeas, IDCODEmeas, TIPOmeas, VERFRWmeas, UPTIMEmeas};
}

QRegion WSData::shownBesidePicture() const
{
    // The two lines stay readable over the see-through parts of the picture.
    return QRegion(m_lblDate->geometry()) | QRegion(m_lblTime->geometry());
}

bool WSData::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type t = event->type();
    const bool pointer = t == QEvent::MouseButtonPress || t == QEvent::MouseMove ||
                         t == QEvent::MouseButtonRelease || t == QEvent::MouseButtonDblClick;
    if (!pointer || (watched != m_lblDate && watched != m_lblTime))
        return DeviceFrame::eventFilter(watched, event);
    // The date line hands its pointer events on in panel coordinates; the
    // time line hands nothing on, and neither raises a click.
    if (watched == m_lblDate && t != QEvent::MouseButtonDblClick) {
        auto* m = static_cast<QMouseEvent*>(event);
        const QPointF p = toTwips(m->position() + m_lblDate->pos());
        const int shift = MouseCodes::shift(m->modifiers());
        if (t == QEvent::MouseButtonPress)
            emit MouseDown(MouseCodes::buttons(m->button()), shift, float(p.x()), float(p.y()));
        else if (t == QEvent::MouseMove)
            emit MouseMove(MouseCodes::buttons(m->buttons()), shift, float(p.x()), float(p.y()));
        else
            emit MouseUp(MouseCodes::buttons(m->button()), shift, float(p.x()), float(p.y()));
    }
    return true;
}

// --- store -----------------------------------------------------------------------

void WSData::InitProperties()
{
    resetFrameFields();
    m_portIp = GatewayAddress::defaultPort();
    m_vediIP = m_vediMAC = m_vediMASK = true;
    m_timeRefresh = 1;
    m_attivo = m_disabled = m_disableRic = false;
    m_forecolorDati = 255;
    m_data = 0;
    m_lblTime->setText(QStringLiteral("00.00.00"));
    Layout();
}

void WSData::ReadProperties(const PropertyBag& bag)
{
    ReadingStore reading(*this);
    m_storedBackColor = bag.readColor(QStringLiteral("BackColor"), OleColor::ButtonFace);
    setShownBackColour(m_storedBackColor);
    readFrameKey(bag, KeyMaskColor);
    setMousePointer(bag.readInt(QStringLiteral("MousePointer"), 0));
    readFrameKey(bag, KeyServerIp);
    m_portIp = bag.read(QStringLiteral("PortIp"), GatewayAddress::defaultPort());
    readFrameKey(bag, KeyPwdOpen);
    m_forecolorDati = bag.readColor(QStringLiteral("ForecolorDati"), 255);
    m_vediIP = bag.readBool(QStringLiteral("VediIP"), true);
    m_vediMAC = bag.readBool(QStringLiteral("VediMAC"), true);
    m_vediMASK = bag.readBool(QStringLiteral("VediMASK"), true);
    m_timeRefresh = bag.readInt(QStringLiteral("TimeRefresh"), 1);
    readFrameKey(bag, KeyTipoIMM);
    QFont f = Font();
    f.setFamily(bag.read(QStringLiteral("FontName"), f.family()));
    f.setItalic(bag.readBool(QStringLiteral("FontItalic"), false));
    const double size = bag.readDouble(QStringLiteral("FontSize"), 12);
    f.setPointSizeF(size > 0 ? size : 12);
    f.setBold(bag.readBool(QStringLiteral("FontBold"), false));
    f.setStrikeOut(bag.readBool(QStringLiteral("FontStrikethru"), false));
    f.setUnderline(bag.readBool(QStringLiteral("FontUnderline"), false));
    applyFont(f, "Font");
    setForeColor(bag.readColor(QStringLiteral("ForeColor"), 16711680));
    m_attivo = bag.readBool(QStringLiteral("Attivo"), false);
    readFrameKey(bag, KeyEtichetta);
    m_data = bag.read(QStringLiteral("Data"), QStringLiteral("0"));
    m_lblTime->setText(bag.read(QStringLiteral("Ora"), QStringLiteral("00.00.00")));
    setLines(GatewayReplies::unreadLines());
    m_disabled = bag.readBool(QStringLiteral("Disabled"), false);
    m_disableRic = bag.readBool(QStringLiteral("DisableRic"), false);
    for (FrameKey k : {KeyTagString, KeyInvisibleRunTime, KeyAddressMode, KeySystemAddress})
        readFrameKey(bag, k);
    LoadSkin();
}

void WSData::WriteProperties(PropertyBag& bag) const
{
    bag.writeColor(QStringLiteral("BackColor"), BackColor(), OleColor::ButtonFace);
    writeFrameKey(bag, KeyMaskColor);
    bag.writeInt(QStringLiteral("MousePointer"), m_mousePointer, 0);
    writeFrameKey(bag, KeyServerIp);
    bag.write(QStringLiteral("PortIp"), m_portIp, GatewayAddress::defaultPort());
    writeFrameKey(bag, KeyPwdOpen);
    bag.writeColor(QStringLiteral("ForecolorDati"), m_forecolorDati, 255);
    bag.writeBool(QStringLiteral("VediIP"), m_vediIP, true);
    bag.writeBool(QStringLiteral("VediMAC"), m_vediMAC, true);
    bag.writeBool(QStringLiteral("VediMASK"), m_vediMASK, true);
    bag.writeInt(QStringLiteral("TimeRefresh"), m_timeRefresh, 1);
    writeFrameKey(bag, KeyTipoIMM);
    const QFont f = Font();
    bag.set(QStringLiteral("FontName"), f.family());
    bag.writeBool(QStringLiteral("FontItalic"), f.italic(), false);
    bag.writeDouble(QStringLiteral("FontSize"), f.pointSizeF(), 12);
    bag.writeBool(QStringLiteral("FontBold"), f.bold(), false);
    bag.writeBool(QStringLiteral("FontStrikethru"), f.strikeOut(), false);
    bag.writeBool(QStringLiteral("FontUnderline"), f.underline(), false);
    bag.writeColor(QStringLiteral("ForeColor"), m_foreColor, 16711680);
    bag.writeBool(QStringLiteral("Attivo"), m_attivo, false);
    writeFrameKey(bag, KeyEtichetta);
    bag.write(QStringLiteral("Data"), m_data.toString(), QStringLiteral("0"));
    bag.write(QStringLiteral("Ora"), m_lblTime->text(), QStringLiteral("00.00.00"));
    bag.writeBool(QStringLiteral("Disabled"), m_disabled, false);
    bag.writeBool(QStringLiteral("DisableRic"), m_disableRic, false);
    for (FrameKey k : {KeyTagString, KeyInvisibleRunTime, KeyAddressMode, KeySystemAddress})
        writeFrameKey(bag, k);
}

// --- run mode --------------------------------------------------------------------

void WSData::send(const QString& frame)
{
    // The result is not looked at: the poll counts as done whatever it was.
    sendFrame(frame, GatewayReplies::RequestQueue);
}

void WSData::tmrRefresh_Timer()
{
    m_timer->stop();
    const int period = GatewayReplies::pollPeriodSeconds(m_timeRefresh);
    const QDateTime now = m_clock.now();
    const bool due =
        period > 0 && (LastRun.isNull() ||
                       now.toSecsSinceEpoch() - LastRun.toSecsSinceEpoch() > period);
    if (due) {
        if (!m_disabled) {
            if (LastRun.isNull() || !lcStaticAsked) {
                lcStaticAsked = true;
                for (const QString& f :
                     GatewayReplies::staticRequests(m_vediIP, m_vediMAC, m_vediMASK))
                    send(f);
            }
            for (const QString& f : GatewayReplies::pollRequests())
                send(f);
            LastRun = now;
        }
    } else if (shownBackColour() != Red) {
        clockStep();
    }
    if (lcLinkOnline)
        m_timer->start();
    m_timer->setInterval(kTickMs);
}

void WSData::clockStep()
{
    lcSynthesizing = true;
    // Until a good reply came the panel has nothing to run from: the lines
    // keep what they show.
    if (lcLocalDate.isValid() && lcGatewayDate.isValid()) {
        const QString text = GatewayReplies::clockDateText(lcLocalDate.addDays(lcDayOffset));
        decodeFirst(BusFrames::split(text), ServerIp(), PwdOpen());
    }
    if (lcLocalTime.isValid() && lcGatewayTime.isValid()) {
        const qint64 elapsed = (m_clock.tick() - lcTickAtTime) / 1000;
        const QTime t = lcLocalTime.addSecs(int((lcSecondOffset + elapsed) % 86400));
        decodeFirst(BusFrames::split(GatewayReplies::clockTimeText(t)), ServerIp(), PwdOpen());
    }
    lcSynthesizing = false;
}

void WSData::onReceivedFrom(const QString&, const QString&, const QString& PwdOpen,
                            const QVector<BusFrame>& frames, const QString&)
{
    decodeFirst(frames, ServerIp(), PwdOpen);
}

void WSData::decodeFirst(const QVector<BusFrame>& frames, const QString& RemoteHost,
                         const QString& Pwd)
{
    if (frames.isEmpty())
        return;
    GatewayReplies::ValueLines l = lines();
    const GatewayReplies::Reply r = GatewayReplies::decode(frames.first(), l);
    setLines(l);
    const QDateTime now = m_clock.now();
    switch (r.dimension) {
    case 1:
        if (r.hasDate || r.outOfRange)
            lcGatewayDate = r.date; // out of range: not known
        if (!lcSynthesizing) {
            lcLocalDate = now.date();
            lcDayOffset = lcGatewayDate.isValid() ? lcLocalDate.daysTo(lcGatewayDate) : 0;
        }
        // Until a good date came the line keeps what it shows.
        if (lcGatewayDate.isValid())
            m_lblDate->setText(lcGatewayDate.toString(QStringLiteral("dd/MM/yyyy")));
        else if (r.outOfRange)
            m_lblDate->setText(kNoDate);
        break;
    case 0:
        if (r.hasTime || r.outOfRange)
            lcGatewayTime = r.time;
        if (!lcSynthesizing) {
            const QTime t = now.time();
            lcLocalTime = QTime(t.hour(), t.minute(), t.second());
            lcTickAtTime = m_clock.tick();
            lcSecondOffset = lcGatewayTime.isValid() ? lcLocalTime.secsTo(lcGatewayTime) : 0;
        }
        if (lcGatewayTime.isValid())
            m_lblTime->setText(lcGatewayTime.toString(QStringLiteral("HH:mm:ss")));
        else if (r.outOfRange)
            m_lblTime->setText(kNoTime);
        break;
    case 16:
        if (WebServers* servers = gatewayRegistry())
            if (WebServer* s = servers->find(RemoteHost, Pwd))
                if (r.firmware)
                    s->VERS_FRW = *r.firmware;
        break;
    default:
        break;
    }
}

void WSData::onOnline(bool Status)
{
    DeviceFrame::onOnline(Status);
    lcLinkOnline = Status;
    lcGatewayDate = QDate();
    lcGatewayTime = QTime();
    LastRun = QDateTime();
    const ClassZBL* link = ZBLConnection();
    if (!m_attivo || !link || link->TipoMedia() != ClassZBL::MediumLan)
        return;
    storeStatus(0);
    ID_EVENTO.clear();
    if (!Status) {
        m_timer->stop();
        m_lblDate->setText(kNoDate);
        m_lblTime->setText(kNoTime);
        setShownBackColour(Silver);
        PaintStatusPicture(PictureOff());
        return;
    }
    m_timer->setInterval(kFirstTickMs);
    m_timer->start();
}

bool WSData::concernsPanel(int SystemAddress, const QString& RemoteHost, const QString& Pwd) const
{
    if (Pwd != PwdOpen())
        return false;
    if (SystemAddress > 0)
        return SystemAddress == this->SystemAddress() && AddressMode() == 1;
    return RemoteHost == ServerIp() && (AddressMode() == 0 || UPNPResolved());
}

void WSData::onGatewayState(int SystemAddress, const QString& RemoteHost, const QString& Pwd,
                            int StatusOnLine)
{
    if (!concernsPanel(SystemAddress, RemoteHost, Pwd))
        return;
    if (StatusOnLine != 0) {
        const bool wasGreen = shownBackColour() == Green;
        setShownBackColour(Green);
        storeStatus(1);
        if (!wasGreen)
            LastRun = QDateTime();
        PaintStatusPicture(PictureOn());
        return;
    }
    setLines(GatewayReplies::offlineLines());
    m_lblDate->setText(kNoDate);
    m_lblTime->setText(kNoTime);
    storeStatus(3);
    setShownBackColour(Red);
    PaintStatusPicture(PictureUnknow());
    lcStaticAsked = false;
}
