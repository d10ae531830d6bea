/*
 * Runs the validation from the main window: by the validate tool, by the start of monitoring and
 * under a wait window that is already open. SetUp places two loads that differ in their password,
 * which is the conflict the first two tests rely on. Questions are read from shown and the report
 * through report(), which must be asked again after each run because a run can close the old
 * window.
 */
#include "tests/shell/SheetCommandFixture.h"

#include "app/AppState.h"
#include "app/Texts.h"
#include "app/frmWait.h"
#include "buslink/ImpiantoZBL20.h"
#include "platform/MsgBoxEx.h"
#include "shell/ShellRunHost.h"
#include "shell/ValidationPart.h"
#include "validation/ProjectValidation.h"
#include "validation/frmDettagli.h"
#include "widgets/devices/ElettroDLNK.h"

#include <QCoreApplication>
#include <QTableWidget>

namespace {

// Does nothing unless the variable names a folder. The folder has to exist already, as saving a
// pixmap creates none.
void keepShot(QWidget& w, const char* name)
{
    const QByteArray dir = qgetenv("CUSTOVAR_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    w.show();
    QCoreApplication::processEvents();
    w.grab().save(QString::fromLocal8Bit(dir) + "/" + name);
}

} // namespace

class ShellCheck : public SheetCommandTest
{
protected:
    void SetUp() override
    {
        SheetCommandTest::SetUp();
        // Two loads of one address and gateway, the second on another password.
        for (int i = 1; i <= 2; ++i) {
            auto* load = new ElettroDLNK;
            load->setServerIp(QStringLiteral("10.0.0.1"));
            // The first load has no password and the second has one; this difference is the single
            // finding of the first test.
            load->setPwdOpen(i == 1 ? QString() : QStringLiteral("12345"));
            loads.append(load);
            ASSERT_TRUE(sheet->LoadWidget(QStringLiteral("ElettroDLNK"), i, load));
        }
    }
    // Null has two meanings here: no report is open, or the validation of the main window is not a
    // ValidationPart.
    frmDettagli* report() const
    {
        auto* part = dynamic_cast<ValidationPart*>(&main->validation());
        return part ? part->check().details() : nullptr;
    }
    QList<ElettroDLNK*> loads;
};

TEST_F(ShellCheck, TheValidateToolOpensTheReportOfTheSheetsWidgets)
{
    main->runTool("validate");
    // The tool asks nothing first, it opens the report at once.
    EXPECT_TRUE(shown.isEmpty());
    ASSERT_NE(report(), nullptr);
    ASSERT_EQ(report()->flex->rowCount(), 1);
    EXPECT_EQ(report()->flex->item(0, 6)->text(), "Password:********");
    // No cell tells the password, and the description shows whole.
    QTableWidget* flex = report()->flex;
    // Looks through all columns, since the password could also slip into a cell other than the
    // error text.
    for (int c = 0; c < flex->columnCount(); ++c)
        EXPECT_FALSE(flex->item(0, c)->text().contains("12345")) << c;
    const QString description = flex->item(0, 5)->text();
    EXPECT_EQ(description, GetResString(455));
    EXPECT_GE(flex->columnWidth(5), flex->fontMetrics().horizontalAdvance(description));
    keepShot(*report(), "validation-report.png");
    // While the finding stands the first load's IsMasterAllarm reads -1; after the run without
    // findings below, the second load's reads 1.
    EXPECT_EQ(loads[0]->IsMasterAllarm, -1);

    // Mended, the next check finds nothing and closes the old report.
    loads[1]->setPwdOpen(QString());
    main->runTool("validate");
    // The first run showed no message, so this one belongs to the second.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].prompt, GetResString(396));
    EXPECT_EQ(report(), nullptr);
    EXPECT_EQ(loads[1]->IsMasterAllarm, 1);
}

TEST_F(ShellCheck, ErrorsAbandonTheStartOfMonitoring)
{
    gl().glCommEnabled = true;
    main->ImpiantoZBL201->setTipoMedia(2);
    // Yes is given to each question, so the error question opens the report.
    answer = MsgBox::IdYes;
    // ADD_FAILURE records the failure and carries on, so the hook still has to return an answer.
    ShellRunHost::setLeaveAnswerHook([](bool) {
        ADD_FAILURE() << "asked how to leave a monitoring that never began";
        return 1;
    });
    main->runTool("btRun");
    // The hook is static and would otherwise stay in place for the tests that follow.
    ShellRunHost::setLeaveAnswerHook({});
    QStringList prompts;
    for (const auto& s : shown)
        prompts << s.prompt;
    EXPECT_TRUE(prompts.contains(GetResString(392) + '\r' + GetResString(393)))
        << prompts.join(" / ").toStdString();
    EXPECT_FALSE(gl().glRunMode);
    EXPECT_NE(report(), nullptr) << "the report the operator asked for stays open";
    EXPECT_TRUE(main->isEnabled());
}

TEST_F(ShellCheck, UnderAnotherWaitWindowTheMainWindowStaysDisabled)
{
    // Has to be open before the check runs: a check that simply enabled the main window at its end
    // would fail the next expectation.
    frmWait outer(main.get()); // as the start of monitoring shows it
    main->validation().ValidateClone(true);
    EXPECT_FALSE(main->isEnabled());
    outer.unload();
    EXPECT_TRUE(main->isEnabled());
}
