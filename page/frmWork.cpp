/*
 * Runs one design sheet: it holds the page's elements, creates and removes them, and turns presses
 * on the work area into selection, line moves, drawing or insertion. Presses arrive from WorkArea,
 * are snapped to the grid and go by the current tool code to a handler; pressTail then decides
 * about the rubber band and passes control to the drawing helper. Each element is held by its
 * ControlArray and by the sheet's list of controls, lines also by their paint order, and these
 * must change together. Tool, selection and pointer state lives in the AppState shared by the
 * sheets. The free functions at the end work on the sheet slots, numbered from 1.
 */
#include "page/frmWork.h"

#include "app/AppState.h"
#include "app/Helpers.h"
#include "app/Texts.h"
#include "page/Grid.h"
#include "page/InsertDefaults.h"
#include "page/LabelEdit.h"
#include "page/PageHost.h"
#include "page/ProjectSheets.h"
#include "page/Selection.h"
#include "page/SheetDrawing.h"
#include "page/ToolCodes.h"
#include "page/WorkArea.h"
#include "platform/MsgBoxEx.h"
#include "platform/ShownText.h"
#include "skin/ApplySkin.h"
#include "widgets/common/DeviceWidget.h"

#include <QFileInfo>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <functional>

SheetControl* ControlArray::item(int index) const
{
    // A find rather than operator[], so that asking for an index that is not loaded adds no empty
    // entry.
    const auto it = items.find(index);
    return it == items.end() ? nullptr : it->second;
}

// -- creation and destruction -------------------------------------------------

frmWork::frmWork(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmWork"));
    // Entry i must belong to elementKinds()[i]: array() later finds an entry from the kind's
    // position in that table alone.
    for (size_t i = 0; i < m_arrays.size(); ++i)
        m_arrays[i].kind = &elementKinds()[i];

    // The bars and the corner filler must exist before createSheet() runs, because setting the
    // work area's size there lays them out through Form_Resize().
    pctWork = new WorkArea(this);
    imgBack = new BackgroundPicture(pctWork);
    HScroll = new QScrollBar(Qt::Horizontal, this);
    HScroll->setObjectName(QStringLiteral("HScroll"));
    VScroll = new QScrollBar(Qt::Vertical, this);
    VScroll->setObjectName(QStringLiteral("VScroll"));
    cmdHole = new QPushButton(this);
    cmdHole->setObjectName(QStringLiteral("cmdHole"));
    cmdHole->setFlat(true);
    cmdHole->setFocusPolicy(Qt::NoFocus);
    HScroll->hide();
    VScroll->hide();
    cmdHole->hide();
    resize(800, 600);

    connect(HScroll, &QScrollBar::valueChanged, this, &frmWork::onScroll);
    connect(VScroll, &QScrollBar::valueChanged, this, &frmWork::onScroll);
    connect(pctWork, &WorkArea::MouseDown, this, &frmWork::pctWork_MouseDown);
    connect(pctWork, &WorkArea::KeyDown, this, &frmWork::onKeyDown);
    connect(pctWork, &WorkArea::Click, this, &frmWork::onClick);
    // Made before any element can be loaded, since registerLoaded() attaches each new element to
    // it.
    m_selection = new SheetSelection(this);

    createSheet();
    drawing = new SheetDrawing(this);
}

