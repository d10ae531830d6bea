#pragma once

#include "buslink/RunModeProcedures.h"

#include <functional>

class MDIForm1;

// What the run start and stop need of the shell, given by the main window:
// the shell lock, the wait window, the run buttons, the dispatcher, and the
// parts that plug into the main window (validation, consoles, project
// files); the gateway collection, the link medium check, the state update and
// the alarm supervision are the run-mode procedures over the sheets.
class ShellRunHost : public RunModeProcedures
{
public:
    ShellRunHost(MDIForm1& main, ImpiantoZBL20& plant, const RunSheets& sheets)
        : RunModeProcedures(plant, sheets), m_main(main)
    {
    }

    bool automaticStart() const override;
    void lockShellForRun() override;
    void showWait(const QString& line1, const QString& line2) override;
    void hideWait() override;
    int ValidateClone(bool HideMSGBOX) override;
    void unloadValidationDetails() override;
    QString projectId() const override;
    void startCompanionMonitoring() override;
    void LoadFrmClip() override;
    void showRunWindows() override;
    void setRunButtons(bool monitoring) override;
    void dispatchTool(const QString& tool) override;
    void dispatchStop(StopCause cause) override;
    int askLeaveMonitoring(bool noCancel) override;
    bool hasDesignPassword() const override;
    int askDesignPassword() override;
    void relockShell() override;
    void unloadRunWindows(bool backToDesign) override;
    void unlockShellAfterRun(bool onlyStop) override;

    // Answers the leave-monitoring question instead of the dialog (tests):
    // 2 suspend, 1 back to design, 0 cancel. An empty hook gives the dialog back.
    using LeaveAnswer = std::function<int(bool noCancel)>;
    static void setLeaveAnswerHook(LeaveAnswer hook);

private:
    MDIForm1& m_main;
};
