/*
 * Builds and lays out the banner strip: three background parts, link pictures, an alarm picture, a
 * pause label and two sets of buttons. Skin entries arrive one by one through SetProp, which picks
 * the target by its numeric id or its part tags. After them saveSkinOffsets must run, before
 * ArrangeBannerLinks replaces the offsets from the skin with final positions. The background parts
 * have to be in place before the links, which are positioned from them. Clicks on the child
 * widgets leave the strip as signals.
 */
#include "shell/Banner.h"

#include "app/AppState.h"
#include "platform/PlainText.h"
#include "platform/SMButton.h"
#include "shell/FunctionIcons.h"
#include "shell/MainLayout.h"
#include "skin/SkinFont.h"
#include "skin/SkinLabel.h"
#include "skin/SkinSetters.h"

#include <QFontMetrics>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

// ---------------------------------------------------------------- BannerImage

BannerImage::BannerImage(QWidget* parent, bool stretch, bool hand) : PictureBox(parent)
{
    // The two settings exclude each other: a picture either sets the size of the widget or is
    // stretched to the size the widget has.
    setAutoSize(!stretch);
    setStretch(stretch);
    if (hand)
        setCursor(Qt::PointingHandCursor);
}

void BannerImage::mouseReleaseEvent(QMouseEvent* event)
{
    // The place of the release decides, so dragging off the picture before letting go gives no
    // click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

// ---------------------------------------------------------------- BannerStrip

namespace {

int pixelsToTwipsX(const QVariant& v)
{
    // Computed in single precision and then rounded to whole twips; a value that is no number
    // counts as 0.
    return int(std::lround(float(v.toDouble()) * float(Twips::PerPixel)));
}

// A new function button takes the settings of element 0.
void copyButton(const SMButton& from, SMButton& to)
{
    const QMetaObject* mo = &SMButton::staticMetaObject;
    // Starting at propertyOffset leaves out the properties inherited from the base classes, such
    // as geometry and object name. Visible is skipped so that the copy does not take over the
    // hidden state, and the font is passed on by setFont after the loop.
    for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
        const QMetaProperty p = mo->property(i);
        if (p.isWritable() && qstrcmp(p.name(), "Visible") != 0 && qstrcmp(p.name(), "Font") != 0)
            p.write(&to, p.read(&from));
    }
    to.setFont(from.font());
}

} // namespace

BannerStrip::BannerStrip(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pctDummy"));
    setFixedHeight(Twips::toPixels(StripHeight));
    setAutoFillBackground(true);

    // Each child gets the strip as its parent, so Qt deletes it together with the strip.
    imgBannerSx = new BannerImage(this);
    imgBannerCenter = new BannerImage(this, true);
    imgBannerCenter->setHeight(StripHeight);
    imgBannerDx = new BannerImage(this);
    imgDummy = new BannerImage(this, true);
    imgDummy->hide();
    imgLNKQV = new BannerImage(this, true, true);
    imgLNKLorvani = new BannerImage(this, true, true);
    imgAllarm = new BannerImage(this, true, true);
    pctICO = new BannerImage(this);
    pctICO->hide();
    pctCaptureColor = new BannerImage(this, true);
    pctCaptureColor->hide();
    imgCursorCapture = new BannerImage(this);
    imgCursorCapture->hide();
    // The two web links carry pictures of the program; the skin places them.
    imgLNKQV->setPicture(QPixmap(QStringLiteral(":/custovar/shell/icons/link_maker.png")));
    imgLNKLorvani->setPicture(QPixmap(QStringLiteral(":/custovar/shell/icons/link_range.png")));
    // A link stays hidden until the skin sends an entry for it, when SetProp shows it.
    for (BannerImage* img : {imgLNKQV, imgLNKLorvani})
        img->hide();

    lblPausa = new SkinLabel(this);
    lblPausa->setObjectName(QStringLiteral("lblPausa"));
    lblPausa->hide();

    for (int i = 0; i < 3; ++i) {
        smbutton[i] = new SMButton(this);
        smbutton[i]->setObjectName(QStringLiteral("smbutton%1").arg(i));
        smbutton[i]->hide();
        // The index is captured by value, since i is gone by the time a click arrives.
        connect(smbutton[i], &QAbstractButton::clicked, this, [this, i] { emit buttonClicked(i); });
    }
    // Element 0 is a hidden pattern without a click connection. It has to be in the map before
    // ensureFunctionButton is first asked for a new index, because that call dereferences it.
    auto* tmpl = new SMButton(this);
    tmpl->setObjectName(QStringLiteral("smbuttonFunction0"));
    tmpl->hide();
    smbuttonFunction.insert(0, tmpl);

    connect(imgAllarm, &BannerImage::clicked, this, &BannerStrip::alarmClicked);
    connect(imgLNKQV, &BannerImage::clicked, this, &BannerStrip::makerLinkClicked);
    connect(imgLNKLorvani, &BannerImage::clicked, this, &BannerStrip::productLinkClicked);
}