// Fills the new sheet in a fixed order: the background's record, the templates, a temporary file
// name, the work area's place and size, the object list, the skin and last the grid. If no
// temporary name can be had, the user gets a message and the sheet is still completed.
void frmWork::createSheet()
{
    IPageHost& host = pageHost();

    // The background's record comes first; templates are never registered.
    if (Controllo* back = glCTRLS.Add(Controlli::keyOf(QStringLiteral("imgBack"), 0), true)) {
        back->Nome = QStringLiteral("imgBack");
        back->Indice = 0;
    }

    // Covers the kinds of the fixed table only; a kind outside it gets its template in array()
    // when it is first asked for.
    for (ControlArray& a : m_arrays)
        InitTemplate(*a.kind, a.tmpl);

    glDummyFile = GetTmpFileName();
    if (glDummyFile.isEmpty())
        MsgBoxEx(GetResString(244), MsgBox::Critical + MsgBox::OkOnly, GetResString(102));

    pctWork->setLeft(0);
    pctWork->setTop(0);
    setWorkAreaSize(Grid::TwipsPerPixelX * gl().glDefaultAreaW,
                    Grid::TwipsPerPixelY * gl().glDefaultAreaH);

    host.cmbItemClear();
    host.cmbItemTextClear();
    const int pos = host.cmbItemAdd(kWorkAreaEntry);
    host.cmbItemTextAdd(GetResString(245));

    // The flag is up only while the second list is put on the same row, so whatever runs inside
    // that call can tell it from a choice made by the user.
    host.cmbItemSetListIndex(pos);
    gl().glComboSync = true;
    host.cmbItemTextSetListIndex(pos);
    gl().glComboSync = false;

    ApplySkin(QStringLiteral("//synoptic/working_area"), this, nullptr, pctWork);
    MakeGrid(true);
}

// Only records the value for the object, together with its type and the current skin folder; the
// property itself is not set here. The result is false in every case, also for a null object.
bool frmWork::SetProp(QObject* Cin, const QString& NamePrp, int TypePrp, const QVariant& ValuePrp)
{
    if (Cin)
        m_unskinned.set(Cin, NamePrp, ValuePrp, TypePrp, gl().glSkinFolder);
    return false;
}

frmWork::~frmWork()
{
    // The work area and the corner filler go after this destructor and still
    // receive events as they go; the selection, which reads this sheet,
    // stops watching them first.
    pctWork->removeEventFilter(m_selection);
    cmdHole->removeEventFilter(m_selection);
    // The slots are emptied first, so SheetAt() no longer hands out this sheet while its elements
    // are being deleted.
    for (int slot = 1; slot < gl().glSheets.size(); ++slot)
        if (gl().glSheets[slot] == this)
            gl().glSheets[slot] = nullptr;
    // The lists are cleared before the elements are deleted from a copy, so code that runs during
    // a deletion finds an empty sheet and no dangling pointers. The widgets themselves are
    // children of the work area and go with it.
    const QVector<SheetControl*> all = m_controls;
    m_controls.clear();
    m_lineOrder.clear();
    for (ControlArray& a : m_arrays)
        a.items.clear();
    m_addedArrays.clear();
    qDeleteAll(all);
}

// Keeps the text as given and passes only the window title through ShownText::name.
void frmWork::setCaption(const QString& v)
{
    m_caption = v;
    setWindowTitle(ShownText::name(v));
}

// -- control arrays --------------------------------------------------------------

ControlArray* frmWork::array(const QString& name)
{
    const ElementKind* k = kindByArray(name);
    return k ? &array(*k) : nullptr;
}

const ControlArray* frmWork::array(const QString& name) const
{
    // Shares the other overload's lookup, so even a const call can create the array and template
    // of an added kind on its first use.
    return const_cast<frmWork*>(this)->array(name);
}

ControlArray& frmWork::array(const ElementKind& kind)
{
    const auto& kinds = elementKinds();
    const std::less<const ElementKind*> before;
    // Tells a kind of the fixed table from one that joined later by checking whether its address
    // lies inside the table. std::less is used because a plain < between pointers into different
    // objects has no guaranteed order. A kind at data() + 3 gets m_arrays[3].
    if (!before(&kind, kinds.data()) && before(&kind, kinds.data() + kinds.size()))
        return m_arrays[size_t(&kind - kinds.data())];
    auto [it, made] = m_addedArrays.try_emplace(&kind);
    // Only the first request for an added kind sets up its entry; later ones return the same array
    // with its loaded elements.
    if (made) {
        it->second.kind = &kind;
        InitTemplate(kind, it->second.tmpl);
    }
    return it->second;
}

ElementTemplate* frmWork::Template(const QString& name)
{
    ControlArray* a = array(name);
    return a ? &a->tmpl : nullptr;
}

// The editor is made at the first request and reused from then on, as a child of the sheet.
LabelEditBox* frmWork::labelEditor()
{
    if (!txtLBL)
        txtLBL = new LabelEditBox(this);
    return txtLBL;
}

