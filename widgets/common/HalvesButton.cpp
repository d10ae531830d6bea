/*
 * Builds a device widget from an upper button, a lower button and a slider, and spreads its
 * settings over them. Captions, fonts and back colours live in the buttons: a setter passes the
 * value to one half or both and then raises one change notice, and the getter asks a half for it.
 * The Manner given at construction decides which half answers for the pair and how pictures, masks
 * and stored captions differ between kinds. The store functions go round the setters and so raise
 * no notice. Skin entries arrive one at a time in SetProp, which picks the part from the tags
 * around the entry.
 */
#include "widgets/common/HalvesButton.h"

#include "app/AppState.h"
#include "app/Texts.h"
#include "platform/GSlider.h"
#include "platform/OleColor.h"
#include "platform/OwnState.h"
#include "platform/PlainText.h"
#include "platform/SMButton.h"
#include "platform/TextNumber.h"
#include "platform/Twips.h"
#include "skin/PictureFiles.h"
#include "skin/SkinFont.h"
#include "widgets/common/StoreValues.h"

#include <QApplication>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <cmath>

namespace {

constexpr int kTextAdjustedTo = 855;
// The default of MaskColor in the store. Its red and blue are both 255, so the number means the
// same colour whichever of the two is in the low byte.
constexpr quint32 kMagenta = 0xFF00FF;
// The mask colour both halves start with. The colour kept in m_maskColor replaces it through
// setMaskColor and setAppearance.
constexpr quint32 kSilver = OleColor::rgb(192, 192, 192);

} // namespace

HalvesButton::HalvesButton(const QString& serverIpKey, BusEvents events, const Manner& manner,
                           QWidget* parent)
    : DeviceWidget(serverIpKey, events, parent), m_manner(manner)
{
    // The font entries of the halves lie three levels below the skin node.
    setSkinArgCount(6);
    // The three parts are children of the widget, so Qt deletes them with it and the destructor
    // has nothing to free.
    m_up = new SMButton(this);
    m_up->setObjectName(QStringLiteral("CmdUp"));
    m_down = new SMButton(this);
    m_down->setObjectName(QStringLiteral("CmdDown"));
    m_slider = new GSlider(this);
    m_slider->setObjectName(QStringLiteral("sld1"));
    // A child that was never hidden explicitly would appear together with its parent. This keeps
    // the slider out of sight until it is shown on purpose.
    m_slider->hide();

    m_up->setCaption(QStringLiteral("CmdUp"));
    m_down->setCaption(QStringLiteral("CmdDown"));
    for (SMButton* h : {m_up, m_down}) {
        h->setForeColor(OleColor::GrayText);
        h->setMaskColor(kSilver);
        h->setPictureMaskColor(kSilver);
        h->setAppearance(SMButton::ThreeD);
    }
}

HalvesButton::~HalvesButton() = default;

// The half that is asked for most of the settings both halves carry, and the first to receive the
// font and pointer settings. CaptionAlign and ForeColor are read from the upper half whatever the
// manner says.
SMButton* HalvesButton::lead() const
{
    return m_manner.lowerLeads ? m_down : m_up;
}

// The half that lead() does not return, so a list of lead() and follower() names both halves
// exactly once in either manner.
SMButton* HalvesButton::follower() const
{
    return m_manner.lowerLeads ? m_up : m_down;
}

// Calls one setter on each listed half and raises a single notice afterwards, so whoever reads the
// property on that notice finds the new value in every listed half. T comes from the setter and V
// from the value; they are separate because a setter taking const QString& makes T a reference
// type while V is plain QString, which one shared parameter could not match. With redraw false no
// Refresh is requested here.
template <typename T, typename V>
void HalvesButton::give(std::initializer_list<SMButton*> halves, void (SMButton::*set)(T),
                        const V& v, const char* key, bool redraw)
{
    for (SMButton* h : halves) {
        (h->*set)(v);
        if (redraw)
            h->Refresh();
    }
    notifyChanged(QString::fromLatin1(key));
}

