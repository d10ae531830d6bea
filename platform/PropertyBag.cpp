/*
 * Keeps settings as an ordered list of key and text pairs, found by a linear search. The typed
 * readers turn the text into a number, truth value or colour and fall back to the given default
 * when the key is absent or no number can be read. The typed writers go the other way and remove a
 * key whose value equals its default.
 */
#include "platform/PropertyBag.h"

#include "platform/TextNumber.h"

int PropertyBag::indexOf(const QString& key) const
{
    // Letter case is folded one unit for one, so only keys of the same
    // length can match: the others are passed over without comparing.
    for (int i = 0; i < m_items.size(); ++i)
        if (m_items[i].first.size() == key.size() &&
            m_items[i].first.compare(key, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString PropertyBag::read(const QString& key, const QString& def) const
{
    const int i = indexOf(key);
    return i < 0 ? def : m_items[i].second;
}

int PropertyBag::readInt(const QString& key, int def) const
{
    const int i = indexOf(key);
    if (i < 0)
        return def;
    bool ok = false;
    const double d = TextNumber::leadingNumber(m_items[i].second, &ok);
    // Bounded before the cast, because converting a double outside the int range is undefined:
    // 3000000000 gives 2147483647. Fractions are cut, 2.9 to 2.
    return ok ? int(qBound(-2147483648.0, d, 2147483647.0)) : def;
}

double PropertyBag::readDouble(const QString& key, double def) const
{
    const int i = indexOf(key);
    if (i < 0)
        return def;
    bool ok = false;
    const double d = TextNumber::leadingNumber(m_items[i].second, &ok);
    return ok ? d : def;
}

bool PropertyBag::parseBool(const QString& text, bool def)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const double d = TextNumber::leadingNumber(t, &ok);
    return ok ? d != 0 : def;
}

bool PropertyBag::readBool(const QString& key, bool def) const
{
    const int i = indexOf(key);
    return i < 0 ? def : parseBool(m_items[i].second, def);
}

// The numbers -1 and 4294967295 read as the same colour, 0xFFFFFFFF; larger ones are capped there.
quint32 PropertyBag::readColor(const QString& key, quint32 def) const
{
    const int i = indexOf(key);
    if (i < 0)
        return def;
    bool ok = false;
    const double d = TextNumber::leadingNumber(m_items[i].second, &ok);
    if (!ok)
        return def;
    // Colours may be stored signed (system colours have the top bit set).
    return d < 0 ? quint32(qint32(d)) : quint32(qMin(d, 4294967295.0));
}

// A key already present keeps its place and its first spelling: after "Left", setting "LEFT"
// changes just the value.
void PropertyBag::set(const QString& key, const QString& value)
{
    noteWritten(key);
    const int i = indexOf(key);
    if (i < 0)
        m_items.append({key, value});
    else
        m_items[i].second = value;
}

void PropertyBag::write(const QString& key, const QString& value, const QString& def)
{
    // Noted here as well as in set, since a value equal to its default goes to remove, which takes
    // no note.
    noteWritten(key);
    if (value == def)
        remove(key);
    else
        set(key, value);
}

void PropertyBag::writeInt(const QString& key, int value, int def)
{
    write(key, QString::number(value), QString::number(def));
}

void PropertyBag::writeDouble(const QString& key, double value, double def)
{
    noteWritten(key);
    // Compared as numbers, not as text, so a value that differs from def only beyond the 15 digits
    // written is still stored.
    if (value == def)
        remove(key);
    else
        set(key, QString::number(value, 'g', 15));
}

void PropertyBag::writeBool(const QString& key, bool value, bool def)
{
    write(key, boolText(value), boolText(def));
}

void PropertyBag::writeColor(const QString& key, quint32 value, quint32 def)
{
    write(key, QString::number(value), QString::number(def));
}

bool PropertyBag::contains(const QString& key) const { return indexOf(key) >= 0; }

void PropertyBag::remove(const QString& key)
{
    const int i = indexOf(key);
    if (i >= 0)
        m_items.removeAt(i);
}

QStringList PropertyBag::keys() const
{
    QStringList out;
    for (const auto& it : m_items)
        out << it.first;
    return out;
}
