/*
 * Joins the mouse, the bus and the stored properties of an amplifier widget around one value,
 * m_volume. A press only sends a frame; m_volume changes in setVolume, which runs when a report
 * arrives, when the state is shown as unknown and when the link stops. While a button is held, the
 * timer compares m_volume with m_lastVolume and sends the next step only after a change. The
 * picture works the same way: a click sends, the answering frame paints. Layout has two steps:
 * partsGeometry fills m_layout, then layoutExtras places the buttons and the bar from it.
 */
#include "widgets/sound/Ampli.h"

#include "app/AppState.h"
#include "app/Helpers.h"
#include "buslink/ClassZBL.h"
#include "platform/MouseCodes.h"
#include "platform/SMButton.h"
#include "platform/Twips.h"
#include "skin/SkinFont.h"
#include "widgets/sound/SoundFrames.h"

#include <QMouseEvent>
#include <QProgressBar>
#include <QTimer>
#include <cmath>

namespace {

const DeviceFrame::FrameKind kAmpliKind = {"ServerIP", "//synoptic/amplifier", "AMPLIFIER",
                                           "Amplificatore",
                                           /*unknownSkinState=*/2,
                                           /*resizeAfterSkin=*/true,
                                           /*silverWhenCreated=*/true,
                                           /*alarmUnitNames=*/false,
                                           /*damageState=*/3,
                                           /*masterSlaveNames=*/false,
                                           // The fonts of the buttons sit three levels down.
                                           /*skinArgs=*/6};

// A button must be held this long before the first repeat; later ticks come at the shorter
// interval below.
constexpr int kFirstRepeatMs = 2000;
constexpr int kRepeatMs = 300;

QRect pixelRect(const QRectF& t)
{
    return QRect(Twips::toPixels(t.left()), Twips::toPixels(t.top()), Twips::toPixels(t.width()),
                 Twips::toPixels(t.height()));
}

} // namespace

Ampli::Ampli(QWidget* parent)
    : SoundDevice(kAmpliKind, parent), m_cmdMinus(new SMButton(this)),
      m_cmdPlus(new SMButton(this)), m_pbrVolume(new QProgressBar(this)),
      m_tmrScan(new QTimer(this))
{
    m_cmdMinus->setObjectName(QStringLiteral("cmdMinus"));
    m_cmdPlus->setObjectName(QStringLiteral("cmdPlus"));
    m_pbrVolume->setObjectName(QStringLiteral("pbrVolume"));
    m_pbrVolume->setRange(SoundFrames::kMinVolume, SoundFrames::kMaxVolume);
    m_pbrVolume->setValue(0);
    m_pbrVolume->setTextVisible(false);
    // An opaque bar, whatever the widget's back colour says of the link.
    m_pbrVolume->setAutoFillBackground(true);
    // The bar only shows the volume: its mouse events reach the sheet.
    m_pbrVolume->installEventFilter(this);
    m_tmrScan->setInterval(kFirstRepeatMs);
    connect(m_tmrScan, &QTimer::timeout, this, &Ampli::tmrScan_Timer);

    connect(m_cmdPlus, &SMButton::mouseDown, this,
            [this](int b, int s, double x, double y) { pressButton(Up, b, s, x, y); });
    connect(m_cmdMinus, &SMButton::mouseDown, this,
            [this](int b, int s, double x, double y) { pressButton(Down, b, s, x, y); });
    // Release and move are handled alike for both buttons, so the lambdas capture the button
    // itself, while a press needs a direction and is connected separately above.
    for (SMButton* button : {m_cmdMinus, m_cmdPlus}) {
        connect(button, &SMButton::mouseUp, this, [this, button](int b, int s, double x, double y) {
            releaseButton(button, b, s, x, y);
        });
        connect(button, &SMButton::mouseMove, this,
                [this, button](int b, int s, double x, double y) {
                    const QPointF t = partTwips(button, x, y);
                    emit MouseMove(b, s, float(t.x()), float(t.y()));
                });
    }
    // A click on the picture switches the amplifier before the sheet hears of it.
    connect(this, &DeviceWidget::Click, this, &Ampli::surfaceClick);
    // Must come after the parts are created, since layoutExtras uses them. A base constructor
    // could not do this, because its virtual calls would not reach the overrides of this class.
    Layout();
}

Ampli::~Ampli() = default;