// The font of the parent, or of the application for a widget without one. It is the default both
// when Font is read and when it is written, so a font equal to it is left out of the store, and
// the widget takes the font of whatever parent it is opened under next time.
QFont HalvesButton::ambientFont() const
{
    return parentWidget() ? parentWidget()->font() : QApplication::font();
}

// --- settings of one half ---------------------------------------------------

QString HalvesButton::CaptionUp() const
{
    return m_up->caption();
}
void HalvesButton::setCaptionUp(const QString& v)
{
    give({m_up}, &SMButton::setCaption, v, "CaptionUp");
}
QString HalvesButton::CaptionDown() const
{
    return m_down->caption();
}
void HalvesButton::setCaptionDown(const QString& v)
{
    give({m_down}, &SMButton::setCaption, v, "CaptionDown");
}

quint32 HalvesButton::BackColorUp() const
{
    return m_up->backColor();
}
void HalvesButton::setBackColorUp(quint32 v)
{
    give({m_up}, &SMButton::setBackColor, v, "BackColorUp");
}
quint32 HalvesButton::BackColorDown() const
{
    return m_down->backColor();
}
void HalvesButton::setBackColorDown(quint32 v)
{
    give({m_down}, &SMButton::setBackColor, v, "BackColorDown");
}

QString HalvesButton::ToolTipTextUp() const
{
    return m_up->toolTip();
}
void HalvesButton::setToolTipTextUp(const QString& v)
{
    // The tip is set by a free function and not by a member of SMButton, so this setter cannot go
    // through give and repeats its steps: set, redraw, notify.
    PlainText::setToolTip(m_up, v);
    m_up->Refresh();
    notifyChanged(QStringLiteral("ToolTipTextUp"));
}
QString HalvesButton::ToolTipTextDown() const
{
    return m_down->toolTip();
}
void HalvesButton::setToolTipTextDown(const QString& v)
{
    PlainText::setToolTip(m_down, v);
    m_down->Refresh();
    notifyChanged(QStringLiteral("ToolTipTextDown"));
}

QPixmap HalvesButton::DownPictureUp() const
{
    return m_up->downPicture();
}
void HalvesButton::setDownPictureUp(const QPixmap& v)
{
    give({m_up}, &SMButton::setDownPicture, v, "DownPictureUp", false);
}
QPixmap HalvesButton::DownPictureDown() const
{
    return m_down->downPicture();
}
void HalvesButton::setDownPictureDown(const QPixmap& v)
{
    give({m_down}, &SMButton::setDownPicture, v, "DownPictureDown", false);
}
QPixmap HalvesButton::DisablePictureUp() const
{
    return m_up->disabledPicture();
}
void HalvesButton::setDisablePictureUp(const QPixmap& v)
{
    give({m_up}, &SMButton::setDisabledPicture, v, "DisablePictureUp", false);
}
QPixmap HalvesButton::DisablePictureDown() const
{
    return m_down->disabledPicture();
}
void HalvesButton::setDisablePictureDown(const QPixmap& v)
{
    give({m_down}, &SMButton::setDisabledPicture, v, "DisablePictureDown", false);
}

// Keeps the path and shows its picture on one half. The path is stored and notified before the
// file is tried, so the setting holds what was entered even when nothing can be loaded; the half
// then goes on showing its previous picture.
void HalvesButton::setPictureFile(SMButton* half, QString& field, const QString& path,
                                  const char* key)
{
    field = path;
    notifyChanged(QString::fromLatin1(key));
    if (path.isEmpty()) {
        // Whether an empty path takes the picture away depends on the kind. Without
        // emptyPictureClears the path is emptied but the half keeps the picture it shows. The
        // braces around this test are needed, since the else below would otherwise belong to it.
        if (m_manner.emptyPictureClears)
            half->setPicture(QPixmap());
    } else if (const QPixmap p = PictureFiles::load(path); !p.isNull()) {
        half->setPicture(p);
    }
    half->Refresh();
}
void HalvesButton::setPictureUp(const QString& path)
{
    setPictureFile(m_up, m_pictureUp, path, "PictureUp");
}
void HalvesButton::setPictureDown(const QString& path)
{
    setPictureFile(m_down, m_pictureDown, path, "PictureDown");
}

