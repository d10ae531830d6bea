#include "properties/ObjectList.h"

#include "app/AppState.h"
#include "kinds/ElementKinds.h"
#include "page/CameraManagers.h"
#include "page/Grid.h"
#include "page/LabelEdit.h"
#include "page/PageHost.h"
#include "page/Selection.h"
#include "page/SelectionMarks.h"
#include "page/SheetControl.h"
#include "page/WorkArea.h"
#include "page/frmWork.h"
#include "properties/ShowSelection.h"
#include "properties/frmProp.h"

#include <QScrollBar>
#include <QSignalBlocker>

namespace {

// Words of kinds that old projects listed and that no sheet holds: such an
// entry names no element.
constexpr const char* kOldKinds[] = {"INTERFACCIA",     "COLLEGAMENTO", "QUADRO",
                                     "DATAACQUISITION", "INTERRUTTORE", "LOGGER"};

enum class Entry
{
    Element,
    WorkArea,
    CameraManager,
    Unknown
};

// What the entry at pos names; kind is set for an element of a sheet's
// array, as the entry holds it.
Entry classify(const QComboBox& list, int pos, const ElementKind*& kind)
{
    kind = reinterpret_cast<const ElementKind*>(
        list.itemData(pos, kObjectListKindRole).value<quintptr>());
    if (kind)
        return Entry::Element;
    const QString entry = list.itemText(pos);
    if (CameraManagers::isListEntry(entry))
        return Entry::CameraManager;
    const QString up = entry.toUpper();
    for (const char* word : kOldKinds)
        if (up.contains(QLatin1String(word)))
            return Entry::Element;
    if (up.contains(kWorkAreaEntry.toUpper()))
        return Entry::WorkArea;
    return Entry::Unknown;
}

void endCaptureAndEditing(frmWork* sheet)
{
    if (sheet && sheet->txtLBL)
        sheet->txtLBL->hideEditor();
    gl().glColourCapture = false;
    pageHost().SetDefaultMousePointer();
}

// Every control loses its mark; a highlighted line gets back the colour it
// kept in its mark.
void clearMarks(frmWork& sheet)
{
    for (SheetControl* c : sheet.Controls()) {
        if (auto* line = qobject_cast<LineControl*>(c)) {
            if (line->Index() <= 0)
                continue;
            if (!line->Tag().isEmpty())
                line->setBorderColor(line->Tag().toUInt());
        }
        c->setTag(QString());
    }
}

void showCurrent(frmProp& window)
{
    ShowPropSelection(gl().glCurrentCtrl.data(), *window.LwProp, nullptr);
}

void scrollAxis(QScrollBar* bar, int p, int extent, int lengthTwips)
{
    if (!bar || bar->isHidden())
        return;
    bar->setValue(ScrollValueToShow(p, extent, bar->value(), lengthTwips, bar->singleStep(), bar->maximum()));
}

} // namespace

void DropDownList::showPopup()
{
    emit DropDown();
    QComboBox::showPopup();
}

int ScrollValueToShow(int p, int extent, int value, int length, int smallChange, int max)
{
    // 64-bit sums: a work area may be as large as the bars' 32-bit range.
    const long long s = value, e = static_cast<long long>(value) + length;
    const bool out = p < s || p > e || static_cast<long long>(p) + extent > e;
    long long v = out ? static_cast<long long>(p) - 2LL * smallChange : value;
    if (v < 0)
        v = 0;
    else if (v > max)
        v = max;
    return static_cast<int>(v);
}

void BringIntoView(frmWork& sheet, SheetControl* element)
{
    if (!element)
        return;
    const int vLength = sheet.VScroll->height() * Grid::TwipsPerPixelY;
    const int hLength = sheet.HScroll->width() * Grid::TwipsPerPixelX;
    if (auto* line = qobject_cast<LineControl*>(element)) {
        scrollAxis(sheet.VScroll, std::min(line->Y1(), line->Y2()), 0, vLength);
        scrollAxis(sheet.HScroll, std::min(line->X1(), line->X2()), 0, hLength);
        return;
    }
    const QRect r = element->boundsTwips();
    scrollAxis(sheet.VScroll, r.y(), r.height(), vLength);
    scrollAxis(sheet.HScroll, r.x(), r.width(), hLength);
}

