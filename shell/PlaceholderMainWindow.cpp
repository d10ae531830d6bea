/*
 * Builds a complete window in its constructor: menus, a greyed title in the centre and a status
 * line. Fixed texts are first set as numbers, and localization runs once the widgets that carry
 * them exist.
 */
#include "shell/PlaceholderMainWindow.h"

#include "app/AppState.h"
#include "app/Localize.h"
#include "app/RecentFilesMenu.h"
#include "app/Texts.h"
#include "app/frmSplash.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>

PlaceholderMainWindow::PlaceholderMainWindow()
{
    setObjectName(QStringLiteral("frmMain"));
    const AppState& st = gl();
    setWindowTitle(st.glAppConfig.AppName + st.glVersionText);

    QMenu* file = menuBar()->addMenu(QStringLiteral("2011"));
    const RecentFilesMenu recent = LoadMenuFileCfg();
    for (const RecentFileEntry& e : recent.entries) {
        // Hidden entries get no action; the others carry their entry number as data but have no
        // handler connected.
        if (!e.visible)
            continue;
        QAction* a = file->addAction(e.caption);
        a->setData(e.number);
        a->setEnabled(false); // projects cannot be opened yet
    }
    if (recent.separatorVisible)
        file->addSeparator();
    connect(file->addAction(QStringLiteral("2012")), &QAction::triggered, this, &QWidget::close);
    QMenu* help = menuBar()->addMenu(QStringLiteral("2013"));
    connect(help->addAction(QStringLiteral("2014")), &QAction::triggered, this, &PlaceholderMainWindow::showAbout);

    auto* centre = new QLabel(st.glAppConfig.AppName, this);
    centre->setAlignment(Qt::AlignCenter);
    QFont f = centre->font();
    f.setPointSizeF(f.pointSizeF() * 2.5);
    centre->setFont(f);
    centre->setEnabled(false);
    setCentralWidget(centre);
    statusBar()->showMessage(QStringLiteral("2015"));
    // Runs after the menus and the label are in place, since a widget added later would not be
    // there for it to reach.
    LocalizeForm(this);
    statusBar()->showMessage(GetResString(2015));
    resize(1024, 700);
}

void PlaceholderMainWindow::showAbout()
{
    // Modal: exec() returns when the window is closed, and the object goes with the function.
    frmSplash about(this);
    about.exec();
}
