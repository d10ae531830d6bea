// The program's exit as a user meets it: the demo opened as the start opens
// a project named on the command line, maybe run and back to design, then
// File, Exit. What the program put in its temporary folder goes with it.
#include "tests/shell/DemoGateway.h"
#include "tests/shell/UserSession.h"

#include "app/Texts.h"
#include "shell/ShellRunHost.h"
#include "shell/StartProject.h"

namespace {

class ExitSession : public UserSession
{
protected:
    void TearDown() override
    {
        ShellRunHost::setLeaveAnswerHook({});
        UserSession::TearDown();
    }
    static QStringList filesIn(const QString& folder)
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                      QDir::NoDotAndDotDot);
    }
};

} // namespace

TEST_F(ExitSession, AnExitLeavesNothingInTheTemporaryFolder)
{
    const std::unique_ptr<GatewaySimulator> sim = demoGateway();
    ASSERT_TRUE(sim);
    const QString demo = writeDemo(sim->port());
    // Yes to each question (the run start, the exit) but the one to save
    // what the run may have left to save.
    MsgBox::setHook([this](const MsgBox::Request& r) {
        shown.append({r.prompt, r.style, r.title});
        return r.prompt == GetResString(435) ? int(MsgBox::IdNo) : int(MsgBox::IdYes);
    });
    for (const bool run : {false, true}) {
        SCOPED_TRACE(run ? "after a run" : "in design");
        if (run)
            restart();
        else
            start();
        StartProject::Open(*main, demo);
        ASSERT_EQ(gl().glProjectFile.toStdString(), demo.toStdString());
        const QString temp = gl().glTempFolder;
        ASSERT_FALSE(temp.isEmpty());
        // The open put the demo's pictures there for its widgets.
        EXPECT_FALSE(filesIn(temp).isEmpty());
        if (run) {
            click("BandInterazione", "btRun");
            ASSERT_TRUE(gl().glRunMode);
            ASSERT_TRUE(waitUntil([&] { return sim->monitorSessions() > 0; }, 5000));
            ShellRunHost::setLeaveAnswerHook([](bool) { return 1; }); // back to design
            click("BandInterazione", "btStop");
            ASSERT_TRUE(waitUntil([] { return !gl().glRunMode; }, 5000));
        }
        shown.clear();
        click("PopFile", "mnuEsci");
        ASSERT_FALSE(main->isVisible());
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_EQ(shown[0].prompt, GetResString(434));
        EXPECT_EQ(filesIn(temp).join(", ").toStdString(), "");
    }
}
