/*
 * Replaces the open sheets with a single new one and makes it the home sheet. The old sheets go
 * first, then the sheet table and the object lists are emptied, and then the new sheet is
 * registered, named and shown.
 */
#include "shell/StandIns.h"

#include "app/AppState.h"
#include "app/Texts.h"
#include "page/PageHost.h"
#include "page/frmWork.h"
#include "shell/MDIForm1.h"

#include <QMdiArea>
#include <QMdiSubWindow>

// ---------------------------------------------------------------- project

void StandInProjectFiles::NewProject()
{
    AppState& st = gl();
    QMdiArea& area = *m_main.mdiArea();
    for (QMdiSubWindow* old : area.subWindowList())
        m_main.deleteSheet(old->widget());
    // The table gets glMaxSheets + 1 entries, so glMaxSheets is itself a valid index.
    st.glSheets.fill(nullptr, st.glMaxSheets + 1);
    st.glCurrentCtrl = nullptr;
    pageHost().cmbItemClear();
    pageHost().cmbItemTextClear();

    auto* sheet = new frmWork;
    SetSheet(1, sheet);
    sheet->setCaption(GetResString(147) + QStringLiteral(" 1"));
    st.glHomeSheetKey = sheet->Caption();
    st.glModified = false;
    QMdiSubWindow* sub = m_main.addSheetWindow(sheet);
    sub->showMaximized();
    area.setActiveSubWindow(sub);
    m_main.navigator().refresh();
}
