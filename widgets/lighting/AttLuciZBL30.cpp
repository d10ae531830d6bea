/*
 * Shows a light actuator as a state picture, with a level bar when its type is a dimmer, and keeps
 * it in step with the bus. A press only sends a command; the shown state changes when a frame
 * arrives in onReceived, which has ActuatorState work out the effect and then applies it to bar,
 * state and log. Layout computes sizes in twips and either paints at once or queues the picture in
 * m_heldPaints. Painting code runs paintHeldLayout first so that queued pictures keep their place
 * in the order.
 */
#include "widgets/lighting/AttLuciZBL30.h"

#include "app/Texts.h"
#include "platform/Twips.h"
#include "widgets/lighting/LightingFrames.h"
#include "widgets/lighting/LightingLayout.h"

#include <QProgressBar>

namespace {

QRect toPixels(const QRectF& twips)
{
    return QRect(Twips::toPixels(twips.x()), Twips::toPixels(twips.y()),
                 Twips::toPixels(twips.width()), Twips::toPixels(twips.height()));
}

QSize toPixels(const QSizeF& twips)
{
    return QSize(Twips::toPixels(twips.width()), Twips::toPixels(twips.height()));
}

// Reading and writing MaskColor share this default, so a change here applies to both.
constexpr quint32 kDefaultMask = 0xC0C0C0;

} // namespace

AttLuciZBL30::AttLuciZBL30(QWidget* parent) : LightingDevice(Off, parent) {}

AttLuciZBL30::~AttLuciZBL30() = default;

// --- properties ----------------------------------------------------------------

void AttLuciZBL30::setAttMode(int v)
{
    // The bar is created or removed before Layout, which takes the presence of m_bar as its sign
    // to reserve room for it.
    setPlain(m_attMode, v, "AttMode");
    updateLevelBar();
    Layout();
}

// m_bar is non-null exactly while the type has a level bar, and the rest of the class tests the
// pointer instead of the type. Changing between the two dimmer types keeps the existing bar and
// its value.
void AttLuciZBL30::updateLevelBar()
{
    paintHeldLayout(); // the bar is part of the see-through region
    if (ActuatorState::hasLevelBar(m_attMode)) {
        if (!m_bar) {
            m_bar = new QProgressBar(this);
            m_bar->setObjectName(QStringLiteral("pbr1"));
            // This range is what makes setValue ignore levels outside 0 to 100;
            // ActuatorState::barAfter relies on the same limits.
            m_bar->setRange(0, 100);
            m_bar->setValue(0);
            m_bar->setTextVisible(false);
            // Flat: a plain frame and a plain fill.
            m_bar->setStyleSheet(
                QStringLiteral("QProgressBar { border: 1px solid #808080; background: #ffffff; }"
                               "QProgressBar::chunk { background: #2f6fd0; }"));
        }
        m_bar->setFixedHeight(Twips::toPixels(LightingLayout::LevelBarHeight));
        m_bar->show();
    } else if (m_bar) {
        m_bar->hide();
        delete m_bar;
        m_bar = nullptr;
    }
}

// The flag takes effect through alarmStepFor: it lets alarm 50 open on entering the on state, and
// lets an open 50 be closed on leaving it.
void AttLuciZBL30::setAllarmON(bool v)
{
    setPlain(m_allarmOn, v, "AllarmON");
}
void AttLuciZBL30::setAllarmOFF(bool v)
{
    setPlain(m_allarmOff, v, "AllarmOFF");
}
void AttLuciZBL30::setPictureOn(const QString& v)
{
    setPictureFile(m_pictureOn, v, "PictureOn");
}
void AttLuciZBL30::setPictureOff(const QString& v)
{
    setPictureFile(m_pictureOff, v, "PictureOff");
}

// --- store ---------------------------------------------------------------------

void AttLuciZBL30::InitProperties()
{
    resetCommonFields();
    m_allarmOn = m_allarmOff = false;
    // 0 is the plain switch, so the call below removes a bar left from a dimmer type.
    m_attMode = 0;
    updateLevelBar();
    m_pictureOn.clear();
    m_pictureOff.clear();
    storeStatus(Off);
}

