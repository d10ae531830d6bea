/*
 * Keeps the project's sheets as a one-level tree and brings the clicked sheet to the front. Nodes
 * are addressed by position, 1 for the project and 2 onwards for the sheets, and each sheet node
 * carries its key and its slot number, through which SheetAt finds the sheet. SheetTreeView only
 * passes mouse and drag events on as signals; the window decides what they mean. A reorder swaps
 * the contents of nodes and leaves the items in place, while lcDragNode, a plain pointer to an
 * item, has to be cleared before its item is deleted.
 */
#include "navigator/frmPrj.h"

#include "app/AppState.h"
#include "app/Localize.h"
#include "app/Texts.h"
#include "navigator/ObjectLists.h"
#include "page/Selection.h"
#include "page/SelectionMarks.h"
#include "page/WorkArea.h"
#include "page/frmWork.h"
#include "platform/ShownText.h"
#include "project/ProjectHost.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDrag>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

// The root shares the key space of the sheets, so findKey meets it too and no sheet can take this
// name.
const QString kRootKey = QStringLiteral("root");
// Marks a drag as one of a sheet node; dragEnterEvent turns away data without it.
const QString kDragMime = QStringLiteral("application/x-custovar-sheet-node");

// Hands the end of an in-place edit to the window instead of writing the
// text: the window decides whether the label changes.
class LabelEditDelegate : public QStyledItemDelegate
{
public:
    // The reference stays valid because the delegate belongs to TWPrj, which is a child of the
    // window.
    LabelEditDelegate(frmPrj& window, QObject* parent) : QStyledItemDelegate(parent), m_window(window) {}

    // A name takes no more than its bound: the project's name on the root,
    // a sheet's name on a sheet.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        // A text item is normally edited in a QLineEdit; an editor of another type gets no limit
        // here. At position 1 the bound is 20 characters.
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            line->setMaxLength(frmPrj::labelBound(
                m_window.positionOf(m_window.TWPrj->itemFromIndex(index))));
        return editor;
    }

    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        const QString text = editor->property("text").toString();
        auto* item = m_window.TWPrj->itemFromIndex(index);
        // The result is not needed: on success the window has set the label itself, and on refusal
        // nothing was written, so the old label stands.
        m_window.TWPrj_AfterLabelEdit(m_window.positionOf(item), text);
    }

private:
    frmPrj& m_window;
};

} // namespace

// ---------------------------------------------------------------- the view

void SheetTreeView::mousePressEvent(QMouseEvent* event)
{
    // Sent before the base class handles the press, so the window acts before the view moves its
    // current item.
    emit pressed(event->button(), event->position().toPoint());
    QTreeWidget::mousePressEvent(event);
}

void SheetTreeView::mouseMoveEvent(QMouseEvent* event)
{
    emit moved(event->buttons(), event->position().toPoint());
    // The view's own drag and rubber band stay off: the window drags.
}

void SheetTreeView::dragEnterEvent(QDragEnterEvent* event)
{
    // Only a drag that began in this very tree is let in, even if another source offers the same
    // format.
    if (event->source() == this && event->mimeData()->hasFormat(kDragMime))
        event->acceptProposedAction();
    else
        event->ignore();
}

void SheetTreeView::dragMoveEvent(QDragMoveEvent* event)
{
    // The event exists only during this call, so the receiver must be connected directly; it also
    // decides whether the event is accepted.
    emit dragMoved(event);
}

void SheetTreeView::dropEvent(QDropEvent* event)
{
    emit dropped(event);
}

// ---------------------------------------------------------------- the window

