/*
 * Builds the whole project document in memory as indented UTF-8 XML and works out the entry names
 * under which its pictures are referred to. toXml first turns the picture pool into a list of
 * names, then sends settings, layers, sheets with their elements, and camera displays through one
 * XmlOut, which collects the bytes until take hands them over. Properties and backgrounds hold
 * pool indexes, which are replaced by entry names on the way out. Every open must be matched by
 * one close or textAndClose, because the writer's stack supplies the end tags.
 */
#include "project/ProjectWriter.h"

#include "project/ProjectValues.h"

#include <QBuffer>
#include <QImageReader>

namespace {

// A small streaming XML writer: the document is large (thousands of
// properties) and needs exact control of the escapes.
class XmlOut
{
public:
    XmlOut()
    {
        // Reserves 1 MiB at the start, so the buffer is not regrown again and again while small
        // pieces are appended.
        m_out.reserve(1 << 20);
        m_out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    }

    // Leaves the start tag unfinished so that attributes can follow; the next open, close or
    // textAndClose ends it. The stack keeps the pointer and not a copy, so name must outlive the
    // element, as a string literal does.
    void open(const char* name)
    {
        closeStart();
        indent();
        m_out += '<';
        m_out += name;
        m_startOpen = true;
        m_stack.push_back(name);
        m_hasChildren.push_back(false);
        // The new element is already on the stack, so its parent is the entry before the last; the
        // root has none.
        if (m_hasChildren.size() > 1)
            m_hasChildren[m_hasChildren.size() - 2] = true;
    }
    // Writes straight into the unfinished start tag, so it must be called before any child or text
    // of the element.
    void attr(const char* name, const QString& value)
    {
        m_out += ' ';
        m_out += name;
        m_out += "=\"";
        escape(value.toUtf8(), true);
        m_out += '"';
    }
    void attr(const char* name, qint64 value) { attr(name, QString::number(value)); }
    // Text content of the element just opened; closes it.
    void textAndClose(const QString& text)
    {
        // No line break or indent goes between the tags and the text, since a reader would take it
        // as part of the value.
        m_out += '>';
        m_startOpen = false;
        escape(text.toUtf8(), false);
        m_out += "</";
        m_out += m_stack.back();
        m_out += ">\n";
        pop();
    }
    void close()
    {
        // A start tag still unfinished means there is no content, so the element collapses to the
        // short form, as in <background/>.
        if (m_startOpen) {
            m_out += "/>\n";
            m_startOpen = false;
        } else {
            // The element is still on the stack here, hence one level less, to line the end tag up
            // with its start tag.
            if (m_hasChildren.back())
                indentFor(int(m_stack.size()) - 1);
            m_out += "</";
            m_out += m_stack.back();
            m_out += ">\n";
        }
        pop();
    }
    void element(const char* name, const QString& text)
    {
        open(name);
        textAndClose(text);
    }
    // Moves the buffer out, so this must be the last call on the writer.
    QByteArray take() { return std::move(m_out); }

private:
    void closeStart()
    {
        if (m_startOpen) {
            m_out += ">\n";
            m_startOpen = false;
        }
    }
    void indent() { indentFor(int(m_stack.size())); }
    void indentFor(int depth) { m_out.append(depth * 2, ' '); }
    void pop()
    {
        m_stack.pop_back();
        m_hasChildren.pop_back();
    }
    // Appends s with the characters that need it escaped; runs of plain
    // characters go in whole.
    void escape(const QByteArray& s, bool inAttribute)
    {
        const char* p = s.constData();
        const char* const end = p + s.size();
        const char* run = p;
        for (; p < end; ++p) {
            // Bytes of multi-byte UTF-8 characters are 0x80 or more. As a signed char they would
            // be negative and be taken for control characters.
            const unsigned char c = static_cast<unsigned char>(*p);
            if (c >= 0x20 && c != '&' && c != '<' && c != '>' && c != '"')
                continue;
            // Quotes, line feeds and tabs may stand as they are in text. A carriage return is
            // still escaped there, because an XML parser would turn it into a line feed.
            if (!inAttribute && (c == '"' || c == '\n' || c == '\t'))
                continue;
            // Flushes the plain run before the special character and restarts just after it: for
            // a<b this appends a, then &lt;, and leaves b for the next flush.
            m_out.append(run, p - run);
            run = p + 1;
            switch (c) {
            case '&':
                m_out.append("&amp;", 5);
                break;
            case '<':
                m_out.append("&lt;", 4);
                break;
            case '>':
                m_out.append("&gt;", 4);
                break;
            case '"':
                m_out.append("&quot;", 6);
                break;
            default: {
                // Control characters, and in attributes line breaks and
                // tabs, which the parser would otherwise fold into blanks.
                char ref[8];
                // The longest result is five characters, such as &#31;, so it fits in ref with its
                // terminator.
                const int n = qsnprintf(ref, sizeof ref, "&#%d;", int(c));
                m_out.append(ref, n);
            }
            }
        }
        // Appends what follows the last escaped character, or the whole string if nothing needed
        // escaping.
        m_out.append(run, p - run);
    }