void AttLuciZBL30::ReadProperties(const PropertyBag& bag)
{
    // This object lives until the function returns and so spans the whole read.
    ReadingStore reading(*this);
    readAddressKeys(bag);
    m_allarmOn = bag.readBool(QStringLiteral("AllarmON"), false);
    m_allarmOff = bag.readBool(QStringLiteral("AllarmOFF"), false);
    storeAllarmGUASTO(bag.readBool(QStringLiteral("AllarmGUASTO"), false));
    storeIsAllarmed(bag.readBool(QStringLiteral("IsAllarmed"), false));
    storeAzionabile(bag.readBool(QStringLiteral("Azionabile"), true));
    // A restored dimmer gets its level bar at once, not only when its type is
    // set again by name.
    m_attMode = bag.readInt(QStringLiteral("AttMode"), 0);
    updateLevelBar();
    if (m_bar)
        m_bar->setToolTip(GetResString(836));
    setStatePictureMask(bag.readColor(QStringLiteral("MaskColor"), kDefaultMask));
    // The picture size is read before the first layout, so the widget is
    // laid out at its stored size.
    storeTipoIMM(bag.readInt(QStringLiteral("TipoIMM"), 1));
    // Layout looks up the skin's picture names, so the skin is loaded ahead of it.
    LoadSkin();
    Layout();
    storeAutoSize(bag.readBool(QStringLiteral("AutoSize"), true));
    readCommonKeys(bag);
    readPortKey(bag);
    storeMonoDirezionale(bag.readBool(QStringLiteral("MonoDirezionale"), false));
    storeIdEvento(bag.read(QStringLiteral("ID_EVENTO")));
    readLevelKeys(bag);
}

// The defaults given here match those in ReadProperties key by key; change one only together with
// the other.
void AttLuciZBL30::WriteProperties(PropertyBag& bag) const
{
    writeAddressKeys(bag);
    bag.writeBool(QStringLiteral("AllarmON"), m_allarmOn, false);
    bag.writeBool(QStringLiteral("AllarmOFF"), m_allarmOff, false);
    bag.writeBool(QStringLiteral("AllarmGUASTO"), AllarmGUASTO(), false);
    bag.writeBool(QStringLiteral("IsAllarmed"), IsAllarmed(), false);
    bag.writeBool(QStringLiteral("Azionabile"), Azionabile(), true);
    bag.writeInt(QStringLiteral("AttMode"), AttMode(), 0);
    bag.writeColor(QStringLiteral("MaskColor"), MaskColor(), kDefaultMask);
    bag.writeBool(QStringLiteral("AutoSize"), AutoSize(), true);
    writeCommonKeys(bag);
    writePortKey(bag);
    bag.writeInt(QStringLiteral("TipoIMM"), TipoIMM(), 1);
    bag.writeBool(QStringLiteral("MonoDirezionale"), MonoDirezionale(), false);
    bag.write(QStringLiteral("ID_EVENTO"), ID_EVENTO());
    writeLevelKeys(bag);
}

// --- skin ----------------------------------------------------------------------

bool AttLuciZBL30::SetProp(const SkinProp& p)
{
    // Tag and property names are compared in upper case, so a skin may spell them in any case.
    const QString parent = p.ParentTag.toUpper();
    const QString name = p.NamePrp.toUpper();
    if (parent == QLatin1String("STATUS_IMG") && p.TypePrp == 1) {
        const QString v = p.ValuePrp.toString();
        if (name == QLatin1String("ON"))
            m_skinOn = v;
        else if (name == QLatin1String("OFF"))
            m_skinOff = v;
        else if (name == QLatin1String("DAMAGE"))
            m_skinDamage = v;
        else if (name == QLatin1String("UNKNOWN"))
            m_skinUnknown = v;
    } else if (parent == QLatin1String("ACTUATOR") && name == QLatin1String("TRANSPARENT_COLOR") &&
               p.TypePrp == 4) {
        setMaskColor(quint32(skinNumber(p.ValuePrp)));
    }
    return false;
}

void AttLuciZBL30::forgetSkin()
{
    m_skinOn.clear();
    m_skinOff.clear();
    m_skinDamage.clear();
    m_skinUnknown.clear();
    LightingDevice::forgetSkin();
}

// A state outside the named ones gets the on picture; pictureFileOf falls back the same way, so
// file and skin name stay a pair.
QString AttLuciZBL30::skinPictureName(int state) const
{
    switch (state) {
    case Off:
        return m_skinOff;
    case Unknown:
        return m_skinUnknown;
    case Fault:
        return m_skinDamage;
    default:
        return m_skinOn;
    }
}

QString AttLuciZBL30::pictureFileOf(int state) const
{
    switch (state) {
    case Off:
        return m_pictureOff;
    case Unknown:
        return PictureUnknow();
    case Fault:
        return PictureGuasto();
    default:
        return m_pictureOn;
    }
}

// --- layout and pictures -----------------------------------------------------------

void AttLuciZBL30::Layout()
{
    // The resize and setGeometry calls below run with m_inLayout set, so a Layout they set off
    // returns here instead of recursing.
    if (m_inLayout)
        return;
    LightingLayout::ActuatorInput in;
    in.TipoIMM = TipoIMM();
    in.levelBar = m_bar != nullptr;
    in.inAlarm = IsAllarmed();
    in.current = QSizeF(Twips::fromPixels(width()), Twips::fromPixels(height()));
    // The previous picture size goes in as input and is replaced by the result, so a layout can
    // depend on the one before it.
    in.lastPicture = m_picture;
    const LightingLayout::ActuatorLayout out = LightingLayout::layoutActuator(in);
    m_picture = out.picture;
    m_inLayout = true;
    if (m_bar) {
        m_bar->setGeometry(toPixels(out.bar));
        m_bar->show();
    }
    if (out.setWidth || out.setHeight)
        resize(toPixels(out.size));
    m_inLayout = false;
    const QSize pictureSize = toPixels(m_picture);
    if (layoutPictureHeld() && !pictureSize.isEmpty()) {
        // File, skin name and size type are copied now because the status may have changed by the
        // time the picture is painted.
        m_heldPaints.append({pictureSize, pictureFileOf(Status()), skinPictureName(Status()), TipoIMM()});
        return;
    }
    // Older queued pictures go first, otherwise they would later cover the one painted here.
    paintHeldLayout();
    setStatePictureSize(pictureSize);
    paintState();
}