frmPrj::frmPrj(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmPrj"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    TWPrj = new SheetTreeView(this);
    TWPrj->setObjectName(QStringLiteral("TWPrj"));
    TWPrj->setHeaderHidden(true);
    TWPrj->setRootIsDecorated(true);
    // Sorting would rearrange the nodes, and with them the order sheetOrder reports.
    TWPrj->setSortingEnabled(false);
    TWPrj->setMouseTracking(true); // a hidden pointer comes back over the tree
    TWPrj->setEditTriggers(QAbstractItemView::NoEditTriggers); // the rename command starts edits
    TWPrj->setDragDropMode(QAbstractItemView::NoDragDrop);
    // Has to follow setDragDropMode, which switches accepting drops off for NoDragDrop.
    TWPrj->setAcceptDrops(true);
    TWPrj->viewport()->setAcceptDrops(true);
    TWPrj->setItemDelegate(new LabelEditDelegate(*this, TWPrj));
    layout->addWidget(TWPrj);
    setMinimumWidth(200);
    m_prj = style()->standardIcon(QStyle::SP_DirIcon);
    m_foglio = style()->standardIcon(QStyle::SP_FileIcon);

    mnuFogli = new QMenu(this);
    mnuFogli->setObjectName(QStringLiteral("mnuFogli"));
    // An action starts with its text id as its text, so LocalizeForm must run after the last entry
    // is made.
    auto entry = [this](const char* name, const char* textId) {
        QAction* a = mnuFogli->addAction(QString::fromLatin1(textId));
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    mnuUP = entry("mnuUP", "1223");
    mnuDown = entry("mnuDown", "1224");
    mnuVuoto = mnuFogli->addSeparator();
    mnuVuoto->setObjectName(QStringLiteral("mnuVuoto"));
    mnuAddF = entry("mnuAddF", "1225");
    mnuDelF = entry("mnuDelF", "1226");
    mnuRenameF = entry("mnuRenameF", "1227");
    connect(mnuUP, &QAction::triggered, this, &frmPrj::mnuUP_Click);
    connect(mnuDown, &QAction::triggered, this, &frmPrj::mnuDown_Click);
    connect(mnuAddF, &QAction::triggered, this, &frmPrj::mnuAddF_Click);
    connect(mnuDelF, &QAction::triggered, this, &frmPrj::mnuDelF_Click);
    connect(mnuRenameF, &QAction::triggered, this, &frmPrj::mnuRenameF_Click);

    connect(TWPrj, &SheetTreeView::pressed, this, &frmPrj::TWPrj_MouseDown);
    connect(TWPrj, &SheetTreeView::moved, this, &frmPrj::TWPrj_MouseMove);
    // itemClicked is emitted for the left button only, so a right click opens the menu without
    // changing the sheet shown.
    connect(TWPrj, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        TWPrj_NodeClick(positionOf(item));
    });
    connect(TWPrj, &SheetTreeView::dragMoved, this, [this](QDragMoveEvent* e) {
        // A move without a node picked up by TWPrj_MouseDown is refused, whatever the pointer is
        // over.
        if (e->source() != TWPrj || !lcDragNode) {
            e->ignore();
            return;
        }
        if (TWPrj_DragOver(e->position().toPoint()))
            e->acceptProposedAction();
        else
            e->ignore();
    });
    connect(TWPrj, &SheetTreeView::dropped, this, [this](QDropEvent* e) {
        if (e->source() != TWPrj)
            return;
        e->acceptProposedAction();
        TWPrj_DragDrop(e->position().toPoint());
    });

    beginDrag = [this] {
        if (!lcDragNode)
            return;
        // The drag takes ownership of the data, and Qt disposes of the drag itself once it has
        // ended.
        auto* drag = new QDrag(TWPrj);
        auto* data = new QMimeData;
        data->setData(kDragMime, lcDragNode->text(0).toUtf8());
        drag->setMimeData(data);
        drag->setPixmap(lcDragNode->icon(0).pixmap(16, 16));
        // Does not return until the drag ends; the drop is handled meanwhile, so lcDragNode may be
        // null afterwards.
        drag->exec(Qt::MoveAction);
    };
    popupMenu = [this](QPoint global) { mnuFogli->popup(global); };

    LocalizeForm(this);
    setSheetTree(this);
}

frmPrj::~frmPrj()
{
    // Withdraws only its own registration; a tree registered after this one stays.
    if (&sheetTree() == this)
        setSheetTree(nullptr);
}

void frmPrj::closeEvent(QCloseEvent* event)
{
    // The tree lives as long as the program.
    if (gl().glExiting)
        event->accept();
    else
        event->ignore();
}

// ---------------------------------------------------------------- nodes