// --- settings both halves carry -----------------------------------------------

int HalvesButton::CaptionAlign() const
{
    return m_up->captionAlign();
}
void HalvesButton::setCaptionAlign(int v)
{
    give({m_up, m_down}, &SMButton::setCaptionAlign, v, "CaptionAlign");
}
int HalvesButton::CaptionEffect() const
{
    return lead()->captionEffect();
}
void HalvesButton::setCaptionEffect(int v)
{
    give({m_up, m_down}, &SMButton::setCaptionEffect, v, "CaptionEffect");
}
int HalvesButton::PicturePosition() const
{
    return lead()->picturePosition();
}
void HalvesButton::setPicturePosition(int v)
{
    give({m_up, m_down}, &SMButton::setPicturePosition, v, "PicturePosition");
}
quint32 HalvesButton::Backover() const
{
    return lead()->backover();
}
void HalvesButton::setBackover(quint32 v)
{
    give({m_up, m_down}, &SMButton::setBackover, v, "Backover");
}
quint32 HalvesButton::ForeColor() const
{
    return m_up->foreColor();
}
void HalvesButton::setForeColor(quint32 v)
{
    give({m_up, m_down}, &SMButton::setForeColor, v, "ForeColor");
}

QFont HalvesButton::Font() const
{
    return lead()->font();
}
void HalvesButton::setButtonFont(const QFont& f)
{
    give({lead(), follower()}, &SMButton::setButtonFont, f, "Font", false);
}
QString HalvesButton::FontName() const
{
    return lead()->fontName();
}
void HalvesButton::setFontName(const QString& v)
{
    give({lead(), follower()}, &SMButton::setFontName, v, "FontName");
}
double HalvesButton::FontSize() const
{
    // Rounds to four decimals, so that a size the font can only hold approximately reads as the
    // entered one: 8.249999 becomes 82499.99, rounds to 82500 and is returned as 8.25.
    return std::round(lead()->fontSize() * 10000.0) / 10000.0;
}
void HalvesButton::setFontSize(double v)
{
    give({lead(), follower()}, &SMButton::setFontSize, v, "FontSize");
}
bool HalvesButton::FontBold() const
{
    return lead()->fontBold();
}
void HalvesButton::setFontBold(bool v)
{
    give({lead(), follower()}, &SMButton::setFontBold, v, "FontBold");
}
bool HalvesButton::FontItalic() const
{
    return lead()->fontItalic();
}
void HalvesButton::setFontItalic(bool v)
{
    give({lead(), follower()}, &SMButton::setFontItalic, v, "FontItalic");
}
bool HalvesButton::FontUnderline() const
{
    return lead()->fontUnderline();
}
void HalvesButton::setFontUnderline(bool v)
{
    give({lead(), follower()}, &SMButton::setFontUnderline, v, "FontUnderline");
}
bool HalvesButton::FontStrikethru() const
{
    return lead()->fontStrikethru();
}
void HalvesButton::setFontStrikethru(bool v)
{
    give({lead(), follower()}, &SMButton::setFontStrikethru, v, "FontStrikethru");
}

int HalvesButton::MousePointer() const
{
    return lead()->mousePointer();
}
void HalvesButton::setMousePointer(int v)
{
    give({lead(), follower()}, &SMButton::setMousePointer, v, "MousePointer", false);
}
// Passes a pointer to both halves without a change notice, unlike setMousePointer, which changes
// the setting.
void HalvesButton::showPointer(int pointer)
{
    for (SMButton* h : {lead(), follower()})
        h->showPointer(pointer);
}
QPixmap HalvesButton::MouseIcon() const
{
    return lead()->mouseIcon();
}
void HalvesButton::setMouseIcon(const QPixmap& v)
{
    give({lead(), follower()}, &SMButton::setMouseIcon, v, "MouseIcon", false);
}