void AttLuciZBL30::paintHeldLayout()
{
    if (m_heldPaints.isEmpty())
        return;
    // The queue is emptied before painting starts, so a nested call finds nothing to do.
    const QVector<HeldPaint> held = std::exchange(m_heldPaints, {});
    // The layouts one after the other leave the size of the last and the
    // last picture that could be read (a failed one keeps the one before).
    setStatePictureSize(held.back().pictureSize);
    // Newest first, up to the first success: with three queued and the last one unreadable, the
    // second is shown and the first is never tried.
    for (auto it = held.crbegin(); it != held.crend(); ++it)
        if (PaintStatusPicture(it->file, it->skin, it->tipo))
            break;
}

QRegion AttLuciZBL30::shownBesidePicture() const
{
    // isHidden reports only an explicit hide, so the bar counts even while the window around it is
    // not shown yet.
    return m_bar && !m_bar->isHidden() ? QRegion(m_bar->geometry()) : QRegion();
}

void AttLuciZBL30::paintState()
{
    paintHeldLayout(); // a held layout's picture comes first
    PaintStatusPicture(pictureFileOf(Status()), skinPictureName(Status()), TipoIMM());
}

// --- run mode --------------------------------------------------------------------

void AttLuciZBL30::pressCommand(const QPointF&)
{
    sendCommand(LightingFrames::actuatorClick(Configuratore_A(), Configuratore_PL(), Status(),
                                              LivelloZBL(), AddInterFaceZBL()));
}

// Frames are handled in order, and each sees the bar value and memory left by the one before. A
// hundred-level dimmer at 60 that gets "30" moves its bar to 75, goes to state 1 and logs "75"
// with ON.
void AttLuciZBL30::onReceived(const QString&, const QVector<BusFrame>& frames, const QString&)
{
    for (const FrameMatch::Matched& m :
         FrameMatch::matchFrames(frames, deviceAddress(), frameFamily())) {
        const ActuatorState::Effect e =
            ActuatorState::effectOf(m, m_attMode, m_bar ? m_bar->value() : 0, m_memory);
        if (!e.taken)
            continue;
        auto level = [&] {
            if (e.setLevel)
                showLevel(e.level, e.tooltip);
        };
        if (e.levelFirst)
            level();
        // The signal goes out before SetStatus is called with the new state, so a directly
        // connected handler runs ahead of that call.
        emit ChangeStato(e.state);
        SetStatus(e.state);
        if (!e.levelFirst)
            level();
        // Logging comes last because LogDimming reads the level from the bar, which must already
        // show the new one.
        LogDimming(e.logKind);
    }
}

void AttLuciZBL30::showLevel(int level, ActuatorState::Tooltip tooltip)
{
    if (!m_bar)
        return;
    m_bar->setValue(level); // a level outside 0 to 100 is refused
    if (tooltip == ActuatorState::Tooltip::NotActive)
        m_bar->setToolTip(GetResString(836));
    else if (tooltip == ActuatorState::Tooltip::Level)
        m_bar->setToolTip(GetResString(835) + QLatin1Char(' ') + QString::number(m_bar->value()) +
                          QLatin1Char('%'));
}

// A switch has no bar and reports "100". A frame that carries no log kind would give an empty
// list.
void AttLuciZBL30::LogDimming(int kind)
{
    const QString level = m_bar ? QString::number(m_bar->value()) : QStringLiteral("100");
    writeActivity(ActuatorState::dimmingLog(kind, ServerIp(), Configuratore_A(), Configuratore_PL(),
                                            AddInterFaceZBL(), level));
}

// Only the bar is reset; m_memory keeps its level, so a later switch-on can show it again.
void AttLuciZBL30::offlineReset()
{
    if (m_bar)
        m_bar->setValue(0);
}

// Hands this widget's own flags and the alarm now open to the shared table; the result is only a
// decision, and nothing is raised here.
AlarmStep AttLuciZBL30::alarmStepFor(int code) const
{
    return actuatorAlarmStep(code, m_allarmOn, m_allarmOff, AllarmGUASTO(), ALLARM_IN_ACTION);
}

int AttLuciZBL30::alarmTextId(int code) const
{
    return actuatorAlarmTextId(code);
}
