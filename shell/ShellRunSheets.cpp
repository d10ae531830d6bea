/*
 * Looks up each sheet through SheetAt on every call and keeps none, so an empty slot gives false,
 * an empty caption or an empty list.
 */
#include "shell/ShellRunSheets.h"

#include "page/frmWork.h"

bool ShellRunSheets::hasSheet(int slot) const
{
    return SheetAt(slot) != nullptr;
}

QString ShellRunSheets::sheetCaption(int slot) const
{
    const frmWork* sheet = SheetAt(slot);
    return sheet ? sheet->Caption() : QString();
}

QVector<RunElement> ShellRunSheets::controls(int slot) const
{
    QVector<RunElement> out;
    const frmWork* sheet = SheetAt(slot);
    if (!sheet)
        return out;
    out.reserve(sheet->Controls().size());
    // The result follows the order of the sheet's own Controls().
    for (SheetControl* c : sheet->Controls()) {
        // A drawn line has no widget: its members are the container's.
        QObject* object = c->widget() ? static_cast<QObject*>(c->widget()) : c;
        out.append(RunElement{c->Name(), c->Index(), c, object});
    }
    return out;
}
