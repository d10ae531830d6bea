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
    XmlOut() { m_out.reserve(1 << 20); }

    void open(const char* name)
    {
        closeStart();
        indent();
        m_out += '<';
        m_out += name;
        m_startOpen = true;
        m_stack.push_back(name);
        m_hasChildren.push_back(false);
        if (m_hasChildren.size() > 1)
            m_hasChildren[m_hasChildren.size() - 2] = true;
    }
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
        if (m_startOpen) {
            m_out += "/>\n";
            m_startOpen = false;
        } else {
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
    void escape(const QByteArray& s, bool inAttribute)
    {
        for (const char ch : s) {
            const unsigned char c = static_cast<unsigned char>(ch);
            switch (c) {
            case '&':
                m_out += "&amp;";
                break;
            case '<':
                m_out += "&lt;";
                break;
            case '>':
                m_out += "&gt;";
                break;
            case '"':
                if (inAttribute)
                    m_out += "&quot;";
                else
                    m_out += ch;
                break;
            case '\r':
                m_out += "&#13;";
                break;
            case '\n':
                if (inAttribute)
                    m_out += "&#10;";
                else
                    m_out += ch;
                break;
            case '\t':
                if (inAttribute)
                    m_out += "&#9;";
                else
                    m_out += ch;
                break;
            default:
                if (c < 0x20) {
                    m_out += "&#";
                    m_out += QByteArray::number(int(c));
                    m_out += ';';
                } else {
                    m_out += ch;
                }
            }
        }
    }

    QByteArray m_out;
    std::vector<const char*> m_stack;
    std::vector<bool> m_hasChildren;
    bool m_startOpen = false;
};

QString pictureRef(const ProjectDocument& doc, int n)
{
    const PicturePool::Entry* e = doc.pictures.at(n);
    if (!e || !e->loaded)
        return {};
    return ProjectWriter::pictureEntryName(n, e->bytes);
}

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
    x.element("functions", f.join(QLatin1Char(',')));
}

void writeElement(XmlOut& x, const ProjectDocument& doc, const ProjectElement& e)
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
            const QString ref = pictureRef(doc, p.picture);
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
    if (e.linkItem)
        x.element("linkitem", *e.linkItem);
    x.close();
}

} // namespace

namespace ProjectWriter {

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
    return QStringLiteral("pictures/p%1.%2").arg(n + 1, 4, 10, QLatin1Char('0')).arg(ext);
}

QByteArray toXml(const ProjectDocument& doc, const QString& writerVersion)
{
    XmlOut x;
    QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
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
        const QString ref = pictureRef(doc, s.background.picture);
        if (!ref.isEmpty())
            x.attr("picture", ref);
        x.close();
        for (const ProjectElement& e : s.elements)
            writeElement(x, doc, e);
        x.close();
    }
    x.close();
    x.close();
    return head + x.take();
}

} // namespace ProjectWriter