void ObjectListChoice(frmProp& window)
{
    QComboBox& list = *window.cmbItem;
    const int pos = list.currentIndex();
    if (pos < 0)
        return;
    AppState& st = gl();
    frmWork* sheet = pageHost().ActiveForm();
    if (sheet)
        sheet->SelectCtrlMulti(nullptr, false);

    const ElementKind* kind = nullptr;
    switch (classify(list, pos, kind)) {
    case Entry::Element: {
        // An entry whose element is not on the sheet (or that has no index,
        // which would name the hidden template) keeps the current one.
        const QVariant data = list.itemData(pos);
        if (sheet && kind && data.isValid())
            if (SheetControl* e = sheet->Item(kind->name(), data.toInt()))
                st.glCurrentCtrl = e;
        if (sheet)
            if (auto* current = qobject_cast<SheetControl*>(st.glCurrentCtrl.data()))
                sheet->SelectCtrl(current, false);
        showCurrent(window);
        break;
    }
    case Entry::WorkArea:
        if (!sheet)
            break;
        st.glCurrentCtrl = sheet->pctWork;
        showCurrent(window);
        sheet->SelectCtrlMulti(nullptr, false);
        {
            SelectionMarks& m = sheet->selection().marks();
            m.HideHandles();
            m.ShowSelectFrame(false);
            m.ShowLineSelect(false);
            m.UnloadMarkers();
        }
        break;
    case Entry::CameraManager:
        // The camera manager of the entry's number is shown; it is no
        // element of the sheet, so nothing there is selected.
        if (CameraManager* m = CameraManagers::byNumber(list.itemData(pos).toInt())) {
            st.glCurrentCtrl = m;
            showCurrent(window);
        }
        break;
    case Entry::Unknown:
        window.LwProp->GridValueList().ClearEntries();
        break;
    }
    if (sheet)
        clearMarks(*sheet);
    endCaptureAndEditing(sheet);
}

void AddCameraManagerEntries(const frmWork& sheet)
{
    IPageHost& host = pageHost();
    for (const CameraManager* m : CameraManagers::ofSheet(sheet)) {
        const int at = host.cmbItemAdd(CameraManagers::listEntry(m->Index()));
        host.cmbItemTextAdd(CameraManagers::listText(m->Index()));
        host.cmbItemSetItemData(at, m->Index());
    }
}

void RefreshCameraManagerEntries(frmProp& window)
{
    frmWork* sheet = pageHost().ActiveForm();
    if (!sheet)
        return;
    QComboBox& list = *window.cmbItem;
    const bool managerChosen = CameraManagers::isListEntry(list.currentText());
    // Gone when its gateway lost its cameras.
    const QPointer<QObject> shown = window.MyObj;
    IPageHost& host = pageHost();
    for (int i = list.count() - 1; i >= 0; --i)
        if (CameraManagers::isListEntry(list.itemText(i))) {
            host.cmbItemTextRemove(i);
            host.cmbItemRemove(i);
        }
    AddCameraManagerEntries(*sheet);
    if (!managerChosen)
        return;
    // The manager shown keeps its entry chosen, whatever its number now.
    const auto* manager = qobject_cast<const CameraManager*>(shown.data());
    const int at = manager ? list.findText(CameraManagers::listEntry(manager->Index())) : -1;
    if (at >= 0) {
        const QSignalBlocker quiet(&list);
        const QSignalBlocker quietText(window.cmbItemText);
        list.setCurrentIndex(at);
        window.cmbItemText->setCurrentIndex(at);
        return;
    }
    // A manager no longer on the sheet: the work area is shown, as after a
    // delete, and no entry names another manager than the one in the grid.
    const int work = list.findText(kWorkAreaEntry);
    {
        const QSignalBlocker quietText(window.cmbItemText);
        window.cmbItemText->setCurrentIndex(work);
    }
    list.setCurrentIndex(work);
}

void LabelListChoice(frmProp& window)
{
    window.cmbItem->setCurrentIndex(window.cmbItemText->currentIndex());
    const AppState& st = gl();
    if (st.glRunMode || st.glComboSync)
        return;
    auto* current = qobject_cast<SheetControl*>(st.glCurrentCtrl.data());
    frmWork* sheet = pageHost().ActiveForm();
    // The work area is not a sheet element: it is never scrolled to; nor is
    // an element of another sheet, whose place means nothing on this one.
    if (current && sheet && current->Parent() == sheet)
        BringIntoView(*sheet, current);
}

void SetCmbItemCaption(frmProp& window, SheetControl* element)
{
    AppState& st = gl();
    st.glComboSync = true;
    if (element)
        if (const ElementKind* kind = kindByArray(element->Name())) {
            const int pos = window.cmbItem->findText(kind->listEntry(element->Index()));
            if (pos >= 0)
                window.cmbItem->setCurrentIndex(pos);
        }
    window.cmbItemText->setCurrentIndex(window.cmbItem->currentIndex());
    st.glComboSync = false;
}
