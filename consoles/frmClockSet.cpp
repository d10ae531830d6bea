/*
 * Shows a gateway clock's date, time and zone in skin labels, lets buttons step them, and sends
 * the result to that clock or, through a callback, to all gateways. setMyObj() must come before
 * LoadData(), which fills the labels. From then on the captions themselves hold the date and time,
 * and ReadDataOra() parses them back; the zone is held in m_gmt because its caption is a phrase.
 * Closing by button, after applying or by the window system goes through Unload(), which works
 * once and leaves deletion to the owner.
 */
#include "consoles/frmClockSet.h"

#include "app/Helpers.h"
#include "app/Texts.h"
#include "buslink/GatewayValues.h"
#include "consoles/ConsoleFrame.h"
#include "consoles/ConsoleHost.h"
#include "consoles/WindowPosition.h"
#include "platform/MsgBoxEx.h"
#include "platform/SMButton.h"
#include "platform/ShownText.h"
#include "platform/TextNumber.h"
#include "skin/ApplySkin.h"
#include "skin/ShapedWindow.h"
#include "skin/SkinLabel.h"
#include "skin/Twips.h"
#include "widgets/clock/OpenClock.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QShowEvent>

namespace {

constexpr Qt::WindowFlags kFlags = Qt::Tool | Qt::FramelessWindowHint;
// Also the section under which the window position is read and written, so both calls must use the
// same name.
const QString kSection = QStringLiteral("frmClockSet");
// A held button steps again 200 ms after the window's first press, 400 ms
// after every later one, then every 100 ms.
constexpr int kFirstRepeatMs = 200;
constexpr int kNextRepeatMs = 400;
constexpr int kRepeatMs = 100;

// The values the plus and minus buttons step: the label, its range, and
// the object ids of its plus and minus buttons.
struct Stepper
{
    int plus, minus, label, low, high;
};
// The entries are positional: in the first row button 58 raises the day and 59 lowers it, between
// 1 and 31. No button id occurs twice, so step() can stop at its first match.
constexpr Stepper kSteppers[] = {
    {58, 59, frmClockSet::DayLabel, 1, 31},       {60, 61, frmClockSet::MonthLabel, 1, 12},
    {62, 63, frmClockSet::YearLabel, 2000, 2099}, {64, 65, frmClockSet::HourLabel, 0, 23},
    {66, 67, frmClockSet::MinuteLabel, 0, 59},    {150, 151, frmClockSet::ZoneLabel, -12, 12},
};

QString two(int v)
{
    // Pads but never cuts: 7 becomes 07, while a year such as 2024 keeps its four digits, which
    // lets step() use it for every number label.
    return QString::number(v).rightJustified(2, QLatin1Char('0'));
}

int captionNumber(const QString& text)
{
    return Twips::roundHalfEven(TextNumber::leadingNumber(text));
}

} // namespace

frmClockSet::frmClockSet(ConsoleHost& host, AllGateways setAllGateways)
    : SkinWindow(nullptr, kFlags), m_host(host), m_setAll(std::move(setAllGateways)),
      m_repeat(kFirstRepeatMs, kNextRepeatMs, kRepeatMs)
{
    setObjectName(kSection);
    addSkinArrays(*this, SkinButtons | SkinLabels | SkinCheckPictures);
    LoadSkin();
    int magenta = 0xFF00FF;
    SetFormTrasparente(this, magenta);
    // Must follow LoadSkin(): it connects the controls that exist at this moment.
    hookControls();
    // Owned before it is first shown: a window manager then keeps it above
    // the main window from its first showing.
    Own();
}

frmClockSet::~frmClockSet() = default;

void frmClockSet::LoadSkin()
{
    int unused = 0;
    ApplySkin(QStringLiteral("//synoptic/set_clock/main"), this, picSkin(), unused, nullptr);
}

void frmClockSet::hookControls()
{
    if (SkinControlArray* buttons = controlArray(QStringLiteral("smbutton")))
        for (int i : buttons->indexes()) {
            auto* b = qobject_cast<SMButton*>(buttons->element(i));
            if (!b || i == 0)
                continue;
            // Pressing and holding work by array index, the click by object id. A plus button
            // therefore steps on the press, and its later click finds nothing to do in
            // buttonClick().
            connect(b, &SMButton::mouseDown, this, [this, i] { buttonDown(i); });
            connect(b, &SMButton::mouseUp, this, [this] { buttonUp(); });
            connect(b, &QAbstractButton::clicked, this,
                    [this, b] { buttonClick(skinObjectId(b)); });
        }
    if (SkinControlArray* labels = controlArray(QStringLiteral("label")))
        for (int i : labels->indexes())
            if (QWidget* l = labels->element(i); l && i != 0)
                l->installEventFilter(this);
}

QWidget* frmClockSet::control(int objectId) const
{
    return FindSkinControl(const_cast<frmClockSet*>(this), objectId, 0);
}

QString frmClockSet::caption(int objectId) const
{
    const auto* l = qobject_cast<SkinLabel*>(control(objectId));
    return l ? l->Caption() : QString();
}

