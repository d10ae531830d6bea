/*
 * Shows a shutter's state on a widget and turns mouse presses into up, down and stop frames.
 * Received frames give a new state, and the state picks a picture file or, failing that, a skin
 * picture. Layout() computes the places in twips, resizes the widget and paints; painting first
 * gathers a Look, then fetches or composes a shared surface and cuts the widget to its shown
 * region. While layout pictures are held, the Look waits in m_heldLook and is painted before the
 * next picture. The stop button paints nothing itself and hands its mouse events on, converted to
 * the mover's own coordinates.
 */
#include "widgets/lighting/MovimentatoreZBL30.h"

#include "app/AppState.h"
#include "platform/MouseCodes.h"
#include "platform/PlainText.h"
#include "platform/Twips.h"
#include "skin/PictureFiles.h"
#include "skin/ShapedWindow.h"
#include "skin/SkinSetters.h"
#include "widgets/lighting/LightingLayout.h"

#include <QCache>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Position and size are converted separately, so the right edge is the converted left plus the
// converted width and can differ by a pixel from converting the right edge itself.
QRect toPixels(const QRectF& twips)
{
    return QRect(Twips::toPixels(twips.x()), Twips::toPixels(twips.y()),
                 Twips::toPixels(twips.width()), Twips::toPixels(twips.height()));
}

// The default for both reading and writing the mask colour; the two calls must go on sharing it.
constexpr quint32 kDefaultMask = 0xC0C0C0;

// The mover's surface and the part of it that is not see-through, for one
// set of pictures, places and mask colour. Movers that show the same
// pictures share them, and the layouts a mover goes through while it is
// made paint and scan each surface once. A pixmap's cache key changes with
// its pixels, so a changed picture is never taken for the old one.
struct SurfaceKey
{
    // 0 when there is no picture; pictureRect is then empty too, so the place of a missing picture
    // does not split otherwise equal surfaces.
    qint64 picture = 0;
    qint64 stop = 0; // 0: no stop picture drawn
    QSize size;
    QRect pictureRect;
    QRect stopRect;
    quint32 mask = 0;

    bool operator==(const SurfaceKey&) const = default;
};

// Covers every field of the key. A field added to SurfaceKey joins operator== by itself but has to
// be added here by hand; without that, lookups stay correct but keys that differ only in it
// collide.
size_t qHash(const SurfaceKey& k, size_t seed = 0)
{
    return qHashMulti(seed, k.picture, k.stop, k.size.width(), k.size.height(), k.pictureRect.x(),
                      k.pictureRect.y(), k.pictureRect.width(), k.pictureRect.height(),
                      k.stopRect.x(), k.stopRect.y(), k.stopRect.width(), k.stopRect.height(),
                      k.mask);
}

struct Surface
{
    QImage image;
    QRegion shown;
};

// In kilobytes of surface pixels.
constexpr int kSurfaceCacheKilobytes = 16 * 1024;

Surface composeSurface(const SurfaceKey& k, const QPixmap& picture, const QPixmap& stop)
{
    Surface s;
    s.image = QImage(k.size, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it must be cleared before anything is drawn on it.
    s.image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is scanned and returned.
        QPainter p(&s.image);
        if (!picture.isNull())
            p.drawPixmap(k.pictureRect, picture);
        // Drawn second, so the stop picture lies on top where the two rectangles overlap, as they
        // do when the skin puts the button at 0 percent.
        if (k.stop != 0)
            p.drawPixmap(k.stopRect, stop);
    }
    // The pixels of the mask colour, and where nothing was drawn, show the
    // sheet behind the widget.
    int key = int(k.mask);
    s.shown = RegionFromImage(s.image, key);
    return s;
}

