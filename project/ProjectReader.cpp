#include "project/ProjectReader.h"

#include "app/Limits.h"
#include "app/Texts.h"
#include "kinds/ElementKinds.h"
#include "project/DocumentSkim.h"
#include "project/ProjectProperties.h"
#include "project/ProjectValues.h"

#include <QSet>
#include <algorithm>
#include <charconv>
#include <cstring>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace {

using ProjectValues::parseBool;
using ProjectValues::parseInt;

constexpr int kAnyKindMaximum = 100000;
constexpr qsizetype kMostProblems = 100;

QString utf8(const char* s)
{
    return QString::fromUtf8(s);
}

// The first bound characters of a text, a pair of surrogates not cut in two.
QString cutTo(const QString& text, int bound)
{
    if (text.size() <= bound)
        return text;
    return text.left(bound > 0 && text.at(bound - 1).isHighSurrogate() ? bound - 1 : bound);
}

// A text of the document of n bytes to at most bound characters: a longer
// one is converted no further than its first bound + 1 characters need
// (over says it was longer).
QString boundedText(const char* s, size_t n, int bound, bool* over = nullptr)
{
    if (n <= size_t(bound))
        return QString::fromUtf8(s, qsizetype(n));
    // A character takes at most three bytes per UTF-16 unit.
    const QString head = QString::fromUtf8(s, qsizetype(std::min(n, 3 * size_t(bound) + 3)));
    if (over)
        *over = head.size() > bound;
    return cutTo(head, bound);
}

// A value read as a number or a flag, whatever its length.
QString valueText(const char* s)
{
    return boundedText(s, std::strlen(s), TextBounds::Value);
}

// A name as a line of the report quotes it: one past its bound by its
// first characters only.
QString quoted(const QString& name, int bound)
{
    return name.size() > bound ? cutTo(name, bound) + QChar(0x2026) : name;
}

// Names without regard to the letter case of ASCII letters: the names looked
// for are ASCII, and no other byte folds to one.
[[gnu::always_inline]] inline bool sameName(const char* a, const char* b)
{
    for (;; ++a, ++b) {
        const uchar x = uchar(*a), y = uchar(*b);
        if ((x >= 'A' && x <= 'Z' ? x + 32 : x) != (y >= 'A' && y <= 'Z' ? y + 32 : y))
            return false;
        if (x == 0)
            return true;
    }
}

// The first bytes of a against a literal name, unrolled: a mismatch (the
// end of a name ended by a NUL is one) stops it before it reads past.
template <size_t N> bool startsAs(const char* a, const char (&name)[N])
{
    for (size_t i = 0; i + 1 < N; ++i) {
        const uchar x = uchar(a[i]);
        if ((x >= 'A' && x <= 'Z' ? x + 32 : x) != uchar(name[i]))
            return false;
    }
    return true;
}

// sameName against a literal: a name ended by a NUL, or one given by its
// bytes and length.
template <size_t N> bool sameNameAs(const char* a, const char (&name)[N])
{
    return startsAs(a, name) && a[N - 1] == 0;
}
template <size_t N> bool sameNameAs(const char* a, size_t length, const char (&name)[N])
{
    return length == N - 1 && startsAs(a, name);
}

