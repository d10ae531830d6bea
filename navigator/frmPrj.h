#pragma once

#include "page/SheetLinks.h"

#include <QIcon>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QTreeWidget>
#include <QVector>
#include <functional>

class QMenu;
class QAction;
class frmWork;

// The tree of the sheet tree window: node pictures by key and the mouse and
// drag events handed to its window.
class SheetTreeView : public QTreeWidget
{
    Q_OBJECT

public:
    using QTreeWidget::QTreeWidget;

signals:
    void pressed(Qt::MouseButton button, QPoint pos);
    void moved(Qt::MouseButtons buttons, QPoint pos);
    void dragMoved(QDragMoveEvent* event);
    void dropped(QDropEvent* event);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

// The sheet tree window: the project's root node and one node per sheet in
// the project's order, each with the sheet's name as key and text and its
// slot as Tag. Clicking a node shows its sheet (TWPrj_NodeClick, the one way
// the program shows a sheet); its popup menu adds, deletes, renames and
// moves sheets, and a sheet node can be dragged to another place. Nodes are
// counted from 1 (the root) in display order, as ISheetTree counts them;
// creating the window installs it as the program's sheet tree.
class frmPrj : public QWidget, public ISheetTree
{
    Q_OBJECT

public:
    // A node's key and Tag (the root has no Tag).
    static constexpr int KeyRole = Qt::UserRole;
    static constexpr int TagRole = Qt::UserRole + 1;

    explicit frmPrj(QWidget* parent = nullptr);
    ~frmPrj() override;

    SheetTreeView* TWPrj = nullptr;
    QMenu* mnuFogli = nullptr;
    QAction* mnuUP = nullptr;
    QAction* mnuDown = nullptr;
    QAction* mnuVuoto = nullptr;
    QAction* mnuAddF = nullptr;
    QAction* mnuDelF = nullptr;
    QAction* mnuRenameF = nullptr;

    // -- the tree --
    // Empties the tree and adds the root (rootText) and one node per sheet:
    // slot and name, in order.
    void Rebuild(const QString& rootText, const QVector<QPair<int, QString>>& sheets);
    // The pictures of the root ("prj") and of the sheet nodes ("foglio").
    void setNodePictures(const QIcon& prj, const QIcon& foglio);
    // The node of a key (0 none), of a position, and back.
    int findKey(const QString& key) const;
    QTreeWidgetItem* node(int position) const;
    int positionOf(const QTreeWidgetItem* item) const;
    QString nodeText(int position) const override;
    // The slots of the sheet nodes in tree order.
    QVector<int> sheetOrder() const;

    // ISheetTree
    int nodeCount() const override;
    QVariant nodeTag(int position) const override;
    QString nodeKey(int position) const override;
    int selectedNode() const override;
    void TWPrj_NodeClick(int position) override;
    void setNodeSelected(int position) override;

    // -- mouse and drag (positions in pixels of the tree's viewport) --
    void TWPrj_MouseDown(Qt::MouseButton button, QPoint pos);
    void TWPrj_MouseMove(Qt::MouseButtons buttons, QPoint pos);
    // The drag feedback: true when a drop on the node at pos is taken
    // (a sheet node, which becomes the selected node).
    bool TWPrj_DragOver(QPoint pos);
    void TWPrj_DragDrop(QPoint pos);
    // The dragged node (0 none).
    int dragNode() const { return positionOf(lcDragNode); }
    // Starts the drag of the dragged node; the default runs a Qt drag.
    std::function<void()> beginDrag;
    // Opens the popup menu; the default shows mnuFogli at the global point.
    std::function<void(QPoint)> popupMenu;

    // -- the sheet commands of the popup menu --
    void mnuAddF_Click();
    void mnuDelF_Click();
    void mnuRenameF_Click();
    void mnuUP_Click();
    void mnuDown_Click();
    // The end of the label editing of a node: false refuses the new text
    // and the label keeps its old one. An empty text is a cancelled edit.
    bool TWPrj_AfterLabelEdit(int position, const QString& newText);
    // The most characters the label of the node at position takes: the
    // project's name on the root, a sheet's name on a sheet.
    static int labelBound(int position);

signals:
    // A sheet was shown; colour: its work area's background (an OLE colour).
    void sheetShown(quint32 colour);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QTreeWidgetItem* root() const;
    QTreeWidgetItem* addSheetNode(const QString& key, int slot);
    void showSheet(int slot);
    void swapSheets(int a, int b);
    void finishDrop(int position);

    QIcon m_prj, m_foglio;
    QTreeWidgetItem* lcDragNode = nullptr;
    QPoint lcDragStart;
    bool m_inNodeClick = false;
};

// Sets every link of the project's labels, shapes and pictures that names
// the slot back to "0" (no link); other links stay.
void ClearLinksTo(int slot);
