// Taking the elements inside a rubber band into the selection: each shown
// element lying wholly inside is clicked as the user would click it (the
// first plainly, the others with Shift) and marked; the caller then builds
// the multi-selection again from the marks.

#include "app/AppState.h"
#include "page/DesignForwarding.h"
#include "page/PageHost.h"
#include "page/Selection.h"
#include "page/SheetControl.h"
#include "page/frmWork.h"

namespace {

bool inside(long long v, long long low, long long high) { return low <= v && v <= high; }

} // namespace

void frmWork::SelectControlsMulti(const QRect& Cin)
{
    SheetSelection& sel = selection();
    if (sel.lcBandRunning)
        return;
    sel.lcBandRunning = true;
    // The band is read once: selecting an element moves the frame it is drawn with.
    const long long L = Cin.x(), T = Cin.y(), W = Cin.width(), H = Cin.height();
    glMultiSElectInProcess = true;
    int F = 0;

    // The clicks must not change the walk; an element they unload is passed over.
    QVector<QPointer<SheetControl>> walk;
    walk.reserve(m_controls.size());
    for (SheetControl* c : m_controls)
        walk.append(c);
    for (const QPointer<SheetControl>& c : walk) {
        if (!c || !c->Visible() || c->Index() <= 0)
            continue;
        if (auto* line = qobject_cast<LineControl*>(c.data())) {
            if (!inside(line->X1(), L, L + W) || !inside(line->X2(), L, L + W) || !inside(line->Y1(), T, T + H) ||
                !inside(line->Y2(), T, T + H))
                continue;
            line->setTag(QString::number(line->BorderColor()));
            if (F == 0) {
                gl().glCurrentCtrl = line;
                SelectCtrlMulti(line, false);
                pageHost().SetCmbItemCaption(line);
            } else {
                SelectCtrlMulti(line, true);
                sel.marks().HideHandles();
            }
            F = 1;
            continue;
        }
        auto* w = qobject_cast<WidgetControl*>(c.data());
        if (!w)
            continue;
        const long long l = w->Left(), t = w->Top();
        if (!(L <= l && l + w->Width() <= L + W && T <= t && t + w->Height() <= T + H))
            continue;
        // A click on it, as its own events would give it: plain for the
        // first element taken, with Shift for the others.
        ForwardDown(this, w, 1, F, 0, 0);
        ForwardUp(this, w, 1, F, 0, 0);
        if (w->family() == ElementFamily::Shape)
            SelectCtrl(w, true);
        if (F == 0) {
            gl().glCurrentCtrl = w;
            pageHost().SetCmbItemCaption(w);
        }
        F = 1;
        w->setTag(QStringLiteral("ALIGN"));
    }

    glMultiSElectInProcess = false;
    sel.lcBandRunning = false;
}
