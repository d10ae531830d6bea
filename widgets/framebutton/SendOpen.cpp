/*
 * Turns clicks, holds and timer ticks on two button halves into frames to send, and lets received
 * frames and the slider change what goes out next. The setters and ReadProperties fill the
 * configuration, refreshAnalyses derives the analyses from it, and halfSettings hands both to the
 * functions that choose the frames of a click, press, tick or release. A press picks one course, a
 * delay before a push mode before regulation before a plain click, and the timers or the release
 * carry it on. Both halves share one step timer, with m_stepTag telling whose hold it serves and
 * m_stepCount counting its ticks. Sending depends on canSend, which is asked again at each step
 * because the link may change in between.
 */
#include "widgets/framebutton/SendOpen.h"

#include "app/AppState.h"
#include "app/Texts.h"
#include "platform/GSlider.h"
#include "platform/OwnState.h"
#include "platform/PlainText.h"
#include "platform/SMButton.h"
#include "platform/ShownText.h"
#include "platform/Twips.h"
#include "skin/Twips.h"
#include "widgets/common/GatewayAddress.h"
#include "widgets/framebutton/FrameButtonLayout.h"

#include <QHelpEvent>
#include <QLocale>
#include <QPainter>
#include <QTime>
#include <QTimer>
#include <QToolTip>

using namespace FrameButton;

