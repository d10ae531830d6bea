/*
 * Sets skin members on objects while remembering what each member held before its first setting,
 * so that the look without a skin can be restored. Notes are kept per object address, with a
 * guarded pointer that tells whether the object is still the one noted. Putting back leaves the
 * notes in place, so later settings do not replace the first value.
 */
#include "skin/UnskinnedValues.h"

#include "platform/MemberTable.h"
#include "skin/SkinFont.h"
#include "skin/SkinSetters.h"

#include <QWidget>
#include <algorithm>

bool UnskinnedValues::set(QObject* target, const QString& NamePrp, const QVariant& ValuePrp,
                          int TypePrp, const QString& pictureFolder)
{
    QObject* object = target;
    QString member;
    if (auto* font = qobject_cast<SkinFont*>(target)) {
        object = font->owner();
        member = QStringLiteral("font");
    } else if (target) {
        // The declared spelling makes entries that differ only in letter case share one note.
        member = MemberTable::of(target).canonicalName(NamePrp);
    }
    if (object && !member.isEmpty()) {
        Object& o = m_objects[object];
        // Also true for an entry just created, whose pointer is still null.
        if (o.object != object) {
            // A new object, perhaps where one that is gone was.
            o.object = object;
            o.held.clear();
            if (const auto* w = qobject_cast<const QWidget*>(object))
                o.filled = w->autoFillBackground();
        }
        const bool noted = std::any_of(o.held.cbegin(), o.held.cend(),
                                       [&](const Held& h) { return h.member == member; });
        QVariant was;
        if (!noted && MemberTable::getMember(object, member, was))
            o.held.append({member, was});
        // Stays after the last use of o, since removing entries from the hash may move them.
        if (m_objects.size() >= m_pruneAt)
            prune();
    }
    return SetPropByType(target, NamePrp, ValuePrp, TypePrp, pictureFolder);
}

void UnskinnedValues::prune()
{
    m_objects.removeIf([](const auto& entry) { return !entry.value().object; });
    // With 100 objects left the next sweep waits for 200, so sweeps stay rare as the table grows.
    m_pruneAt = std::max<qsizetype>(64, 2 * m_objects.size());
}

void UnskinnedValues::putBack(const QObject* target, const QStringList& names)
{
    const auto it = m_objects.constFind(target);
    if (it == m_objects.constEnd() || it->object != target)
        return;
    for (const Held& h : it->held)
        if (names.contains(h.member, Qt::CaseInsensitive))
            MemberTable::setMember(it->object, h.member, h.value);
}

void UnskinnedValues::putBackAll()
{
    for (const Object& o : std::as_const(m_objects)) {
        if (!o.object)
            continue;
        for (const Held& h : o.held)
            MemberTable::setMember(o.object, h.member, h.value);
        // Follows the members, since putting a colour back may itself switch the filling on.
        if (auto* w = qobject_cast<QWidget*>(o.object.data()))
            w->setAutoFillBackground(o.filled);
    }
}
