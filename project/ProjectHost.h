#pragma once

#include "project/ProjectDocument.h"
#include "project/ProjectProperties.h"

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

class QWidget;

// The sheets of the open project as the project files see them. The page
// layer implements it over its sheet windows (page/ProjectSheets.h) and the
// program installs that with setProjectSheets; the project files never
// reach the windows otherwise.
class IProjectSheets
{
public:
    virtual ~IProjectSheets() = default;

    // The slots of the loaded sheets, in increasing order.
    virtual QVector<int> sheetSlots() const = 0;
    // The name (caption) of the sheet in a slot; empty when none.
    virtual QString sheetName(int slot) const = 0;
    // Unloads every sheet with all its elements.
    virtual void clearSheets() = 0;
    // A new empty sheet window in slot, named name, its work area sized from
    // the project's sheet size, hidden; its templates get their default
    // pictures. False when the slot is outside the sheets allowed or taken.
    virtual bool createSheet(int slot, const QString& name) = 0;

    // The sheet in slot as the document keeps it: background, then the
    // elements from the back to the front.
    virtual bool captureSheet(int slot, ProjectSheet& out,
                              ProjectProperties::PictureCollector& pictures) = 0;
    // Creates the elements of a document sheet on the sheet of its id, each
    // brought to the front in turn, with its members, layer and link.
    // picturePaths: the file of each pool picture. Returns lines for what was
    // left out.
    virtual QStringList restoreSheet(const ProjectSheet& sheet,
                                     const QVector<QString>& picturePaths) = 0;
    // The pool's pictures have just been written to picturePaths, before
    // the sheets are restored: they may be read ahead.
    virtual void picturesWritten(const QVector<QString>& /*picturePaths*/) {}

    // The highest index an element of kind in array name may have on a
    // sheet; 0 for a kind the program cannot make.
    virtual int maxIndex(const QString& kind, const QString& name) const = 0;

    // Shows or hides every element by its layer's flag.
    virtual void RefreshLayers() = 0;
    // Moves the group numbers of older projects into Gruppi.
    virtual void ConvertOldGroups() = 0;
};

IProjectSheets* projectSheets();
// Installs the sheets (not owned); nullptr removes them.
void setProjectSheets(IProjectSheets* sheets);

// What the project files need of the windows above them: the command
// dispatcher, the file dialogs, the sheet tree, the property window and the
// recent-project menu. The main window implements it and installs it with
// setProjectHost; until then the stand-in below runs the project commands
// itself and shows nothing.
class IProjectHost
{
public:
    virtual ~IProjectHost() = default;

    // Runs a tool as a click on it would (btNew, btApri, btSalva, btRun).
    // The stand-in runs the three project commands and nothing else.
    virtual void runTool(const QString& band, const QString& tool);

    // The open and the save-as dialogs; an empty text when left. The save-as
    // dialog gives a name typed without an extension the extension (without
    // its dot) before it asks whether to replace the file of that name.
    virtual QString openFileDialog(const QString& /*title*/, const QString& /*filter*/) { return {}; }
    virtual QString saveFileDialog(const QString& /*title*/, const QString& /*filter*/,
                                   const QString& /*suggested*/, const QString& /*extension*/)
    {
        return {};
    }

    // A new sheet: the host puts it into a window of its own among the
    // sheets, hidden until the sheet is shown (the stand-in leaves it alone).
    virtual void adoptSheetWindow(QWidget* /*sheet*/) {}
    // A sheet the project lets go (cleared for a new or opened project, or
    // deleted from the tree): the host deletes it with its window (the
    // stand-in deletes the sheet).
    virtual void deleteSheet(QWidget* sheet);

    // The sheet tree: its sheets in the order of its nodes, each by slot and
    // name, and the root's text (the stand-in: the loaded sheets in slot
    // order and glProjectName).
    virtual QVector<QPair<int, QString>> sheetTreeOrder() const;
    virtual QString projectRootText() const;
    // Rebuilds the tree for a new or opened project (root text, one node per
    // sheet in order: slot and name) and shows the home sheet (or the first).
    virtual void rebuildSheetTree(const QString& /*rootText*/,
                                  const QVector<QPair<int, QString>>& /*sheets*/,
                                  const QString& /*homeKey*/)
    {
    }
    // The property window's object lists for the shown sheet.
    virtual void fillObjectList() {}
    // The design lock of the project-target check: the lock tool's check,
    // the property grid's editing and its object lists.
    virtual void setDesignLock(bool /*on*/) {}
    // The project type of a new project (0 home, 1 building).
    virtual int askProjectType();
    // The project settings window, modal.
    virtual void showProjectSettings() {}
    // The recent-project entries of the File menu (LoadMenuFileCfg).
    virtual void recentFilesChanged() {}
    // The owner of the wait window; none: no wait window.
    virtual QWidget* mainWindow() const { return nullptr; }
};

IProjectHost& projectHost();
// Installs the host (not owned); nullptr goes back to the stand-in.
void setProjectHost(IProjectHost* host);
