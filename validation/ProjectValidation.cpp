/*
 * Runs the project check behind a wait window and turns its outcome into a return code, an
 * optional question and the report window. ValidateClone hands CheckClones the sheets and the
 * medium from the two callbacks, and the check reports back through an adapter that drives the
 * wait window. The report window is built on first need and reused by later checks until
 * unloadDetails destroys it.
 */
#include "validation/ProjectValidation.h"

#include "app/Texts.h"
#include "app/frmWait.h"
#include "platform/MsgBoxEx.h"
#include "validation/frmDettagli.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QWidget>

namespace {

class WaitProgress : public CheckProgress
{
public:
    explicit WaitProgress(frmWait& wait) : m_wait(wait) {}
    void setText(const QString& text) override { m_wait.lblMain->setText(text); }
    void setValue(int value) override
    {
        m_wait.pbr1->setValue(value);
        // Pending events run here so that the wait window repaints during the check; this is also
        // where a second ValidateClone can be entered.
        QCoreApplication::processEvents();
    }

private:
    frmWait& m_wait;
};

} // namespace

ProjectValidation::ProjectValidation(QWidget* mainWindow, std::function<const RunSheets&()> sheets,
                                     std::function<int()> medium)
    : m_main(mainWindow), m_sheets(std::move(sheets)), m_medium(std::move(medium))
{
}

ProjectValidation::~ProjectValidation() = default;

int ProjectValidation::ValidateClone(bool HideMSGBOX)
{
    // The check lets window events run between its steps; a second check
    // started from one of them would rebuild the marks under the first.
    if (m_running)
        return 0;
    m_running = true;
    CheckOutcome outcome;
    // The start of monitoring runs the check under its own wait window, which
    // keeps the main window disabled after this one has gone.
    const bool mainWasEnabled = !m_main || m_main->isEnabled();
    {
        frmWait wait(m_main);
        wait.Animation1->setVisible(false);
        wait.lblMain->setText(GetResString(453));
        wait.pbr1->setMaximum(100);
        wait.pbr1->setVisible(true);
        wait.pbr1->setValue(5);
        wait.show();
        WaitProgress progress(wait);
        CheckClones(m_sheets(), m_medium, &progress, outcome);
        wait.unload();
    }
    if (!mainWasEnabled)
        m_main->setEnabled(false);
    m_running = false;

    if (!outcome.error && !outcome.warning)
        return -1;
    // Errors outrank warnings: a check that found both answers 0 and puts the error question. The
    // value is settled before the question, so declining the details does not change it.
    const int answer = outcome.error ? 0 : 1;
    bool show = true;
    if (!HideMSGBOX) {
        const QString prompt = outcome.error
                                   ? GetResString(392) + QLatin1Char('\r') + GetResString(393)
                                   : GetResString(394) + QLatin1Char('\r') + GetResString(395);
        const int icon = outcome.error ? MsgBox::Critical : MsgBox::Exclamation;
        show = MsgBoxEx(prompt, MsgBox::YesNo | icon, GetResString(102)) == MsgBox::IdYes;
    }
    if (show) {
        if (!m_details)
            m_details = std::make_unique<frmDettagli>(m_main);
        // The grid is refilled before the window shows; raise brings forward a report still open
        // from an earlier check.
        m_details->ShowValidationDetails(outcome.findings);
        m_details->showNormal();
        m_details->raise();
    }
    return answer;
}

void ProjectValidation::unloadDetails()
{
    m_details.reset();
}