SheetControl* frmWork::Item(const QString& name, int index) const
{
    const ControlArray* a = array(name);
    return a ? a->item(index) : nullptr;
}

int frmWork::FirstFreeIndex(const QString& name) const
{
    const ControlArray* a = array(name);
    if (!a)
        return 0;
    // The leading :: is needed, since the member of the same name hides the free function. A
    // result of 0 means that no index can be used, because loaded elements count from 1.
    return ::FirstFreeIndex(a->kind->maximum(), [a](int i) { return a->isLoaded(i); });
}

// Returns null when the name is unknown, the index lies outside 1 to the kind's maximum or is
// taken, or no widget can be made. These checks come before the creator runs, so no widget is
// built for nothing. A line has no widget: the work area paints it.
SheetControl* frmWork::Load(const QString& name, int index)
{
    ControlArray* a = array(name);
    if (!a || index < 1 || index > a->kind->maximum() || a->isLoaded(index))
        return nullptr;
    if (a->kind->family == ElementFamily::Line) {
        auto* line = new LineControl(this, *a->kind, index);
        a->items[index] = line;
        m_lineOrder.append(line);
        registerLoaded(line);
        return line;
    }
    const ElementCreator* create = elementCreator(name);
    if (!create)
        return nullptr;
    QWidget* w = (*create)(a->tmpl);
    return w ? LoadWidget(name, index, w) : nullptr;
}

// Takes ownership of the widget in every case: it is deleted when the name or index is refused, so
// the caller must not use it after a null result.
WidgetControl* frmWork::LoadWidget(const QString& name, int index, QWidget* widget)
{
    ControlArray* a = array(name);
    if (!widget)
        return nullptr;
    if (!a || a->kind->family == ElementFamily::Line || index < 1 || index > a->kind->maximum() ||
        a->isLoaded(index)) {
        delete widget;
        return nullptr;
    }
    widget->hide();
    widget->setParent(pctWork);
    auto* w = new WidgetControl(this, *a->kind, index, widget);
    // The template's size is already in twips; without a usable one, the widget's own pixel size
    // is converted. The element starts hidden at the origin, and placing and showing it is left to
    // the caller.
    const QSize size = a->tmpl.size.isValid() && !a->tmpl.size.isEmpty()
                           ? a->tmpl.size
                           : QSize(widget->width() * Grid::TwipsPerPixelX,
                                   widget->height() * Grid::TwipsPerPixelY);
    w->setGeometry(QRect(QPoint(0, 0), size));
    w->setVisible(false);
    a->items[index] = w;
    registerLoaded(w);
    return w;
}

// The common last step of loading. The signal comes after the element has entered its array and
// the list, so a receiver can already find it through Item().
void frmWork::registerLoaded(SheetControl* element)
{
    m_controls.append(element);
    m_selection->attach(element);
    emit ElementLoaded(element);
}

void frmWork::Unload(SheetControl* element)
{
    if (!element || element->Parent() != this)
        return;
    ControlArray& a = array(element->kind());
    const auto it = a.items.find(element->Index());
    // The entry must hold this very element; another object with the same kind and index is left
    // alone.
    if (it == a.items.end() || it->second != element)
        return;
    a.items.erase(it);
    m_selection->Forget(element);
    m_controls.removeOne(element);
    if (auto* line = qobject_cast<LineControl*>(element)) {
        line->setVisible(false); // repaints where it was
        m_lineOrder.removeOne(line);
    }
    // Must happen before the delete: a QPointer reads null once its object is gone, and the entry
    // would no longer match.
    glCTRLSelect.removeAll(QPointer<SheetControl>(element));
    glCTRLS.Remove(Controlli::keyOf(element->Name(), element->Index()));
    if (gl().glCurrentCtrl == element)
        gl().glCurrentCtrl = nullptr;
    if (gl().glMovingLine == element)
        gl().glMovingLine = nullptr;
    // Fetched while the element still exists, because the widget outlives it and is disposed of
    // separately below.
    QWidget* w = element->widget();
    delete element;
    if (w) {
        // The widget may be in the middle of one of its own events.
        w->hide();
        w->deleteLater();
    }
}

