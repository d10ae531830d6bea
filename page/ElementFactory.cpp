#include "page/ElementFactory.h"

#include "platform/MemberTable.h"

#include <QHash>
#include <QWidget>

void ElementTemplate::setMember(const QString& name, const QVariant& value)
{
    for (auto& m : members)
        if (m.first.compare(name, Qt::CaseInsensitive) == 0) {
            m.second = value;
            return;
        }
    members.append({name, value});
}

namespace {

QHash<QString, ElementCreator>& creators()
{
    static QHash<QString, ElementCreator> table;
    return table;
}

} // namespace

const ElementCreator* elementCreator(const QString& array)
{
    const auto it = creators().constFind(array.toLower());
    return it == creators().constEnd() ? nullptr : &*it;
}

void setElementCreator(const QString& array, ElementCreator creator)
{
    if (creator)
        creators().insert(array.toLower(), std::move(creator));
    else
        creators().remove(array.toLower());
}

void applyTemplateMembers(QWidget* widget, const ElementTemplate& tmpl)
{
    for (const auto& m : tmpl.members)
        MemberTable::setMember(widget, m.first, m.second);
}