SMButton* BannerStrip::ensureFunctionButton(int index)
{
    // A button is made once per index; later skin entries for that index get the same one, so its
    // click is connected a single time.
    if (SMButton* b = smbuttonFunction.value(index))
        return b;
    auto* b = new SMButton(this);
    copyButton(*smbuttonFunction.value(0), *b);
    b->setObjectName(QStringLiteral("smbuttonFunction%1").arg(index));
    b->hide();
    smbuttonFunction.insert(index, b);
    connect(b, &QAbstractButton::clicked, this, [this, index] { emit functionClicked(index); });
    return b;
}

BannerImage* BannerStrip::partOf(const QString& name) const
{
    const QString up = name.toUpper();
    if (up == QLatin1String("DX_PART"))
        return imgBannerDx;
    if (up == QLatin1String("SX_PART"))
        return imgBannerSx;
    if (up == QLatin1String("MID_PART"))
        return imgBannerCenter;
    // An empty or unknown name gives null, and the callers then leave the element where it is.
    return nullptr;
}

bool BannerStrip::SetProp(const SkinProp& prop)
{
    const QString folder = gl().glSkinFolder;
    const QString name = prop.NamePrp.toUpper();
    const bool font = prop.ParentTag.toUpper() == QLatin1String("STDFONT");
    // A font entry goes to the control's font, any other to the control.
    auto apply = [&](QWidget* w) {
        if (font) {
            SkinFont f(w);
            SetPropByType(&f, prop.NamePrp, prop.ValuePrp, prop.TypePrp, folder);
        } else {
            SetPropByType(w, prop.NamePrp, prop.ValuePrp, prop.TypePrp, folder);
        }
    };
    switch (prop.ID_OBJECT) {
    case 37:
    case 38: {
        // Any entry for id 37 or 38 makes its link visible, even one whose name is not handled
        // below.
        BannerImage* img = prop.ID_OBJECT == 37 ? imgLNKQV : imgLNKLorvani;
        img->show();
        if (name == QLatin1String("TOP") || name == QLatin1String("LEFT") ||
            name == QLatin1String("WIDTH") || name == QLatin1String("HEIGHT")) {
            SetPropByType(img, prop.NamePrp, prop.ValuePrp, prop.TypePrp, folder);
        } else if (name == QLatin1String("LEFT_ALIGNMENTOIMG")) {
            // This left is relative to a background part, whose name goes into the tag.
            // ArrangeBannerLinks later looks the part up by that tag and adds its position.
            img->setLeft(pixelsToTwipsX(prop.ValuePrp));
            img->setTag(prop.MyImage);
        }
        break;
    }
    case 86:
    case 87:
    case 88:
        apply(smbutton[prop.ID_OBJECT - 86]);
        // Bit 1 records a width from the skin and bit 2 a height. When both are set, giving 3,
        // placePlainButtons leaves the button alone.
        if (!font && name == QLatin1String("WIDTH"))
            m_sizedBySkin[std::size_t(prop.ID_OBJECT - 86)] |= 1;
        else if (!font && name == QLatin1String("HEIGHT"))
            m_sizedBySkin[std::size_t(prop.ID_OBJECT - 86)] |= 2;
        break;
    case 89:
        apply(lblPausa);
        break;
    case 90:
        if (!font)
            SetPropByType(imgAllarm, prop.NamePrp, prop.ValuePrp, prop.TypePrp, folder);
        break;
    case GatewayButton: {
        SMButton* b = ensureFunctionButton(GatewayButton);
        if (name == QLatin1String("LEFT_ALIGNMENTOIMG")) {
            b->setLeft(pixelsToTwipsX(prop.ValuePrp));
            b->setTag(prop.MyImage);
        } else if (name == QLatin1String("PICTURE")) {
            SetPropByType(b, prop.NamePrp, prop.ValuePrp, prop.TypePrp, folder);
            // The pressed state takes the same picture, so the button looks alike in both states.
            b->setDownPicture(b->picture());
        } else {
            SetPropByType(b, prop.NamePrp, prop.ValuePrp, prop.TypePrp, folder);
        }
        // Hidden again after every entry; BuildFunctionBar is what shows it.
        b->hide();
        break;
    }
    case 92:
    case 93:
    case 94:
    case 95:
    case 96: {
        SMButton* b = ensureFunctionButton(prop.ID_OBJECT);
        SetPropByType(b, prop.NamePrp, prop.ValuePrp, prop.TypePrp, folder);
        b->hide();
        break;
    }
    default: {
        // Entries with other ids are told apart by their tags. A background picture for one of the
        // three parts is taken and the rest is passed over.
        BannerImage* part = nullptr;
        const QString p = prop.ParentParentTag.toUpper();
        if (p == QLatin1String("SX_PART"))
            part = imgBannerSx;
        else if (p == QLatin1String("DX_PART"))
            part = imgBannerDx;
        else if (p == QLatin1String("MID_PART"))
            part = imgBannerCenter;
        if (part && prop.ParentTag.toUpper() == QLatin1String("BACKGROUND") &&
            name == QLatin1String("PICTURE") && prop.TypePrp == 5)
            part->setPicture(LoadSkinPicture(folder, prop.ValuePrp.toString()));
        break;
    }
    }
    return false;
}