// Finds or composes the surface for a key. The cache owns what it holds and a later call may evict
// it, so the reference is good only until the next call; paintLook copies what it needs at once.
const Surface& surfaceFor(const SurfaceKey& k, const QPixmap& picture, const QPixmap& stop)
{
    static QCache<SurfaceKey, Surface> cache(kSurfaceCacheKilobytes);
    if (const Surface* s = cache.object(k))
        return *s;
    auto* s = new Surface(composeSurface(k, picture, stop));
    // The cost is at least 1, so that tiny surfaces count against the limit too. An 80 by 80
    // surface takes 25600 bytes and costs 25.
    const qsizetype kb = qMax<qsizetype>(1, s->image.sizeInBytes() / 1024);
    // QCache deletes an object at once when its cost exceeds the whole limit, which would leave
    // the returned reference dangling. A 2048 by 2048 surface costs exactly 16384 and is still
    // cached.
    if (kb > kSurfaceCacheKilobytes) {
        // Too large to keep: this one is given out until the next call.
        static Surface last;
        last = std::move(*s);
        delete s;
        return last;
    }
    // The cache takes ownership here. Making room removes older surfaces, not the one being
    // inserted, so s can still be used below.
    cache.insert(k, s, kb);
    return *s;
}

} // namespace

// The stop button: a see-through child area that passes its mouse to the
// mover. The mover paints the stop picture below it.
class MovimentatoreZBL30::StopButton : public QWidget
{
public:
    // The mover is also the Qt parent and deletes the button, so m_mover stays valid for the
    // button's life.
    explicit StopButton(MovimentatoreZBL30* mover) : QWidget(mover), m_mover(mover)
    {
        setObjectName(QStringLiteral("cmdSTOP"));
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    // The base handler is not called: it would ignore the event, and Qt would then pass the same
    // press on to the mover as well.
    void mousePressEvent(QMouseEvent* e) override
    {
        m_pressed = true;
        m_mover->stopPressed(e->position(), MouseCodes::buttons(e->button()),
                             MouseCodes::shift(e->modifiers()));
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        // Moves report buttons(), the buttons held down, because button() is always empty for a
        // move event.
        m_mover->stopMoved(e->position(), MouseCodes::buttons(e->buttons()),
                           MouseCodes::shift(e->modifiers()), false);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        m_mover->stopMoved(e->position(), MouseCodes::buttons(e->button()),
                           MouseCodes::shift(e->modifiers()), true);
        // A click needs both press and release inside the button, so dragging off it before
        // letting go sends no stop. The release has already been reported by then, so AttMouseUP
        // comes before the stop command.
        const bool click = m_pressed && rect().contains(e->position().toPoint());
        m_pressed = false;
        if (click)
            m_mover->stopClicked();
    }

private:
    MovimentatoreZBL30* m_mover;
    bool m_pressed = false;
};

MovimentatoreZBL30::MovimentatoreZBL30(QWidget* parent) : LightingDevice(Stop, parent)
{
    m_stopButton = new StopButton(this);
}

MovimentatoreZBL30::~MovimentatoreZBL30() = default;

// --- properties ----------------------------------------------------------------

void MovimentatoreZBL30::setAllarmSU(bool v)
{
    setPlain(m_allarmSu, v, "AllarmSU");
}
void MovimentatoreZBL30::setAllarmGIU(bool v)
{
    setPlain(m_allarmGiu, v, "AllarmGIU");
}
void MovimentatoreZBL30::setAllarmSTOP(bool v)
{
    setPlain(m_allarmStop, v, "AllarmSTOP");
}

// The button's own tooltip is the one that counts: it is copied back into the field, which is what
// WriteProperties stores.
QString MovimentatoreZBL30::StopTooltip()
{
    m_stopTooltip = m_stopButton->toolTip();
    return m_stopTooltip;
}

void MovimentatoreZBL30::setStopTooltip(const QString& v)
{
    setPlain(m_stopTooltip, v, "StopTooltip");
    // The button must get the text too, since StopTooltip() reads it from there and would
    // otherwise overwrite the field with the old one.
    PlainText::setToolTip(m_stopButton, v);
}

void MovimentatoreZBL30::setPictureSu(const QString& v)
{
    setPictureFile(m_pictureSu, v, "PictureSu");
}
void MovimentatoreZBL30::setPictureGiu(const QString& v)
{
    setPictureFile(m_pictureGiu, v, "PictureGiu");
}
void MovimentatoreZBL30::setPictureStop(const QString& v)
{
    setPictureFile(m_pictureStop, v, "PictureStop");
}
void MovimentatoreZBL30::setPictureACTStop(const QString& v)
{
    setPictureFile(m_pictureActStop, v, "PictureACTStop");
}

void MovimentatoreZBL30::setAzionabile(bool v)
{
    LightingDevice::setAzionabile(v);
    // A mover that cannot be operated has no stop button, which changes the widget's size as well
    // as its picture, so a repaint alone would not do.
    Layout();
}

// --- store ---------------------------------------------------------------------

void MovimentatoreZBL30::InitProperties()
{
    resetCommonFields();
    m_allarmSu = m_allarmGiu = m_allarmStop = false;
    m_stopTooltip.clear();
    m_stopButton->setToolTip(QString());
    m_pictureSu.clear();
    m_pictureGiu.clear();
    m_pictureStop.clear();
    m_pictureActStop.clear();
    storeStatus(Stop);
}

void MovimentatoreZBL30::ReadProperties(const PropertyBag& bag)
{
    // Lives until the function returns, so it also spans the Layout() and LoadSkin() calls below.
    ReadingStore reading(*this);
    readAddressKeys(bag);
    m_allarmGiu = bag.readBool(QStringLiteral("AllarmGIU"), false);
    m_allarmSu = bag.readBool(QStringLiteral("AllarmSU"), false);
    storeAllarmGUASTO(bag.readBool(QStringLiteral("AllarmGUASTO"), false));
    m_allarmStop = bag.readBool(QStringLiteral("AllarmSTOP"), false);
    storeIsAllarmed(bag.readBool(QStringLiteral("IsAllarmed"), false));
    storeAzionabile(bag.readBool(QStringLiteral("Azionabile"), true));
    storeTipoIMM(bag.readInt(QStringLiteral("TipoIMM"), 1));
    // Layout() reads Azionabile and TipoIMM, so both have to be stored before this call.
    Layout();
    storeAutoSize(bag.readBool(QStringLiteral("AutoSize"), true));
    readCommonKeys(bag);
    readPortKey(bag);
    setStatePictureMask(bag.readColor(QStringLiteral("MaskColor"), kDefaultMask));
    storeMonoDirezionale(bag.readBool(QStringLiteral("MonoDirezionale"), false));
    // The stored tooltip goes onto the stop button as well, so that reading
    // it back does not lose it.
    m_stopTooltip = bag.read(QStringLiteral("StopTooltip"));
    PlainText::setToolTip(m_stopButton, m_stopTooltip);
    storeIdEvento(bag.read(QStringLiteral("ID_EVENTO")));
    readLevelKeys(bag);
    LoadSkin();
}

// Keys and defaults mirror ReadProperties. Change one side only and a saved mover may come back
// with other values.
void MovimentatoreZBL30::WriteProperties(PropertyBag& bag) const
{
    writeAddressKeys(bag);
    bag.writeBool(QStringLiteral("AllarmGIU"), m_allarmGiu, false);
    bag.writeBool(QStringLiteral("AllarmSU"), m_allarmSu, false);
    bag.writeBool(QStringLiteral("AllarmGUASTO"), AllarmGUASTO(), false);
    bag.writeBool(QStringLiteral("AllarmSTOP"), m_allarmStop, false);
    bag.writeBool(QStringLiteral("IsAllarmed"), IsAllarmed(), false);
    bag.writeBool(QStringLiteral("Azionabile"), Azionabile(), true);
    bag.writeInt(QStringLiteral("TipoIMM"), TipoIMM(), 1);
    bag.writeBool(QStringLiteral("AutoSize"), AutoSize(), true);
    writeCommonKeys(bag);
    writePortKey(bag);
    bag.writeColor(QStringLiteral("MaskColor"), MaskColor(), kDefaultMask);
    bag.writeBool(QStringLiteral("MonoDirezionale"), MonoDirezionale(), false);
    bag.write(QStringLiteral("StopTooltip"), m_stopTooltip);
    bag.write(QStringLiteral("ID_EVENTO"), ID_EVENTO());
    writeLevelKeys(bag);
}

// --- skin ----------------------------------------------------------------------

bool MovimentatoreZBL30::SetProp(const SkinProp& p)
{
    // Tags and names are compared in upper case, so their case in the skin does not matter.
    const QString parent = p.ParentTag.toUpper();
    const QString name = p.NamePrp.toUpper();
    // Stores one edge of a sensible area. Values of another type and unknown names leave the area
    // as it was.
    auto areaValue = [&](ShutterState::PercentArea& a) {
        if (p.TypePrp != 2)
            return;
        const int n = skinNumber(p.ValuePrp);
        if (name == QLatin1String("TOP"))
            a.top = n;
        else if (name == QLatin1String("LEFT"))
            a.left = n;
        else if (name == QLatin1String("WIDTH"))
            a.width = n;
        else if (name == QLatin1String("HEIGHT"))
            a.height = n;
    };
    if (parent == QLatin1String("STATUS_IMG")) {
        if (p.TypePrp != 1)
            return false;
        const QString v = p.ValuePrp.toString();
        if (name == QLatin1String("UP"))
            m_skinUp = v;
        else if (name == QLatin1String("DOWN"))
            m_skinDown = v;
        else if (name == QLatin1String("UNKNOWN"))
            m_skinUnknown = v;
        else if (name == QLatin1String("STOP"))
            m_skinStop = v;
    } else if (parent == QLatin1String("STOP_COMMAND")) {
        if (name == QLatin1String("PICTURE") && p.TypePrp == 1) {
            m_skinStopButton = p.ValuePrp.toString();
        } else if (p.TypePrp == 2) {
            // These four are the percentages layoutShutter works with; LEFT and TOP may be
            // negative, which puts the button at the near end and moves the picture on.
            const int n = skinNumber(p.ValuePrp);
            if (name == QLatin1String("TOP"))
                m_skin.ST = n;
            else if (name == QLatin1String("LEFT"))
                m_skin.SL = n;
            else if (name == QLatin1String("WIDTH"))
                m_skin.SW = n;
            else if (name == QLatin1String("HEIGHT"))
                m_skin.SH = n;
        }
    } else if (parent == QLatin1String("SENSIBLE_AREA")) {
        // A SENSIBLE_AREA tag counts only directly inside STOP_COMMAND; under another parent it is
        // skipped.
        if (p.ParentParentTag.toUpper() == QLatin1String("STOP_COMMAND"))
            areaValue(m_skin.stop);
    } else if (parent == QLatin1String("SENSIBLE_AREA_OPEN")) {
        areaValue(m_skin.open);
    } else if (parent == QLatin1String("SENSIBLE_AREA_CLOSE")) {
        areaValue(m_skin.close);
    } else if (parent == QLatin1String("SHUTTER") && name == QLatin1String("TRANSPARENT_COLOR") &&
               p.TypePrp == 4) {
        setMaskColor(quint32(skinNumber(p.ValuePrp)));
    }
    // The result is false on every path, even when the value was taken, so a caller cannot tell
    // from it whether the property was known.
    return false;
}

void MovimentatoreZBL30::forgetSkin()
{
    for (QString* name : {&m_skinUp, &m_skinDown, &m_skinUnknown, &m_skinStop, &m_skinStopButton})
        name->clear();
    // Back to the defaults, so a new skin that leaves out an area or a button place does not
    // inherit the old skin's.
    m_skin = SkinGeometry();
    LightingDevice::forgetSkin();
}

QString MovimentatoreZBL30::skinPictureName(int state) const
{
    switch (state) {
    case Up:
        return m_skinUp;
    case Down:
        return m_skinDown;
    case Unknown:
        return m_skinUnknown;
    default:
        return m_skinStop;
    }
}

// The file set on the widget for a state. An empty name makes lookOf fall back to the skin's
// picture, so this switch and the one in skinPictureName must cover the same states.
QString MovimentatoreZBL30::pictureFileOf(int state) const
{
    switch (state) {
    case Up:
        return m_pictureSu;
    case Down:
        return m_pictureGiu;
    case Unknown:
        return PictureUnknow();
    default:
        return m_pictureStop;
    }
}

// --- layout and pictures -----------------------------------------------------------

void MovimentatoreZBL30::Layout()
{
    if (m_inLayout)
        return;
    LightingLayout::ShutterInput in;
    in.TipoIMM = TipoIMM();
    in.Azionabile = Azionabile();
    in.current = QSizeF(Twips::fromPixels(width()), Twips::fromPixels(height()));
    in.SW = m_skin.SW;
    in.SH = m_skin.SH;
    in.SL = m_skin.SL;
    in.ST = m_skin.ST;
    // With size 2 (900 twips), SW 50 and SL 100, the stop button starts at 900 and is 450 wide, so
    // the widget grows to 1350 twips, or 90 pixels.
    const LightingLayout::ShutterLayout out = LightingLayout::layoutShutter(in);
    m_stopButton->setVisible(out.stopVisible);
    m_pictureRect = out.picture;
    // When the button is hidden, m_stopRect keeps its last value; painting does not use it then,
    // because the Look says no stop is shown.
    if (out.stopVisible) {
        m_stopRect = out.stop;
        m_stopButton->setGeometry(toPixels(m_stopRect));
    }
    // resize() can deliver a resize event before it returns. The flag makes a Layout() called from
    // there return at once instead of recursing.
    m_inLayout = true;
    resize(Twips::toPixels(out.size.width()), Twips::toPixels(out.size.height()));
    m_inLayout = false;
    // The old surface and mask belong to the old size, so both go before painting. Until a new
    // surface is painted, paintEvent draws nothing.
    m_surface = QImage();
    clearMask();
    if (layoutPictureHeld()) {
        // What this layout would paint now; a later layout replaces it, as
        // its painting would.
        m_heldLook = lookOf(pictureFileOf(Status()));
        return;
    }
    PaintStatusPicture(pictureFileOf(Status()));
}

void MovimentatoreZBL30::paintState()
{
    PaintStatusPicture(pictureFileOf(Status()));
}

void MovimentatoreZBL30::paintHeldLayout()
{
    if (!m_heldLook)
        return;
    // The held look is taken out before it is painted, so it is painted only once.
    const Look look = *std::exchange(m_heldLook, std::nullopt);
    paintLook(look);
}

// Gathers everything paintLook needs, so a held layout is later painted with the state, skin
// folder and places of the moment it was held, whatever has changed since.
MovimentatoreZBL30::Look MovimentatoreZBL30::lookOf(const QString& path) const
{
    Look l;
    l.path = path;
    l.skinFolder = gl().glSkinFolder;
    l.skinPicture = path.isEmpty() ? skinPictureFile(skinPictureName(Status()), TipoIMM()) : QString();
    // PictureACTStop is the picture on the stop button and wins over the skin's; PictureStop is
    // the mover's picture in the stopped state.
    l.actStop = m_pictureActStop;
    l.skinStop = m_pictureActStop.isEmpty() ? skinPictureFile(m_skinStopButton, TipoIMM()) : QString();
    l.stopShown = Azionabile();
    l.size = size();
    l.pictureRect = toPixels(m_pictureRect);
    l.stopRect = toPixels(m_stopRect);
    // The top byte is dropped, so 0xFFC0C0C0 and 0xC0C0C0 give the same key and share a surface.
    l.mask = MaskColor() & 0xFFFFFFu;
    l.opaque = gl().glNT4Host;
    return l;
}

bool MovimentatoreZBL30::PaintStatusPicture(const QString& path)
{
    paintHeldLayout(); // a held layout's picture comes first
    return paintLook(lookOf(path));
}

// Returns false only when a named state picture fails to load, and nothing has been changed by
// then. A missing skin picture or stop picture is just left out and painting goes on.
bool MovimentatoreZBL30::paintLook(const Look& l)
{
    QPixmap picture;
    if (l.path.isEmpty()) {
        if (!l.skinPicture.isEmpty())
            picture = LoadSkinPicture(l.skinFolder, l.skinPicture);
    } else {
        picture = PictureFiles::load(l.path);
        if (picture.isNull())
            return false; // the widget keeps its look
    }
    QPixmap stop;
    if (l.actStop.isEmpty()) {
        if (!l.skinStop.isEmpty())
            stop = LoadSkinPicture(l.skinFolder, l.skinStop);
    } else {
        stop = PictureFiles::load(l.actStop);
    }

    SurfaceKey k;
    k.picture = picture.isNull() ? 0 : picture.cacheKey();
    k.size = l.size;
    k.pictureRect = picture.isNull() ? QRect() : l.pictureRect;
    if (!stop.isNull() && l.stopShown) {
        k.stop = stop.cacheKey();
        k.stopRect = l.stopRect;
    }
    k.mask = l.mask;
    const Surface& s = surfaceFor(k, picture, stop);
    // QImage shares its pixels, so this copy is cheap and keeps them alive after the cache drops
    // the surface.
    m_surface = s.image;
    // With an empty region, as when no picture could be loaded, the widget keeps its full
    // rectangle. Otherwise the mask also decides where the mouse reaches it.
    if (l.opaque || s.shown.isEmpty())
        clearMask();
    else
        setMask(s.shown);
    update();
    return true;
}

void MovimentatoreZBL30::paintEvent(QPaintEvent*)
{
    if (m_surface.isNull())
        return;
    QPainter p(this);
    p.drawImage(0, 0, m_surface);
}

// --- run mode --------------------------------------------------------------------

void MovimentatoreZBL30::send(LightingFrames::ShutterCommand command)
{
    sendCommand(LightingFrames::shutterCommand(command, Configuratore_A(), Configuratore_PL(),
                                               LivelloZBL(), AddInterFaceZBL()));
}

void MovimentatoreZBL30::pressCommand(const QPointF& twips)
{
    // The close area goes before the open one. Both have the same type, so swapping them would
    // still compile but reverse the shutter's direction.
    switch (ShutterState::pressCommand(twips, m_pictureRect, m_skin.close, m_skin.open)) {
    case ShutterState::Press::Down:
        send(LightingFrames::ShutterCommand::Down);
        break;
    case ShutterState::Press::Up:
        send(LightingFrames::ShutterCommand::Up);
        break;
    case ShutterState::Press::None:
        break;
    }
}

QPointF MovimentatoreZBL30::onWidget(const QPointF& stopPixels) const
{
    // With the stop button at 900 twips, a press 10 pixels into it lies at 900 + 150 = 1050 twips
    // on the mover.
    return m_stopRect.topLeft() + toTwips(stopPixels);
}

void MovimentatoreZBL30::stopPressed(const QPointF& pixels, int Button, int Shift)
{
    if (busy())
        return;
    // Kept for stopClicked, which judges the stop area by where the button was pressed, not where
    // it was released.
    m_pressPoint = onWidget(pixels);
    handlePress(m_pressPoint, Button, Shift);
}

void MovimentatoreZBL30::stopMoved(const QPointF& pixels, int Button, int Shift, bool released)
{
    // Unlike presses and clicks, moves and releases are reported even while the mover is busy.
    const QPointF p = onWidget(pixels);
    if (released)
        emit AttMouseUP(Button, Shift, float(p.x()), float(p.y()));
    else
        emit AttMouseMove(Button, Shift, float(p.x()), float(p.y()));
}

void MovimentatoreZBL30::stopClicked()
{
    if (busy())
        return;
    // Only A and PL both 0 counts as having no address; A 0 with PL 5 can still send a stop.
    const bool addressed = Configuratore_A() != 0 || Configuratore_PL() != 0;
    if (isOnline() && addressed && ShutterState::inStopArea(m_pressPoint, m_stopRect, m_skin.stop))
        send(LightingFrames::ShutterCommand::Stop);
    setBusy(false);
}

void MovimentatoreZBL30::onReceived(const QString&, const QVector<BusFrame>& frames, const QString&)
{
    for (const FrameMatch::Matched& m :
         FrameMatch::matchFrames(frames, deviceAddress(), frameFamily())) {
        // Status() is read afresh for each frame, so with several frames in one batch each builds
        // on the state the one before it left. A result of 0 means the frame changes nothing.
        const int next = ShutterState::nextState(Status(), m.what);
        if (next == 0)
            continue;
        // Emitted before the state is stored, so a directly connected listener that reads Status()
        // still sees the old state and must use the argument.
        emit ChangeStato(next);
        SetStatus(next);
    }
}

void MovimentatoreZBL30::stateEntered(int code)
{
    writeActivity(ShutterState::statusLog(code, ServerIp(), Configuratore_A(), Configuratore_PL(),
                                          AddInterFaceZBL()));
}

AlarmStep MovimentatoreZBL30::alarmStepFor(int code) const
{
    // The up, down and stop switches are passed in this order as plain bools; a swapped pair would
    // compile and tie an alarm to the wrong state.
    return shutterAlarmStep(code, m_allarmSu, m_allarmGiu, m_allarmStop, AllarmGUASTO(),
                            ALLARM_IN_ACTION);
}

int MovimentatoreZBL30::alarmTextId(int code) const
{
    return shutterAlarmTextId(code);
}