namespace {

constexpr int kQueue = 2;
// The step timer ticks every half second while a half is held, so a hold of 1.7 seconds gives
// three ticks. A release before the first tick leaves m_stepCount at 0, which is how releaseHalf
// knows a short press.
constexpr int kStepMs = 500;
constexpr int kTextUnreadable = 2770;
constexpr int kShownFrameCharacters = 120;
const QString kDefaultDown = QStringLiteral("*1*1*1##");

double systemTimeOfDay()
{
    // Milliseconds since midnight become seconds with a fraction: 00:01:02.500 gives 62500 / 1000
    // = 62.5. The value starts again from 0 at midnight.
    return QTime(0, 0).msecsTo(QTime::currentTime()) / 1000.0;
}

// Whether a level text is a plain number, as the slider takes it.
bool levelNumber(const QString& level, double& out)
{
    bool ok = false;
    out = level.trimmed().toDouble(&ok);
    return ok;
}

// The red outline of a half whose frame cannot be read, over the half.
class UnreadableMark : public QWidget
{
public:
    explicit UnreadableMark(QWidget* parent) : QWidget(parent)
    {
        // The mark lies over the half, so without this it would take the clicks meant for the
        // button below it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(QPen(Qt::red, 2));
        // The pen is two pixels wide and centred on the line, so the rectangle is drawn one pixel
        // in. In a mark of 100 by 40 the line runs from 1 to 99 and from 1 to 39, and the stroke
        // just reaches the edges.
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
};

} // namespace

SendOpen::SendOpen(QWidget* parent)
    : HalvesButton(QStringLiteral("ServerIP"), OnlineEvent | ReceivedEvent | GatewayStateEvent,
                   {.emptyPictureClears = true,
                    .storedCaptionUp = "Comando Open",
                    .storedCaptionDown = "Comando Open"},
                   parent),
      m_timeOfDay(&systemTimeOfDay)
{
    // This range goes with levels that are a tenth of the slider's value, 2 to 10 in steps of 1.
    // setIsDimmer100 exchanges it for 1 to 100, where value and level are the same.
    m_slider->setMin(20);
    m_slider->setMax(100);
    m_slider->setScaleMin(20);
    m_slider->setScaleMax(100);
    m_slider->setSmallChange(10);
    m_up->hide();
    QFont design(QStringLiteral("MS Sans Serif"));
    design.setPointSizeF(8.25);
    for (SMButton* h : {m_up, m_down}) {
        h->setButtonFont(design);
        h->setCaptionAlign(SMButton::MiddleCenter);
    }

    // The timers belong to the widget and go with it. The two delay timers get their interval at
    // the press, since it depends on the half's delay; they repeat by default, so delayTimer has
    // to stop them itself.
    m_tmrDWN = new QTimer(this);
    m_tmrUP = new QTimer(this);
    m_tmrStep = new QTimer(this);
    m_tmrStep->setInterval(kStepMs);
    connect(m_tmrDWN, &QTimer::timeout, this, &SendOpen::tmrDWN_Timer);
    connect(m_tmrUP, &QTimer::timeout, this, &SendOpen::tmrUP_Timer);
    connect(m_tmrStep, &QTimer::timeout, this, &SendOpen::tmrStep_Timer);

    connect(m_down, &QAbstractButton::clicked, this, [this] { clickHalf(true); });
    connect(m_up, &QAbstractButton::clicked, this, [this] { clickHalf(false); });
    connect(m_down, &SMButton::mouseDown, this,
            [this](int b, int s, double x, double y) { pressHalf(true, b, s, x, y); });
    connect(m_up, &SMButton::mouseDown, this,
            [this](int b, int s, double x, double y) { pressHalf(false, b, s, x, y); });
    connect(m_down, &SMButton::mouseUp, this,
            [this](int b, int s, double x, double y) { releaseHalf(true, b, s, x, y); });
    connect(m_up, &SMButton::mouseUp, this,
            [this](int b, int s, double x, double y) { releaseHalf(false, b, s, x, y); });
    for (SMButton* h : {m_up, m_down}) {
        connect(h, &SMButton::mouseMove, this, [this, h](int b, int s, double x, double y) {
            const QPointF t = halfTwips(h, x, y);
            emit MouseMove(b, s, float(t.x()), float(t.y()));
        });
        // A double click on a half only releases a half drawn pressed, also
        // one latched while its delayed action waits.
        connect(h, &SMButton::doubleClicked, this, [h] {
            if (h->isPressed())
                h->releaseForGood();
        });
        // The filter lets eventFilter answer a half's tooltip request before the half does.
        h->installEventFilter(this);
    }
    // The sheet moves the widget in twips, so the slider's positions reach
    // it in the widget's twips like those of the halves.
    passSliderMouse(this, &SendOpen::MouseDown, &SendOpen::MouseMove, &SendOpen::MouseUp,
                    [this](double x, double y) { return halfTwips(m_slider, x, y); });
    connect(m_slider, &GSlider::changed, this, &SendOpen::sliderSet);
    connect(m_slider, &GSlider::scrolled, this, &SendOpen::sliderMoved);

    // Called from the constructor, this runs SendOpen's own InitProperties even if a derived class
    // overrides it. The layout comes second because it reads the settings and the lower analysis
    // made here.
    InitProperties();
    UserControl_Resize();
}

SendOpen::~SendOpen() = default;

QPointF SendOpen::halfTwips(const QWidget* part, double x, double y) const
{
    // Pixels inside the part become twips inside the widget: the part's own offset is added to the
    // point. With 15 twips to a pixel, x 4 in a part that starts at pixel 10 gives 150 + 60 = 210.
    return QPointF(Twips::fromPixels(part->x()) + x * Twips::PerPixel,
                   Twips::fromPixels(part->y()) + y * Twips::PerPixel);
}

// --- configuration --------------------------------------------------------

void SendOpen::setOPENCMDdwn(const QString& v)
{
    m_cmdDwn = v;
    // The text to send starts again from the programmed one, so a level the bus or the slider had
    // put into it is dropped.
    m_sendDwn = v;
    refreshAnalyses();
    showUnreadable();
    notifyChanged(QStringLiteral("OPENCMDdwn"));
}

void SendOpen::setOPENCMDUp(const QString& v)
{
    m_cmdUp = v;
    m_sendUp = v;
    refreshAnalyses();
    showUnreadable();
    notifyChanged(QStringLiteral("OPENCMDUp"));
}

void SendOpen::setCMD_Doppio(bool v)
{
    m_doppio = v;
    notifyChanged(QStringLiteral("CMD_Doppio"));
    // The layout decides whether the upper half is shown and whether there is a slider, so it must
    // be redone when this changes.
    UserControl_Resize();
}

void SendOpen::setISPULLDWN(int v)
{
    m_pullDwn = v;
    notifyChanged(QStringLiteral("ISPULLDWN"));
}

void SendOpen::setISPULLUP(int v)
{
    m_pullUp = v;
    notifyChanged(QStringLiteral("ISPULLUP"));
}

void SendOpen::setDelayActionDWN(int v)
{
    m_delayDwn = v;
    notifyChanged(QStringLiteral("DelayActionDWN"));
}

void SendOpen::setDelayActionUP(int v)
{
    m_delayUp = v;
    notifyChanged(QStringLiteral("DelayActionUP"));
}

void SendOpen::setEnableRegDWN(bool v)
{
    // The flag is kept as the number that goes into the store. When read back, a value other than
    // 0 counts as on.
    m_regDwn = v ? -1 : 0;
    notifyChanged(QStringLiteral("EnableRegDWN"));
}

void SendOpen::setEnableRegUP(bool v)
{
    m_regUp = v ? -1 : 0;
    notifyChanged(QStringLiteral("EnableRegUP"));
    // analysisSource keeps the upper record only while this flag or m_ciclicoUp is on, so the
    // change can create or drop it. The lower record does not depend on its own flags, which is
    // why setEnableRegDWN makes no such call.
    refreshAnalyses();
}

void SendOpen::setIsCiclicoDWN(bool v)
{
    m_ciclicoDwn = v;
    notifyChanged(QStringLiteral("IsCiclicoDWN"));
}

void SendOpen::setIsCiclicoUP(bool v)
{
    m_ciclicoUp = v;
    notifyChanged(QStringLiteral("IsCiclicoUP"));
    refreshAnalyses();
}

void SendOpen::setIsDimmer100(bool v)
{
    m_dimmer100 = v;
    notifyChanged(QStringLiteral("IsDimmer100"));
    // The new range is in place before refreshAnalyses, which may put a level on the slider that
    // belongs to that range.
    const int low = v ? 1 : 20;
    m_slider->setMin(low);
    m_slider->setMax(100);
    m_slider->setScaleMin(low);
    m_slider->setScaleMax(100);
    m_slider->setSmallChange(v ? 1 : 10);
    refreshAnalyses();
}

void SendOpen::setSliderPos(int v)
{
    m_sliderPos = v;
    notifyChanged(QStringLiteral("SliderPos"));
    UserControl_Resize();
}

void SendOpen::setParam1(int v)
{
    m_param1 = v;
    notifyChanged(QStringLiteral("Param1"));
}

void SendOpen::setParam2(int v)
{
    m_param2 = v;
    notifyChanged(QStringLiteral("Param2"));
}

SendOpen::AnalysisSource SendOpen::analysisSource(bool lower) const
{
    // The lower half's destination serves both halves (the regulation of a
    // double command, the frames received), so it is always known; the
    // upper half's record is kept only while the half rebuilds or regulates.
    // A frame that cannot be read names no destination.
    if (lower)
        return {halfReadable(true) ? m_cmdDwn : QString(), m_dimmer100, true};
    // While the upper half neither rebuilds nor regulates, its source holds an empty text, so
    // editing m_cmdUp then causes no new analysis.
    const bool used = m_ciclicoUp || m_regUp != 0;
    return {used && halfReadable(false) ? m_cmdUp : QString(), m_dimmer100, used};
}

void SendOpen::refreshAnalyses()
{
    const AnalysisSource up = analysisSource(false);
    // The stored source is an empty optional at first and differs from any record, so the first
    // call always analyses. Later calls with an equal source leave m_anUp alone, with the levels
    // received since.
    if (m_sourceUp != up) {
        m_sourceUp = up;
        // Starting from a blank analysis keeps fields of the previous frame from surviving when
        // the new text cannot be read.
        m_anUp = CmdAnalysis();
        analyse(up.programmed, up.IsDimmer100, false, m_anUp);
        m_rebuildsUp = !m_anUp.Level.isEmpty();
    }
    const AnalysisSource down = analysisSource(true);
    if (m_sourceDown != down) {
        m_sourceDown = down;
        m_anDown = CmdAnalysis();
        // The slider shows the lower half's level at once, laid out or not.
        if (const auto value = analyse(down.programmed, down.IsDimmer100, VediSlider(), m_anDown))
            m_slider->setValue(*value);
        // A level found in the text is the sign that the half's frame can be rebuilt; halfSettings
        // and followsDimmer both rely on this flag.
        m_rebuildsDown = !m_anDown.Level.isEmpty();
    }
}

// --- look -------------------------------------------------------------------

bool SendOpen::Enable() const
{
    // A save disables the main window for a while: the half's own flag.
    return OwnState::enabled(m_up);
}
void SendOpen::setEnable(bool v)
{
    // Both halves get the same state, which lets Enable ask the upper one alone, even while that
    // half is hidden.
    for (SMButton* h : {m_up, m_down}) {
        h->setEnabled(v);
        h->Refresh();
    }
    notifyChanged(QStringLiteral("Enable"));
}

void SendOpen::setTagString(const QString& value)
{
    DeviceWidget::setTagString(value);
    PlainText::setToolTip(m_down, value);
    PlainText::setToolTip(m_up, value);
}

// --- layout ---------------------------------------------------------------

void SendOpen::UserControl_Resize()
{
    FrameButtonLayoutInput in;
    in.W = Twips::fromPixels(width());
    in.H = Twips::fromPixels(height());
    in.CMD_Doppio = m_doppio;
    in.VediSlider = VediSlider();
    in.SliderPos = m_sliderPos;
    in.SliderHeight = SliderHeight();
    in.PercSliderHeight = PercSliderHeight();
    in.px = Twips::PerPixel;
    const FrameButtonLayout l = layoutFrameButton(in);
    auto place = [](QWidget* w, const QRectF& r) { placePart(w, r, true); };
    if (l.upShown) {
        place(m_up, l.up);
        m_up->show();
        if (lcOneTime)
            m_up->Refresh();
    } else {
        m_up->hide();
    }
    place(m_down, l.down);
    m_down->show();
    if (l.sliderShown) {
        place(m_slider, l.slider);
        // The slider shows the level the lower half sends.
        double level = 0;
        // A level of a 1 to 100 dimmer frame goes to the slider as it is, so 45 shows 45; in the
        // other case it is multiplied by ten, so 7 shows 70. A level that is not a number leaves
        // the slider where it was.
        if (m_dimmer100 && m_anDown.IsDim100Frame) {
            if (levelNumber(m_anDown.Level, level))
                m_slider->setValue(Twips::roundHalfEven(level));
        } else if (levelNumber(m_anDown.Level, level)) {
            m_slider->setValue(Twips::roundHalfEven(level * 10));
        }
        showSliderTip();
        m_slider->show();
    } else {
        m_slider->hide();
    }
    // This comes last because the marks copy the halves' geometry and depend on which halves are
    // hidden.
    showUnreadable();
}

bool SendOpen::halfReadable(bool lower) const
{
    // The programmed text is tested, not the one being sent, so a level change in run mode does
    // not alter the answer.
    return readable(lower ? m_cmdDwn : m_cmdUp);
}

bool SendOpen::designing() const
{
    return !gl().glRunMode && !isOnline();
}

void SendOpen::showUnreadable()
{
    for (const bool lower : {true, false}) {
        SMButton* half = lower ? m_down : m_up;
        QPointer<QWidget>& mark = lower ? m_markDown : m_markUp;
        // isHidden looks at the half's own flag. isVisible would also be false while the window is
        // not yet shown, and the mark would then be missed.
        if (!designing() || half->isHidden() || halfReadable(lower)) {
            if (mark)
                mark->hide();
            continue;
        }
        if (!mark)
            mark = new UnreadableMark(this);
        mark->setGeometry(half->geometry());
        mark->show();
        // The halves are siblings of the mark; raising it keeps the outline in front of them.
        mark->raise();
    }
}

QString SendOpen::unreadableTip(bool lower) const
{
    // The frame is shown as text, whatever it holds.
    QString frame = ShownText::name(lower ? m_cmdDwn : m_cmdUp);
    // The cut is made before the escaping below, so it cannot split an escape sequence. A text of
    // 200 characters shows its first 120 and an ellipsis.
    if (frame.size() > kShownFrameCharacters)
        frame = frame.left(kShownFrameCharacters) + QChar(0x2026);
    // The tooltip is rich text, so both parts are escaped; an angle bracket in the frame would
    // otherwise be read as markup.
    return QStringLiteral("<p>") + GetResString(kTextUnreadable).toHtmlEscaped() +
           QStringLiteral("</p><p><tt>") + frame.toHtmlEscaped() + QStringLiteral("</tt></p>");
}

bool SendOpen::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ToolTip && designing())
        for (const bool lower : {true, false})
            if (watched == (lower ? m_down : m_up) && !halfReadable(lower)) {
                QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                                   unreadableTip(lower), static_cast<QWidget*>(watched));
                // Returning true ends the event here, so the half does not put its own tooltip
                // over this one. Other events go on to the base class.
                return true;
            }
    return HalvesButton::eventFilter(watched, event);
}

