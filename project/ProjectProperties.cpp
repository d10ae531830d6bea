#include "project/ProjectProperties.h"

#include "app/Helpers.h"
#include "app/Texts.h"
#include "kinds/ElementKinds.h"
#include "platform/Parallel.h"
#include "platform/ShownText.h"
#include "project/ProjectValues.h"

#include <QFile>
#include <QFont>
#include <QHash>
#include <QSet>
#include <QVarLengthArray>

#include <algorithm>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace {

QStringList words(const char* text)
{
    return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Every widget: its place on the sheet, its gateway and what it shows.
constexpr char kContainer[] = "Left Top Width Height";
constexpr char kDevice[] = "ServerIp PwdOpen AddressMode SystemAddress InvisibleRunTime TagString";

// What the project keeps of a kind, from its row: a widget's place and
// gateway first, then its own members, its size and mode, its pictures.
ProjectProperties::KindProperties storedOfRow(const ElementKind& kind)
{
    ProjectProperties::KindProperties k;
    k.kind = QString::fromLatin1(kind.className);
    if (kind.isWidget())
        k.members = words(kContainer) + words(kDevice);
    k.members += words(kind.stored) + words(kind.storedLayout);
    k.pictures = words(kind.storedPictures);
    for (const QString& p : k.pictures)
        if (!k.members.contains(p))
            k.members += p;
    k.linkMember = QString::fromLatin1(kind.storedLink);
    return k;
}

ProjectFont fontRecord(const QString& member, const QFont& f)
{
    ProjectFont r;
    r.member = member;
    r.name = f.family();
    r.size = f.pointSizeF() > 0 ? f.pointSizeF() : 8.25;
    r.bold = f.bold();
    r.italic = f.italic();
    r.underline = f.underline();
    r.strikethru = f.strikeOut();
    return r;
}

// What a kind makes of a property name as a project stores it: the member
// it sets, that member's places in the kind's order (none: not a member the
// kind keeps) and whether it is the width or the height.
struct NameInKind
{
    QString member;
    QVarLengthArray<int, 2> places;
    bool kept = false;
    int size = -1; // 0 the width, 1 the height
};

// The members of a kind in lower case, in the table's order and as a set,
// made once a kind; and the stored names met so far, each looked up once
// (the names of a project are few and repeat for every element).
struct LoweredMembers
{
    QStringList list;
    QSet<QString> set;
    QHash<QString, NameInKind> names;
};

LoweredMembers& loweredMembers(const ProjectProperties::KindProperties& k)
{
    static QHash<const ProjectProperties::KindProperties*, LoweredMembers> lowered;
    auto it = lowered.find(&k);
    if (it == lowered.end()) {
        LoweredMembers l;
        for (const QString& m : k.members)
            l.list << m.toLower();
        l.set = QSet<QString>(l.list.begin(), l.list.end());
        it = lowered.insert(&k, l);
    }
    return *it;
}

const NameInKind& nameInKind(const ProjectProperties::KindProperties& k, const QString& stored)
{
    LoweredMembers& l = loweredMembers(k);
    if (const auto it = l.names.constFind(stored); it != l.names.constEnd())
        return *it;
    if (l.names.size() >= 4096)
        l.names.clear();
    NameInKind n;
    n.member = ProjectProperties::memberFor(stored);
    const QString key = n.member.toLower();
    for (qsizetype i = 0; i < l.list.size(); ++i)
        if (l.list[i] == key)
            n.places.append(int(i));
    n.kept = l.set.contains(key) || k.members.contains(n.member, Qt::CaseInsensitive);
    n.size = key == QLatin1String("width") ? 0 : key == QLatin1String("height") ? 1 : -1;
    return *l.names.insert(stored, n);
}

QFont fontOf(const ProjectFont& r)
{
    QFont f(r.name);
    f.setPointSizeF(r.size);
    f.setBold(r.bold);
    f.setItalic(r.italic);
    f.setUnderline(r.underline);
    f.setStrikeOut(r.strikethru);
    return f;
}

} // namespace

