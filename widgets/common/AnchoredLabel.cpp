/*
 * Keeps a text label centred on a point of its owner widget. Skin entries give the anchor and the
 * look of the label, a change of text or font fits its size to the text, and place() turns the
 * anchor and both current sizes into a position. Of the methods here only place() moves the label,
 * so the owner has to call it after a change of text, font, anchor or its own size.
 */
#include "widgets/common/AnchoredLabel.h"

#include "app/AppState.h"
#include "platform/TextNumber.h"
#include "platform/Twips.h"
#include "skin/SkinCallback.h"
#include "skin/SkinFont.h"
#include "skin/SkinLabel.h"
#include "skin/UnskinnedValues.h"

#include <QWidget>
#include <cmath>

AnchoredLabel::AnchoredLabel(QWidget* owner, const QString& objectName)
    : m_owner(owner), m_label(new SkinLabel(owner))
{
    m_label->setObjectName(objectName);
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_label->setAutoSize(true);
}

QString AnchoredLabel::text() const
{
    return m_label->Caption();
}

void AnchoredLabel::setText(const QString& text)
{
    m_label->setCaption(text);
    m_label->adjustSize();
}

QFont AnchoredLabel::font() const
{
    return m_label->font();
}

void AnchoredLabel::setFont(const QFont& f)
{
    m_label->setFont(f);
    m_label->adjustSize();
}

void AnchoredLabel::setFamily(const QString& name)
{
    QFont f = font();
    f.setFamily(name);
    setFont(f);
}

void AnchoredLabel::setPointSize(double points)
{
    QFont f = font();
    if (points > 0)
        f.setPointSizeF(points);
    setFont(f);
}

void AnchoredLabel::setFlag(void (QFont::*set)(bool), bool on)
{
    QFont f = font();
    (f.*set)(on);
    setFont(f);
}

bool AnchoredLabel::skinEntry(const SkinProp& p, const QString& nodeTag, UnskinnedValues& parts)
{
    const QString parent = p.ParentTag.toUpper();
    const QString name = p.NamePrp.toUpper();
    const QString& folder = gl().glSkinFolder;
    if (parent == nodeTag) {
        if (name == QLatin1String("LEFT") || name == QLatin1String("TOP")) {
            if (p.TypePrp == 2) {
                // nearbyint rounds a half to the even neighbour in the default rounding mode: 12.5
                // gives 12 and 13.5 gives 14.
                const int v = int(std::nearbyint(TextNumber::leadingNumber(p.ValuePrp.toString())));
                (name == QLatin1String("LEFT") ? m_left : m_top) = v;
            }
            return true;
        }
        parts.set(m_label, p.NamePrp, p.ValuePrp, p.TypePrp, folder);
        return true;
    }
    if (parent == QLatin1String("STDFONT") && p.ParentParentTag.toUpper() == nodeTag) {
        SkinFont font(m_label);
        parts.set(&font, p.NamePrp, p.ValuePrp, p.TypePrp, folder);
        m_label->adjustSize();
        return true;
    }
    return false;
}

void AnchoredLabel::forgetSkin()
{
    m_left = m_top = 0;
    m_label->adjustSize();
}

void AnchoredLabel::place()
{
    const double w = Twips::fromPixels(m_owner->width());
    const double h = Twips::fromPixels(m_owner->height());
    // Worked in twips: with an owner 3000 wide, an anchor of 50 and a label 600 wide, left is 1500
    // - 300 = 1200. An anchor of 0 therefore puts half of the label beyond the owner's left edge.
    const double left = w * m_left / 100.0 - Twips::fromPixels(m_label->width()) / 2;
    const double top = h * m_top / 100.0 - Twips::fromPixels(m_label->height()) / 2;
    m_label->move(Twips::toPixels(left), Twips::toPixels(top));
}
