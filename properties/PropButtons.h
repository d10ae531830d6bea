#pragma once

#include "platform/PropertyList.h"

#include <QList>
#include <QPointer>
#include <functional>

class QObject;
class SheetControl;
class frmProp;

// The "..." button of a row of the property grid, by the row's key: the
// group dialog for "GRUPPI", the picture chooser for the picture rows, the
// frame command editor for "COMANDOOPEN", a camera manager's list of its
// cameras for "TELECAMERE"; other keys do nothing. shown is
// the element the grid shows; refresh shows the selection again in the grid
// once an element changed. Works on the selection of the active sheet.
void PropItemButtonClick(PropertyItem* row, QObject* shown, PropertyList& grid,
                         const std::function<void()>& refresh);

// Replaces the frame command editor's branch (tests); an empty one gives
// the editor back.
using FrameCommandButton = std::function<void(QObject* shown)>;
void setFrameCommandButton(FrameCommandButton branch);

// The "..." button of the "COMANDOOPEN" row: the frame command editor on
// the frame button shown, owned by owner. On OK the shown button's frame
// settings reach the other frame buttons of copyTo; a change of any button
// marks the project modified. True when a button changed.
bool FrameCommandButtonClick(QObject* shown, const QList<QPointer<SheetControl>>& copyTo,
                             QWidget* owner);

// The "..." button of the "GRUPPI" row: the group dialog owned by the main
// window on the row's groups; a confirmed list goes to every element of the
// selection, and to the shown element too when the selection does not hold
// it. True when the user confirmed.
bool GroupButtonClick(const QString& rowValue, QObject* shown,
                      const QList<QPointer<SheetControl>>& selection);

// Puts the sheets of the lighting widgets and drawn elements into the
// builder and answers the "..." button of the window's grid; called once
// when the property window is made.
void ConnectSheetEditors(frmProp& window);
