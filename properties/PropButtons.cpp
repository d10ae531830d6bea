/*
 * Answers the "..." button of a property row: the row's key picks the dialog, and the result is
 * written to the shown element and to fitting elements of the selection. PropItemButtonClick is
 * the entry point, connected to the grid by ConnectSheetEditors, and it redraws the marks and
 * refreshes the grid after most dialogs. The dialogs run modally and events are processed in
 * between, so elements are held by QPointer and tested again before use. A real change sets
 * glModified.
 */
#include "properties/PropButtons.h"

#include "app/AppState.h"
#include "frameeditor/model/FrameButton.h"
#include "frameeditor/ui/frmConfigOpen.h"
#include "page/CameraManagers.h"
#include "page/PageHost.h"
#include "page/SheetControl.h"
#include "page/frmWork.h"
#include "properties/DeviceSheets.h"
#include "properties/FrameClockSensorSheets.h"
#include "properties/KindSheets.h"
#include "properties/PictureSlots.h"
#include "properties/PropRows.h"
#include "properties/PropertySheets.h"
#include "properties/ShowSelection.h"
#include "properties/SoundSheets.h"
#include "properties/ThermoSheets.h"
#include "properties/frmCameraList.h"
#include "properties/frmGruppi.h"
#include "properties/frmProp.h"

#include <QCoreApplication>

namespace {

// The replacement branch lives in a static local. It starts empty, and an empty std::function
// tests false, which selects the built-in editor.
FrameCommandButton& frameCommandButton()
{
    static FrameCommandButton branch;
    return branch;
}

// The list is returned by value, so a change of the sheet's own selection while a dialog is open
// does not disturb the caller's loop. No active sheet gives an empty list.
QList<QPointer<SheetControl>> activeSelection()
{
    frmWork* sheet = pageHost().ActiveForm();
    return sheet ? sheet->glCTRLSelect : QList<QPointer<SheetControl>>();
}

// A frame button on a sheet, reached by the names of its properties.
class ElementFrameButton : public FrameButtonAccess
{
public:
    explicit ElementFrameButton(QObject* element) : m_element(element) {}
    bool read(const QString& name, QVariant& out) const override
    {
        // Once the element is deleted the pointer is null, and reads and writes report false
        // instead of touching it.
        return m_element && ReadProp(m_element.data(), name, out);
    }
    bool write(const QString& name, const QVariant& value) override
    {
        return m_element && WriteProp(m_element.data(), name, value);
    }

private:
    QPointer<QObject> m_element;
};

void redrawMarks()
{
    if (frmWork* sheet = pageHost().ActiveForm())
        sheet->DeselectAll();
}

} // namespace

void setFrameCommandButton(FrameCommandButton branch)
{
    frameCommandButton() = std::move(branch);
}

bool FrameCommandButtonClick(QObject* shown, const QList<QPointer<SheetControl>>& copyTo,
                             QWidget* owner)
{
    const QPointer<QObject> guard(shown);
    // The kind is tested before the editor opens, so a null element or one of another kind returns
    // false without a dialog.
    if (!guard || !IsOfKind(guard.data(), RunKind::SendOpen))
        return false;
    ElementFrameButton button(guard.data());
    const FrameEditOutcome outcome = EditFrameButton(button, owner);
    bool changed = outcome.changed;
    // Pending events may delete the shown button, which is why guard is tested again below before
    // its settings are copied.
    QCoreApplication::processEvents();
    // Cancel changes nothing, on the other selected frame buttons neither.
    if (outcome.confirmed && guard) {
        for (const QPointer<SheetControl>& e : copyTo) {
            if (!e || e.data() == guard.data() || !IsOfKind(e.data(), RunKind::SendOpen))
                continue;
            ElementFrameButton other(e.data());
            PropertyWrites writes;
            // The values are read back from the shown button after the edit, so the others receive
            // what it really holds. A setting that cannot be read is left out and keeps its value
            // on the other button.
            for (const QString& name : copiedFrameSettings()) {
                QVariant v;
                if (button.read(name, v))
                    writes.append({name, v});
            }
            // applyWrites stands before the || so that it runs for each button; the other way
            // round, the first change would stop the copying to the rest.
            changed = applyWrites(other, writes) > 0 || changed;
        }
    }
    if (changed)
        gl().glModified = true;
    return changed;
}

