#pragma once

#include "skin/VarStatus.h"

#include <QObject>
#include <QPixmap>
#include <QString>
#include <QVariant>

// Setting skin values by type code. Every value of the descriptor is text;
// its TYPE says how to read it:
//   1 text, 2 number (a property named WIDTH or HEIGHT takes pixels, turned
//   into twips), 3 Boolean (only "TRUE", any letter case, is true), 4 number,
//   5 the file name of a skin picture, 6 horizontal pixels to twips,
//   7 vertical pixels to twips, 8 decimal number with a comma or a dot.
// Numbers go out as doubles; the receiving property rounds.

// Converts a skin text by its type code. forCell: code 2 is always a plain
// number (grid cells have no WIDTH/HEIGHT rule). False for an unknown code.
bool convertSkinValue(int typeCode, const QString& propertyName, const QString& text,
                      const QString& pictureFolder, bool forCell, QVariant& out);

// Assigns a value to a member declared by the target, found by name without
// regard to letter case. An unknown name or a value the member refuses leaves
// the target unchanged and gives false. Colour members of type QColor take the
// colour numbers of the skins.
bool assignByName(QObject* target, const QString& name, const QVariant& value);

// SetPropByType: converts and assigns; true for type codes 1 to 8 whatever
// the assignment did, false (nothing assigned) for any other code.
bool SetPropByType(QObject* target, const QString& NamePrp, const QVariant& ValuePrp, int TypePrp,
                   const QString& pictureFolder);

// LoadSkinPicture: the picture file of the folder, else the same name in the
// default skin (glDataFolder/system/skin); an empty picture when neither
// loads. File names are found without regard to letter case; only the last
// component of the name counts (skins are unpacked flat).
QPixmap LoadSkinPicture(const QString& pictureFolder, const QString& fileName);

// SetCellByType: one cell property (a number of FlexGrid::CellProperty) on
// every cell of the range. A target that is not a grid is left alone.
bool SetCellByType(QObject* grid, int firstRow, int firstCol, int lastRow, int lastCol,
                   int cellProperty, const QVariant& value, int typeCode,
                   const QString& pictureFolder);

// ApplyVarsStatus: every variable of the state, in order, through
// SetCellByType; the result of the last call, false for an empty state.
bool ApplyVarsStatus(QObject* grid, int firstRow, int firstCol, int lastRow, int lastCol,
                     const Vars_Status* vars, const QString& pictureFolder);

// The folder of the default skin unpacked at start-up.
QString defaultSkinFolder();
// A file of a folder found without regard to letter case; empty when absent.
QString findFileInFolder(const QString& folder, const QString& fileName);
// Forget what was cached about skin folders, descriptors and pictures; every
// unpacking calls it.
void invalidateSkinCaches();
// A number that changes with every invalidateSkinCaches().
quint64 skinCacheGeneration();