// --- sending ----------------------------------------------------------------

bool SendOpen::canSend() const
{
    return gl().glRunMode && m_status == 1;
}

bool SendOpen::canSendHalf(bool lower) const
{
    return canSend() && halfReadable(lower);
}

void SendOpen::send(const QString& frame, const QString& tag)
{
    // An empty text stands for nothing to send, so callers can pass on the result of pressFrame or
    // releaseFrame without testing it.
    if (!frame.isEmpty())
        sendFrame(frame, kQueue, tag);
}

Half SendOpen::halfSettings(bool lower) const
{
    Half h;
    if (lower) {
        // The field named programmed gets the text to send now, not m_cmdDwn. Taking the
        // programmed text here would lose the level set by the slider or the bus.
        h.programmed = m_sendDwn;
        h.pushMode = m_pullDwn;
        h.delay = m_delayDwn;
        h.regulation = m_regDwn != 0;
        // A half marked cyclic is treated as such only if its analysis found a level to rebuild
        // the frame with.
        h.cyclic = m_ciclicoDwn && m_rebuildsDown;
        h.analysis = m_anDown;
    } else {
        h.programmed = m_sendUp;
        h.pushMode = m_pullUp;
        h.delay = m_delayUp;
        h.regulation = m_regUp != 0;
        h.cyclic = m_ciclicoUp && m_rebuildsUp;
        h.analysis = m_anUp;
    }
    return h;
}