QTreeWidgetItem* frmPrj::root() const
{
    return TWPrj->topLevelItemCount() ? TWPrj->topLevelItem(0) : nullptr;
}

void frmPrj::Rebuild(const QString& rootText, const QVector<QPair<int, QString>>& sheets)
{
    // clear() deletes the items, so a pointer kept for a drag must go first.
    lcDragNode = nullptr;
    TWPrj->clear();
    auto* r = new QTreeWidgetItem(TWPrj);
    r->setText(0, ShownText::name(rootText));
    r->setData(0, KeyRole, kRootKey);
    r->setIcon(0, m_prj);
    r->setFlags(r->flags() | Qt::ItemIsEditable);
    // Each pair is slot first, key second, in the order the nodes are to stand. A repeated key
    // gets no second node.
    for (const auto& s : sheets)
        addSheetNode(s.second, s.first);
    r->setExpanded(true);
}

QTreeWidgetItem* frmPrj::addSheetNode(const QString& key, int slot)
{
    // Null tells the caller that the key is taken or there is no root. mnuAddF_Click relies on
    // this to count up: with numbers 1 and 2 in use, the third try succeeds.
    QTreeWidgetItem* r = root();
    if (!r || findKey(key))
        return nullptr; // keys are unique in the tree
    auto* n = new QTreeWidgetItem(r);
    // The label may differ from the key after ShownText::name, so lookups go by KeyRole and not by
    // the text.
    n->setText(0, ShownText::name(key));
    n->setData(0, KeyRole, key);
    n->setData(0, TagRole, slot);
    n->setIcon(0, m_foglio);
    n->setFlags(n->flags() | Qt::ItemIsEditable);
    r->setExpanded(true);
    return n;
}

void frmPrj::setNodePictures(const QIcon& prj, const QIcon& foglio)
{
    // Stored as well as applied, so nodes added later get the same pictures.
    m_prj = prj;
    m_foglio = foglio;
    for (int p = 1; p <= nodeCount(); ++p)
        node(p)->setIcon(0, p == 1 ? prj : foglio);
}

// Returns a position, with 0 for no match, so the result can be tested like a bool. The root is
// searched too, and case counts.
int frmPrj::findKey(const QString& key) const
{
    for (int p = 1; p <= nodeCount(); ++p)
        if (node(p)->data(0, KeyRole).toString() == key)
            return p;
    return 0;
}

QTreeWidgetItem* frmPrj::node(int position) const
{
    QTreeWidgetItem* r = root();
    if (!r || position < 1)
        return nullptr;
    if (position == 1)
        return r;
    // Position 2 is child 0. Past the end child() returns null: with three sheets, position 5 asks
    // for child 3 and gets none.
    return r->child(position - 2);
}

// The inverse of node(): child 0 gives 2. Null and items that are not in the tree give 0, which
// callers test with "> 1" to mean a sheet.
int frmPrj::positionOf(const QTreeWidgetItem* item) const
{
    QTreeWidgetItem* r = root();
    if (!item || !r)
        return 0;
    if (item == r)
        return 1;
    const int i = r->indexOfChild(const_cast<QTreeWidgetItem*>(item));
    return i < 0 ? 0 : i + 2;
}

QString frmPrj::nodeText(int position) const
{
    const QTreeWidgetItem* n = node(position);
    return n ? n->text(0) : QString();
}

// Slots in the order of the nodes: if slots 1, 2, 3 stand in that order and the last is moved to
// the top, the result is 3, 1, 2.
QVector<int> frmPrj::sheetOrder() const
{
    QVector<int> order;
    for (int p = 2; p <= nodeCount(); ++p)
        order << node(p)->data(0, TagRole).toInt();
    return order;
}

int frmPrj::nodeCount() const
{
    QTreeWidgetItem* r = root();
    return r ? 1 + r->childCount() : 0;
}

QVariant frmPrj::nodeTag(int position) const
{
    const QTreeWidgetItem* n = node(position);
    // The root has no slot, so it yields an invalid QVariant just as a missing node does.
    return n && position > 1 ? n->data(0, TagRole) : QVariant();
}

