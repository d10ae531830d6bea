#pragma once

#include "project/ProjectDocument.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>

struct ElementKind;

// What the project keeps of each element kind, by member name, and the two
// ways between an element's members and its record in the document. The
// members are reached by name (letter case ignored) through whatever
// by-name access the element offers; a name the element does not have is
// skipped, as every by-name caller does.
namespace ProjectProperties {

struct KindProperties
{
    QString kind;        // the widget class, or Line, Shape, Label, Image
    QStringList members; // in the order they are written and set back
    QStringList pictures; // members holding a picture file path (set last)
    QString linkMember;  // the member written as the record's linkitem
};

// What the project keeps of a kind: the members its row names.
const KindProperties& storedOf(const ElementKind& kind);
// The entry of a kind by its class (letter case ignored); nullptr for a
// class no kind has.
const KindProperties* kindProperties(const QString& kind);
// Every kind of the program, in its order.
const QVector<KindProperties>& allKinds();

// The member a stored name stands for: older files and the design-time
// store spell a few members differently ("LIVELLO" for LivelloZBL); other
// names stand for themselves.
QString memberFor(const QString& storedName);

using MemberGetter = std::function<bool(const QString& name, QVariant& value)>;
using MemberSetter = std::function<bool(const QString& name, const QVariant& value)>;

// What shows a picture, in the user's words: the background of a sheet
// (element empty) or an element of it.
QString pictureHolder(const QString& sheet, const QString& element = {}, int index = 0);

// A picture a save leaves out: what shows it names a file that could not be
// read, and nothing else kept its bytes.
struct LeftOutPicture
{
    QString file;
    QString reason;  // why the file could not be read
    QString sheet;   // the sheet that shows it
    QString element; // the element that shows it; empty for the sheet's background
    int index = 0;
};

// Collects the pictures of a save: each file is read once and each content
// lands once in the pool.
class PictureCollector
{
public:
    explicit PictureCollector(PicturePool& pool) : m_pool(pool) {}
    // The pool number of the picture in file; -1 for an empty path or a file
    // that cannot be read.
    int fromFile(const QString& file);
    int fromBytes(const QByteArray& bytes);
    // Files that could not be read.
    const QStringList& unreadable() const { return m_unreadable; }
    // What names file is saved without its picture: noted when file is one
    // that could not be read.
    void leftOut(const QString& file, const QString& sheet, const QString& element = {},
                 int index = 0);
    // What is saved without its picture, in the order it was noted.
    const QVector<LeftOutPicture>& leftOut() const { return m_leftOut; }

private:
    PicturePool& m_pool;
    QHash<QString, int> m_byPath;
    QStringList m_unreadable;
    QHash<QString, QString> m_reasons; // of the unreadable files
    QVector<LeftOutPicture> m_leftOut;
};

// The record of an element: the members of its kind read through get. A
// line's true colour is the one it keeps in its Tag while it is selected.
ProjectElement capture(const QString& kind, const QString& name, int index, int layer,
                       const MemberGetter& get, PictureCollector& pictures);

// Sets the members of a record back through set, in the kind's order
// (position first, pictures last) whatever the order of the file; picture
// members get the file of their picture from picturePaths (by pool number;
// an empty text when the picture is missing). The link is set through the
// kind's link member. Returns the names the element refused.
QStringList restore(const ProjectElement& element, const QVector<QString>& picturePaths,
                    const MemberSetter& set);

// Writes the pool's pictures into the data folder's temporary folder as a
// chosen picture is copied there, one file per picture; the path of each by
// pool number (empty for a picture that is missing or could not be written).
QVector<QString> extractPictures(const PicturePool& pool, QStringList* failed = nullptr);

} // namespace ProjectProperties
