// Pressing, dragging and releasing elements of a sheet in design mode:
// selecting and Ctrl-selecting, the single and the group drag on the grid,
// the guide lines and the X/Y readout, and the gestures that belong to the
// work area's own handling.

#include "app/AppState.h"
#include "page/Grid.h"
#include "page/PageHost.h"
#include "page/Selection.h"
#include "page/WorkArea.h"
#include "page/frmWork.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace {

constexpr int Px = Grid::TwipsPerPixelX;
constexpr int Py = Grid::TwipsPerPixelY;

const QString kMove = QStringLiteral("MOVE");
const QString kAlign = QStringLiteral("ALIGN");
const QString kDeselect = QStringLiteral("DESELECT");

int whole(double v) { return Grid::roundHalfEven(v); }

bool isDrawn(const SheetControl* c)
{
    const ElementFamily f = c->family();
    return f == ElementFamily::Shape || f == ElementFamily::Label || f == ElementFamily::Image;
}

// Whether a press on a drawn element belongs to the line under it: the
// element keeps it when it stands before the line in the registry (it is in
// front of it).
bool lineTakesPress(const frmWork& sheet, const SheetControl* element, int lineIndex)
{
    const Controlli& reg = sheet.glCTRLS;
    for (int i = 1; i <= reg.Count(); ++i) {
        const Controllo* rec = reg.Item(i);
        if (!rec)
            continue;
        if (rec->Indice == element->Index() && rec->Nome.compare(element->Name(), Qt::CaseInsensitive) == 0)
            return false;
        if (rec->Indice == lineIndex &&
            rec->Nome.compare(QLatin1String(kindOf(RunKind::Line).array), Qt::CaseInsensitive) == 0)
            return true;
    }
    return true;
}

bool isMember(const frmWork& sheet, const SheetControl* c)
{
    for (const QPointer<SheetControl>& m : sheet.glCTRLSelect)
        if (m == c)
            return true;
    return false;
}

// A frame one pixel outside an element, dragged by (d): kept within the
// work area so that the element stops one pixel inside every edge.
int groupFramePos(int elementPos, int d, int pixel, int frameLength, int areaLength)
{
    int v = elementPos + d - pixel;
    if (v < 0)
        v = 0;
    else if (v > areaLength - frameLength)
        v = std::max(0, areaLength - frameLength);
    return v;
}

} // namespace

namespace SelectionRules {

void MoveLineAxis(int e1, int e2, int m1, int m2, int d, int limit, int& out1, int& out2)
{
    int n1 = e1 + d, n2 = e2 + d;
    if (e2 > e1) {
        if (n1 < 0) {
            n1 = 0;
            n2 = m2;
        } else if (n2 >= limit) {
            n1 = m1;
            n2 = m2;
        }
    } else {
        if (n2 < 0) {
            n2 = 0;
            n1 = m1;
        } else if (n1 >= limit) {
            n1 = m1;
            n2 = m2;
        }
    }
    out1 = n1;
    out2 = n2;
}

} // namespace SelectionRules

