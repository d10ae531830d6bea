#include "properties/ShowSelection.h"

#include "app/AppState.h"
#include "page/PageHost.h"
#include "page/frmWork.h"
#include "properties/BuildPropList.h"
#include "properties/PropRows.h"
#include "properties/frmProp.h"

#include <QComboBox>
#include <QStringList>

namespace {

// Every element of a sheet answers Tag; the sheet surface stands in for
// the sheet, whose Tag it is.
bool hasTag(const QObject* element)
{
    QVariant tag;
    return ReadProp(element, QStringLiteral("TAG"), tag) || IsSheetSurface(element);
}

int selectedCount(const frmWork* sheet)
{
    if (!sheet)
        return 0;
    int n = 0;
    for (const QPointer<SheetControl>& c : sheet->glCTRLSelect)
        if (c)
            ++n;
    return n;
}

} // namespace

void LoadPropObj(QObject* element, PropertyList& grid, bool finish, bool keep)
{
    if (!element || !hasTag(element))
        return;
    // The value being typed goes to the element the grid showed, before the
    // grid stands for another one and its rows are made anew.
    if (!keep)
        grid.CommitEdit();
    if (PropGridHost* host = GridHostOf(grid))
        host->MyObj = element;
    AppState& st = gl();
    const bool was = st.glPropFilling;
    st.glPropFilling = true;
    BuildPropList(element, grid, finish, keep);
    st.glPropFilling = was;
}

void ShowPropObj(QObject* element, PropertyList& grid, QWidget*, bool finish)
{
    LoadPropObj(element, grid, finish, false);
}

void ShowPropSelection(QObject* element, PropertyList& grid, QWidget* window)
{
    frmWork* sheet = pageHost().ActiveForm();
    if (!window) {
        if (sheet && sheet->glMultiSElectInProcess)
            return;
        window = &frmProp::instance();
    }
    PropertyItem* before = grid.SelectedItem();
    const QString rememberedKey = before ? before->Key() : QString();

    auto* propWindow = qobject_cast<frmProp*>(window);
    const bool isPropWindow =
        window->objectName().toUpper() == QLatin1String("FRMPROP") && propWindow;
    if (selectedCount(sheet) <= 1 || !isPropWindow) {
        ShowPropObj(element, grid, window, true);
    } else {
        PropertyList* hidden = propWindow->LwPropIMG();
        ShowPropObj(element, grid, window, false);
        const bool open = grid.inListUpdate();
        QStringList seen{ElementName(element)};
        for (const QPointer<SheetControl>& member : sheet->glCTRLSelect) {
            if (!member)
                continue;
            const QString name = ElementName(member);
            if (seen.contains(name))
                continue;
            seen << name;
            ShowPropObj(member, *hidden, window, true);
            for (PropertyItem* row : grid.ItemList()) {
                if (row->IsCategory() == 1)
                    continue;
                bool keep = row->Key().toUpper() != QLatin1String("INDEX");
                if (keep) {
                    keep = false;
                    for (PropertyItem* other : hidden->ItemList())
                        if (other->Caption() == row->Caption()) {
                            keep = true;
                            break;
                        }
                }
                if (!keep)
                    grid.RemoveItem(row->Key());
            }
        }
        hidden->ClearItems();
        if (PropGridHost* host = GridHostOf(grid))
            host->MyObj = element;
        if (open)
            grid.EndListUpdate();
        grid.Relayout(true);

        AppState& st = gl();
        st.glComboSync = true;
        propWindow->cmbItem->setCurrentIndex(-1);
        propWindow->cmbItemText->setCurrentIndex(propWindow->cmbItem->currentIndex());
        st.glComboSync = false;
    }
    if (PropertyItem* row = rememberedKey.isEmpty() ? nullptr : grid.FindItem(rememberedKey))
        row->setSelected(true);
}