void frmClockSet::setCaption(int objectId, const QString& text)
{
    if (auto* l = qobject_cast<SkinLabel*>(control(objectId)))
        l->setCaption(text);
}

void frmClockSet::setMyObj(QObject* clock)
{
    // An object of another type gives null, and LoadData() then only restores the position. The
    // pointer also turns null by itself when the clock is destroyed while the window is open.
    m_clock = qobject_cast<OpenClock*>(clock);
}

QString frmClockSet::gmtText(int offset)
{
    if (offset == 0)
        return GetResString(1662);
    // The sign lies in the text chosen, so only the absolute value is inserted: -5 takes text 1663
    // with 5.
    return GetResString(offset < 0 ? 1663 : 1664)
        .replace(QLatin1String("%1"), QString::number(std::abs(offset)));
}

void frmClockSet::ShowGMT(int offset)
{
    // Kept apart from the label, since a number could not be read back reliably from the phrase
    // shown there.
    m_gmt = offset;
    if (auto* l = qobject_cast<SkinLabel*>(control(ZoneLabel))) {
        l->setProperty("Tag", QString::number(offset));
        l->setCaption(gmtText(offset));
    }
}

void frmClockSet::ReadPos()
{
    readWindowPosition(this, kSection);
}

void frmClockSet::LoadData()
{
    ReadPos();
    if (!m_clock)
        return;
    // The gateway's password is its secret: the caption names the gateway
    // and the clock's mode only.
    setWindowTitle(ShownText::name(m_clock->ServerIp()) + QLatin1Char('-') +
                   QString::number(m_clock->WhichData()));
    setCaption(TitleLabel, GetResString(1642).replace(QLatin1String("%1"), m_clock->ServerIp()));
    setCaption(DateCaption, GetResString(1643));
    setCaption(HourCaption, GetResString(1659));
    setCaption(AllCaption, GetResString(1660));
    setCaption(ComputerCaption, GetResString(1661));
    // Read once, so that a date and a time both taken from the computer belong to the same moment,
    // even around midnight.
    const QDateTime now = QDateTime::currentDateTime();
    // Date and time fall back separately: a clock with a valid date but no valid time shows its
    // own date with the computer's time.
    const QDate date = m_clock->GetDate().isValid() ? m_clock->GetDate() : now.date();
    const QTime time = m_clock->GetTime().isValid() ? m_clock->GetTime() : now.time();
    setCaption(DayLabel, two(date.day()));
    setCaption(MonthLabel, two(date.month()));
    setCaption(YearLabel, QString::number(date.year()).rightJustified(4, QLatin1Char('0')));
    setCaption(HourLabel, two(time.hour()));
    setCaption(MinuteLabel, two(time.minute()));
    ShowGMT(m_clock->GetGMT());
    for (int id : {int(AllSwitch), int(ComputerSwitch)})
        if (auto* b = qobject_cast<SMButton*>(control(id)))
            b->setLatched(true);
}

// Minute 59 plus one gives 60, above 59, and wraps to 0; day 1 minus one gives 0 and wraps to 31.
// The month is not considered, so 31 April can be shown, and ReadDataOra() refuses it on applying.
int frmClockSet::stepValue(int value, bool plus, int low, int high)
{
    const int v = plus ? value + 1 : value - 1;
    if (plus)
        return v <= high ? v : low;
    return v >= low ? v : high;
}

void frmClockSet::buttonDown(int index)
{
    // The first step comes at once with the press; the held repeats follow from m_repeat until
    // buttonUp().
    step(index);
    // Every button repeats, those without a step as well.
    m_repeat.hold([this, index] { step(index); });
}

void frmClockSet::step(int index)
{
    SkinControlArray* buttons = controlArray(QStringLiteral("smbutton"));
    QWidget* b = buttons ? buttons->element(index) : nullptr;
    // -1 stands for a missing button and matches no row of the table.
    const int id = b ? skinObjectId(b) : -1;
    for (const Stepper& s : kSteppers) {
        if (id != s.plus && id != s.minus)
            continue;
        auto* label = qobject_cast<SkinLabel*>(control(s.label));
        if (!label)
            break;
        const bool plus = id == s.plus;
        if (s.label == ZoneLabel) {
            // Steps the stored offset, not the caption; 12 plus one wraps to -12.
            ShowGMT(stepValue(m_gmt, plus, s.low, s.high));
        } else {
            const int v = stepValue(captionNumber(label->Caption()), plus, s.low, s.high);
            label->setCaption(two(v));
        }
        break;
    }
}

void frmClockSet::tmrRepeat_Timer()
{
    m_repeat.tick();
}

void frmClockSet::buttonUp()
{
    m_repeat.release();
}

bool frmClockSet::switchOn(int objectId) const
{
    const auto* b = qobject_cast<SMButton*>(control(objectId));
    // A switch the skin does not have counts as off.
    return b && b->isPressed();
}

