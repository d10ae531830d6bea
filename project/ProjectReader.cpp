#include "project/ProjectReader.h"

#include "app/Texts.h"
#include "project/ProjectValues.h"

#include <QSet>
#include <pugixml.hpp>
#include <cstring>
#include <string>
#include <vector>

namespace {

using ProjectValues::parseBool;
using ProjectValues::parseInt;

constexpr int kAnyKindMaximum = 100000;

QString utf8(const char* s) { return QString::fromUtf8(s); }

// Names without regard to the letter case of ASCII letters: the names looked
// for are ASCII, and no other byte folds to one.
bool sameName(const char* a, const char* b)
{
    for (;; ++a, ++b) {
        const uchar x = uchar(*a), y = uchar(*b);
        if ((x >= 'A' && x <= 'Z' ? x + 32 : x) != (y >= 'A' && y <= 'Z' ? y + 32 : y))
            return false;
        if (x == 0)
            return true;
    }
}

bool nameIs(const pugi::xml_node& n, const char* name)
{
    return n.type() == pugi::node_element && sameName(n.name(), name);
}

pugi::xml_node child(const pugi::xml_node& parent, const char* name)
{
    for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling())
        if (nameIs(c, name))
            return c;
    return {};
}

pugi::xml_attribute attribute(const pugi::xml_node& n, const char* name)
{
    for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute())
        if (sameName(a.name(), name))
            return a;
    return {};
}

QString attr(const pugi::xml_node& n, const char* name)
{
    return utf8(attribute(n, name).value());
}

bool hasAttr(const pugi::xml_node& n, const char* name) { return bool(attribute(n, name)); }

// The text of an element, character data only, untrimmed.
QString text(const pugi::xml_node& n) { return utf8(n.text().get()); }

// A setting: the trimmed text of the child, or nothing when it is missing.
bool setting(const pugi::xml_node& root, const char* name, QString& out)
{
    const pugi::xml_node c = child(root, name);
    if (!c)
        return false;
    out = text(c).trimmed();
    return true;
}

int intSetting(const pugi::xml_node& root, const char* name, int def)
{
    QString t;
    return setting(root, name, t) ? parseInt(t, def) : def;
}

bool boolSetting(const pugi::xml_node& root, const char* name, bool def)
{
    QString t;
    return setting(root, name, t) ? parseBool(t, def) : def;
}

// A work-area side in pixels; nonsense falls back to the default.
int areaSide(const QString& t, int def)
{
    const int v = parseInt(t, def);
    return v >= 16 && v <= 32000 ? v : def;
}

void readSettings(const pugi::xml_node& root, ProjectSettings& s)
{
    QString t;
    if (setting(root, "nomeprj", t))
        s.nomeprj = text(child(root, "nomeprj"));
    setting(root, "FOGLIODEFAULT", s.homeSheet);
    setting(root, "projectid", s.projectId);
    s.projectType = intSetting(root, "projecttype", 0) == 1 ? 1 : 0;
    if (const pugi::xml_node w = child(root, "workarea")) {
        s.workAreaW = areaSide(attr(w, "w"), s.workAreaW);
        s.workAreaH = areaSide(attr(w, "h"), s.workAreaH);
        s.workAreaMode = parseInt(attr(w, "mode"), s.workAreaMode);
    }
    s.commEnabled = boolSetting(root, "comm", true);
    s.tipoMedia = intSetting(root, "tipomedia", s.tipoMedia);
    s.beepOnAlarm = intSetting(root, "beeponalarm", 0);
    s.faultWait = intSetting(root, "TO_WAIT", 120);
    s.fullScreen = boolSetting(root, "fullscreen", false);
    setting(root, "designpwd", s.designPassword);
    if (setting(root, "functions", t)) {
        const QStringList parts = t.split(QLatin1Char(','));
        for (int i = 0; i < parts.size() && i < int(s.functions.size()); ++i)
            s.functions[size_t(i)] = parseInt(parts[i], 0);
    }
}

// The short texts of a document repeat (member names, small numbers): each
// is made once and the copies share it. A small open-addressing table: the
// texts of one document are a few hundred, looked up a hundred thousand
// times.
class SharedTexts
{
public:
    // trim: the texts are kept without their surrounding white space.
    explicit SharedTexts(bool trim) : m_slots(1024), m_trim(trim) {}