// Lines are ordered only among themselves, the last one painted on top. As they are part of the
// work area's own painting, widgets cover them whatever this order is.
void frmWork::BringToFront(SheetControl* element)
{
    if (!element || element->Parent() != this)
        return;
    if (auto* line = qobject_cast<LineControl*>(element)) {
        m_lineOrder.removeOne(line);
        m_lineOrder.append(line);
        line->setVisible(line->Visible());
    } else if (QWidget* w = element->widget()) {
        w->raise();
    }
}

void frmWork::SendToBack(SheetControl* element)
{
    if (!element || element->Parent() != this)
        return;
    if (auto* line = qobject_cast<LineControl*>(element)) {
        m_lineOrder.removeOne(line);
        m_lineOrder.prepend(line);
        line->setVisible(line->Visible());
    } else if (QWidget* w = element->widget()) {
        w->lower(); // the background is the work area's own painting, still behind
    }
}

// -- grid, size, scrolling ---------------------------------------------------------

void frmWork::MakeGrid(bool Action)
{
    for (int slot = 1; slot < gl().glSheets.size(); ++slot) {
        frmWork* other = SheetAt(slot);
        // A sheet with the same caption keeps its grid; the others lose theirs whatever Action
        // says. This sheet shows dots only when Action and the program's grid setting are both on.
        if (other && other != this && other->Caption() != Caption()) {
            other->pctWork->setGridImage(false);
            other->pctWork->setAutoRedraw(false);
        }
    }
    pctWork->setGridImage(Action && gl().glShowGrid);
}

void frmWork::setWorkAreaSize(int widthTwips, int heightTwips)
{
    pctWork->setWidth(widthTwips);
    pctWork->setHeight(heightTwips);
    Form_Resize();
}

namespace {

// Asks isHidden() and not isVisible(), which would also be false whenever the sheet itself is not
// on screen.
ScrollBarState stateOf(const QScrollBar* bar)
{
    ScrollBarState s;
    s.visible = !bar->isHidden();
    s.max = bar->maximum();
    s.value = bar->value();
    return s;
}

void applyBar(QScrollBar* bar, const ScrollBarState& s, const QRect& twips)
{
    // The range comes before the value, because a scroll bar clamps a value to the range it has at
    // that moment.
    bar->setRange(0, s.max);
    bar->setSingleStep(s.smallChange);
    bar->setPageStep(s.largeChange);
    bar->setValue(s.value);
    bar->setGeometry(Twips::toPixels(twips));
    bar->setVisible(s.visible);
}

} // namespace

void frmWork::Form_Resize()
{
    // Setting the bars can send valueChanged back into onScroll(); the flag stops a nested layout
    // and keeps onScroll() from moving the work area until the bars are final.
    if (m_layingOut || !pctWork)
        return;
    m_layingOut = true;
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int bar = extent * Grid::TwipsPerPixelX;
    const ScrollLayout l = LayoutScrollBars(
        width() * Grid::TwipsPerPixelX, height() * Grid::TwipsPerPixelY, pctWork->Width(),
        pctWork->Height(), bar, extent * Grid::TwipsPerPixelY, stateOf(HScroll), stateOf(VScroll));
    applyBar(HScroll, l.h, l.hBar);
    applyBar(VScroll, l.v, l.vBar);
    cmdHole->setGeometry(Twips::toPixels(l.hole));
    cmdHole->setVisible(l.holeVisible);
    // The bars and the corner filler are siblings of the work area and must lie above it where
    // they overlap.
    HScroll->raise();
    VScroll->raise();
    cmdHole->raise();
    m_layingOut = false;
    // The work area always follows what the bars show.
    pctWork->setLeft(HScroll->isHidden() ? 0 : -HScroll->value());
    pctWork->setTop(VScroll->isHidden() ? 0 : -VScroll->value());
}

