#include "shell/Arrangement.h"

#include "app/AppState.h"
#include "page/SheetControl.h"
#include "page/frmWork.h"

#include <QStringList>

namespace Arrangement {

namespace {

bool marked(const SheetControl& c)
{
    return c.isLine() ? !c.Tag().isEmpty() : c.Tag() == QLatin1String("ALIGN");
}

QStringList stackingOf(const frmWork& sheet)
{
    QStringList keys;
    for (int pos = 1; pos <= sheet.glCTRLS.Count(); ++pos)
        keys << sheet.glCTRLS.keyAt(pos);
    return keys;
}

void arrange(frmWork* sheet, SheetControl* current, bool front)
{
    if (!sheet)
        return;
    auto move = [&](SheetControl* c) {
        if (front)
            sheet->BringToFront(c);
        else
            sheet->SendToBack(c);
        RegisterCtrl(c, front, sheet);
    };
    // The walk order cannot change while elements move in depth, but a copy
    // keeps the walk safe whatever the sheet does.
    const QVector<SheetControl*> controls = sheet->Controls();
    // The registry's order is the stacking order the project keeps.
    const QStringList before = stackingOf(*sheet);
    for (SheetControl* c : controls)
        if (marked(*c))
            move(c);
    if (current && current->Parent() == sheet)
        move(current);
    if (stackingOf(*sheet) != before)
        gl().glModified = true;
}

} // namespace

void BringToFront(frmWork* sheet, SheetControl* current)
{
    arrange(sheet, current, true);
}
void SendToBack(frmWork* sheet, SheetControl* current)
{
    arrange(sheet, current, false);
}

} // namespace Arrangement
