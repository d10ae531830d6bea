// The project check's report as a user meets it under a window manager: a
// run start that the check stops leaves the report where the user can read
// and click it, in front of the main window that the closing questions hand
// the keyboard back to.
#include "tests/shell/ShellFixture.h"
#include "tests/shell/UserSession.h"

#include "tests/common/UserMouse.h"

#include "app/AppState.h"
#include "platform/MsgBoxEx.h"
#include "shell/ShellRunHost.h"
#include "shell/ValidationPart.h"
#include "validation/ProjectValidation.h"
#include "validation/frmDettagli.h"

namespace {

class CheckReport : public UserSession
{
protected:
    void SetUp() override
    {
        if (!windowSystemStacks())
            GTEST_SKIP() << "needs a window system that stacks its windows (xcb under Xvfb)";
        UserSession::SetUp();
    }
};

} // namespace

TEST_F(CheckReport, TheReportOfAStartTheCheckStopsStaysInFrontOfTheMainWindow)
{
    startWithNewProject();
    if (HasFatalFailure())
        return;
    // A light without its light point is an error of the check.
    ASSERT_TRUE(place("BandProgettazione", "btAttuatoreZBL", {200, 200}));
    answer = MsgBox::IdYes; // the start confirmed, and the details asked for
    click("BandInterazione", "btRun");
    ASSERT_FALSE(gl().glRunMode);
    auto* check = dynamic_cast<ValidationPart*>(&main->validation());
    ASSERT_TRUE(check);
    frmDettagli* report = check->check().details();
    ASSERT_TRUE(report && report->isVisible());
    // As the last question closes, the window system gives the main window
    // the keyboard back, and raises it.
    main->activateWindow();
    main->raise();
    QTest::qWait(500);
    EXPECT_TRUE(userPointOf(report)) << "the report lies behind the main window";
}