// --- style and mask -------------------------------------------------------------

int HalvesButton::Appearance() const
{
    // The field and the upper half can hold different styles: initLook and readLook write the
    // field alone, and a skin entry reaches a half without touching the field. The manner chooses
    // which one is reported; the store takes the field.
    return m_manner.appearanceOfHalf ? m_up->appearance() : m_appearance;
}

// Gives both halves the style and switches their mask use on. The mask colour goes along with it,
// because this is also a way for a colour that readLook only put in the field to reach the halves.
void HalvesButton::setAppearance(int v)
{
    m_appearance = v;
    // The lower half first, then the upper one.
    for (SMButton* h : {m_down, m_up}) {
        h->setAppearance(v);
        h->setUseMaskColor(true);
        // The lower half takes the kept mask colour in every kind. The upper one takes it only
        // with styleMasksUpper and otherwise stays with the colour it has, silver for a new
        // widget, until setMaskColor is called.
        if (h == m_down || m_manner.styleMasksUpper) {
            h->setMaskColor(m_maskColor);
            h->setPictureMaskColor(m_maskColor);
        }
        h->Refresh();
    }
    notifyChanged(QStringLiteral("Appearance"));
}

// The colour is kept in the field as well as given to the halves: setAppearance hands it out again
// later, and the store writes the field.
void HalvesButton::setMaskColor(quint32 v)
{
    m_maskColor = v;
    notifyChanged(QStringLiteral("MaskColor"));
    for (SMButton* h : {m_up, m_down}) {
        h->setUseMaskColor(true);
        h->setMaskColor(v);
        h->setPictureMaskColor(v);
        h->Refresh();
    }
}

// The value is not kept. Mask use is switched on by setAppearance and setMaskColor, and this
// setter only raises the notice.
void HalvesButton::setUseMaskColor(bool)
{
    notifyChanged(QStringLiteral("UseMaskColor"));
}

// --- slider ---------------------------------------------------------------------

void HalvesButton::setVediSlider(bool v)
{
    m_vediSlider = v;
    notifyChanged(QStringLiteral("VediSlider"));
    layoutHalves();
}

void HalvesButton::setSeguiDimmer(bool v)
{
    m_seguiDimmer = v;
    notifyChanged(QStringLiteral("SeguiDimmer"));
}

// The slider's height is given in one of two ways, and a positive value in one sets the other to
// 0. A value of 0 or less leaves the other as it is. This happens before layoutHalves, so the
// layout never sees the old rival value beside a new positive one.
void HalvesButton::setSliderHeight(int v)
{
    m_sliderHeight = v;
    if (v > 0)
        m_percSliderHeight = 0;
    notifyChanged(QStringLiteral("SliderHeight"));
    layoutHalves();
}

// The counterpart of setSliderHeight. With SliderHeight at 300, a call with 40 leaves 0 and 40; a
// further call with 0 leaves both at 0, as the earlier 300 is not brought back.
void HalvesButton::setPercSliderHeight(int v)
{
    m_percSliderHeight = v;
    if (v > 0)
        m_sliderHeight = 0;
    notifyChanged(QStringLiteral("PercSliderHeight"));
    layoutHalves();
}

void HalvesButton::showSliderLevel(int value)
{
    m_slider->setValue(value);
    showSliderTip();
}

void HalvesButton::showSliderTip()
{
    // The level is read back from the slider and not taken from a caller, so the tip tells what
    // the slider really holds. At level 40 it is the text, a space and "40%".
    m_slider->setToolTip(GetResString(kTextAdjustedTo) + QLatin1Char(' ') +
                         QString::number(m_slider->value()) + QLatin1Char('%'));
}

// --- layout -----------------------------------------------------------------------