void frmWork::onScroll()
{
    // These resets happen during a layout too; only the move below is skipped then, as
    // Form_Resize() does it itself at the end.
    pageHost().setVoltePaste(0);
    gl().glPointerX = 0;
    gl().glPointerY = 0;
    if (m_layingOut)
        return;
    // The bars count in twips: a value of 600 puts the work area's left edge at -600, and a hidden
    // bar puts it at 0.
    pctWork->setLeft(HScroll->isHidden() ? 0 : -HScroll->value());
    pctWork->setTop(VScroll->isHidden() ? 0 : -VScroll->value());
}

void frmWork::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

// -- keys and clicks -----------------------------------------------------------------

void frmWork::onKeyDown(int KeyCode, int)
{
    // 27 is the code WorkArea sends for Escape. Unlike returnToPointer(), this clicks the pointer
    // tool even when it is already pressed.
    if (KeyCode != 27 || gl().glRunMode)
        return;
    IPageHost& host = pageHost();
    host.setToolPressed(kDesignBand, kPointerTool, true);
    host.ab_ToolClick(kDesignBand, kPointerTool);
}

void frmWork::onClick()
{
    if (!gl().glRunMode)
        ControlDBLCLICK();
}

void frmWork::ControlDBLCLICK()
{
    // Not while monitoring is only suspended.
    if (!gl().glRunMode && gl().glBackToDesign)
        pageHost().ShowPropertyBand();
}

void frmWork::pctWork_MouseMove(int Button, int Shift, float X, float Y)
{
    drawing->pctWork_MouseMove(Button, Shift, X, Y);
}

void frmWork::pctWork_MouseUp(int Button, int Shift, float X, float Y)
{
    drawing->pctWork_MouseUp(Button, Shift, X, Y);
}

void frmWork::CaptureColor()
{
    drawing->CaptureColor();
}

// -- the press on the work area ----------------------------------------------------------

void frmWork::pctWork_MouseDown(int Button, int Shift, float X, float Y)
{
    const float sx = float(Grid::SnapX(X));
    const float sy = float(Grid::SnapY(Y));
    AppState& st = gl();
    if (st.glRunMode || st.glDesignLock || Button != 1)
        return;
    // Kept before the colour capture is looked at, so the press position is known in that case as
    // well. A capture ends the press here, and no tool acts on it.
    st.glPointerX = sx;
    st.glPointerY = sy;
    pageHost().setVoltePaste(0);
    if (st.glColourCapture) {
        emit ColourCaptureRequested();
        return;
    }

    // Drops the line of an earlier press; pointerPress() sets it again if this press starts a
    // move.
    st.glMovingLine = nullptr;
    bool lineHit = false;
    const int code = st.glToolCode;
    switch (toolActionOf(code)) {
    case ToolAction::Pointer:
        lineHit = pointerPress(Shift, sx, sy);
        break;
    case ToolAction::Draw:
        // A refusal has already set the tool code to 0, so going on to pressTail() would take the
        // same press for a pointer press and start a rubber band.
        if (!drawingStart(code, sx, sy))
            return;
        break;
    case ToolAction::Insert:
        if (!insertWidget(code, st.glToolSubCode, sx, sy))
            return;
        break;
    case ToolAction::Beep:
        pageHost().Beep();
        break;
    }
    pressTail(Shift, lineHit, sx, sy);
}

void frmWork::pressTail(int Shift, bool lineHit, float sx, float sy)
{
    // A band starts only for the pointer tool, without modifier keys and off every line. It begins
    // with no width or height at the snapped press position.
    if (gl().glToolCode == 0 && Shift == 0 && !lineHit) {
        gl().glRubberBand = true;
        pctWork->setSelectFrame(QRect(int(sx), int(sy), 0, 0), true);
    } else {
        gl().glRubberBand = false;
    }
    drawing->pressEnded();
}

namespace {

bool sameElement(const QObject* a, const SheetControl* b)
{
    return a && a == b;
}

} // namespace

