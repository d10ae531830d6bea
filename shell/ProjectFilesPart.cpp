/*
 * Joins the project code and the main window in both directions. Shell commands are forwarded to
 * ProjectFiles, while the constructor registers this object as the project host, through which
 * dialogs, sheet windows, the sheet tree and the design lock are reached. The registration lasts
 * exactly as long as the object. Both file dialogs keep the folder of the last chosen file in
 * glLastFolder.
 */
#include "shell/ProjectFilesPart.h"

#include "app/AppState.h"
#include "app/Folders.h"
#include "app/Texts.h"
#include "page/ProjectSheets.h"
#include "page/SheetLinks.h"
#include "page/frmWork.h"
#include "platform/BandModel.h"
#include "project/ProjectFiles.h"
#include "shell/MDIForm1.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMdiArea>
#include <QMdiSubWindow>

ProjectFilesPart::ProjectFilesPart(MDIForm1& main) : m_main(main)
{
    setProjectHost(this);
    setProjectSheets(&pageProjectSheets());
}

ProjectFilesPart::~ProjectFilesPart()
{
    // Both registrations are withdrawn here; the host pointer would otherwise outlive the object
    // it points to.
    setProjectSheets(nullptr);
    setProjectHost(nullptr);
}

void ProjectFilesPart::NewProject() { ProjectFiles::NewProject(); }
void ProjectFilesPart::ACT_TOOL_BtApri() { ProjectFiles::ACT_TOOL_BtApri(); }
void ProjectFilesPart::SaveProject() { ProjectFiles::SaveProject(); }
void ProjectFilesPart::SaveProjectAs() { ProjectFiles::SaveProjectAs(); }

bool ProjectFilesPart::Runfilecfg(int Index) { return ProjectFiles::Runfilecfg(Index); }

QString ProjectFilesPart::projectId() const { return gl().glProjectId; }
bool ProjectFilesPart::automaticStart() const { return ProjectFiles::automaticStart(); }
bool ProjectFilesPart::hasDesignPassword() const { return ProjectFiles::hasDesignPassword(); }

// Returns -1 when the dialog is cancelled, 0 for a wrong password and 1 for the right one. An
// empty text confirmed with OK still goes to the check, so it is not taken for a cancel.
int ProjectFilesPart::askDesignPassword()
{
    bool ok = false;
    const QString pwd = QInputDialog::getText(&m_main, GetResString(102), GetResString(2305),
                                              QLineEdit::Password, QString(), &ok);
    if (!ok)
        return -1;
    return ProjectFiles::checkDesignPassword(pwd) ? 1 : 0;
}

void ProjectFilesPart::runTool(const QString& band, const QString& tool)
{
    if (band.isEmpty())
        m_main.runTool(tool);
    else
        m_main.runTool(band, tool);
}

QString ProjectFilesPart::openFileDialog(const QString& title, const QString& filter)
{
    const QString path = QFileDialog::getOpenFileName(&m_main, title, dialogStartFolder(gl()), filter);
    // A cancelled dialog gives an empty path and leaves the remembered folder as it was.
    if (!path.isEmpty())
        gl().glLastFolder = QFileInfo(path).absolutePath();
    return path;
}

QString ProjectFilesPart::saveFileDialog(const QString& title, const QString& filter,
                                         const QString& suggested, const QString& extension)
{
    // A bare name is placed in the start folder: "plant" with the folder /work gives /work/plant.
    // An absolute suggestion keeps its own folder.
    const QString start = QFileInfo(suggested).isAbsolute()
                              ? suggested
                              : QFileInfo(dialogStartFolder(gl()), suggested).filePath();
    QFileDialog dialog(&m_main, title, start, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The question to replace a file is asked for the file that will be
    // written: the extension goes on before the dialog looks for the name.
    dialog.setDefaultSuffix(extension);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    // value(0) gives an empty string for an empty list, where indexing would be out of range.
    const QString path = dialog.selectedFiles().value(0);
    if (!path.isEmpty())
        gl().glLastFolder = QFileInfo(path).absolutePath();
    return path;
}

void ProjectFilesPart::adoptSheetWindow(QWidget* sheet) { m_main.addSheetWindow(sheet); }

void ProjectFilesPart::deleteSheet(QWidget* sheet) { m_main.deleteSheet(sheet); }

void ProjectFilesPart::rebuildSheetTree(const QString& rootText,
                                        const QVector<QPair<int, QString>>& sheets,
                                        const QString& homeKey)
{
    // A new or opened project: the report of an earlier check is stale.
    m_main.validation().unloadDetails();
    if (m_main.navigator().rebuildSheetTree(rootText, sheets, homeKey))
        return;
    // The refresh comes first so that the home key is looked up among the current sheets.
    m_main.navigator().refresh();
    if (m_main.navigator().showHomeSheet(homeKey))
        return;
    // Without a tree of its own: the home sheet, else the first one.
    frmWork* shown = nullptr;
    // The first sheet that exists is taken, and a later one replaces it only if its key is the
    // home key. With A, B, C and home B, the choice goes from A to B and C is passed over. Slots
    // without a sheet are skipped.
    for (const auto& s : sheets)
        if (frmWork* f = SheetAt(s.first); f && (!shown || s.second == homeKey))
            shown = f;
    if (!shown)
        return;
    // A sheet whose parent is not an MDI subwindow is left as it is.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(shown->parentWidget())) {
        sub->showMaximized();
        m_main.mdiArea()->setActiveSubWindow(sub);
    }
}

QVector<QPair<int, QString>> ProjectFilesPart::sheetTreeOrder() const
{
    const ISheetTree& tree = sheetTree();
    QVector<QPair<int, QString>> order;
    // Nodes count from 1 and the first is the root, so the walk starts at 2 and includes
    // nodeCount(). A node linked to slot 0 is left out.
    for (int node = 2; node <= tree.nodeCount(); ++node)
        if (const int slot = LinkedSlot(tree.nodeTag(node).toString()))
            order.append({slot, tree.nodeKey(node)});
    return order;
}

// Sets the button to the given state, where the btBlocca command flips it. Lock on means property
// editing off, and the editing state is set even if the button is not found.
void ProjectFilesPart::setDesignLock(bool on)
{
    if (BandTool* t = m_main.bandTool(QStringLiteral("BandDisegno"), QStringLiteral("btBlocca")))
        t->setChecked(on);
    m_main.propertyWindow().setEditing(!on);
}

void ProjectFilesPart::showProjectSettings() { m_main.dialogs().showProjectSettings(&m_main); }

void ProjectFilesPart::recentFilesChanged() { m_main.applyRecentFiles(); }

QWidget* ProjectFilesPart::mainWindow() const { return &m_main; }
