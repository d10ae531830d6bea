#include "page/Selection.h"

#include "app/AppState.h"
#include "page/DesignForwarding.h"
#include "page/Grid.h"
#include "page/PageHost.h"
#include "page/WorkArea.h"
#include "page/frmWork.h"
#include "platform/MouseCodes.h"

#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>

namespace {

constexpr int Px = Grid::TwipsPerPixelX;
constexpr int Py = Grid::TwipsPerPixelY;

const QString kReadoutBand = QStringLiteral("Band13");

// A readout number: a single-precision value in its shortest general form,
// with the user's decimal separator and no group separator.
QString readoutNumber(double v)
{
    QLocale locale = QLocale::system();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(double(float(v)), 'g', 7);
}

} // namespace

// -- SheetSelection ------------------------------------------------------------------

SheetSelection::SheetSelection(frmWork* sheet)
    : QObject(sheet), m_sheet(sheet), m_marks(new SelectionMarks(sheet->pctWork))
{
    sheet->pctWork->setMarkPainter([marks = QPointer<SelectionMarks>(m_marks)](QPainter& p) {
        if (marks)
            marks->paint(p);
    });
    sheet->pctWork->installEventFilter(this);
    sheet->cmdHole->setMouseTracking(true);
    sheet->cmdHole->installEventFilter(this);
    for (int i = 0; i < 4; ++i) {
        SelectionHandle* h = m_marks->shpSel(i);
        connect(h, &SelectionHandle::MouseDown, this,
                [this](int i, int b, int s, float x, float y) {
                    shpSel_MouseDown(i, b, s, x, y);
                    // The drag goes on on the work area, which keeps the mouse
                    // while the handles are hidden.
                    if (m_dragHandle < 0 && m_sheet->pctWork->isVisible()) {
                        m_dragHandle = i;
                        m_sheet->pctWork->grabMouse();
                    }
                });
        connect(h, &SelectionHandle::MouseMove, this, &SheetSelection::shpSel_MouseMove);
        connect(h, &SelectionHandle::MouseUp, this, [this](int i, int b, int s, float x, float y) {
            shpSel_MouseUp(i, b, s, x, y);
            endHandleDrag();
        });
    }
}

SheetSelection::~SheetSelection() = default;

void SheetSelection::attach(SheetControl* element)
{
    AttachDesignForwarding(m_sheet, element);
}

void SheetSelection::endHandleDrag()
{
    if (m_dragHandle < 0)
        return;
    m_dragHandle = -1;
    if (QWidget::mouseGrabber() == m_sheet->pctWork)
        m_sheet->pctWork->releaseMouse();
}

bool SheetSelection::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_sheet->cmdHole) {
        // Over the corner filler the pointer is always shown.
        if (event->type() == QEvent::MouseMove && gl().glCursorHidden)
            gl().glCursorHidden = false;
        return false;
    }
    if (watched != m_sheet->pctWork || m_dragHandle < 0)
        return false;
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(event);
        const int i = m_dragHandle;
        const SelectionHandle* h = m_marks->shpSel(i);
        const float x = float(me->position().x() * Px) - float(h->Left());
        const float y = float(me->position().y() * Py) - float(h->Top());
        const int shift = MouseCodes::shift(me->modifiers());
        if (event->type() == QEvent::MouseMove) {
            shpSel_MouseMove(i, MouseCodes::buttons(me->buttons()), shift, x, y);
        } else {
            shpSel_MouseUp(i, MouseCodes::buttons(me->button()), shift, x, y);
            if (me->buttons() == Qt::NoButton)
                endHandleDrag();
        }
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return true; // a further button during the drag belongs to the drag
    default:
        return false;
    }
}

SheetControl* SheetSelection::current() const
{
    auto* c = qobject_cast<SheetControl*>(gl().glCurrentCtrl.data());
    return c && c->Parent() == m_sheet ? c : nullptr;
}

void SheetSelection::ClearMarks()
{
    m_marks->HideHandles();
    m_marks->ShowLineSelect(false);
    m_marks->UnloadMarkers();
}

void frmWork::HideMarks()
{
    SelectionMarks& m = m_selection->marks();
    m.HideHandles();
    m.ShowSelectFrame(false);
    m.ShowLineSelect(false);
    m.UnloadMarkers();
    m.ShowGuides(false);
}

void SheetSelection::ClearOtherMarks(const SheetControl* keep)
{
    for (SheetControl* c : m_sheet->Controls()) {
        if (c == keep)
            continue;
        if (auto* line = qobject_cast<LineControl*>(c)) {
            if (!line->Tag().isEmpty()) {
                line->setBorderColor(line->Tag().toUInt());
                line->setTag(QString());
            }
        } else if (c->Tag() == QLatin1String("ALIGN")) {
            c->setTag(QString());
        }
    }
}

void SheetSelection::KeepLineColours()
{
    for (SheetControl* c : m_sheet->Controls())
        if (auto* line = qobject_cast<LineControl*>(c); line && !line->Tag().isEmpty())
            line->setTag(QString::number(line->BorderColor()));
}

