#pragma once

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QString>

// A small factory layout: a menu bar with two menus, a toolbar with a split
// button, a docking pane with a hosted window, and the status band. The tool
// btOpen stands in the toolbar and in the insert menu (two instances).
inline QByteArray testLayout()
{
    return R"({
  "format": "custovar-bands", "version": 1,
  "tools": [
    { "id": 1, "name": "mnuFile", "caption": "&File", "subBand": "PopFile" },
    { "id": 2, "name": "mnuInserisci", "caption": "&Insert", "subBand": "PopupInserisci" },
    { "id": 3, "name": "btNew", "caption": "New", "tag": 1100, "tooltip": "1101",
      "category": "1102", "pictures": { "0": "new.png" } },
    { "id": 4, "name": "btSalva", "caption": "Save", "tag": "1103" },
    { "id": 5, "name": "Tool11", "style": "separator" },
    { "id": 6, "name": "btOpen", "caption": "Frame button", "tag": 1140, "style": "split",
      "subBand": "PopupCMDOPEN" },
    { "id": 7, "name": "btOpenIll", "caption": "Lighting" },
    { "id": 8, "name": "btOpenAutom", "caption": "Automation" },
    { "id": 9, "name": "btBlocca", "caption": "Lock", "style": "check" },
    { "id": 10, "name": "frmPrj", "style": "form" },
    { "id": 11, "name": "stLabel", "caption": "X: 0 Y: 0", "style": "label" },
    { "id": 12, "name": "tbMode", "caption": " ", "style": "label" },
    { "id": 13, "name": "btAllinea", "caption": "Align", "style": "split",
      "tools": [ { "id": 7 }, { "id": 8, "tag": "own" } ] }
  ],
  "bands": [
    { "name": "bandMenu", "kind": "menubar", "tools": [ { "id": 1 }, { "id": 2 } ] },
    { "name": "PopFile", "kind": "popup", "tools": [ { "id": 3 }, { "id": 5 }, { "id": 4 } ] },
    { "name": "PopupInserisci", "kind": "popup", "tools": [ { "id": 6 } ] },
    { "name": "PopupCMDOPEN", "kind": "popup", "tools": [ { "id": 7 }, { "id": 8 } ] },
    { "name": "BandPrj", "kind": "toolbar", "caption": "Project", "tag": 1120,
      "tools": [ { "id": 3 }, { "id": 4 }, { "id": 5 }, { "id": 6 }, { "id": 9 }, { "id": 13 } ] },
    { "name": "BandToolPrj", "kind": "docking", "caption": "Navigator", "dock": 2,
      "tools": [ { "id": 10 } ],
      "bands": [ { "name": "BandOpen", "tools": [ { "name": "btSalva" } ] } ] },
    { "name": "Band13", "kind": "status", "tools": [ { "id": 11 }, { "id": 12 } ] }
  ]
})";
}

// Writes the layout and its picture into a folder; returns the layout path.
inline QString writeTestLayout(const QString& folder, const QString& fileName = "Layout.tb2")
{
    QDir().mkpath(folder);
    QPixmap pm(16, 16);
    pm.fill(QColor(0, 128, 0));
    pm.save(folder + "/new.png", "PNG");
    const QString path = folder + "/" + fileName;
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(testLayout());
    return path;
}
