#include "page/SheetDrawing.h"

#include "app/AppState.h"
#include "page/AlarmRecords.h"
#include "page/ColourCapture.h"
#include "page/ElementKinds.h"
#include "page/Gestures.h"
#include "page/Grid.h"
#include "page/LabelEdit.h"
#include "page/PageHost.h"
#include "page/RunActions.h"
#include "page/SheetControl.h"
#include "page/SheetLinks.h"
#include "page/SheetMarks.h"
#include "page/ToolCodes.h"
#include "page/WorkArea.h"
#include "page/frmWork.h"
#include "skin/ApplySkin.h"

#include <QPointer>
#include <QScrollBar>

namespace {

const QString kReadoutBand = QStringLiteral("Band13");

SheetDrawing::BandSelection& bandSelection()
{
    static SheetDrawing::BandSelection select;
    return select;
}

int selectedCount(const frmWork& sheet)
{
    int n = 0;
    for (const QPointer<SheetControl>& c : sheet.glCTRLSelect)
        n += c ? 1 : 0;
    return n;
}

bool sameElement(const SheetControl* a, const SheetControl* b)
{
    return a && b && (a == b || (a->Name() == b->Name() && a->Index() == b->Index()));
}

} // namespace

// One signal without arguments of an element (Click, DblClick), found by
// name so that every kind that raises it is followed alike.
class ElementSignalRelay : public QObject
{
    Q_OBJECT

public:
    ElementSignalRelay(QObject* sender, const char* signal, std::function<void()> act)
        : QObject(sender), m_act(std::move(act))
    {
        connect(sender, signal, this, SLOT(fire()));
    }

public slots:
    void fire() { m_act(); }

private:
    std::function<void()> m_act;
};

void SheetDrawing::setBandSelection(BandSelection select)
{
    bandSelection() = std::move(select);
}

SheetDrawing::SheetDrawing(frmWork* sheet) : QObject(sheet), m_sheet(sheet)
{
    WorkArea* area = sheet->pctWork;
    m_marks = new SheetMarks(area);
    m_alarms = new AlarmRecords(sheet);
    sheet->txtLBL = new LabelEditBox(sheet);
    // The guides follow the pointer with no button held too.
    area->setMouseTracking(true);
    connect(area, &WorkArea::MouseMove, this, &SheetDrawing::pctWork_MouseMove);
    connect(area, &WorkArea::MouseUp, this, &SheetDrawing::pctWork_MouseUp);
    connect(area, &WorkArea::KeyDown, this, &SheetDrawing::keyDown);
    connect(sheet, &frmWork::ColourCaptureRequested, this, &SheetDrawing::CaptureColor);
    connect(sheet, &frmWork::ElementLoaded, this, &SheetDrawing::elementLoaded);
}

// -- element events -------------------------------------------------------------

void SheetDrawing::elementLoaded(SheetControl* element)
{
    QWidget* w = element ? element->widget() : nullptr;
    if (!w)
        return;
    QPointer<SheetControl> e(element);
    QPointer<frmWork> sheet(m_sheet);
    const QString name = element->Name();
    const bool drawn = name == QLatin1String("LabelW") || name == QLatin1String("ShapeW") ||
                       name == QLatin1String("imageW");
    const bool hasClick = w->metaObject()->indexOfSignal("Click()") >= 0;
    if (drawn && hasClick)
        new ElementSignalRelay(w, SIGNAL(Click()), [sheet, e] {
            if (sheet && e)
                LinkClick(*sheet, e);
        });
    if (name == QLatin1String("LabelW") && w->metaObject()->indexOfSignal("DblClick()") >= 0)
        new ElementSignalRelay(w, SIGNAL(DblClick()), [sheet, e] {
            if (sheet && e && sheet->txtLBL)
                sheet->txtLBL->open(e);
        });
    if (HasRunModeAction(name) && hasClick)
        new ElementSignalRelay(w, SIGNAL(Click()), [sheet, e] {
            if (sheet && e)
                RunModeClick(*sheet, e);
        });
    m_alarms->attach(element);
}

void SheetDrawing::pressEnded()
{
    if (m_sheet->txtLBL)
        m_sheet->txtLBL->hideEditor();
    // A drag whose release never came is over.
    m_marks->endDrag();
}

void SheetDrawing::keyDown(int KeyCode, int)
{
    if (KeyCode == 27 && !gl().glRunMode && m_sheet->txtLBL)
        m_sheet->txtLBL->hideEditor();
}

void SheetDrawing::CaptureColor()
{
    ::CaptureColor(*m_sheet);
}

// -- the move -----------------------------------------------------------------------

