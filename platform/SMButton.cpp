/*
 * Draws a two-state button and turns mouse input into its signals and its pressed state. Setters
 * of the look store a value and ask for a repaint, which draws the face, the picture for the
 * current state, the caption and the focus frame, in that order. Held by the mouse (isDown) and
 * set as pressed (m_pressed) are separate states that are drawn alike. A click reaches the latched
 * inversion through the clicked signal, while a double click inverts by itself. Masked pictures
 * and the fitted caption font are cached between paints.
 */
#include "platform/SMButton.h"

#include "platform/MouseCodes.h"

#include <QLinearGradient>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QStyle>
#include <QStyleOption>

namespace {

constexpr int Margin = 3;

// Splits a position code into column and row: 5 gives column 5 % 3 = 2 (right) and row 5 / 3 = 1
// (middle). Codes out of range are clamped first, so the arrays are never read past their ends.
Qt::Alignment alignmentOf(int position)
{
    const int p = qBound(0, position, 8);
    const Qt::Alignment h[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    const Qt::Alignment v[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    return h[p % 3] | v[p / 3];
}

// The fixed left-to-right direction keeps a left position on the left in mirrored layouts too.
QRect placed(const QRect& area, const QSize& size, int position)
{
    return QStyle::alignedRect(Qt::LeftToRight, alignmentOf(position), size, area);
}

// Light falls from the top left, so swapping the two colours makes the same frame look sunken.
void bevel(QPainter& p, const QRect& r, const QColor& light, const QColor& dark, bool sunken)
{
    const QColor tl = sunken ? dark : light;
    const QColor br = sunken ? light : dark;
    p.setPen(tl);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(br);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

} // namespace

SMButton::SMButton(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::TabFocus);
    // With tracking on, moves are reported even while no mouse button is held.
    setMouseTracking(true);
    connectToggleLast();
    // A part of a widget not shown yet shows with it; only one added to a
    // shown widget is shown here (showing polishes it, for nothing while a
    // project restores the widgets of sheets no one looks at yet).
    if (parent && parent->isVisible())
        show();
}

// Qt calls slots in the order they were connected, so dropping the connection and making it anew
// moves the inversion to the end. The connect below calls connectNotify for the same signal;
// m_reconnecting stops that from leading back here without end.
void SMButton::connectToggleLast()
{
    m_reconnecting = true;
    if (m_toggle)
        disconnect(m_toggle);
    // In latched mode a click leaves the button down until the next one.
    m_toggle = connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_latched)
            setPressed(!m_pressed);
    });
    m_reconnecting = false;
}

void SMButton::connectNotify(const QMetaMethod& signal)
{
    QAbstractButton::connectNotify(signal);
    // A handler connected later still sees the state from before the click.
    if (!m_reconnecting && signal == QMetaMethod::fromSignal(&QAbstractButton::clicked))
        connectToggleLast();
}

void SMButton::setCaption(const QString& v)
{
    // The same caption again changes nothing; the button's text notice
    // (accessibility included) is kept for a real change.
    if (v == text())
        return;
    setText(v);
    update();
}

void SMButton::setBackColor(quint32 v)
{
    m_back = v;
    update();
}

void SMButton::setForeColor(quint32 v)
{
    m_fore = v;
    update();
}

void SMButton::setBackover(quint32 v)
{
    m_backover = v;
    update();
}

void SMButton::setMaskColor(quint32 v)
{
    m_mask = v;
    update();
}

void SMButton::setPictureMaskColor(quint32 v)
{
    m_pictureMask = v;
    update();
}

void SMButton::setUseMaskColor(bool v)
{
    m_useMask = v;
    update();
}

// The code is stored unchecked; one without a case in paintFace is drawn like ThreeD.
void SMButton::setAppearance(int v)
{
    m_appearance = v;
    update();
}

void SMButton::setCaptionAlign(int v)
{
    m_captionAlign = qBound(0, v, 8);
    update();
}

void SMButton::setCaptionEffect(int v)
{
    m_captionEffect = qBound(0, v, 3);
    update();
}