void HalvesButton::placePart(QWidget* part, const QRectF& twips, bool emptyWhenInverted)
{
    // The edges are converted and the size is their difference. Two parts that share an edge in
    // twips therefore meet at the same pixel, while converting each width or height by itself
    // could leave a gap or an overlap of one pixel.
    const int left = Twips::toPixels(twips.left());
    const int top = Twips::toPixels(twips.top());
    int width = Twips::toPixels(twips.right()) - left;
    int height = Twips::toPixels(twips.bottom()) - top;
    // In a widget too small for its parts the lower edge can come out above the upper one: a top
    // of 40 and a bottom of 30 pixels give a height of -10. With the flag set that becomes 0,
    // otherwise the negative size is passed on unchanged.
    if (emptyWhenInverted) {
        width = qMax(0, width);
        height = qMax(0, height);
    }
    part->setGeometry(left, top, width, height);
}

void HalvesButton::resizeEvent(QResizeEvent* event)
{
    DeviceWidget::resizeEvent(event);
    layoutHalves();
}

// --- store ----------------------------------------------------------------------------

void HalvesButton::initLook(quint32 maskColor)
{
    // Sets the fields alone, without notice or layout, and leaves the buttons untouched. The mask
    // colour is the caller's choice; the slider values are the same as the defaults in readLook.
    m_pictureUp.clear();
    m_pictureDown.clear();
    m_appearance = 0;
    m_maskColor = maskColor;
    m_vediSlider = true;
    m_seguiDimmer = true;
    m_sliderHeight = 0;
    m_percSliderHeight = 50;
}

// Restores the look straight into fields and buttons, so no setter notifies or lays out halfway
// through. Every default here has to equal the one in writeLookKey: a PicturePosition of 4 is left
// out of the store and exists afterwards only as the 4 given here. Appearance and MaskColor go
// into their fields and are not passed to the halves.
void HalvesButton::readLook(const PropertyBag& bag)
{
    const quint32 face = OleColor::ButtonFace;
    m_maskColor = bag.readColor(QStringLiteral("MaskColor"), kMagenta);
    m_appearance = bag.readInt(QStringLiteral("Appearance"), 0);
    m_vediSlider = bag.readBool(QStringLiteral("VediSlider"), true);
    m_seguiDimmer = bag.readBool(QStringLiteral("SeguiDimmer"), true);
    m_sliderHeight = bag.readInt(QStringLiteral("SliderHeight"), 0);
    // Both heights are read as stored, without the setters' rule that one clears the other. The
    // pair still survives: SliderHeight 300 goes with a PercSliderHeight of 0, which differs from
    // the default 50, is therefore written, and does not come back as 50.
    m_percSliderHeight = bag.readInt(QStringLiteral("PercSliderHeight"), 50);
    auto picture = [&bag](const char* key) {
        return StoreValues::pictureFromText(bag.read(QString::fromLatin1(key)));
    };
    m_up->setCaption(bag.read(QStringLiteral("CaptionUp"), m_manner.storedCaptionUp));
    m_down->setCaption(bag.read(QStringLiteral("CaptionDown"), m_manner.storedCaptionDown));
    m_up->setBackColor(bag.readColor(QStringLiteral("BackColorUp"), face));
    m_down->setBackColor(bag.readColor(QStringLiteral("BackColorDown"), face));
    m_up->setDisabledPicture(picture("DisablePictureUp"));
    m_down->setDisabledPicture(picture("DisablePictureDown"));
    m_up->setDownPicture(picture("DownPictureUp"));
    m_down->setDownPicture(picture("DownPictureDown"));
    PlainText::setToolTip(m_up, bag.read(QStringLiteral("ToolTipTextUp")));
    PlainText::setToolTip(m_down, bag.read(QStringLiteral("ToolTipTextDown")));

    // From here on one key serves both halves. Each value is read once and given to both, so
    // halves that differed when the widget was stored are alike after reading.
    const bool enabled = bag.readBool(QStringLiteral("Enabled"), true);
    const QFont font = StoreValues::fontFromText(bag.read(QStringLiteral("Font")), ambientFont());
    const QPixmap icon = picture("MouseIcon");
    const int pointer = bag.readInt(QStringLiteral("MousePointer"), 0);
    const quint32 backover = bag.readColor(QStringLiteral("Backover"), face);
    const int effect = bag.readInt(QStringLiteral("CaptionEffect"), 0);
    const int position = bag.readInt(QStringLiteral("PicturePosition"), 4);
    const int align = bag.readInt(QStringLiteral("CaptionAlign"), 4);
    const quint32 fore = bag.readColor(QStringLiteral("ForeColor"), OleColor::GrayText);
    for (SMButton* h : {m_up, m_down}) {
        h->setEnabled(enabled);
        h->setButtonFont(font);
        h->setMouseIcon(icon);
        h->setMousePointer(pointer);
        h->setBackover(backover);
        h->setCaptionEffect(effect);
        h->setPicturePosition(position);
        h->setCaptionAlign(align);
        h->setForeColor(fore);
    }
}

