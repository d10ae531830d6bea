#pragma once

#include "import/PlantDocuments.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVector>

class SheetControl;
class frmWork;

namespace PlantImport {

struct PlaceResult
{
    QVector<SheetControl*> created;
    QStringList problems; // objects the sheet could not take
};

// Creates widgets for the objects on a sheet as an insertion would (front
// of the stacking order, registered first, listed in the property window's
// object lists, the kind's insertion settings), then gives each its
// address, gateway, label and, for light actuators, AttMode. An object with
// a position goes to base + position, one without is laid out in rows from
// origin; every place is snapped to the grid and kept on the work area. A
// widget whose setters refuse what it is given is taken away again; a kind
// whose maximum the sheet has reached takes no more (text 300, once). The
// new widgets end up as the selection and the project is marked modified.
PlaceResult PlaceObjects(frmWork& sheet, const PlantDocument& document,
                         const QVector<PlantObject>& objects, QPoint baseTwips, QPoint originTwips);

// The elements of a dropped document (a file of type DRAGGEDELEMENTS) on the
// active sheet, at the drop point (X, Y twips of its work area). False with
// the reason in error when nothing was created; true when something was,
// error then holding the report of what was left out (empty when nothing).
bool DropDraggedElements(const QString& path, double X, double Y, QString& error);

// Shows what an import gives back: a failure as a critical message, a
// report of objects left out as a warning, nothing when there is neither.
void ShowImportOutcome(bool ok, const QString& error);

} // namespace PlantImport
