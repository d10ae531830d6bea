/*
 * Keeps the two installed pointers through which project code reaches the sheets and the windows,
 * and gives the host's default behaviour, which works from the global state and the installed
 * sheets.
 */
#include "project/ProjectHost.h"

#include "app/AppState.h"
#include "project/ProjectFiles.h"

#include <QWidget>

namespace {

// Null until installed, so callers of projectSheets() must check it.
IProjectSheets* g_sheets = nullptr;
IProjectHost* g_host = nullptr;

} // namespace

IProjectSheets* projectSheets() { return g_sheets; }
void setProjectSheets(IProjectSheets* sheets) { g_sheets = sheets; }

IProjectHost& projectHost()
{
    static IProjectHost standIn;
    // Chosen anew on each call, so a reference kept from before setProjectHost still means the
    // earlier host.
    return g_host ? *g_host : standIn;
}

void setProjectHost(IProjectHost* host) { g_host = host; }

void IProjectHost::runTool(const QString& /*band*/, const QString& tool)
{
    if (tool == QLatin1String("btNew"))
        ProjectFiles::NewProject();
    else if (tool == QLatin1String("btApri"))
        ProjectFiles::ACT_TOOL_BtApri();
    else if (tool == QLatin1String("btSalva"))
        ProjectFiles::SaveProject();
}

void IProjectHost::deleteSheet(QWidget* sheet) { delete sheet; }

QVector<QPair<int, QString>> IProjectHost::sheetTreeOrder() const
{
    QVector<QPair<int, QString>> nodes;
    // With no sheets installed the order is empty; slots 1 and 4 give two pairs, with the gap
    // skipped.
    if (const IProjectSheets* sheets = projectSheets())
        for (int slot : sheets->sheetSlots())
            nodes.append({slot, sheets->sheetName(slot)});
    return nodes;
}

QString IProjectHost::projectRootText() const { return gl().glProjectName; }

// Asks nothing: the current type is the answer.
int IProjectHost::askProjectType() { return gl().glProjectType; }