void SheetDrawing::pctWork_MouseMove(int Button, int Shift, float X, float Y)
{
    const AppState& st = gl();
    if (st.glRunMode || st.glColourCapture)
        return;
    const WorkArea* area = m_sheet->pctWork;
    const float sx = Gestures::SnapMove(X, Grid::TwipsPerPixelX, st.glGridStep, area->Width());
    const float sy = Gestures::SnapMove(Y, Grid::TwipsPerPixelY, st.glGridStep, area->Height());
    QPointer<SheetDrawing> alive(this);
    if (st.glRubberBand)
        stretchBand(X, Y, sx, sy);
    else if (toolActionOf(st.glToolCode) == ToolAction::Draw)
        draw(sx, sy);
    else
        dragMarks(Button, Shift, sx, sy);
    if (alive)
        guides(sx, sy);
}

void SheetDrawing::stretchBand(float X, float Y, float sx, float sy)
{
    AppState& st = gl();
    m_sheet->pctWork->setSelectFrame(Gestures::BandRect(st.glPointerX, st.glPointerY, sx, sy),
                                     true);
    // Scrolling moves the work area and forgets the press point; the band
    // stays anchored where it was pressed.
    const float px = st.glPointerX, py = st.glPointerY;
    auto scroll = [](QScrollBar* bar, double raw, int visibleTwips) {
        if (bar->isHidden())
            return;
        bar->setValue(Gestures::AutoScroll(bar->value(), bar->maximum(), bar->singleStep(),
                                           raw - bar->value(), visibleTwips));
    };
    scroll(m_sheet->VScroll, Y, m_sheet->VScroll->height() * Grid::TwipsPerPixelY);
    scroll(m_sheet->HScroll, X, m_sheet->HScroll->width() * Grid::TwipsPerPixelX);
    st.glPointerX = px;
    st.glPointerY = py;
}

SheetControl* SheetDrawing::createDrawn(const ElementKind& kind, int index)
{
    SheetControl* e = m_sheet->Load(kind.name(), index);
    if (!e)
        return nullptr;
    switch (kind.family) {
    case ElementFamily::Line:
        m_sheet->lcLayerLines.setLayer(index, 0);
        m_sheet->BringToFront(e);
        e->setMember(QStringLiteral("BorderWidth"), 1);
        ApplySkin(QStringLiteral("//synoptic/line"), m_sheet, nullptr, e);
        break;
    case ElementFamily::Shape:
        e->setMember(QStringLiteral("LinkItem"), QStringLiteral("0"));
        m_sheet->BringToFront(e);
        ApplySkin(QStringLiteral("//synoptic/shape"), m_sheet, nullptr, e->widget());
        break;
    case ElementFamily::Label:
        e->setMember(QStringLiteral("DataFIELD"), QStringLiteral("0"));
        e->setMember(QStringLiteral("LinkItem"), QStringLiteral("0"));
        ApplySkin(QStringLiteral("//synoptic/label"), m_sheet, nullptr, e->widget());
        m_sheet->BringToFront(e);
        break;
    case ElementFamily::Image:
        m_sheet->BringToFront(e);
        e->setMember(QStringLiteral("DataMember"), QStringLiteral("0"));
        break;
    case ElementFamily::Widget:
        break;
    }
    RegisterCtrl(e, true, m_sheet);
    IPageHost& host = pageHost();
    const int pos = host.cmbItemAdd(kind.listEntry(index));
    host.cmbItemTextAdd(kind.listText(index));
    host.cmbItemSetItemData(pos, index);
    return e;
}

void SheetDrawing::draw(float sx, float sy)
{
    if (!m_sheet->lcInsertPending)
        return;
    const ElementKind* kind = kindByToolCode(gl().glToolCode);
    if (!kind)
        return;
    const int i = m_sheet->lcNewIndex;
    SheetControl* e = m_sheet->Item(kind->name(), i);
    if (!e && !(e = createDrawn(*kind, i)))
        return;
    gl().glCurrentCtrl = e;
    e->setVisible(true);
    if (auto* line = qobject_cast<LineControl*>(e)) {
        line->setX1(int(m_sheet->lcStartX));
        line->setX2(int(sx));
        line->setY1(int(m_sheet->lcStartY));
        line->setY2(int(sy));
        return;
    }
    auto* w = qobject_cast<WidgetControl*>(e);
    if (!w)
        return;
    const QRect r =
        Gestures::StretchRect(m_sheet->lcStartX, m_sheet->lcStartY, sx, sy, Grid::TwipsPerPixelX,
                              Grid::TwipsPerPixelY, gl().glGridStep);
    w->setLeft(r.left());
    w->setWidth(r.width());
    w->setTop(r.top());
    w->setHeight(r.height());
}

