#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <QPair>

// Design-time property store of a widget: ordered keys compared without
// regard to letter case, values kept as text. A value equal to its default is
// not stored, so a bag holds only what differs from the defaults.
class PropertyBag
{
public:
    QString read(const QString& key, const QString& def = {}) const;
    int readInt(const QString& key, int def = 0) const;
    double readDouble(const QString& key, double def = 0) const;
    // Booleans are stored as -1 (true) and 0 (false); "true"/"1" read as true too.
    bool readBool(const QString& key, bool def = false) const;
    quint32 readColor(const QString& key, quint32 def = 0) const;

    // Writes value when it differs from def; removes the key when equal.
    void write(const QString& key, const QString& value, const QString& def = {});
    void writeInt(const QString& key, int value, int def);
    void writeDouble(const QString& key, double value, double def);
    void writeBool(const QString& key, bool value, bool def);
    void writeColor(const QString& key, quint32 value, quint32 def);
    // Stores a value whatever the default is.
    void set(const QString& key, const QString& value);

    bool contains(const QString& key) const;
    void remove(const QString& key);
    void clear() { m_items.clear(); }
    bool isEmpty() const { return m_items.isEmpty(); }
    int size() const { return int(m_items.size()); }
    QStringList keys() const;
    const QVector<QPair<QString, QString>>& items() const { return m_items; }

    bool operator==(const PropertyBag& o) const { return m_items == o.m_items; }

    // Notes in keys every key a writer is asked to store, also those equal
    // to their defaults (so not kept): what a kind's store can hold.
    void noteWrittenKeys(QStringList* keys) { m_written = keys; }

    static QString boolText(bool v) { return v ? QStringLiteral("-1") : QStringLiteral("0"); }
    static bool parseBool(const QString& text, bool def);

private:
    int indexOf(const QString& key) const;
    void noteWritten(const QString& key)
    {
        if (m_written && !m_written->contains(key, Qt::CaseInsensitive))
            m_written->append(key);
    }
    QVector<QPair<QString, QString>> m_items;
    QStringList* m_written = nullptr;
};
