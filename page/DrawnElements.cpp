/*
 * Draws the rectangles, labels and images of a sheet and turns Qt's mouse events into signals that
 * carry button and shift codes and a position in twips. Setters store their value and ask for a
 * repaint; those that can alter the text's extent also refit a label that sizes itself. The makers
 * set their defaults first and then apply the element's template. Label orientation works apart
 * from the widgets: it rewrites the caption through the sheet control's members.
 */
#include "page/DrawnElements.h"

#include "app/AppState.h"
#include "app/Limits.h"
#include "page/SheetControl.h"
#include "platform/MouseCodes.h"
#include "platform/OleColor.h"
#include "platform/Twips.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

float toTwips(double px)
{
    return float(px * Twips::PerPixel);
}

} // namespace

// -- DrawnElement -------------------------------------------------------------

DrawnElement::DrawnElement(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_Hover, false);
}

void DrawnElement::setMousePointer(int v)
{
    m_mousePointer = v;
    applyCursor();
}

void DrawnElement::setMouseIcon(const QPixmap& v)
{
    m_mouseIcon = v;
    applyCursor();
}

void DrawnElement::applyCursor()
{
    QCursor c;
    // When no cursor belongs to the pointer number and icon, the element drops its own and shows
    // its parent's.
    if (MouseCodes::cursorFor(m_mousePointer, m_mouseIcon, c))
        setCursor(c);
    else
        unsetCursor();
}

void DrawnElement::mousePressEvent(QMouseEvent* event)
{
    // Only a left press prepares a click. Pressing another button while the left one is held
    // clears the flag, so that release raises no Click.
    m_pressed = event->button() == Qt::LeftButton;
    emit MouseDown(MouseCodes::buttons(event->buttons()), MouseCodes::shift(event->modifiers()),
                   toTwips(event->position().x()), toTwips(event->position().y()));
}

void DrawnElement::mouseMoveEvent(QMouseEvent* event)
{
    emit MouseMove(MouseCodes::buttons(event->buttons()), MouseCodes::shift(event->modifiers()),
                   toTwips(event->position().x()), toTwips(event->position().y()));
}

void DrawnElement::mouseReleaseEvent(QMouseEvent* event)
{
    // Worked out before MouseUp is raised, since its handler may delete the element. A left
    // release outside the element gives MouseUp but no Click.
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    // A handler of these events may unload the element: nothing of it is
    // used after them.
    QPointer<DrawnElement> self(this);
    // On release buttons() no longer holds the button that went up, so button() is passed here,
    // unlike in the press and move events.
    emit MouseUp(MouseCodes::buttons(event->button()), MouseCodes::shift(event->modifiers()),
                 toTwips(event->position().x()), toTwips(event->position().y()));
    if (click && self)
        emit Click();
}

void DrawnElement::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The base class is not called, as it would treat this as a press. A left double click
    // therefore gives MouseDown, MouseUp, Click, DblClick, MouseUp, without a second MouseDown or
    // Click.
    if (event->button() == Qt::LeftButton)
        emit DblClick();
}

// -- DrawnLabel ---------------------------------------------------------------

DrawnLabel::DrawnLabel(QWidget* parent) : DrawnElement(parent) {}

void DrawnLabel::setCaption(const QString& v)
{
    m_caption = v;
    fitText();
    update();
}

void DrawnLabel::setAlignment(int v)
{
    m_alignment = v;
    update();
}

void DrawnLabel::setAutoSize(bool v)
{
    m_autoSize = v;
    // Switching it off keeps the size the label has at that moment.
    fitText();
}

void DrawnLabel::setWordWrap(bool v)
{
    m_wordWrap = v;
    fitText();
    update();
}

void DrawnLabel::setBackColor(quint32 v)
{
    m_backColor = v;
    update();
}

void DrawnLabel::setBackStyle(int v)
{
    m_backStyle = v;
    update();
}

void DrawnLabel::setForeColor(quint32 v)
{
    m_foreColor = v;
    update();
}