void SheetDrawing::dragMarks(int Button, int Shift, float sx, float sy)
{
    const AppState& st = gl();
    if (Button != 1 || Shift != 0 || st.glDesignLock)
        return;
    const int dX = int(sx - st.glPointerX);
    const int dY = int(sy - st.glPointerY);
    WorkArea* area = m_sheet->pctWork;
    auto* current = qobject_cast<SheetControl*>(st.glCurrentCtrl.data());
    if (current && current->Parent() != m_sheet)
        current = nullptr;

    if (auto* line = qobject_cast<LineControl*>(current)) {
        m_marks->beginDrag(*m_sheet);
        const QLine own(line->X1(), line->Y1(), line->X2(), line->Y2());
        const QLine present = m_marks->lineSelectOf() == line ? m_marks->LineSelect() : own;
        const QLine mark = Gestures::LineRule(own, dX, dY, present, area->Width(), area->Height());
        m_marks->setLineSelect(mark, true, line);
        const int h = SheetMarks::HandleSize;
        m_marks->setHandle(
            0, {Gestures::CentredHandle(mark.x1(), h), Gestures::CentredHandle(mark.y1(), h)},
            m_marks->handleVisible(0));
        m_marks->setHandle(
            1, {Gestures::CentredHandle(mark.x2(), h), Gestures::CentredHandle(mark.y2(), h)},
            m_marks->handleVisible(1));
        if (selectedCount(*m_sheet) >= 1)
            dragSelection(dX, dY);
        return;
    }
    if (!st.glMovingLine)
        return;
    m_marks->beginDrag(*m_sheet);
    if (current) {
        const QRect r = current->boundsTwips();
        const QRect frame = area->selectFrame();
        const int left =
            Gestures::ClampFrame(r.left() + dX - Grid::TwipsPerPixelX, area->Width() - r.width());
        const int top =
            Gestures::ClampFrame(r.top() + dY - Grid::TwipsPerPixelY, area->Height() - r.height());
        area->setSelectFrame(QRect(left, top, frame.width(), frame.height()),
                             area->selectFrameVisible());
    }
    dragSelection(dX, dY);
}

void SheetDrawing::dragSelection(int dX, int dY)
{
    const WorkArea* area = m_sheet->pctWork;
    const int W = area->Width(), H = area->Height();
    for (const QPointer<SheetControl>& e : m_sheet->glCTRLSelect) {
        if (!e)
            continue;
        const SheetMarks::Mark* found = m_marks->markOf(SheetMarks::tagOf(e));
        if (!found)
            continue;
        SheetMarks::Mark mark = *found;
        if (auto* line = qobject_cast<LineControl*>(e.data())) {
            const QLine own(line->X1(), line->Y1(), line->X2(), line->Y2());
            mark.ends = Gestures::LineRule(own, dX, dY, mark.ends, W, H);
        } else {
            const QRect r = e->boundsTwips();
            mark.frame.moveTo(
                Gestures::ClampFrame(r.left() + dX - Grid::TwipsPerPixelX, W - mark.frame.width()),
                Gestures::ClampFrame(r.top() + dY - Grid::TwipsPerPixelY, H - mark.frame.height()));
        }
        m_marks->setMark(mark);
    }
}

void SheetDrawing::guides(float sx, float sy)
{
    const WorkArea* area = m_sheet->pctWork;
    const QLine h(int(sx), 0, int(sx), area->Height());
    const QLine v(0, int(sy), area->Width(), int(sy));
    m_marks->setGuides(h, v);
    IPageHost& host = pageHost();
    host.setToolCaption(
        kReadoutBand, QStringLiteral("x"),
        Gestures::Readout(QStringLiteral("X="), float(h.x1()), Grid::TwipsPerPixelX));
    host.setToolCaption(
        kReadoutBand, QStringLiteral("y"),
        Gestures::Readout(QStringLiteral("Y="), float(v.y1()), Grid::TwipsPerPixelY));
    host.RedrawBand(kReadoutBand);
    m_marks->setGuidesVisible(gl().glDesignActive);
    m_marks->raiseGuides();
}

// -- the release ------------------------------------------------------------------------