void BannerStrip::arrangeParts()
{
    imgDummy->hide();
    imgBannerSx->setLeft(0);
    imgBannerSx->setTop(0);
    // With a strip of 15000 twips, a left part of 3000 and a right part of 4500, the right part
    // starts at 10500 and the middle spans 7500 from 3000.
    imgBannerDx->setLeft(twipsWidth() - imgBannerDx->Width());
    imgBannerDx->setTop(0);
    imgBannerCenter->setLeft(imgBannerSx->Left() + imgBannerSx->Width());
    // Narrower than the two end parts: the middle keeps its width.
    const int mid = imgBannerDx->Left() - imgBannerCenter->Left();
    if (mid >= 0)
        imgBannerCenter->setWidth(mid);
    // Each call sends its part to the very bottom, so the last one, the middle, ends lowest. Where
    // parts overlap the end parts cover it, and all three stay beneath the buttons and the label.
    imgBannerSx->lower();
    imgBannerDx->lower();
    imgBannerCenter->lower();
}

void BannerStrip::ArrangeBanner()
{
    arrangeParts();
    ShowLinkImages(true);
}

void BannerStrip::ArrangeBannerLinks()
{
    // The position is worked out from the stored offset and not from the current left, so repeated
    // calls do not push the link further along.
    for (BannerImage* img : {imgLNKQV, imgLNKLorvani})
        if (BannerImage* part = partOf(img->Tag()))
            img->setLeft(part->Left() + img->skinOffset);
    SMButton* b = functionButton(GatewayButton);
    if (!b)
        return;
    if (BannerImage* part = partOf(b->tag()))
        b->setLeft(part->Left() + m_offset91);
}

void BannerStrip::saveSkinOffsets()
{
    // Needs the lefts as the skin gave them. An offset of 300 on a part at 10500 puts the button
    // at 10800; saving that value as the offset would send it to 21300 next time.
    if (SMButton* b = functionButton(GatewayButton))
        m_offset91 = b->left();
    imgLNKLorvani->skinOffset = imgLNKLorvani->Left();
    imgLNKQV->skinOffset = imgLNKQV->Left();
}

