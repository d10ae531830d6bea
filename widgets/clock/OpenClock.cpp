#include "widgets/clock/OpenClock.h"

#include "app/Helpers.h"
#include "buslink/ClassZBL.h"
#include "buslink/ImpiantoZBL20.h"
#include "platform/OleColor.h"
#include "platform/TextNumber.h"
#include "platform/Twips.h"
#include "skin/Twips.h"
#include "widgets/common/GatewayAddress.h"
#include "widgets/common/StoreValues.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QTimer>
#include <limits>

namespace {

constexpr int kTickMs = 1000;
constexpr int kFirstPollMs = 15000;
constexpr int kPollSeconds = 600;
constexpr int kRequestQueue = 3;
constexpr int kSetQueue = 1;
constexpr qint64 kDay = 86400;

// A field read as a 16-bit number; none when it is missing or too large.
std::optional<int> shortField(const QStringList& f, int i)
{
    if (i >= f.size())
        return std::nullopt;
    const double v = TextNumber::leadingNumber(f.at(i));
    if (v < std::numeric_limits<qint16>::min() || v > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return int(v);
}

QString two(int v)
{
    return QString::number(v).rightJustified(2, QLatin1Char('0'));
}

// The long time format without a time-zone name: the zone shown is the
// gateway's, not the computer's.
QString longTimeFormat()
{
    QString f = QLocale().timeFormat(QLocale::LongFormat);
    f.remove(QLatin1Char('t'));
    return f.trimmed();
}

} // namespace

OpenClock::OpenClock(QWidget* parent)
    : DeviceWidget(QStringLiteral("ServerIp"), OnlineEvent | ReceivedEvent | GatewayStateEvent,
                   parent),
      m_lblOra(new QLabel(this)), m_lblData(new QLabel(this)), m_tmrRefresh(new QTimer(this)),
      m_clock(WidgetClock::system()), m_backColor(OleColor::ButtonFace)
{
    m_lblOra->setObjectName(QStringLiteral("lblOra"));
    m_lblData->setObjectName(QStringLiteral("lblData"));
    QFont design(QStringLiteral("Tahoma"));
    design.setPointSizeF(9.75);
    for (QLabel* l : {m_lblOra, m_lblData}) {
        l->setFont(design);
        l->setAlignment(Qt::AlignCenter);
        // A click on a label is a click on the clock, in its own coordinates.
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    m_tmrRefresh->setInterval(kTickMs);
    connect(m_tmrRefresh, &QTimer::timeout, this, &OpenClock::tmrRefresh_Timer);
    InitProperties();
    applyLabelColour();
}

void OpenClock::setClock(Clock c)
{
    m_clock = std::move(c);
}

QFont OpenClock::ambientFont() const
{
    return parentWidget() ? parentWidget()->font() : QApplication::font();
}

// --- properties -------------------------------------------------------------

void OpenClock::setWhichData(int v)
{
    m_whichData = v;
    notifyChanged(QStringLiteral("WhichData"));
}

void OpenClock::setFormatDate(int v)
{
    m_formatDate = v;
    notifyChanged(QStringLiteral("FormatDate"));
    if (!isOnline())
        ShowDataOra(QDateTime(), 0);
}

void OpenClock::setFormatTime(int v)
{
    m_formatTime = v;
    notifyChanged(QStringLiteral("FormatTime"));
    if (!isOnline())
        ShowDataOra(QDateTime(), 0);
}

void OpenClock::setPortIp(int v)
{
    m_portIp = v;
    notifyChanged(QStringLiteral("PortIP"));
}

void OpenClock::setAttivo(bool v)
{
    m_attivo = v;
    notifyChanged(QStringLiteral("Attivo"));
}

void OpenClock::setBackColor(quint32 v)
{
    m_backColor = v;
    notifyChanged(QStringLiteral("BackColor"));
    update();
}

void OpenClock::setBackStyle(int v)
{
    m_backStyle = v;
    notifyChanged(QStringLiteral("BackStyle"));
    update();
}

void OpenClock::setBorderStyle(int v)
{
    m_borderStyle = v;
    notifyChanged(QStringLiteral("BorderStyle"));
    update();
}

void OpenClock::setEnabledFlag(bool v)
{
    m_enabledFlag = v;
    notifyChanged(QStringLiteral("Enabled"));
}

void OpenClock::setForeColor(quint32 v)
{
    m_foreColor = v;
    applyLabelColour();
    notifyChanged(QStringLiteral("ForeColor"));
}

void OpenClock::applyLabelColour()
{
    const QColor c = OleColor::toQColor(m_foreColor, palette());
    for (QLabel* l : {m_lblData, m_lblOra}) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, c);
        l->setPalette(p);
    }
}

