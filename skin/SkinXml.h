#pragma once

#include <QString>
#include <QVariant>
#include <pugixml.hpp>
#include <utility>
#include <vector>

// Reading the skin descriptor: element and attribute names compare without
// regard to letter case (the XPath that selects a node stays case-sensitive).
namespace SkinXml {

// The name as written in the document, and its upper-case form.
QString name(const pugi::xml_node& node);
QString upperName(const pugi::xml_node& node);
bool is(const pugi::xml_node& node, const char* upper);
bool startsWith(const pugi::xml_node& node, const char* upperPrefix);

// The text content of an element and all its descendants, trimmed.
QString text(const pugi::xml_node& node);

// GetXmlAttribute: the first attribute, in document order, whose name equals
// the wanted one without regard to letter case. A node that is not an element
// (or a null node) has no attributes: false, and value is left as it was.
bool GetXmlAttribute(const pugi::xml_node& node, const QString& name, QVariant& value);
bool attribute(const pugi::xml_node& node, const char* name, QString& value);

// The numeric value of a text as the descriptor reads numbers: blanks, tabs
// and line breaks are skipped wherever they stand, then the leading number
// (0 when there is none).
double number(const QString& text);
// number() rounded to a whole number, halves to even.
int wholeNumber(const QString& text);

// A typed entry is an element with a TYPE attribute; type receives the
// numeric value of that attribute.
bool typed(const pugi::xml_node& node, double& type);
// Typed with exactly this type code.
bool typedAs(const pugi::xml_node& node, int code);

// Child elements only (text and comments are passed over).
template <class F> void forEachElement(const pugi::xml_node& parent, F&& f)
{
    for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element)
            f(c);
}

// An element of the descriptor read once: what the loader asks of an element
// (its name in both forms, its text, its attributes, its type) worked out when
// it is made, with its child elements. A skin node is applied once for every
// window and widget that takes it; reading names and texts out of the
// document again each time costs more than the rest of the loader.
struct Element
{
    QString name;  // as written
    QString upper; // upper-case
    QString text;  // as text() gives it
    // Upper-case names and values, in document order.
    std::vector<std::pair<QString, QString>> attributes;
    bool hasType = false;
    double type = 0; // the numeric value of TYPE, when there is one
    std::vector<Element> children;

    // An element and everything below it; an empty Element for what is not
    // an element.
    static Element of(const pugi::xml_node& node);
};

QString name(const Element& e);
QString upperName(const Element& e);
bool is(const Element& e, const char* upper);
bool startsWith(const Element& e, const char* upperPrefix);
QString text(const Element& e);
bool attribute(const Element& e, const char* name, QString& value);
bool typed(const Element& e, double& type);
bool typedAs(const Element& e, int code);

template <class F> void forEachElement(const Element& parent, F&& f)
{
    for (const Element& c : parent.children)
        f(c);
}

} // namespace SkinXml
