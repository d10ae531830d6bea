#pragma once

#include "navigator/frmPrj.h"
#include "shell/ShellServices.h"

#include <QPointer>

class MDIForm1;

// The project navigator plugged into the main window: the sheet tree window
// (navigator/frmPrj) docked in BandToolPrj, the home command and the tree of
// a new or opened project. The banner strip takes the background colour of
// every sheet the tree shows.
class NavigatorPart : public ShellNavigator
{
public:
    explicit NavigatorPart(MDIForm1& main);
    ~NavigatorPart() override;

    QWidget* frmPrj() override;
    bool showHomeSheet(const QString& homeKey) override;
    void refresh() override;
    bool rebuildSheetTree(const QString& rootText, const QVector<QPair<int, QString>>& sheets,
                          const QString& homeKey) override;
    void showPlantComposition(QWidget* owner) override;

    ::frmPrj* window() const { return m_window; }

private:
    MDIForm1& m_main;
    QPointer<::frmPrj> m_window;
};
