/*
 * Reads plant, template and dragged-elements XML into gateways and objects, and writes dragged
 * elements back to XML. Size, syntax, root, format and element counts are checked first, and a
 * failure there refuses the whole document. After that, a bad gateway or object costs itself
 * alone: it becomes a problem line and reading goes on. Gateways are read in a first pass that
 * fills the id table, and objects look their gateway up in it during a second pass. The problem
 * lines are collected in the document, and reportText turns such a list into one message.
 */
#include "import/PlantDocuments.h"

#include "app/Texts.h"
#include "frameeditor/builder/MakeOpen.h"
#include "import/PlantKinds.h"
#include "platform/ShownText.h"
#include "skin/SkinXml.h"
#include "widgets/common/GatewayAddress.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <pugixml.hpp>
#include <sstream>

namespace PlantImport {

namespace {

constexpr int kFormat = 1;
constexpr int kMaxReportLines = 20;
constexpr int kMaxNamedLabel = 40;

const char* rootName(DocumentType type)
{
    switch (type) {
    case DocumentType::Dragged:
        return "DRAGGEDELEMENTS";
    case DocumentType::Template:
        return "TEMPLATE";
    case DocumentType::Plant:
        break;
    }
    return "PLANT";
}

int maxObjects(DocumentType type)
{
    return type == DocumentType::Plant ? kMaxPlantObjects : kMaxObjects;
}

QString attr(const pugi::xml_node& node, const char* name)
{
    QString v;
    SkinXml::attribute(node, name, v);
    return v.trimmed();
}

bool has(const pugi::xml_node& node, const char* name)
{
    // Tells an attribute that is present but blank from one that is missing, which the text from
    // attr does not show. In readGateway a blank host still counts as given and is then refused as
    // an address.
    QString v;
    return SkinXml::attribute(node, name, v);
}

// A name the windows show (a label, the document's name): read without its
// control characters.
QString nameAttr(const pugi::xml_node& node, const char* name)
{
    return ShownText::name(attr(node, name));
}

// A value as a report line names it: without control characters, cut short.
QString shownValue(const QString& value)
{
    // Cleaned first and cut afterwards, so removed characters do not use up the 40 that are shown.
    return ShownText::name(value).left(kMaxNamedLabel);
}

// A whole number of at most `digits` decimal digits and nothing else.
bool wholeNumber(const QString& text, int digits, int& out)
{
    // The digit limit also keeps toInt in range: callers ask for at most 9 digits, and 999999999
    // fits an int. Signs are refused, leading zeros are accepted ("007" gives 7), and out keeps
    // its old value on failure.
    static const QRegularExpression re(QStringLiteral("^[0-9]+$"));
    if (text.isEmpty() || text.size() > digits || !re.match(text).hasMatch())
        return false;
    out = text.toInt();
    return true;
}

QString text(int id, const QString& a)
{
    return GetResString(id).arg(a);
}
QString text(int id, const QString& a, const QString& b)
{
    // The two-argument arg fills both places in one pass, so a "%1" or "%2" inside a value from
    // the document is not replaced in turn.
    return GetResString(id).arg(a, b);
}

// -- gateways -------------------------------------------------------------------------------

QString gatewayName(const Gateway& g, int ordinal)
{
    return g.id.isEmpty() ? QString::number(ordinal)
                          : QLatin1Char('"') + shownValue(g.id) + QLatin1Char('"');
}

// A gateway element; false (with the report line) when it cannot be used.
bool readGateway(const pugi::xml_node& node, int ordinal, Gateway& g, QString& problem)
{
    g.id = attr(node, "id");
    g.label = nameAttr(node, "label").left(kMaxGatewayLabel);
    const QString name = gatewayName(g, ordinal);
    const bool byHost = has(node, "host");
    const bool bySystem = has(node, "systemaddress");
    // Equal means both or neither: a gateway is reached by exactly one of the two.
    if (byHost == bySystem) {
        problem = text(2916, name);
        return false;
    }
    if (byHost) {
        g.host = attr(node, "host");
        if (!GatewayAddress::isConnectableIPv4(g.host)) {
            problem = text(2912, name, shownValue(g.host));
            return false;
        }
        // A gateway is one host: never this network, a broadcast or a group.
        if (!GatewayAddress::isUnicastIPv4(g.host)) {
            problem = text(2772, name, shownValue(g.host));
            return false;
        }
    } else {
        const QString s = attr(node, "systemaddress");
        if (!wholeNumber(s, 6, g.systemAddress)) {
            problem = text(2915, name, shownValue(s));
            g.systemAddress = -1;
            return false;
        }
    }
    if (has(node, "port")) {
        g.port = attr(node, "port");
        int port = 0;
        // Five digits allow up to 99999, so the range still has to be tested.
        if (!wholeNumber(g.port, 5, port) || port < 1 || port > 65535) {
            problem = text(2913, name, shownValue(g.port));
            return false;
        }
        // Stored in plain form, so "00080" becomes "80". Without the attribute the port stays
        // empty, and placing then leaves the widget's port alone.
        g.port = QString::number(port);
    }
    int digits = 0;
    g.password = attr(node, "password");
    // The number itself is not used, only the check: the password stays text, so its leading zeros
    // survive. The report line names the gateway but not the value.
    if (!g.password.isEmpty() && !wholeNumber(g.password, 9, digits)) {
        problem = text(2914, name);
        return false;
    }
    return true;
}

// -- objects --------------------------------------------------------------------------------

bool readAddress(const QString& address, PlantObject& o)
{
    // The kind must be set before this is called, as it decides the form. Numeric forms are parsed
    // into their fields and the address is rebuilt from them, so "01.05" is kept as "1.5" and
    // equal addresses read alike.
    switch (o.kind->address) {
    case AddressForm::None:
        o.address.clear();
        return true;
    case AddressForm::Point: {
        const int dot = address.indexOf(QLatin1Char('.'));
        // Both halves are required and run from 0 to 15: "12.7" gives a 12 and pl 7, while "12"
        // and "16.0" are refused.
        if (dot < 0 || !wholeNumber(address.left(dot), 2, o.a) ||
            !wholeNumber(address.mid(dot + 1), 2, o.pl) || o.a > 15 || o.pl > 15)
            return false;
        o.address = QString::number(o.a) + QLatin1Char('.') + QString::number(o.pl);
        return true;
    }
    case AddressForm::Number:
        if (!wholeNumber(address, 6, o.number))
            return false;
        o.address = QString::number(o.number);
        return true;
    case AddressForm::Zone: {
        const int dot = address.indexOf(QLatin1Char('.'));
        // Without a dot the index is -1, and left(-1) returns the whole text, so "12" is zone 12
        // with no slave. "12.3" is zone 12 with slave 3; "0.3" and "12.0" are refused. Two digits
        // at most also suit the split into tens and units when the widget is configured.
        if (!wholeNumber(address.left(dot), 2, o.number) || o.number < 1)
            return false;
        o.slave = 0;
        if (dot >= 0 &&
            (!wholeNumber(address.mid(dot + 1), 1, o.slave) || o.slave < 1 || o.slave > 8))
            return false;
        o.address = QString::number(o.number);
        // Slave 0 stands for none and is not written, since ".0" would be refused on reading back.
        if (o.slave)
            o.address += QLatin1Char('.') + QString::number(o.slave);
        return true;
    }
    case AddressForm::Frame:
        // What a bus frame is made of, nothing else: these frames are sent as they stand.
        if (address.size() > kMaxFrameText || !isWellFormedFrameText(address))
            return false;
        o.address = address;
        return true;
    }
    return false;
}

bool readPosition(const pugi::xml_node& node, PlantObject& o)
{
    const bool hasX = has(node, "x"), hasY = has(node, "y");
    // No position at all is valid: positioned stays unset and the object is later laid out in
    // rows. One coordinate without the other refuses the object.
    if (!hasX && !hasY)
        return true;
    if (hasX != hasY || !wholeNumber(attr(node, "x"), 6, o.x) ||
        !wholeNumber(attr(node, "y"), 6, o.y) || o.x > kMaxPosition || o.y > kMaxPosition)
        return false;
    o.positioned = true;
    return true;
}

// Carries what the object pass needs. doc is a reference, so a Reader must not outlive its
// document, and gatewayIds must be complete before the first call of object.
struct Reader
{
    DocumentType type;
    PlantDocument& doc;
    QHash<QString, int> gatewayIds; // id -> index into doc.gateways

