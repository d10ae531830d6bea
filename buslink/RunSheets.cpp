#include "buslink/RunSheets.h"

#include "app/AppState.h"
#include "platform/MemberTable.h"

#include <QHash>
#include <QMetaMethod>
#include <QObject>
#include <algorithm>

int RunSheets::sheetSlots() const
{
    return gl().glMaxSheets;
}

QVector<int> RunSheets::loadedSlots() const
{
    QVector<int> out;
    const int last = sheetSlots();
    for (int slot = 1; slot <= last; ++slot)
        if (hasSheet(slot))
            out.append(slot);
    return out;
}

QVector<RunElement> RunSheets::arrayElements(int slot, const QString& arrayName) const
{
    QVector<RunElement> out;
    for (const RunElement& e : controls(slot))
        if (e.name.compare(arrayName, Qt::CaseInsensitive) == 0)
            out.append(e);
    std::stable_sort(out.begin(), out.end(),
                     [](const RunElement& a, const RunElement& b) { return a.index < b.index; });
    return out;
}

RunKind runKindOf(const QString& arrayName)
{
    const ElementKind* k = kindByArray(arrayName);
    return k ? k->run : RunKind::None;
}

bool isDeviceArray(const QString& arrayName)
{
    const ElementKind* k = kindByArray(arrayName);
    return k && k->isWidget();
}

namespace RunMember {

bool get(const RunElement& e, const QString& name, QVariant& out)
{
    if (e.container && MemberTable::getMember(e.container, name, out))
        return true;
    return e.object && MemberTable::getMember(e.object, name, out);
}

QString text(const RunElement& e, const char* name, const QString& fallback)
{
    QVariant v;
    return get(e, QLatin1String(name), v) ? v.toString() : fallback;
}

int number(const RunElement& e, const char* name, int fallback)
{
    QVariant v;
    if (!get(e, QLatin1String(name), v))
        return fallback;
    bool ok = false;
    const int n = v.toInt(&ok);
    return ok ? n : fallback;
}

bool flag(const RunElement& e, const char* name, bool fallback)
{
    QVariant v;
    return get(e, QLatin1String(name), v) ? v.toBool() : fallback;
}

bool set(const RunElement& e, const char* name, const QVariant& value)
{
    const QString n = QLatin1String(name);
    if (e.container && MemberTable::of(e.container).has(n))
        return MemberTable::setMember(e.container, n, value);
    return e.object && MemberTable::setMember(e.object, n, value);
}

namespace {

bool fits(const QByteArray& typeName, Arg::Kind kind)
{
    QByteArray t = typeName;
    if (t.endsWith('&'))
        t.chop(1);
    switch (kind) {
    case Arg::Int:
        return t == "int";
    case Arg::Bool:
        return t == "bool";
    case Arg::Text:
        return t == "QString";
    }
    return false;
}

// The index of the method that takes these arguments, cached per class.
int methodFor(const QMetaObject* meta, const char* name, std::initializer_list<Arg> args)
{
    QByteArray key = QByteArray(name) + '(';
    for (const Arg& a : args)
        key += char('0' + a.kind());
    static QHash<QPair<const QMetaObject*, QByteArray>, int> cache;
    const auto k = qMakePair(meta, key);
    if (const auto it = cache.constFind(k); it != cache.cend())
        return it.value();
    int found = -1;
    for (int i = meta->methodCount() - 1; i >= 0 && found < 0; --i) {
        const QMetaMethod m = meta->method(i);
        if (m.access() != QMetaMethod::Public || m.methodType() == QMetaMethod::Signal ||
            m.name() != name || m.parameterCount() != int(args.size()))
            continue;
        int p = 0;
        bool ok = true;
        for (const Arg& a : args)
            ok = ok && fits(m.parameterTypeName(p++), a.kind());
        if (ok)
            found = i;
    }
    cache.insert(k, found);
    return found;
}

} // namespace

bool call(QObject* object, const char* method, std::initializer_list<Arg> args, bool* result)
{
    if (!object)
        return false;
    const QMetaObject* meta = object->metaObject();
    const int index = methodFor(meta, method, args);
    if (index < 0)
        return false;
    const QMetaMethod m = meta->method(index);
    // The moc calls take every argument, values and references alike, as a
    // pointer to its storage, the result first.
    void* argv[1 + 8] = {};
    if (args.size() > 8)
        return false;
    int i = 1;
    for (const Arg& a : args)
        argv[i++] = a.pointer();
    bool boolResult = false;
    const QMetaType returnType = m.returnMetaType();
    void* other = nullptr;
    if (returnType.id() == QMetaType::Bool)
        argv[0] = &boolResult;
    else if (returnType.isValid() && returnType.id() != QMetaType::Void)
        argv[0] = other = returnType.create();
    QMetaObject::metacall(object, QMetaObject::InvokeMetaMethod, index, argv);
    if (other)
        returnType.destroy(other);
    if (result)
        *result = boolResult;
    return true;
}

bool call(const RunElement& e, const char* method, std::initializer_list<Arg> args, bool* result)
{
    return call(e.object, method, args, result);
}

} // namespace RunMember
