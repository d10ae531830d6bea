/*
 * Rebuilds the two parallel object lists from a sheet's controls, with the work area as first and
 * selected entry. Both are cleared and filled in step, since an entry's position ties its fixed
 * word to its localised one.
 */
#include "navigator/ObjectLists.h"

#include "app/AppState.h"
#include "app/Texts.h"
#include "kinds/ElementKinds.h"
#include "page/PageHost.h"
#include "page/frmWork.h"
#include "properties/ObjectList.h"

void FillObjectLists(frmWork& sheet)
{
    IPageHost& host = pageHost();
    AppState& st = gl();
    host.cmbItemClear();
    host.cmbItemTextClear();
    const int work = host.cmbItemAdd(kWorkAreaEntry);
    host.cmbItemTextAdd(GetResString(198));
    // Choosing the work area lets the property window show it; the display
    // list follows without acting.
    st.glComboSync = true;
    host.cmbItemSetListIndex(work);
    host.cmbItemTextSetListIndex(work);
    st.glComboSync = false;
    for (SheetControl* c : sheet.Controls()) {
        const int index = c->Index();
        const ElementKind& kind = c->kind();
        const int textId = kind.treeListTextId;
        // Skipping happens before either list is touched, so index 0 and kinds without a text id
        // leave no gap.
        if (index <= 0 || !textId)
            continue;
        AddObjectListEntry(host, kind, index,
                           GetResString(textId) + QStringLiteral(" -") + QString::number(index) +
                               QLatin1Char('-'));
    }
    AddCameraManagerEntries(sheet);
}
