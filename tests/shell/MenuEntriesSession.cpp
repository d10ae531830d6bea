// Every entry of the menus and every button of the toolbars that a user can
// reach in design mode does something: none names a command that has no
// action of its own.
#include "tests/shell/UserSession.h"

#include "shell/CommandTable.h"

#include <QMenuBar>
#include <QSet>
#include <QToolButton>

namespace {

using MenuEntries = UserSession;

void collect(QMenu* menu, QSet<QAction*>& out)
{
    for (QAction* a : menu->actions())
        if (a->isVisible() && a->isEnabled() && !a->isSeparator()) {
            out.insert(a);
            if (a->menu())
                collect(a->menu(), out);
        }
}

} // namespace

TEST_F(MenuEntries, EveryEntryAndButtonShownInDesignDoesSomething)
{
    startWithNewProject();
    // What a user can click: the menus of the menu bar, and the buttons of the
    // toolbars shown.
    QSet<QAction*> reachable;
    for (QAction* a : main->abView->menuBar()->actions())
        if (a->isVisible() && a->menu())
            collect(a->menu(), reachable);
    for (Band* b : main->ab->Bands())
        if (QToolBar* bar = main->abView->toolBar(b->name()); bar && bar->isVisible()) {
            for (QAction* a : bar->actions())
                if (a->isVisible() && a->isEnabled())
                    reachable.insert(a);
            for (auto* button : bar->findChildren<QToolButton*>())
                if (button->isVisible() && button->isEnabled() && button->defaultAction())
                    reachable.insert(button->defaultAction());
        }

    // Commands the dispatcher knows but has nothing to do for.
    const QSet<Command> idle{Command::mnuImportPrj, Command::mnuExportPrj, Command::btBack,
                             Command::btNext, Command::btAllarme};
    QStringList silent;
    int checked = 0;
    for (Band* b : main->ab->Bands())
        for (BandTool* t : b->Tools()) {
            if (t->style() == BandTool::Separator || t->style() == BandTool::Label ||
                t->style() == BandTool::FormHost)
                continue;
            for (QAction* a : main->abView->actionsOf(t)) {
                if (!reachable.contains(a))
                    continue;
                ++checked;
                const Command c = commandOf(t->name());
                const bool opensMenu = !t->subBand().isEmpty();
                if ((c == Command::None && !opensMenu) || idle.contains(c))
                    silent << b->name() + QLatin1Char('/') + t->name() + QStringLiteral(" \"") +
                                  a->text() + QLatin1Char('"');
            }
        }
    EXPECT_GT(checked, 60);
    EXPECT_TRUE(silent.isEmpty()) << silent.join(", ").toStdString();
}