void BannerStrip::placePlainButtons()
{
    constexpr int margin = 6;
    auto sized = [this](int i) { return m_sizedBySkin[std::size_t(i)] == 3; };
    int left = margin;
    // The row starts right of the rightmost button sized by the skin. QRect::right() is the last
    // pixel inside, hence the + 1: a button at 10 with a width of 80 gives 89 + 1 + 6 = 96.
    for (int i = 0; i < 3; ++i)
        if (sized(i))
            left = std::max(left, smbutton[i]->geometry().right() + 1 + margin);
    for (int i = 0; i < 3; ++i) {
        if (sized(i))
            continue;
        SMButton* b = smbutton[i];
        const QFontMetrics metrics(b->font());
        // The height follows the font but leaves a margin above and below: a strip of 30 pixels
        // with a 16 pixel font gives min(18, 28) = 18.
        const int h = std::min(height() - 2 * margin, metrics.height() + 12);
        const int w = metrics.horizontalAdvance(b->caption()) + 24;
        b->setGeometry(left, (height() - h) / 2, w, h);
        b->raise();
        left += w + margin;
    }
}

void BannerStrip::BuildFunctionBar()
{
    arrangeParts();

    const AppState& st = gl();
    // An index is used up by each function that is switched on, not by its number: with functions
    // 0 and 3 on, they get buttons 92 and 93.
    int next = 92;
    for (int n = 0; n <= 4; ++n) {
        if (st.glMonitorFunctions[std::size_t(n)] == 0)
            continue;
        // An element the skin never made is passed over; the next function
        // still takes the following index.
        if (SMButton* b = functionButton(next)) {
            b->setCaption(QString());
            if (n <= 1) {
                PlainText::setToolTip(b, st.glAppConfig.GetFunctionName(n));
                // The click signal carries the button index, which depends on the functions
                // switched on, so the tag keeps the function number itself.
                b->setTag(QString::number(n));
                DrawIconInPicture(st.glAppConfig.GetFunctionPath(n), *b);
            } else {
                // Functions 2 to 4 carry the icon of function 1 and start nothing.
                DrawIconInPicture(st.glAppConfig.GetFunctionPath(1), *b);
            }
            b->show();
        }
        ++next;
    }
    if (SMButton* b = functionButton(GatewayButton)) {
        b->setCaption(QString());
        b->setPressed(false);
        b->show();
    }
    ShowLinkImages(true);
}

void BannerStrip::ShowLinkImages(bool Show)
{
    // With true nothing changes: a link the skin did not mention stays hidden, as the constructor
    // left it.
    if (!Show) {
        imgLNKLorvani->hide();
        imgLNKQV->hide();
    }
}

void BannerStrip::placePause()
{
    constexpr int margin = 6;
    QList<QRect> buttons;
    // isVisibleTo also counts buttons that would show once the strip does, so the label can be
    // placed before the window is visible. Each rectangle is widened by the margin on both sides.
    for (const SMButton* b : findChildren<SMButton*>())
        if (b->isVisibleTo(this))
            buttons << b->geometry().adjusted(-margin, 0, margin, 0);
    const int w = lblPausa->width();
    auto clear = [&](int left) {
        const QRect at(left, lblPausa->y(), w, lblPausa->height());
        return std::none_of(buttons.begin(), buttons.end(),
                            [&](const QRect& b) { return b.intersects(at); });
    };
    const int centred = MainLayout::pauseLeft(width(), w);
    int left = centred;
    if (!clear(left)) {
        // The nearest place beside a button, right of it first, that covers
        // no button and lies on the strip.
        int best = centred, bestMove = std::numeric_limits<int>::max();
        for (const QRect& b : buttons)
            for (int at : {b.right() + 1, b.left() - w}) {
                // The extra 1 for a move to the left settles ties in favour of the right: from
                // 400, going to 450 costs 50 and going to 350 costs 51.
                const int move = std::abs(at - centred) + (at < centred ? 1 : 0);
                // If no candidate passes, best is still the centred place, and the label then
                // overlaps a button.
                if (at >= 0 && at + w <= width() && clear(at) && move < bestMove) {
                    best = at;
                    bestMove = move;
                }
            }
        left = best;
    }
    lblPausa->move(left, lblPausa->y());
}

void BannerStrip::resizeEvent(QResizeEvent* event)
{
    // Just the pause label is placed again here; the background parts move when arrangeParts runs.
    QWidget::resizeEvent(event);
    // The pause label stays centred over the window.
    placePause();
}

void BannerStrip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Fills the whole strip with the window colour; the children paint themselves on top.
    p.fillRect(rect(), palette().window());
}
