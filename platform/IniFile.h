#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Private-profile file with the semantics programs of the old platform rely
// on: section and key names compare without regard to letter case, the first
// matching section and key win, values are trimmed (and stripped of one pair
// of surrounding quotes), and a write keeps every other line, comment and
// blank line of the file as it was.
class IniFile
{
public:
    explicit IniFile(QString path = {});
    // An INI held in memory only (deciphered override files).
    static IniFile fromText(const QString& text);

    const QString& path() const { return m_path; }
    void setPath(const QString& path) { m_path = path; }

    // Reads a value. bufferSize mimics the caller's buffer: at most
    // bufferSize - 1 characters come back (0 or less: no limit).
    QString readString(const QString& section, const QString& key, const QString& def = {},
                       int bufferSize = 0) const;
    // Reads the leading integer of the value (like the profile-int call):
    // "12abc" gives 12, a value with no leading digits gives 0, a missing key gives def.
    int readInt(const QString& section, const QString& key, int def = 0) const;
    bool hasKey(const QString& section, const QString& key) const;
    QStringList keys(const QString& section) const;
    QStringList sections() const;

    // Writes one key. Returns false when the file cannot be written.
    bool writeString(const QString& section, const QString& key, const QString& value);
    bool deleteKey(const QString& section, const QString& key);
    bool deleteSection(const QString& section);

private:
    QStringList readLines() const;
    bool writeLines(const QStringList& lines) const;

    QString m_path;
    mutable std::optional<QStringList> m_memory;
};
