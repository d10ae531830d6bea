#include "clipboard/ClipboardCommands.h"

#include "app/AppState.h"
#include "app/Texts.h"
#include "app/frmWait.h"
#include "page/PageHost.h"
#include "page/SheetControl.h"
#include "page/frmWork.h"
#include "platform/MsgBoxEx.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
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

} // namespace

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
    if (MsgBoxEx(GetResString(307), MsgBox::YesNo | MsgBox::Question, GetResString(102)) != MsgBox::IdYes)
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

    IPageHost& host = pageHost();
    st.glComboSync = true;
    host.cmbItemSetListIndex(0);
    host.cmbItemTextSetListIndex(0);
    host.cmbItem_Click();
    st.glComboSync = false;
    return true;
}

void UnloadCameraConsole(int& index)
{
    AppState& st = gl();
    st.glExiting = true; // lets a console save its position and unload for good
    auto unload = [index](QVector<QPointer<QWidget>>& table) {
        if (index < 0 || index >= table.size())
            return;
        if (QWidget* w = table[index]) {
            w->close();
            delete w;
        }
        table[index] = nullptr;
    };
    unload(st.glCameraConsoles);
    unload(st.glCameraSnapshots);
    st.glExiting = false;
}

} // namespace Clipboard
