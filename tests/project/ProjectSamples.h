#pragma once

#include "project/ProjectDocument.h"
#include "project/ProjectReader.h"

#include <QByteArray>
#include <QColor>
#include <QStringList>
#include <ostream>

// Documents and pictures shared by the project tests.
namespace ProjectSamples {

// A small PNG (or GIF, JPEG) of one colour.
QByteArray picture(const QColor& colour, const char* format = "PNG", int side = 8);

// Two sheets with one element of each kind the document carries: a light
// actuator with state pictures, a shutter mover, a command button with a
// font, a line on a layer, a vertical label (CR LF in its caption), a
// linked shape and a picture element; a background picture; the home sheet
// on sheet 2; layers partly hidden; one picture used twice.
ProjectDocument fullDocument();

// The kinds and arrays the program has, with their maximum (30 each, lines
// 40); anything else is unknown.
ProjectReader::Limits limits(int maxSheets = 30);

// The document with picture numbers replaced by the pictures' bytes, so
// that two documents compare equal when they hold the same pictures in the
// same places, whatever their numbering.
struct Resolved
{
    ProjectDocument doc;
    QStringList backgrounds; // per sheet
    bool operator==(const Resolved&) const = default;
};
Resolved resolved(const ProjectDocument& doc);
void PrintTo(const Resolved& r, std::ostream* os);
// Where two documents differ: the first lines that are not the same.
std::string firstDifference(const Resolved& a, const Resolved& b);

} // namespace ProjectSamples
