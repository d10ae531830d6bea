// Resizing the current element by its corner handles: plain steps on the
// grid, proportional steps with Shift, symmetric steps with Ctrl, a line's
// ends by handles 0 and 1; the frame changes while the button is held and
// the element takes it at the release.

#include "app/AppState.h"
#include "page/Grid.h"
#include "page/Selection.h"
#include "page/SheetControl.h"
#include "page/WorkArea.h"
#include "page/frmWork.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int Px = Grid::TwipsPerPixelX;
constexpr int Py = Grid::TwipsPerPixelY;

int nearest(double v) { return Grid::roundHalfEven(v); }

// Whether the handles may resize the element; a size class that cannot be
// read counts as fixed.
bool resizable(const SheetControl* c)
{
    if (!c)
        return false;
    // Some kinds resize only in their free size class (TipoIMM 4).
    if (c->kind().resize != ResizeRule::SizeClass)
        return true;
    QVariant v;
    bool ok = false;
    return c->getMember(QStringLiteral("TipoIMM"), v) && v.toInt(&ok) == 4 && ok;
}

int gridStep() { return Grid::usableUnit(gl().glGridStep); }

} // namespace

namespace SelectionRules {

int HandleStep(float X, int twipsPerPixel, int gridStep)
{
    const int G = Grid::usableUnit(gridStep);
    const int cell = std::max(1, nearest(double(twipsPerPixel) * G));
    return twipsPerPixel * (nearest(X) / cell) * G;
}

Frame PlainStep(Frame f, int i, int dx, int dy, int cx, int cy, bool symmetric, int& hdx, int& hdy)
{
    const bool left = i == 0 || i == 2;
    const bool top = i == 0 || i == 1;
    hdx = hdy = 0;
    if (left ? f.W - dx > 4 * cx : f.W + dx > 4 * cx) {
        if (left) {
            if (symmetric) {
                f.L = std::max(f.L + dx, 0);
                f.W -= 2 * dx;
            } else {
                f.W -= dx;
                f.L = std::max(f.L + dx, 0);
            }
        } else if (symmetric) {
            f.W += 2 * dx;
            f.L -= dx;
        } else {
            f.W += dx;
        }
        hdx = dx;
    }
    if (top ? f.H - dy > 4 * cy : f.H + dy > 4 * cy) {
        if (top) {
            f.H -= symmetric ? 2 * dy : dy;
            f.T = std::max(f.T + dy, 0);
        } else if (symmetric) {
            f.H += 2 * dy;
            f.T = std::max(f.T - dy, 0);
        } else {
            f.H += dy;
        }
        hdy = dy;
    }
    return f;
}

Frame ProportionalStep(Frame f, int i, int dx, int dy, int cx, int cy, double r, int px, int py)
{
    const int G = gridStep();
    const int cellY = std::max(1, nearest(double(py) * G));
    const int cellX = std::max(1, nearest(double(px) * G));
    auto hNew = [&](int W) { return py * (nearest(W * r) / cellY) * G + 2 * py; };
    auto wNew = [&](int H) { return px * (nearest(H / r) / cellX) * G + 2 * px; };
    const bool horizontalLed = std::abs(dx) >= std::abs(dy);
    if (horizontalLed) {
        const bool left = i == 0 || i == 2;
        if (left ? f.W - dx > 4 * cx : f.W + dx > 4 * cx) {
            if (left) {
                f.L += dx;
                f.W -= dx;
            } else {
                f.W += dx;
            }
            const int bottom = f.T + f.H;
            f.H = hNew(f.W);
            if (i == 0 || i == 1) // the top moves, the bottom stays
                f.T = bottom - f.H;
        }
    } else {
        const bool top = i == 0 || i == 1;
        if (top ? f.H - dy > 4 * cy : f.H + dy > 4 * cy) {
            if (top) {
                f.H -= dy;
                f.T = std::max(f.T + dy, 0);
            } else {
                f.H += dy;
            }
            const int right = f.L + f.W;
            f.W = wNew(f.H);
            if (i == 0 || i == 2) // the left edge moves, the right stays
                f.L = right - f.W;
        }
    }
    return f;
}

} // namespace SelectionRules

void SheetSelection::shpSel_MouseDown(int, int Button, int Shift, float, float)
{
    if (m_sheet->glCTRLSelect.size() > 1)
        return;
    if (Button == 1) {
        lcResizing = true;
        if (Shift == 1)
            if (auto* w = qobject_cast<WidgetControl*>(current()); w && w->Width() != 0)
                lcResizeRatio = double(w->Height()) / double(w->Width());
    }
    m_marks->HideHandles();
}

