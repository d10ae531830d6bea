#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

class QObject;

// The sheets that the property builder holds itself for the light actuator,
// the shutter mover, the command button, labels, rectangles and pictures:
// the rows each adds under the categories "Aspetto" and "Configurazione",
// with their values read from the element by name.

enum class SheetCategory { Aspetto, Configurazione };

struct SheetChoice
{
    QString text;
    QVariant value;
    bool operator==(const SheetChoice&) const = default;
};

// One row as the grid receives it.
struct SheetRow
{
    QString key;     // the property's name in upper case
    QString caption; // the language-pack text
    int addKind = 8; // the kind the row is made with
    int kind = 8;    // its editor kind
    SheetCategory category = SheetCategory::Aspetto;
    QVariant value;
    QList<SheetChoice> choices;
    QString allowedChars;
    std::optional<int> minimum, maximum, increment;
    std::optional<bool> shown;  // unset: as the grid makes it
    bool listFlagOff = false;   // ListFlag False on a choice row
    bool fontFlagOff = false;   // FontFlag 0 on a font row
    bool findFirst = false;     // looked up by key before it is added
};

// The rows of the builder's own sheet for an element (by its array name and
// class); empty for an element without one.
QList<SheetRow> OwnSheetRows(const QObject* element);

// The sheets one by one (the element must be of the kind).
QList<SheetRow> LightActuatorRows(const QObject* element);
QList<SheetRow> ShutterMoverRows(const QObject* element);
QList<SheetRow> CommandButtonRows(const QObject* element);
QList<SheetRow> LabelRows(const QObject* element);
QList<SheetRow> ShapeRows(const QObject* element);
QList<SheetRow> PictureRows(const QObject* element);

// The choices of a sheet-link row: "none" (0), then every sheet of the sheet
// tree in tree order under its name, with its slot as value. Rebuilds the
// page-name table from the tree first.
QList<SheetChoice> SheetLinkChoices();
