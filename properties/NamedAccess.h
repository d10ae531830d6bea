#pragma once

#include <QString>
#include <QVariant>

class QObject;

// Members of anything the property window shows, by name, letter case
// ignored: an element of a sheet (its container's members, then its own),
// the work area, the background picture. False for a member the object does
// not have or a value it refuses.
bool readNamed(const QObject* object, const QString& name, QVariant& value);
bool writeNamed(QObject* object, const QString& name, const QVariant& value);
// The object's Name in upper case ("ATTLUCIW", "PCTWORK"); empty when it has none.
QString upperNameOf(const QObject* object);
