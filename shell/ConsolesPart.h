#pragma once

#include "consoles/ConsoleHost.h"
#include "consoles/WindowPosition.h"
#include "consoles/camera/CameraConsoleTables.h"
#include "consoles/frmCarichi.h"
#include "consoles/frmCentraleAI.h"
#include "consoles/frmClockSet.h"
#include "consoles/frmStatus.h"
#include "consoles/frmWebServer.h"
#include "consoles/navigation/NavigationHost.h"
#include "consoles/navigation/frmTelecomando.h"
#include "consoles/sound/SoundConsoleTables.h"
#include "consoles/sound/frmHomeTheatre.h"
#include "consoles/thermo/ThermoConsoleTables.h"
#include "page/RunActions.h"
#include "shell/ShellRunSheets.h"
#include "shell/ShellServices.h"

#include <QPointer>

class MDIForm1;
class RunStartClaims;

// The load, burglar-alarm, gateway, navigation, camera, thermoregulation and
// sound consoles, the state-update window and the home-theatre launcher
// plugged into the main window: the sheets open the device consoles on a
// click in run mode (as the console registry), the run start makes the
// consoles of each gateway, the banner opens the navigation console, the run
// stop and the exit unload them (the navigation console stays while
// monitoring is only suspended, the launcher until the exit).
class ConsolesPart : public ShellConsoles,
                     public IConsoleRegistry,
                     public ConsoleHost,
                     public NavigationHost,
                     public WindowPlaces
{
public:
    explicit ConsolesPart(MDIForm1& main);
    ~ConsolesPart() override;

    // ShellConsoles
    QWidget* navigationConsole(QWidget* owner, const QRect& opener = {}) override;
    void showStatusWindow(QWidget* owner) override;
    void showRunWindows(QWidget* owner) override;
    void unloadRunWindows(bool backToDesign) override;
    void unloadAtExit() override;
    void installBindings(RunStartClaims& claims) override;
    void reskin() override;

    // IConsoleRegistry
    IGatewayConsole* console(Single which, bool create) override;
    QVector<ICameraConsole*> cameraConsoles() const override;
    void unloadCameraConsole(int slot) override;
    QVector<ISoundConsole*> soundConsoles() const override;
    IClockSetDialog* clockSet(bool create) override;
    void unloadClockSet() override;
    QVector<IThermoConsole*> thermoConsoles() const override;
    void DoEvents() override { IConsoleRegistry::DoEvents(); }
    int TipoMedia() const override;

    // ConsoleHost
    const RunSheets& sheets() const override { return m_sheets; }
    std::optional<int> plantMedium() const override;
    QWidget* mainWindow() const override;
    void LoadAllarmi() override;

    // NavigationHost
    void ab_ToolClick(const QString& tool) override;

    // WindowPlaces: the run-time windows centre on the main window and leave
    // its banner free.
    QWidget* centreWindow() const override { return mainWindow(); }
    QList<QRect> keepClear() const override;

    frmCarichi* loads() const { return m_loads; }
    frmCentraleAI* alarms() const { return m_alarms; }
    frmStatus* statusWindow() const { return m_status; }
    frmWebServer* gateways() const { return m_gateways; }
    frmClockSet* clockSetWindow() const { return m_clockSet; }
    ThermoConsoleTables& thermo() { return m_thermo; }
    CameraConsoleTables& camera() { return m_camera; }
    // The navigation console while it is loaded.
    frmTelecomando* navigation() const;
    // The home-theatre launcher while it is loaded.
    frmHomeTheatre* homeTheatre() const;

private:
    void unloadAll();
    template <class W> W* make(QPointer<W>& slot);

    MDIForm1& m_main;
    ShellRunSheets m_sheets;
    QPointer<frmCarichi> m_loads;
    QPointer<frmCentraleAI> m_alarms;
    QPointer<frmStatus> m_status;
    QPointer<frmWebServer> m_gateways;
    QPointer<frmClockSet> m_clockSet;
    QPointer<frmTelecomando> m_navigation;
    QPointer<frmHomeTheatre> m_homeTheatre;
    SoundConsoleTables m_sound;
    ThermoConsoleTables m_thermo;
    CameraConsoleTables m_camera;
};