void SheetDrawing::pctWork_MouseUp(int Button, int, float, float)
{
    AppState& st = gl();
    if (st.glRunMode || m_releasing)
        return;
    m_releasing = true;
    QPointer<SheetDrawing> alive(this);
    m_sheet->lcInsertPending = false;

    bool shown = false;
    const bool band = st.glRubberBand;
    if (band)
        endBand(shown);

    IPageHost& host = pageHost();
    if (Button == 1 && !st.glDesignLock) {
        auto* current = qobject_cast<SheetControl*>(st.glCurrentCtrl.data());
        if (current && current->Parent() != m_sheet)
            current = nullptr;
        if (st.glMoveInProgress) {
            // Without a move of the drag every element is where its mark is.
            if (selectedCount(*m_sheet) >= 1 && m_marks->dragging())
                moveToMarks();
        } else {
            QPointer<SheetControl> e(current);
            if (!e || !e->Tag().isEmpty()) {
                // A press and release on a line without a move leaves the
                // mark where the line is.
                auto* line = qobject_cast<LineControl*>(e.data());
                if (line && m_marks->dragging() && m_marks->lineSelectOf() == line) {
                    const QLine l = m_marks->LineSelect();
                    if (l != QLine(line->X1(), line->Y1(), line->X2(), line->Y2())) {
                        line->setX1(l.x1());
                        line->setX2(l.x2());
                        line->setY1(l.y1());
                        line->setY2(l.y2());
                        st.glModified = true;
                    }
                }
                if (!shown)
                    host.ShowPropSelection(e);
                m_sheet->SelectCtrl(e, false);
            } else {
                m_sheet->SelectCtrl(e, false);
                host.SetCmbItemCaption(e);
            }
            const bool plainLine =
                !e || (qobject_cast<LineControl*>(e.data()) && e->Tag().isEmpty());
            pointerTool(plainLine);
        }
    } else if (Button == 1) {
        st.glToolCode = 0;
        pointerTool(false);
    }

    if (!alive)
        return;
    st.glMoveInProgress = false;
    m_marks->endDrag();
    m_releasing = false;
}

void SheetDrawing::endBand(bool& shown)
{
    AppState& st = gl();
    WorkArea* area = m_sheet->pctWork;
    const QRect band = area->selectFrame();
    area->setSelectFrame(band, false);
    st.glRubberBand = false;
    if (bandSelection())
        bandSelection()(*m_sheet, band);
    RefreshSelection();
    IPageHost& host = pageHost();
    const frmWork* active = host.ActiveForm() ? host.ActiveForm() : m_sheet;
    if (selectedCount(*active) >= 1) {
        shown = true;
        host.ShowPropSelection(qobject_cast<SheetControl*>(st.glCurrentCtrl.data()));
    }
}

void SheetDrawing::moveToMarks()
{
    AppState& st = gl();
    const int tx = Grid::TwipsPerPixelX, ty = Grid::TwipsPerPixelY;
    bool moved = false;
    auto moveLine = [&](LineControl* line, const QLine& l) {
        if (l == QLine(line->X1(), line->Y1(), line->X2(), line->Y2()))
            return;
        line->setX1(l.x1());
        line->setX2(l.x2());
        line->setY1(l.y1());
        line->setY2(l.y2());
        moved = true;
    };
    auto moveBox = [&](WidgetControl* w, const QRect& frame) {
        if (w->Left() == frame.left() + tx && w->Top() == frame.top() + ty)
            return;
        w->setLeft(frame.left() + tx);
        w->setTop(frame.top() + ty);
        moved = true;
    };

    QPointer<SheetControl> current(qobject_cast<SheetControl*>(st.glCurrentCtrl.data()));
    if (current && current->Parent() != m_sheet)
        current = nullptr;
    if (auto* line = qobject_cast<LineControl*>(current.data())) {
        if (m_marks->lineSelectOf() == line)
            moveLine(line, m_marks->LineSelect());
    } else if (auto* w = qobject_cast<WidgetControl*>(current.data());
               w && w->Name().toUpper() != QLatin1String("PCTWORK")) {
        moveBox(w, m_sheet->pctWork->selectFrame());
    }
    const QList<QPointer<SheetControl>> selection = m_sheet->glCTRLSelect;
    for (const QPointer<SheetControl>& e : selection) {
        if (!e || sameElement(e, current))
            continue;
        const SheetMarks::Mark* mark = m_marks->markOf(SheetMarks::tagOf(e));
        if (!mark)
            continue;
        if (auto* line = qobject_cast<LineControl*>(e.data()))
            moveLine(line, mark->ends);
        else if (auto* w = qobject_cast<WidgetControl*>(e.data()))
            moveBox(w, mark->frame);
    }
    if (moved)
        st.glModified = true;
    m_sheet->SelectCtrl(current, false);
    pageHost().ShowPropSelection(current);
}

void SheetDrawing::pointerTool(bool always)
{
    IPageHost& host = pageHost();
    if (always) {
        host.ab_ToolClick(kDesignBand, kPointerTool);
        return;
    }
    gl().glToolCode = 0;
    if (host.isToolPressed(kDesignBand, kPointerTool))
        return;
    host.setToolPressed(kDesignBand, kPointerTool, true);
    host.ab_ToolClick(kDesignBand, kPointerTool);
}

#include "SheetDrawing.moc"