// The values of the first attribute of each name, in one pass over the
// attributes; nullptr stays for a name that is missing.
template <size_t... N>
[[gnu::always_inline]] inline void firstAttributes(const pugi::xml_node& n,
                                                   const char* (&values)[sizeof...(N)],
                                                   const char (&... names)[N])
{
    for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute()) {
        const char* name = a.name();
        size_t i = 0;
        // The names in order, up to the first that matches and is still open.
        (void)((!values[i] && sameNameAs(name, names) ? (values[i] = a.value(), true)
                                                      : (++i, false)) ||
               ...);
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

bool hasAttr(const pugi::xml_node& n, const char* name)
{
    return bool(attribute(n, name));
}

// The text of an element, character data only, untrimmed.
QString text(const pugi::xml_node& n)
{
    return utf8(n.text().get());
}

using Problem = std::function<void(const QString& line)>;

// A setting: the trimmed text of the child, or nothing when it is missing.
// One longer than a value may be is left out and told.
bool setting(const pugi::xml_node& root, const char* name, QString& out, const Problem& problem,
             int bound = TextBounds::Value)
{
    const pugi::xml_node c = child(root, name);
    if (!c)
        return false;
    const QString t = text(c).trimmed();
    if (t.size() > bound) {
        problem(GetResString(3392).arg(QLatin1String(name)).arg(bound));
        return false;
    }
    out = t;
    return true;
}

int intSetting(const pugi::xml_node& root, const char* name, int def, const Problem& problem)
{
    QString t;
    return setting(root, name, t, problem) ? parseInt(t, def) : def;
}

bool boolSetting(const pugi::xml_node& root, const char* name, bool def, const Problem& problem)
{
    QString t;
    return setting(root, name, t, problem) ? parseBool(t, def) : def;
}

// A work-area side in pixels; nonsense falls back to the default.
int areaSide(const QString& t, int def)
{
    const int v = parseInt(t, def);
    return v >= 16 && v <= ProjectSettings::MaxAreaSide ? v : def;
}

void readSettings(const pugi::xml_node& root, ProjectSettings& s, const Problem& problem)
{
    // The project's name as it stands, cut to its bound; a home sheet
    // longer than a sheet's name names none (read on, a sheet renamed
    // for its long name takes it along).
    if (const pugi::xml_node c = child(root, "nomeprj")) {
        s.nomeprj = text(c);
        if (s.nomeprj.size() > TextBounds::ProjectName) {
            s.nomeprj = cutTo(s.nomeprj, TextBounds::ProjectName);
            problem(GetResString(3391).arg(TextBounds::ProjectName));
        }
    }
    if (const pugi::xml_node c = child(root, "FOGLIODEFAULT"))
        s.homeSheet = text(c).trimmed();
    QString t;
    setting(root, "projectid", s.projectId, problem);
    s.projectType = intSetting(root, "projecttype", 0, problem) == 1 ? 1 : 0;
    if (const pugi::xml_node w = child(root, "workarea")) {
        s.workAreaW = areaSide(attr(w, "w"), s.workAreaW);
        s.workAreaH = areaSide(attr(w, "h"), s.workAreaH);
        s.workAreaMode = parseInt(attr(w, "mode"), s.workAreaMode);
    }
    s.commEnabled = boolSetting(root, "comm", true, problem);
    s.tipoMedia = intSetting(root, "tipomedia", s.tipoMedia, problem);
    s.beepOnAlarm = intSetting(root, "beeponalarm", 0, problem);
    s.faultWait = intSetting(root, "TO_WAIT", 120, problem);
    s.fullScreen = boolSetting(root, "fullscreen", false, problem);
    setting(root, "designpwd", s.designPassword, problem);
    if (setting(root, "functions", t, problem)) {
        const QStringList parts = t.split(QLatin1Char(','));
        for (int i = 0; i < parts.size() && i < int(s.functions.size()); ++i)
            s.functions[size_t(i)] = parseInt(parts[i], 0);
    }
}

// The short texts of a document repeat (member names, small numbers): each
// is made once and the copies share it. A small open-addressing table: the
// texts of one document are a few hundred, looked up a hundred thousand
// times, so a lookup reads the text in a few whole words that together cover
// every byte once its length is known; the same words give the hash and
// decide equality.
class SharedTexts
{
public:
    // trim: the texts are kept without their surrounding white space.
    explicit SharedTexts(bool trim) : m_slots(1024), m_trim(trim) {}

    // Inlined where it is used: a lookup that finds its text is a few
    // instructions, and nearly all of them do.
    [[gnu::always_inline]] QString operator()(const char* s)
    {
        return (*this)(s, std::strlen(s));
    }
    // A text of n bytes; a long one, not shared, to at most bound characters
    // (over says it was longer).
    [[gnu::always_inline]] QString operator()(const char* s, size_t n,
                                              int bound = TextBounds::Value, bool* over = nullptr)
    {
        if (n > kLongest)
            return made(s, n, bound, over);
        const Key k = keyOf(s, n);
        const quint64 h = hashOf(k);
        const size_t mask = m_slots.size() - 1;
        for (size_t i = size_t(h) & mask;; i = (i + 1) & mask) {
            const Slot& slot = m_slots[i];
            if (slot.key == k && slot.used)
                return slot.text;
            if (!slot.used)
                return add(i, h, k, s);
        }
    }

private:
    static constexpr size_t kLongest = 32;
    // A document of many distinct short texts (a million indexes) shares
    // the first ones only: the table stays small whatever the document.
    static constexpr size_t kMostTexts = size_t(1) << 16;

    struct Key;
    [[gnu::noinline]] QString add(size_t i, quint64 h, const Key& k, const char* s);

    // The length and up to four words: 17 to 32 bytes are the first two and
    // the last two words, 8 to 16 the first and the last, 4 to 7 the first
    // and the last four bytes, fewer the first, middle and last byte.
    struct Key
    {
        quint64 length = 0;
        quint64 w[4] = {};
        [[gnu::always_inline]] bool operator==(const Key& o) const
        {
            return ((length ^ o.length) | (w[0] ^ o.w[0]) | (w[1] ^ o.w[1]) | (w[2] ^ o.w[2]) |
                    (w[3] ^ o.w[3])) == 0;
        }
    };

    static quint64 load64(const char* p)
    {
        quint64 v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }
    static quint64 load32(const char* p)
    {
        quint32 v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }
    [[gnu::always_inline]] static Key keyOf(const char* s, size_t n)
    {
        Key k;
        k.length = n;
        if (n >= 8) {
            k.w[0] = load64(s);
            k.w[1] = load64(s + n - 8);
            if (n > 16) {
                k.w[2] = load64(s + 8);
                k.w[3] = load64(s + n - 16);
            }
        } else if (n >= 4) {
            k.w[0] = load32(s);
            k.w[1] = load32(s + n - 4);
        } else if (n > 0) {
            k.w[0] = quint64(uchar(s[0])) << 16 | quint64(uchar(s[n >> 1])) << 8 | uchar(s[n - 1]);
        }
        return k;
    }
    [[gnu::always_inline]] static quint64 mix(quint64 a, quint64 b)
    {
        const unsigned __int128 m =
            (unsigned __int128)(a ^ 0x9E3779B97F4A7C15ull) * (b ^ 0xD6E8FEB86659FD93ull);
        return quint64(m) ^ quint64(m >> 64);
    }
    [[gnu::always_inline]] static quint64 hashOf(const Key& k)
    {
        const quint64 h = mix(k.w[0], k.w[1] ^ k.length);
        return k.length > 16 ? mix(h ^ k.w[2], k.w[3]) : h;
    }

    QString made(const char* s, size_t n, int bound = TextBounds::Value,
                 bool* over = nullptr) const
    {
        const QString t = boundedText(s, n, bound, over);
        return m_trim ? t.trimmed() : t;
    }

    struct Slot
    {
        quint64 hash = 0;
        Key key;
        bool used = false;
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
            size_t i = size_t(o.hash) & mask;
            while (m_slots[i].used)
                i = (i + 1) & mask;
            m_slots[i] = std::move(o);
        }
    }

    std::vector<Slot> m_slots;
    size_t m_count = 0;
    bool m_trim = false;
};

