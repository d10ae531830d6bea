/*
 * Turns clicks, presses, releases and slider moves on the two halves into bus frames and sheet
 * events, and keeps the next command in step with what the bus reports. Settings land in m_config;
 * BuildCmdMode derives m_mode from them, layoutHalves places the parts by that mode, and the mouse
 * handlers ask frameForAction which frame, if any, goes out. Received frames take the opposite
 * way: onReceived filters them and followFrame edits m_mode and m_config directly. Code that
 * changes a configurator has to rebuild the mode afterwards, or the halves go on sending for the
 * former settings.
 */
#include "widgets/lighting/ComandoZBL30.h"

#include "app/AppState.h"
#include "app/Texts.h"
#include "buslink/ClassZBL.h"
#include "buslink/WhereAddress.h"
#include "platform/GSlider.h"
#include "platform/OwnState.h"
#include "platform/SMButton.h"
#include "platform/Twips.h"
#include "widgets/common/GatewayAddress.h"
#include "widgets/lighting/CommandLayout.h"

namespace {

constexpr int kTextConfigWrong = 856;

// Shows or hides a part as asked; a part that already is as asked is left
// alone (a part that shows with the widget is not shown, and so not
// polished, before the widget is).
void showPart(QWidget* part, bool shown)
{
    // isHidden is the part's own flag, unlike isVisible, which is also false while a parent is not
    // shown yet. Hidden and asked to hide gives true != false, so the call goes on to setVisible,
    // which then changes nothing.
    if (part->isHidden() != shown)
        return;
    part->setVisible(shown);
}

} // namespace

// The base class has made the halves and the slider by the time this body runs, so they can be
// wired up at once. Clicks, presses and releases stay separate signals because the press mode
// decides which of them sends.
ComandoZBL30::ComandoZBL30(QWidget* parent)
    : HalvesButton(QStringLiteral("ServerIp"), OnlineEvent | ReceivedEvent,
                   {.lowerLeads = true,
                    .appearanceOfHalf = true,
                    .styleMasksUpper = true,
                    .storedCaptionUp = "CmdUp",
                    .storedCaptionDown = "CmdDown"},
                   parent)
{
    // The slider works in per cent; sliderSet narrows what the user picks to the levels the dimmer
    // row can send.
    m_slider->setMin(0);
    m_slider->setMax(100);

    connect(m_down, &QAbstractButton::clicked, this, [this] { clickHalf(Half::Down); });
    connect(m_up, &QAbstractButton::clicked, this, [this] { clickHalf(Half::Up); });
    connect(m_down, &SMButton::mouseDown, this, &ComandoZBL30::pressDown);
    connect(m_up, &SMButton::mouseDown, this, &ComandoZBL30::pressUp);
    connect(m_down, &SMButton::mouseUp, this, &ComandoZBL30::releaseDown);
    connect(m_up, &SMButton::mouseUp, this, &ComandoZBL30::releaseUp);
    // The lower half's own corner is added so that the position counts from the widget's corner.
    // The upper half needs no shift, as the layout puts it at 0, 0.
    connect(m_down, &SMButton::mouseMove, this, [this](int b, int s, double x, double y) {
        const QPointF t = toTwips({x, y});
        emit CmdDownMouseMove(b, s, float(t.x() + m_down->left()), float(t.y() + m_down->top()));
    });
    connect(m_up, &SMButton::mouseMove, this, [this](int b, int s, double x, double y) {
        const QPointF t = toTwips({x, y});
        emit CmdUpMouseMove(b, s, float(t.x()), float(t.y()));
    });
    // The sheet moves the widget in twips, so the slider's positions reach it
    // in twips like those of the halves.
    const auto inTwips = [](double x, double y) { return toTwips({x, y}); };
    passSliderMouse(this, &ComandoZBL30::SlideMouseDown, &ComandoZBL30::SlideMouseMove,
                    &ComandoZBL30::SlideMouseUP, inTwips);
    connect(m_slider, &GSlider::changed, this, &ComandoZBL30::sliderSet);
    connect(m_slider, &GSlider::scrolled, this, &ComandoZBL30::sliderMoving);

    // Inside a constructor these virtual calls reach this class's own versions, not those of a
    // derived class. The defaults have to be in place first, since the layout builds the mode from
    // them.
    InitProperties();
    layoutHalves();
}