bool SendOpen::followsDimmer(bool lower) const
{
    return SeguiDimmer() && (lower ? m_rebuildsDown : m_rebuildsUp);
}

void SendOpen::PressUp()
{
    clickHalf(false);
}

void SendOpen::PressDown()
{
    clickHalf(true);
}

void SendOpen::clickHalf(bool lower)
{
    if (canSendHalf(lower))
        for (const QString& frame :
             clickFrames(lower, halfSettings(lower), followsDimmer(lower), m_dimmer100))
            send(frame);
    // The signal goes out even when nothing was sent, so the sheet hears clicks in design mode and
    // on an unreadable half too. The press and release signals work the same way.
    if (lower)
        emit ClickDown();
    else
        emit ClickUp();
}

void SendOpen::pressHalf(bool lower, int button, int shift, double x, double y)
{
    SMButton* half = lower ? m_down : m_up;
    const QPointF t = halfTwips(half, x, y);
    if (canSendHalf(lower)) {
        const Half h = halfSettings(lower);
        QTimer* delay = lower ? m_tmrDWN : m_tmrUP;
        if (h.delay >= 1) {
            // A second press during the wait neither restarts nor cancels the delay; the half is
            // only drawn released.
            if (delay->isActive()) {
                half->setPressed(false);
            } else {
                (lower ? m_delayMinutesDwn : m_delayMinutesUp) = 0;
                // The frame is stored with the start of the delay. A level that changes during the
                // wait does not change what is sent at its end.
                delay->setInterval(firstDelayInterval(h.delay));
                (lower ? m_tagDWN : m_tagUP) = h.programmed;
                half->setLatched(true);
                half->setPressed(false);
                delay->start();
            }
        } else if (h.pushMode != 0) {
            send(pressFrame(h.pushMode, h.programmed));
            if (holdsStepTimer(h.pushMode)) {
                // The tag tells tmrStep_Timer which half is held and that it is a push mode; the
                // REG tags below mean regulation. It is set with the count before the timer
                // starts, as each tick reads both.
                m_stepTag = lower ? QStringLiteral("DWN") : QStringLiteral("UP");
                m_stepCount = 0;
                m_tmrStep->start();
            }
        } else if (h.regulation) {
            // Nothing is sent at the press itself. The first step waits for the first tick, so
            // that a release before it can still count as a short press.
            m_stepTag = lower ? QStringLiteral("REGDWN") : QStringLiteral("REGUP");
            m_stepCount = 0;
            m_tmrStep->start();
        } else {
            half->setLatched(false); // the click sends
        }
    }
    emit MouseDown(button, shift, float(t.x()), float(t.y()));
}