void DrawnLabel::setBorderStyle(int v)
{
    m_borderStyle = v;
    update();
}

void DrawnLabel::setBorderColor(quint32 v)
{
    m_borderColor = v;
    update();
}

void DrawnLabel::setBorderWidth(int v)
{
    // A width of 0 or less becomes 1; the edge is hidden by border style 0, not by its width.
    m_borderWidth = std::max(1, v);
    update();
}

void DrawnLabel::setElementFont(const QFont& f)
{
    setFont(f);
}

void DrawnLabel::editFont(const std::function<void(QFont&)>& edit)
{
    // Starts from the present font, so the other font properties survive. The refit and repaint
    // follow from changeEvent, which setFont triggers when the font really changes.
    QFont f = font();
    edit(f);
    setFont(f);
}

void DrawnLabel::setFontName(const QString& v)
{
    editFont([&](QFont& f) { f.setFamily(v); });
}

void DrawnLabel::setFontSize(double v)
{
    // QFont takes only sizes above 0; others leave the font as it is.
    if (v > 0)
        editFont([&](QFont& f) { f.setPointSizeF(v); });
}

void DrawnLabel::setFontBold(bool v)
{
    editFont([&](QFont& f) { f.setBold(v); });
}

void DrawnLabel::setFontItalic(bool v)
{
    editFont([&](QFont& f) { f.setItalic(v); });
}

void DrawnLabel::setFontUnderline(bool v)
{
    editFont([&](QFont& f) { f.setUnderline(v); });
}

void DrawnLabel::setFontStrikethru(bool v)
{
    editFont([&](QFont& f) { f.setStrikeOut(v); });
}

QString DrawnLabel::shownText() const
{
    QString t = m_caption;
    // Each CR LF pair becomes one line feed. Measuring and painting both use this text, so they
    // agree on the lines.
    t.replace(kCrLf, QStringLiteral("\n"));
    return t;
}

void DrawnLabel::changeEvent(QEvent* event)
{
    DrawnElement::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        fitText();
        update();
    }
}

void DrawnLabel::fitText()
{
    if (!m_autoSize)
        return;
    const QFontMetrics fm(font());
    const int flags = m_wordWrap ? Qt::TextWordWrap : 0;
    // With word wrap the present width is the limit and the height follows from the text. Without
    // it the limit is far wider than a label, so lines break only where the text does.
    const QRect r =
        fm.boundingRect(QRect(0, 0, m_wordWrap ? width() : 100000, 100000), flags, shownText());
    // The 2 pixels added are the margin of one at each side that paintEvent leaves: unwrapped text
    // 40 wide makes the label 42 wide. Neither side falls below 1.
    resize(std::max(1, r.width() + 2), std::max(1, r.height()));
}

void DrawnLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPalette& pal = palette();
    if (m_backStyle != 0)
        p.fillRect(rect(), OleColor::toQColor(m_backColor, pal));
    if (!m_caption.isEmpty()) {
        p.setPen(OleColor::toQColor(m_foreColor, pal));
        p.setFont(font());
        const Qt::Alignment h = m_alignment == 1   ? Qt::AlignRight
                                : m_alignment == 2 ? Qt::AlignHCenter
                                                   : Qt::AlignLeft;
        int flags = int(h | Qt::AlignTop);
        if (m_wordWrap)
            flags |= Qt::TextWordWrap;
        p.drawText(rect().adjusted(1, 0, -1, 0), flags, shownText());
    }
    if (m_borderStyle != 0) {
        // The edge is never thicker than half the shorter side, so it cannot outgrow the element:
        // width 8 on a label of 10 by 40 pixels is drawn as 5.
        const int w =
            std::min({m_borderWidth, std::max(1, width() / 2), std::max(1, height() / 2)});
        QPen pen(OleColor::toQColor(m_borderColor, pal), w);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // The edge lies inside the element.
        const qreal half = w / 2.0;
        p.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
    }
}