void SMButton::setPicturePosition(int v)
{
    m_picturePosition = qBound(0, v, 8);
    update();
}

void SMButton::setPicture(const QPixmap& v)
{
    // Only the normal picture counts in sizeHint, so the layout is told here and not for the down
    // or disabled picture.
    m_picture = v;
    updateGeometry();
    update();
}

void SMButton::setDownPicture(const QPixmap& v)
{
    m_downPicture = v;
    update();
}

void SMButton::setDisabledPicture(const QPixmap& v)
{
    m_disabledPicture = v;
    update();
}

void SMButton::setButtonFont(const QFont& f)
{
    setFont(f);
    update();
}

// Changes a copy of the current font and sets it whole, so the other attributes keep their values.
void SMButton::setFontAttribute(const std::function<void(QFont&)>& change)
{
    QFont f = font();
    change(f);
    setButtonFont(f);
}

void SMButton::setFontName(const QString& v)
{
    setFontAttribute([&](QFont& f) { f.setFamily(v); });
}

void SMButton::setFontSize(double v)
{
    // Qt takes only point sizes above zero; others leave the font as it is.
    if (v > 0)
        setFontAttribute([&](QFont& f) { f.setPointSizeF(v); });
}

void SMButton::setFontBold(bool v)
{
    setFontAttribute([&](QFont& f) { f.setBold(v); });
}

void SMButton::setFontItalic(bool v)
{
    setFontAttribute([&](QFont& f) { f.setItalic(v); });
}

void SMButton::setFontUnderline(bool v)
{
    setFontAttribute([&](QFont& f) { f.setUnderline(v); });
}

void SMButton::setFontStrikethru(bool v)
{
    setFontAttribute([&](QFont& f) { f.setStrikeOut(v); });
}

void SMButton::setMousePointer(int v)
{
    m_pointer = v;
    applyCursor();
}

void SMButton::setMouseIcon(const QPixmap& v)
{
    m_mouseIcon = v;
    applyCursor();
}

// m_pointer is not touched, so the next applyCursor, from setMousePointer or setMouseIcon, brings
// the stored pointer back.
void SMButton::showPointer(int pointer)
{
    MouseCodes::applyPointer(this, pointer, m_mouseIcon);
}

void SMButton::applyCursor()
{
    showPointer(m_pointer);
}

// The signal goes out only on a real change and after the new state is stored, so a handler that
// reads isPressed gets the new value, and one that sets the same value again causes no further
// signal.
void SMButton::setPressed(bool v)
{
    if (m_pressed == v)
        return;
    m_pressed = v;
    update();
    emit pressedChanged(v);
}

void SMButton::releaseForGood()
{
    setPressed(false);
    // The flag matters only while doubleClicked is being emitted; outside of that this is a plain
    // release.
    if (m_inDoubleClick)
        m_releasedForGood = true;
}

// Changes only what later clicks do. A button that is pressed now stays pressed when latching is
// turned off.
void SMButton::setLatched(bool v)
{
    m_latched = v;
}

// Makes pixels of the mask colour fully transparent. Colours are compared without their alpha, and
// must match exactly: a pixel one step off the mask stays visible.
QPixmap SMButton::masked(const QPixmap& picture, quint32 mask) const
{
    if (picture.isNull() || !m_useMask)
        return picture;
    // The mask is resolved against the palette on each call, so a palette change that alters the
    // colour also alters the cache key.
    const QRgb key = OleColor::toQColor(mask, palette()).rgb() & 0xFFFFFF;
    // The 24 colour bits, moved up by 40, land in the top bits of the 64-bit key.
    const quint64 cacheKey = quint64(picture.cacheKey()) ^ (quint64(key) << 40);
    if (auto it = m_maskCache.constFind(cacheKey); it != m_maskCache.constEnd())
        return *it;
    QImage img = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if ((line[x] & 0xFFFFFF) == key)
                line[x] = 0;
    }
    // The cache is emptied rather than trimmed, which bounds it at 17 pictures: the check lets a
    // seventeenth in and clears before the next.
    if (m_maskCache.size() > 16)
        m_maskCache.clear();
    const QPixmap out = QPixmap::fromImage(img);
    m_maskCache.insert(cacheKey, out);
    return out;
}

