/*
 * Shows the objects of a plant file grouped by gateway and lets the user drag them out. A drag
 * writes the selected objects to a temporary document and carries only text naming that file. The
 * tree hands its selected rows to the window, which turns them back into objects through the
 * indexes stored in the rows. The window keeps one drag file for its whole life, rewrites it at
 * each drag and removes it when destroyed.
 */
#include "import/frmPlantReader.h"

#include "platform/ShownText.h"

#include "app/Helpers.h"
#include "app/Texts.h"
#include "import/ImportWindows.h"
#include "platform/ShownText.h"
#include "platform/PlainText.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

using namespace PlantImport;

namespace {

// The text a drag carries: a word, a comma and the document's path.
const QString kDragWord = QStringLiteral("PLANT");

} // namespace

// -- the list --------------------------------------------------------------------------------

PlantObjectTree::PlantObjectTree(frmPlantReader* reader) : QTreeWidget(reader), m_reader(reader)
{
    setObjectName(QStringLiteral("tvObjects"));
    setColumnCount(3);
    setHeaderLabels({GetResString(383), GetResString(2924), GetResString(2925)});
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setDefaultDropAction(Qt::CopyAction);
    setRootIsDecorated(true);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

QStringList PlantObjectTree::mimeTypes() const
{
    // Must agree with dragData, which fills in plain text only.
    return {QStringLiteral("text/plain")};
}

QMimeData* PlantObjectTree::mimeData(const QList<QTreeWidgetItem*>& items) const
{
    // A nullptr from dragData means that Qt starts no drag.
    return m_reader->dragData(items);
}

// -- the window ------------------------------------------------------------------------------

frmPlantReader::frmPlantReader(QWidget* owner) : QWidget(owner, Qt::Tool)
{
    setObjectName(QStringLiteral("frmPlantReader"));
    // Closing deletes the window, and with it the drag file; a pointer got from ImportPlantFile
    // must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* column = new QVBoxLayout(this);
    lblHint = PlainText::label(new QLabel(GetResString(2921), this));
    lblHint->setObjectName(QStringLiteral("lblHint"));
    column->addWidget(lblHint);
    tvObjects = new PlantObjectTree(this);
    column->addWidget(tvObjects, 1);
    txtProblems = makeProblemsBox(this);
    column->addWidget(txtProblems);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdClose = new QPushButton(GetResString(354), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    buttons->addWidget(cmdClose);
    column->addLayout(buttons);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    resize(460, 520);
}

frmPlantReader::~frmPlantReader()
{
    if (!m_dragFile.isEmpty())
        QFile::remove(m_dragFile);
}

void frmPlantReader::Open(const PlantDocument& document, const QString& path)
{
    m_doc = document;
    // A document without a name is shown under its file name.
    const QString name = m_doc.name.isEmpty() ? QFileInfo(path).fileName() : m_doc.name;
    setWindowTitle(GetResString(1948) + QStringLiteral(" - ") + ShownText::name(name));
    tvObjects->clear();
    // One row per gateway in the document's order, then the objects without one.
    QVector<QTreeWidgetItem*> groups(m_doc.gateways.size() + 1, nullptr);
    // Gives the group row for a gateway index, making it when its first object comes; a gateway
    // without objects therefore gets no row. Objects without a gateway share the extra last slot:
    // with two gateways, -1 leads to slot 2.
    const auto groupOf = [&](int gateway) {
        const int g =
            gateway >= 0 && gateway < m_doc.gateways.size() ? gateway : int(m_doc.gateways.size());
        if (!groups[g]) {
            groups[g] = new QTreeWidgetItem(tvObjects);
            groups[g]->setText(0, g < m_doc.gateways.size() ? gatewayText(m_doc.gateways[g])
                                                            : GetResString(787));
            // Marks a group row, as object rows hold an index from 0 up; objectsOf tells the two
            // apart by it.
            groups[g]->setData(0, kObjectRole, -1);
            groups[g]->setFirstColumnSpanned(true);
        }
        return groups[g];
    };
    for (int i = 0; i < m_doc.objects.size(); ++i) {
        auto* item = new QTreeWidgetItem(groupOf(m_doc.objects[i].gateway));
        setObjectColumns(*item, 0, m_doc.objects[i]);
        item->setData(0, kObjectRole, i);
    }
    tvObjects->expandAll();
    showProblems(*txtProblems, m_doc.problems);
}

void frmPlantReader::ShowReader()
{
    show();
    raise();
    activateWindow();
}

QVector<PlantObject> frmPlantReader::objectsOf(const QList<QTreeWidgetItem*>& items) const
{
    // A set, because an object may be selected both by itself and through its group. With a group
    // of objects 4 and 7 selected together with row 4, the result is 4 and 7, once each.
    QSet<int> wanted;
    for (const QTreeWidgetItem* item : items) {
        if (!item)
            continue;
        const int i = item->data(0, kObjectRole).toInt();
        if (i >= 0) {
            wanted.insert(i);
            continue;
        }
        // A group row stands for all its objects, selected or not.
        for (int c = 0; c < item->childCount(); ++c)
            wanted.insert(item->child(c)->data(0, kObjectRole).toInt());
    }
    QVector<PlantObject> out;
    // Walking the document rather than the set gives the document's order, whatever order the rows
    // were selected in.
    for (int i = 0; i < m_doc.objects.size(); ++i)
        if (wanted.contains(i))
            out.append(m_doc.objects[i]);
    return out;
}

QMimeData* frmPlantReader::dragData(const QList<QTreeWidgetItem*>& items)
{
    const QVector<PlantObject> objects = objectsOf(items);
    if (objects.isEmpty())
        return nullptr;
    // Made at the first drag and used again by later ones. The rights are narrowed before anything
    // is written; if that fails the name is cleared, so the next drag tries with a new file.
    if (m_dragFile.isEmpty()) {
        m_dragFile = GetTmpFileName();
        // The document carries gateway passwords: for the user's eyes only.
        if (!m_dragFile.isEmpty() &&
            !QFile::setPermissions(m_dragFile, QFile::ReadOwner | QFile::WriteOwner)) {
            QFile::remove(m_dragFile);
            m_dragFile.clear();
        }
    }
    // The sheet splits the text at its comma: a path with one could not be named.
    if (m_dragFile.isEmpty() || m_dragFile.contains(QLatin1Char(',')))
        return nullptr;
    QFile out(m_dragFile);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return nullptr;
    const QByteArray bytes = WriteDraggedElements(m_doc, objects);
    // A short write or failed flush cancels the drag, so no incomplete document is offered. The
    // file name is kept, and the next drag starts the file over.
    if (out.write(bytes) != bytes.size() || !out.flush())
        return nullptr;
    // Closed before its name is handed out, so the receiver finds the whole document.
    out.close();
    auto* data = new QMimeData;
    data->setText(kDragWord + QLatin1Char(',') + m_dragFile);
    return data;
}

namespace PlantImport {

frmPlantReader* ImportPlantFile(const QString& path, QString& failure, QWidget* owner)
{
    // Cleared first, so a text left from an earlier call cannot pass for a failure of this one.
    failure.clear();
    const ReadResult read = ReadDocument(DocumentType::Plant, path);
    if (!read.ok) {
        failure = GetResString(1950) + QLatin1Char('\r') + read.error;
        return nullptr;
    }
    // A file that reads well but yields no objects opens no window; the report of what was left
    // out follows the failure text.
    if (read.document.objects.isEmpty()) {
        failure = GetResString(1951);
        if (!read.document.problems.isEmpty())
            failure += QLatin1Char('\r') + reportText(read.document.problems);
        return nullptr;
    }
    // Created only after both tests, so no failure path has a window to clean up.
    auto* reader = new frmPlantReader(owner);
    reader->Open(read.document, path);
    reader->ShowReader();
    return reader;
}

} // namespace PlantImport
