#include "clipboard/ClipboardCommands.h"

#include "app/AppState.h"
#include "app/Texts.h"
#include "app/frmWait.h"
#include "clipboard/ClassBlocks.h"
#include "clipboard/ElementCopy.h"
#include "clipboard/frmClip.h"
#include "page/Grid.h"
#include "page/PageHost.h"
#include "page/RunActions.h"
#include "page/SheetControl.h"
#include "page/frmWork.h"
#include "platform/MsgBoxEx.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPoint>
#include <QProgressBar>
#include <QPushButton>
#include <QStringList>
#include <algorithm>
#include <memory>

namespace Clipboard {

namespace {

// The progress window of a clipboard command: caption only, no cancel.
class Progress
{
public:
    explicit Progress(int textId)
    {
        m_wait = std::make_unique<frmWait>(gl().glMainWindow.data());
        m_wait->lblMain->setText(GetResString(textId));
        m_wait->cmdCancel->hide();
        m_wait->pbr1->hide();
        gl().glCancel = false;
        m_wait->show();
        // The main window is disabled meanwhile; only paints and timers run.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    ~Progress()
    {
        m_wait->unload();
        m_wait.reset();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

private:
    std::unique_ptr<frmWait> m_wait;
};

bool isSheetSurface(const QObject* o)
{
    return o && o->objectName().toUpper() == QStringLiteral("PCTWORK");
}

// A control is selected when it carries the selection mark: "ALIGN" for
// every element but lines, the saved colour (any text) for lines.
bool isMarked(const SheetControl* c)
{
    return c->isLine() ? !c->Tag().isEmpty() : c->Tag() == QStringLiteral("ALIGN");
}

// Unloads an element that has an object-list entry, with both entries.
bool deleteListed(SheetControl* c)
{
    const int k = DeleteItemFromComboItem(c);
    if (k < 0)
        return false;
    frmWork* sheet = c->Parent();
    sheet->Unload(c); // leaves the registry, the selection and the current element too
    IPageHost& host = pageHost();
    host.cmbItemTextRemove(k);
    host.cmbItemRemove(k);
    return true;
}

// The property window shows the work area (the first entry of its object
// list): after a cut or a delete none of its rows may still name an element
// that has left the sheet.
void showWorkArea()
{
    AppState& st = gl();
    IPageHost& host = pageHost();
    st.glComboSync = true;
    host.cmbItemSetListIndex(0);
    host.cmbItemTextSetListIndex(0);
    host.cmbItem_Click();
    st.glComboSync = false;
}

// Set while a copy or a cut runs.
bool glClipBusy = false;

bool isCopyable(const SheetControl* current, const QObject* currentObject)
{
    return current && !isSheetSurface(currentObject) && current->Index() != 0;
}

// A copy or a cut that holds an element of a kind the clipboard has no
// block for is refused as a whole, naming those kinds: the clipboard, the
// current element and the sheet stay as they were.
bool refusedKinds(const QList<QPointer<SheetControl>>& selection, const SheetControl* current)
{
    QStringList kinds;
    auto check = [&kinds](const SheetControl* e) {
        if (!e || blockForArray(e->Name()))
            return;
        const QString kind = GetResString(e->kind().kindTextId);
        if (!kinds.contains(kind))
            kinds << kind;
    };
    for (const QPointer<SheetControl>& e : selection)
        check(e);
    check(current);
    if (kinds.isEmpty())
        return false;
    MsgBoxEx(GetResString(2970) + QLatin1Char('\n') + kinds.join(QStringLiteral(", ")),
             MsgBox::Exclamation + MsgBox::OkOnly, GetResString(102));
    return true;
}

bool sameElement(const SheetControl* a, const SheetControl* b)
{
    return a && b && a->Name().toUpper() == b->Name().toUpper() && a->Index() == b->Index();
}

// The corner of a copy for the group's placement: a line by its nearer ends.
QPoint cornerOf(const ClipCopy& c)
{
    const auto num = [&c](const char* name) { return c.value(QLatin1String(name)).toInt(); };
    if (c.className().compare(QLatin1String("Line"), Qt::CaseInsensitive) == 0)
        return {std::min(num("X1"), num("X2")), std::min(num("Y1"), num("Y2"))};
    return {num("Left"), num("Top")};
}

// Fills the emptied clipboard with the elements in this order, numbered
// from 1, and then the current element unless it was among them.
void copyAll(const QString& Button_Key, const QList<QPointer<SheetControl>>& elements,
             QPointer<SheetControl> current)
{
    glClipBusy = true;
    gl().glModified = true;
    Clip().Clear();
    int i = 0;
    bool currentDone = false;
    for (QPointer<SheetControl> e : elements) {
        if (!e)
            continue;
        currentDone = currentDone || sameElement(e, current);
        CopyControl(Button_Key, e, ++i);
    }
    if (!currentDone && current)
        CopyControl(Button_Key, current, ++i);
    glClipBusy = false;
}

} // namespace

bool CopySelection()
{
    AppState& st = gl();
    QPointer<SheetControl> current = qobject_cast<SheetControl*>(st.glCurrentCtrl.data());
    if (!isCopyable(current, st.glCurrentCtrl) ||
        refusedKinds(current->Parent()->glCTRLSelect, current))
        return false;
    Progress progress(1364);
    if (glClipBusy)
        return false;
    // The copies follow the registry's order, whatever the order of selection.
    const frmWork* sheet = current->Parent();
    QList<QPointer<SheetControl>> ordered;
    for (int r = 1; r <= sheet->glCTRLS.Count(); ++r) {
        const Controllo* rec = sheet->glCTRLS.Item(r);
        for (const QPointer<SheetControl>& e : sheet->glCTRLSelect)
            if (e && e->Name().toUpper() == rec->Nome.toUpper() && e->Index() == rec->Indice)
                ordered.append(e);
    }
    copyAll(QStringLiteral("copy"), ordered, current);
    return true;
}

bool CutSelection()
{
    AppState& st = gl();
    QPointer<SheetControl> current = qobject_cast<SheetControl*>(st.glCurrentCtrl.data());
    if (!isCopyable(current, st.glCurrentCtrl) || glClipBusy ||
        refusedKinds(current->Parent()->glCTRLSelect, current))
        return false;
    frmWork* sheet = current->Parent();
    // Each cut element leaves the sheet's selection: the walk keeps its own list.
    const QList<QPointer<SheetControl>> selection = sheet->glCTRLSelect;
    copyAll(QStringLiteral("cut"), selection, current);
    st.glCurrentCtrl = nullptr;
    sheet->glCTRLSelect.clear();
    showWorkArea();
    return true;
}

void PasteClipboard()
{
    AppState& st = gl();
    st.glModified = true;
    frmClip& clip = Clip();
    frmWork* sheet = pageHost().ActiveForm();
    if (clip.Count() == 0 || !sheet)
        return;
    Progress progress(1365);

    int minX = -1, minY = -1;
    for (int k = 0; k < clip.Count(); ++k) {
        const QPoint p = cornerOf(*clip.Control(k));
        if (minX == -1 || p.x() < minX)
            minX = p.x();
        if (minY == -1 || p.y() < minY)
            minY = p.y();
    }

    const float savedX = st.glPointerX, savedY = st.glPointerY;
    IPageHost& host = pageHost();
    const int times = host.VoltePaste();
    int ox = st.glPointerX == 0 ? ScrollOriginX(*sheet) : int(st.glPointerX);
    int oy = st.glPointerY == 0 ? ScrollOriginY(*sheet) : int(st.glPointerY);
    ox += 2 * Grid::TwipsPerPixelX * st.glGridStep * times;
    oy += 2 * Grid::TwipsPerPixelY * st.glGridStep * times;
    host.setVoltePaste(times + 1);

    for (int k = clip.Count() - 1; k >= 0; --k) {
        const ClipCopy* c = clip.Control(k);
        if (!c)
            continue;
        const QPoint p = cornerOf(*c);
        st.glPointerX = float(ox + p.x() - minX);
        st.glPointerY = float(oy + p.y() - minY);
        if (!PasteControl(c))
            break;
    }
    st.glPointerX = savedX;
    st.glPointerY = savedY;
}

int DeleteItemFromComboItem(const SheetControl* C)
{
    if (!C)
        return -1;
    return pageHost().cmbItemFind(C->kind().listEntry(C->Index()));
}

bool DeleteSelection()
{
    AppState& st = gl();
    auto* current = qobject_cast<SheetControl*>(st.glCurrentCtrl.data());
    if (!current || isSheetSurface(st.glCurrentCtrl))
        return false;
    if (MsgBoxEx(GetResString(307), MsgBox::YesNo | MsgBox::Question, GetResString(102)) !=
        MsgBox::IdYes)
        return false;

    Progress progress(1366);
    st.glModified = true;
    frmWork* sheet = current->Parent();
    deleteListed(current);

    // Positions move up as elements go, so the same position is looked at
    // again after a deletion.
    const int n = int(sheet->Controls().size());
    for (int i = 0; i < n; ++i) {
        if (i >= sheet->Controls().size())
            continue;
        SheetControl* c = sheet->Controls().at(i);
        if (isMarked(c) && deleteListed(c))
            --i;
    }

    showWorkArea();
    return true;
}

void UnloadCameraConsole(int& index)
{
    AppState& st = gl();
    st.glExiting = true; // lets a console save its position and unload for good
    // Its side windows, the snapshot window among them, go with it.
    consoleRegistry().unloadCameraConsole(index);
    st.glExiting = false;
}

} // namespace Clipboard