// The caller's list decides which keys are stored and in what order. A key left out of it comes
// back as its default in readLook.
void HalvesButton::writeLook(PropertyBag& bag, std::initializer_list<LookKey> keys) const
{
    for (const LookKey key : keys)
        writeLookKey(bag, key);
}

void HalvesButton::writeLookKey(PropertyBag& bag, LookKey key) const
{
    const quint32 face = OleColor::ButtonFace;
    auto picture = [&bag](const char* k, const QPixmap& p) {
        bag.write(QString::fromLatin1(k), StoreValues::pictureText(p));
    };
    // There is no default branch, so a compiler that checks switches over enumerations can point
    // out a LookKey added without a case here.
    switch (key) {
    case LookKey::BackColorUp:
        return bag.writeColor(QStringLiteral("BackColorUp"), m_up->backColor(), face);
    case LookKey::BackColorDown:
        return bag.writeColor(QStringLiteral("BackColorDown"), m_down->backColor(), face);
    case LookKey::CaptionUp:
        return bag.write(QStringLiteral("CaptionUp"), m_up->caption(),
                         QString::fromLatin1(m_manner.storedCaptionUp));
    case LookKey::CaptionDown:
        return bag.write(QStringLiteral("CaptionDown"), m_down->caption(),
                         QString::fromLatin1(m_manner.storedCaptionDown));
    case LookKey::DisablePictureUp:
        return picture("DisablePictureUp", m_up->disabledPicture());
    case LookKey::DisablePictureDown:
        return picture("DisablePictureDown", m_down->disabledPicture());
    case LookKey::DownPictureUp:
        return picture("DownPictureUp", m_up->downPicture());
    case LookKey::DownPictureDown:
        return picture("DownPictureDown", m_down->downPicture());
    case LookKey::Enabled:
        // The half's own state is stored. QWidget::isEnabled would also be false while only a
        // parent is disabled, and the half would then come back disabled for good.
        return bag.writeBool(QStringLiteral("Enabled"), OwnState::enabled(lead()), true);
    case LookKey::Font:
        return bag.write(QStringLiteral("Font"), StoreValues::fontText(lead()->font()),
                         StoreValues::fontText(ambientFont()));
    case LookKey::MaskColor:
        return bag.writeColor(QStringLiteral("MaskColor"), m_maskColor, kMagenta);
    case LookKey::MouseIcon:
        return picture("MouseIcon", lead()->mouseIcon());
    case LookKey::MousePointer:
        return bag.writeInt(QStringLiteral("MousePointer"), lead()->mousePointer(), 0);
    case LookKey::ToolTipTextUp:
        return bag.write(QStringLiteral("ToolTipTextUp"), m_up->toolTip());
    case LookKey::ToolTipTextDown:
        return bag.write(QStringLiteral("ToolTipTextDown"), m_down->toolTip());
    case LookKey::VediSlider:
        return bag.writeBool(QStringLiteral("VediSlider"), m_vediSlider, true);
    case LookKey::SeguiDimmer:
        return bag.writeBool(QStringLiteral("SeguiDimmer"), m_seguiDimmer, true);
    case LookKey::SliderHeight:
        return bag.writeInt(QStringLiteral("SliderHeight"), m_sliderHeight, 0);
    case LookKey::PercSliderHeight:
        return bag.writeInt(QStringLiteral("PercSliderHeight"), m_percSliderHeight, 50);
    case LookKey::Backover:
        return bag.writeColor(QStringLiteral("Backover"), lead()->backover(), face);
    case LookKey::CaptionEffect:
        return bag.writeInt(QStringLiteral("CaptionEffect"), lead()->captionEffect(), 0);
    case LookKey::PicturePosition:
        return bag.writeInt(QStringLiteral("PicturePosition"), lead()->picturePosition(), 4);
    case LookKey::CaptionAlign:
        return bag.writeInt(QStringLiteral("CaptionAlign"), m_up->captionAlign(), 4);
    case LookKey::Appearance:
        return bag.writeInt(QStringLiteral("Appearance"), m_appearance, 0);
    case LookKey::ForeColor:
        // Both halves carry the same fore colour: one key.
        return bag.writeColor(QStringLiteral("ForeColor"), m_up->foreColor(), OleColor::GrayText);
    }
}

