// The layout file of the band model: JSON of our own.
//
// {
//   "format": "custovar-bands", "version": 1,
//   "tools": [ { "id": 7, "name": "btNew", "tag": "1100", "tooltip": "1101",
//                "category": "1102", "style": "button", "shortcut": "Ctrl+N",
//                "pictures": { "0": "new.png" },
//                "tools": [ ...own tools of a split button, as instances... ] } ],
//   "bands": [ { "name": "BandPrj", "kind": "toolbar", "tag": "1120", "dock": 0,
//                "tools": [ { "id": 7 }, { "name": "btApri", "tag": "btOpen" } ],
//                "bands": [ ...child bands... ] } ],
//   "windowState": "<base64>"
// }
//
// A master tool lists every field that differs from the defaults; an instance
// names its master by "id" (or by "name" alone) and lists only what differs
// from that master. A picture is a file name relative to the layout's
// folder, a Qt resource (":/..."), or embedded PNG data ("data:image/png;base64,...").
#include "platform/BandModel.h"
#include "platform/PathUtil.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QWidget>

namespace {

constexpr const char* FormatName = "custovar-bands";
constexpr int FormatVersion = 1;
// 16 * 1024 * 1024 is 16777216 bytes: loadLayout refuses a larger file and asks for no more than
// this when it reads.
constexpr qint64 MaxLayoutBytes = 16 * 1024 * 1024;

// The position of a name is its enum value: the reader casts the index found here to Band::Kind
// and the writer indexes the list with kind(). "toolbar" is 2 in both directions, so a new kind
// must take the same place here as in the enum. styleNames is tied to BandTool::Style in the same
// way.
const char* const kindNames[] = {"menubar", "popup", "toolbar", "docking", "status"};
const char* const styleNames[] = {"button", "split", "check", "separator", "label", "form"};

// Ignores case, so "Button" and "button" both give 0; -1 means that the text is not in the list,
// which callers must test before they cast.
template <size_t N> int indexOfName(const char* const (&names)[N], const QString& text)
{
    for (size_t i = 0; i < N; ++i)
        if (text.compare(QLatin1String(names[i]), Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

// JSON knows only one number type, so a whole number within the int range becomes an int again and
// other numbers stay double: 1100 gives int 1100, 2.5 gives double 2.5, and 3000000000 stays a
// double because it is above 2147483647. Null, lists and objects give an invalid variant.
QVariant tagFromJson(const QJsonValue& v)
{
    if (v.isDouble()) {
        const double d = v.toDouble();
        if (d == double(qint64(d)) && qAbs(d) <= 2147483647.0)
            return QVariant(int(d));
        return QVariant(d);
    }
    if (v.isString())
        return QVariant(v.toString());
    if (v.isBool())
        return QVariant(v.toBool());
    return QVariant();
}

// The counterpart of tagFromJson. An invalid or null tag is written as JSON null, which is read
// back as an invalid variant; a type without a case of its own is stored as its text.
QJsonValue tagToJson(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return QJsonValue(QJsonValue::Null);
    switch (v.metaType().id()) {
    case QMetaType::Bool:
        return v.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UInt:
        return v.toLongLong();
    case QMetaType::Double:
    case QMetaType::Float:
        return v.toDouble();
    default:
        return v.toString();
    }
}

QString embedPicture(const QPixmap& pm)
{
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    pm.save(&buf, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

} // namespace

// Builds masters and bands from the JSON without putting them into the model's lists;
// loadLayoutData does that once reading has succeeded. Reading goes in a fixed order: parse()
// reads the header and the masters, then readBand() resolves its tools against those masters.
// loadLayoutData sets the first six members by position in a brace list, so their order matters,
// while linkMaster keeps its default there.
struct BandLayoutReader
{
    BandModel* model;
    QString folder;
    QString error;
    QList<BandTool*> masters;
    QMap<int, BandTool*> byId;
    QList<QObject*> created; // everything made here, deleted again on failure

    // The first reason wins. An inner failure, such as an unknown style, is therefore not
    // overwritten when readBand or loadLayoutData reports the failure again on the way out.
    bool fail(const QString& why)
    {
        if (error.isEmpty())
            error = why;
        return false;
    }
    Band* failBand(const QString& why)
    {
        fail(why);
        return nullptr;
    }

    // Gives a null pixmap when the picture cannot be had; that does not fail the layout. The form
    // of the source is told by its prefix: embedded data, then a resource, then a file.
    QPixmap loadPicture(const QString& source) const
    {
        QPixmap pm;
        if (source.startsWith(QLatin1String("data:image/"))) {
            // The search text is 8 characters long, so at + 8 is where the base64 data begins.
            // Without the marker indexOf gives -1 and the picture stays null.
            const int at = source.indexOf(QLatin1String(";base64,"));
            if (at > 0)
                pm.loadFromData(QByteArray::fromBase64(source.mid(at + 8).toLatin1()));
            return pm;
        }
        if (source.startsWith(QLatin1String(":/"))) {
            pm.load(source);
            return pm;
        }
        // A file beside the layout: never outside its folder.
        const QString rel = PathUtil::normalize(source);
        // Only a relative name can be joined to the folder. The colon test also turns away names
        // with a drive letter such as "C:new.png", which is not an absolute path for QDir.
        if (folder.isEmpty() || rel.isEmpty() || QDir::isAbsolutePath(rel) ||
            rel.contains(QLatin1Char(':')))
            return pm;
        // A relative name may still climb with "..", so the joined path is resolved first and then
        // compared with the folder.
        const QString full = PathUtil::resolve(PathUtil::join(folder, rel));
        if (!PathUtil::isInside(folder, full))
            return pm;
        pm.load(full);
        return pm;
    }

    // Fields of a tool; absent fields keep what the tool has.
    bool readFields(const QJsonObject& o, BandTool* t)
    {
        // The state is written directly and only for keys that are present. For an instance that
        // matters: makeInstance has already copied the master into it, and a missing key must
        // leave the copied value alone.
        BandTool::State& s = t->m_s;
        if (o.contains(QLatin1String("name")))
            s.name = o.value(QLatin1String("name")).toString();
        if (o.contains(QLatin1String("caption")))
            s.caption = o.value(QLatin1String("caption")).toString();
        if (o.contains(QLatin1String("text")))
            s.text = o.value(QLatin1String("text")).toString();
        // Going through a variant accepts a number as well as a string: both 1101 and "1101" give
        // the text "1101". toString() on the JSON value itself would give an empty text for the
        // number.
        if (o.contains(QLatin1String("tooltip")))
            s.toolTip = o.value(QLatin1String("tooltip")).toVariant().toString();
        if (o.contains(QLatin1String("category")))
            s.category = o.value(QLatin1String("category")).toVariant().toString();
        if (o.contains(QLatin1String("tag")))
            s.tag = tagFromJson(o.value(QLatin1String("tag")));
        if (o.contains(QLatin1String("checked")))
            s.checked = o.value(QLatin1String("checked")).toBool();
        if (o.contains(QLatin1String("enabled")))
            s.enabled = o.value(QLatin1String("enabled")).toBool(true);
        if (o.contains(QLatin1String("visible")))
            s.visible = o.value(QLatin1String("visible")).toBool(true);
        if (o.contains(QLatin1String("subBand")))
            s.subBand = o.value(QLatin1String("subBand")).toString();
        if (o.contains(QLatin1String("shortcut")))
            s.shortcut = o.value(QLatin1String("shortcut")).toString();
        if (o.contains(QLatin1String("style"))) {
            const int st = indexOfName(styleNames, o.value(QLatin1String("style")).toString());
            if (st < 0)
                return fail(QStringLiteral("unknown tool style \"%1\"")
                                .arg(o.value(QLatin1String("style")).toString()));
            s.style = BandTool::Style(st);
        }
        const QJsonValue pics = o.value(QLatin1String("pictures"));
        if (!pics.isUndefined()) {
            if (!pics.isObject())
                return fail(
                    QStringLiteral("pictures of tool \"%1\" are not an object").arg(s.name));
            const QJsonObject po = pics.toObject();
            // Each key is a picture index from 0 to 63 written as text; "64" or "abc" fails the
            // whole layout.
            for (auto it = po.begin(); it != po.end(); ++it) {
                bool ok = false;
                const int index = it.key().toInt(&ok);
                if (!ok || index < 0 || index > 63)
                    return fail(QStringLiteral("bad picture index \"%1\"").arg(it.key()));
                const QString src = it.value().toString();
                // An empty source clears the picture, which is how an instance drops one copied
                // from its master. The writer stores a cleared picture in this same form.
                if (src.isEmpty()) {
                    t->m_pictures.remove(index);
                    t->m_pictureSources.remove(index);
                    continue;
                }
                // A named picture that does not load leaves no pixmap, but its source is still
                // kept below, so the next save writes the name again instead of losing it.
                const QPixmap pm = loadPicture(src);
                if (pm.isNull())
                    t->m_pictures.remove(index);
                else
                    t->m_pictures.insert(index, pm);
                // Embedded data is written again from the picture itself.
                if (src.startsWith(QLatin1String("data:")))
                    t->m_pictureSources.remove(index);
                else
                    t->m_pictureSources.insert(index, src);
            }
        }
        return true;
    }

    // The first pass makes every master, the second the tools inside split buttons. Such a tool
    // may name a master that stands later in the list, which a single pass could not find yet.
    bool readMasters(const QJsonArray& tools)
    {
        for (const QJsonValue& v : tools) {
            if (!v.isObject())
                return fail(QStringLiteral("a tool is not an object"));
            const QJsonObject o = v.toObject();
            const QJsonValue idv = o.value(QLatin1String("id"));
            if (!idv.isDouble() || idv.toDouble() < 0 || idv.toDouble() > 2147483647.0)
                return fail(QStringLiteral("a tool has no valid id"));
            const int id = idv.toInt();
            // Ids must be unique because instances find their master through byId; a second tool
            // with id 7 would make the reference { "id": 7 } ambiguous.
            if (byId.contains(id))
                return fail(QStringLiteral("tool id %1 is used twice").arg(id));
            auto* t = new BandTool(model, id, QString(), true, model);
            // Recorded before readFields can fail, so that discard() also deletes a tool that was
            // read only in part.
            created.append(t);
            if (!readFields(o, t))
                return false;
            masters.append(t);
            byId.insert(id, t);
        }
        // Own tools of split buttons refer to masters, so they come second.
        for (int i = 0; i < tools.size(); ++i) {
            const QJsonValue own = tools.at(i).toObject().value(QLatin1String("tools"));
            if (own.isUndefined())
                continue;
            // The first pass adds exactly one master for each entry or fails, so position i in the
            // JSON list is position i in masters.
            BandTool* t = masters.at(i);
            if (!own.isArray())
                return fail(QStringLiteral("tools of tool \"%1\" are not a list").arg(t->name()));
            if (!readInstances(own.toArray(), t->Tools()))
                return false;
        }
        return true;
    }

    // A numeric id decides alone: with { "id": 7, "name": "btOpen" } the master is tool 7, and
    // readFields then gives the instance the name btOpen. The name is searched only when there is
    // no numeric id, with case respected. An unknown id gives nullptr even if the name would
    // match.
    BandTool* resolveMaster(const QJsonObject& o) const
    {
        const QJsonValue idv = o.value(QLatin1String("id"));
        if (idv.isDouble())
            return byId.value(idv.toInt());
        const QString name = o.value(QLatin1String("name")).toString();
        for (BandTool* m : masters)
            if (m->name() == name)
                return m;
        return nullptr;
    }

    // An instance built from the file's master; `linkTo` is the master it
    // belongs to in the model (the file's own master unless said otherwise).
    BandTool* makeInstance(BandTool* fileMaster, BandTool* linkTo, ToolCollection& list)
    {
        auto* inst = new BandTool(model, linkTo->toolId(), fileMaster->name(), false, list.m_owner);
        created.append(inst);
        // The values come from the file's master, because the instance in the file lists only its
        // differences from that one. The id and the link come from linkTo, which may be the
        // model's own master with other values. Callers run readFields afterwards, so that the
        // listed differences win over the copy.
        inst->copyFrom(*fileMaster);
        inst->m_master = linkTo;
        // The link runs both ways: the instance knows its master, and the master lists its
        // instances, the list that loadLayoutData walks when it renumbers an adopted master.
        linkTo->m_instances.append(inst);
        inst->m_list = &list;
        list.append(inst);
        return inst;
    }

    // Chooses the master that an instance is tied to. By default that is the file's own;
    // loadLayoutData replaces the function before parse() when it loads a single band, since
    // parse() already makes the instances inside split buttons.
    std::function<BandTool*(BandTool*)> linkMaster = [](BandTool* m) { return m; };

    bool readInstances(const QJsonArray& tools, ToolCollection& list)
    {
        for (const QJsonValue& v : tools) {
            if (!v.isObject())
                return fail(QStringLiteral("a band tool is not an object"));
            const QJsonObject o = v.toObject();
            BandTool* fm = resolveMaster(o);
            if (!fm)
                return fail(QStringLiteral("a band tool names no tool of the master list"));
            BandTool* inst = makeInstance(fm, linkMaster(fm), list);
            if (!readFields(o, inst))
                return false;
        }
        return true;
    }

    // Reads a band with its tools and, by recursion, its child bands. On failure it returns
    // nullptr and leaves what it made in created, where discard() finds it. The depth check bounds
    // the recursion however deeply the file nests its bands.
    Band* readBand(const QJsonObject& o, Band* parent, int depth)
    {
        if (depth > BandModel::MaxBandDepth)
            return failBand(QStringLiteral("bands are nested too deeply"));
        const QString name = o.value(QLatin1String("name")).toString();
        if (name.isEmpty())
            return failBand(QStringLiteral("a band has no name"));
        // A band without a "kind" takes that of its parent, and one without a parent is a toolbar.
        // A kind that is present but unknown is an error.
        int kind = parent ? int(parent->kind()) : int(Band::Toolbar);
        if (o.contains(QLatin1String("kind"))) {
            kind = indexOfName(kindNames, o.value(QLatin1String("kind")).toString());
            if (kind < 0)
                return failBand(QStringLiteral("band \"%1\" has an unknown kind").arg(name));
        }
        auto* b = new Band(model, parent, name, Band::Kind(kind));
        created.append(b);
        b->m_caption = o.value(QLatin1String("caption")).toString();
        b->m_text = o.value(QLatin1String("text")).toString();
        b->m_tag = tagFromJson(o.value(QLatin1String("tag")));
        b->m_visible = o.value(QLatin1String("visible")).toBool(true);
        b->setGeometryQuietly(
            o.value(QLatin1String("dock")).toInt(Band::DockTop),
            o.value(QLatin1String("left")).toInt(), o.value(QLatin1String("top")).toInt(),
            o.value(QLatin1String("width")).toInt(), o.value(QLatin1String("height")).toInt());
        const QJsonValue tools = o.value(QLatin1String("tools"));
        // readInstances has already noted its own reason when it fails, and fail() keeps that one.
        // The message below is therefore seen only when "tools" is not a list.
        if (!tools.isUndefined() &&
            (!tools.isArray() || !readInstances(tools.toArray(), b->m_tools)))
            return failBand(QStringLiteral("bad tools in band \"%1\"").arg(name));
        const QJsonValue children = o.value(QLatin1String("bands"));
        if (!children.isUndefined()) {
            if (!children.isArray())
                return failBand(QStringLiteral("bad child bands in band \"%1\"").arg(name));
            for (const QJsonValue& c : children.toArray()) {
                if (!c.isObject())
                    return failBand(QStringLiteral("a band is not an object"));
                Band* child = readBand(c.toObject(), b, depth + 1);
                if (!child)
                    return nullptr;
                // The child joins its parent only once it has been read completely.
                b->m_children.m_items.append(child);
            }
        }
        return b;
    }

    bool parse(const QByteArray& data, QJsonObject& root)
    {
        QJsonParseError pe;
        const QJsonDocument doc = QJsonDocument::fromJson(data, &pe);
        if (doc.isNull() || !doc.isObject())
            return fail(QStringLiteral("not a layout file: %1").arg(pe.errorString()));
        root = doc.object();
        if (root.value(QLatin1String("format")).toString() != QLatin1String(FormatName))
            return fail(QStringLiteral("not a layout file"));
        // A missing version counts as 0 and is refused like one above FormatVersion. Raising
        // FormatVersion widens the accepted range, so the reader must go on understanding every
        // version from 1 up.
        const int version = root.value(QLatin1String("version")).toInt(0);
        if (version < 1 || version > FormatVersion)
            return fail(QStringLiteral("layout version %1 is not supported").arg(version));
        const QJsonValue tools = root.value(QLatin1String("tools"));
        const QJsonValue bands = root.value(QLatin1String("bands"));
        if (!tools.isArray() || !bands.isArray())
            return fail(QStringLiteral("the layout has no tool list or no band list"));
        // Only the masters are read here. The bands stay as JSON in root, because the caller reads
        // either all of them or just one.
        return readMasters(tools.toArray());
    }

    // Hands the windows found by collectHosted to the tools of a new band and its children. The
    // key must be built exactly as in hostKey: band name, slash and tool name, in lower case. An
    // entry is removed once used, so that one window does not end up in two tools.
    static void restoreHosted(Band* band, QMultiMap<QString, QPointer<QWidget>>& map)
    {
        for (BandTool* t : band->Tools()) {
            auto it = map.find(band->name().toLower() + QLatin1Char('/') + t->name().toLower());
            if (it != map.end()) {
                t->m_hosted = it.value();
                map.erase(it);
            }
        }
        for (Band* c : band->ChildBands())
            restoreHosted(c, map);
    }

    void discard()
    {
        // Never shown to anyone: delete at once.
        for (QObject* o : std::as_const(created))
            o->setParent(nullptr);
        qDeleteAll(created);
        created.clear();
    }
};

namespace {

// Hosted windows by band name and tool name, to hand them to the new tools.
using HostedMap = QMultiMap<QString, QPointer<QWidget>>;

QString hostKey(const Band* band, const BandTool* tool)
{
    return band->name().toLower() + QLatin1Char('/') + tool->name().toLower();
}

// Walks the child bands too. Tools without a hosted window add nothing, so a lookup in the map
// finds only keys that have a window to pass on.
void collectHosted(const Band* band, HostedMap& out)
{
    for (const BandTool* t : band->Tools())
        if (t->hostedWindow())
            out.insert(hostKey(band, t), t->hostedWindow());
    for (const Band* c : band->ChildBands())
        collectHosted(c, out);
}

// Looks through a whole level before it goes into the child bands, so a band on the given level
// wins over a nested one of the same name. Case is ignored. An empty object means not found, and
// levels deeper than MaxBandDepth are not searched.
QJsonObject findBandJson(const QJsonArray& bands, const QString& name, int depth = 0)
{
    if (depth > BandModel::MaxBandDepth)
        return {};
    for (const QJsonValue& v : bands) {
        const QJsonObject o = v.toObject();
        if (o.value(QLatin1String("name")).toString().compare(name, Qt::CaseInsensitive) == 0)
            return o;
    }
    for (const QJsonValue& v : bands) {
        const QJsonObject found =
            findBandJson(v.toObject().value(QLatin1String("bands")).toArray(), name, depth + 1);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

} // namespace

// An empty bandName loads the whole layout, otherwise just that band is taken from the file.
// Relative picture names are looked up in the folder of the layout file.
bool BandModel::loadLayout(const QString& path, const QString& bandName, QString* error)
{
    QFile f(path);
    if (!f.exists()) {
        if (error)
            *error = QStringLiteral("layout file not found: %1").arg(path);
        return false;
    }
    if (f.size() > MaxLayoutBytes || !f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("layout file cannot be read: %1").arg(path);
        return false;
    }
    return loadLayoutData(f.read(MaxLayoutBytes), QFileInfo(path).absolutePath(), bandName, error);
}

bool BandModel::loadLayoutData(const QByteArray& data, const QString& pictureFolder,
                               const QString& bandName, QString* error)
{
    BandLayoutReader r{this, PathUtil::normalize(pictureFolder), {}, {}, {}, {}};
    // The single way out for failures: it deletes everything the reader made and returns false.
    // Passing r.error back in changes nothing, since fail() keeps the first reason.
    auto failed = [&](const QString& why) {
        r.fail(why);
        r.discard();
        if (error)
            *error = r.error;
        return false;
    };
    // A single band keeps to the model's masters; what the model lacks is
    // taken from the file.
    QList<BandTool*> adopted;
    // Looks for a master of the model with the same id and name, then for one with the same name.
    // If the model's tool 7 is btOpen and the file's tool 7 is btNew, the id alone does not count
    // and btNew is looked up by name. Failing both, the file's master is used and noted once in
    // adopted, however many instances ask for it.
    if (!bandName.isEmpty())
        r.linkMaster = [&](BandTool* fm) {
            BandTool* m = masterById(fm->toolId());
            if (m && m->name() == fm->name())
                return m;
            if (BandTool* byName = m_master.item(fm->name());
                byName && byName->name() == fm->name())
                return byName;
            if (!adopted.contains(fm))
                adopted.append(fm);
            return fm;
        };
    QJsonObject root;
    if (!r.parse(data, root))
        return failed(r.error);
    const QJsonArray bandsJson = root.value(QLatin1String("bands")).toArray();

    if (bandName.isEmpty()) {
        QList<Band*> bands;
        QSet<QString> names;
        for (const QJsonValue& v : bandsJson) {
            Band* b = v.isObject() ? r.readBand(v.toObject(), nullptr, 0)
                                   : r.failBand(QStringLiteral("a band is not an object"));
            if (!b)
                return failed(r.error);
            // Names are compared in lower case, so "BandPrj" and "bandprj" collide. The check
            // covers the top-level bands.
            if (names.contains(b->name().toLower()))
                return failed(QStringLiteral("band \"%1\" is defined twice").arg(b->name()));
            names.insert(b->name().toLower());
            bands.append(b);
        }
        HostedMap hosted;
        // Hosted windows and shortcuts are gathered from the old bands and masters, so this must
        // come before clear().
        for (const Band* b : std::as_const(m_bands.m_items))
            collectHosted(b, hosted);
        QHash<QString, QString> shortcuts;
        for (const BandTool* m : std::as_const(m_master.m_items))
            if (!m->shortcut().isEmpty())
                shortcuts.insert(m->name(), m->shortcut());
        // The checks that can fail are all behind us here. A bad file is refused before this
        // point, so the old bands are dropped only for a layout that was read to its end.
        clear();
        for (BandTool* m : std::as_const(r.masters)) {
            registerMaster(m);
            // A shortcut in the file wins. A master without one takes over the shortcut that the
            // master of the same name had in the model until now; a name that had none gives an
            // empty text.
            if (m->shortcut().isEmpty())
                m->setShortcut(shortcuts.value(m->name())); // and its instances
        }
        for (Band* b : std::as_const(bands)) {
            BandLayoutReader::restoreHosted(b, hosted);
            m_bands.m_items.append(b);
        }
        m_windowState =
            QByteArray::fromBase64(root.value(QLatin1String("windowState")).toString().toLatin1());
        // Sent last, when masters, bands and window state are all in place, since directly
        // connected slots run at once and read the model.
        emit structureChanged();
        emit localizeRequest();
        return true;
    }

    const QJsonObject bandJson = findBandJson(bandsJson, bandName);
    if (bandJson.isEmpty())
        return failed(QStringLiteral("band \"%1\" is not in the layout").arg(bandName));
    Band* existing = findBand(bandName);
    // A band that exists as a child is replaced within its parent, wherever it stands in the file.
    // The parent also supplies the default kind, and the reading depth then starts at 1.
    Band* parent = existing ? existing->parentBand() : nullptr;
    Band* b = r.readBand(bandJson, parent, parent ? 1 : 0);
    if (!b)
        return failed(r.error);

    for (BandTool* fm : std::as_const(r.masters)) {
        // linkMaster notes each file master that it hands out, so no tool of the new band is
        // linked to a master missing from adopted, and that master can be deleted.
        if (!adopted.contains(fm)) {
            r.created.removeOne(fm);
            fm->setParent(nullptr);
            delete fm;
            continue;
        }
        // The adopted master may get another id here, so its instances are given the same one.
        // Otherwise a saved layout would write an id for them that does not belong to their
        // master.
        fm->m_id = freeToolId(fm->m_id);
        for (BandTool* inst : fm->instances())
            inst->m_id = fm->m_id;
        registerMaster(fm);
    }
    HostedMap hosted;
    BandCollection& home = parent ? parent->m_children : m_bands;
    // A new band goes to the end of the list. An existing one gives up its place first, and the
    // same index then puts the new band where the old one stood.
    int at = int(home.m_items.size());
    if (existing) {
        collectHosted(existing, hosted);
        at = int(home.m_items.indexOf(existing));
        home.m_items.removeAt(at);
        existing->release();
    }
    BandLayoutReader::restoreHosted(b, hosted);
    home.m_items.insert(at, b);
    emit structureChanged();
    emit localizeRequest();
    return true;
}

// Turns tools and bands into the JSON that BandLayoutReader reads. What it leaves out has to be
// what the reader fills in by itself, so a changed default must be changed on both sides.
struct BandLayoutWriter
{
    QString folder;

    // Writes only what differs from base, or from a default State for a master. An instance whose
    // caption equals its master's gets no "caption", and on reading the copy made in makeInstance
    // supplies it. The name is not compared here, because both callers always write it.
    static void writeFields(QJsonObject& o, const BandTool& t, const BandTool* base)
    {
        const BandTool::State def;
        const BandTool::State& s = t.m_s;
        const BandTool::State& b = base ? base->m_s : def;
        auto put = [&](const char* key, bool differs, const QJsonValue& v) {
            if (differs)
                o.insert(QLatin1String(key), v);
        };
        put("caption", s.caption != b.caption, s.caption);
        put("text", s.text != b.text, s.text);
        put("tag", s.tag != b.tag, tagToJson(s.tag));
        put("tooltip", s.toolTip != b.toolTip, s.toolTip);
        put("category", s.category != b.category, s.category);
        put("checked", s.checked != b.checked, s.checked);
        put("enabled", s.enabled != b.enabled, s.enabled);
        put("visible", s.visible != b.visible, s.visible);
        put("style", s.style != b.style, QLatin1String(styleNames[s.style]));
        put("subBand", s.subBand != b.subBand, s.subBand);
        put("shortcut", s.shortcut != b.shortcut, s.shortcut);

        QJsonObject pics;
        // An index can have a pixmap, a source or both, on the tool or on its master, so the
        // joined list holds duplicates. std::unique drops only neighbours that are equal, which is
        // why the list is sorted first: 2, 0, 2 becomes 0, 2.
        QList<int> indexes = t.m_pictures.keys() + t.m_pictureSources.keys();
        if (base)
            indexes += base->m_pictures.keys() + base->m_pictureSources.keys();
        std::sort(indexes.begin(), indexes.end());
        indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
        for (int i : std::as_const(indexes)) {
            const QPixmap pm = t.m_pictures.value(i);
            const QString src = t.m_pictureSources.value(i);
            // Pixmaps that share their data have the same cacheKey, so a picture copied from the
            // master counts as unchanged without comparing pixels. The source must match too.
            if (base && base->m_pictureSources.value(i) == src &&
                base->m_pictures.value(i).cacheKey() == pm.cacheKey())
                continue;
            // A known source is written as a name even if its picture did not load. Only a picture
            // without a source is embedded as PNG data.
            if (!src.isEmpty())
                pics.insert(QString::number(i), src);
            else if (!pm.isNull())
                pics.insert(QString::number(i), embedPicture(pm));
            else if (base)
                pics.insert(QString::number(i), QString()); // cleared on this instance
        }
        if (!pics.isEmpty())
            o.insert(QLatin1String("pictures"), pics);
    }

    static QJsonArray writeInstances(const ToolCollection& list)
    {
        QJsonArray out;
        for (const BandTool* t : list) {
            QJsonObject o;
            const BandTool* m = t->master();
            o.insert(QLatin1String("id"), t->toolId());
            // The id is what the reader resolves by; the name beside it is read as a field and
            // keeps an instance's own name when it differs from its master's.
            o.insert(QLatin1String("name"), t->name());
            writeFields(o, *t, m);
            out.append(o);
        }
        return out;
    }

    static QJsonObject writeBand(const Band& b)
    {
        QJsonObject o;
        o.insert(QLatin1String("name"), b.name());
        o.insert(QLatin1String("kind"), QLatin1String(kindNames[b.kind()]));
        if (!b.caption().isEmpty())
            o.insert(QLatin1String("caption"), b.caption());
        if (!b.text().isEmpty())
            o.insert(QLatin1String("text"), b.text());
        if (b.tagVariant().isValid())
            o.insert(QLatin1String("tag"), tagToJson(b.tagVariant()));
        // Written only when hidden, because the reader takes a missing "visible" as true. In the
        // same way four zeros for position and size are left out and read back as 0, whereas
        // "dock" is always written.
        if (!b.visible())
            o.insert(QLatin1String("visible"), false);
        o.insert(QLatin1String("dock"), b.dockingArea());
        if (b.left() || b.top() || b.width() || b.height()) {
            o.insert(QLatin1String("left"), b.left());
            o.insert(QLatin1String("top"), b.top());
            o.insert(QLatin1String("width"), b.width());
            o.insert(QLatin1String("height"), b.height());
        }
        if (b.Tools().count())
            o.insert(QLatin1String("tools"), writeInstances(b.Tools()));
        if (b.ChildBands().count()) {
            QJsonArray children;
            for (const Band* c : b.ChildBands())
                children.append(writeBand(*c));
            o.insert(QLatin1String("bands"), children);
        }
        return o;
    }
};

QByteArray BandModel::layoutData()
{
    // Emitted before anything is read, so that a directly connected slot can still bring the model
    // up to date for this save.
    emit aboutToSave();
    QJsonObject root;
    root.insert(QLatin1String("format"), QLatin1String(FormatName));
    root.insert(QLatin1String("version"), FormatVersion);
    QJsonArray tools;
    for (const BandTool* m : std::as_const(m_master.m_items)) {
        QJsonObject o;
        o.insert(QLatin1String("id"), m->toolId());
        o.insert(QLatin1String("name"), m->name());
        BandLayoutWriter::writeFields(o, *m, nullptr);
        // The tools inside a split button are stored with their master and not with the instances
        // of that button in the bands.
        if (m->m_own && m->m_own->count())
            o.insert(QLatin1String("tools"), BandLayoutWriter::writeInstances(*m->m_own));
        tools.append(o);
    }
    root.insert(QLatin1String("tools"), tools);
    QJsonArray bands;
    for (const Band* b : std::as_const(m_bands.m_items))
        bands.append(BandLayoutWriter::writeBand(*b));
    root.insert(QLatin1String("bands"), bands);
    // The window state is raw bytes, which JSON cannot hold, so it is stored as base64 text;
    // loadLayoutData decodes it when it loads a whole layout.
    if (!m_windowState.isEmpty())
        root.insert(QLatin1String("windowState"), QString::fromLatin1(m_windowState.toBase64()));
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

bool BandModel::saveLayout(const QString& path, QString* error)
{
    const QByteArray data = layoutData();
    QSaveFile f(path);
    // QSaveFile writes to a temporary file and puts it in place of the target in commit(). A
    // failed open or a short write stops the chain before that, so the layout already on disk
    // stays as it was.
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size() || !f.commit()) {
        if (error)
            *error = QStringLiteral("layout file cannot be written: %1").arg(f.errorString());
        return false;
    }
    return true;
}