void SendOpen::releaseHalf(bool lower, int button, int shift, double x, double y)
{
    const QPointF t = halfTwips(lower ? m_down : m_up, x, y);
    if (canSendHalf(lower)) {
        const Half h = halfSettings(lower);
        auto stopStep = [this] {
            m_tmrStep->stop();
            m_stepTag.clear();
            m_stepCount = 0;
        };
        if (h.regulation) {
            // The count covers ticks, also those that sent no step because a reply was still
            // awaited.
            if (m_stepCount != 0) {
                // A hold that regulated: the next one goes the other way.
                m_regDirDown = !m_regDirDown;
                // A reply that never came would otherwise keep the next hold from sending its
                // steps.
                m_pendingStepTag.clear();
            } else {
                send(shortPressFrame(h, followsDimmer(lower), m_dimmer100));
            }
            stopStep();
        } else {
            // The release frame may depend on the number of ticks, so it is chosen before stopStep
            // sets the count to 0.
            send(releaseFrame(h.pushMode, h.programmed, m_stepCount, h.delay));
            if (holdsStepTimer(h.pushMode))
                stopStep();
        }
    }
    emit MouseUp(button, shift, float(t.x()), float(t.y()));
}

void SendOpen::tmrDWN_Timer()
{
    delayTimer(true);
}

void SendOpen::tmrUP_Timer()
{
    delayTimer(false);
}