ComandoZBL30::~ComandoZBL30() = default;

// --- halves ----------------------------------------------------------------

bool ComandoZBL30::EnableUp() const
{
    return OwnState::enabled(m_up);
}
void ComandoZBL30::setEnableUp(bool v)
{
    m_up->setEnabled(v);
    notifyChanged(QStringLiteral("EnableUp"));
}
bool ComandoZBL30::EnableDown() const
{
    return OwnState::enabled(m_down);
}
void ComandoZBL30::setEnableDown(bool v)
{
    m_down->setEnabled(v);
    notifyChanged(QStringLiteral("EnableDown"));
}

bool ComandoZBL30::VisibleUp()
{
    // Reading writes the half's present state back into the mode, which is why this getter is not
    // const. WriteProperties stores that field, not the state of the half.
    m_mode.VisibleUp = OwnState::visible(m_up);
    return m_mode.VisibleUp;
}
void ComandoZBL30::setVisibleUp(bool v)
{
    // The layout below runs BuildCmdMode, which sets the field again from the row. The value given
    // here survives that only when the configurators match no row at all.
    m_mode.VisibleUp = v;
    showPart(m_up, v);
    notifyChanged(QStringLiteral("VisibleUp"));
    layoutHalves();
}
bool ComandoZBL30::VisibleDown()
{
    return OwnState::visible(m_down);
}
void ComandoZBL30::setVisibleDown(bool v)
{
    showPart(m_down, v);
    notifyChanged(QStringLiteral("VisibleDown"));
    layoutHalves();
}

// --- configuration ---------------------------------------------------------

void ComandoZBL30::setConfigurator(int& field, int v, const char* key)
{
    // The field is a reference into m_config or to m_aux, so it is written before the rebuild
    // reads it. The mode comes first and the geometry second, because a new row can swap the upper
    // half for the slider.
    field = v;
    notifyChanged(QString::fromLatin1(key));
    BuildCmdMode();
    layoutHalves();
}

void ComandoZBL30::setNumPulsante(int v)
{
    setConfigurator(m_config.NumPulsante, v, "NumPulsante");
}
void ComandoZBL30::setConfiguratore_A(int v)
{
    setConfigurator(m_config.A, v, "Configuratore_A");
}
void ComandoZBL30::setConfiguratore_PL(int v)
{
    setConfigurator(m_config.PL, v, "Configuratore_PL");
}
void ComandoZBL30::setConfiguratore_M(int v)
{
    setConfigurator(m_config.M, v, "Configuratore_M");
}
void ComandoZBL30::setConfiguratore_SPE(int v)
{
    setConfigurator(m_config.SPE, v, "Configuratore_SPE");
}
void ComandoZBL30::setConfiguratore_AUX(int v)
{
    // This value lives outside m_config, so the rebuild that follows finds the same configuration
    // as before; it is kept for the property and the store.
    setConfigurator(m_aux, v, "Configuratore_AUX");
}

QString ComandoZBL30::Version() const
{
    return ZBLConnection() ? ZBLConnection()->Version() : QString();
}

void ComandoZBL30::setPortIp(const QString& v)
{
    const QString port = GatewayAddress::normalisedPort(v);
    // The old port stays and no change is reported.
    if (port.isEmpty())
        return;
    m_portIp = port;
    notifyChanged(QStringLiteral("PortIp"));
}

void ComandoZBL30::setLivelloZBL(int v)
{
    m_config.LivelloZBL = v;
    notifyChanged(QStringLiteral("LIVELLO"));
    // The level decides whether the auxiliary and push-button rows are
    // valid; a stale verdict would let a wrongly configured button send.
    BuildCmdMode();
}

void ComandoZBL30::setAddInterFaceZBL(int v)
{
    // No rebuild is needed here: the choice of row and address does not read this number. It is
    // picked up when a frame is built and when a received frame's level is checked.
    m_config.AddInterFaceZBL = v;
    notifyChanged(QStringLiteral("ADDINTERFACCIA"));
}

// --- mode and layout -------------------------------------------------------

