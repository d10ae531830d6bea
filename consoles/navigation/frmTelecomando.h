#pragma once

#include "consoles/ConsoleFrame.h"

#include <QPointer>
#include <array>

class NavigationHost;
class SMButton;
class frmFiltri;
class frmLivelli;

// The navigation console: the floating window with which the operator moves
// between the sheets while monitoring. Its buttons start and stop
// monitoring, show the home sheet and update every gateway (each through the
// main window's dispatcher, as the toolbar's tools), show the sheets bound to
// its three quick page buttons (bound per project, falling back to the first
// sheets no other button holds), and open one of its two side windows at a
// time beside it: the sheet list (frmLivelli) and the filter window
// (frmFiltri). Its position is kept per project in section GENERALE.
//
// Load() runs once after construction; Unload() saves the position, closes
// the side windows and the console and emits unloaded(), after which the
// owner deletes it. A command of its buttons may unload it (the stop back to
// design mode): every handler checks that it is still there after each call
// out.
class frmTelecomando : public ConsoleFrame
{
    Q_OBJECT
public:
    explicit frmTelecomando(NavigationHost& host);
    ~frmTelecomando() override;

    void Load();
    void Unload();
    bool isUnloaded() const { return m_unloaded; }

    // StringIn shortened from its end, a character at a time, until its
    // width in Cin's font is at most Cin's width less 150 twips; may be empty.
    QString SetCaption4Cmd(const QString& StringIn, const QWidget* Cin) const;
    // Does nothing (callers of the console's public members rely on it).
    void CloseTelecomando() {}

    // The element of the stop button in the smbutton array.
    int lcStop = 0;

    // Quick page button n (1 to 3); null when the skin has none.
    SMButton* quickButton(int n) const;
    // The open side windows; null when closed.
    frmLivelli* sheetList() const;
    frmFiltri* filterWindow() const;
    NavigationHost& host() const { return m_host; }

    // The quick page keys of the project (section LIVELLI, PULSANTE1..3);
    // empty strings without a project file.
    static std::array<QString, 3> readQuickKeys();
    static void writeQuickKey(int n, const QString& key);
    // Shows the sheet of the tree node with this key, unless there is none
    // or it is the selected node already.
    static void showSheet(const QString& key);

    // Skin object ids of the console.
    enum : int
    {
        CloseButton = 1,
        RunButton = 34,
        StopButton = 35,
        QuickPageButton = 36,
        SheetToggle = 39,
        FilterToggle = 40,
        HomeButton = 41,
        UpdateButton = 42,
        TitleLabel = 101,
    };

signals:
    void unloaded();

protected:
    void skinButtonClick(QAbstractButton* b) override;
    // The open side window follows a drag and comes up with the console.
    QList<QWidget*> dragFollowers() const override;

private:
    void LoadPulsanti();
    void placeAtLoad();
    // The buttons without which monitoring could not be stopped, resumed or
    // left, drawn plainly where the skin gives none: a skin that lacks them
    // must not keep the operator in run mode.
    void addPlainButtons();
    void toggleSideWindow(bool sheetList, QWidget* toggle);
    // A closed side window is hidden at once and deleted later.
    void closeSheetList();
    void closeFilterWindow();
    // After a call out: false when the console is gone or went with the
    // return to design mode.
    static bool stillHere(const QPointer<frmTelecomando>& self);

    NavigationHost& m_host;
    QPointer<frmLivelli> m_sheets;
    QPointer<frmFiltri> m_filters;
    bool m_unloaded = false;
};