namespace ProjectProperties {

const QVector<KindProperties>& allKinds()
{
    static const QVector<KindProperties> table = [] {
        QVector<KindProperties> t;
        for (const ElementKind* k : programKinds())
            t.append(storedOfRow(*k));
        return t;
    }();
    return table;
}

const KindProperties& storedOf(const ElementKind& kind)
{
    const QVector<const ElementKind*>& program = programKinds();
    if (const qsizetype i = program.indexOf(&kind); i >= 0 && i < allKinds().size())
        return allKinds()[i];
    // A test's own kind, made once.
    static std::mutex lock;
    static std::unordered_map<const ElementKind*, std::unique_ptr<KindProperties>> others;
    const std::lock_guard<std::mutex> guard(lock);
    auto& made = others[&kind];
    if (!made)
        made = std::make_unique<KindProperties>(storedOfRow(kind));
    return *made;
}

const KindProperties* kindProperties(const QString& kind)
{
    const ElementKind* k = kindByClass(kind);
    return k ? &storedOf(*k) : nullptr;
}

QString memberFor(const QString& storedName)
{
    static const std::pair<QString, QString> aliases[] = {
        {QStringLiteral("livello"), QStringLiteral("LivelloZBL")},
        {QStringLiteral("addinterfaccia"), QStringLiteral("AddInterFaceZBL")},
        {QStringLiteral("enable"), QStringLiteral("Enabled")},
    };
    // Only a name as long as an alias can lower to it: the others are not
    // lowered at all.
    for (const auto& [alias, member] : aliases)
        if (storedName.size() == alias.size() && storedName.toLower() == alias)
            return member;
    return storedName;
}

QString pictureHolder(const QString& sheet, const QString& element, int index)
{
    const QString shownSheet = ShownText::name(sheet);
    if (element.isEmpty())
        return GetResString(3334).arg(shownSheet);
    return GetResString(3335).arg(ShownText::name(element), QString::number(index), shownSheet);
}

int PictureCollector::fromFile(const QString& file)
{
    if (file.isEmpty())
        return -1;
    if (const auto it = m_byPath.constFind(file); it != m_byPath.constEnd())
        return *it;
    QFile f(file);
    int n = -1;
    QString reason;
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = f.readAll();
        if (f.error() != QFileDevice::NoError)
            reason = f.errorString();
        else if (bytes.isEmpty())
            reason = GetResString(3342);
        else
            n = m_pool.add(bytes);
    } else {
        reason = f.errorString();
    }
    if (n < 0) {
        m_unreadable << file;
        m_reasons.insert(file, reason);
    }
    m_byPath.insert(file, n);
    return n;
}

void PictureCollector::leftOut(const QString& file, const QString& sheet, const QString& element,
                               int index)
{
    if (const auto it = m_reasons.constFind(file); it != m_reasons.constEnd())
        m_leftOut.append({file, *it, sheet, element, index});
}

int PictureCollector::fromBytes(const QByteArray& bytes)
{
    return bytes.isEmpty() ? -1 : m_pool.add(bytes);
}