QString SharedTexts::add(size_t i, quint64 h, const Key& k, const char* s)
{
    if (m_count >= kMostTexts)
        return made(s, size_t(k.length));
    Slot& slot = m_slots[i];
    slot.used = true;
    slot.hash = h;
    slot.key = k;
    slot.text = made(s, size_t(k.length));
    const QString text = slot.text;
    if (++m_count * 2 > m_slots.size())
        grow();
    return text;
}

// The two kinds of shared texts of a document.
struct DocumentTexts
{
    SharedTexts names{true};
    SharedTexts values{false};
};

// A flag as the writer writes it ("1", "0"), else read as any flag; an
// empty one is def.
bool flag(const char* v, bool def)
{
    if (v[0] == 0)
        return def;
    if ((v[0] == '1' || v[0] == '0') && v[1] == 0)
        return v[0] == '1';
    return parseBool(valueText(v), def);
}

// A font size: plain decimals ("8.25") are converted from the bytes, any
// other form as the text would be.
double fontSize(const char* v, bool* ok)
{
    const char* p = v;
    while (*p >= '0' && *p <= '9')
        ++p;
    bool plain = p != v;
    if (plain && *p == '.') {
        const char* fraction = ++p;
        while (*p >= '0' && *p <= '9')
            ++p;
        plain = p != fraction;
    }
    if (plain && *p == 0) {
        double d = 0;
        const auto [end, ec] = std::from_chars(v, p, d);
        if (ec == std::errc() && end == p) {
            *ok = true;
            return d;
        }
    }
    return valueText(v).toDouble(ok);
}

