/*
 * Turns the deciphered product XML into the configuration fields and two tables indexed by id, and
 * gives access to them. loadXml fills the tables directly, while the getters and setters read and
 * change single entries later; both test the id with inRange first, so an id outside 0 to 30 never
 * reaches the arrays. The version parts stay as text and are converted whenever a version string
 * is built.
 */
#include "app/APPConfig.h"

#include <pugixml.hpp>

namespace {
bool inRange(int i) { return i >= 0 && i < APPConfig::TableSize; }

QString text(const pugi::xml_node& n)
{
    return QString::fromUtf8(n.text().get()).trimmed();
}

// Child element by name without regard to letter case.
pugi::xml_node child(const pugi::xml_node& parent, const char* name)
{
    for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && qstricmp(c.name(), name) == 0)
            return c;
    // A null node has empty text in pugixml, so a missing element reads the same as an empty one.
    return {};
}
QString attr(const pugi::xml_node& n, const char* name)
{
    for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute())
        if (qstricmp(a.name(), name) == 0)
            return QString::fromUtf8(a.value()).trimmed();
    return {};
}
} // namespace

QString APPConfig::version() const
{
    // A part that is not a number counts as 0: V_MAJOR "2" with the other two empty gives "2.0.0".
    return QString::number(major()) + QLatin1Char('.') + QString::number(minor()) + QLatin1Char('.') +
           QString::number(revision());
}

QString APPConfig::versionedName() const
{
    // Two digits are the minimum, not a limit: minor 5 gives "05", minor 123 gives "123".
    // createProgramFolders uses the result as a folder name, so a change of format moves the
    // program's data.
    return AppName + QLatin1Char('_') + QStringLiteral("%1").arg(major(), 2, 10, QLatin1Char('0')) +
           QStringLiteral("%1").arg(minor(), 2, 10, QLatin1Char('0'));
}

void APPConfig::GetURL(int WhichURL, QString& URL, QString& NameURL) const
{
    // For an id outside the table both output strings keep what the caller had in them.
    if (!inRange(WhichURL))
        return;
    URL = m_urls[WhichURL].url;
    NameURL = m_urls[WhichURL].name;
}

void APPConfig::SetURL(int WhichURL, const QString& URL, const QString& NameURL)
{
    if (inRange(WhichURL))
        m_urls[WhichURL] = {URL, NameURL};
}

QString APPConfig::GetFunctionName(int i) const { return inRange(i) ? m_functions[i].name : QString(); }
QString APPConfig::GetFunctionPath(int i) const { return inRange(i) ? m_functions[i].path : QString(); }
QString APPConfig::GetFunctionRegKey(int i) const { return inRange(i) ? m_functions[i].regKey : QString(); }
void APPConfig::SetFunctionName(int i, const QString& v) { if (inRange(i)) m_functions[i].name = v; }
void APPConfig::SetFunctionPath(int i, const QString& v) { if (inRange(i)) m_functions[i].path = v; }
void APPConfig::SetFunctionRegKey(int i, const QString& v) { if (inRange(i)) m_functions[i].regKey = v; }

bool APPConfig::loadXml(const QByteArray& xml)
{
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.constData(), size_t(xml.size())))
        return false;
    const pugi::xml_node root = doc.document_element();
    if (!root || qstricmp(root.name(), "INFOSW") != 0)
        return false;
    AppName = text(child(root, "APPNAME"));
    V_MAJOR = text(child(root, "V_MAJOR"));
    V_MINOR = text(child(root, "V_MINOR"));
    V_BUILD = text(child(root, "V_BUILD"));
    Target = text(child(root, "TARGET"));
    WorkFolder = text(child(root, "WORKFOLDER"));
    DocsFolder = text(child(root, "DOCSFOLDER"));
    ProjectExt = text(child(root, "PROJECTEXT"));
    ReducedLimits = text(child(root, "LIMITS")).compare(QLatin1String("REDUCED"), Qt::CaseInsensitive) == 0;
    // The fields above are already assigned at this point, so the object is meaningful only after
    // a true result.
    if (AppName.isEmpty() || V_MAJOR.isEmpty())
        return false;
    for (pugi::xml_node n = root.first_child(); n; n = n.next_sibling()) {
        if (n.type() != pugi::node_element)
            continue;
        bool ok = false;
        const int id = attr(n, "id").toInt(&ok);
        // Plain fields such as APPNAME pass through this loop too; without an id attribute the
        // conversion fails and they are skipped. When an id repeats, the later element replaces
        // the whole entry.
        if (!ok || !inRange(id))
            continue;
        if (qstricmp(n.name(), "URL") == 0)
            m_urls[id] = {text(n), attr(n, "name")};
        else if (qstricmp(n.name(), "FUNCTION") == 0)
            m_functions[id] = {attr(n, "name"), text(n), attr(n, "regkey")};
    }
    return true;
}