void SendOpen::delayTimer(bool lower)
{
    QTimer* timer = lower ? m_tmrDWN : m_tmrUP;
    // The timer repeats, so it is stopped before anything else and started again below only if the
    // delay has not run out.
    timer->stop();
    if (!canSend())
        return; // the delayed action is dropped
    const DelayTick tick =
        delayTick(lower ? m_delayDwn : m_delayUp, lower ? m_delayMinutesDwn : m_delayMinutesUp);
    // A delay may take several intervals: until delayTick says fire, the timer goes on with the
    // interval it returns.
    if (!tick.fire) {
        timer->setInterval(tick.nextInterval);
        timer->start();
        return;
    }
    for (const QString& frame : delayedFrames(lower ? m_tagDWN : m_tagUP))
        send(frame);
    (lower ? m_down : m_up)->setPressed(false);
}

void SendOpen::tmrStep_Timer()
{
    if (!canSend())
        return; // ticks without effect until the link changes
    // Counting first means the first tick of a hold passes 1 to tickFrames, not 0.
    ++m_stepCount;
    if (m_stepTag == QLatin1String("DWN") || m_stepTag == QLatin1String("UP")) {
        const bool lower = m_stepTag == QLatin1String("DWN");
        const Half h = halfSettings(lower);
        for (const QString& frame :
             tickFrames(h.pushMode, lower, h.programmed, m_stepCount, m_param1, m_param2))
            send(frame);
    } else if (m_stepTag == QLatin1String("REGDWN") || m_stepTag == QLatin1String("REGUP")) {
        // One step in flight at a time: the next waits for this one's reply.
        if (!m_pendingStepTag.isEmpty())
            return;
        // A text that is not one frame names no destination to regulate.
        const bool lowerHeld = m_stepTag == QLatin1String("REGDWN");
        // The condition groups as m_doppio or lowerHeld. A double command regulates the lower
        // half's destination whichever half is held; the upper half's own counts only when it is
        // held in a single command.
        if ((m_doppio || lowerHeld ? m_anDown.Where : m_anUp.Where).isEmpty())
            return;
        const float seconds = float(m_timeOfDay());
        // Seven significant digits with the system's decimal sign make the tag: 45296.789 becomes
        // 45296.79, or 45296,79 where the sign is a comma. It is stored before the send, so that a
        // reply arriving during the call already finds it.
        m_pendingStepTag = QString::number(seconds, 'g', 7)
                               .replace(QLatin1Char('.'), QLocale::system().decimalPoint());
        send(regulationStep(lowerHeld, m_doppio, m_regDirDown, m_anDown.Where, m_anUp.Where),
             m_pendingStepTag);
    }
}

void SendOpen::setTimeOfDay(std::function<double()> secondsSinceMidnight)
{
    // An empty function brings back the system clock, so m_timeOfDay can be called without a test.
    m_timeOfDay = secondsSinceMidnight ? std::move(secondsSinceMidnight) : &systemTimeOfDay;
}

// --- slider -----------------------------------------------------------------

void SendOpen::sliderSet(int value)
{
    if (!gl().glRunMode) {
        sliderMoved(value);
        return;
    }
    // Nothing is sent: the lower half's next click sends the new level.
    if (!m_dimmer100) {
        // The integer division rounds down to a whole ten: 47 becomes 40 and the level 4, while 40
        // stays 40.
        const int snapped = value / 10 * 10;
        m_slider->setValue(snapped);
        m_anDown.Level = QString::number(snapped / 10);
        showSliderTip();
        // The frame is built from the analysis, so the level must be in m_anDown first. m_cmdDwn
        // is left alone.
        m_sendDwn = plainFrame(m_anDown);
    } else if (m_anDown.IsDim100Frame) {
        // The value is the level here, 47 staying 47. With m_dimmer100 on and another kind of
        // frame neither branch runs, and the text to send stays as it was.
        m_anDown.Level = QString::number(value);
        showSliderTip();
        m_sendDwn = dimmerLevelFrame(m_anDown);
    }
}

void SendOpen::sliderMoved(int)
{
    if (gl().glRunMode)
        return;
    // Out of run mode the slider cannot be moved: it shows the level the
    // lower half sends, as the layout puts it.
    double level = 0;
    // A level that is not a number counts as 0 here, while the layout leaves the slider alone in
    // that case.
    if (!levelNumber(m_anDown.Level, level))
        level = 0;
    m_slider->setValue(
        Twips::roundHalfEven(m_dimmer100 && m_anDown.IsDim100Frame ? level : level * 10));
}

// --- bus link -----------------------------------------------------------------

void SendOpen::linkReset()
{
    // Stopping the delay timers drops delayed actions that are still waiting.
    m_tmrDWN->stop();
    m_tmrUP->stop();
    m_tmrStep->stop();
    m_stepTag.clear();
    m_stepCount = 0;
    m_regDirDown = false;
    // Latched halves are released while the latch can still be read; clearing the latches first
    // would leave them drawn pressed.
    for (SMButton* h : {m_down, m_up})
        if (h->isLatched())
            h->setPressed(false);
    m_up->setLatched(false);
    m_down->setLatched(false);
}