// Returns whether a line was hit, which keeps pressTail() from starting a band. A line with a
// non-empty Tag counts as selected, and the Tag holds the border colour to restore later. Lines
// are tried in loading order, not painting order, and the first hit wins.
bool frmWork::pointerPress(int Shift, float sx, float sy)
{
    AppState& st = gl();
    LineControl* hit = nullptr;
    for (SheetControl* c : m_controls) {
        auto* line = qobject_cast<LineControl*>(c);
        if (!line)
            continue;
        if (!Grid::LineHit(line->X1(), line->Y1(), line->X2(), line->Y2(), sx, sy, st.glGridStep))
            continue;
        // During a multiple selection, lines already selected are passed over, so that another one
        // at the same spot can be reached.
        if (!line->Tag().isEmpty() && glMultiSElectInProcess)
            continue;
        hit = line;
        break;
    }

    if (hit) {
        const bool selected = !hit->Tag().isEmpty();
        const bool current = sameElement(st.glCurrentCtrl, hit);
        // Shift 2 is Ctrl alone: it takes a selected line out, or adds an unselected one if there
        // is a current element. Any other press makes an unselected visible line the current one,
        // or starts a move of a selected line. A hidden line can be hit too and only beeps.
        if (Shift == 2) {
            if (selected) {
                DeselectControl(hit);
            } else if (st.glCurrentCtrl) {
                // The colour is stored as decimal text, 255 as "255", which deselectAll() reads
                // back. Black becomes "0", which is not empty and so still marks the line as
                // selected.
                hit->setTag(QString::number(hit->BorderColor()));
                SelectCtrlMulti(hit, true);
            }
        } else if (!selected) {
            if (!current) {
                if (hit->Visible()) {
                    st.glCurrentCtrl = hit;
                    SelectCtrlMulti(hit, false);
                    m_selection->ClearOtherMarks(hit); // the former members are no longer selected
                    pageHost().SetCmbItemCaption(hit);
                    hit->setTag(QString::number(hit->BorderColor()));
                } else {
                    pageHost().Beep();
                }
            }
        } else if (!current || !glCTRLSelect.isEmpty()) {
            st.glMovingLine = hit;
            st.glMoveInProgress = true;
        }
        return true;
    }

    // With a modifier key held, a press beside the lines leaves the selection as it is.
    if (Shift == 0)
        deselectAll();
    return false;
}

void frmWork::deselectAll()
{
    pctWork->setSelectFrame(pctWork->selectFrame(), false);
    m_selection->ClearMarks();
    for (SheetControl* c : m_controls) {
        // The colour is put back before the Tag that holds it is cleared.
        if (auto* line = qobject_cast<LineControl*>(c); line && !line->Tag().isEmpty())
            line->setBorderColor(line->Tag().toUInt());
        c->setTag(QString());
    }
    glCTRLSelect.clear();
    gl().glCurrentCtrl = nullptr;

    IPageHost& host = pageHost();
    // Looked up afresh, so nothing depends on the work area's entry keeping a fixed row in the
    // list.
    const int pos = host.cmbItemFind(kWorkAreaEntry);
    host.cmbItemSetListIndex(pos);
    gl().glComboSync = true;
    host.cmbItemTextSetListIndex(pos);
    gl().glComboSync = false;
}

// Reserves an index and the start point for the drag, but loads nothing yet. With no index free,
// an insertion already pending goes on with its own index and start; otherwise the user is told of
// the limit and the press ends with false.
bool frmWork::drawingStart(int code, float sx, float sy)
{
    gl().glModified = true;
    const ElementKind* k = kindByToolCode(code);
    const int i = k ? FirstFreeIndex(k->name()) : 0;
    if (i > 0) {
        lcNewIndex = i;
        lcStartX = sx;
        lcStartY = sy;
        lcInsertPending = true;
        gl().glCurrentCtrl = nullptr;
        return true;
    }
    if (lcInsertPending)
        return true;
    GestErrorInsert(code);
    return false;
}

