#include "navigator/ObjectLists.h"

#include "app/AppState.h"
#include "app/Texts.h"
#include "page/ElementKinds.h"
#include "page/PageHost.h"
#include "page/frmWork.h"
#include "properties/ObjectList.h"

namespace {

// The localised word of each kind in the object lists of a shown sheet.
struct ListText
{
    const char* array;
    int textId;
};
constexpr ListText kListTexts[] = {
    {"LabelW", 205},     {"ShapeW", 206},        {"imageW", 207},     {"LineW", 208},
    {"ComandoW", 209},   {"AttLuciW", 210},      {"MovimentaW", 211}, {"pctCameraW", 212},
    {"pctWsW", 213},     {"CentraleAILNK", 214}, {"ElettroDLNK", 215}, {"SendOpenW", 1237},
    {"SondaW", 1281},    {"CentraleTW", 1283},   {"SorgenteW", 1285}, {"AmpliW", 1287},
    {"OpenClockW", 1606}, {"LuxmetroW", 1825},   {"PPTSTATW", 1921},
};

int listTextId(const QString& array)
{
    for (const ListText& t : kListTexts)
        if (array.compare(QLatin1String(t.array), Qt::CaseInsensitive) == 0)
            return t.textId;
    return 0;
}

} // namespace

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
        const ElementKind* kind = kindByArray(c->Name());
        const int textId = listTextId(c->Name());
        if (index <= 0 || !kind || !textId)
            continue;
        const int at = host.cmbItemAdd(kind->listEntry(index));
        host.cmbItemTextAdd(GetResString(textId) + QStringLiteral(" -") + QString::number(index) +
                            QLatin1Char('-'));
        host.cmbItemSetItemData(at, index);
    }
    AddCameraManagerEntries(sheet);
}
