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
    return Twips::roundHalfEven(number(t));
}

bool typed(const pugi::xml_node& node, double& type)
{
    QString v;
    if (!attribute(node, "TYPE", v))
        return false;
    type = number(v);
    return true;
}

bool typedAs(const pugi::xml_node& node, int code)
{
    double t = 0;
    return typed(node, t) && t == code;
}

} // namespace SkinXml