// Inserts at once, without a drag. False is returned only when no index is free and no insertion
// is pending; the other failures return true, so the press still gets its normal ending.
bool frmWork::insertWidget(int code, int subCode, float sx, float sy)
{
    const ElementKind* k = kindByToolCode(code);
    if (!k || !elementCreator(k->name())) {
        // A kind the program cannot make yet inserts nothing.
        pageHost().Beep();
        return true;
    }
    gl().glModified = true;
    const QString name = k->name();
    const int i = FirstFreeIndex(name);
    if (i == 0) {
        if (lcInsertPending)
            return true;
        GestErrorInsert(code);
        return false;
    }
    lcNewIndex = i;
    lcStartX = sx;
    lcStartY = sy;
    lcInsertPending = true;

    auto* w = qobject_cast<WidgetControl*>(Item(name, i));
    if (!w) {
        w = qobject_cast<WidgetControl*>(Load(name, i));
        if (!w)
            return true;
        // A newly loaded element goes on top, gets its record in the sheet and its row in the
        // object list.
        BringToFront(w);
        RegisterCtrl(w, true, this);
        IPageHost& host = pageHost();
        AddObjectListEntry(host, *k, i, k->listText(i));
    }
    gl().glCurrentCtrl = w;
    w->setLeft(int(sx));
    w->setTop(int(sy));
    // The settings are applied in two passes, told apart by the last argument: one before the
    // widget is shown and one after. Position and first pass come before showing, so it does not
    // appear at the origin where loading left it.
    ApplyInsertSettings(*w, *k, subCode, sheetNumber(), i, false);
    w->setVisible(true);
    ApplyInsertSettings(*w, *k, subCode, sheetNumber(), i, true);
    return true;
}

void frmWork::GestErrorInsert(int ObjRef)
{
    const QString text = InsertLimitText(ObjRef, Caption());
    // Set directly, because returnToPointer() does nothing when the pointer tool is already
    // pressed. The message comes last, when the tool has been put back.
    gl().glToolCode = 0;
    returnToPointer();
    MsgBoxEx(text, MsgBox::Exclamation + MsgBox::OkOnly, GetResString(102));
}

void frmWork::returnToPointer()
{
    IPageHost& host = pageHost();
    if (host.isToolPressed(kDesignBand, kPointerTool))
        return;
    host.setToolPressed(kDesignBand, kPointerTool, true);
    host.ab_ToolClick(kDesignBand, kPointerTool);
}

// -- program-wide routines over the sheets ---------------------------------------------------

frmWork* SheetAt(int slot)
{
    // Slot 0 is never used. An empty slot gives null just like a number out of range, so callers
    // can run through all slots and skip the nulls.
    const auto& sheets = gl().glSheets;
    if (slot < 1 || slot >= sheets.size())
        return nullptr;
    return qobject_cast<frmWork*>(sheets[slot].data());
}

bool SetSheet(int slot, frmWork* sheet)
{
    AppState& st = gl();
    if (slot < 1 || slot > st.glMaxSheets)
        return false;
    // One entry more than the maximum, because slot 0 stays empty: 10 sheets need 11 entries. A
    // null sheet empties the slot.
    if (st.glSheets.size() < st.glMaxSheets + 1)
        st.glSheets.resize(st.glMaxSheets + 1);
    st.glSheets[slot] = sheet;
    if (sheet)
        sheet->setTag(QString::number(slot));
    return true;
}

int FirstFreeSheetSlot()
{
    // 0 means that every slot is taken, which cannot be confused with a real slot.
    for (int slot = 1; slot <= gl().glMaxSheets; ++slot)
        if (!SheetAt(slot))
            return slot;
    return 0;
}

QWidget* SheetWindow(frmWork* sheet)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(sheet->parentWidget()))
        return sub;
    return sheet;
}

bool SheetInView(int slot)
{
    // Besides being the current, shown sheet, it must fill its place: inside an MDI window that
    // window has to be maximized, while a sheet on its own only must not be minimized.
    frmWork* sheet = SheetAt(slot);
    if (!sheet || slot != gl().glCurrentSheet || sheet->isHidden())
        return false;
    const QWidget* window = SheetWindow(sheet);
    if (window == sheet)
        return !sheet->isMinimized();
    return !window->isHidden() && window->isMaximized();
}

