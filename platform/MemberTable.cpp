#include "platform/MemberTable.h"

#include "platform/LoweredLookup.h"
#include "platform/PropertyBag.h"
#include "platform/TextNumber.h"

#include <QColor>
#include <QMutex>
#include <QObject>
#include <memory>

const MemberTable& MemberTable::of(const QMetaObject* meta)
{
    static QHash<const QMetaObject*, std::shared_ptr<MemberTable>> cache;
    auto it = cache.find(meta);
    if (it != cache.end())
        return **it;
    auto table = std::make_shared<MemberTable>();
    table->m_meta = meta;
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        const QString name = QString::fromLatin1(p.name());
        const QString key = name.toLower();
        // The most derived declaration wins: later indexes belong to subclasses.
        if (!table->m_index.contains(key))
            table->m_names << name;
        else
            table->m_names.replace(table->m_names.indexOf(
                                       QString::fromLatin1(meta->property(table->m_index[key]).name())),
                                   name);
        table->m_index.insert(key, i);
    }
    cache.insert(meta, table);
    return *table;
}

const MemberTable& MemberTable::of(const QObject* object) { return of(object->metaObject()); }

int MemberTable::indexOf(const QString& name) const
{
    const auto it = findLowered(m_index, name);
    return it == m_index.constEnd() ? -1 : *it;
}

bool MemberTable::has(const QString& name) const { return indexOf(name) >= 0; }

QString MemberTable::canonicalName(const QString& name) const
{
    const int i = indexOf(name);
    if (i < 0)
        return {};
    return QString::fromLatin1(m_meta->property(i).name());
}

bool MemberTable::get(const QObject* object, const QString& name, QVariant& out) const
{
    if (!object)
        return false;
    const int i = indexOf(name);
    if (i < 0)
        return false;
    const QMetaProperty p = object->metaObject()->property(i);
    if (!p.isReadable())
        return false;
    out = p.read(object);
    return out.isValid();
}

bool MemberTable::convertFor(QMetaType type, const QVariant& in, QVariant& out)
{
    if (in.metaType() == type) {
        out = in;
        return true;
    }
    const bool fromText = in.metaType().id() == QMetaType::QString;
    const QString text = fromText ? in.toString() : QString();
    switch (type.id()) {
    case QMetaType::Bool:
        if (fromText) {
            out = PropertyBag::parseBool(text, false);
            return true;
        }
        if (in.canConvert<bool>()) {
            out = in.toBool();
            return true;
        }
        return false;
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float: {
        double d = 0;
        if (fromText) {
            bool ok = false;
            d = TextNumber::leadingNumber(text, &ok);
            if (!ok)
                return false;
        } else {
            bool ok = false;
            d = in.toDouble(&ok);
            if (!ok)
                return false;
        }
        QVariant v(d);
        if (type.id() == QMetaType::UInt && d < 0)
            v = QVariant(quint32(qint32(d)));
        if (!v.convert(type))
            return false;
        out = v;
        return true;
    }
    case QMetaType::QString:
        out = in.toString();
        return true;
    case QMetaType::QVariant: // a member that takes any value
        out = in;
        return true;
    default: {
        QVariant v = in;
        if (!v.convert(type))
            return false;
        out = v;
        return true;
    }
    }
}

bool MemberTable::set(QObject* object, const QString& name, const QVariant& value) const
{
    if (!object)
        return false;
    const int i = indexOf(name);
    if (i < 0)
        return false;
    const QMetaProperty p = object->metaObject()->property(i);
    if (!p.isWritable())
        return false;
    QVariant v;
    if (!convertFor(p.metaType(), value, v))
        return false;
    return p.write(object, v);
}

bool MemberTable::getMember(const QObject* object, const QString& name, QVariant& out)
{
    return object && of(object).get(object, name, out);
}

bool MemberTable::setMember(QObject* object, const QString& name, const QVariant& value)
{
    return object && of(object).set(object, name, value);
}
