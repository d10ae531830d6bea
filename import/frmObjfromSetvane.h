#pragma once

#include "import/PlaceObjects.h"
#include "import/PlantDocuments.h"

#include <QDialog>
#include <functional>

class QDialogButtonBox;
class QPlainTextEdit;
class QTreeWidget;
class frmWork;

// The template window: the objects of a template of the configuration
// program, each with a check box (all ticked), and what the template left
// out. Its OK puts the ticked objects on a sheet at their places in the
// template; objects without a place are laid out from the sheet's visible
// corner.
class frmObjfromSetvane : public QDialog
{
    Q_OBJECT

public:
    explicit frmObjfromSetvane(QWidget* owner);

    // Reads a template; false with the reason when it cannot be used (a
    // refused file, or one without any object that can be imported).
    bool Load(const QString& path, QString& error);
    // Puts the ticked objects on the sheet.
    PlantImport::PlaceResult ImportChecked(frmWork& sheet) const;

    QTreeWidget* lstObjects = nullptr;
    QPlainTextEdit* txtProblems = nullptr;
    QDialogButtonBox* buttons = nullptr;

private:
    PlantImport::PlantDocument m_doc;
};

namespace PlantImport {

// The open-file window: owner, title, start folder, filter; the chosen
// path, empty when the window was left.
using FileChooser =
    std::function<QString(QWidget*, const QString&, const QString&, const QString&)>;

// The template import of the File menu: hides the active sheet's guide
// lines and label editor, asks for a template (text 439, "*.tpl"), shows
// its objects in the template window and, on OK, puts the ticked ones on
// the active sheet, then reports what was left out.
void ImportFromSetvaneTemplate(QWidget* owner, const FileChooser& choose);

} // namespace PlantImport