void SheetSelection::shpSel_MouseMove(int Index, int, int Shift, float X, float Y)
{
    SelectionHandle* h = m_marks->shpSel(Index);
    if (!h)
        return;
    const int G = gridStep();
    const int dx = SelectionRules::HandleStep(X, Px, G);
    const int dy = SelectionRules::HandleStep(Y, Py, G);
    SheetControl* cur = current();
    if (!resizable(cur)) {
        h->setMousePointer(0);
        return;
    }
    h->setMousePointer(Index == 0 || Index == 3 ? 8 : 6);
    if (lcResizing) {
        gl().glModified = true;
        resizeStep(Index, Shift, dx, dy);
    }
    resizeTail(Index, dx, dy);
}

void SheetSelection::resizeStep(int Index, int Shift, int dx, int dy)
{
    SelectionHandle* h = m_marks->shpSel(Index);
    if (current()->isLine()) {
        if (Index > 1)
            return;
        h->Move(h->Left() + dx, h->Top() + dy);
        // The end follows the handle's centre.
        const int x = h->Left() + h->Width() / 2, y = h->Top() + h->Height() / 2;
        const MarkLine& ls = m_marks->LineSelect();
        if (Index == 0)
            m_marks->SetLineSelect(x, y, ls.X2, ls.Y2);
        else
            m_marks->SetLineSelect(ls.X1, ls.Y1, x, y);
        return;
    }
    const QRect r = m_marks->SelectFrame();
    const SelectionRules::Frame f{r.x(), r.y(), r.width(), r.height()};
    const int G = gridStep();
    const int cx = Px * G, cy = Py * G;
    SelectionRules::Frame n;
    int hdx = dx, hdy = dy;
    if (Shift == 1 && lcResizeRatio != 0)
        n = SelectionRules::ProportionalStep(f, Index, dx, dy, cx, cy, lcResizeRatio, Px, Py);
    else
        n = SelectionRules::PlainStep(f, Index, dx, dy, cx, cy, Shift == 2, hdx, hdy);
    m_marks->SetSelectFrame(QRect(n.L, n.T, n.W, n.H));
    h->Move(h->Left() + hdx, h->Top() + hdy);
}

void SheetSelection::resizeTail(int Index, int dx, int dy)
{
    const SelectionHandle* h = m_marks->shpSel(Index);
    const AppState& st = gl();
    // The frame never grows beyond the work area (plus its two pixels).
    QRect f = m_marks->SelectFrame();
    if (f.height() + 2 * Py > st.glWorkAreaH * Py)
        f.setHeight((st.glWorkAreaH + 2) * Py);
    if (f.width() + 2 * Px > st.glWorkAreaW * Px)
        f.setWidth((st.glWorkAreaW + 2) * Px);
    if (f != m_marks->SelectFrame())
        m_marks->SetSelectFrame(f);

    const WorkArea* area = m_sheet->pctWork;
    const int x = h->Left() + dx + h->Width() / 2;
    const int y = h->Top() + dy + h->Height() / 2;
    m_marks->SetLineH(x, 0, x, area->Height());
    m_marks->SetLineV(0, y, area->Width(), y);
    ShowReadout(x, y);
}

void SheetSelection::shpSel_MouseUp(int Index, int, int, float, float)
{
    if (m_sheet->glCTRLSelect.size() > 1)
        return;
    lcResizing = false;
    SheetControl* cur = current();
    if (auto* line = qobject_cast<LineControl*>(cur)) {
        const MarkLine& ls = m_marks->LineSelect();
        PlaceLine(line, ls.X1, ls.Y1, ls.X2, ls.Y2);
    } else if (auto* w = qobject_cast<WidgetControl*>(cur)) {
        const QRect f = m_marks->SelectFrame();
        SetGeometry(w, QRect(f.x() + Px, f.y() + Py, f.width() - 2 * Px, f.height() - 2 * Py),
                    Index == 1 || Index == 3);
    }
    // Whatever was marked before is no longer selected: the element is
    // the single selection now.
    ClearOtherMarks(cur);
    m_sheet->SelectCtrl(cur, true);
    m_sheet->SelectCtrlMulti(cur, false);
    ShowProps(cur);
    lcResizeRatio = 0;
}