// --- properties -------------------------------------------------------------

void Ampli::setAddressField(int& field, int v, const char* key)
{
    // The reference points at the member to change, and the key is the property name passed on to
    // notifyChanged.
    field = v;
    notifyChanged(QString::fromLatin1(key));
}

void Ampli::setConfiguratore_A(int v)
{
    setAddressField(m_A, v, "Configuratore_A");
    // where() is built from A and PF, so after a change of either the frames this widget wants are
    // different ones.
    frameInterestChanged();
}

void Ampli::setConfiguratore_PF(int v)
{
    setAddressField(m_PF, v, "Configuratore_PF");
    frameInterestChanged();
}

void Ampli::setComandabile(int v)
{
    // This value is no part of where(), so the frame interest stays as it is.
    setAddressField(m_comandabile, v, "Comandabile");
}

QString Ampli::where() const
{
    return SoundFrames::ampliWhere(m_A, m_PF);
}

FrameInterest Ampli::frameInterest() const
{
    return SoundFrames::ampliInterest(where());
}

// --- layout and skin -----------------------------------------------------------

DeviceFrame::PartsGeometry Ampli::partsGeometry(const QSizeF& unit) const
{
    // Size 4, or a code without a square: the parts share the widget's size.
    m_layout = AmpliLayout::compute(unit, pictureSidePixels(TipoIMM()) == 0);
    // The full result stays in the mutable m_layout, because this const method returns only two of
    // its rectangles and layoutExtras needs the others.
    return {m_layout.widget, m_layout.picture};
}

void Ampli::layoutExtras()
{
    // Relies on partsGeometry having run for the current size; before that m_layout holds empty
    // rectangles.
    m_cmdMinus->setGeometry(pixelRect(m_layout.minus));
    m_cmdPlus->setGeometry(pixelRect(m_layout.plus));
    m_pbrVolume->setGeometry(pixelRect(m_layout.bar));
}

QRegion Ampli::shownBesidePicture() const
{
    // isHidden tells only whether a part itself is hidden, not whether the window is on screen, so
    // the region is right before the widget is first shown.
    QRegion shown;
    for (const QWidget* part :
         {static_cast<const QWidget*>(m_cmdMinus), static_cast<const QWidget*>(m_cmdPlus),
          static_cast<const QWidget*>(m_pbrVolume)})
        if (!part->isHidden())
            shown += part->geometry();
    return shown;
}

void Ampli::setSkinExtra(const SkinProp& p)
{
    const QString parent = p.ParentTag.toUpper();
    const QString grand = p.ParentParentTag.toUpper();
    // Maps a skin tag to its button. Any other tag gives null, and the callers then ignore the
    // property.
    auto button = [this](const QString& tag) -> SMButton* {
        if (tag == QLatin1String("VOLUME_UP_COMMAND"))
            return m_cmdPlus;
        if (tag == QLatin1String("VOLUME_DOWN_COMMAND"))
            return m_cmdMinus;
        return nullptr;
    };
    if (parent == QLatin1String("STDFONT") && grand == QLatin1String("SMBUTTON")) {
        // A font property lies one level deeper than a button property: STDFONT in SMBUTTON in
        // VOLUME_UP_COMMAND, so the command tag is the third ancestor here and the second one
        // below.
        if (SMButton* b = button(p.ParentParentParentTag.toUpper())) {
            SkinFont font(b);
            setSkinPart(&font, p);
        }
    } else if (parent == QLatin1String("SMBUTTON")) {
        if (SMButton* b = button(grand))
            setSkinPart(b, p);
    }
}

// --- mouse ---------------------------------------------------------------------

QPointF Ampli::partTwips(const QWidget* part, double x, double y) const
{
    // The part's position is added in pixels before the conversion: a part at x 40 hit at its own
    // x 5 gives 45 pixels, then twips of the whole widget.
    return toTwips(QPointF(part->x() + x, part->y() + y));
}

