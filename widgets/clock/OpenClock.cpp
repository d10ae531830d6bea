/*
 * Shows a time above a date, taken either from the computer's clock or from a gateway on the bus
 * link. onOnline starts and stops the timer, and its tick either draws the computer's time or lets
 * the keeper decide whether to send the two requests, advance the last readings or do nothing.
 * Gateway replies come in through receiveHostText, pass through the keeper and end in ShowData and
 * ShowOra, which also record the values shown. An invalid value given to the Show methods means
 * unknown and brings the placeholder back.
 */
#include "widgets/clock/OpenClock.h"

#include "app/Helpers.h"
#include "buslink/ClassZBL.h"
#include "buslink/ImpiantoZBL20.h"
#include "platform/OleColor.h"
#include "platform/PlainText.h"
#include "platform/Twips.h"
#include "skin/Twips.h"
#include "widgets/common/GatewayAddress.h"
#include "widgets/common/StoreValues.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QTimer>

namespace {

// The queue argument for the frames that set the gateway's clock, apart from
// ClockKeeping::RequestQueue, which the polling requests use.
constexpr int kSetQueue = 1;

// The long time format without a time-zone name: the zone shown is the
// gateway's, not the computer's.
QString longTimeFormat()
{
    QString f = QLocale().timeFormat(QLocale::LongFormat);
    // A locale format such as "HH:mm:ss t" becomes "HH:mm:ss " here, and trimming takes off the
    // blank left at the end.
    f.remove(QLatin1Char('t'));
    return f.trimmed();
}

} // namespace

OpenClock::OpenClock(QWidget* parent)
    : DeviceWidget(QStringLiteral("ServerIp"), OnlineEvent | ReceivedEvent | GatewayStateEvent,
                   parent),
      m_lblOra(PlainText::label(new QLabel(this))), m_lblData(PlainText::label(new QLabel(this))),
      m_tmrRefresh(new QTimer(this)), m_clock(WidgetClock::system()),
      m_backColor(OleColor::ButtonFace)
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
    m_tmrRefresh->setInterval(ClockKeeping::TickMs);
    connect(m_tmrRefresh, &QTimer::timeout, this, &OpenClock::tmrRefresh_Timer);
    // The labels must exist by now, since InitProperties ends by writing the placeholders into
    // them.
    InitProperties();
    applyLabelColour();
}

// Replaces the source of both the tick counter and the computer's time. The keeper compares the
// moments it stored with later ticks, so the clock should be set before any reading or request is
// made.
void OpenClock::setClock(Clock c)
{
    m_clock = std::move(c);
}

// The font a clock has when none is stored: ReadProperties falls back on it and WriteProperties
// passes it as the default.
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
    // Offline there is no value to draw again, so both labels go back to their placeholders.
    // Online the new format takes effect when the next date is drawn.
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
        // The label's own palette is copied and one role replaced, so its other colours stay as
        // they are.
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, c);
        l->setPalette(p);
    }
}

QFont OpenClock::Font() const
{
    // Both labels are given the same font wherever it is set, so one of them answers for the pair.
    return m_lblOra->font();
}

void OpenClock::setClockFont(const QFont& f)
{
    m_lblOra->setFont(f);
    m_lblData->setFont(f);
    notifyChanged(QStringLiteral("Font"));
    // The labels are placed by the height of their size hints, which changes with the font.
    layoutLabels();
}

