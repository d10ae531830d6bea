#pragma once

#include <QDateTime>
#include <QString>
#include <memory>

class Pelidisc;
class QObject;

// Why the run stop runs.
enum class StopCause
{
    Command, // the stop command: the user leaves the monitoring
    // A run start that did not begin its monitoring hands over: one the user
    // gave in the design goes back there asking nothing; any other (the
    // automatic start after an open, a start from a suspended monitoring)
    // goes back to design only with the design password, else the shell
    // stays locked as a suspended monitoring leaves it.
    StartNotBegunInDesign,
    StartNotBegunLocked,
};

// What the run start and the run stop need of the parts above the bus link
// (shell, project, validation, consoles). The main window implements it;
// the defaults stand for a program without those parts.
class RunModeHost
{
public:
    virtual ~RunModeHost() = default;

    // The start follows the loading of a project with a design password.
    virtual bool automaticStart() const { return false; }
    // Link medium check; false with the findings in MSGOUT.
    virtual bool ValidatePrjZBL(QString& /*MSGOUT*/) { return true; }
    // Pause label hidden, design lock on, grid of the active sheet hidden,
    // shell locked for the run.
    virtual void lockShellForRun() {}
    virtual void showWait(const QString& /*line1*/, const QString& /*line2*/) {}
    virtual void hideWait() {}
    // Fills the gateway registry from the project's widgets; false on failure.
    virtual bool BuildServerZBL() { return true; }
    // Project check: -1 nothing found, 1 warnings only, 0 errors.
    virtual int ValidateClone(bool /*HideMSGBOX*/) { return -1; }
    // Closes the report of the project check when the start goes on.
    virtual void unloadValidationDetails() {}
    virtual QString projectId() const { return {}; }
    // Discovery for this run; the default reads the table of the data folder.
    virtual std::shared_ptr<Pelidisc> createPelidisc();
    // First companion monitoring program (" /silent"), when enabled.
    virtual void startCompanionMonitoring() {}
    virtual void LoadFrmClip() {}
    // Arms the gateway state-update timer.
    virtual void armStateUpdate(int /*intervalMs*/) {}
    // Home-theatre launcher and the gateway state window, when enabled.
    virtual void showRunWindows() {}
    // btRun disabled and btStop enabled while monitoring, the other way after.
    virtual void setRunButtons(bool /*monitoring*/) {}
    // Passes a tool to the command dispatcher ("btHome").
    virtual void dispatchTool(const QString& /*tool*/) {}
    // Passes the stop command to the command dispatcher, with why it runs.
    virtual void dispatchStop(StopCause /*cause*/) {}

    // Leave-monitoring dialog: 2 suspend, 1 back to design, 0 cancel.
    virtual int askLeaveMonitoring(bool /*noCancel*/) { return 1; }
    virtual bool hasDesignPassword() const { return false; }
    // 1 right, 0 wrong, -1 left without confirming.
    virtual int askDesignPassword() { return 1; }
    // The shell locked again after a refused return to design.
    virtual void relockShell() {}
    // Console and run-time windows unloaded, widgets visible again.
    virtual void unloadRunWindows(bool /*backToDesign*/) {}
    // Shell unlocked (suspend keeps the run layout, design restores tools).
    virtual void unlockShellAfterRun(bool /*onlyStop*/) {}
    virtual void afterMonitoringStopped() {}
};

// The host of the run start and stop; none means the defaults.
void setRunModeHost(RunModeHost* host);
RunModeHost& runModeHost();

// Run start: checks, shell lock, gateway collection, bus service restart,
// logging programs, forced update of every gateway.
void StartRunMode();
// Run stop; false when the stop was cancelled or refused.
bool StopRunMode(bool& pauseFlag, bool& noCancelFlag, StopCause cause = StopCause::Command);

// Starts the alarm viewer into glMyQryLog; on failure text 319, false.
bool RunLVQUERY();

// Alarm count events of the log server and the viewer.
void AlarmCountChanged(int Direction, int NumAllarm);

// Hands one event of a widget to the log server; false when nothing was
// written (not monitoring, no log server, gateway unknown or offline).
bool LogObjEvent(const QDateTime& When, const QObject* Obj, const QString& Source, int Level,
                 int Action, const QString& Description, const QString& EventId,
                 const QString& Address, const QString& Detail);

// The close (action 2) of a record left open when the widget's link went
// down: written as LogObjEvent writes it, also after monitoring stopped or
// while the widget's gateway is offline, as long as the log server is open.
bool LogObjEventClosing(const QDateTime& When, const QObject* Obj, const QString& Source, int Level,
                        const QString& Description, const QString& EventId, const QString& Address,
                        const QString& Detail);