// The first value of each of an element's kind, name, index and layer in
// its start tag (checked already), each to its first kKept bytes.
struct StartTagValues
{
    DocumentSkim::Span value[4];
    char quote[4] = {};
    bool found[4] = {};
    // No value needs the parser's conversions (a reference, a tab, a line end).
    bool plain = true;
};

StartTagValues startTagValues(const char* tag, size_t size)
{
    StartTagValues v;
    DocumentSkim::forEachAttribute(tag, qsizetype(size), [&](DocumentSkim::Span name,
                                                             DocumentSkim::Span value) {
        const char* n = tag + name.begin;
        const size_t length = size_t(name.size());
        const int k = sameNameAs(n, length, "kind")    ? 0
                      : sameNameAs(n, length, "name")  ? 1
                      : sameNameAs(n, length, "index") ? 2
                      : sameNameAs(n, length, "layer") ? 3
                                                       : -1;
        if (k < 0 || v.found[k])
            return true;
        v.found[k] = true;
        v.quote[k] = tag[value.begin - 1];
        value.end = std::min(value.end, value.begin + DocumentSkim::kKept);
        v.value[k] = value;
        for (qsizetype i = value.begin; i < value.end && v.plain; ++i) {
            const char c = tag[i];
            v.plain = c != '&' && c != '\t' && c != '\r' && c != '\n';
        }
        return !(v.found[0] && v.found[1] && v.found[2] && v.found[3]);
    });
    return v;
}

// Plain values as they stand, copied into buffer, each ended by a NUL.
void plainElementAttributes(const char* tag, const StartTagValues& v, std::string& buffer,
                            const char* (&values)[4])
{
    size_t offsets[4] = {};
    buffer.clear();
    for (int k = 0; k < 4; ++k)
        if (v.found[k]) {
            offsets[k] = buffer.size();
            buffer.append(tag + v.value[k].begin, size_t(v.value[k].size()));
            buffer.push_back('\0');
        }
    for (int k = 0; k < 4; ++k)
        if (v.found[k])
            values[k] = buffer.data() + offsets[k];
}

// The four values as a closed tag of their own, to be parsed: nothing else
// of the start tag is copied (it may be mostly blanks or other values).
void closedTagOf(const char* tag, const StartTagValues& v, std::string& out)
{
    static const char* const names[4] = {"kind", "name", "index", "layer"};
    out.assign("<e");
    for (int k = 0; k < 4; ++k)
        if (v.found[k]) {
            out += ' ';
            out += names[k];
            out += '=';
            out += v.quote[k];
            out.append(tag + v.value[k].begin, size_t(v.value[k].size()));
            out += v.quote[k];
        }
    out += "/>";
}

