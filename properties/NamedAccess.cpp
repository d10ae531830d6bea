/*
 * Reads and writes members by name, sending sheet elements to their own accessors and other
 * objects to the member table.
 */
#include "properties/NamedAccess.h"

#include "page/SheetControl.h"
#include "platform/MemberTable.h"

bool readNamed(const QObject* object, const QString& name, QVariant& value)
{
    if (const auto* c = qobject_cast<const SheetControl*>(object))
        return c->getMember(name, value);
    // The cast gives null for a null object too, so null is refused here.
    return object && MemberTable::getMember(object, name, value);
}

bool writeNamed(QObject* object, const QString& name, const QVariant& value)
{
    if (auto* c = qobject_cast<SheetControl*>(object))
        return c->setMember(name, value);
    return object && MemberTable::setMember(object, name, value);
}

QString upperNameOf(const QObject* object)
{
    QVariant v;
    return readNamed(object, QStringLiteral("Name"), v) ? v.toString().toUpper() : QString();
}