bool GroupButtonClick(const QString& rowValue, QObject* shown,
                      const QList<QPointer<SheetControl>>& selection)
{
    const QPointer<QObject> guard(shown);
    frmGruppi dialog(gl().glMainWindow);
    // The row shows groups as "1,3", while the dialog and the Gruppi member use the stored form
    // "|1|3|".
    dialog.lcGRUPPI = TextToGruppi(rowValue);
    dialog.LoadConfig();
    dialog.exec();
    if (!dialog.lcOK)
        return false;
    bool shownSelected = false;
    bool changed = false;
    auto write = [&](QObject* element) {
        const QString key = QStringLiteral("Gruppi");
        QVariant before;
        // A write counts as a change only when it is accepted and the text differs from before, so
        // confirming the same groups does not mark the project modified.
        const bool had = ReadProp(element, key, before);
        if (WriteProp(element, key, dialog.lcGRUPPI) &&
            (!had || before.toString() != dialog.lcGRUPPI))
            changed = true;
    };
    for (const QPointer<SheetControl>& e : selection) {
        if (!e)
            continue;
        // The shown element is noted while the selection is walked, so that it is written once,
        // not twice.
        shownSelected = shownSelected || e.data() == guard.data();
        write(e.data());
    }
    // An element chosen in the object list is shown without being selected:
    // the groups confirmed for it are not lost.
    if (!shownSelected && guard)
        write(guard.data());
    if (changed)
        gl().glModified = true;
    return true;
}

void PropItemButtonClick(PropertyItem* row, QObject* shown, PropertyList& grid,
                         const std::function<void()>& refresh)
{
    if (!row)
        return;
    // The key is copied before a dialog runs, because the refresh may rebuild the grid's rows and
    // row should not be used after it.
    const QString key = row->Key();
    if (key == QLatin1String("GRUPPI")) {
        GroupButtonClick(row->Value().toString(), shown, activeSelection());
        // BeginListUpdate and EndListUpdate must stay paired; a return placed between them would
        // leave the update open. This branch refreshes after a cancel too, as the dialog's result
        // is not tested.
        grid.BeginListUpdate();
        QCoreApplication::processEvents();
        redrawMarks();
        if (refresh)
            refresh();
        grid.EndListUpdate();
    } else if (IsPictureRowKey(key)) {
        if (PictureButtonClick(shown, key, activeSelection())) {
            redrawMarks();
            if (refresh)
                refresh();
        }
    } else if (IsCameraListRow(key, row->Kind())) {
        // The list edits the manager directly, so there is no redraw or refresh here. A shown
        // element that is no CameraManager opens nothing.
        if (auto* manager = qobject_cast<CameraManager*>(shown)) {
            frmCameraList list(*manager, gl().glMainWindow.data());
            list.exec();
        }
    } else if (key == QLatin1String("COMANDOOPEN")) {
        // A replacement takes over the whole branch, including the kind test, the redraw and the
        // refresh.
        if (frameCommandButton()) {
            frameCommandButton()(shown);
            return;
        }
        if (!IsOfKind(shown, RunKind::SendOpen))
            return;
        FrameCommandButtonClick(shown, activeSelection(), gl().glMainWindow.data());
        redrawMarks();
        if (refresh)
            refresh();
    }
}

void ConnectSheetEditors(frmProp& window)
{
    InstallSoundSheets();
    InstallOwnSheets();
    InstallDeviceSheets();
    InstallFrameClockSensorSheets();
    InstallThermoSheets();
    // The window is the context object, so the connection ends with it and the captured reference
    // is not used after the window is gone.
    QObject::connect(window.LwProp, &PropertyList::ItemButtonClick, &window,
                     [&window](PropertyItem* row) {
                         PropertyList& grid = *window.LwProp;
                         PropItemButtonClick(row, window.MyObj.data(), grid, [&grid] {
                             // The current element is read when the refresh runs, not when the
                             // button is pressed, so the grid follows a change made meanwhile.
                             ShowPropSelection(gl().glCurrentCtrl.data(), grid, nullptr);
                         });
                     });
}
