/*
 * Turns mouse moves and releases on the work area into design work: drawing an element, stretching
 * the band, dragging marks and moving the guides. A drag moves only the marks; the release puts
 * the elements where their marks are, renews the selection and goes back to the pointer tool. The
 * press point, tool code and modes are read from gl(), while m_draggedLine and m_dragMoved carry a
 * drag over to its release. In run mode moves and releases are ignored, and clicks on elements
 * start their links and actions instead.
 */
#include "page/SheetDrawing.h"

#include "app/AppState.h"
#include "kinds/ElementKinds.h"
#include "page/AlarmRecords.h"
#include "page/ColourCapture.h"
#include "page/Gestures.h"
#include "page/Grid.h"
#include "page/LabelEdit.h"
#include "page/PageHost.h"
#include "page/RunActions.h"
#include "page/Selection.h"
#include "page/SheetControl.h"
#include "page/SheetLinks.h"
#include "page/ToolCodes.h"
#include "page/WorkArea.h"
#include "page/frmWork.h"
#include "skin/ApplySkin.h"

#include <QPointer>
#include <QScrollBar>

namespace {

int selectedCount(const frmWork& sheet)
{
    // A deleted element leaves a null entry in the list, so the list's size may be too high: three
    // entries with one deleted count as 2.
    int n = 0;
    for (const QPointer<SheetControl>& c : sheet.glCTRLSelect)
        n += c ? 1 : 0;
    return n;
}

} // namespace

// One signal without arguments of an element (Click, DblClick), found by
// name so that every kind that raises it is followed alike.
class ElementSignalRelay : public QObject
{
    Q_OBJECT

public:
    // The relay is a child of the sender and goes with it, so nobody has to keep or delete it.
    ElementSignalRelay(QObject* sender, const char* signal, std::function<void()> act)
        : QObject(sender), m_act(std::move(act))
    {
        // Connected by text, since the sender's class is not known here. A signal that does not
        // exist fails only at run time, so elementLoaded() looks it up first.
        connect(sender, signal, this, SLOT(fire()));
    }

public slots:
    void fire() { m_act(); }

private:
    std::function<void()> m_act;
};

SheetDrawing::SheetDrawing(frmWork* sheet) : QObject(sheet), m_sheet(sheet)
{
    WorkArea* area = sheet->pctWork;
    m_alarms = new AlarmRecords(sheet);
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
    // Lines have no widget, so they get neither relays nor the alarm attachment.
    QWidget* w = element ? element->widget() : nullptr;
    if (!w)
        return;
    // The relays hold these for as long as the widget lives, so guarded pointers are tested again
    // at each click.
    QPointer<SheetControl> e(element);
    QPointer<frmWork> sheet(m_sheet);
    const QString name = element->Name();
    const ElementFamily family = element->family();
    const bool drawn = family == ElementFamily::Label || family == ElementFamily::Shape ||
                       family == ElementFamily::Image;
    const bool hasClick = w->metaObject()->indexOfSignal("Click()") >= 0;
    // In design mode the clicks are the selection's (the property band).
    if (drawn && hasClick)
        new ElementSignalRelay(w, SIGNAL(Click()), [sheet, e] {
            // The mode is tested at the click, not at loading, since it can change in between.
            if (sheet && e && gl().glRunMode)
                LinkClick(*sheet, e);
        });
    if (family == ElementFamily::Label && w->metaObject()->indexOfSignal("DblClick()") >= 0)
        new ElementSignalRelay(w, SIGNAL(DblClick()), [sheet, e] {
            if (sheet && e)
                sheet->labelEditor()->open(e);
        });
    // A drawn element that also has a run action gets two relays. Qt calls them in the order they
    // were made, so the link goes first and e is tested anew for the action.
    if (HasRunModeAction(name) && hasClick)
        new ElementSignalRelay(w, SIGNAL(Click()), [sheet, e] {
            if (sheet && e && gl().glRunMode)
                RunModeClick(*sheet, e);
        });
    m_alarms->attach(element);
}

void SheetDrawing::pressEnded()
{
    if (m_sheet->txtLBL)
        m_sheet->txtLBL->hideEditor();
    // A gesture whose release never came is over.
    m_draggedLine = nullptr;
    // Otherwise the next release could move elements on account of a drag that is long over.
    m_dragMoved = false;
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
    // A branch below may end with this object destroyed, so the guides are touched only after a
    // test.
    QPointer<SheetDrawing> alive(this);
    // A band being stretched comes before the tool: while one is open nothing is drawn or dragged.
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
    // The bar's value is how far the view is scrolled: at 3000 a raw position of 7500 is 4500 from
    // the view's edge. The raw position drives the scrolling and the snapped one the band.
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
        ApplySkin(QLatin1String(kind.skinNode), m_sheet, nullptr, e);
        break;
    case ElementFamily::Shape:
        e->setMember(QStringLiteral("LinkItem"), QStringLiteral("0"));
        m_sheet->BringToFront(e);
        ApplySkin(QLatin1String(kind.skinNode), m_sheet, nullptr, e->widget());
        break;
    case ElementFamily::Label:
        e->setMember(QStringLiteral("DataFIELD"), QStringLiteral("0"));
        e->setMember(QStringLiteral("LinkItem"), QStringLiteral("0"));
        ApplySkin(QLatin1String(kind.skinNode), m_sheet, nullptr, e->widget());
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
    AddObjectListEntry(host, kind, index, kind.listText(index));
    return e;
}