// -- DrawnImage ---------------------------------------------------------------

DrawnImage::DrawnImage(QWidget* parent) : DrawnElement(parent) {}

void DrawnImage::setPicture(const QPixmap& p)
{
    m_picture = p;
    // Without stretch the element takes the picture's size; clearing the picture leaves the size
    // as it was.
    if (!m_stretch && !p.isNull())
        resize(p.size());
    update();
}

void DrawnImage::setBorderStyle(int v)
{
    m_borderStyle = v;
    update();
}

void DrawnImage::setStretch(bool v)
{
    m_stretch = v;
    if (!v && !m_picture.isNull())
        resize(m_picture.size());
    update();
}

void DrawnImage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!m_picture.isNull()) {
        if (m_stretch)
            p.drawPixmap(rect(), m_picture);
        else
            p.drawPixmap(0, 0, m_picture);
    } else if (!gl().glRunMode) {
        // An empty picture is still found on the sheet while designing.
        p.setPen(QPen(QColor(128, 128, 128), 1, Qt::DashLine));
        // A one pixel outline is drawn at the right and bottom coordinates themselves, so both
        // come in by 1 to stay visible.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (m_borderStyle != 0) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

// -- makers -------------------------------------------------------------------

QWidget* createDrawnShape(const ElementTemplate& tmpl)
{
    auto* w = new DrawnLabel;
    // A rectangle shows its edge until its skin or the user says otherwise.
    w->setBorderStyle(1);
    // Applied after the default edge, so a border style in the template replaces it.
    applyTemplateMembers(w, tmpl);
    return w;
}

QWidget* createDrawnLabel(const ElementTemplate& tmpl)
{
    auto* w = new DrawnLabel;
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    w->setFont(f);
    applyTemplateMembers(w, tmpl);
    return w;
}

QWidget* createDrawnImage(const ElementTemplate& tmpl)
{
    auto* w = new DrawnImage;
    applyTemplateMembers(w, tmpl);
    return w;
}

// -- orientation --------------------------------------------------------------

QString OrientedCaption(const QString& caption, const QString& DataFIELD)
{
    // Old breaks go first, so turning a caption twice does not double them, and turning "A", CR
    // LF, "B" back gives "AB". Breaks the user typed are lost as well.
    QString text = caption;
    text.remove(kCrLf);
    if (DataFIELD != QLatin1String("1") || text.isEmpty())
        return text;
    QString out;
    out.reserve(text.size() * 3);
    // For "ABC" this gives A, CR LF, B, CR LF, C: 7 characters, with no break at the end.
    for (int i = 0; i < text.size(); ++i) {
        if (i > 0)
            out += kCrLf;
        out += text[i];
        // A character outside the basic plane stays whole.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            out += text[++i];
    }
    return out;
}

void SetLabelOrientation(SheetControl* label)
{
    if (!label)
        return;
    QVariant caption, orientation;
    if (!label->getMember(QStringLiteral("Caption"), caption) ||
        !label->getMember(QStringLiteral("DataFIELD"), orientation))
        return;
    // No more than a drawn label's text may hold: turned upright, a long
    // label takes three characters for each of its own, and keeps those
    // that fit.
    QString oriented = OrientedCaption(caption.toString(), orientation.toString());
    if (oriented.size() > TextBounds::DrawnText) {
        // The cut steps back over a split or trailing break and over half a surrogate pair. With a
        // limit of 5, "ABC" turned upright would end in a lone CR after B; whole drops to 4 and
        // the text ends with B.
        qsizetype whole = TextBounds::DrawnText;
        while (whole > 0 && (oriented.at(whole - 1) == QLatin1Char('\r') ||
                             oriented.at(whole - 1) == QLatin1Char('\n') ||
                             oriented.at(whole - 1).isHighSurrogate()))
            --whole;
        oriented.truncate(whole);
    }
    label->setMember(QStringLiteral("Caption"), oriented);
}