// Disabled comes before down. A missing down picture falls back to the normal one, so such a
// button keeps its picture while pressed.
QPixmap SMButton::shownPicture() const
{
    const bool down = isDown() || m_pressed;
    const quint32 mask = m_appearance == Texture ? m_mask : m_pictureMask;
    if (!isEnabled()) {
        if (!m_disabledPicture.isNull())
            return masked(m_disabledPicture, mask);
        if (m_picture.isNull())
            return {};
        // No disabled picture: the normal one, grey and light.
        QImage img = masked(m_picture, mask).toImage().convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < img.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < img.width(); ++x) {
                // Halving the grey and adding 128 maps black to 128 and white to 255. The alpha is
                // carried over, so pixels the mask made transparent stay so.
                const int v = 128 + qGray(line[x]) / 2;
                line[x] = qRgba(v, v, v, qAlpha(line[x]));
            }
        }
        return QPixmap::fromImage(img);
    }
    if (down && !m_downPicture.isNull())
        return masked(m_downPicture, mask);
    return masked(m_picture, mask);
}

// Caption and picture share one area, so the larger of the two counts in each direction, not their
// sum. A 40 by 14 caption with a 16 by 16 picture gives 50 by 26, as margins and frame add 10.
QSize SMButton::sizeHint() const
{
    const QSize text = fontMetrics().size(Qt::TextShowMnemonic, this->text());
    const QSize pic = m_picture.isNull() ? QSize() : m_picture.size();
    return QSize(qMax(text.width(), pic.width()) + 2 * Margin + 4,
                 qMax(text.height(), pic.height()) + 2 * Margin + 4);
}

void SMButton::paintFace(QPainter& p, const QRect& r, bool down, bool hover)
{
    const QPalette& pal = palette();
    QColor back = OleColor::toQColor(hover && isEnabled() ? m_backover : m_back, pal);
    const QColor light = pal.color(QPalette::Light);
    const QColor dark = pal.color(QPalette::Dark);
    const QColor shadow = pal.color(QPalette::Shadow);
    // A one-pixel outline drawn by drawRect reaches one pixel beyond the rectangle's width and
    // height, so it is drawn on a smaller one to stay within the button.
    const QRect inner = r.adjusted(0, 0, -1, -1);
    switch (m_appearance) {
    case Texture:
        if (!shownPicture().isNull())
            return; // the picture is the face
        p.fillRect(r, down ? back.darker(115) : back);
        p.setPen(dark);
        p.drawRect(inner);
        return;
    case Flat:
        p.fillRect(r, down ? back.darker(115) : back);
        p.setPen(dark);
        p.drawRect(inner);
        return;
    case XPStandard:
    case Mac: {
        p.setRenderHint(QPainter::Antialiasing);
        // The Mac radius is half the height up to 9: a button 14 high gets 7, one 24 high gets 9.
        const qreal radius = m_appearance == Mac ? qMin(r.height() / 2.0, 9.0) : 3.0;
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, down ? back.darker(112) : back.lighter(125));
        g.setColorAt(1, down ? back.lighter(105) : back.darker(108));
        QPainterPath path;
        // The half-pixel inset puts the outline's centre on pixel centres, which keeps straight
        // edges sharp under antialiasing.
        path.addRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
        p.fillPath(path, g);
        if (m_appearance == Mac && !down) {
            QPainterPath gloss;
            gloss.addRoundedRect(QRectF(r.adjusted(2, 1, -2, -r.height() / 2)), radius, radius);
            p.fillPath(gloss, QColor(255, 255, 255, 90));
        }
        p.setPen(QPen(hover && isEnabled() ? QColor(230, 140, 30) : shadow.lighter(150), 1));
        p.drawPath(path);
        // The painter goes on to draw the picture and caption, so the hint must not stay on.
        p.setRenderHint(QPainter::Antialiasing, false);
        return;
    }
    case XPOffice:
        if (hover || down) {
            const QColor hi = pal.color(QPalette::Highlight);
            p.fillRect(r, down ? hi.lighter(140) : hi.lighter(170));
            p.setPen(hi);
            p.drawRect(inner);
        } else {
            p.fillRect(r, back);
        }
        return;
    case Office2003: {
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        // A factor of 100 leaves the colour unchanged, so a pressed face runs from the plain
        // colour to a darker one.
        g.setColorAt(0, back.lighter(down ? 100 : 135));
        g.setColorAt(1, back.darker(down ? 125 : 110));
        p.fillRect(r, g);
        p.setPen(dark);
        p.drawRect(inner);
        return;
    }
    default: // ThreeD and codes without a look of their own
        // The face keeps its colour when pressed; only the bevel turns over.
        p.fillRect(r, back);
        p.setPen(shadow);
        p.drawRect(inner);
        bevel(p, inner.adjusted(1, 1, -1, -1), light, dark, down);
        return;
    }
}

