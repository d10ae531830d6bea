/*
 * Gives skin entries named access to a control's font: each setter reads the owner's whole QFont,
 * alters one attribute and writes the result back. Apart from the charset number, no font state is
 * kept here, so a read sees what the owner has now.
 */
#include "skin/SkinFont.h"

#include "platform/MemberTable.h"

SkinFont::SkinFont(QObject* owner) : m_owner(owner) {}

QFont SkinFont::get() const
{
    // An owner that is gone, or whose "font" member is missing or not a QFont, yields the
    // application's default font.
    QVariant v;
    if (m_owner && MemberTable::getMember(m_owner, QStringLiteral("font"), v) &&
        v.metaType().id() == QMetaType::QFont)
        return v.value<QFont>();
    return QFont();
}

void SkinFont::put(const QFont& f)
{
    if (m_owner)
        MemberTable::setMember(m_owner, QStringLiteral("font"), QVariant::fromValue(f));
}

void SkinFont::change(const std::function<void(QFont&)>& edit)
{
    QFont f = get();
    edit(f);
    put(f);
}

void SkinFont::setName(const QString& v)
{
    change([&](QFont& f) { f.setFamily(v); });
}

void SkinFont::setSize(double v)
{
    // Zero, negative, NaN and sizes above 500 points leave the font as it was.
    if (v > 0 && v <= 500)
        change([&](QFont& f) { f.setPointSizeF(v); });
}

void SkinFont::setBold(bool v)
{
    change([&](QFont& f) { f.setBold(v); });
}

void SkinFont::setItalic(bool v)
{
    change([&](QFont& f) { f.setItalic(v); });
}

void SkinFont::setUnderline(bool v)
{
    change([&](QFont& f) { f.setUnderline(v); });
}

void SkinFont::setStrikethrough(bool v)
{
    change([&](QFont& f) { f.setStrikeOut(v); });
}

int SkinFont::Weight() const
{
    return qBound(100, int(get().weight()), 900);
}

void SkinFont::setWeight(int v)
{
    // Clamped before the cast, so 0 is stored as 100 and 950 as 900.
    change([&](QFont& f) { f.setWeight(QFont::Weight(qBound(100, v, 900))); });
}
