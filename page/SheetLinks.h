#pragma once

#include <QString>
#include <QVariant>

class SheetControl;
class frmWork;

// The sheet tree of the navigator as the links between sheets use it: its
// nodes in order (1 to nodeCount), each with its tag (a sheet's slot number;
// the root has none) and its key (the sheet's name; "root" for the root),
// the selected node, and the node click that shows a sheet. Until the
// navigator installs its own, a tree made of the sheet slots stands in: the
// root, then every sheet in slot order, the shown sheet selected; its node
// click shows the sheet and makes it the current one.
class ISheetTree
{
public:
    virtual ~ISheetTree() = default;
    virtual int nodeCount() const;
    virtual QVariant nodeTag(int node) const;
    virtual QString nodeKey(int node) const;
    // The text a node shows.
    virtual QString nodeText(int node) const;
    // 0 when no node is selected.
    virtual int selectedNode() const;
    virtual void TWPrj_NodeClick(int node);
    virtual void setNodeSelected(int node);
};

ISheetTree& sheetTree();
// Installs the tree (nullptr: back to the stand-in). Not owned.
void setSheetTree(ISheetTree* tree);

// The slot number a link names; 0 for "0", an empty text and a text that is
// not a number.
int LinkedSlot(const QString& link);

// The Click of a label, rectangle or picture: while monitoring, shows the
// sheet its link names (LinkItem, DataMember for a picture) unless that is
// the sheet shown; in design mode, shows the property band.
void LinkClick(frmWork& sheet, SheetControl* element);
