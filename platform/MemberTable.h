#pragma once

#include <QHash>
#include <QMetaProperty>
#include <QString>
#include <QStringList>
#include <QVariant>

class QObject;

// Access to an object's members by a name that comes from data (skin entries,
// project files, the property grid, the clipboard). Names compare without
// regard to letter case; an unknown name is refused (false) and nothing is
// created, unlike QObject::setProperty. Built once per class from its
// Q_PROPERTY declarations.
class MemberTable
{
public:
    static const MemberTable& of(const QMetaObject* meta);
    static const MemberTable& of(const QObject* object);

    bool has(const QString& name) const;
    // The declared spelling of a member ("serverip" -> "ServerIp"), empty when unknown.
    QString canonicalName(const QString& name) const;
    QStringList names() const { return m_names; }

    bool get(const QObject* object, const QString& name, QVariant& out) const;
    // Converts text to the member's type; false for an unknown or read-only
    // member or a value that cannot be converted.
    bool set(QObject* object, const QString& name, const QVariant& value) const;

    // Convenience: get/set on any object by name.
    static bool getMember(const QObject* object, const QString& name, QVariant& out);
    static bool setMember(QObject* object, const QString& name, const QVariant& value);

    // Converts a value for a property of the given meta type; false when impossible.
    static bool convertFor(QMetaType type, const QVariant& in, QVariant& out);

private:
    // The property index of a name in any letter case; -1 when unknown.
    int indexOf(const QString& name) const;

    QHash<QString, int> m_index; // lower-case name -> property index
    QStringList m_names;
    const QMetaObject* m_meta = nullptr;
};