void SendOpen::onOnline(bool Status)
{
    DeviceWidget::onOnline(Status);
    if (Status) {
        m_status = 1;
        m_slider->setEnabled(true);
        // Holds and delays from before are cleared when the link comes up. While it is down,
        // m_status 0 is enough to make canSend false.
        linkReset();
    } else {
        m_status = 0;
        m_slider->setEnabled(false);
    }
    // designing depends on the link, so the red outlines may have to appear or go.
    showUnreadable();
}

void SendOpen::onGatewayState(int SystemAddress, const QString& RemoteHost, const QString& PwdOpen,
                              int StatusOnLine)
{
    if (!isOwnGateway(SystemAddress, RemoteHost, PwdOpen))
        return;
    if (StatusOnLine != 0) {
        m_status = 1;
        return;
    }
    // Status 2 stops sending as 0 does but leaves the slider enabled. A later report other than 0
    // puts back 1 without another reset.
    m_status = 2;
    linkReset();
}

void SendOpen::receiveHostText(const HostText& text)
{
    if (text.RemoteHost != ServerIp())
        return;
    // The reply of the step in flight frees the next one.
    const QString& TAG = text.TAG;
    // This stands before the returns below, so a reply without frames, or one the halves do not
    // follow, still frees the next step.
    if (!TAG.isEmpty() && TAG == m_pendingStepTag)
        m_pendingStepTag.clear();
    // The frames work on a copy of the state. The early returns below therefore leave the members
    // untouched.
    FollowState s;
    s.down = m_anDown;
    s.up = m_anUp;
    s.IsCiclicoDWN = m_ciclicoDwn;
    s.IsCiclicoUP = m_ciclicoUp;
    s.SeguiDimmer = SeguiDimmer();
    s.IsDimmer100 = m_dimmer100;
    s.sliderVisible = !m_slider->isHidden();
    s.sliderMin = m_slider->min();
    s.sliderMax = m_slider->max();
    s.sliderValue = m_slider->value();
    s.cmdDown = m_sendDwn;
    s.cmdUp = m_sendUp;
    if (!follows(s))
        return;
    if (text.frames.isEmpty())
        return;
    // The frames are taken in order on the same state, so each one builds on what those before it
    // changed.
    for (const BusFrame& f : text.frames)
        follow(s, f);
    m_anDown = s.down;
    m_anUp = s.up;
    m_sendDwn = s.cmdDown;
    m_sendUp = s.cmdUp;
    // The slider moves only if one of the frames set its level, and only after the new analyses
    // are stored.
    if (s.sliderSet)
        showSliderLevel(s.sliderValue);
}

// --- property store -----------------------------------------------------------

void SendOpen::InitProperties()
{
    // The members are set directly, not through the setters, so the analyses and the layout are
    // not redone for each one; refreshAnalyses runs once at the end.
    m_cmdDwn = m_sendDwn = kDefaultDown;
    m_cmdUp.clear();
    m_sendUp.clear();
    m_doppio = false;
    m_pullDwn = m_pullUp = 0;
    m_delayDwn = m_delayUp = 0;
    m_regDwn = m_regUp = 0;
    m_ciclicoDwn = m_ciclicoUp = false;
    m_dimmer100 = false;
    m_sliderPos = 0;
    m_param1 = m_param2 = 0;
    initLook(0);
    storeServerIp(GatewayAddress::defaultHost());
    storeGateway(QString(), 0, 1);
    storeDisplay(false, QString());
    lcOneTime = false;
    refreshAnalyses();
}

