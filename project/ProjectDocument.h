#pragma once

#include "project/CameraDisplays.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVector>
#include <array>
#include <optional>

// The project as its file holds it: settings, layer flags, the sheets in the
// order of the sheet tree and, per sheet, its background and its elements
// with their properties by name. The document knows nothing of windows: the
// sheets are captured into it before a save and rebuilt from it after an
// open. Pictures are kept once by content in the document's picture pool
// and referenced by number.

// The format written by this program; a document of a higher format is
// refused, a lower one is read. Format 1 stored a frame button's style one
// code higher than the style rows name it (1 for "3D"); from format 2 it is
// stored as the command button's is (0 for "3D").
constexpr int kProjectFormat = 2;

// One property of an element, by the element's member name.
struct ProjectProperty
{
    QString name;
    QString value;    // the text form of the value (see ProjectValues)
    int picture = -1; // >= 0: a picture file property; the value is then the
                      // picture's number in the pool

    bool isPicture() const { return picture >= 0; }
    bool operator==(const ProjectProperty&) const = default;
};

// A font member of an element ("Font") in one record.
struct ProjectFont
{
    QString member = QStringLiteral("Font");
    QString name;
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethru = false;
    int charset = 0;

    bool operator==(const ProjectFont&) const = default;
};

// One element of a sheet: a device widget or a drawn line, shape, label or
// picture.
struct ProjectElement
{
    QString kind;   // the widget class, or Line, Shape, Label, Image
    QString name;   // its control array ("AttLuciW")
    int index = 0;  // its index in the array, 1 up to the kind's maximum
    int layer = 0;  // WhatsThisHelpID, or the line's layer number
    QVector<ProjectProperty> properties;
    QVector<ProjectFont> fonts;
    std::optional<QString> linkItem; // labels, shapes and pictures

    // The property of that name (letter case ignored); nullptr when absent.
    const ProjectProperty* property(const QString& propertyName) const;
    ProjectProperty* property(const QString& propertyName);
    // Sets a text property, replacing an earlier value of the same name.
    void setProperty(const QString& propertyName, const QString& value);
    void setPicture(const QString& propertyName, int picture);

    bool operator==(const ProjectElement&) const = default;
};

// The sheet's surface: its colour and its background picture.
struct ProjectBackground
{
    std::optional<quint32> backColor;
    int picture = -1;

    bool operator==(const ProjectBackground&) const = default;
};

struct ProjectSheet
{
    int id = 0;    // the sheet's slot, 1 up to the number of sheets allowed
    QString nome;  // its name (tree key and caption)
    ProjectBackground background;
    // From the element at the back to the one in front: the reader brings
    // each element it creates to the front, so the order survives.
    QVector<ProjectElement> elements;

    bool operator==(const ProjectSheet&) const = default;
};

struct ProjectLayer
{
    QString key;
    bool visible = true;

    bool operator==(const ProjectLayer&) const = default;
};

// Project-wide settings.
struct ProjectSettings
{
    // The longest work-area side, in pixels, a project file keeps.
    static constexpr int MaxAreaSide = 32000;

    QString nomeprj;       // the project's name
    QString homeSheet;     // the home sheet's name (FOGLIODEFAULT)
    QString projectId;     // GUID text
    int projectType = 0;   // 0 home, 1 building
    int workAreaW = 1500;  // pixels
    int workAreaH = 1500;
    int workAreaMode = 6;
    bool commEnabled = true;
    int tipoMedia = 2;     // link medium of the plant, 2 local network
    int beepOnAlarm = 0;
    int faultWait = 120;   // TO_WAIT
    bool fullScreen = false;
    QString designPassword; // salted hash (PasswordHash), empty for none
    std::array<int, 21> functions{};

    bool operator==(const ProjectSettings&) const = default;
};

// The pictures of a project, each stored once by content.
class PicturePool
{
public:
    struct Entry
    {
        QString entryName; // the archive entry it came from or goes to
        QByteArray bytes;
        bool loaded = false; // false: referenced, but its bytes were not found

        bool operator==(const Entry& o) const { return bytes == o.bytes && loaded == o.loaded; }
    };

    // The number of the picture with these bytes, adding it when new.
    int add(const QByteArray& bytes);
    // The number of a picture known only by its entry name (reading), adding
    // an entry without bytes when new; names compare without regard to case.
    int addReference(const QString& entryName);
    const Entry* at(int number) const;
    Entry* at(int number);
    int count() const { return int(m_entries.size()); }
    const QVector<Entry>& entries() const { return m_entries; }
    // Gives an entry its bytes once they are read.
    void setBytes(int number, const QByteArray& bytes);
    void clear();

    bool operator==(const PicturePool& o) const { return m_entries == o.m_entries; }

private:
    // Digests are made when a picture is added, not when one is read: an
    // open that adds none hashes nothing. Until then the read pictures wait
    // here, in the order they were given their bytes.
    void digestPending();

    QVector<Entry> m_entries;
    QHash<QByteArray, int> m_byDigest;
    QVector<QPair<int, QByteArray>> m_undigested;
    QHash<QString, int> m_byName;
};

struct ProjectDocument
{
    int format = kProjectFormat;
    ProjectSettings settings;
    QVector<ProjectLayer> layers; // table order
    QVector<ProjectSheet> sheets; // sheet-tree order
    PicturePool pictures;
    QVector<CameraDisplay> cameraDisplays; // what the user set of each gateway's camera console

    const ProjectSheet* sheet(int id) const;
    // The bytes of picture number n; empty when there is none.
    QByteArray pictureBytes(int n) const;

    bool operator==(const ProjectDocument&) const = default;
};
