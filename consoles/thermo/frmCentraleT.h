#pragma once

#include "consoles/ConsoleFrame.h"
#include "consoles/thermo/ThermoConsoleTables.h"

#include <QPointer>

class CentraleT;
class FlexGrid;
class SMButton;

// The thermoregulation console of one gateway: the state of its central unit
// (the unit view) or of one of its zones (the zone view), refreshed once a
// second from the unit widget, the unit's and the zones' commands sent
// through that widget, its zone list window behind it and, while one is open,
// a programme window below it. Made at run start in a slot of the tables
// (BindThermoConsole), it stays loaded and hidden until a click on a central
// unit or a zone probe of its gateway opens it; closing only hides it.
class frmCentraleT : public SlotConsole, public IThermoConsole
{
    Q_OBJECT
public:
    frmCentraleT(ConsoleHost& host, ThermoConsoleTables& tables);

    // The run start's binding of a central unit: the console of its gateway
    // (by host for a fixed address, by system address otherwise), made in
    // the first free slot when there is none (its zone list window made and
    // the main window its owner); the unit becomes the console's unit. None
    // when every slot is taken.
    static frmCentraleT* BindThermoConsole(ConsoleHost& host, ThermoConsoleTables& tables,
                                           CentraleT* unit);

    // IThermoConsole
    void LoadSubForm() override;
    void SetCentrale() override;
    void LoadAllZone() override;
    bool SetSingleZone(int ZAZB) override;
    void tmrRefresh_Timer() override;

    // The unit whose state and zones the console shows; replaces the last.
    void PutCentrale(CentraleT* Sin);
    CentraleT* MyObj() const;
    // 0 the unit view, 1 the zone view.
    void ChangeView(int ActIn);

    int lcCurrentZone() const { return m_currentZone; }
    int lcCurrentView() const { return m_currentView; }
    // The menu level of the open programme window, 0 when none.
    int lcSubMenu = 0;
    // A programme window is open below the console.
    bool ViewBottom = false;

    frmListT* zoneList() const;
    frmRegT* programmeWindow() const;
    ThermoConsoleTables& tables() const { return m_tables; }

    // Opens the console's programme window in a view (1 choose, 2 end date,
    // 3 list, 4 manual set point) after unloading the one open; subMenu is
    // the action it serves. At the console's place plus the exposed offsets
    // of offsetsOf (the new window's own when null).
    frmRegT* OpenProgrammeWindow(int view, int subMenu, const frmRegT* offsetsOf = nullptr);
    // Unloads the programme window of the console and empties its entry.
    void UnloadProgrammeWindow();
    // Releases a toggle button of the console (its pressed state off).
    void release(int objectId);

    // The clicks and double clicks of the skin buttons.
    void buttonClick(int objectId, SMButton* b);
    void buttonDoubleClick(int objectId, SMButton* b);

protected:
    void skinButtonClick(QAbstractButton* b) override;
    void skinButtonDoubleClick(SMButton* b) override;
    void refresh() override;

private:
    void Load();
    void refreshSetPoint(int T_Mode, int T_Profile, double T_SetPoint, int T_Offset);
    void setPointStep(double step);

    ThermoConsoleTables& m_tables;
    QPointer<CentraleT> m_myObj;
    int m_currentZone = -1;
    int m_currentView = 0;
    bool m_unitLabelWritten = false;
};