void SMButton::paintCaption(QPainter& p, const QRect& r, bool down)
{
    if (text().isEmpty())
        return;
    // A pressed caption moves one pixel right and down. The area keeps its size, so captionFont's
    // stored result still holds.
    const QRect area =
        r.adjusted(Margin, Margin, -Margin, -Margin).translated(down ? 1 : 0, down ? 1 : 0);
    const int flags = int(alignmentOf(m_captionAlign)) | Qt::TextShowMnemonic | Qt::TextWordWrap;
    const QColor fore = isEnabled() ? OleColor::toQColor(m_fore, palette())
                                    : palette().color(QPalette::Disabled, QPalette::Text);
    p.setFont(captionFont(area, flags));
    // Effects are offset copies drawn under the caption, so the caption itself must come last.
    // Raised puts the light copy up and left and the dark one down and right; sunken swaps them.
    switch (m_captionEffect) {
    case EffectShaded:
        p.setPen(QColor(0, 0, 0, 110));
        p.drawText(area.translated(1, 1), flags, text());
        break;
    case EffectRaised:
        p.setPen(palette().color(QPalette::Light));
        p.drawText(area.translated(-1, -1), flags, text());
        p.setPen(palette().color(QPalette::Dark));
        p.drawText(area.translated(1, 1), flags, text());
        break;
    case EffectSunken:
        p.setPen(palette().color(QPalette::Dark));
        p.drawText(area.translated(-1, -1), flags, text());
        p.setPen(palette().color(QPalette::Light));
        p.drawText(area.translated(1, 1), flags, text());
        break;
    default:
        break;
    }
    p.setPen(fore);
    p.drawText(area, flags, text());
}

// Measuring is repeated only when the caption, font, area size or flags differ from the last call,
// as this runs on each paint that has a caption.
QFont SMButton::captionFont(const QRect& area, int flags)
{
    const QFont own = font();
    if (m_fitted.flags == flags && m_fitted.area == area.size() && m_fitted.text == text() &&
        m_fitted.own == own)
        return m_fitted.fitted;
    auto fits = [&](const QFont& f) {
        // The rectangle can come out wider than the area despite wrapping, when a single word is
        // too long for a line, so the width is tested as well.
        const QRect need = QFontMetrics(f).boundingRect(area, flags, text());
        return need.width() <= area.width() && need.height() <= area.height();
    };
    // A caption wider than its button wraps; wrapped lines higher than the
    // button would be cut: a smaller font, down to three fifths of the
    // button's own, shows it whole instead (fonts here run wider than the
    // ones projects were drawn with).
    QFont fitted = own;
    if (!fits(own)) {
        // A font set in pixels reports a point size of -1; it is then shrunk in whole pixels
        // instead of quarter points.
        const bool points = own.pointSizeF() > 0;
        const double size = points ? own.pointSizeF() : own.pixelSize();
        // The first size that fits is the largest one tried. From 8 points it goes 7.75, 7.5 and
        // on to 5, the last step not below 4.8.
        for (double s = size - (points ? 0.25 : 1); s >= size * 0.6; s -= points ? 0.25 : 1) {
            if (points)
                fitted.setPointSizeF(s);
            else
                fitted.setPixelSize(int(s));
            if (fits(fitted))
                break;
        }
        if (!fits(fitted))
            fitted = own; // nothing smaller shows it whole either
    }
    m_fitted = {text(), own, fitted, area.size(), flags};
    return fitted;
}

void SMButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    const bool down = isDown() || m_pressed;
    paintFace(p, r, down, m_hover);
    const QPixmap pic = shownPicture();
    if (!pic.isNull()) {
        if (m_appearance == Texture) {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawPixmap(r, pic);
        } else {
            const QRect area =
                r.adjusted(Margin, Margin, -Margin, -Margin).translated(down ? 1 : 0, down ? 1 : 0);
            // Dividing by the pixel ratio gives the size on screen: 32 by 32 pixels at ratio 2
            // take up 16 by 16.
            p.drawPixmap(placed(area, pic.size() / pic.devicePixelRatio(), m_picturePosition), pic);
        }
    }
    // A texture is stretched over the whole button and does not shift when pressed, so its caption
    // stays put too.
    paintCaption(p, r, down && m_appearance != Texture);
    if (hasFocus()) {
        QStyleOptionFocusRect fo;
        fo.initFrom(this);
        fo.rect = r.adjusted(Margin, Margin, -Margin, -Margin);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &fo, &p, this);
    }
}

void SMButton::mousePressEvent(QMouseEvent* e)
{
    // Clears a mark left by a double click whose release never arrived, which would otherwise
    // swallow this click.
    m_doublePress = false;
    emit mouseDown(MouseCodes::buttons(e->button()), MouseCodes::shift(e->modifiers()),
                   e->position().x(), e->position().y());
    QAbstractButton::mousePressEvent(e);
}

void SMButton::mouseMoveEvent(QMouseEvent* e)
{
    // A move has no button of its own, so the set of buttons held is reported, unlike in press and
    // release.
    emit mouseMove(MouseCodes::buttons(e->buttons()), MouseCodes::shift(e->modifiers()),
                   e->position().x(), e->position().y());
    QAbstractButton::mouseMoveEvent(e);
}

void SMButton::mouseReleaseEvent(QMouseEvent* e)
{
    emit mouseUp(MouseCodes::buttons(e->button()), MouseCodes::shift(e->modifiers()),
                 e->position().x(), e->position().y());
    if (m_doublePress) {
        // The second press of a double click gives no second click.
        m_doublePress = false;
        e->accept();
        return;
    }
    QAbstractButton::mouseReleaseEvent(e);
}

// The base class is not called, so this second press does not set the button down. In latched mode
// the first click has already inverted the state, and the inversion here takes it back: released,
// pressed, released.
void SMButton::mouseDoubleClickEvent(QMouseEvent* e)
{
    m_doublePress = true;
    e->accept();
    // A handler may delete the button; the guard then ends the method before any member is
    // touched.
    QPointer<SMButton> self(this);
    m_inDoubleClick = true;
    m_releasedForGood = false;
    emit doubleClicked();
    if (!self)
        return;
    m_inDoubleClick = false;
    // The flag is read only after the handlers return, so a releaseForGood call by any of them
    // leaves the button released.
    if (m_latched && !m_releasedForGood)
        setPressed(!m_pressed);
    m_releasedForGood = false;
}

void SMButton::enterEvent(QEnterEvent* e)
{
    m_hover = true;
    update();
    QAbstractButton::enterEvent(e);
}

void SMButton::leaveEvent(QEvent* e)
{
    m_hover = false;
    update();
    QAbstractButton::leaveEvent(e);
}

void SMButton::changeEvent(QEvent* e)
{
    // Colours are worked out from the palette and enabled state while painting, so a repaint is
    // enough to follow either change.
    if (e->type() == QEvent::EnabledChange || e->type() == QEvent::PaletteChange)
        update();
    QAbstractButton::changeEvent(e);
}
