/*
 * Creates the sheet tree window on first use and keeps the tree, the sheet in view and
 * glCurrentSheet in step. The methods that work on the tree call frmPrj() first, so none depends
 * on another having created the window. A sheet is shown by sending its node through the tree's
 * own click handler.
 */
#include "shell/NavigatorPart.h"

#include "navigator/PlantTree.h"

#include "app/AppState.h"
#include "app/Texts.h"
#include "navigator/frmOBJs.h"
#include "navigator/frmPrj.h"
#include "page/SheetLinks.h"
#include "page/frmWork.h"
#include "platform/OleColor.h"
#include "shell/Banner.h"
#include "shell/MDIForm1.h"
#include "shell/ShellRunSheets.h"

#include <QIcon>

NavigatorPart::NavigatorPart(MDIForm1& main) : m_main(main) {}

// The QPointer turns null if Qt has already destroyed the window through a parent, and deleting
// null does nothing.
NavigatorPart::~NavigatorPart() { delete m_window.data(); }

QWidget* NavigatorPart::frmPrj()
{
    if (m_window)
        return m_window;
    m_window = new ::frmPrj;
    m_window->setNodePictures(QIcon(QStringLiteral(":/custovar/shell/icons/navigator.png")),
                              QIcon(QStringLiteral(":/custovar/shell/icons/shape.png")));
    // With m_main as context, the connection ends when either the window or the main window goes.
    QObject::connect(m_window, &::frmPrj::sheetShown, &m_main, [this](quint32 colour) {
        if (BannerStrip* b = m_main.pctDummy) {
            QPalette p = b->palette();
            p.setColor(QPalette::Window, OleColor::toQColor(colour));
            b->setPalette(p);
        }
    });
    return m_window;
}

bool NavigatorPart::showHomeSheet(const QString& homeKey)
{
    frmPrj();
    const int node = m_window->findKey(homeKey);
    // Sheet nodes start at 2, so a lower result names no sheet to show.
    if (node < 2)
        return false;
    // A home node that is already selected is still clicked when its sheet is not in view.
    if (m_window->selectedNode() != node ||
        !SheetInView(LinkedSlot(m_window->nodeTag(node).toString()))) {
        m_window->TWPrj_NodeClick(node);
        m_window->setNodeSelected(node);
    }
    return true;
}

void NavigatorPart::refresh()
{
    // The sheets in slot order; the one shown stays the one shown.
    frmPrj();
    const AppState& st = gl();
    QVector<QPair<int, QString>> sheets;
    // Slots can have gaps: with sheets in slots 1 and 4 only, the list has two entries, and each
    // carries its slot number.
    for (int slot = 1; slot <= st.glMaxSheets; ++slot)
        if (frmWork* sheet = SheetAt(slot))
            sheets.append({slot, sheet->Caption()});
    m_window->Rebuild(st.glProjectName.isEmpty() ? GetResString(326) : st.glProjectName, sheets);
    if (auto* shown = qobject_cast<frmWork*>(m_main.ActiveForm())) {
        gl().glCurrentSheet = shown->sheetNumber();
        m_window->setNodeSelected(m_window->findKey(shown->Caption()));
    }
}

bool NavigatorPart::rebuildSheetTree(const QString& rootText,
                                     const QVector<QPair<int, QString>>& sheets,
                                     const QString& homeKey)
{
    frmPrj();
    m_window->Rebuild(rootText, sheets);
    int node = m_window->findKey(homeKey);
    // A home key that matches no sheet falls back to the first sheet node.
    if (node < 2)
        node = 2;
    gl().glCurrentSheet = 0;
    m_window->setNodeSelected(node);
    m_window->TWPrj_NodeClick(node);
    // With this result ProjectFilesPart::rebuildSheetTree returns at once and skips its own ways
    // of finding a sheet to show.
    return true;
}

void NavigatorPart::showPlantComposition(QWidget* owner)
{
    // Modal over the main window; the sheets' selection stays as it was.
    ShellRunSheets sheets;
    // Declared after the sheets object it is given, so it is destroyed before it.
    frmOBJs window(sheets, owner);
    // The node pictures by key, from the program's own icons.
    for (const auto& [key, icon] : Plant::NodeIcons())
        window.ImageList1.insert(key,
                                 QIcon(QStringLiteral(":/custovar/shell/icons/%1.png").arg(icon)));
    window.LoadData();
    window.exec();
}
