#pragma once

#include "project/ProjectDocument.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

// Reads the XML of a project document (see ProjectWriter). The input is
// untrusted: element and attribute names are matched without regard to
// letter case, unknown ones are passed over, missing settings take their
// defaults, and whatever cannot be loaded is left out and reported while
// the rest is kept.
namespace ProjectReader {

struct Limits
{
    int maxSheets = 30;
    // The highest index an element of this kind in this array may have; 0 or
    // less for a kind the program does not have. When not set every kind is
    // accepted with indexes up to 100000.
    std::function<int(const QString& kind, const QString& name)> maxIndex;
};

struct Result
{
    bool ok = false;                  // false: the document is not usable at all
    QString detail;                   // why not, for the message
    bool sheetsBeyondLimit = false;   // sheets left out: too many (text 424)
    bool elementsBeyondLimit = false; // elements left out: index beyond the
                                      // kind's maximum or taken (text 425)
    QStringList problems;             // other parts left out or mended, one line each
};

// Told each picture entry the document names, once, as soon as it is met
// (the pictures can be read meanwhile).
using PictureNamed = std::function<void(const QString& entryName)>;

// The document is parsed where it lies: a caller that hands it over
// (std::move) keeps no copy of its own while it is read.
Result fromXml(QByteArray xml, const Limits& limits, ProjectDocument& out,
               const PictureNamed& pictureNamed = {});

// The sheet-name rules: not empty, no "|", not beginning with a digit, not
// "root", at most TextBounds::SheetName characters.
bool isValidSheetName(const QString& name);

} // namespace ProjectReader
