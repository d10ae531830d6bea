// The sheet commands of the sheet tree's popup menu: add, delete, rename,
// move up and down. The order of the sheet nodes is the project's order of
// sheets; a sheet keeps its slot (and the links to it stay right) whatever
// place it takes.

#include "app/AppState.h"
#include "app/Limits.h"
#include "app/Texts.h"
#include "navigator/frmPrj.h"
#include "page/PageHost.h"
#include "page/ProjectSheets.h"
#include "page/frmWork.h"
#include "platform/MsgBoxEx.h"
#include "platform/ShownText.h"
#include "project/ProjectHost.h"

namespace {

constexpr int kProjectNameMax = 20;

} // namespace

int frmPrj::labelBound(int position)
{
    return position == 1 ? kProjectNameMax : TextBounds::SheetName;
}

void frmPrj::mnuAddF_Click()
{
    AppState& st = gl();
    if (st.glRunMode)
        return;
    const int slot = FirstFreeSheetSlot();
    if (slot == 0) {
        MsgBoxEx(GetResString(197).replace(QLatin1String("%1"), QString::number(st.glMaxSheets)),
                 MsgBox::Exclamation, GetResString(102));
        return;
    }
    // The smallest free name number; the slot is chosen on its own.
    QTreeWidgetItem* n = nullptr;
    for (int k = 1; k <= st.glMaxSheets && !n; ++k)
        n = addSheetNode(GetResString(196) + QString::number(k), slot);
    if (!n)
        return;
    if (!pageProjectSheets().createSheet(slot, n->text(0))) {
        delete n; // no node without its sheet
        return;
    }
    const int position = positionOf(n);
    setNodeSelected(position);
    TWPrj_NodeClick(position);
    st.glModified = true;
}

void frmPrj::mnuDelF_Click()
{
    AppState& st = gl();
    if (st.glRunMode)
        return;
    if (nodeCount() <= 2) {
        MsgBoxEx(GetResString(194), MsgBox::Information, GetResString(102));
        return;
    }
    // The sheet erased is the selected node's (the one right-clicked), which
    // need not be the sheet shown: the question names it.
    const int position = selectedNode();
    QString question = GetResString(195);
    if (position > 1)
        question += QLatin1Char('\n') + GetResString(3344).arg(ShownText::name(nodeKey(position)));
    if (MsgBoxEx(question, MsgBox::YesNo | MsgBox::Question, GetResString(102)) != MsgBox::IdYes)
        return;
    if (position <= 1)
        return; // the project itself is never deleted
    const int slot = LinkedSlot(nodeTag(position).toString());
    if (frmWork* sheet = SheetAt(slot)) {
        SetSheet(slot, nullptr);
        projectHost().deleteSheet(sheet);
    }
    if (st.glCurrentSheet == slot)
        st.glCurrentSheet = 0;
    QTreeWidgetItem* n = node(position);
    if (lcDragNode == n)
        lcDragNode = nullptr;
    delete n;
    setNodeSelected(2);
    TWPrj_NodeClick(2);
    st.glModified = true;
    ClearLinksTo(slot);
}

void frmPrj::mnuRenameF_Click()
{
    if (gl().glRunMode)
        return;
    if (QTreeWidgetItem* n = node(selectedNode()))
        TWPrj->editItem(n);
    gl().glModified = true;
}

bool frmPrj::TWPrj_AfterLabelEdit(int position, const QString& newText)
{
    AppState& st = gl();
    QTreeWidgetItem* n = node(position);
    if (!n || newText.isEmpty())
        return false;
    if (position == 1) {
        const QString name = newText.left(kProjectNameMax);
        n->setText(0, ShownText::name(name));
        st.glProjectName = name;
        st.glModified = true;
        return true;
    }
    if (newText.size() > labelBound(position))
        return false;
    QString name = newText;
    name.replace(QLatin1Char('|'), QLatin1Char(' '));
    if (name.at(0) >= QLatin1Char('0') && name.at(0) <= QLatin1Char('9')) {
        st.glModified = true;
        return false;
    }
    const int same = findKey(name);
    if (same && same != position)
        return false;
    const QString oldKey = nodeKey(position);
    if (st.glHomeSheetKey == oldKey)
        st.glHomeSheetKey = name;
    if (frmWork* sheet = SheetAt(LinkedSlot(nodeTag(position).toString())))
        sheet->setCaption(name);
    n->setData(0, KeyRole, name);
    n->setText(0, ShownText::name(name));
    st.glModified = true;
    return true;
}

void frmPrj::mnuUP_Click()
{
    const int position = selectedNode();
    if (position < 2)
        return;
    if (position == 2) {
        pageHost().Beep();
        return;
    }
    swapSheets(position, position - 1);
    setNodeSelected(position - 1);
}

void frmPrj::mnuDown_Click()
{
    const int position = selectedNode();
    if (position < 2)
        return;
    if (position == nodeCount()) {
        pageHost().Beep();
        return;
    }
    swapSheets(position, position + 1);
    setNodeSelected(position + 1);
}
