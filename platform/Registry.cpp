/*
 * Each call builds its own IniFile on the path last given to setFile and passes it the key path,
 * brought to one spelling, as the section, so setFile has to run first.
 */
#include "platform/Registry.h"

#include "platform/IniFile.h"

namespace Registry {

namespace {
QString g_file;

// Different spellings reach one section: "HKLM/SOFTWARE/X/" becomes
// "HKEY_LOCAL_MACHINE\SOFTWARE\X". Slashes are turned first, so the trimming below drops trailing
// separators of both kinds.
QString canonicalKey(QString keyPath)
{
    keyPath.replace(QLatin1Char('/'), QLatin1Char('\\'));
    while (keyPath.endsWith(QLatin1Char('\\')))
        keyPath.chop(1);
    if (keyPath.startsWith(QLatin1String("HKLM\\"), Qt::CaseInsensitive))
        keyPath = QStringLiteral("HKEY_LOCAL_MACHINE\\") + keyPath.mid(5);
    return keyPath;
}
} // namespace

void setFile(const QString& path) { g_file = path; }
QString file() { return g_file; }

QString value(const QString& keyPath, const QString& name, const QString& def)
{
    return IniFile(g_file).readString(canonicalKey(keyPath), name, def);
}

bool setValue(const QString& keyPath, const QString& name, const QString& value)
{
    IniFile ini(g_file);
    return ini.writeString(canonicalKey(keyPath), name, value);
}

bool hasValue(const QString& keyPath, const QString& name)
{
    return IniFile(g_file).hasKey(canonicalKey(keyPath), name);
}

bool deleteValue(const QString& keyPath, const QString& name)
{
    IniFile ini(g_file);
    return ini.deleteKey(canonicalKey(keyPath), name);
}

} // namespace Registry
