#include "shell/CloseGate.h"

#include "app/AppState.h"
#include "app/Folders.h"
#include "app/Helpers.h"
#include "app/Texts.h"
#include "platform/MsgBoxEx.h"
#include "shell/MDIForm1.h"

#include <QApplication>

namespace CloseGate {

bool QueryUnload(const std::function<void()>& save)
{
    AppState& st = gl();
    const QString title = GetResString(102);
    if (st.glRunMode) {
        MsgBoxEx(GetResString(432) + QLatin1Char('\r') + GetResString(433),
                 MsgBox::OkOnly + MsgBox::Information, title);
        return false;
    }
    if (!st.glLanguageChanged &&
        MsgBoxEx(GetResString(434), MsgBox::YesNo + MsgBox::Question, title) != MsgBox::IdYes)
        return false;
    if (!st.glModified)
        return true;
    switch (MsgBoxEx(GetResString(435), MsgBox::YesNoCancel + MsgBox::Question, title)) {
    case MsgBox::IdNo:
        return true;
    case MsgBox::IdYes:
        if (save)
            save();
        // Changes that were not written are not thrown away by the close.
        return !gl().glModified;
    default:
        return false;
    }
}

void Unload(MDIForm1& w)
{
    AppState& st = gl();
    if (st.glCursorHidden) {
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        st.glCursorHidden = false;
    }
    w.clipboard().UnloadFrmClip();
    st.glExiting = true;
    // Under glExiting the consoles save their positions and unload for good.
    w.consoles().unloadAtExit();
    if (w.plantImport().readerOpen())
        w.plantImport().closeReader();
    w.hide();
    QCoreApplication::processEvents();
    // What the program made for its windows while it ran goes with it: its
    // temporary files, and the pictures it copied into its temporary folder
    // for the widgets and the sheets (the open's, the chooser's, the
    // paste's), which nothing needs once the windows are gone.
    DeleteTempFiles();
    emptyTempFolder(st.glTempFolder);
}

} // namespace CloseGate