namespace {

// A line mark moved by (dx, dy) from the line's own ends.
void moveLineMark(const LineControl& line, const MarkLine& mark, int dx, int dy, const WorkArea& area, int& x1,
                  int& y1, int& x2, int& y2)
{
    SelectionRules::MoveLineAxis(line.X1(), line.X2(), mark.X1, mark.X2, dx, area.Width(), x1, x2);
    SelectionRules::MoveLineAxis(line.Y1(), line.Y2(), mark.Y1, mark.Y2, dy, area.Height(), y1, y2);
}

// Calls onLine(line, k) or onFrame(element, k) for every member of the
// multi-selection but skip that has a marker (k its index), in the order
// of the collection.
template <class OnLine, class OnFrame>
void forEachMarkedMember(const frmWork& sheet, const SelectionMarks& m, const SheetControl* skip, OnLine onLine,
                         OnFrame onFrame)
{
    // The first marker of each tag (the lowest index wins: the walk goes
    // from the highest down), found once for the whole walk.
    QHash<QString, int> frames, lines;
    for (auto it = m.shpMulti().rbegin(); it != m.shpMulti().rend(); ++it)
        frames.insert(it->second.Tag, it->first);
    for (auto it = m.lnMultiSelect().rbegin(); it != m.lnMultiSelect().rend(); ++it)
        lines.insert(it->second.Tag, it->first);
    for (const QPointer<SheetControl>& member : sheet.glCTRLSelect) {
        if (!member || member == skip)
            continue;
        const QString tag = MarkerTag(member->Name(), member->Index());
        if (auto* line = qobject_cast<LineControl*>(member.data())) {
            if (const int k = lines.value(tag, -1); k >= 0)
                onLine(line, k);
        } else if (auto* w = qobject_cast<WidgetControl*>(member.data())) {
            if (const int k = frames.value(tag, -1); k >= 0)
                onFrame(w, k);
        }
    }
}

// The group drag: every mark of the selection by (dx, dy) from its own
// element's place; the elements follow at the release.
void dragGroup(const frmWork& sheet, SheetSelection& sel, int dx, int dy)
{
    SelectionMarks& m = sel.marks();
    const WorkArea& area = *sheet.pctWork;
    if (SheetControl* cur = sel.current()) {
        if (auto* line = qobject_cast<LineControl*>(cur)) {
            int x1, y1, x2, y2;
            moveLineMark(*line, m.LineSelect(), dx, dy, area, x1, y1, x2, y2);
            m.SetLineSelect(x1, y1, x2, y2);
        } else if (auto* cw = qobject_cast<WidgetControl*>(cur)) {
            m.MoveSelectFrame(groupFramePos(cw->Left(), dx, Px, cw->Width() + 2 * Px, area.Width()),
                              groupFramePos(cw->Top(), dy, Py, cw->Height() + 2 * Py, area.Height()));
        }
    }
    forEachMarkedMember(
        sheet, m, nullptr,
        [&](LineControl* line, int k) {
            int x1, y1, x2, y2;
            moveLineMark(*line, m.lnMultiSelect().at(k), dx, dy, area, x1, y1, x2, y2);
            m.SetMultiLine(k, x1, y1, x2, y2);
        },
        [&](WidgetControl* w, int k) {
            const QRect f = m.shpMulti().at(k).rect;
            m.MoveMultiFrame(k, groupFramePos(w->Left(), dx, Px, f.width(), area.Width()),
                             groupFramePos(w->Top(), dy, Py, f.height(), area.Height()));
        });
}

// The end of a group drag: every member takes the place of its mark.
void dropGroup(const frmWork& sheet, SheetSelection& sel)
{
    const SelectionMarks& m = sel.marks();
    SheetControl* cur = sel.current();
    if (auto* line = qobject_cast<LineControl*>(cur)) {
        const MarkLine& ls = m.LineSelect();
        sel.PlaceLine(line, ls.X1, ls.Y1, ls.X2, ls.Y2);
    } else if (auto* cw = qobject_cast<WidgetControl*>(cur)) {
        const QRect f = m.SelectFrame();
        sel.PlaceElement(cw, f.x() + Px, f.y() + Py);
    }
    forEachMarkedMember(
        sheet, m, cur,
        [&](LineControl* line, int k) {
            const MarkLine& ml = m.lnMultiSelect().at(k);
            sel.PlaceLine(line, ml.X1, ml.Y1, ml.X2, ml.Y2);
        },
        [&](WidgetControl* w, int k) {
            const QRect f = m.shpMulti().at(k).rect;
            sel.PlaceElement(w, f.x() + Px, f.y() + Py);
        });
}

} // namespace

void SheetSelection::DragGroup(int dx, int dy) { dragGroup(*m_sheet, *this, dx, dy); }

void SheetSelection::DropGroup() { dropGroup(*m_sheet, *this); }

void frmWork::ControlDOWN(SheetControl* CW, int Button, int Shift, float X, float Y)
{
    auto* w = qobject_cast<WidgetControl*>(CW);
    if (!w || w->Parent() != this)
        return;
    SheetSelection& sel = *m_selection;
    AppState& st = gl();
    IPageHost& host = pageHost();
    if (X > w->Width() || Y > w->Height())
        return;
    sel.lcShiftToPage = false;
    const float pageX = float(w->Left()) + X;
    const float pageY = float(w->Top()) + Y;

    // A drawn element over a line hands the press to the line unless it
    // stands in front of it.
    if ((Shift == 0 || Shift == 2) && !glMultiSElectInProcess && !st.glDesignLock && isDrawn(w)) {
        int lineIndex = 0;
        if (IsLineSelect(pageX, pageY, lineIndex) && lineTakesPress(*this, w, lineIndex)) {
            w->setTag(kDeselect);
            sel.handToSheetDown(Button, Shift, pageX, pageY);
            return;
        }
    }
    if (Shift == 1) {
        if (!st.glDesignLock) {
            sel.lcShiftToPage = true;
            if (!glMultiSElectInProcess)
                sel.handToSheetDown(Button, Shift, pageX, pageY);
        }
        return;
    }
    if (Button != 1)
        return;
    if (st.glColourCapture) {
        emit ColourCaptureRequested();
        return;
    }

    if (!st.glDesignLock && st.glToolCode == 0) {
        if (Shift == 2) {
            if (w->Tag() == kAlign) {
                DeselectControl(w);
            } else if (glCTRLSelect.isEmpty()) {
                st.glCurrentCtrl = w;
                SelectCtrlMulti(w, false);
                host.SetCmbItemCaption(w);
                SelectCtrl(w, true); // what choosing it in the object list does
                SelectCtrlMulti(w, true);
                if (w->Tag() == kDeselect)
                    w->setTag(QString());
            } else {
                // An element counts once, however often it is Ctrl-clicked.
                if (!isMember(*this, w))
                    SelectCtrlMulti(w, true);
                if (w->Tag() == kDeselect)
                    w->setTag(QString());
                if (glCTRLSelect.size() < 2)
                    st.glCurrentCtrl = w;
                if (SheetControl* cur = sel.current())
                    SelectCtrl(cur, false);
                // The handles resize one element only: hidden while several are selected.
                if (glCTRLSelect.size() >= 2)
                    sel.marks().HideHandles();
            }
        } else if (w->Tag() == kAlign) {
            st.glMoveInProgress = true;
        } else {
            st.glCurrentCtrl = w;
            SelectCtrlMulti(w, false);
            // The former members are no longer selected.
            sel.ClearOtherMarks(w);
            host.SetCmbItemCaption(w);
            SelectCtrl(w, true);
            SelectCtrlMulti(w, true);
            w->setTag(kMove);
        }
    }
    sel.lcDownX = float(Grid::SnapX(X));
    sel.lcDownY = float(Grid::SnapY(Y));
    if (st.glToolCode != 0)
        sel.handToSheetDown(Button, Shift, pageX, pageY);
}

