/*
 * Lets the user pick objects from a template and puts them on the active sheet. The menu entry
 * asks for a file, has the window load it, runs the window modally and then places what is still
 * ticked. The rows hold no objects themselves, only indexes into the document the window keeps, so
 * rows and document must be replaced together. Failures come back as text and are shown in one
 * place, the menu function.
 */
#include "import/frmObjfromSetvane.h"

#include "app/AppState.h"
#include "app/Texts.h"
#include "import/ImportWindows.h"
#include "page/Grid.h"
#include "page/LabelEdit.h"
#include "page/PageHost.h"
#include "page/Selection.h"
#include "page/frmWork.h"
#include "platform/MsgBoxEx.h"
#include "platform/ShownText.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace PlantImport;

namespace {

// The order must match the header labels set in the constructor, which are given by position.
enum Column
{
    LabelColumn,
    KindColumn,
    AddressColumn,
    ArticleColumn,
    GatewayColumn
};

// The visible corner of the sheet's work area, on the grid.
QPoint visibleOrigin(const frmWork& sheet)
{
    // A missing or hidden scroll bar counts as 0, the start of the sheet in that direction.
    const auto value = [](const QScrollBar* bar) {
        return bar && !bar->isHidden() ? bar->value() : 0;
    };
    return QPoint(int(Grid::SnapX(value(sheet.HScroll))), int(Grid::SnapY(value(sheet.VScroll))));
}

} // namespace

frmObjfromSetvane::frmObjfromSetvane(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmObjfromSetvane"));
    setWindowTitle(GetResString(439));
    auto* column = new QVBoxLayout(this);
    lstObjects = new QTreeWidget(this);
    lstObjects->setObjectName(QStringLiteral("lstObjects"));
    lstObjects->setRootIsDecorated(false);
    lstObjects->setHeaderLabels({GetResString(383), GetResString(2924), GetResString(2925),
                                 GetResString(2926), GetResString(1996)});
    lstObjects->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    column->addWidget(lstObjects, 1);
    txtProblems = makeProblemsBox(this);
    column->addWidget(txtProblems);
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(GetResString(109));
    buttons->button(QDialogButtonBox::Cancel)->setText(GetResString(1451));
    column->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(640, 420);
}

bool frmObjfromSetvane::Load(const QString& path, QString& error)
{
    const ReadResult read = ReadDocument(DocumentType::Template, path);
    if (!read.ok) {
        error = read.error;
        return false;
    }
    // A template that reads well but leaves no usable object fails too: with the report of what
    // was left out, or with text 2918 when there is nothing to report.
    if (read.document.objects.isEmpty()) {
        error = read.document.problems.isEmpty() ? GetResString(2918)
                                                 : reportText(read.document.problems);
        return false;
    }
    // Set only after both tests, so a failed Load leaves the earlier document and rows as they
    // were.
    m_doc = read.document;
    if (!m_doc.name.isEmpty())
        setWindowTitle(GetResString(439) + QStringLiteral(" - ") + ShownText::name(m_doc.name));
    lstObjects->clear();
    for (int i = 0; i < m_doc.objects.size(); ++i) {
        const PlantObject& o = m_doc.objects[i];
        auto* item = new QTreeWidgetItem(lstObjects);
        setObjectColumns(*item, LabelColumn, o);
        item->setText(ArticleColumn, o.article);
        // A gateway of -1 means none and leaves the column empty.
        if (o.gateway >= 0)
            item->setText(GatewayColumn, gatewayText(m_doc.gateways[o.gateway]));
        item->setCheckState(LabelColumn, Qt::Checked);
        // The link back to the object: ImportChecked reads this index, so m_doc.objects must not
        // be reordered while the rows stand.
        item->setData(LabelColumn, kObjectRole, i);
    }
    showProblems(*txtProblems, m_doc.problems);
    return true;
}

PlaceResult frmObjfromSetvane::ImportChecked(frmWork& sheet) const
{
    // Collected in row order, which is the document's order: with rows 0 and 2 of three ticked, it
    // holds objects 0 and 2.
    QVector<PlantObject> chosen;
    for (int r = 0; r < lstObjects->topLevelItemCount(); ++r) {
        const QTreeWidgetItem* item = lstObjects->topLevelItem(r);
        if (item->checkState(LabelColumn) == Qt::Checked)
            chosen.append(m_doc.objects.value(item->data(LabelColumn, kObjectRole).toInt()));
    }
    return PlaceObjects(sheet, m_doc, chosen, QPoint(0, 0), visibleOrigin(sheet));
}

namespace PlantImport {

void ImportFromSetvaneTemplate(QWidget* owner, const FileChooser& choose)
{
    frmWork* sheet = pageHost().ActiveForm();
    if (sheet) {
        sheet->selection().marks().ShowGuides(false);
        if (sheet->txtLBL)
            sheet->txtLBL->hideEditor();
    }
    // Without a chooser the path is empty, which ends the import just as leaving the file window
    // does.
    const QString file = choose ? choose(owner, GetResString(439), gl().glDocsFolder,
                                         GetResString(440) + QStringLiteral(" (*.tpl)"))
                                : QString();
    if (file.isEmpty())
        return;
    // Tested after the file window, so a missing sheet is reported only once a file has been
    // chosen.
    if (!sheet) {
        ShowImportOutcome(false, GetResString(2917));
        return;
    }
    frmObjfromSetvane window(owner);
    QString error;
    if (!window.Load(file, error)) {
        ShowImportOutcome(false, error);
        return;
    }
    if (window.exec() != QDialog::Accepted)
        return;
    // The window is closed by now but still exists, and its check boxes are read here.
    const PlaceResult placed = window.ImportChecked(*sheet);
    // One created object is enough to count as success; objects that could not be placed are still
    // reported with it.
    ShowImportOutcome(!placed.created.isEmpty(),
                      placed.problems.isEmpty() ? QString() : reportText(placed.problems));
}

} // namespace PlantImport
