/*
 * Reads names, texts, attributes and type codes out of the skin descriptor, through two sets of
 * functions with the same names. One set works on a pugixml node and converts its names and text
 * again at every call; the other answers from an Element, a tree that Element::of fills in one
 * recursive pass. Both give the same answers for an element, so code that walks the descriptor can
 * be written for either.
 */
#include "skin/SkinXml.h"

#include "platform/TextNumber.h"
#include "skin/Twips.h"

namespace SkinXml {

QString name(const pugi::xml_node& node)
{
    return QString::fromUtf8(node.name());
}

QString upperName(const pugi::xml_node& node)
{
    return name(node).toUpper();
}

// The wanted name must be given in upper case: only the node's side is converted, so "Font" would
// match nothing.
bool is(const pugi::xml_node& node, const char* upper)
{
    return node.type() == pugi::node_element && upperName(node) == QLatin1String(upper);
}

bool startsWith(const pugi::xml_node& node, const char* upperPrefix)
{
    return node.type() == pugi::node_element &&
           upperName(node).startsWith(QLatin1String(upperPrefix));
}

namespace {
// Gathers undecoded bytes in document order, going down into child elements; comments and other
// node kinds add nothing.
void collectText(const pugi::xml_node& node, QByteArray& out)
{
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata)
            out += c.value();
        else if (c.type() == pugi::node_element)
            collectText(c, out);
    }
}
} // namespace

QString text(const pugi::xml_node& node)
{
    QByteArray raw;
    collectText(node, raw);
    // Trimming comes last and touches the two ends only, so blanks between the pieces of nested
    // elements stay.
    return QString::fromUtf8(raw).trimmed();
}

bool GetXmlAttribute(const pugi::xml_node& node, const QString& wanted, QVariant& value)
{
    if (!node || node.type() != pugi::node_element)
        return false;
    const QString up = wanted.toUpper();
    for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
        if (QString::fromUtf8(a.name()).toUpper() == up) {
            value = QString::fromUtf8(a.value());
            return true;
        }
    }
    return false;
}

bool attribute(const pugi::xml_node& node, const char* wanted, QString& value)
{
    QVariant v;
    if (!GetXmlAttribute(node, QString::fromLatin1(wanted), v))
        return false;
    value = v.toString();
    return true;
}

double number(const QString& t)
{
    // Blanks go first so that a spaced number is read whole: "1 440" becomes "1440" and gives
    // 1440, not 1.
    QString s;
    s.reserve(t.size());
    for (const QChar ch : t)
        if (ch != QLatin1Char(' ') && ch != QLatin1Char('\t') && ch != QLatin1Char('\n') &&
            ch != QLatin1Char('\r'))
            s.append(ch);
    return TextNumber::leadingNumber(s);
}

int wholeNumber(const QString& t)
{
    // "2.5" gives 2 and "3.5" gives 4.
    return Twips::roundHalfEven(number(t));
}

bool typed(const pugi::xml_node& node, double& type)
{
    QString v;
    if (!attribute(node, "TYPE", v))
        return false;
    // A TYPE without a leading number still counts as typed, with type 0.
    type = number(v);
    return true;
}

bool typedAs(const pugi::xml_node& node, int code)
{
    double t = 0;
    // Compared as a double without rounding: "2.0" matches code 2, "2.5" matches no code.
    return typed(node, t) && t == code;
}

namespace {
// The element's fields and the raw text of it and its descendants (the
// bytes text() trims), built bottom up so that every text is read once.
QByteArray fill(const pugi::xml_node& node, Element& e)
{
    e.name = name(node);
    e.upper = e.name.toUpper();
    for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute())
        e.attributes.emplace_back(QString::fromUtf8(a.name()).toUpper(),
                                  QString::fromUtf8(a.value()));
    QString type;
    // Looks in e.attributes, so it has to follow the loop that fills them.
    if (attribute(e, "TYPE", type)) {
        e.hasType = true;
        e.type = number(type);
    }
    QByteArray raw;
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) {
            raw += c.value();
        } else if (c.type() == pugi::node_element) {
            // The child is built in place. The reference stays valid during the call, because the
            // recursion adds only to the child's own list, not to this one.
            e.children.emplace_back();
            raw += fill(c, e.children.back());
        }
    }
    e.text = QString::fromUtf8(raw).trimmed();
    // Returned untrimmed, because the parent needs the inner blanks: in <a>x<b> y</b></a> the text
    // of b is "y", but that of a is "x y".
    return raw;
}
} // namespace

Element Element::of(const pugi::xml_node& node)
{
    Element e;
    if (node.type() == pugi::node_element)
        fill(node, e);
    return e;
}

QString name(const Element& e)
{
    return e.name;
}

QString upperName(const Element& e)
{
    return e.upper;
}

bool is(const Element& e, const char* upper)
{
    return e.upper == QLatin1String(upper);
}

bool startsWith(const Element& e, const char* upperPrefix)
{
    return e.upper.startsWith(QLatin1String(upperPrefix));
}

QString text(const Element& e)
{
    return e.text;
}

bool attribute(const Element& e, const char* wanted, QString& value)
{
    const QString up = QString::fromLatin1(wanted).toUpper();
    // The list keeps document order, so the first of several names differing only in letter case
    // wins, as in GetXmlAttribute.
    for (const auto& [n, v] : e.attributes)
        if (n == up) {
            value = v;
            return true;
        }
    return false;
}

bool typed(const Element& e, double& type)
{
    if (!e.hasType)
        return false;
    type = e.type;
    return true;
}

bool typedAs(const Element& e, int code)
{
    return e.hasType && e.type == code;
}

} // namespace SkinXml