void RegisterCtrl(SheetControl* element, bool First, frmWork* sheet)
{
    if (!element || !sheet)
        return;
    const QString key = Controlli::keyOf(element->Name(), element->Index());
    // An element already recorded is moved instead of added again, so registering twice leaves one
    // record.
    Controllo* rec = sheet->glCTRLS.Item(key);
    if (!rec)
        rec = sheet->glCTRLS.Add(key, First);
    else
        sheet->glCTRLS.Move(key, First);
    if (!rec)
        return;
    rec->Nome = element->Name();
    rec->Indice = element->Index();
    // The background is the work area's own painting: it stays behind every element.
}

void RefreshSelection()
{
    if (frmWork* sheet = pageHost().ActiveForm())
        sheet->DeselectAll();
}

void ShowSheetsAsDesigned()
{
    // Relies on sheetSlots() naming only slots that hold a sheet. Elements without a DeviceWidget,
    // lines among them, are left untouched.
    for (int slot : pageProjectSheets().sheetSlots())
        for (SheetControl* c : SheetAt(slot)->Controls())
            if (auto* w = qobject_cast<DeviceWidget*>(c->widget())) {
                c->setVisible(LayerShown(c->layer()));
                w->forgetDiscoveredServerIp();
                w->showAsDesigned();
            }
}

void RefreshLayers()
{
    for (int slot = 1; slot <= gl().glMaxSheets; ++slot) {
        frmWork* sheet = SheetAt(slot);
        if (!sheet)
            continue;
        for (SheetControl* c : sheet->Controls())
            c->setVisible(LayerShown(c->layer()));
    }
    // In run mode only the visibility changes; the tool and the selection are reset in design mode
    // alone.
    if (gl().glRunMode)
        return;
    IPageHost& host = pageHost();
    host.ab_ToolClick(kDesignBand, kPointerTool);
    if (frmWork* active = host.ActiveForm()) {
        // Acts as a plain left press at the origin with the pointer tool, which clears the
        // selection unless a line is hit there.
        active->pctWork_MouseDown(1, 0, 0, 0);
        // No button of the user is held: the press leaves no band or drag
        // running for the pointer's moves and the next release.
        AppState& st = gl();
        st.glRubberBand = false;
        st.glMovingLine = nullptr;
        st.glMoveInProgress = false;
        active->pctWork->setSelectFrame(active->pctWork->selectFrame(), false);
    }
}

void ResizePrj(int OldW, int NewW, int OldH, int NewH)
{
    const double rX = Grid::RescaleRatio(OldW, NewW);
    const double rY = Grid::RescaleRatio(OldH, NewH);
    const int U = gl().glGridStep;
    const int tx = Grid::TwipsPerPixelX, ty = Grid::TwipsPerPixelY;
    for (int slot = 1; slot <= gl().glMaxSheets; ++slot) {
        frmWork* sheet = SheetAt(slot);
        if (!sheet)
            continue;
        // The new size comes in pixels and is converted to twips; a negative one counts as 0.
        sheet->setWorkAreaSize(tx * std::max(NewW, 0), ty * std::max(NewH, 0));
        for (SheetControl* c : sheet->Controls()) {
            if (auto* line = qobject_cast<LineControl*>(c)) {
                // Both ends of a line are rescaled, so its length changes with the page. A widget
                // below gets only a new position and keeps its size.
                line->setX1(Grid::RescaleCoordinate(line->X1(), rX, tx, U));
                line->setX2(Grid::RescaleCoordinate(line->X2(), rX, tx, U));
                line->setY1(Grid::RescaleCoordinate(line->Y1(), rY, ty, U));
                line->setY2(Grid::RescaleCoordinate(line->Y2(), rY, ty, U));
            } else if (auto* w = qobject_cast<WidgetControl*>(c)) {
                w->setLeft(Grid::RescaleCoordinate(w->Left(), rX, tx, U));
                w->setTop(Grid::RescaleCoordinate(w->Top(), rY, ty, U));
            }
        }
    }
}

QString DroppedPath(const QString& text)
{
    // The text must split into exactly two parts: "word,/tmp/a.txt" gives "/tmp/a.txt" if that
    // file exists. A path with a comma of its own makes three parts and is refused, and so is a
    // folder. An empty result stands for a refusal.
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 2 || parts[1].isEmpty() || !QFileInfo(parts[1]).isFile())
        return {};
    return parts[1];
}
