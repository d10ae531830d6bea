#pragma once

#include "consoles/ConsoleFrame.h"
#include "consoles/HeldRepeat.h"
#include "consoles/thermo/ThermoConsoleText.h"

#include <QDateTime>
#include <QTimer>
#include <functional>
#include <optional>

class FlexGrid;
class frmCentraleT;

// The programme window of a thermoregulation console, below it: the choice
// of an action (view 1), the end date and the programme that follows of a
// holiday or holidays (view 2), the weekly programmes or the scenarios
// (view 3), or one manual set point for all zones (view 4). Confirming sends
// the command through the console's unit and closes the window; held
// stepping buttons repeat after 400 ms, then every 100 ms.
class frmRegT : public SlotSideWindow
{
    Q_OBJECT
public:
    explicit frmRegT(frmCentraleT& console);
    ~frmRegT() override;

    enum View
    {
        Choose = 1,
        EndDate = 2,
        List = 3,
        Manual = 4
    };
    // The action it serves: 0 none, 1 holiday, 2 weekly programme, 3 scenario,
    // 4 holidays (vacation).
    int lcSubMenu = 0;
    int lcView = 0;

    frmCentraleT& owner() const { return m_owner; }
    // Applies the node of the view and fills it; the console then has a
    // programme window below it.
    void LoadView();
    // Closes without a command: the console's programme buttons released.
    void CloseMe();
    // Hides the window and deletes it later; the console has no programme
    // window below it any more.
    void unload();
    bool isUnloaded() const { return m_unloaded; }

    // With its console: it comes up while it is open below it; the
    // console's close and unload unload it.
    bool showsWithConsole() const override;
    void closeWithConsole() override;
    void unloadWithConsole() override { unload(); }

    // The pressing steps of a button element (also run by the repeat) and
    // the release that ends the repeat.
    void press(int element);
    void releasePress();
    void tmrRepeat_Timer();
    QTimer& repeatTimer() { return m_repeat.timer(); }
    // The end entered in the end-date view; none when it is not a date.
    std::optional<QDateTime> GetEnteredDateTime() const;

    // The clock of the date check (tests set their own).
    static void setClock(std::function<QDateTime()> now);

protected:
    void skinButtonClick(QAbstractButton* b) override;

private:
    // The step of a button element (a date or set-point step); nothing for
    // another button.
    void step(int element);
    // Fills a list from row 0; true when a filled row is out of sight.
    bool fillList(FlexGrid* g, const QVector<ThermoConsoleText::ListEntry>& entries);
    void next();
    void confirm();
    QString caption(int objectId) const;
    void setCaption(int objectId, const QString& text);

    frmCentraleT& m_owner;
    HeldRepeat m_repeat;
    bool m_unloaded = false;
};
