/*
 * Follows a clicked element's link to the sheet it names, by way of a tree whose nodes carry slot
 * numbers. LinkClick reads the link, LinkedSlot makes a slot number of it, and the first tree node
 * tagged with that number is clicked and then selected. The default tree stores nothing: it works
 * out its nodes from the sheet slots on every call, so a node number holds only until a sheet
 * comes or goes.
 */
#include "page/SheetLinks.h"

#include "app/AppState.h"
#include "page/Installable.h"
#include "page/SheetControl.h"
#include "page/WorkArea.h"
#include "page/frmWork.h"
#include "platform/ShownText.h"

namespace {

// The sheets of the stand-in tree, node 2 onwards: the occupied occupied in order.
QVector<int> occupiedSlots()
{
    QVector<int> occupied;
    // Slot 0 is left out, which fits LinkedSlot, where 0 means no sheet. With sheets in slots 1
    // and 3 the list is 1, 3, so node 2 is slot 1 and node 3 is slot 3.
    for (int slot = 1; slot < gl().glSheets.size(); ++slot)
        if (SheetAt(slot))
            occupied << slot;
    return occupied;
}

} // namespace

int ISheetTree::nodeCount() const
{
    return 1 + int(occupiedSlots().size());
}

QVariant ISheetTree::nodeTag(int node) const
{
    const QVector<int> occupied = occupiedSlots();
    return node >= 2 && node - 2 < occupied.size() ? QVariant(occupied[node - 2]) : QVariant();
}

QString ISheetTree::nodeKey(int node) const
{
    if (node == 1)
        return QStringLiteral("root");
    const QVariant tag = nodeTag(node);
    const frmWork* sheet = tag.isValid() ? SheetAt(tag.toInt()) : nullptr;
    return sheet ? sheet->Caption() : QString();
}

QString ISheetTree::nodeText(int node) const
{
    return ShownText::name(nodeKey(node));
}

int ISheetTree::selectedNode() const
{
    const QVector<int> occupied = occupiedSlots();
    const int at = int(occupied.indexOf(gl().glCurrentSheet));
    return at < 0 ? 0 : at + 2;
}

void ISheetTree::TWPrj_NodeClick(int node)
{
    const QVariant tag = nodeTag(node);
    if (!tag.isValid())
        return;
    const int slot = tag.toInt();
    frmWork* sheet = SheetAt(slot);
    if (!sheet || SheetInView(slot))
        return;
    gl().glCurrentSheet = slot;
    sheet->pctWork->setAutoRedraw(true);
    sheet->MakeGrid(!gl().glRunMode);
    sheet->show();
    sheet->raise();
}

// Nothing to store here: selectedNode derives the selection from glCurrentSheet, which the node
// click has already set.
void ISheetTree::setNodeSelected(int) {}

ISheetTree& sheetTree()
{
    return Installable<ISheetTree>::get();
}

void setSheetTree(ISheetTree* tree)
{
    Installable<ISheetTree>::install(tree);
}

int LinkedSlot(const QString& link)
{
    bool ok = false;
    const int slot = link.trimmed().toInt(&ok);
    return ok ? slot : 0;
}

void LinkClick(frmWork& sheet, SheetControl* element)
{
    if (!element || element->Parent() != &sheet)
        return;
    if (!gl().glRunMode) {
        sheet.ControlDBLCLICK();
        return;
    }
    const bool picture = element->family() == ElementFamily::Image;
    QVariant link;
    if (!element->getMember(picture ? QStringLiteral("DataMember") : QStringLiteral("LinkItem"),
                            link))
        return;
    const int slot = LinkedSlot(link.toString());
    if (slot == 0)
        return;
    ISheetTree& tree = sheetTree();
    int node = 0;
    for (int i = 1; i <= tree.nodeCount() && !node; ++i) {
        const QVariant tag = tree.nodeTag(i);
        bool ok = false;
        if (tag.isValid() && tag.toString().trimmed().toInt(&ok) == slot && ok)
            node = i;
    }
    if (!node)
        return;
    const int selected = tree.selectedNode();
    // Equal keys alone are not enough: the node can be selected while its sheet is out of view,
    // and then the click must still go through.
    if (selected && tree.nodeKey(selected) == tree.nodeKey(node) && SheetInView(slot))
        return;
    tree.TWPrj_NodeClick(node);
    tree.setNodeSelected(node);
}