void SendOpen::ReadProperties(const PropertyBag& bag)
{
    ReadingStore reading(*this);
    storeServerIp(bag.read(QStringLiteral("ServerIP"), GatewayAddress::defaultHost()));
    storeGateway(bag.read(QStringLiteral("PwdOpen")), bag.readInt(QStringLiteral("AddressMode"), 0),
                 bag.readInt(QStringLiteral("SystemAddress"), 1));
    m_cmdDwn = m_sendDwn = bag.read(QStringLiteral("OpenCMDDwn"), kDefaultDown);
    m_cmdUp = m_sendUp = bag.read(QStringLiteral("OpenCMDUp"));
    // The tag's tooltips are the halves' own, read with the look. The back
    // colours a user set are kept too.
    storeDisplay(bag.readBool(QStringLiteral("InvisibleRunTime"), false),
                 bag.read(QStringLiteral("TagString")));
    readLook(bag);
    m_doppio = bag.readBool(QStringLiteral("CMD_Doppio"), false);
    m_regDwn = bag.readInt(QStringLiteral("EnableRegDWN"), 0);
    m_regUp = bag.readInt(QStringLiteral("EnableRegUP"), 0);
    m_sliderPos = bag.readInt(QStringLiteral("SliderPos"), 0);
    m_ciclicoDwn = bag.readBool(QStringLiteral("IsCiclicoDWN"), false);
    m_ciclicoUp = bag.readBool(QStringLiteral("IsCiclicoUP"), false);
    // The store's keys are not always the property names: IsPullDWN holds what the property
    // ISPULLDWN shows. Renaming a key here would make stored projects fall back to the default.
    m_pullDwn = bag.readInt(QStringLiteral("IsPullDWN"), 0);
    m_pullUp = bag.readInt(QStringLiteral("IsPullUP"), 0);
    m_delayDwn = bag.readInt(QStringLiteral("DelayActionDWN"), 0);
    m_delayUp = bag.readInt(QStringLiteral("DelayActionUP"), 0);
    m_param1 = bag.readInt(QStringLiteral("Param1"), 0);
    m_param2 = bag.readInt(QStringLiteral("Param2"), 0);
    m_dimmer100 = bag.readBool(QStringLiteral("IsDimmer100"), false);
    // The analyses need the frames and the flags read above, and the layout needs the lower
    // analysis to set the slider, so the order of these last calls matters.
    refreshAnalyses();
    LoadSkin();
    UserControl_Resize();
}

void SendOpen::WriteProperties(PropertyBag& bag) const
{
    using K = LookKey;
    bag.write(QStringLiteral("ServerIP"), ServerIp(), GatewayAddress::defaultHost());
    bag.write(QStringLiteral("PwdOpen"), PwdOpen());
    // The programmed frame is written, not m_sendDwn, so a level reached in run mode does not
    // enter the project.
    bag.write(QStringLiteral("OpenCMDDwn"), m_cmdDwn, kDefaultDown);
    bag.write(QStringLiteral("OpenCMDUp"), m_cmdUp);
    bag.write(QStringLiteral("TagString"), TagString());
    writeLook(bag, {K::MaskColor, K::BackColorUp, K::BackColorDown, K::CaptionUp, K::CaptionDown,
                    K::DisablePictureUp, K::DisablePictureDown, K::DownPictureUp,
                    K::DownPictureDown, K::Enabled, K::Font, K::MouseIcon, K::MousePointer,
                    K::ToolTipTextUp, K::ToolTipTextDown});
    bag.writeBool(QStringLiteral("Enable"), Enable(), true);
    writeLook(bag, {K::VediSlider, K::SeguiDimmer});
    // Each default given from here on repeats the one ReadProperties uses for the same key. The
    // two must be changed together, or a value equal to the default could come back as another.
    bag.writeBool(QStringLiteral("CMD_Doppio"), m_doppio, false);
    bag.writeInt(QStringLiteral("EnableRegDWN"), m_regDwn, 0);
    bag.writeInt(QStringLiteral("EnableRegUP"), m_regUp, 0);
    bag.writeInt(QStringLiteral("SliderPos"), m_sliderPos, 0);
    bag.writeBool(QStringLiteral("IsCiclicoDWN"), m_ciclicoDwn, false);
    bag.writeBool(QStringLiteral("IsCiclicoUP"), m_ciclicoUp, false);
    bag.writeInt(QStringLiteral("IsPullDWN"), m_pullDwn, 0);
    bag.writeInt(QStringLiteral("IsPullUP"), m_pullUp, 0);
    bag.writeInt(QStringLiteral("DelayActionDWN"), m_delayDwn, 0);
    bag.writeInt(QStringLiteral("DelayActionUP"), m_delayUp, 0);
    bag.writeInt(QStringLiteral("Param1"), m_param1, 0);
    bag.writeInt(QStringLiteral("Param2"), m_param2, 0);
    bag.writeBool(QStringLiteral("IsDimmer100"), m_dimmer100, false);
    writeLook(bag, {K::SliderHeight, K::PercSliderHeight, K::Backover, K::CaptionEffect,
                    K::PicturePosition, K::CaptionAlign, K::Appearance, K::ForeColor});
    bag.writeBool(QStringLiteral("InvisibleRunTime"), InvisibleRunTime(), false);
    bag.writeInt(QStringLiteral("AddressMode"), AddressMode(), 0);
    bag.writeInt(QStringLiteral("SystemAddress"), SystemAddress(), 1);
}