QString frmPrj::nodeKey(int position) const
{
    const QTreeWidgetItem* n = node(position);
    return n ? n->data(0, KeyRole).toString() : QString();
}

int frmPrj::selectedNode() const
{
    // Without a current item this is 0, which the menu commands treat as no sheet.
    return positionOf(TWPrj->currentItem());
}

// Moves the highlight only. Showing the sheet hangs on itemClicked, which this does not emit, so
// callers that want both also call TWPrj_NodeClick.
void frmPrj::setNodeSelected(int position)
{
    if (QTreeWidgetItem* n = node(position)) {
        TWPrj->setCurrentItem(n);
        TWPrj->scrollToItem(n);
    }
}

// ---------------------------------------------------------------- showing a sheet

void frmPrj::TWPrj_NodeClick(int position)
{
    // A click that arrives while showSheet is handling pending events is dropped here, so two
    // sheets are never brought up inside one another.
    if (m_inNodeClick || position < 1 || position > nodeCount())
        return;
    const QVariant tag = nodeTag(position);
    // A sheet already in view is not set up again.
    if (SheetInView(LinkedSlot(tag.toString())))
        return;
    if (position == 1)
        return;
    m_inNodeClick = true;
    showSheet(LinkedSlot(tag.toString()));
    m_inNodeClick = false;
}

void frmPrj::showSheet(int slot)
{
    AppState& st = gl();
    // A QPointer, because the sheet may be destroyed during either processEvents call; it is
    // tested again after each.
    QPointer<frmWork> S = SheetAt(slot);
    if (!S)
        return;
    st.glCurrentSheet = slot;
    // Pending events run while the sheet comes up; a click meanwhile finds
    // the re-entry flag set, and a sheet closed meanwhile is not touched.
    QCoreApplication::processEvents();
    if (!S)
        return;
    QWidget* frame = SheetWindow(S);
    frame->showMaximized();
    if (QWidget* main = projectHost().mainWindow())
        main->show();
    QCoreApplication::processEvents();
    if (!S)
        return;
    S->pctWork->setAutoRedraw(true);
    // The grid belongs to editing, so it is off in run mode.
    S->MakeGrid(!st.glRunMode);
    frame->raise();

    // Hidden first, so that Form_Resize decides afresh which bars are needed.
    S->VScroll->hide();
    S->HScroll->hide();
    S->show();
    frame->showMaximized();
    // The frame may also be a window outside an MDI area; then there is nothing to activate.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(frame); sub && sub->mdiArea())
        sub->mdiArea()->setActiveSubWindow(sub);
    S->Form_Resize(); // the bars the size needs, the work area at their values
    S->selection().marks().ShowGuides(false);
    emit sheetShown(S->pctWork->BackColor());

    FillObjectLists(*S);

    // The others are hidden only after the new sheet is up, so there is no moment without one.
    // Free slots give null and are skipped; automatic redraw stays on for the shown sheet alone.
    for (int i = 1; i <= st.glMaxSheets; ++i) {
        if (i == slot)
            continue;
        if (frmWork* other = SheetAt(i)) {
            SheetWindow(other)->hide();
            other->pctWork->setAutoRedraw(false);
        }
    }
}

// ---------------------------------------------------------------- mouse and drag

void frmPrj::TWPrj_MouseDown(Qt::MouseButton button, QPoint pos)
{
    if (gl().glRunMode)
        return;
    // Each press drops the earlier candidate, so a drag cannot pick up a node from a former press.
    lcDragNode = nullptr;
    QTreeWidgetItem* hit = TWPrj->itemAt(pos);
    if (button == Qt::RightButton) {
        if (!hit)
            return;
        // The menu commands act on selectedNode(), so the node under the pointer has to become
        // current before the menu opens.
        TWPrj->setCurrentItem(hit); // the sheet shown stays
        // On the project node only adding and renaming remain; deleting and moving need a sheet.
        const bool onSheet = positionOf(hit) > 1;
        mnuDelF->setVisible(onSheet);
        mnuUP->setVisible(onSheet);
        mnuDown->setVisible(onSheet);
        mnuVuoto->setVisible(onSheet);
        popupMenu(TWPrj->viewport()->mapToGlobal(pos));
        return;
    }
    // A press on empty space gives position 0 and one on the project 1, so neither can start a
    // drag.
    if (positionOf(hit) > 1) {
        lcDragNode = hit;
        lcDragStart = pos;
    }
}

