#pragma once

#include "import/PlantDocuments.h"

#include <QString>
#include <QStringList>
#include <Qt>

class QPlainTextEdit;
class QTreeWidgetItem;
class QWidget;

// What the reader window and the template window show alike.
namespace PlantImport {

// Item data of the object lists: the object's place in the document, -1 for
// a gateway row.
constexpr int kObjectRole = Qt::UserRole + 1;

// "Gateway 192.168.1.35 (Ground floor)" or with the system address.
QString gatewayText(const Gateway& gateway);
// The columns of an object's row from the first: label, kind, address.
void setObjectColumns(QTreeWidgetItem& item, int first, const PlantObject& object);
// The box of the objects a file left out, read-only and hidden at first.
QPlainTextEdit* makeProblemsBox(QWidget* parent);
// The objects a file left out, under text 2922; the box hides without any.
void showProblems(QPlainTextEdit& box, const QStringList& problems);

} // namespace PlantImport
