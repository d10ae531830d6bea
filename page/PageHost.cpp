/*
 * Supplies the host that sheets call: pageHost returns the installed one, or a static plain
 * IPageHost whose defaults here do little or nothing. The choice is made at each call, so a newly
 * installed host takes effect at once.
 */
#include "page/PageHost.h"

#include "kinds/ElementKinds.h"

#include "app/AppState.h"

#include <QApplication>

void IPageHost::ab_ToolClick(const QString&, const QString& tool)
{
    if (tool.compare(kPointerTool, Qt::CaseInsensitive) == 0)
        gl().glToolCode = 0;
}

bool IPageHost::isToolPressed(const QString&, const QString&) const { return false; }
void IPageHost::setToolPressed(const QString&, const QString&, bool) {}
frmWork* IPageHost::ActiveForm() const { return nullptr; }
void IPageHost::Beep() { QApplication::beep(); }

void IPageHost::SetDefaultMousePointer()
{
    // Override cursors form a stack and each restore removes one, hence the loop.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

bool IPageHost::DropDraggedElements(const QString&, double, double, QString& error)
{
    error.clear();
    return false;
}

namespace {
IPageHost*& installed()
{
    static IPageHost* host = nullptr;
    return host;
}
} // namespace

IPageHost& pageHost()
{
    static IPageHost standIn;
    IPageHost* h = installed();
    return h ? *h : standIn;
}

void setPageHost(IPageHost* host) { installed() = host; }

void AddObjectListEntry(IPageHost& host, const ElementKind& kind, int index, const QString& text)
{
    // Data and kind go to the position cmbItemAdd reports; the text is added in the same step to
    // keep both lists parallel.
    const int pos = host.cmbItemAdd(kind.listEntry(index));
    host.cmbItemTextAdd(text);
    host.cmbItemSetItemData(pos, index);
    host.cmbItemSetItemKind(pos, &kind);
}