void frmPrj::TWPrj_MouseMove(Qt::MouseButtons buttons, QPoint pos)
{
    if (gl().glCursorHidden) {
        // Override cursors form a stack, and each restore takes off one; the loop empties it.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        gl().glCursorHidden = false;
    }
    if (gl().glRunMode || !lcDragNode || buttons != Qt::LeftButton)
        return;
    // Only vertical travel counts, since the nodes are stacked: pressed at y 40, a move to 42 is
    // still a click and 43 starts the drag.
    if (qAbs(pos.y() - lcDragStart.y()) < 3)
        return;
    beginDrag();
}

bool frmPrj::TWPrj_DragOver(QPoint pos)
{
    const int target = positionOf(TWPrj->itemAt(pos));
    if (target <= 1)
        return false;
    // The highlight follows the pointer as a drop mark. The dragged node is not lost by this, as
    // lcDragNode holds it.
    TWPrj->setCurrentItem(node(target));
    return true;
}

void frmPrj::TWPrj_DragDrop(QPoint pos)
{
    const int t = positionOf(TWPrj->itemAt(pos));
    const int d = positionOf(lcDragNode);
    // Dropped outside the sheets: the order stays, and the dragged sheet is shown and selected
    // again.
    if (t <= 1 || d <= 1) {
        finishDrop(d);
        return;
    }
    // The dragged sheet lands at the target's place; those between shift
    // one place towards its old one. Windows and slots stay.
    if (d > t)
        for (int i = d; i > t; --i)
            swapSheets(i, i - 1);
    else
        for (int i = d; i < t; ++i)
            swapSheets(i, i + 1);
    // The item in lcDragNode now holds a neighbour's contents, so the target's position is passed
    // on. With A B C D at 2 to 5, dragging D to 3 gives A B D C, then A D B C; D is found at
    // position 3.
    finishDrop(t);
}

void frmPrj::finishDrop(int position)
{
    lcDragNode = nullptr;
    if (position > 1) {
        // Dragging over the tree moved the highlight, so the sheet is both shown and selected
        // anew.
        TWPrj_NodeClick(position);
        setNodeSelected(position);
    }
}

// Swaps label, key and slot between two items, which themselves stay in place. A pointer to an
// item therefore stands for a place in the order, not for a sheet. If either position is empty,
// nothing changes.
void frmPrj::swapSheets(int a, int b)
{
    QTreeWidgetItem* na = node(a);
    QTreeWidgetItem* nb = node(b);
    if (!na || !nb)
        return;
    const QString textA = na->text(0), keyA = na->data(0, KeyRole).toString();
    const QVariant tagA = na->data(0, TagRole);
    na->setText(0, nb->text(0));
    na->setData(0, KeyRole, nb->data(0, KeyRole));
    na->setData(0, TagRole, nb->data(0, TagRole));
    nb->setText(0, textA);
    nb->setData(0, KeyRole, keyA);
    nb->setData(0, TagRole, tagA);
}

// ---------------------------------------------------------------- links

void ClearLinksTo(int slot)
{
    // Called when a sheet is deleted, because its slot can be given to a new sheet and links left
    // behind would then lead there. Slots count from 1, so the first entry is passed over.
    for (int i = 1; i < gl().glSheets.size(); ++i) {
        frmWork* sheet = SheetAt(i);
        if (!sheet)
            continue;
        for (SheetControl* c : sheet->Controls()) {
            if (c->Index() <= 0)
                continue;
            // The drawn elements' sheet links: the member the project keeps as their link.
            if (c->kind().isWidget() || !*c->kind().storedLink)
                continue;
            const QString member = QLatin1String(c->kind().storedLink);
            QVariant link;
            // Slot 0 belongs to no sheet, so "0" leaves the element without a target. Links to
            // other slots are kept.
            if (c->getMember(member, link) && LinkedSlot(link.toString()) == slot)
                c->setMember(member, QStringLiteral("0"));
        }
    }
}
