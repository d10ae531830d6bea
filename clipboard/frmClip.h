#pragma once

#include "page/Layers.h"

#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>
#include <memory>

// One clipboard copy: what one copied element of a sheet held, as values by
// property name, under the class of the element and the copy's own name
// (the element's array name, "_" and its copy number).
class ClipCopy
{
public:
    ClipCopy(const QString& className, const QString& name) : m_class(className), m_name(name) {}

    QString className() const { return m_class; }
    QString Name() const { return m_name; }

    // Values by name, letter case ignored; a second write replaces the first.
    void set(const QString& property, const QVariant& value);
    // False when the copy holds no value under that name.
    bool get(const QString& property, QVariant& value) const;
    QVariant value(const QString& property) const;

    // A picture element's stored picture bytes, in a temporary file of its own.
    QString storedPictureFile;

private:
    QString m_class;
    QString m_name;
    QVector<QPair<QString, QVariant>> m_values;
};

// The clipboard: the copies of the last copy or cut, in the order they were
// made, and the layers of the copied lines under their copies' names. It is
// never shown; paste leaves it as it is.
class frmClip
{
public:
    frmClip() = default;
    ~frmClip();
    frmClip(const frmClip&) = delete;
    frmClip& operator=(const frmClip&) = delete;

    int Count() const { return int(m_copies.size()); }
    // The copy at position 0 (first made) to Count() - 1; nullptr outside.
    ClipCopy* Control(int position) const;
    ClipCopy* Add(const QString& className, const QString& name);
    // Empties the clipboard (the copies' picture files go too) and gives it
    // a new, empty layer collection.
    void Clear();

    LayerLines lcLayerLines;
    // The stored picture bytes of the last picture element copied; empty
    // when there is none.
    QString glClipPicFile;

private:
    QVector<std::shared_ptr<ClipCopy>> m_copies;
};

namespace Clipboard {
// The one clipboard of the program, made on first use (LoadFrmClip).
frmClip& Clip();
void LoadFrmClip();
// Drops the clipboard with its content (at exit).
void UnloadFrmClip();
} // namespace Clipboard
