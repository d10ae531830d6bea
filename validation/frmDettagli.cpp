#include "validation/frmDettagli.h"

#include "app/Localize.h"
#include "app/Texts.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

namespace {

constexpr int kColumns = 7;
int px(int twips) { return Twips::toPixels(twips); }

const int kWidths[kColumns] = {500, 1500, 1500, 750, 1200, 4300, 2000};

} // namespace

// The main window is the owner through the window system, not the Qt
// parent: the wait window disables the main window, which would disable a
// child window too.
frmDettagli::frmDettagli(QWidget* mainWindow)
    : QWidget(nullptr, Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      m_main(mainWindow)
{
    setObjectName(QStringLiteral("frmDettagli"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    setTag(this, 933);
    resize(px(12500), px(5500));
    flex = new QTableWidget(this);
    flex->setObjectName(QStringLiteral("flex"));
    flex->setEditTriggers(QAbstractItemView::NoEditTriggers);
    flex->setSelectionBehavior(QAbstractItemView::SelectRows);
    flex->setSelectionMode(QAbstractItemView::SingleSelection);
    flex->verticalHeader()->hide();
    flex->setIconSize(QSize(16, 16));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(flex);
    connect(flex->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &frmDettagli::flex_HeaderClick);
    LocalizeForm(this);
    InitGrid();
    // The window system keeps the report above its owner only when the
    // report is a dialog (the only kind of window whose owner it is told)
    // and knows the owner before the report is first mapped.
    if (m_main) {
        winId();
        if (QWindow* owner = m_main->window()->windowHandle())
            windowHandle()->setTransientParent(owner);
    }
}

void frmDettagli::InitGrid()
{
    flex->clear();
    flex->clearSpans();
    flex->setRowCount(0);
    flex->setColumnCount(kColumns);
    flex->verticalHeader()->setMinimumSectionSize(px(500));
    flex->verticalHeader()->setDefaultSectionSize(px(500));
    flex->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: rgb(236, 233, 216); font-weight: bold; }"));
    QStringList headers{QString()};
    for (int id = 147; id <= 152; ++id)
        headers << GetResString(id);
    flex->setHorizontalHeaderLabels(headers);
    for (int c = 0; c < kColumns; ++c)
        flex->setColumnWidth(c, px(kWidths[c]));
    m_descending = false;
}

void frmDettagli::ShowValidationDetails(const QVector<ValidationFinding>& findings)
{
    InitGrid();
    const QIcon info = style()->standardIcon(QStyle::SP_MessageBoxInformation);
    const QIcon error = style()->standardIcon(QStyle::SP_MessageBoxCritical);
    for (const ValidationFinding& f : findings) {
        if (f.Level == 0)
            continue;
        const int row = flex->rowCount();
        flex->insertRow(row);
        // The blanks of the level and index cells make the text sort give
        // the level order and the numeric order of indices.
        const QString cells[kColumns] = {
            f.Level == 1 ? QStringLiteral("  ") : QStringLiteral("   "),
            f.Sheet,
            f.ObjectType,
            f.Index.rightJustified(4, QLatin1Char(' ')),
            f.Reference,
            f.Description,
            f.Error,
        };
        for (int c = 0; c < kColumns; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            const bool right = c == 3 || c == 4 || c == 6;
            item->setTextAlignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            flex->setItem(row, c, item);
        }
        flex->item(row, 0)->setIcon(f.Level == 1 ? info : error);
        flex->item(row, 3)->setForeground(QColor(255, 0, 0));
        flex->item(row, 4)->setForeground(QColor(0, 128, 0));
    }
    flex->sortItems(0, Qt::AscendingOrder);
    mergeEqualCells();
    if (flex->rowCount() > 0)
        flex->selectRow(0);
    fitTextColumns();
}

void frmDettagli::mergeEqualCells()
{
    // The merged cells follow the rows: a sort moves the rows under them.
    flex->clearSpans();
    const int rows = flex->rowCount();
    for (int c = 0; c < kColumns; ++c) {
        for (int top = 0; top < rows;) {
            const QTableWidgetItem* first = flex->item(top, c);
            const QString text = first ? first->text() : QString();
            int end = top + 1;
            while (end < rows && flex->item(end, c) && flex->item(end, c)->text() == text)
                ++end;
            if (end - top > 1)
                flex->setSpan(top, c, end - top, 1);
            top = end;
        }
    }
}

void frmDettagli::fitTextColumns()
{
    // The description and the detail show whole: their columns grow to
    // their longest text, and the window with them up to the screen.
    int wanted = flex->verticalScrollBar()->sizeHint().width() + 2 * flex->frameWidth();
    for (int c = 0; c < kColumns; ++c) {
        if (c == 5 || c == 6) {
            int text = 0;
            for (int r = 0; r < flex->rowCount(); ++r)
                if (const QTableWidgetItem* item = flex->item(r, c))
                    text = std::max(text, flex->fontMetrics().horizontalAdvance(item->text()));
            flex->setColumnWidth(c, std::max(px(kWidths[c]), text + 16));
        }
        wanted += flex->columnWidth(c);
    }
    int limit = wanted;
    if (const QScreen* screen = this->screen())
        limit = std::min(wanted, screen->availableGeometry().width() * 9 / 10);
    if (limit > width())
        resize(limit, height());
}

void frmDettagli::flex_HeaderClick(int column)
{
    m_descending = !m_descending;
    flex->sortItems(column, m_descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    mergeEqualCells();
    if (flex->currentRow() >= 0)
        flex->selectRow(flex->currentRow());
}

void frmDettagli::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_placed || !m_main)
        return;
    m_placed = true;
    const QRect m = m_main->frameGeometry();
    move(m.left() + (m.width() - frameGeometry().width()) / 2,
         m.top() + (m.height() - frameGeometry().height()) / 2);
}