void frmWork::ControlMOVE(SheetControl* CW, int Button, int Shift, float X, float Y)
{
    auto* w = qobject_cast<WidgetControl*>(CW);
    if (!w || w->Parent() != this)
        return;
    AppState& st = gl();
    if (st.glColourCapture)
        return;
    SheetSelection& sel = *m_selection;
    SelectionMarks& m = sel.marks();
    w->showPointer(15);
    const float curX = float(Grid::SnapX(X));
    const float curY = float(Grid::SnapY(Y));
    const float pageX = float(w->Left()) + X;
    const float pageY = float(w->Top()) + Y;

    if (Shift == 1) {
        w->showPointer(0);
        if (!st.glDesignLock && sel.lcShiftToPage && !glMultiSElectInProcess) {
            sel.handToSheetMove(Button, Shift, pageX, pageY);
            return;
        }
    }

    const int dx = whole(curX - sel.lcDownX);
    const int dy = whole(curY - sel.lcDownY);
    if (w->Tag() == kMove) {
        // Only the frame and the handles move; the element follows at the release.
        const int AW = pctWork->Width(), AH = pctWork->Height();
        int L = w->Left() + dx - Px;
        if (L < 0)
            L = -Px;
        else if (w->Width() + L + Px > AW)
            L = std::max(-Px, AW - w->Width() - Px);
        int T = w->Top() + dy - Py;
        if (T <= 0)
            T = -Py;
        else if (w->Height() + T + Py > AH)
            T = std::max(-Py, AH - w->Height() - Py);
        m.MoveSelectFrame(L, T);
        m.PlaceHandlesAround(m.SelectFrame());
        st.glModified = true;
        SetRows(w, curX, curY);
    } else if (w->Tag() == kAlign) {
        if (st.glMoveInProgress)
            dragGroup(*this, sel, dx, dy);
        SetRows(w, curX, curY);
    } else {
        sel.handToSheetMove(Button, Shift, pageX, pageY);
    }
}

void frmWork::ControlUP(SheetControl* CW, int Button, int Shift, float X, float Y)
{
    auto* w = qobject_cast<WidgetControl*>(CW);
    if (!w || w->Parent() != this)
        return;
    AppState& st = gl();
    SheetSelection& sel = *m_selection;
    SelectionMarks& m = sel.marks();
    if (Shift == 1 && !st.glDesignLock && sel.lcShiftToPage && !glMultiSElectInProcess) {
        sel.handToSheetUp(Button, Shift, float(w->Left()) + X, float(w->Top()) + Y);
        return;
    }

    if (st.glMoveInProgress) {
        if (!glCTRLSelect.isEmpty())
            dropGroup(*this, sel);
        SelectCtrl(sel.current(), false);
    }

    if (w->Tag() == kMove) {
        const QRect f = m.SelectFrame();
        sel.PlaceElement(w, f.x() + Px, f.y() + Py);
        SelectCtrl(w, true);
        sel.ShowProps(sel.current());
        w->setTag(QString());
    } else if (Shift == 2) {
        if (w->Tag() != kDeselect) {
            w->setTag(kAlign);
            if (!glMultiSElectInProcess)
                sel.ShowProps(sel.current());
        }
    } else {
        sel.handToSheetUp(Button, Shift, float(w->Left()) + X, float(w->Top()) + Y);
    }
}

void frmWork::SetRows(SheetControl* Cin, float X, float Y)
{
    auto* w = qobject_cast<WidgetControl*>(Cin);
    if (!w)
        return;
    SelectionMarks& m = m_selection->marks();
    const int x = whole(w->Left() + double(X));
    const int y = whole(w->Top() + double(Y));
    m.SetLineH(x, 0, x, pctWork->Height());
    m.SetLineV(0, y, pctWork->Width(), y);
    m_selection->ShowReadout(m.LineH().X1, m.LineV().Y1);
}