    QByteArray m_out;
    std::vector<const char*> m_stack;
    std::vector<bool> m_hasChildren;
    bool m_startOpen = false;
};

// The entry names of the pool's pictures, worked out once per document.
struct PictureNames
{
    QStringList names;
    // An index outside the list, negative ones included, gives an empty name, which callers treat
    // as no picture.
    QString operator()(int n) const { return n >= 0 && n < names.size() ? names[n] : QString(); }
};

// The element names belong to the file format: the reader passes over names it does not know, so a
// renamed setting would fall back to its default.
void writeSettings(XmlOut& x, const ProjectSettings& s)
{
    using ProjectValues::boolText;
    x.element("nomeprj", s.nomeprj);
    x.element("FOGLIODEFAULT", s.homeSheet);
    x.element("projectid", s.projectId);
    x.element("projecttype", QString::number(s.projectType));
    x.open("workarea");
    x.attr("w", s.workAreaW);
    x.attr("h", s.workAreaH);
    x.attr("mode", s.workAreaMode);
    x.close();
    x.element("comm", boolText(s.commEnabled));
    x.element("tipomedia", QString::number(s.tipoMedia));
    x.element("beeponalarm", QString::number(s.beepOnAlarm));
    x.element("TO_WAIT", QString::number(s.faultWait));
    x.element("fullscreen", boolText(s.fullScreen));
    x.element("designpwd", s.designPassword);
    QStringList f;
    for (int v : s.functions)
        f << QString::number(v);
    // The order of the numbers is kept: 1, 0, 3 is written as 1,0,3. An empty list gives an
    // element with empty text.
    x.element("functions", f.join(QLatin1Char(',')));
}

void writeElement(XmlOut& x, const PictureNames& pictureRef, const ProjectElement& e)
{
    x.open("element");
    x.attr("kind", e.kind);
    x.attr("name", e.name);
    x.attr("index", e.index);
    x.attr("layer", e.layer);
    for (const ProjectProperty& p : e.properties) {
        x.open("p");
        x.attr("n", p.name);
        if (p.isPicture()) {
            const QString ref = pictureRef(p.picture);
            // The pic mark tells an entry name from ordinary text. It has to come before
            // textAndClose, which ends the start tag. A picture without a name leaves an empty,
            // unmarked property.
            if (!ref.isEmpty())
                x.attr("pic", 1);
            x.textAndClose(ref);
        } else {
            x.textAndClose(p.value);
        }
    }
    for (const ProjectFont& f : e.fonts) {
        x.open("font");
        x.attr("n", f.member);
        x.attr("name", f.name);
        x.attr("size", ProjectValues::numberText(f.size));
        x.attr("bold", ProjectValues::boolText(f.bold));
        x.attr("italic", ProjectValues::boolText(f.italic));
        x.attr("underline", ProjectValues::boolText(f.underline));
        x.attr("strike", ProjectValues::boolText(f.strikethru));
        x.attr("charset", f.charset);
        x.close();
    }
    // An unset link writes no element, while one set to an empty text writes an empty element, so
    // the two stay distinct.
    if (e.linkItem)
        x.element("linkitem", *e.linkItem);
    x.close();
}

} // namespace