bool Ampli::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_pbrVolume)
        return SoundDevice::eventFilter(watched, event);
    const QEvent::Type t = event->type();
    if (t != QEvent::MouseButtonPress && t != QEvent::MouseButtonDblClick &&
        t != QEvent::MouseMove && t != QEvent::MouseButtonRelease)
        return SoundDevice::eventFilter(watched, event);
    auto* e = static_cast<QMouseEvent*>(event);
    const QPointF at = partTwips(m_pbrVolume, e->position().x(), e->position().y());
    const int shift = MouseCodes::shift(e->modifiers());
    // During a move Qt reports no single causing button, so the held buttons are passed; press and
    // release pass the one button that changed.
    if (t == QEvent::MouseMove)
        emit MouseMove(MouseCodes::buttons(e->buttons()), shift, float(at.x()), float(at.y()));
    else if (t == QEvent::MouseButtonRelease)
        emit MouseUp(MouseCodes::buttons(e->button()), shift, float(at.x()), float(at.y()));
    else
        emit MouseDown(MouseCodes::buttons(e->button()), shift, float(at.x()), float(at.y()));
    // Ends the event here, so the progress bar does not handle it as well.
    return true;
}

void Ampli::surfaceClick()
{
    if (!commandsEnabled())
        return;
    // The picture follows the frame the gateway sends back.
    sendFrame(SoundFrames::onOffFrame(Status(), where()), 1);
}

void Ampli::pressButton(Direction d, int button, int shift, double x, double y)
{
    // Without commands nothing is sent and no repeat is armed, but the sheet still gets its
    // MouseDown below.
    if (commandsEnabled()) {
        if (const auto v = SoundFrames::steppedVolume(m_volume, d))
            sendFrame(SoundFrames::volumeFrame(where(), *v), 1);
        // Armed even at the end of the range: the repeat then sends nothing.
        m_lastVolume = int(std::nearbyint(m_volume));
        // Clears what the last release set; otherwise the first tick would not start the timer
        // again.
        m_stop = false;
        m_direction = d;
        // Set again at each press, because the timer leaves the short interval behind after its
        // first tick.
        m_tmrScan->setInterval(kFirstRepeatMs);
        m_tmrScan->start();
    }
    const QPointF t = partTwips(d == Up ? m_cmdPlus : m_cmdMinus, x, y);
    emit MouseDown(button, shift, float(t.x()), float(t.y()));
}

void Ampli::releaseButton(SMButton* b, int button, int shift, double x, double y)
{
    // Done without asking commandsEnabled, so a release ends the repeat even when the link went
    // down in between.
    stopRepeat();
    const QPointF t = partTwips(b, x, y);
    emit MouseUp(button, shift, float(t.x()), float(t.y()));
}

void Ampli::stopRepeat()
{
    // The flag is needed besides stopping the timer: if this runs while tmrScan_Timer is sending,
    // the flag keeps that call from starting the timer again.
    m_stop = true;
    m_tmrScan->stop();
}

void Ampli::tmrScan_Timer()
{
    // The timer would run on by itself; stopping it and starting it at the end counts the interval
    // from the end of the work.
    m_tmrScan->stop();
    m_tmrScan->setInterval(kRepeatMs);
    // A link that went down ends the repeat: nothing more is sent for a
    // button whose release may never come back to this widget.
    if (!commandsEnabled()) {
        m_stop = true;
        return;
    }
    // Say the volume was 10 at the press and m_lastVolume is 10. Ticks send nothing while m_volume
    // is still 10; once the bus reports 11 they differ, the next step goes out and m_lastVolume
    // becomes 11. At the end of the range no step exists, so ticks go on without sending until the
    // release.
    if (int(std::nearbyint(m_volume)) != m_lastVolume) {
        // The previous step came back from the bus: the next one.
        if (const auto v = SoundFrames::steppedVolume(m_volume, m_direction)) {
            sendFrame(SoundFrames::volumeFrame(where(), *v), 0);
            m_lastVolume = int(std::nearbyint(m_volume));
        }
    }
    if (!m_stop)
        m_tmrScan->start();
}

// --- bus -------------------------------------------------------------------------

void Ampli::setVolume(double v)
{
    // The bar refuses what lies outside its range and keeps its value.
    if (v < SoundFrames::kMinVolume || v > SoundFrames::kMaxVolume)
        return;
    // The exact value is kept for stepping and the log; only the bar gets a whole number.
    m_volume = v;
    m_pbrVolume->setValue(int(std::nearbyint(v)));
}

void Ampli::showState(int code, const QString& picture)
{
    storeStatus(code);
    PaintStatusPicture(picture);
}