// The pictures the properties name, by the entry text as it stands: the
// pool's number and its text.
using PictureNumbers = QHash<QString, std::pair<int, QString>>;

// What the elements of one document share while they are read.
struct BodyReading
{
    PicturePool& pool;
    const ProjectReader::PictureNamed& named;
    DocumentTexts shared;
    PictureNumbers numbers;
    QHash<QString, QString> foldedNames; // array names, letter case folded
    // The members of the element read last whose text was past its bound:
    // cut (true) or left out.
    QVector<std::pair<QString, bool>> overBound;

    // The pool's number of a picture named by its entry; a name met for
    // the first time is told.
    int reference(const QString& entry)
    {
        const int before = pool.count();
        const int number = pool.addReference(entry);
        if (pool.count() > before && named)
            named(entry);
        return number;
    }
};

bool isElement(const pugi::xml_node& n)
{
    return n.type() == pugi::node_element;
}

// No member's name is nearly this long; a longer one names none.
constexpr size_t kLongestName = 64;

void readFont(const pugi::xml_node& c, ProjectElement& e, BodyReading& reading)
{
    DocumentTexts& shared = reading.shared;
    const char* v[8] = {};
    firstAttributes(c, v, "n", "name", "size", "bold", "italic", "underline", "strike", "charset");
    const auto value = [&v](int i) { return v[i] ? v[i] : ""; };
    ProjectFont f;
    if (v[0]) {
        if (std::strlen(v[0]) > kLongestName)
            return;
        f.member = shared.names(v[0]);
    }
    bool over = false;
    f.name = shared.values(value(1), std::strlen(value(1)), TextBounds::Value, &over);
    if (over) {
        f.name.clear();
        reading.overBound.append({f.member, false});
    }
    bool ok = false;
    const double points = fontSize(value(2), &ok);
    if (ok && points > 0 && points < 2000)
        f.size = points;
    f.bold = flag(value(3), false);
    f.italic = flag(value(4), false);
    f.underline = flag(value(5), false);
    f.strikethru = flag(value(6), false);
    f.charset = parseInt(shared.values(value(7)), 0);
    if (!f.member.isEmpty())
        e.fonts.append(f);
}

// Kept apart from the document's loop: the inliner gives its helpers room
// here, where every property passes.
[[gnu::noinline]] void readElementBody(const pugi::xml_node& n, ProjectElement& e,
                                       BodyReading& reading)
{
    DocumentTexts& shared = reading.shared;
    qsizetype children = 0;
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        ++children;
    e.properties.reserve(children);
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
        // Text between the children has no name: the names decide first.
        const char* childName = c.name();
        if (sameNameAs(childName, "p") && isElement(c)) {
            const char* v[2] = {};
            firstAttributes(c, v, "n", "pic");
            const char* pic = v[1];
            if (v[0] && std::strlen(v[0]) > kLongestName)
                continue;
            QString propertyName = shared.names(v[0] ? v[0] : "");
            if (propertyName.isEmpty())
                continue;
            // A value within the shortest bound is within every one: only a
            // longer one looks its member's bound up.
            const char* raw = c.child_value();
            const size_t length = std::strlen(raw);
            const bool picture = pic && flag(pic, false);
            int bound = TextBounds::Value;
            if (length > size_t(TextBounds::Password) && !picture)
                bound = textBoundOf(propertyName);
            bool over = false;
            QString value = shared.values(raw, length, bound, &over);
            if (over) {
                const bool cut = !picture && textIsCut(propertyName);
                reading.overBound.append({propertyName, cut});
                if (!cut)
                    continue;
            }
            ProjectProperty& p =
                e.properties.emplaceBack(std::move(propertyName), std::move(value), -1);
            if (picture) {
                auto known = reading.numbers.constFind(p.value);
                if (known == reading.numbers.constEnd()) {
                    const QString entry = p.value.trimmed();
                    const int number = entry.isEmpty() ? -1 : reading.reference(entry);
                    known = reading.numbers.insert(
                        p.value, {number, number < 0 ? QString() : QString::number(number)});
                }
                p.picture = known->first;
                p.value = known->second;
            }
        } else if (sameNameAs(childName, "font") && isElement(c)) {
            readFont(c, e, reading);
        } else if (sameNameAs(childName, "linkitem") && isElement(c)) {
            const char* raw = c.text().get();
            bool over = false;
            const QString link = boundedText(raw, std::strlen(raw), TextBounds::Value, &over);
            if (over)
                reading.overBound.append({QStringLiteral("LinkItem"), false});
            else
                e.linkItem = link.trimmed();
        }
    }
}

