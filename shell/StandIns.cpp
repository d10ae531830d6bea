#include "shell/StandIns.h"

#include "app/AppState.h"
#include "app/Localize.h"
#include "app/Texts.h"
#include "page/PageHost.h"
#include "page/frmWork.h"
#include "shell/MDIForm1.h"

#include <QComboBox>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTreeWidget>
#include <QVBoxLayout>

// ---------------------------------------------------------------- project

void StandInProjectFiles::NewProject()
{
    AppState& st = gl();
    QMdiArea& area = *m_main.mdiArea();
    area.closeAllSubWindows();
    st.glSheets.fill(nullptr, st.glMaxSheets + 1);
    st.glCurrentCtrl = nullptr;
    pageHost().cmbItemClear();
    pageHost().cmbItemTextClear();

    auto* sheet = new frmWork;
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    SetSheet(1, sheet);
    sheet->setCaption(GetResString(147) + QStringLiteral(" 1"));
    st.glHomeSheetKey = sheet->Caption();
    st.glModified = false;
    QMdiSubWindow* sub = area.addSubWindow(sheet);
    sub->setWindowIcon(QIcon(QStringLiteral(":/custovar/shell/icons/shape.png")));
    sub->showMaximized();
    area.setActiveSubWindow(sub);
    m_main.navigator().refresh();
}

// ---------------------------------------------------------------- property window

QWidget* StandInPropertyWindow::frmProp()
{
    if (m_window)
        return m_window;
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("frmProp"));
    auto* layout = new QVBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    cmbItem = new QComboBox(w);
    cmbItem->setObjectName(QStringLiteral("cmbItem"));
    cmbItem->hide(); // the fixed words behind the localised list
    cmbItemText = new QComboBox(w);
    cmbItemText->setObjectName(QStringLiteral("cmbItemText"));
    LwProp = new QTreeWidget(w);
    LwProp->setObjectName(QStringLiteral("LwProp"));
    LwProp->setColumnCount(2);
    LwProp->setHeaderLabels({QStringLiteral("2160"), QStringLiteral("1468")});
    LwProp->header()->setStretchLastSection(true);
    LwProp->setRootIsDecorated(false);
    LwProp->setAlternatingRowColors(true);
    layout->addWidget(cmbItem);
    layout->addWidget(cmbItemText);
    layout->addWidget(LwProp, 1);
    w->setMinimumWidth(220);
    LocalizeForm(w);
    m_window = w;
    return w;
}

void StandInPropertyWindow::setEditing(bool on)
{
    frmProp();
    LwProp->setEnabled(on);
    cmbItem->setEnabled(on);
    cmbItemText->setEnabled(on);
}