void ComandoZBL30::BuildCmdMode()
{
    // The old WHERE is kept for comparison, because the free function below may replace the whole
    // lower record. That call needs its leading colons: this method has the same name and would
    // hide it.
    const QString followed = m_mode.DownCommand.Where;
    ::BuildCmdMode(m_config, m_mode);
    // The set of followed frames depends on the lower WHERE alone, so a new WHAT or press mode
    // does not need to report a change. A wrong configuration leaves the former record, and with
    // it the former interest.
    if (m_mode.DownCommand.Where != followed)
        frameInterestChanged();
    showPart(m_slider, m_mode.SliderVisible);
    showPart(m_up, m_mode.VisibleUp);
    // No row hides the lower half; rows differ only in what stands above it.
    showPart(m_down, true);
}

void ComandoZBL30::layoutHalves()
{
    // The visibility of the upper half and the press mode used below come out of this call, so it
    // has to run before the input is filled.
    BuildCmdMode();
    CommandLayoutInput in;
    in.W = Twips::fromPixels(width());
    in.H = Twips::fromPixels(height());
    in.visibleUp = m_mode.VisibleUp;
    in.visibleDown = true;
    in.pressMode = m_mode.PressMode;
    in.vediSlider = VediSlider();
    in.sliderHeight = SliderHeight();
    in.percSliderHeight = PercSliderHeight();
    in.configuratoreM = m_config.M;
    in.px = Twips::PerPixel;
    // With SPE 3, M 4, a height of 600 twips and a slider share of 50 per cent, the slider gets 0
    // to 300, the lower half 300 to 600, and the slider stands at 50, matching WHAT 5 of the lower
    // half.
    const CommandLayout l = layoutCommandButton(in);
    if (!l.moved)
        return;
    // A slider taller than the widget leaves the lower half a negative
    // height, as it always did.
    auto place = [](QWidget* w, const QRectF& r) { placePart(w, r, false); };
    // Without this test a hidden upper half would be given the empty rectangle that the layout
    // leaves for it.
    if (m_mode.VisibleUp)
        place(m_up, l.up);
    place(m_down, l.down);
    if (l.sliderShown) {
        place(m_slider, l.slider);
        // The layout shows the level the lower half sends.
        showSliderLevel(l.sliderValue);
        // When the slider is not to be seen, the lower half fills the whole widget and has to lie
        // above the slider in the stacking order to cover it.
        if (l.downOnTop)
            m_down->raise();
    } else {
        m_slider->hide();
    }
    if (lcOneTime)
        m_up->Refresh();
}

// --- clicks, presses, releases ---------------------------------------------

void ComandoZBL30::raiseConfigError()
{
    emit Error(1, GetResString(kTextConfigWrong));
}

void ComandoZBL30::sendAction(Half half, HalfAction action, bool leftButton)
{
    // An empty frame means that this action sends nothing in the present press mode, which is
    // normal: a click in mode 4, for instance, because press and release have already done the
    // work there.
    const QString frame = frameForAction(m_config, m_mode, half, action, leftButton);
    if (!frame.isEmpty())
        sendFrame(frame, 1);
}

// Only the click is carried out, without a press or release. In press modes 1 and 4, where clicks
// send nothing, the sheet therefore gets ClickDown but no frame goes out.
void ComandoZBL30::PressDwn()
{
    clickHalf(Half::Down);
}
void ComandoZBL30::PressUp()
{
    clickHalf(Half::Up);
}

void ComandoZBL30::clickHalf(Half half)
{
    if (m_busy)
        return;
    // The flag is shared by clicks, presses and releases of both halves. It drops input that
    // arrives while a send or a sheet's handler is still running, so each way out of these methods
    // has to clear it again.
    m_busy = true;
    if (isOnline()) {
        if (m_mode.ConfigWrong)
            raiseConfigError();
        else
            sendAction(half, HalfAction::Click);
    }
    // The sheet gets its event even when the button is offline or wrongly configured; only the
    // frame is held back.
    if (half == Half::Down)
        emit ClickDown();
    else
        emit ClickUp();
    m_busy = false;
}