ProjectElement capture(const QString& kind, const QString& name, int index, int layer,
                       const MemberGetter& get, PictureCollector& pictures)
{
    ProjectElement e;
    e.kind = kind;
    e.name = name;
    e.index = index;
    e.layer = layer;
    const KindProperties* k = kindProperties(kind);
    if (!k)
        return e;
    const bool line = k->kind == QLatin1String("Line");
    for (const QString& member : k->members) {
        QVariant v;
        if (!get(member, v))
            continue;
        if (k->pictures.contains(member)) {
            const int n = pictures.fromFile(v.toString());
            if (n >= 0)
                e.setPicture(member, n);
            else
                e.setProperty(member, QString());
            continue;
        }
        if (v.metaType().id() == QMetaType::QFont) {
            e.fonts.append(fontRecord(member, v.value<QFont>()));
            continue;
        }
        QString text;
        if (!ProjectValues::toText(v, text))
            continue;
        if (line && member == QLatin1String("BorderColor")) {
            QVariant tag;
            if (get(QStringLiteral("Tag"), tag) && !tag.toString().isEmpty())
                text = QString::number(ProjectValues::parseUInt(tag.toString(), 0));
        }
        e.setProperty(member, text);
    }
    if (!k->linkMember.isEmpty()) {
        QVariant v;
        if (get(k->linkMember, v)) {
            const QString link = v.toString().trimmed();
            e.linkItem = link.isEmpty() ? QStringLiteral("0") : link;
        }
    }
    return e;
}

QStringList restore(const ProjectElement& element, const QVector<QString>& picturePaths,
                    const MemberSetter& set)
{
    QStringList refused;
    auto setOne = [&](const ProjectProperty& p) {
        const QString member = memberFor(p.name);
        QVariant value = p.value;
        if (p.isPicture())
            value = p.picture < picturePaths.size() ? picturePaths[p.picture] : QString();
        if (!set(member, value))
            refused << p.name;
    };
    const KindProperties* k = kindProperties(element.kind);
    // Fonts before the single font members, which refine them.
    for (const ProjectFont& f : element.fonts)
        if (!set(f.member, fontOf(f)))
            refused << f.member;
    if (k) {
        // Each property at its member's places in the kind's order; of two
        // properties for one member the later is the one set.
        struct Placed
        {
            int place;
            const ProjectProperty* property;
        };
        QVarLengthArray<Placed, 64> placed;
        const ProjectProperty* sizes[2] = {nullptr, nullptr};
        QStringList notKept;
        for (const ProjectProperty& p : element.properties) {
            const NameInKind& n = nameInKind(*k, p.name);
            for (int place : n.places)
                placed.append({place, &p});
            if (n.size >= 0)
                sizes[n.size] = &p;
            if (!n.kept)
                notKept << p.name; // not a member the project keeps for this kind
        }
        std::stable_sort(placed.begin(), placed.end(),
                         [](const Placed& a, const Placed& b) { return a.place < b.place; });
        for (qsizetype i = 0; i < placed.size(); ++i)
            if (i + 1 == placed.size() || placed[i + 1].place != placed[i].place)
                setOne(*placed[i].property);
        // The size once more after the size kind: a freely sized widget
        // takes its stored size only once its kind allows it (set before,
        // the widget's square of the default kind would stay).
        for (const ProjectProperty* p : sizes)
            if (p)
                set(memberFor(p->name), p->value);
        refused += notKept;
        if (!k->linkMember.isEmpty())
            set(k->linkMember, element.linkItem.value_or(QStringLiteral("0")));
    } else {
        for (const ProjectProperty& p : element.properties)
            setOne(p);
    }
    return refused;
}

QVector<QString> extractPictures(const PicturePool& pool, QStringList* failed)
{
    QVector<QString> paths(pool.count());
    QString* const out = paths.data();
    // Making a file is mostly the file system's work: a few writers at once
    // put a project's pictures out in a fraction of the time of one.
    constexpr int kPicturesPerWriter = 32;
    const int writers = std::clamp(pool.count() / kPicturesPerWriter, 1,
                                   std::clamp(int(std::thread::hardware_concurrency()), 1, 4));
    forEachOnThreads(pool.count(), writers, [&pool, out](int n) {
        if (const PicturePool::Entry* e = pool.at(n); e->loaded)
            out[n] = WriteImageToTemp(e->bytes);
    });
    if (failed)
        for (int n = 0; n < pool.count(); ++n)
            if (pool.at(n)->loaded && paths[n].isEmpty())
                *failed << pool.at(n)->entryName;
    return paths;
}

} // namespace ProjectProperties