void SheetSelection::Forget(SheetControl* element)
{
    if (!element)
        return;
    const QString tag = MarkerTag(element->Name(), element->Index());
    for (int k; (k = m_marks->FindMultiFrame(tag)) >= 0;)
        m_marks->UnloadMultiFrame(k);
    for (int k; (k = m_marks->FindMultiLine(tag)) >= 0;)
        m_marks->UnloadMultiLine(k);
    if (current() == element) {
        m_marks->HideHandles();
        m_marks->ShowSelectFrame(false);
        m_marks->ShowLineSelect(false);
    }
}

void SheetSelection::ShowProps(SheetControl* element) const
{
    if (!m_sheet->glMultiSElectInProcess)
        pageHost().ShowPropSelection(element);
}

void SheetSelection::ShowReadout(double xTwips, double yTwips) const
{
    IPageHost& host = pageHost();
    host.setToolCaption(kReadoutBand, QStringLiteral("x"),
                        QStringLiteral("X=") + readoutNumber(xTwips / Px));
    host.setToolCaption(kReadoutBand, QStringLiteral("y"),
                        QStringLiteral("Y=") + readoutNumber(yTwips / Py));
    host.RedrawBand(kReadoutBand);
}

// The work area's own handlers are connected to its events; handing an
// event over raises that event at the point given.
void SheetSelection::handToSheetDown(int Button, int Shift, float X, float Y) const
{
    emit m_sheet->pctWork->MouseDown(Button, Shift, X, Y);
}

void SheetSelection::handToSheetMove(int Button, int Shift, float X, float Y) const
{
    emit m_sheet->pctWork->MouseMove(Button, Shift, X, Y);
}

void SheetSelection::handToSheetUp(int Button, int Shift, float X, float Y) const
{
    emit m_sheet->pctWork->MouseUp(Button, Shift, X, Y);
}

namespace {

int within(int v, int low, int high)
{
    return std::max(low, std::min(v, high));
}

} // namespace

void SheetSelection::PlaceElement(WidgetControl* w, int left, int top) const
{
    if (!w)
        return;
    const WorkArea* area = m_sheet->pctWork;
    left = within(left, 0, std::max(0, area->Width() - w->Width()));
    top = within(top, 0, std::max(0, area->Height() - w->Height()));
    if (left == w->Left() && top == w->Top())
        return;
    w->setGeometry(QRect(left, top, w->Width(), w->Height()));
    gl().glModified = true;
}

void SheetSelection::SetGeometry(WidgetControl* w, const QRect& twips, bool widthFirst) const
{
    if (!w)
        return;
    const WorkArea* area = m_sheet->pctWork;
    // What lies outside the work area is cut off; nothing becomes negative.
    const int left = within(twips.x(), 0, area->Width());
    const int top = within(twips.y(), 0, area->Height());
    const int right = within(twips.x() + std::max(0, twips.width()), left, area->Width());
    const int bottom = within(twips.y() + std::max(0, twips.height()), top, area->Height());
    const QRect r(left, top, right - left, bottom - top);
    if (r == w->geometry())
        return;
    // Widgets lay themselves out at each change: the order keeps the
    // corner opposite the dragged handle where it is.
    if (widthFirst) {
        w->setWidth(r.width());
        w->setHeight(r.height());
        w->setTop(r.y());
        w->setLeft(r.x());
    } else {
        w->setTop(r.y());
        w->setLeft(r.x());
        w->setWidth(r.width());
        w->setHeight(r.height());
    }
    gl().glModified = true;
}

void SheetSelection::PlaceLine(LineControl* line, int x1, int y1, int x2, int y2) const
{
    if (!line)
        return;
    const WorkArea* area = m_sheet->pctWork;
    x1 = within(x1, 0, area->Width());
    x2 = within(x2, 0, area->Width());
    y1 = within(y1, 0, area->Height());
    y2 = within(y2, 0, area->Height());
    if (x1 == line->X1() && x2 == line->X2() && y1 == line->Y1() && y2 == line->Y2())
        return;
    line->setX1(x1);
    line->setX2(x2);
    line->setY1(y1);
    line->setY2(y2);
    gl().glModified = true;
}

// -- the selection operations of the sheet -----------------------------------------------

void frmWork::SelectCtrl(SheetControl* CtrlIn, bool DeselectMulti)
{
    SelectionMarks& m = m_selection->marks();
    if (CtrlIn && CtrlIn->Parent() == this) {
        if (auto* line = qobject_cast<LineControl*>(CtrlIn)) {
            // The handles' centres on the ends (halves rounded toward zero).
            const int hw = m.shpSel(0)->Width() / 2, hh = m.shpSel(0)->Height() / 2;
            m.shpSel(0)->Move(line->X1() - hw, line->Y1() - hh);
            m.shpSel(1)->Move(line->X2() - hw, line->Y2() - hh);
            m.ShowHandle(0);
            m.ShowHandle(1);
            m.shpSel(2)->setShown(false);
            m.shpSel(3)->setShown(false);
            m.SetLineSelect(line->X1(), line->Y1(), line->X2(), line->Y2());
            m.ShowLineSelect(true);
            m.ShowSelectFrame(false);
            gl().glCurrentCtrl = line;
            // A selected line keeps its colour in its mark ("0" for black).
            line->setTag(QString::number(line->BorderColor()));
        } else if (auto* w = qobject_cast<WidgetControl*>(CtrlIn)) {
            const int L = w->Left(), T = w->Top(), Wd = w->Width(), Ht = w->Height();
            m.PlaceHandlesAround(QRect(L, T, Wd, Ht));
            for (int i = 0; i < 4; ++i)
                m.ShowHandle(i);
            m.SetSelectFrame(QRect(L - Px, T - Py, Wd + 2 * Px, Ht + 2 * Py));
            m.ShowSelectFrame(true);
            m.ShowLineSelect(false);
            gl().glCurrentCtrl = w;
        }
    }
    if (DeselectMulti)
        m.UnloadMarkers();
}