void SheetDrawing::draw(float sx, float sy)
{
    // The release clears this, so moves after it draw nothing even while the tool is still chosen.
    if (!m_sheet->lcInsertPending)
        return;
    const ElementKind* kind = kindByToolCode(gl().glToolCode);
    if (!kind)
        return;
    const int i = m_sheet->lcNewIndex;
    // The first move finds no element under this index and creates it; later moves find it and
    // only resize it.
    SheetControl* e = m_sheet->Item(kind->name(), i);
    if (!e && !(e = createDrawn(*kind, i)))
        return;
    gl().glCurrentCtrl = e;
    e->setVisible(true);
    if (auto* line = qobject_cast<LineControl*>(e)) {
        // A line keeps its direction, from the start to the pointer, so X2 may be less than X1.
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
    // Measured from the press point, which is not moved along here: pressed at 1200, moves to 1500
    // and 1650 give 300 and then 450, not 150. DragGroup() thus gets the whole offset each time.
    const int dX = int(sx - st.glPointerX);
    const int dY = int(sy - st.glPointerY);
    SheetSelection& sel = m_sheet->selection();
    if (auto* line = qobject_cast<LineControl*>(sel.current())) {
        // The line's mark, its end handles and the marks of the selection.
        m_draggedLine = line;
        m_dragMoved = true;
        sel.DragGroup(dX, dY);
        SelectionMarks& m = sel.marks();
        const MarkLine& ls = m.LineSelect();
        // Half a handle is taken off to centre it on the line's end: an end at 1000 gives a left
        // of 925.
        const int hw = m.shpSel(0)->Width() / 2, hh = m.shpSel(0)->Height() / 2;
        m.shpSel(0)->Move(ls.X1 - hw, ls.Y1 - hh);
        m.shpSel(1)->Move(ls.X2 - hw, ls.Y2 - hh);
        return;
    }
    // The frame of any other current element follows only a drag taken by a line.
    if (st.glMovingLine) {
        m_dragMoved = true;
        sel.DragGroup(dX, dY);
    }
}

void SheetDrawing::guides(float sx, float sy)
{
    const WorkArea* area = m_sheet->pctWork;
    SheetSelection& sel = m_sheet->selection();
    SelectionMarks& m = sel.marks();
    m.SetLineH(int(sx), 0, int(sx), area->Height());
    m.SetLineV(0, int(sy), area->Width(), int(sy));
    sel.ShowReadout(m.LineH().X1, m.LineV().Y1);
    // The guides are moved even while hidden, so they are in place when design becomes active.
    m.ShowGuides(gl().glDesignActive);
}

// -- the release ------------------------------------------------------------------------

void SheetDrawing::pctWork_MouseUp(int Button, int, float, float)
{
    AppState& st = gl();
    // m_releasing turns away a second release that arrives while the calls below are still at work
    // on the first.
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
    SheetSelection& sel = m_sheet->selection();
    if (Button == 1 && !st.glDesignLock) {
        QPointer<SheetControl> e(sel.current());
        if (st.glMoveInProgress) {
            if (selectedCount(*m_sheet) >= 1) {
                // Without a move every element is where its mark is.
                if (m_dragMoved)
                    sel.DropGroup();
                m_sheet->SelectCtrl(e, false);
                // Shown after the drop, so that the window meets the elements at their final
                // places.
                host.ShowPropSelection(e);
            }
        } else {
            if (!e || !e->Tag().isEmpty()) {
                // The end of a drag of a single line: the line where its
                // mark is. A line only clicked keeps its place, wherever a
                // mark of an earlier selection may lie.
                if (auto* line = qobject_cast<LineControl*>(e.data());
                    line && line == m_draggedLine) {
                    const MarkLine& ls = sel.marks().LineSelect();
                    sel.PlaceLine(line, ls.X1, ls.Y1, ls.X2, ls.Y2);
                }
                // Given no element the property window shows nothing new.
                if (!shown && e)
                    host.ShowPropSelection(e);
                m_sheet->SelectCtrl(e, false);
                // A multi-selection shows no handles.
                if (band && selectedCount(*m_sheet) > 1)
                    sel.marks().HideHandles();
            } else {
                m_sheet->SelectCtrl(e, false);
                host.SetCmbItemCaption(e);
            }
            // Read after SelectCtrl(), so the tag counts as it stands now. No element, or a line
            // without a tag, makes pointerTool() click the tool even if it is already pressed.
            const bool plainLine =
                !e || (qobject_cast<LineControl*>(e.data()) && e->Tag().isEmpty());
            pointerTool(plainLine);
        }
    } else if (Button == 1) {
        // Reached only with the design lock on: this branch selects and moves nothing, and the
        // tool just goes back to the pointer.
        st.glToolCode = 0;
        pointerTool(false);
    }

    // The members below are gone if a call above destroyed this object.
    if (!alive)
        return;
    st.glMoveInProgress = false;
    m_draggedLine = nullptr;
    m_dragMoved = false;
    m_releasing = false;
}

void SheetDrawing::endBand(bool& shown)
{
    m_sheet->EndRubberBand();
    IPageHost& host = pageHost();
    // The active form may be another than this sheet; without one this sheet is counted.
    const frmWork* active = host.ActiveForm() ? host.ActiveForm() : m_sheet;
    shown = selectedCount(*active) >= 1;
}

void SheetDrawing::pointerTool(bool always)
{
    IPageHost& host = pageHost();
    // Here the click is sent whatever the button's state. Below it is sent only when the pointer
    // tool is not pressed yet, and then after the button is set.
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