// --- skin -----------------------------------------------------------------------------

void HalvesButton::reskin()
{
    // A skin gives the slider no level: it keeps the one it shows (a level
    // the gateway reported in the last run, say), which the layout would put
    // back to the one the lower half sends, and whoever follows the slider
    // sees no move.
    const QSignalBlocker quiet(m_slider);
    const int level = m_slider->value();
    LoadSkin();
    layoutHalves();
    // The level goes back last, after the layout that may have changed it, and the tip is rebuilt
    // with it. The slider's signals stay blocked until the function returns.
    showSliderLevel(level);
}

// Below the kind's node, "UP_BUTTON" and "DOWN_BUTTON" each hold an
// "SMBUTTON" whose entries and "STDFONT" entries go to that half; "SLIDER"
// holds a "GSLIDER" whose entries go to the slider, except its two heights,
// which go through their setters (with the layout). Tag names compare
// without regard to letter case.
bool HalvesButton::SetProp(const SkinProp& prop)
{
    const QString parent = prop.ParentTag.toUpper();
    const QString grand = prop.ParentParentTag.toUpper();
    auto half = [this](const QString& tag) -> SMButton* {
        if (tag == QLatin1String("UP_BUTTON"))
            return m_up;
        if (tag == QLatin1String("DOWN_BUTTON"))
            return m_down;
        // A tag that names neither half gives null, and both callers then ignore the entry.
        return nullptr;
    };
    if (parent == QLatin1String("SMBUTTON")) {
        if (SMButton* h = half(grand))
            setSkinPart(h, prop);
    } else if (parent == QLatin1String("GSLIDER") && grand == QLatin1String("SLIDER")) {
        const QString name = prop.NamePrp.toUpper();
        // A text that starts with no number counts as 0. Fractions are rounded, with exact halves
        // going to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
        const int whole = int(std::nearbyint(TextNumber::leadingNumber(prop.ValuePrp.toString())));
        // Since the two setters clear each other, the order of the entries matters: SliderHeight
        // 300 followed by PercSliderHeight 50 ends as 0 and 50, the reverse order as 300 and 0.
        if (name == QLatin1String("PERCSLIDERHEIGHT"))
            setPercSliderHeight(whole);
        else if (name == QLatin1String("SLIDERHEIGHT"))
            setSliderHeight(whole);
        else
            setSkinPart(m_slider, prop);
    } else if (parent == QLatin1String("STDFONT") && grand == QLatin1String("SMBUTTON")) {
        // A font entry sits one level deeper than a button entry, with STDFONT inside SMBUTTON
        // inside the half's tag, so the half is named by the third tag up. This is the level the
        // argument count of 6 is set for.
        if (SMButton* h = half(prop.ParentParentParentTag.toUpper())) {
            // The wrapper is made for this one entry and gives setSkinPart an object through which
            // the half's font is reached; it is gone at the end of the block.
            SkinFont font(h);
            setSkinPart(&font, prop);
        }
    }
    // The result is false for applied and ignored entries alike, so a caller cannot tell from it
    // whether an entry reached a part.
    return false;
}