// A frame button's style as format 1 stored it was one code above the one
// its style row names ("3D" was 1); a value the button kept at its default
// (no property) or one that is not a number is left alone.
void restyleFrameButtonsOfFormat1(ProjectDocument& doc)
{
    for (ProjectSheet& s : doc.sheets)
        for (ProjectElement& e : s.elements) {
            if (e.kind.compare(QLatin1String("SendOpen"), Qt::CaseInsensitive) != 0)
                continue;
            ProjectProperty* p = e.property(QStringLiteral("Appearance"));
            if (!p || p->isPicture())
                continue;
            bool ok = false;
            const int code = p->value.trimmed().toInt(&ok);
            if (ok && code >= 1)
                p->value = QString::number(code - 1);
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
    return !name.isEmpty() && name.size() <= TextBounds::SheetName &&
           !name.contains(QLatin1Char('|')) && !name.front().isDigit() &&
           name != QLatin1String("root");
}

Result fromXml(QByteArray xml, const Limits& limits, ProjectDocument& out,
               const PictureNamed& pictureNamed)
{
    Result r;
    out = ProjectDocument();
    auto broken = [&r, &out](const QString& what, qsizetype offset) {
        out = ProjectDocument();
        r.detail = QStringLiteral("The project document is not well-formed XML: %1 (at byte %2).")
                       .arg(what)
                       .arg(qint64(offset));
        return r;
    };
    // A piece parsed on its own: its offsets count from base.
    auto parseError = [&broken](const pugi::xml_parse_result& parsed, qsizetype base) {
        return broken(utf8(parsed.description()), base + qsizetype(parsed.offset));
    };
    // The document is built without the elements of its sheets: each is
    // built from its own bytes once its kind, index and place say it is
    // taken, so what a sheet cannot hold is never built. Every part is
    // parsed where it lies (the skeleton in its text, each element in the
    // document): the document is held once, whatever it holds.
    DocumentSkim::Skeleton skim = DocumentSkim::skeleton(xml);
    if (!skim.ok)
        return broken(QStringLiteral("Start-end tags mismatch"), skim.errorOffset);
    char* const bytes = xml.data();
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed =
        doc.load_buffer_inplace(skim.text.data(), size_t(skim.text.size()), pugi::parse_default,
                                pugi::encoding_utf8);
    if (!parsed)
        return broken(utf8(parsed.description()), skim.documentOffset(qsizetype(parsed.offset)));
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

    // Every part left out is told, up to a number a message can show; the
    // rest is counted.
    qsizetype untold = 0;
    const Problem problem = [&r, &untold](const QString& line) {
        if (r.problems.size() < kMostProblems)
            r.problems << line;
        else
            ++untold;
    };

    readSettings(root, out.settings, problem);

    if (const pugi::xml_node lc = child(root, "layersconfig"))
        for (pugi::xml_node l = lc.first_child(); l; l = l.next_sibling())
            if (nameIs(l, "layer")) {
                const QString key = attr(l, "key").trimmed();
                if (key.size() > TextBounds::LayerName)
                    problem(GetResString(3393)
                                .arg(TextBounds::LayerName)
                                .arg(quoted(key, TextBounds::LayerName)));
                else if (!key.isEmpty())
                    out.layers.append({key, parseBool(attr(l, "visible"), true)});
            }
    const int maxSheets = limits.maxSheets;
    BodyReading reading{out.pictures, pictureNamed, {}, {}, {}, {}};
    DocumentTexts& shared = reading.shared;
    QSet<int> ids;
    QSet<QString> names;
    const pugi::xml_node sheets = child(root, "sheets");
    qsizetype sheetCount = 0;
    for (pugi::xml_node sn = sheets.first_child(); sn; sn = sn.next_sibling())
        sheetCount += nameIs(sn, "sheet") ? 1 : 0;
    if (sheetCount != skim.sheets.size())
        return broken(QStringLiteral("Start-end tags mismatch"), 0);
    // A start tag tells an element's kind, index and layer: read from its
    // bytes, or parsed alone (closed) where a value needs the parser.
    std::string tag;
    pugi::xml_document tagDoc, elementDoc;
    qsizetype sheetNumber = -1;
    for (pugi::xml_node sn = sheets.first_child(); sn; sn = sn.next_sibling()) {
        if (!nameIs(sn, "sheet"))
            continue;
        const DocumentSkim::Span content = skim.sheets[++sheetNumber];
        ProjectSheet s;
        s.id = parseInt(attr(sn, "id"), 0);
        s.nome = attr(sn, "nome");
        const QString shown = quoted(s.nome, TextBounds::SheetName);
        if (s.id < 1) {
            problem(QStringLiteral("Sheet \"%1\" has no valid id and was not loaded.").arg(shown));
            continue;
        }
        if (s.id > maxSheets) {
            r.sheetsBeyondLimit = true;
            continue;
        }
        if (ids.contains(s.id)) {
            problem(QStringLiteral("Sheet \"%1\" repeats the id %2 and was not loaded.")
                        .arg(shown)
                        .arg(s.id));
            continue;
        }
        if (!isValidSheetName(s.nome) || names.contains(s.nome)) {
            const QString renamed = programSheetName(names);
            if (s.nome.size() > TextBounds::SheetName)
                problem(GetResString(3390).arg(shown).arg(TextBounds::SheetName).arg(renamed));
            else
                problem(QStringLiteral("Sheet \"%1\" was renamed \"%2\".").arg(s.nome, renamed));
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
            if (pic.size() > TextBounds::Value)
                problem(GetResString(3396)
                            .arg(QStringLiteral("picture"),
                                 ProjectProperties::pictureHolder(s.nome))
                            .arg(TextBounds::Value));
            else if (!pic.isEmpty())
                s.background.picture = reading.reference(pic);
        }

        QSet<QString> taken; // folded array name + index
        bool failed = false;
        qsizetype errorOffset = 0;
        const bool walked = DocumentSkim::forEachElement(
            xml, content,
            [&](DocumentSkim::Span startTag, DocumentSkim::Span whole) {
                const bool empty = startTag.end == whole.end;
                const char* v[4] = {};
                const char* tagBytes = bytes + startTag.begin;
                const StartTagValues found = startTagValues(tagBytes, size_t(startTag.size()));
                if (found.plain) {
                    plainElementAttributes(tagBytes, found, tag, v);
                } else {
                    closedTagOf(tagBytes, found, tag);
                    const pugi::xml_parse_result t = tagDoc.load_buffer_inplace(
                        tag.data(), tag.size(), pugi::parse_default, pugi::encoding_utf8);
                    if (!t) {
                        failed = true;
                        parseError(t, startTag.begin);
                        return false;
                    }
                    firstAttributes(tagDoc.document_element(), v, "kind", "name", "index", "layer");
                }
                const auto value = [&v](int i) { return v[i] ? v[i] : ""; };
                ProjectElement e;
                e.kind = shared.names(value(0));
                e.name = shared.names(value(1));
                e.index = parseInt(shared.values(value(2)), 0);
                e.layer = parseInt(shared.values(value(3)), 0);
                const int max = limits.maxIndex
                                    ? limits.maxIndex(e.kind, e.name)
                                    : (e.kind.isEmpty() || e.name.isEmpty() ? 0 : kAnyKindMaximum);
                if (max <= 0) {
                    problem(QStringLiteral("Sheet \"%1\": an element of the unknown kind "
                                           "\"%2\" (%3) was not loaded.")
                                .arg(s.nome, quoted(e.kind, int(kLongestName)),
                                     quoted(e.name, int(kLongestName))));
                    return true;
                }
                if (e.index < 1 || e.index > max) {
                    r.elementsBeyondLimit = true;
                    return true;
                }
                auto folded = reading.foldedNames.constFind(e.name);
                if (folded == reading.foldedNames.constEnd())
                    folded = reading.foldedNames.insert(e.name, e.name.toCaseFolded());
                const qsizetype before = taken.size();
                taken.insert(*folded + QString::number(e.index));
                if (taken.size() == before) {
                    r.elementsBeyondLimit = true;
                    return true;
                }
                // An element without content has no properties.
                if (!empty) {
                    const pugi::xml_parse_result b = elementDoc.load_buffer_inplace(
                        bytes + whole.begin, size_t(whole.size()), pugi::parse_default,
                        pugi::encoding_utf8);
                    if (!b) {
                        failed = true;
                        parseError(b, whole.begin);
                        return false;
                    }
                    reading.overBound.clear();
                    readElementBody(elementDoc.document_element(), e, reading);
                    for (const auto& [member, cut] : reading.overBound)
                        problem(GetResString(cut ? 3395 : 3396)
                                    .arg(member, ProjectProperties::pictureHolder(s.nome, e.name,
                                                                                  e.index))
                                    .arg(textBoundOf(member)));
                }
                s.elements.append(std::move(e));
                return true;
            },
            errorOffset);
        if (failed)
            return r;
        if (!walked)
            return broken(QStringLiteral("Start-end tags mismatch"), errorOffset);
        out.sheets.append(std::move(s));
    }

    if (const pugi::xml_node cd = child(root, "cameradisplays"))
        for (pugi::xml_node n = cd.first_child(); n; n = n.next_sibling()) {
            if (!nameIs(n, "display"))
                continue;
            CameraDisplay d;
            const CameraDisplay defaults;
            d.host = attr(n, "host");
            d.password = attr(n, "pwd");
            if (d.host.size() > TextBounds::Address || d.password.size() > TextBounds::Password) {
                problem(GetResString(3394).arg(quoted(d.host, TextBounds::Address)));
                continue;
            }
            d.labelColor = ProjectValues::parseUInt(attr(n, "labelcolor"), defaults.labelColor);
            d.showSize = parseBool(attr(n, "showsize"), defaults.showSize);
            d.showDate = parseBool(attr(n, "showdate"), defaults.showDate);
            d.showCommands = parseBool(attr(n, "showcommands"), defaults.showCommands);
            d.interval = parseInt(attr(n, "interval"), defaults.interval);
            d.pictureSize = parseInt(attr(n, "picturesize"), defaults.pictureSize);
            out.cameraDisplays.append(d);
        }

    // A home sheet past the bound of a name names no sheet.
    if (out.settings.homeSheet.size() > TextBounds::SheetName)
        out.settings.homeSheet.clear();
    if (untold > 0)
        r.problems << GetResString(3328).arg(untold);
    if (out.format < 2)
        restyleFrameButtonsOfFormat1(out);

    if (out.sheets.isEmpty()) {
        r.detail = QStringLiteral("The project holds no sheet that can be loaded.");
        out = ProjectDocument();
        return r;
    }
    r.ok = true;
    return r;
}

} // namespace ProjectReader