void frmWork::SelectCtrlMulti(SheetControl* CtrlIn, bool Action)
{
    SelectionMarks& m = m_selection->marks();
    if (!Action) {
        m.UnloadMarkers();
        glCTRLSelect.clear();
        return;
    }
    if (!CtrlIn || CtrlIn->Parent() != this)
        return;
    const QString tag = MarkerTag(CtrlIn->Name(), CtrlIn->Index());
    if (auto* line = qobject_cast<LineControl*>(CtrlIn))
        m.LoadMultiLine(tag, line->X1(), line->Y1(), line->X2(), line->Y2());
    else if (auto* w = qobject_cast<WidgetControl*>(CtrlIn))
        m.LoadMultiFrame(
            tag, QRect(w->Left() - Px, w->Top() - Py, w->Width() + 2 * Px, w->Height() + 2 * Py));
    glCTRLSelect.append(CtrlIn);
}

void frmWork::DeselectControl(SheetControl* CtrlIn)
{
    if (!CtrlIn || CtrlIn->Parent() != this)
        return;
    SelectionMarks& m = m_selection->marks();
    const bool isLine = CtrlIn->isLine();
    const QString tag = MarkerTag(CtrlIn->Name(), CtrlIn->Index());
    if (isLine)
        m.UnloadMultiLine(m.FindMultiLine(tag));
    else
        m.UnloadMultiFrame(m.FindMultiFrame(tag));
    for (int i = 0; i < glCTRLSelect.size(); ++i)
        if (glCTRLSelect[i] == CtrlIn) {
            glCTRLSelect.removeAt(i);
            break;
        }

    SheetControl* cur = m_selection->current();
    const bool wasCurrent = !cur || cur == CtrlIn;
    if (isLine) {
        auto* line = static_cast<LineControl*>(CtrlIn);
        if (!line->Tag().isEmpty())
            line->setBorderColor(line->Tag().toUInt());
        line->setTag(QString());
    }
    if (wasCurrent) {
        SheetControl* next = nullptr;
        for (const QPointer<SheetControl>& c : glCTRLSelect)
            if (c) {
                next = c;
                break;
            }
        gl().glCurrentCtrl = next;
        SelectCtrl(next, false);
        if (isLine)
            m.ShowLineSelect(false);
        m.HideHandles();
        // Nothing is left to frame.
        if (!next)
            m.ShowSelectFrame(false);
    }
    // So that the release of this Ctrl-click does not take it in again.
    if (!isLine)
        CtrlIn->setTag(QStringLiteral("DESELECT"));
    m_selection->ShowProps(m_selection->current());
}

bool frmWork::IsLineSelect(float X, float Y, int& LineIndex) const
{
    const ControlArray* lines = array(kindOf(RunKind::Line).name());
    if (!lines)
        return false;
    const double xs = Grid::SnapX(X);
    const double ys = Grid::SnapY(Y);
    for (const auto& [index, c] : lines->items) {
        auto* line = qobject_cast<LineControl*>(c);
        // A line of a hidden layer cannot be seen and takes no press.
        if (!line || index <= 0 || !line->Visible())
            continue;
        if (Grid::LineHit(line->X1(), line->Y1(), line->X2(), line->Y2(), xs, ys,
                          gl().glGridStep)) {
            LineIndex = index;
            return true;
        }
    }
    return false;
}

void frmWork::DeselectAll()
{
    SheetControl* cur = m_selection->current();
    SelectCtrlMulti(cur, false);
    m_selection->marks().HideHandles();
    m_selection->marks().ShowSelectFrame(false);
    for (SheetControl* c : m_controls) {
        if (c->Tag() == QLatin1String("ALIGN")) {
            SelectCtrlMulti(c, true);
        } else if (auto* line = qobject_cast<LineControl*>(c); line && !line->Tag().isEmpty()) {
            SelectCtrlMulti(line, true);
            line->setTag(QString::number(line->BorderColor()));
        }
    }
    SelectCtrl(cur, false);
}

void frmWork::EndRubberBand()
{
    SelectionMarks& m = m_selection->marks();
    m.ShowSelectFrame(false);
    gl().glRubberBand = false;
    SelectControlsMulti(m.SelectFrame());
    DeselectAll();
    m.HideHandles();
    if (!glCTRLSelect.isEmpty())
        m_selection->ShowProps(m_selection->current());
}
