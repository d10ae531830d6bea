#pragma once

#include <QPair>
#include <QRect>
#include <QString>
#include <QVariant>
#include <QVector>

class QObject;
class QWidget;

// What the main window asks of the parts of the program that plug into it:
// project files, clipboard, navigator, property window, validation, the
// run-time consoles and the option windows. Each part implements its
// interface and installs it on the main window; until then the stand-ins
// below do nothing.

class ShellProjectFiles
{
public:
    virtual ~ShellProjectFiles() = default;
    // A new project with its first sheet.
    virtual void NewProject() {}
    virtual void ACT_TOOL_BtApri() {}
    virtual void SaveProject() {}
    virtual void SaveProjectAs() {}
    // Opens recent project 1 to 4; false (after its message) when it is gone.
    virtual bool Runfilecfg(int /*Index*/) { return false; }
    // The project of the run: its id, whether it starts monitoring by itself
    // (design password) and the design password check (1 right, 0 wrong, -1
    // the dialog was left).
    virtual QString projectId() const { return {}; }
    virtual bool automaticStart() const { return false; }
    virtual bool hasDesignPassword() const { return false; }
    virtual int askDesignPassword() { return 1; }
};

class ShellClipboard
{
public:
    virtual ~ShellClipboard() = default;
    virtual bool CopySelection() { return false; }
    virtual bool CutSelection() { return false; }
    // False when nothing was deleted (nothing to delete, or the user said No).
    virtual bool DeleteSelection() { return false; }
    // Closes the camera console of this index (the object list's item data).
    virtual void UnloadCameraConsole(int& /*index*/) {}
    virtual void PasteClipboard() {}
    // The hidden clipboard window, loaded at run start and unloaded at exit.
    virtual void LoadFrmClip() {}
    virtual void UnloadFrmClip() {}
};

class ShellNavigator
{
public:
    virtual ~ShellNavigator() = default;
    // The sheet tree window docked in BandToolPrj (frmPrj).
    virtual QWidget* frmPrj() = 0;
    // Shows the sheet whose tree key is homeKey unless it is the selected
    // node already; false when no node has that key.
    virtual bool showHomeSheet(const QString& /*homeKey*/) { return false; }
    // The plant-composition window (frmOBJs), modal.
    virtual void showPlantComposition(QWidget* /*owner*/) {}
    // The sheets of the project changed (a project made, opened or closed).
    virtual void refresh() {}
    // The tree of a new or opened project: the root's text and one node per
    // sheet (slot and name) in order, then the home sheet (else the first)
    // shown. False when the navigator has no tree of its own.
    virtual bool rebuildSheetTree(const QString& /*rootText*/,
                                  const QVector<QPair<int, QString>>& /*sheets*/,
                                  const QString& /*homeKey*/)
    {
        return false;
    }
};

class ShellPropertyWindow
{
public:
    virtual ~ShellPropertyWindow() = default;
    // The property window docked in BandToolProp (frmProp). Its object
    // lists are the combo boxes named cmbItem and cmbItemText.
    virtual QWidget* frmProp() = 0;
    // The design lock: the grid refuses edits and both object lists are
    // disabled while editing is off.
    virtual void setEditing(bool /*on*/) {}
    // The handling of the entry chosen in the object list cmbItem.
    virtual void cmbItem_Click() {}
    // Non-zero while the property grid is in the middle of an edit: the
    // delete key then belongs to the grid, not to the sheet.
    virtual int LwPropState() const { return 0; }
    // The value being typed in the grid applied, as a click elsewhere
    // applies it: before a command, the close of a sheet's window or the
    // exit acts on what the grid shows or on the project.
    virtual void commitEdit() {}
    // Shows the element's properties, or those common to the active
    // sheet's multi-selection.
    virtual void ShowPropSelection(QObject* /*element*/) {}
    // The value of the grid's row with this key, shown only.
    virtual void SetPropItemValue(const QString& /*key*/, const QVariant& /*value*/) {}
    // A value for the current row, applied as the user's own choice.
    virtual void SetSelectedPropValue(const QVariant& /*value*/) {}
    // No sheet in view (the window of the one shown closed): both object
    // lists empty and nothing in the grid, so that no row takes an edit for
    // a sheet out of sight.
    virtual void showNoSheet() {}
};

class ShellValidation
{
public:
    virtual ~ShellValidation() = default;
    // -1 nothing found, 1 warnings only, 0 errors; NotChecked while no
    // project check is installed (nothing is shown then).
    static constexpr int NotChecked = -2;
    virtual int ValidateClone(bool /*HideMSGBOX*/) { return NotChecked; }
    // Closes the details window an earlier check left open.
    virtual void unloadDetails() {}
};

class ShellPlantImport
{
public:
    virtual ~ShellPlantImport() = default;
    // Opens the plant file in the reader window; false with the reason in
    // failure.
    virtual bool ImportPlantFile(QString& /*path*/, QString& failure)
    {
        failure.clear();
        return false;
    }
    // The reader window (objVerbatrixReaderGUI) while it is open.
    virtual bool readerOpen() const { return false; }
    virtual void showReader() {}
    virtual void closeReader() {}
    // The template import of the File menu.
    virtual void ImportFromSetvaneTemplate() {}
    // The elements of a document dropped on the active sheet at (X, Y)
    // twips; false with the reason when nothing was created.
    virtual bool DropDraggedElements(const QString& /*path*/, double /*X*/, double /*Y*/,
                                     QString& error)
    {
        error.clear();
        return false;
    }
};

class RunStartClaims;

class ShellConsoles
{
public:
    virtual ~ShellConsoles() = default;
    // The navigation console (frmTelecomando), made and loaded when none is
    // loaded; the caller shows it. opener: the screen rectangle of the button
    // that opens it, beside which a console without a stored place opens.
    virtual QWidget* navigationConsole(QWidget* /*owner*/, const QRect& /*opener*/ = {})
    {
        return nullptr;
    }
    // The gateway state-update window (frmStatus), modeless.
    virtual void showStatusWindow(QWidget* /*owner*/) {}
    // The run-time windows of monitoring: shown at run start, unloaded at
    // the stop (the navigation console only on the way back to design).
    virtual void showRunWindows(QWidget* /*owner*/) {}
    virtual void unloadRunWindows(bool /*backToDesign*/) {}
    // Every console window, at exit (glExiting is set).
    virtual void unloadAtExit() {}
    // Gives the run start's claims the consoles that take their widgets.
    virtual void installBindings(RunStartClaims& /*claims*/) {}
    // After a change of skin: the consoles open now close, the next one
    // opened is made with the new skin.
    virtual void reskin() {}
};

class ShellDialogs
{
public:
    virtual ~ShellDialogs() = default;
    // frmConfigMon, frmLayer and frmOptRunTime, each modal.
    virtual void showProjectSettings(QWidget* /*owner*/) {}
    virtual void showLayers(QWidget* /*owner*/) {}
    virtual void showRunTimeOptions(QWidget* /*owner*/) {}
};
