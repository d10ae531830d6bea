/*
 * Gives the run start and stop their hold on the shell, mostly by forwarding to the main window
 * and its project-file, validation, clipboard and console parts. The steps with logic of their own
 * are the lock and unlock of the shell, the companion program's start and the leave question.
 * lockShellForRun and unlockShellAfterRun are counterparts, but a stop that only suspends undoes
 * just part of the lock. The order of the run sequence is the caller's business.
 */
#include "shell/ShellRunHost.h"

#include "app/AppState.h"
#include "app/Texts.h"
#include "page/frmWork.h"
#include "platform/BandModel.h"
#include "shell/Banner.h"
#include "shell/MDIForm1.h"
#include "skin/SkinLabel.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

namespace {

ShellRunHost::LeaveAnswer& leaveHook()
{
    // One hook shared by all hosts, built on first use, so it is ready even if set during static
    // initialisation.
    static ShellRunHost::LeaveAnswer hook;
    return hook;
}

} // namespace

void ShellRunHost::setLeaveAnswerHook(LeaveAnswer hook)
{
    leaveHook() = std::move(hook);
}

bool ShellRunHost::automaticStart() const
{
    return m_main.projectFiles().automaticStart();
}

void ShellRunHost::lockShellForRun()
{
    m_main.pctDummy->lblPausa->hide();
    // Monitoring always runs locked: the lock command switches the lock on
    // from an unchecked tool.
    if (BandTool* lock =
            m_main.bandTool(QStringLiteral("BandDisegno"), QStringLiteral("btBlocca"))) {
        // The tool is forced to unchecked first, so the click turns the lock on whatever state it
        // was in; without this, an already locked project would be unlocked.
        lock->setChecked(false);
        m_main.ab_ToolClick(lock);
    }
    m_main.makeSheetGrid(false);
    // Same call as relockShell, which puts the lock back without touching the lock tool or the
    // grid.
    m_main.BloccaMdi(true, false);
}

void ShellRunHost::showWait(const QString& line1, const QString& line2)
{
    m_main.showWait(line1, line2);
}

void ShellRunHost::hideWait()
{
    m_main.hideWait();
}

int ShellRunHost::ValidateClone(bool HideMSGBOX)
{
    return m_main.validation().ValidateClone(HideMSGBOX);
}

void ShellRunHost::unloadValidationDetails()
{
    m_main.validation().unloadDetails();
}

QString ShellRunHost::projectId() const
{
    return m_main.projectFiles().projectId();
}

void ShellRunHost::startCompanionMonitoring()
{
    const AppState& st = gl();
    // Zero for the first monitor function means that no companion is wanted.
    if (st.glMonitorFunctions[0] == 0)
        return;
    const QString path = st.glAppConfig.GetFunctionPath(0);
    // Only a program that is there is started, with its arguments apart.
    if (!path.isEmpty() && QFileInfo(path).isFile())
        QProcess::startDetached(path, {QStringLiteral("/silent")});
}

void ShellRunHost::LoadFrmClip()
{
    m_main.clipboard().LoadFrmClip();
}

void ShellRunHost::showRunWindows()
{
    m_main.consoles().showRunWindows(&m_main);
}

void ShellRunHost::setRunButtons(bool monitoring)
{
    // Run and Stop are opposites: while monitoring only Stop is enabled, otherwise only Run.
    if (BandTool* run = m_main.anyTool(QStringLiteral("btRun")))
        run->setEnabled(!monitoring);
    if (BandTool* stop = m_main.anyTool(QStringLiteral("btStop")))
        stop->setEnabled(monitoring);
}

void ShellRunHost::dispatchTool(const QString& tool)
{
    m_main.ab_ToolClick(m_main.anyTool(tool));
}

void ShellRunHost::dispatchStop(StopCause cause)
{
    m_main.dispatchStop(cause);
}

int ShellRunHost::askLeaveMonitoring(bool noCancel)
{
    // A set hook replaces the dialog entirely, and its answer is returned unchecked, so it must
    // keep to 0, 1 and 2.
    if (leaveHook())
        return leaveHook()(noCancel);
    QMessageBox box(QMessageBox::Question, GetResString(102), GetResString(2152),
                    QMessageBox::NoButton, &m_main);
    QPushButton* suspend = box.addButton(GetResString(2153), QMessageBox::ActionRole);
    QPushButton* design = box.addButton(GetResString(2154), QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(GetResString(1451), QMessageBox::RejectRole);
    // With noCancel the button stays visible but cannot be clicked.
    cancel->setEnabled(!noCancel);
    box.setDefaultButton(design);
    box.setEscapeButton(noCancel ? nullptr : cancel);
    box.exec();
    if (box.clickedButton() == suspend)
        return 2;
    if (box.clickedButton() == design)
        return 1;
    // Anything other than the two buttons above counts as cancel.
    return 0;
}

bool ShellRunHost::hasDesignPassword() const
{
    return m_main.projectFiles().hasDesignPassword();
}

int ShellRunHost::askDesignPassword()
{
    return m_main.projectFiles().askDesignPassword();
}

void ShellRunHost::relockShell()
{
    m_main.BloccaMdi(true, false);
}

void ShellRunHost::unloadRunWindows(bool backToDesign)
{
    m_main.consoles().unloadRunWindows(backToDesign);
    // The pause label shows only for a suspended run; lockShellForRun hides it when monitoring
    // starts again.
    m_main.pctDummy->lblPausa->setVisible(!backToDesign);
}

void ShellRunHost::unlockShellAfterRun(bool onlyStop)
{
    m_main.BloccaMdi(false, onlyStop);
    m_main.BlockSplit();
    // A suspended run ends here: the lock tool, the pointer tool and the grid stay as the run set
    // them.
    if (onlyStop)
        return;
    // Back in design the lock goes off: the command switches it from a
    // checked tool.
    if (BandTool* lock =
            m_main.bandTool(QStringLiteral("BandDisegno"), QStringLiteral("btBlocca"))) {
        // The reverse of lockShellForRun: starting from checked, the click always switches the
        // lock off.
        lock->setChecked(true);
        m_main.ab_ToolClick(lock);
    }
    // Selects the pointer through the dispatcher, once the lock is off.
    m_main.runTool(QStringLiteral("BandProgettazione"), QStringLiteral("btPuntatore"));
    // The sheet shown gets its grid back (a suspended run keeps it blank).
    m_main.makeSheetGrid(true);
    ShowSheetsAsDesigned();
}