std::optional<frmClockSet::Entered> frmClockSet::ReadDataOra() const
{
    // A missing label reads as 0. That is a valid hour or minute, but no day or month, so a skin
    // without those labels gives no result.
    auto value = [this](int id) { return control(id) ? captionNumber(caption(id)) : 0; };
    const int d = value(DayLabel), m = value(MonthLabel), y = value(YearLabel);
    const int h = value(HourLabel), n = value(MinuteLabel);
    // Each value inside its range (nothing outside reaches a gateway), and
    // the day must exist in that month of that year (no 31 April, no
    // 29 February outside leap years).
    if (!GatewayValues::isCalendarDay(d, m, y) || !GatewayValues::isTimeFields(h, n, 0))
        return std::nullopt;
    const QDate date(y, m, d);
    // Without a zone label the offset is 0, whatever the clock itself reported.
    const int gmt = control(ZoneLabel) ? m_gmt : 0;
    if (!GatewayValues::isZone(gmt))
        return std::nullopt;
    Entered e;
    // Seconds are 0 and the value is in Qt's local time; the chosen zone travels beside it in gmt
    // and does not shift it.
    e.dateTime = QDateTime(date, QTime(h, n));
    e.gmt = gmt;
    return e;
}

void frmClockSet::buttonClick(int objectId)
{
    // Disabled first so that no further click gets in while this one is handled. Closing leaves it
    // disabled; a refused entry is enabled again in apply(), any other button at the end.
    setEnabled(false);
    if (objectId == CloseButton) {
        Unload();
        return;
    }
    if (objectId == ApplyButton) {
        apply();
        return;
    }
    setEnabled(true);
}

void frmClockSet::apply()
{
    const bool all = switchOn(AllSwitch);
    Entered e;
    // The computer's time takes precedence: the labels are then neither read nor checked, so an
    // impossible date in them does no harm.
    if (switchOn(ComputerSwitch)) {
        e.dateTime = QDateTime::currentDateTime();
        e.gmt = GetTimeZoneHours();
    } else if (const auto entered = ReadDataOra()) {
        e = *entered;
    } else {
        // The window stays open with the entered values so that they can be corrected.
        MsgBoxEx(GetResString(1534), MsgBox::Information, GetResString(102));
        setEnabled(true);
        return;
    }
    if (all) {
        // Calling an empty std::function would throw, hence the test.
        if (m_setAll)
            m_setAll(e.dateTime, e.gmt);
    } else if (m_clock) {
        m_clock->SetDateTime(e.dateTime, e.gmt);
    }
    Unload();
}

void frmClockSet::Show()
{
    show();
    raise();
}

void frmClockSet::Own()
{
    // An owned tool window stays above its owner.
    QWidget* main = m_host.mainWindow();
    // Called from the constructor and open to further calls; once the owner is set, or while there
    // is no main window, it does nothing.
    if (!main || parentWidget() == main)
        return;
    // The opener shows the window first: a new parent would hide it.
    const bool shown = isVisible();
    setOwnerKeepingPlace(this, main, windowFlags());
    if (shown)
        Show();
}

void frmClockSet::showEvent(QShowEvent* e)
{
    SkinWindow::showEvent(e);
    // A spontaneous show event comes from the window system, for example on restoring a minimized
    // window; placing it again then would undo the operator's move.
    if (!e->spontaneous())
        placeOpening(this, m_opener);
}

void frmClockSet::Unload()
{
    if (m_unloaded)
        return;
    // Set before anything else, so a close event or a second call during the steps below cannot
    // save or emit twice.
    m_unloaded = true;
    // A button may still be held; its repeats must not go on stepping a closed window.
    m_repeat.stop();
    writeWindowPosition(this, kSection);
    hide();
    emit unloaded();
}

void frmClockSet::closeEvent(QCloseEvent* e)
{
    // A close from the window system thus also saves the position and tells the owner.
    Unload();
    e->accept();
}

// --- dragging -----------------------------------------------------------------

void frmClockSet::mousePressEvent(QMouseEvent* e)
{
    m_dragging = e->button() == Qt::LeftButton;
    m_dragLast = e->globalPosition().toPoint();
}

void frmClockSet::mouseMoveEvent(QMouseEvent* e)
{
    // m_moving keeps out a move event that arrives while move() is still running.
    if (m_moving || !m_dragging)
        return;
    m_moving = true;
    const QPoint global = e->globalPosition().toPoint();
    // Screen coordinates are used because positions inside the window shift as it moves. At
    // 100,100 with the pointer going from 500,300 to 510,305, the window goes to 110,105.
    move(pos() + global - m_dragLast);
    // The next event then adds only its own distance; the same event arriving twice moves nothing
    // the second time.
    m_dragLast = global;
    m_moving = false;
}

void frmClockSet::mouseReleaseEvent(QMouseEvent*)
{
    m_dragging = false;
}

bool frmClockSet::eventFilter(QObject* watched, QEvent* e)
{
    // The labels drag the window like its background.
    if (auto* me = dynamic_cast<QMouseEvent*>(e)) {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
            mousePressEvent(me);
            break;
        case QEvent::MouseMove:
            mouseMoveEvent(me);
            break;
        case QEvent::MouseButtonRelease:
            mouseReleaseEvent(me);
            break;
        default:
            break;
        }
    }
    // The event is not swallowed by the dragging: the base class decides whether the label still
    // receives it.
    return SkinWindow::eventFilter(watched, e);
}
