#include "platform/IniFile.h"

#include <QFile>
#include <QSaveFile>
#include <QTextStream>

namespace {

// Returns the section name when the line is a section header, else a null string.
QString sectionOf(const QString& line)
{
    const QString t = line.trimmed();
    if (t.startsWith(QLatin1Char('[')) ) {
        const int end = t.indexOf(QLatin1Char(']'));
        if (end > 0)
            return t.mid(1, end - 1).trimmed();
    }
    return QString();
}

bool isComment(const QString& t)
{
    return t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('#'));
}

// Splits "key = value"; false when the line holds no key.
bool keyValueOf(const QString& line, QString& key, QString& value)
{
    const QString t = line.trimmed();
    if (t.isEmpty() || isComment(t) || t.startsWith(QLatin1Char('[')))
        return false;
    const int eq = t.indexOf(QLatin1Char('='));
    if (eq <= 0)
        return false;
    key = t.left(eq).trimmed();
    value = t.mid(eq + 1).trimmed();
    if (value.size() >= 2 &&
        ((value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"'))) ||
         (value.startsWith(QLatin1Char('\'')) && value.endsWith(QLatin1Char('\'')))))
        value = value.mid(1, value.size() - 2);
    return !key.isEmpty();
}

bool same(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Finds the line range [begin, end) of the first section of that name; begin
// is the header line. Returns false when absent.
bool findSection(const QStringList& lines, const QString& section, int& begin, int& end)
{
    begin = -1;
    for (int i = 0; i < lines.size(); ++i) {
        const QString s = sectionOf(lines[i]);
        if (s.isNull())
            continue;
        if (begin >= 0) {
            end = i;
            return true;
        }
        if (same(s, section))
            begin = i;
    }
    if (begin < 0)
        return false;
    end = lines.size();
    return true;
}

} // namespace

IniFile::IniFile(QString path) : m_path(std::move(path)) {}

namespace {
QStringList splitLines(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}
} // namespace

IniFile IniFile::fromText(const QString& text)
{
    IniFile ini;
    ini.m_memory = splitLines(text);
    return ini;
}

QStringList IniFile::readLines() const
{
    if (m_memory)
        return *m_memory;
    QFile f(m_path);
    if (m_path.isEmpty() || !f.open(QIODevice::ReadOnly))
        return {};
    return splitLines(QString::fromUtf8(f.readAll()));
}

bool IniFile::writeLines(const QStringList& lines) const
{
    if (m_memory) {
        m_memory = lines;
        return true;
    }
    if (m_path.isEmpty())
        return false;
    QSaveFile f(m_path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QByteArray out;
    for (const QString& l : lines) {
        out += l.toUtf8();
        out += "\r\n";
    }
    if (f.write(out) != out.size())
        return false;
    return f.commit();
}

QString IniFile::readString(const QString& section, const QString& key, const QString& def,
                            int bufferSize) const
{
    const QStringList lines = readLines();
    int b, e;
    QString result = def;
    if (findSection(lines, section, b, e)) {
        for (int i = b + 1; i < e; ++i) {
            QString k, v;
            if (keyValueOf(lines[i], k, v) && same(k, key)) {
                result = v;
                break;
            }
        }
    }
    if (bufferSize > 0 && result.size() > bufferSize - 1)
        result.truncate(bufferSize - 1);
    return result;
}

int IniFile::readInt(const QString& section, const QString& key, int def) const
{
    if (!hasKey(section, key))
        return def;
    const QString v = readString(section, key);
    int i = 0;
    bool neg = false;
    if (i < v.size() && (v[i] == QLatin1Char('-') || v[i] == QLatin1Char('+'))) {
        neg = v[i] == QLatin1Char('-');
        ++i;
    }
    qint64 n = 0;
    for (; i < v.size() && v[i].isDigit(); ++i) {
        n = n * 10 + v[i].digitValue();
        if (n > 0x7fffffffLL)
            break;
    }
    return int(neg ? -n : n);
}

bool IniFile::hasKey(const QString& section, const QString& key) const
{
    const QStringList lines = readLines();
    int b, e;
    if (!findSection(lines, section, b, e))
        return false;
    for (int i = b + 1; i < e; ++i) {
        QString k, v;
        if (keyValueOf(lines[i], k, v) && same(k, key))
            return true;
    }
    return false;
}

QStringList IniFile::keys(const QString& section) const
{
    const QStringList lines = readLines();
    QStringList out;
    int b, e;
    if (!findSection(lines, section, b, e))
        return out;
    for (int i = b + 1; i < e; ++i) {
        QString k, v;
        if (keyValueOf(lines[i], k, v))
            out << k;
    }
    return out;
}

QStringList IniFile::sections() const
{
    QStringList out;
    for (const QString& l : readLines()) {
        const QString s = sectionOf(l);
        if (!s.isNull())
            out << s;
    }
    return out;
}

bool IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    QStringList lines = readLines();
    const QString entry = key + QLatin1Char('=') + value;
    int b, e;
    if (!findSection(lines, section, b, e)) {
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines << QString();
        lines << QLatin1Char('[') + section + QLatin1Char(']') << entry;
        return writeLines(lines);
    }
    int lastContent = b;
    for (int i = b + 1; i < e; ++i) {
        QString k, v;
        if (keyValueOf(lines[i], k, v) && same(k, key)) {
            const QString line = k + QLatin1Char('=') + value;
            if (lines[i] == line)
                return true; // the file says so already: nothing to write
            lines[i] = line;
            return writeLines(lines);
        }
        if (keyValueOf(lines[i], k, v))
            lastContent = i;
    }
    lines.insert(lastContent + 1, entry);
    return writeLines(lines);
}

bool IniFile::deleteKey(const QString& section, const QString& key)
{
    QStringList lines = readLines();
    int b, e;
    if (!findSection(lines, section, b, e))
        return true;
    for (int i = b + 1; i < e; ++i) {
        QString k, v;
        if (keyValueOf(lines[i], k, v) && same(k, key)) {
            lines.removeAt(i);
            return writeLines(lines);
        }
    }
    return true;
}

bool IniFile::deleteSection(const QString& section)
{
    QStringList lines = readLines();
    int b, e;
    if (!findSection(lines, section, b, e))
        return true;
    lines.erase(lines.begin() + b, lines.begin() + e);
    return writeLines(lines);
}
