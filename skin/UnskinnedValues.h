#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

class QObject;

// What objects held before a skin first set their members: a skin entry sets
// a member of a part (a half of a button, a label, a drawn element, the
// working area) by its type, and a later skin that gives no such entry
// leaves that member as a part made under it has it once it is put back.
// An entry of a font (a SkinFont around its owner) notes the owner's whole
// font as its member "font". Of a widget, whether it filled its background
// is noted too: a colour setter may make it fill it, as no skin had.
class UnskinnedValues
{
public:
    // SetPropByType on target, what the member held noted first unless a
    // skin set it before.
    bool set(QObject* target, const QString& NamePrp, const QVariant& ValuePrp, int TypePrp,
             const QString& pictureFolder);
    // Every member noted of target among names (letter case ignored; "font"
    // for its font) set back to what it held before any skin set it.
    void putBack(const QObject* target, const QStringList& names);
    // Every member noted, of every object still there, set back, and
    // whether a widget fills its background.
    void putBackAll();

private:
    struct Held
    {
        QString member; // its declared spelling
        QVariant value;
    };
    struct Object
    {
        QPointer<QObject> object; // null once it is gone
        QList<Held> held;
        bool filled = false; // of a widget, its autoFillBackground
    };
    void prune();
    QHash<const QObject*, Object> m_objects;
    qsizetype m_pruneAt = 64;
};
