#include "shell/Arrangement.h"

#include "page/SheetControl.h"
#include "page/frmWork.h"

namespace Arrangement {

namespace {

bool marked(const SheetControl& c)
{
    return c.isLine() ? !c.Tag().isEmpty() : c.Tag() == QLatin1String("ALIGN");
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
    for (SheetControl* c : controls)
        if (marked(*c))
            move(c);
    if (current && current->Parent() == sheet)
        move(current);
}

} // namespace

void BringToFront(frmWork* sheet, SheetControl* current) { arrange(sheet, current, true); }
void SendToBack(frmWork* sheet, SheetControl* current) { arrange(sheet, current, false); }

} // namespace Arrangement