    QString operator()(const char* s)
    {
        quint32 h = 2166136261u; // FNV-1a, up to the end or past the longest kept
        size_t n = 0;
        for (; s[n] && n <= kLongest; ++n)
            h = (h ^ quint8(s[n])) * 16777619u;
        if (n > kLongest)
            return made(s, n + std::strlen(s + n));
        size_t mask = m_slots.size() - 1;
        for (size_t i = h & mask;; i = (i + 1) & mask) {
            Slot& slot = m_slots[i];
            if (!slot.used) {
                slot.used = true;
                slot.hash = h;
                slot.bytes = std::string(s, n);
                slot.text = made(s, n);
                const QString text = slot.text;
                if (++m_count * 2 > m_slots.size())
                    grow();
                return text;
            }
            if (slot.hash == h && slot.bytes.size() == n && std::memcmp(slot.bytes.data(), s, n) == 0)
                return slot.text;
        }
    }

private:
    QString made(const char* s, size_t n) const
    {
        const QString t = QString::fromUtf8(s, qsizetype(n));
        return m_trim ? t.trimmed() : t;
    }

    struct Slot
    {
        bool used = false;
        quint32 hash = 0;
        std::string bytes;
        QString text;
    };

    void grow()
    {
        std::vector<Slot> old(m_slots.size() * 2);
        old.swap(m_slots);
        const size_t mask = m_slots.size() - 1;
        for (Slot& o : old) {
            if (!o.used)
                continue;
            size_t i = o.hash & mask;
            while (m_slots[i].used)
                i = (i + 1) & mask;
            m_slots[i] = std::move(o);
        }
    }

    static constexpr size_t kLongest = 32;
    std::vector<Slot> m_slots;
    size_t m_count = 0;
    bool m_trim = false;
};

// The two kinds of shared texts of a document.
struct DocumentTexts
{
    SharedTexts names{true};
    SharedTexts values{false};
};

// A picture flag as the writer writes it ("1"), else read as any flag.
bool pictureFlag(const pugi::xml_attribute& a)
{
    if (!a)
        return false; // as an empty flag
    const char* v = a.value();
    if (v[0] == '1' && v[1] == 0)
        return true;
    if ((v[0] == '0' && v[1] == 0) || v[0] == 0)
        return false;
    return parseBool(utf8(v), false);
}

// The pictures the properties name, by the entry text as it stands: the
// pool's number and its text.
using PictureNumbers = QHash<QString, std::pair<int, QString>>;

void readElementBody(const pugi::xml_node& n, ProjectElement& e, PicturePool& pool, DocumentTexts& shared,
                     PictureNumbers& numbers)
{
    qsizetype children = 0;
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        ++children;
    e.properties.reserve(children);
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
        if (nameIs(c, "p")) {
            // Both attributes in one pass, the first of each name counting.
            pugi::xml_attribute name, pic;
            for (pugi::xml_attribute a = c.first_attribute(); a; a = a.next_attribute()) {
                if (!name && sameName(a.name(), "n"))
                    name = a;
                else if (!pic && sameName(a.name(), "pic"))
                    pic = a;
            }
            QString propertyName = shared.names(name.value());
            if (propertyName.isEmpty())
                continue;
            ProjectProperty& p = e.properties.emplaceBack();
            p.name = std::move(propertyName);
            p.value = shared.values(c.text().get());
            if (pictureFlag(pic)) {
                auto known = numbers.constFind(p.value);
                if (known == numbers.constEnd()) {
                    const QString entry = p.value.trimmed();
                    const int number = entry.isEmpty() ? -1 : pool.addReference(entry);
                    known = numbers.insert(p.value, {number, number < 0 ? QString() : QString::number(number)});
                }
                p.picture = known->first;
                p.value = known->second;
            }
        } else if (nameIs(c, "font")) {
            ProjectFont f;
            if (hasAttr(c, "n"))
                f.member = attr(c, "n").trimmed();
            f.name = attr(c, "name");
            bool ok = false;
            const double size = attr(c, "size").toDouble(&ok);
            if (ok && size > 0 && size < 2000)
                f.size = size;
            f.bold = parseBool(attr(c, "bold"), false);
            f.italic = parseBool(attr(c, "italic"), false);
            f.underline = parseBool(attr(c, "underline"), false);
            f.strikethru = parseBool(attr(c, "strike"), false);
            f.charset = parseInt(attr(c, "charset"), 0);
            if (!f.member.isEmpty())
                e.fonts.append(f);
        } else if (nameIs(c, "linkitem")) {
            e.linkItem = text(c).trimmed();
        }
    }
}

QString programSheetName(const QSet<QString>& taken)
{
    for (int n = 1;; ++n) {
        const QString name = GetResString(196) + QString::number(n);
        if (!taken.contains(name))
            return name;
    }
}

} // namespace

namespace ProjectReader {

bool isValidSheetName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('|')) && !name.front().isDigit() &&
           name != QLatin1String("root");
}