QFont OpenClock::Font() const
{
    return m_lblOra->font();
}

void OpenClock::setClockFont(const QFont& f)
{
    m_lblOra->setFont(f);
    m_lblData->setFont(f);
    notifyChanged(QStringLiteral("Font"));
    layoutLabels();
}

void OpenClock::setTagString(const QString& value)
{
    DeviceWidget::setTagString(value);
    m_lblData->setToolTip(value);
    m_lblOra->setToolTip(value);
}

// --- look -------------------------------------------------------------------

QString OpenClock::dateText(const QDate& d, int FormatDate)
{
    switch (FormatDate) {
    case 0:
        return QLocale().toString(d, QLocale::ShortFormat);
    case 1:
        return QLocale().toString(d, QLocale::LongFormat);
    default:
        return {};
    }
}

QString OpenClock::timeText(const QTime& t, int FormatTime)
{
    switch (FormatTime) {
    case 0:
        return QLocale().toString(t, QLocale::ShortFormat);
    case 1:
        return QLocale().toString(t, longTimeFormat());
    default:
        return {};
    }
}

void OpenClock::ShowDataOra(const QDateTime& value, int zone)
{
    if (value.isValid()) {
        ShowData(value.date());
        ShowOra(value.time(), zone);
        return;
    }
    m_lblData->setText(datePlaceholder());
    m_lblOra->setText(timePlaceholder());
    m_getDate = QDate();
    m_getTime = QTime();
    m_getGMT = 0;
    update();
}

void OpenClock::ShowData(const QDate& d)
{
    if (d.isValid()) {
        const QString text = dateText(d, m_formatDate);
        if (!text.isEmpty())
            m_lblData->setText(text);
        m_getDate = d;
    } else {
        m_lblData->setText(datePlaceholder());
        m_getDate = QDate();
    }
    update();
}

void OpenClock::ShowOra(const QTime& t, int zone)
{
    if (t.isValid()) {
        const QString text = timeText(t, m_formatTime);
        if (!text.isEmpty())
            m_lblOra->setText(text);
        m_getGMT = zone;
        m_getTime = t;
    } else {
        m_lblOra->setText(timePlaceholder());
        m_getTime = QTime();
        m_getGMT = 0;
    }
    update();
}

void OpenClock::resizeEvent(QResizeEvent* event)
{
    DeviceWidget::resizeEvent(event);
    layoutLabels();
}

void OpenClock::layoutLabels()
{
    // Each label is centred in its half: the time above, the date below.
    const int W = Twips::fromPixels(width());
    const int H = Twips::fromPixels(height());
    const int half = Twips::roundHalfEven(H) / 2;
    auto place = [W](QLabel* l, int top) {
        const int h = Twips::fromPixels(l->sizeHint().height());
        l->setGeometry(0, Twips::toPixels(top), Twips::toPixels(W), Twips::toPixels(h));
    };
    const int hOra = Twips::fromPixels(m_lblOra->sizeHint().height());
    const int hData = Twips::fromPixels(m_lblData->sizeHint().height());
    place(m_lblOra, Twips::roundHalfEven(half - hOra) / 2);
    place(m_lblData, half + Twips::roundHalfEven(half - hData) / 2);
    update();
}