void ComandoZBL30::pressDown(int button, int shift, double x, double y)
{
    if (m_busy)
        return;
    const QPointF t = toTwips({x, y});
    m_busy = true;
    // Other buttons are passed on to the sheet and never send.
    if (button != 1) {
        emit CmdDownMouseDown(button, shift, float(t.x()), float(t.y()));
        m_busy = false;
        return;
    }
    if (isOnline()) {
        if (m_mode.ConfigWrong) {
            raiseConfigError();
            emit CmdDownMouseDown(button, shift, float(t.x()), float(t.y()));
            m_busy = false;
            return;
        }
        sendAction(Half::Down, HalfAction::Press);
    }
    emit CmdDownMouseDown(button, shift, float(t.x() + m_down->left()),
                          float(t.y() + m_down->top()));
    m_busy = false;
}

void ComandoZBL30::pressUp(int button, int shift, double x, double y)
{
    if (m_busy)
        return;
    const QPointF t = toTwips({x, y});
    m_busy = true;
    // A wrong configuration keeps the upper half silent on a press: no frame and no Error, just
    // the mouse event.
    if (button == 1 && isOnline() && !m_mode.ConfigWrong)
        sendAction(Half::Up, HalfAction::Press);
    emit CmdUpMouseDown(button, shift, float(t.x()), float(t.y()));
    m_busy = false;
}

void ComandoZBL30::releaseDown(int button, int shift, double x, double y)
{
    if (m_busy)
        return;
    const QPointF t = toTwips({x, y});
    m_busy = true;
    if (m_mode.ConfigWrong) {
        raiseConfigError();
    } else if (isOnline()) {
        // Only press modes 1 and 4 have a release frame, which ends what the press began; in the
        // others frameForAction returns an empty text.
        sendAction(Half::Down, HalfAction::Release);
    }
    emit CmdDownMouseUP(button, shift, float(t.x()), float(t.y()));
    m_busy = false;
}

void ComandoZBL30::releaseUp(int button, int shift, double x, double y)
{
    if (m_busy)
        return;
    const QPointF t = toTwips({x, y});
    m_busy = true;
    if (isOnline() && !m_mode.ConfigWrong)
        sendAction(Half::Up, HalfAction::Release);
    emit CmdUpMouseUP(button, shift, float(t.x()), float(t.y()));
    m_busy = false;
}

// --- slider ------------------------------------------------------------------

void ComandoZBL30::sliderSet(int value)
{
    if (gl().glRunMode) {
        // Levels go in tens of per cent from 20 to 100: below 20 the mode
        // would become one that has no row and the button would stop working.
        const int level = qBound(20, value / 10 * 10, 100);
        // This is the inverse of dimmerSliderValue. A slider left at 57 is cut to 50 and gives M
        // 4, for which the row sends WHAT 5; 100 gives M 9, the highest the row takes.
        m_config.M = level / 10 - 1;
        showSliderLevel(level);
        // The new M has to reach the lower half's WHAT before the next click. The geometry does
        // not depend on M, so no layout is run.
        BuildCmdMode();
    } else {
        // In design mode the slider springs back to the configured level, so dragging it cannot
        // change the configuration.
        m_slider->setValue(dimmerSliderValue(m_config.M));
    }
    m_slider->setEnabled(true);
}

void ComandoZBL30::sliderMoving(int)
{
    // The same spring-back while the slider is still being dragged; in run mode the level is taken
    // only by sliderSet.
    if (!gl().glRunMode)
        m_slider->setValue(dimmerSliderValue(m_config.M));
}

// --- received frames -------------------------------------------------------

FrameInterest ComandoZBL30::frameInterest() const
{
    // As wide as followFrame: whether the button follows at all is left to it.
    const QString& where = m_mode.DownCommand.Where;
    FrameInterest interest = FrameInterest::addressed();
    interest.where(QStringLiteral("9"), where)
        .where(QStringLiteral("1"), where)
        .where(QStringLiteral("1"), QStringLiteral("0"));
    // For a light point the first digit is its ambient: WHERE 34 also listens to 3. A group such
    // as #3 starts with another character, and a single digit is already covered by the first two
    // entries.
    if (where.size() >= 2 && where[0] >= QLatin1Char('1') && where[0] <= QLatin1Char('9'))
        interest.where(QStringLiteral("1"), QString(where[0]));
    return interest;
}