void Ampli::showUnknown()
{
    storeStatus(2);
    setVolume(0);
    setShownBackColour(Red);
    PaintStatusPicture(PictureUnknow());
}

void Ampli::writeLog(const QString& volume) const
{
    const QStringList l = SoundFrames::ampliActivityLine(ServerIp(), m_A, m_PF, volume);
    WriteActivityLog(l[0], l[1], l[2], l[3], l[4], l[5], l[6], l[7], l[8], l[9]);
}

void Ampli::VerStato(bool& ActSendOpen, int& CounterStep, int& CounterOBJ)
{
    ClassZBL* link = ZBLConnection();
    if (!link || link->TipoMedia() != ClassZBL::MediumLan)
        return;
    showUnknown();
    // When sending is not allowed, the unknown state is still shown, but no request goes out and
    // the counter stays.
    if (!ActSendOpen)
        return;
    for (const QString& frame : SoundFrames::ampliRequests(where())) {
        // The counter is the caller's own variable, so the next widget in the walk continues from
        // it: from 4, the first request here carries 5.
        ++CounterStep;
        sendFrame(frame, 3, SoundFrames::requestTag(CounterStep, CounterOBJ));
    }
}

void Ampli::onReceived(const QString&, const QVector<BusFrame>& frames, const QString&)
{
    using SoundFrames::AmpliReport;
    for (const AmpliReport& r : SoundFrames::readAmpli(frames, where())) {
        switch (r.kind) {
        case AmpliReport::On:
            showState(1, PictureOn());
            break;
        case AmpliReport::Off:
            showState(0, PictureOff());
            // Logs 0 for the switched-off amplifier but leaves m_volume and the bar as they were.
            writeLog(QStringLiteral("0"));
            break;
        case AmpliReport::Volume:
            setVolume(r.volume);
            // Logs m_volume, not the reported number, so a report that setVolume turned away logs
            // the last accepted volume.
            writeLog(SoundFrames::volumeText(m_volume));
            break;
        }
    }
}

void Ampli::linkStopped()
{
    // The bar empties, and a held button repeats no more.
    setVolume(0);
    stopRepeat();
}

// --- store ---------------------------------------------------------------------

void Ampli::InitProperties()
{
    resetFrameFields();
    m_A = 0;
    m_PF = 0;
    m_comandabile = 1;
    // Announced once, after both address fields are set and not through the setters, so no
    // half-changed address is ever used.
    frameInterestChanged();
}

void Ampli::ReadProperties(const PropertyBag& bag)
{
    // Lives until the end of the function, so it also spans LoadSkin, which runs last, after the
    // stored fields are in place.
    ReadingStore reading(*this);
    readFrameKey(bag, KeyServerIp);
    readFrameKey(bag, KeyPwdOpen);
    readFrameKey(bag, KeyEtichetta);
    m_A = bag.readInt(QStringLiteral("Configuratore_A"), 0);
    m_PF = bag.readInt(QStringLiteral("Configuratore_PF"), 0);
    frameInterestChanged();
    m_comandabile = bag.readInt(QStringLiteral("Comandabile"), 1);
    readFrameKey(bag, KeyTipoIMM);
    readFrameKey(bag, KeyInvisibleRunTime);
    readFrameKey(bag, KeyTagString);
    readFrameKey(bag, KeyMaskColor);
    readFrameKey(bag, KeyAddressMode);
    readFrameKey(bag, KeySystemAddress);
    LoadSkin();
}

void Ampli::WriteProperties(PropertyBag& bag) const
{
    writeFrameKey(bag, KeyServerIp);
    writeFrameKey(bag, KeyPwdOpen);
    writeFrameKey(bag, KeyEtichetta);
    // The last argument is the default and equals the one in ReadProperties; change both together,
    // or a value left at its default may read back differently.
    bag.writeInt(QStringLiteral("Configuratore_A"), m_A, 0);
    bag.writeInt(QStringLiteral("Configuratore_PF"), m_PF, 0);
    bag.writeInt(QStringLiteral("Comandabile"), m_comandabile, 1);
    writeFrameKey(bag, KeyTagString);
    writeFrameKey(bag, KeyMaskColor);
    writeFrameKey(bag, KeyTipoIMM);
    writeFrameKey(bag, KeyInvisibleRunTime);
    writeFrameKey(bag, KeyAddressMode);
    writeFrameKey(bag, KeySystemAddress);
}