namespace ProjectWriter {

// The extension comes from the picture's bytes, not from any stored name; data that no installed
// image reader recognises gets "bin".
QString pictureEntryName(int n, const QByteArray& bytes)
{
    QBuffer buf;
    buf.setData(bytes);
    buf.open(QIODevice::ReadOnly);
    QString ext = QString::fromLatin1(QImageReader::imageFormat(&buf)).toLower();
    if (ext == QLatin1String("jpeg"))
        ext = QStringLiteral("jpg");
    if (ext.isEmpty())
        ext = QStringLiteral("bin");
    // Numbers start at 1 and are padded to at least four digits: a PNG at n = 0 becomes
    // pictures/p0001.png, and n = 9999 gives p10000.
    return QStringLiteral("pictures/p%1.%2").arg(n + 1, 4, 10, QLatin1Char('0')).arg(ext);
}

QStringList pictureEntryNames(const PicturePool& pool)
{
    QStringList names;
    for (int n = 0; n < pool.count(); ++n) {
        const PicturePool::Entry* e = pool.at(n);
        // A picture that is not loaded still takes a place in the list, so that position n always
        // matches pool index n.
        names << (e->loaded ? pictureEntryName(n, e->bytes) : QString());
    }
    return names;
}

QByteArray toXml(const ProjectDocument& doc, const QString& writerVersion)
{
    // Done once up front, since finding each name means examining the picture's data, and several
    // properties may refer to the same picture.
    const PictureNames pictureRef{pictureEntryNames(doc.pictures)};
    XmlOut x;
    x.open("project");
    x.attr("format", kProjectFormat);
    x.attr("writer", QStringLiteral("Custovar10"));
    if (!writerVersion.isEmpty())
        x.attr("version", writerVersion);
    writeSettings(x, doc.settings);
    x.open("layersconfig");
    for (const ProjectLayer& l : doc.layers) {
        x.open("layer");
        x.attr("key", l.key);
        x.attr("visible", ProjectValues::boolText(l.visible));
        x.close();
    }
    x.close();
    x.open("sheets");
    for (const ProjectSheet& s : doc.sheets) {
        x.open("sheet");
        x.attr("id", s.id);
        x.attr("nome", s.nome);
        x.open("background");
        if (s.background.backColor)
            x.attr("backcolor", qint64(*s.background.backColor));
        // The background element is written even when it has neither colour nor picture; only its
        // attributes are optional.
        const QString ref = pictureRef(s.background.picture);
        if (!ref.isEmpty())
            x.attr("picture", ref);
        x.close();
        for (const ProjectElement& e : s.elements)
            writeElement(x, pictureRef, e);
        x.close();
    }
    x.close();
    // Unlike layers and sheets, this section is left out altogether when it would be empty.
    if (!doc.cameraDisplays.isEmpty()) {
        x.open("cameradisplays");
        for (const CameraDisplay& d : doc.cameraDisplays) {
            using ProjectValues::boolText;
            x.open("display");
            x.attr("host", d.host);
            x.attr("pwd", d.password);
            x.attr("labelcolor", qint64(d.labelColor));
            x.attr("showsize", boolText(d.showSize));
            x.attr("showdate", boolText(d.showDate));
            x.attr("showcommands", boolText(d.showCommands));
            x.attr("interval", d.interval);
            x.attr("picturesize", d.pictureSize);
            x.close();
        }
        x.close();
    }
    x.close();
    return x.take();
}

} // namespace ProjectWriter