void ComandoZBL30::onReceived(const QString&, const QVector<BusFrame>& frames, const QString&)
{
    if (m_mode.ConfigWrong)
        return;
    // Two kinds of button follow the bus: a dimmer whose slider is shown and is set to follow, and
    // a toggle row. For the others the frames are dropped before any parsing.
    const bool followsDimmer = m_slider->isShown() && m_mode.PressMode == 3 && SeguiDimmer();
    if (!followsDimmer && !m_mode.DownCommand.Toggle)
        return;
    for (const BusFrame& f : frames)
        followFrame(f);
}

void ComandoZBL30::followFrame(const BusFrame& f)
{
    // The lower record holds what the next click will send. A toggle with WHAT 1 that hears 1
    // swaps to 0, so the next click switches off; hearing 1 again no longer matches and changes
    // nothing, so repeated frames do no harm.
    HalfCommand& down = m_mode.DownCommand;
    const QString what = f.what();
    auto toggleOn = [&down, &what] {
        if (down.Toggle && what == down.What)
            std::swap(down.What, down.AltWhat);
    };
    // Auxiliary frames are compared by their whole WHERE, without the level check, and leave here
    // so that the lighting rules below are not applied to them.
    if (f.who() == QLatin1String("9")) {
        if (f.where() == down.Where && (what == QLatin1String("0") || what == QLatin1String("1")))
            toggleOn();
        return;
    }
    if (f.who() != QLatin1String("1"))
        return;
    const WhereAddress w = WhereAddress::parse(f.where());
    // A frame on another bus level is not this button's; the frames after
    // it in the same text still are looked at.
    if (!levelFits(w, m_config.LivelloZBL, m_config.AddInterFaceZBL))
        return;
    const QString& a = w.address;
    const bool ambientOfPoint = a.size() == 1 && a[0] >= QLatin1Char('1') &&
                                a[0] <= QLatin1Char('9') && down.Where.size() >= 2 &&
                                down.Where[0] == a[0];
    if (a != down.Where && a != QLatin1String("0") && !ambientOfPoint)
        return;
    bool isNumber = false;
    // Comparing the number's text or length with the original keeps out spellings such as 07 or
    // 011, which toInt would accept.
    const int n = what.toInt(&isNumber);
    if (what == QLatin1String("0") || what == QLatin1String("1") ||
        (isNumber && n >= 11 && n <= 18 && what.size() == 2)) {
        toggleOn();
    } else if (isNumber && n >= 2 && n <= 10 && what == QString::number(n)) {
        if (m_slider->isShown()) {
            // WHAT 7 puts the slider at 70, which gives M 6, and the next click sends 7 again.
            // WHAT and M are changed together, so a later rebuild from M arrives at the same
            // command.
            m_slider->setValue(n * 10);
            if (SeguiDimmer()) {
                m_config.M = m_slider->value() / 10 - 1;
                down.What = QString::number(n);
            }
            showSliderTip();
        }
        if (down.Toggle) {
            // The light is on: the next click switches it off.
            down.What = QStringLiteral("0");
            down.AltWhat = QStringLiteral("1");
        }
    }
}

// --- property store ----------------------------------------------------------

void ComandoZBL30::InitProperties()
{
    m_storedVersion.clear();
    m_mode.VisibleUp = true;
    m_config.A = m_config.PL = m_config.M = m_config.SPE = 0;
    m_aux = 0;
    storeServerIp(GatewayAddress::defaultHost());
    // With all configurators at 0 there is no valid address, as area 0 counts only in the scenario
    // rows. A new button therefore starts with ConfigWrong set and sends nothing until it is
    // configured.
    BuildCmdMode();
    m_portIp = GatewayAddress::defaultPort();
    storeGateway(QString(), 0, 1);
    storeDisplay(false, QString());
    m_config.LivelloZBL = 3;
    m_config.AddInterFaceZBL = 0;
    m_config.NumPulsante = 1;
    initLook(0xFF00FF);
}