Result fromXml(const QByteArray& xml, const Limits& limits, ProjectDocument& out)
{
    Result r;
    out = ProjectDocument();
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed =
        doc.load_buffer(xml.constData(), size_t(xml.size()), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        r.detail = QStringLiteral("The project document is not well-formed XML: %1 (at byte %2).")
                       .arg(utf8(parsed.description()))
                       .arg(qint64(parsed.offset));
        return r;
    }
    const pugi::xml_node root = doc.document_element();
    if (!nameIs(root, "project")) {
        r.detail = QStringLiteral("The file holds no project document.");
        return r;
    }
    if (hasAttr(root, "format")) {
        const int format = parseInt(attr(root, "format"), -1);
        if (format < 1) {
            r.detail = QStringLiteral("The project document has an unknown format.");
            return r;
        }
        if (format > kProjectFormat) {
            r.detail = QStringLiteral("The project was saved by a newer version of the program "
                                      "(format %1; this version reads up to format %2).")
                           .arg(format)
                           .arg(kProjectFormat);
            return r;
        }
        out.format = format;
    }

    readSettings(root, out.settings);

    if (const pugi::xml_node lc = child(root, "layersconfig"))
        for (pugi::xml_node l = lc.first_child(); l; l = l.next_sibling())
            if (nameIs(l, "layer")) {
                const QString key = attr(l, "key").trimmed();
                if (!key.isEmpty())
                    out.layers.append({key, parseBool(attr(l, "visible"), true)});
            }

    const int maxSheets = limits.maxSheets;
    DocumentTexts shared;
    PictureNumbers pictureNumbers;
    QSet<int> ids;
    QSet<QString> names;
    const pugi::xml_node sheets = child(root, "sheets");
    for (pugi::xml_node sn = sheets.first_child(); sn; sn = sn.next_sibling()) {
        if (!nameIs(sn, "sheet"))
            continue;
        ProjectSheet s;
        s.id = parseInt(attr(sn, "id"), 0);
        s.nome = attr(sn, "nome");
        if (s.id < 1) {
            r.problems << QStringLiteral("Sheet \"%1\" has no valid id and was not loaded.").arg(s.nome);
            continue;
        }
        if (s.id > maxSheets) {
            r.sheetsBeyondLimit = true;
            continue;
        }
        if (ids.contains(s.id)) {
            r.problems << QStringLiteral("Sheet \"%1\" repeats the id %2 and was not loaded.")
                              .arg(s.nome)
                              .arg(s.id);
            continue;
        }
        if (!isValidSheetName(s.nome) || names.contains(s.nome)) {
            const QString renamed = programSheetName(names);
            r.problems << QStringLiteral("Sheet \"%1\" was renamed \"%2\".").arg(s.nome, renamed);
            if (out.settings.homeSheet == s.nome && !names.contains(s.nome))
                out.settings.homeSheet = renamed;
            s.nome = renamed;
        }
        ids.insert(s.id);
        names.insert(s.nome);

        if (const pugi::xml_node bg = child(sn, "background")) {
            if (hasAttr(bg, "backcolor"))
                s.background.backColor = ProjectValues::parseUInt(attr(bg, "backcolor"), 0);
            const QString pic = attr(bg, "picture").trimmed();
            if (!pic.isEmpty())
                s.background.picture = out.pictures.addReference(pic);
        }

        QSet<QString> taken; // folded array name + index
        s.elements.reserve(qsizetype(std::distance(sn.children().begin(), sn.children().end())));
        for (pugi::xml_node en = sn.first_child(); en; en = en.next_sibling()) {
            if (!nameIs(en, "element"))
                continue;
            ProjectElement e;
            e.kind = shared.names(attribute(en, "kind").value());
            e.name = shared.names(attribute(en, "name").value());
            e.index = parseInt(shared.values(attribute(en, "index").value()), 0);
            e.layer = parseInt(shared.values(attribute(en, "layer").value()), 0);
            const int max = limits.maxIndex ? limits.maxIndex(e.kind, e.name)
                                            : (e.kind.isEmpty() || e.name.isEmpty() ? 0
                                                                                     : kAnyKindMaximum);
            if (max <= 0) {
                r.problems << QStringLiteral("Sheet \"%1\": an element of the unknown kind \"%2\" "
                                             "(%3) was not loaded.")
                                  .arg(s.nome, e.kind, e.name);
                continue;
            }
            const QString key = e.name.toCaseFolded() + QString::number(e.index);
            if (e.index < 1 || e.index > max || taken.contains(key)) {
                r.elementsBeyondLimit = true;
                continue;
            }
            taken.insert(key);
            readElementBody(en, e, out.pictures, shared, pictureNumbers);
            s.elements.append(std::move(e));
        }
        out.sheets.append(std::move(s));
    }

    if (out.sheets.isEmpty()) {
        r.detail = QStringLiteral("The project holds no sheet that can be loaded.");
        out = ProjectDocument();
        return r;
    }
    r.ok = true;
    return r;
}

} // namespace ProjectReader