    void object(const pugi::xml_node& node, int ordinal)
    {
        PlantObject o;
        o.ordinal = ordinal;
        o.label = nameAttr(node, "label");
        // Taken before anything can fail, so that each problem line can name the object by its
        // number and label.
        const QString named = describe(o);
        if (type == DocumentType::Template) {
            o.article = attr(node, "article");
            // A template names an article and the kind follows from it; the other types carry the
            // kind's code themselves. An unknown article and an article of an unknown kind end in
            // the same report line.
            const Article* a = article(o.article);
            o.kind = a ? plantKind(a->kind) : nullptr;
            if (!o.kind) {
                doc.problems << text(2907, named, shownValue(o.article));
                return;
            }
        } else {
            const QString kind = attr(node, "kind");
            int code = 0;
            o.kind = wholeNumber(kind, 6, code) ? plantKind(code) : nullptr;
            if (!o.kind) {
                doc.problems << text(2906, named, shownValue(kind));
                return;
            }
        }
        // The maximum belongs to the kind, so the label cannot be cut before the kind is known.
        o.label = o.label.left(o.kind->labelMaximum);
        const QString address = attr(node, "address");
        if (!readAddress(address, o)) {
            doc.problems << text(2908, named, shownValue(address));
            return;
        }
        if (has(node, "gateway")) {
            const QString id = attr(node, "gateway");
            const auto it = gatewayIds.constFind(id);
            // The table holds accepted gateways only, so an object naming a refused one is left
            // out too, rather than being tied to a different gateway.
            if (it == gatewayIds.constEnd()) {
                doc.problems << text(2909, named, shownValue(id));
                return;
            }
            o.gateway = *it;
        } else if (doc.gateways.size() == 1) {
            // With a single accepted gateway there is nothing to choose, so an object that names
            // none gets it. With several, or with none, the index keeps its initial value.
            o.gateway = 0;
        }
        if (!readPosition(node, o)) {
            doc.problems << text(2910, named);
            return;
        }
        // Reached only when all checks passed, so doc.objects holds no half-read object.
        doc.objects.append(o);
    }
};

ReadResult failed(const QString& error)
{
    ReadResult r;
    r.error = error;
    return r;
}

// Counts the root's children of one name, stopping past limit.
int countChildren(const pugi::xml_node& root, const char* upper, int limit)
{
    int n = 0;
    // Stops at limit + 1, which is enough for the callers' test: with a limit of 3 and ten matches
    // it returns 4. A huge document is thus not walked to its end.
    for (pugi::xml_node c = root.first_child(); c && n <= limit; c = c.next_sibling())
        if (SkinXml::is(c, upper))
            ++n;
    return n;
}

} // namespace

ReadResult ReadDocument(DocumentType type, const QString& path)
{
    const QFileInfo info(path);
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return failed(GetResString(2905));
    if (file.size() > kMaxDocumentBytes)
        return failed(text(2900, QString::number(kMaxDocumentBytes / 1024)));
    // The size may change under us: never more than the limit is read.
    const QByteArray bytes = file.read(kMaxDocumentBytes + 1);
    // One byte more than the limit was asked for, so a file that grew after the size test is
    // refused as too large instead of being cut off and parsed.
    if (bytes.size() > kMaxDocumentBytes)
        return failed(text(2900, QString::number(kMaxDocumentBytes / 1024)));
    return ParseDocument(type, bytes);
}

ReadResult ParseDocument(DocumentType type, const QByteArray& bytes)
{
    // Checked here as well, for callers that pass bytes without going through ReadDocument.
    if (bytes.size() > kMaxDocumentBytes)
        return failed(text(2900, QString::number(kMaxDocumentBytes / 1024)));
    pugi::xml_document xml;
    // Entities beyond the five of XML are never expanded, and no outside
    // document is ever fetched.
    const pugi::xml_parse_result parsed = xml.load_buffer(bytes.constData(), size_t(bytes.size()),
                                                          pugi::parse_default, pugi::encoding_auto);
    if (!parsed)
        return failed(
            text(2901, QString::fromUtf8(parsed.description()), QString::number(parsed.offset)));
    const pugi::xml_node root = xml.document_element();
    if (!SkinXml::is(root, rootName(type)))
        return failed(text(2902, QString::fromLatin1(rootName(type))));
    // A document without the attribute is accepted. "0" or "abc" is reported as malformed, whereas
    // "2" is a valid number above kFormat and gets its own message.
    if (has(root, "format")) {
        const QString f = attr(root, "format");
        int format = 0;
        if (!wholeNumber(f, 6, format) || format < 1)
            return failed(text(2771, shownValue(f)));
        if (format > kFormat)
            return failed(text(2903, shownValue(f)));
    }
    const int limit = maxObjects(type);
    // Counted before any object is read: too many refuse the whole document, not just the surplus.
    if (countChildren(root, "OBJECT", limit) > limit)
        return failed(text(2904, QString::number(limit)));
    if (countChildren(root, "GATEWAY", kMaxGateways) > kMaxGateways)
        return failed(text(2923, QString::number(kMaxGateways)));

    ReadResult r;
    r.ok = true;
    PlantDocument& doc = r.document;
    doc.type = type;
    doc.name = nameAttr(root, "name").left(kMaxGatewayLabel);
    Reader reader{type, doc, {}};
    // Gateways first, wherever they stand: objects may name one declared after them.
    int ordinal = 0;
    SkinXml::forEachElement(root, [&](const pugi::xml_node& c) {
        if (!SkinXml::is(c, "GATEWAY"))
            return;
        Gateway g;
        QString problem;
        // Refused gateways are counted too, so the number in a report line matches the position in
        // the document.
        ++ordinal;
        // An id is required and must be new; of two gateways with the same id the first one stays.
        if (readGateway(c, ordinal, g, problem) && !g.id.isEmpty() &&
            !reader.gatewayIds.contains(g.id)) {
            // Taken before the append, when the size is still the index the new gateway will get.
            reader.gatewayIds.insert(g.id, int(doc.gateways.size()));
            doc.gateways.append(g);
        } else {
            // readGateway fills problem whenever it fails, so an empty one here means that the id
            // was missing or already taken.
            doc.problems << (problem.isEmpty() ? text(2916, gatewayName(g, ordinal)) : problem);
        }
    });
    // Objects are numbered from 1 on their own, independent of the gateways.
    ordinal = 0;
    SkinXml::forEachElement(root, [&](const pugi::xml_node& c) {
        if (SkinXml::is(c, "OBJECT"))
            reader.object(c, ++ordinal);
    });
    return r;
}

QByteArray WriteDraggedElements(const PlantDocument& from, const QVector<PlantObject>& objects)
{
    pugi::xml_document xml;
    pugi::xml_node root = xml.append_child("DRAGGEDELEMENTS");
    root.append_attribute("format") = kFormat;
    const auto set = [](pugi::xml_node& n, const char* name, const QString& value) {
        // pugixml copies the value, so the temporary bytes may go at the end of the statement.
        n.append_attribute(name) = value.toUtf8().constData();
    };
    // Only the gateways the objects use go along, each once.
    QHash<int, QString> written;
    for (const PlantObject& o : objects) {
        if (o.gateway < 0 || o.gateway >= from.gateways.size() || written.contains(o.gateway))
            continue;
        const Gateway& g = from.gateways[o.gateway];
        // Ids are given out afresh in order of first use: objects on gateways 4, 1 and 4 yield g1
        // for index 4 and g2 for index 1. They are therefore unique within the new document.
        const QString id = QStringLiteral("g%1").arg(written.size() + 1);
        written.insert(o.gateway, id);
        pugi::xml_node n = root.append_child("GATEWAY");
        set(n, "id", id);
        if (g.bySystemAddress())
            set(n, "systemaddress", QString::number(g.systemAddress));
        else
            set(n, "host", g.host);
        if (!g.port.isEmpty())
            set(n, "port", g.port);
        if (!g.password.isEmpty())
            set(n, "password", g.password);
    }
    for (const PlantObject& o : objects) {
        // The kind's code is read next and a reader needs it, so an object without a kind cannot
        // be written.
        if (!o.kind)
            continue;
        pugi::xml_node n = root.append_child("OBJECT");
        set(n, "kind", QString::number(o.kind->code));
        if (!o.address.isEmpty())
            set(n, "address", o.address);
        // Uses the new id, not the one from the source document, as the GATEWAY elements above
        // carry the new ones.
        if (written.contains(o.gateway))
            set(n, "gateway", written.value(o.gateway));
        if (!o.label.isEmpty())
            set(n, "label", o.label);
        if (o.positioned) {
            n.append_attribute("x") = o.x;
            n.append_attribute("y") = o.y;
        }
    }
    std::ostringstream out;
    xml.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return QByteArray::fromStdString(out.str());
}

QString describe(const PlantObject& object)
{
    // Gives 7 "Kitchen" for a labelled object and just 7 for one without a label.
    QString s = QString::number(object.ordinal);
    if (!object.label.isEmpty())
        s += QStringLiteral(" \"") + shownValue(object.label) + QLatin1Char('"');
    return s;
}

QString reportText(const QStringList& problems)
{
    QString s = GetResString(2919);
    // Of 25 problems, 20 are listed and a last line gives the remaining 5, which keeps the message
    // box at a readable height.
    const int shown = std::min<int>(kMaxReportLines, int(problems.size()));
    for (int i = 0; i < shown; ++i)
        s += QLatin1Char('\r') + problems[i];
    if (problems.size() > shown)
        s += QLatin1Char('\r') + text(2920, QString::number(problems.size() - shown));
    return s;
}

} // namespace PlantImport
