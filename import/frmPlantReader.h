#pragma once

#include "import/PlantDocuments.h"

#include <QTreeWidget>
#include <QWidget>

class QLabel;
class QMimeData;
class QPlainTextEdit;
class QPushButton;
class frmPlantReader;

// The objects of the plant file, by gateway. Dragging objects (or a
// gateway, which takes all of its objects) hands the sheets a dropped
// document; nothing is ever moved out of the list.
class PlantObjectTree : public QTreeWidget
{
    Q_OBJECT

public:
    explicit PlantObjectTree(frmPlantReader* reader);

protected:
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override;
    Qt::DropActions supportedDropActions() const override { return Qt::CopyAction; }

private:
    frmPlantReader* m_reader;
};

// The plant reader: a window of its own beside the main window that lists
// the objects of a plant file and lets the user drag them onto a sheet.
// A drag writes the chosen objects as a dropped-elements document into a
// temporary file of the reader (readable by its owner only, removed when
// the reader goes) and carries "PLANT,<that file>" as its text, which the
// sheet hands to DropDraggedElements. Closing the window deletes it.
class frmPlantReader : public QWidget
{
    Q_OBJECT

public:
    explicit frmPlantReader(QWidget* owner);
    ~frmPlantReader() override;

    // Shows the objects of a read plant document; its problems (objects left
    // out) are listed below them.
    void Open(const PlantImport::PlantDocument& document, const QString& path);
    // Shows the window and brings it to the front.
    void ShowReader();

    // The drag of these items: the document written, the text that names
    // it; nullptr when they hold no object or the file cannot be written.
    QMimeData* dragData(const QList<QTreeWidgetItem*>& items);
    // The objects the items stand for, in the list's order, each once.
    QVector<PlantImport::PlantObject> objectsOf(const QList<QTreeWidgetItem*>& items) const;

    const PlantImport::PlantDocument& document() const { return m_doc; }

    PlantObjectTree* tvObjects = nullptr;
    QLabel* lblHint = nullptr;
    QPlainTextEdit* txtProblems = nullptr;
    QPushButton* cmdClose = nullptr;

private:
    PlantImport::PlantDocument m_doc;
    QString m_dragFile;
};

namespace PlantImport {

// Reads a plant file and opens the reader window on it, owned by owner.
// nullptr with the reason in failure (text 1950 and why the file was
// refused, or text 1951 when it holds no object that can be imported).
frmPlantReader* ImportPlantFile(const QString& path, QString& failure, QWidget* owner);

} // namespace PlantImport