void ComandoZBL30::ReadProperties(const PropertyBag& bag)
{
    ReadingStore reading(*this);
    m_storedVersion = bag.read(QStringLiteral("Version"));
    readLook(bag);
    // The halves' own flags supersede "Enabled".
    m_up->setEnabled(bag.readBool(QStringLiteral("EnableUp"), true));
    m_down->setEnabled(bag.readBool(QStringLiteral("EnableDown"), true));
    m_mode.VisibleUp = bag.readBool(QStringLiteral("VisibleUp"), true);
    showPart(m_down, bag.readBool(QStringLiteral("VisibleDown"), true));
    // The fields are filled directly, not through the setters, which would rebuild and lay out
    // after each key with a half-read configuration. The one layout at the end does it for all of
    // them.
    m_config.A = bag.readInt(QStringLiteral("Configuratore_A"), 0);
    m_config.PL = bag.readInt(QStringLiteral("Configuratore_PL"), 0);
    m_config.M = bag.readInt(QStringLiteral("Configuratore_M"), 0);
    m_config.SPE = bag.readInt(QStringLiteral("Configuratore_SPE"), 0);
    m_aux = bag.readInt(QStringLiteral("Configuratore_AUX"), 0);
    m_portIp = bag.read(QStringLiteral("PortIp"), GatewayAddress::defaultPort());
    m_config.LivelloZBL = bag.readInt(QStringLiteral("LIVELLO"), 3);
    m_config.AddInterFaceZBL = bag.readInt(QStringLiteral("ADDINTERFACCIA"), 0);
    m_config.NumPulsante = bag.readInt(QStringLiteral("NumPulsante"), 1);
    readCommonKeys(bag);
    // The skin overrides the stored settings of the halves.
    LoadSkin();
    // This rebuilds the mode from the keys just read, so the stored visibility of the halves gives
    // way to what the row says.
    layoutHalves();
}

void ComandoZBL30::WriteProperties(PropertyBag& bag) const
{
    using K = LookKey;
    // The text that was read goes back unchanged; the link's version, which the property shows, is
    // not stored.
    bag.write(QStringLiteral("Version"), m_storedVersion);
    writeLook(bag,
              {K::BackColorUp, K::BackColorDown, K::CaptionUp, K::CaptionDown, K::DisablePictureUp,
               K::DisablePictureDown, K::DownPictureUp, K::DownPictureDown, K::Enabled, K::Font,
               K::MaskColor, K::MouseIcon, K::MousePointer, K::ToolTipTextUp, K::ToolTipTextDown});
    // The last argument of these calls is the same default that ReadProperties uses for the key,
    // such as 3 for LIVELLO and 1 for NumPulsante. The two sides have to be changed together.
    bag.writeBool(QStringLiteral("EnableUp"), OwnState::enabled(m_up), true);
    bag.writeBool(QStringLiteral("EnableDown"), OwnState::enabled(m_down), true);
    bag.writeBool(QStringLiteral("VisibleUp"), m_mode.VisibleUp, true);
    bag.writeBool(QStringLiteral("VisibleDown"), OwnState::visible(m_down), true);
    bag.writeInt(QStringLiteral("Configuratore_A"), m_config.A, 0);
    bag.writeInt(QStringLiteral("Configuratore_PL"), m_config.PL, 0);
    bag.writeInt(QStringLiteral("Configuratore_M"), m_config.M, 0);
    bag.writeInt(QStringLiteral("Configuratore_SPE"), m_config.SPE, 0);
    bag.writeInt(QStringLiteral("Configuratore_AUX"), m_aux, 0);
    writeCommonKeys(bag);
    bag.write(QStringLiteral("PortIp"), m_portIp, GatewayAddress::defaultPort());
    writeLook(bag, {K::SeguiDimmer, K::VediSlider});
    bag.writeInt(QStringLiteral("LIVELLO"), m_config.LivelloZBL, 3);
    bag.writeInt(QStringLiteral("ADDINTERFACCIA"), m_config.AddInterFaceZBL, 0);
    bag.writeInt(QStringLiteral("NumPulsante"), m_config.NumPulsante, 1);
    writeLook(bag, {K::SliderHeight, K::PercSliderHeight, K::Backover, K::CaptionEffect,
                    K::PicturePosition, K::Appearance, K::ForeColor, K::CaptionAlign});
}