void OpenClock::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (m_backStyle == 1)
        p.fillRect(rect(), OleColor::toQColor(m_backColor, palette()));
    if (m_borderStyle == 1) {
        p.setPen(QPen(Qt::black, 1));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void OpenClock::mouseDoubleClickEvent(QMouseEvent*) {}

// --- run mode ---------------------------------------------------------------

void OpenClock::onOnline(bool Status)
{
    DeviceWidget::onOnline(Status);
    if (isGatewayClock()) {
        m_gatewayDate = QDate();
        m_gatewayTime = QTime();
        m_lastRequest = QDateTime();
        const ClassZBL* link = ZBLConnection();
        if (!m_attivo || !link || link->TipoMedia() != ClassZBL::MediumLan)
            return;
        if (Status) {
            m_tmrRefresh->setInterval(kFirstPollMs);
            m_tmrRefresh->start();
        } else {
            m_tmrRefresh->stop();
            ShowDataOra(QDateTime(), 0);
        }
        m_gatewayState = 0;
        return;
    }
    if (Status) {
        m_tmrRefresh->setInterval(kTickMs);
        m_tmrRefresh->start();
    } else {
        ShowDataOra(QDateTime(), 0);
        m_tmrRefresh->stop();
    }
}

void OpenClock::tmrRefresh_Timer()
{
    m_tmrRefresh->stop();
    const QDateTime now = m_clock.now();
    if (isGatewayClock()) {
        const bool due = m_lastRequest.isNull() || m_lastRequest.secsTo(now) > kPollSeconds;
        if (due) {
            // A clock that does not poll stays due and never advances.
            if (m_attivo) {
                sendFrame(QStringLiteral("*#13**0##"), kRequestQueue);
                sendFrame(QStringLiteral("*#13**1##"), kRequestQueue);
                m_lastRequest = now;
            }
        } else if (m_gatewayState == 1) {
            advance();
        }
    } else {
        ShowDataOra(now, GetTimeZoneHours());
    }
    if (isOnline())
        m_tmrRefresh->start();
    m_tmrRefresh->setInterval(kTickMs);
}

void OpenClock::advance()
{
    // The clock feeds itself the frames its gateway would send, so that its
    // own values are shown as real ones are.
    m_advancing = true;
    const qint64 elapsed = std::max<qint64>(0, m_clock.tick() - m_baseTick) / 1000;
    const qint64 at = QTime(0, 0).secsTo(m_baseTime) + m_secondDiff + elapsed;
    // Past midnight the date goes on with the time.
    const QDate date = m_baseDate.addDays(m_dayDiff + at / kDay);
    const QTime time = QTime(0, 0).addSecs(int(at % kDay));
    const QString text = QStringLiteral("*#13**1*06*") + two(date.day()) + QLatin1Char('*') +
                         two(date.month()) + QLatin1Char('*') + QString::number(date.year()) +
                         QStringLiteral("##*#*1##");
    if (date.isValid())
        readFirstFrame(text);
    readFirstFrame(QStringLiteral("*#13**0*") + two(time.hour()) + QLatin1Char('*') +
                   two(time.minute()) + QLatin1Char('*') + two(time.second()) +
                   QStringLiteral("##*#*1##"));
    m_advancing = false;
}

void OpenClock::receiveHostText(const HostText& text)
{
    if (!isGatewayClock() || text.RemoteHost != ServerIp())
        return;
    readFirstFrame(text.BufferIN);
}

void OpenClock::readFirstFrame(const QString& BufferIN)
{
    const int end = BufferIN.indexOf(QLatin1String("##"));
    if (end < 0)
        return;
    const QStringList f = BufferIN.left(end).split(QLatin1Char('*'));
    if (f.value(1) != QLatin1String("#13"))
        return;
    const QString dimension = f.value(3);
    const QDateTime now = m_clock.now();
    if (dimension == QLatin1String("1") || dimension == QLatin1String("#1")) {
        const auto d = shortField(f, 5), m = shortField(f, 6), y = shortField(f, 7);
        if (d && m && y) {
            // Out-of-range days and months roll over as calendar arithmetic does.
            const QDate date = QDate(*y, 1, 1).addMonths(*m - 1).addDays(*d - 1);
            if (date.isValid())
                m_gatewayDate = date;
        }
        if (!m_advancing) {
            m_baseDate = now.date();
            m_dayDiff = m_gatewayDate.isValid() ? m_baseDate.daysTo(m_gatewayDate) : 0;
        }
        ShowData(m_gatewayDate);
    } else if (dimension == QLatin1String("0") || dimension == QLatin1String("#0")) {
        if (f.size() > 6) {
            const qint64 s = qint64(TextNumber::leadingInt(f.at(4))) * 3600 +
                             qint64(TextNumber::leadingInt(f.at(5))) * 60 +
                             TextNumber::leadingInt(f.at(6));
            m_gatewayTime = QTime(0, 0).addSecs(int(((s % kDay) + kDay) % kDay));
        }
        if (!m_advancing) {
            const QTime t = now.time();
            m_baseTime = QTime(t.hour(), t.minute(), t.second());
            m_baseTick = m_clock.tick();
            m_secondDiff = m_gatewayTime.isValid() ? m_baseTime.secsTo(m_gatewayTime) : 0;
        }
        int zone = m_getGMT;
        if (f.size() > 7) {
            const int z = TextNumber::leadingInt(f.at(7));
            zone = z >= 100 ? 100 - z : z;
        }
        ShowOra(m_gatewayTime, zone);
    }
}

void OpenClock::onGatewayState(int SystemAddress, const QString& RemoteHost, const QString& PwdOpen,
                               int StatusOnLine)
{
    if (!isGatewayClock() || !isOwnGateway(SystemAddress, RemoteHost, PwdOpen))
        return;
    if (StatusOnLine != 0) {
        m_lastRequest = QDateTime(); // the next tick asks again
        m_gatewayState = 1;
    } else {
        ShowDataOra(QDateTime(), 0);
        m_gatewayState = 3;
    }
}

bool OpenClock::SetDateTime(const QDateTime& NewDate, int GMT)
{
    if (!isOnline() || !NewDate.isValid())
        return false;
    sendFrame(ImpiantoZBL20::dateFrame(NewDate.date()), kSetQueue);
    sendFrame(ImpiantoZBL20::timeFrame(NewDate.time(), GMT), kSetQueue);
    return false;
}

// --- property store ---------------------------------------------------------

void OpenClock::InitProperties()
{
    m_enabledFlag = false;
    m_whichData = 0;
    storeServerIp(GatewayAddress::defaultHost());
    storeGateway(QString(), 0, 1);
    storeDisplay(false, QString());
    m_portIp = 20000;
    m_formatDate = 0;
    m_formatTime = 0;
    m_attivo = false;
    ShowDataOra(QDateTime(), 0);
}

void OpenClock::ReadProperties(const PropertyBag& bag)
{
    ReadingStore reading(*this);
    m_backColor = bag.readColor(QStringLiteral("BackColor"), OleColor::ButtonFace);
    m_enabledFlag = bag.readBool(QStringLiteral("Enabled"), false);
    m_backStyle = bag.readInt(QStringLiteral("BackStyle"), 1);
    m_borderStyle = bag.readInt(QStringLiteral("BorderStyle"), 0);
    m_foreColor = bag.readColor(QStringLiteral("ForeColor"), 0);
    applyLabelColour();
    m_attivo = bag.readBool(QStringLiteral("Attivo"), false);
    const QFont font = StoreValues::fontFromText(bag.read(QStringLiteral("Font")), ambientFont());
    m_lblOra->setFont(font);
    m_lblData->setFont(font);
    m_whichData = bag.readInt(QStringLiteral("WhichData"), 0);
    storeServerIp(bag.read(QStringLiteral("ServerIp"), GatewayAddress::defaultHost()));
    storeGateway(bag.read(QStringLiteral("PwdOpen")), bag.readInt(QStringLiteral("AddressMode"), 0),
                 bag.readInt(QStringLiteral("SystemAddress"), 1));
    m_portIp = bag.readInt(QStringLiteral("PortIP"), 20000);
    m_formatDate = bag.readInt(QStringLiteral("FormatDate"), 0);
    m_formatTime = bag.readInt(QStringLiteral("FormatTime"), 0);
    // The tag does not reach the labels' tooltips here.
    storeDisplay(bag.readBool(QStringLiteral("InvisibleRunTime"), false),
                 bag.read(QStringLiteral("TagString")));
    ShowDataOra(QDateTime(), 0);
    layoutLabels();
}

void OpenClock::WriteProperties(PropertyBag& bag) const
{
    bag.writeColor(QStringLiteral("BackColor"), m_backColor, OleColor::ButtonFace);
    bag.writeBool(QStringLiteral("Enabled"), m_enabledFlag, false);
    bag.writeInt(QStringLiteral("BackStyle"), m_backStyle, 1);
    bag.writeInt(QStringLiteral("BorderStyle"), m_borderStyle, 0);
    bag.writeColor(QStringLiteral("ForeColor"), m_foreColor, 0);
    bag.write(QStringLiteral("Font"), StoreValues::fontText(Font()),
              StoreValues::fontText(ambientFont()));
    bag.writeInt(QStringLiteral("WhichData"), m_whichData, 0);
    bag.writeBool(QStringLiteral("Attivo"), m_attivo, false);
    bag.write(QStringLiteral("ServerIp"), ServerIp(), GatewayAddress::defaultHost());
    bag.write(QStringLiteral("PwdOpen"), PwdOpen());
    bag.writeInt(QStringLiteral("PortIP"), m_portIp, 20000);
    bag.writeInt(QStringLiteral("FormatDate"), m_formatDate, 0);
    bag.writeInt(QStringLiteral("FormatTime"), m_formatTime, 0);
    bag.write(QStringLiteral("TagString"), TagString());
    bag.writeBool(QStringLiteral("InvisibleRunTime"), InvisibleRunTime(), false);
    bag.writeInt(QStringLiteral("AddressMode"), AddressMode(), 0);
    bag.writeInt(QStringLiteral("SystemAddress"), SystemAddress(), 1);
}