void OpenClock::setTagString(const QString& value)
{
    DeviceWidget::setTagString(value);
    PlainText::setToolTip(m_lblData, value);
    PlainText::setToolTip(m_lblOra, value);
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
        // An unknown format gives an empty text, which ShowData takes as a sign to leave the label
        // alone.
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
    // An invalid value is the reset: both labels show placeholders and the recorded date, time and
    // zone are cleared, so no old zone is carried into a later time.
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
        // The date is recorded even when the format gave no text and the label kept its old one.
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
        // The zone is only recorded, not drawn. advance passes it back in with each new time, and
        // a time reply without a zone falls back on it.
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
    // With a height of 1200 twips, half is 600. A time label 240 high gets its top at (600 - 240)
    // / 2 = 180, and a date label of the same height at 600 + 180 = 780. A label higher than its
    // half gets a negative offset and overhangs both edges of the half equally.
    const int half = Twips::roundHalfEven(H) / 2;
    auto place = [W](QLabel* l, int top) {
        const int h = Twips::fromPixels(l->sizeHint().height());
        // The label spans the full width; its centre alignment does the horizontal placing.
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
        // A one pixel pen draws the right and bottom lines at the far edge of the rectangle, one
        // pixel outside the widget without this adjustment. At a width of 100 the right line falls
        // on pixel 99, the last one.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

// QWidget's own handler would pass the second press on to mousePressEvent. The empty body drops
// it, and as the event stays accepted the parent does not get it either.
void OpenClock::mouseDoubleClickEvent(QMouseEvent*) {}

// --- run mode ---------------------------------------------------------------

void OpenClock::onOnline(bool Status)
{
    DeviceWidget::onOnline(Status);
    if (isGatewayClock()) {
        // Done before the checks below, so the old values and the last request are forgotten even
        // when this clock is not going to poll.
        m_keeper.linkChanged();
        const ClassZBL* link = ZBLConnection();
        if (!m_attivo || !link || link->TipoMedia() != ClassZBL::MediumLan)
            return;
        if (Status) {
            // Only the first tick waits this long; tmrRefresh_Timer sets the normal cycle again
            // when it has run.
            m_tmrRefresh->setInterval(ClockKeeping::FirstPollMs);
            m_tmrRefresh->start();
        } else {
            m_tmrRefresh->stop();
            ShowDataOra(QDateTime(), 0);
        }
        // Until the gateway is reported on line again the keeper does not advance: a tick either
        // asks or does nothing.
        m_keeper.resetGatewayState();
        return;
    }
    if (Status) {
        m_tmrRefresh->setInterval(ClockKeeping::TickMs);
        m_tmrRefresh->start();
    } else {
        ShowDataOra(QDateTime(), 0);
        m_tmrRefresh->stop();
    }
}

void OpenClock::tmrRefresh_Timer()
{
    // The timer is stopped during the work and started again at the end, so a slow tick delays the
    // next one instead of letting ticks overlap.
    m_tmrRefresh->stop();
    if (isGatewayClock()) {
        // The first tick after a link change finds no earlier request and asks. After that,
        // 600,999 ms since the last request still count as 600 whole seconds and are not due,
        // while 601,000 ms are. A tick that asks does not advance, so the labels stand still until
        // the reply or the next tick.
        switch (m_keeper.tick(m_clock.tick(), m_attivo)) {
        case ClockKeeping::Keeper::Step::Ask:
            sendFrame(ClockKeeping::timeRequest(), ClockKeeping::RequestQueue);
            sendFrame(ClockKeeping::dateRequest(), ClockKeeping::RequestQueue);
            break;
        case ClockKeeping::Keeper::Step::Advance:
            advance();
            break;
        case ClockKeeping::Keeper::Step::Nothing:
            break;
        }
    } else {
        ShowDataOra(m_clock.now(), GetTimeZoneHours());
    }
    if (isOnline())
        m_tmrRefresh->start();
    // Changing the interval of a running timer restarts it with the new value, so the long first
    // wait is not repeated. If the link went down meanwhile, the timer stays stopped.
    m_tmrRefresh->setInterval(ClockKeeping::TickMs);
}

void OpenClock::advance()
{
    // Before its first reading the clock has nothing to advance: what it
    // has not read stays unknown.
    const ClockKeeping::Keeper::Values v = m_keeper.advance(m_clock.tick());
    // Date and time are tested apart, because the keeper may hold a reading of one and not of the
    // other. The recorded zone goes in again unchanged, since advancing does not alter it.
    if (v.date.isValid())
        ShowData(v.date);
    if (v.time.isValid())
        ShowOra(v.time, m_getGMT);
}

void OpenClock::receiveHostText(const HostText& text)
{
    // The sender is matched by host text alone; whether the frame concerns the clock is left to
    // decode.
    if (!isGatewayClock() || text.RemoteHost != ServerIp())
        return;
    readFirstFrame(text.BufferIN);
}

void OpenClock::readFirstFrame(const QString& BufferIN)
{
    const ClockKeeping::Reply r = ClockKeeping::decode(BufferIN);
    switch (r.kind) {
    case ClockKeeping::Reply::Date:
        if (r.outOfRange)
            m_keeper.forgetDate();
        // An out-of-range date shows the placeholder. A date that could not be read is invalid but
        // not out of range: takeDate then returns the value it already holds, so the label keeps
        // its date, or shows the placeholder if nothing was read since the link changed.
        ShowData(r.outOfRange ? QDate() : m_keeper.takeDate(r.date, m_clock.tick()));
        break;
    case ClockKeeping::Reply::Time:
        if (r.outOfRange) {
            // The reading must go as well as the label text, or the next advance would bring the
            // old time back.
            m_keeper.forgetTime();
            ShowOra(QTime(), 0);
        } else {
            ShowOra(m_keeper.takeTime(r.time, m_clock.tick()), r.zone.value_or(m_getGMT));
        }
        break;
    case ClockKeeping::Reply::None:
        break;
    }
}

void OpenClock::onGatewayState(int SystemAddress, const QString& RemoteHost, const QString& PwdOpen,
                               int StatusOnLine)
{
    if (!isGatewayClock() || !isOwnGateway(SystemAddress, RemoteHost, PwdOpen))
        return;
    // Only the labels are cleared here; the keeper's readings stay. Once the gateway is back, the
    // next tick asks again, and the ticks after it advance from the old readings until the replies
    // arrive.
    if (StatusOnLine == 0)
        ShowDataOra(QDateTime(), 0);
    m_keeper.gatewayReported(StatusOnLine != 0);
}

bool OpenClock::SetDateTime(const QDateTime& NewDate, int GMT)
{
    if (!isOnline() || !NewDate.isValid())
        return false;
    // Both or neither: a value outside its range is never sent.
    const QString date = ImpiantoZBL20::dateFrame(NewDate.date());
    const QString time = ImpiantoZBL20::timeFrame(NewDate.time(), GMT);
    if (date.isEmpty() || time.isEmpty())
        return false;
    // Neither the keeper nor the labels are touched here: a gateway clock shows the new values
    // only when later replies bring them through readFirstFrame.
    sendFrame(date, kSetQueue);
    sendFrame(time, kSetQueue);
    return false;
}

// --- property store ---------------------------------------------------------

void OpenClock::InitProperties()
{
    // These defaults are repeated in ReadProperties and WriteProperties, such as port 20000 in all
    // three, and have to be changed together.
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
    // The members are assigned directly rather than through the setters, which would announce each
    // change and, offline, reset the labels for each format. The labels are reset and laid out
    // once at the end instead.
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
    // Each default must equal the one ReadProperties uses for the same key; otherwise a property
    // missing from the store would load as a different value.
    bag.writeColor(QStringLiteral("BackColor"), m_backColor, OleColor::ButtonFace);
    bag.writeBool(QStringLiteral("Enabled"), m_enabledFlag, false);
    bag.writeInt(QStringLiteral("BackStyle"), m_backStyle, 1);
    bag.writeInt(QStringLiteral("BorderStyle"), m_borderStyle, 0);
    bag.writeColor(QStringLiteral("ForeColor"), m_foreColor, 0);
    // Fonts are compared as text, with the parent's present font as the default, so what counts as
    // default depends on where the clock is placed.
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
