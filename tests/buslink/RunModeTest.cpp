// Run start and run stop: order of the steps and of the bus link's events.
#include "buslink/RunMode.h"
#include "app/Texts.h"
#include "buslink/Evantor.h"
#include "buslink/EventLogDb.h"
#include "buslink/Pelidisc.h"
#include "buslink/Recolta.h"
#include "tests/buslink/BusFixture.h"

#include <gtest/gtest.h>

namespace {

// Stands for the main window: records every hook it is asked for.
struct RecordingHost : RunModeHost
{
    explicit RecordingHost(QStringList& log) : log(log) {}
    bool automaticStart() const override { return automatic; }
    // An empty mediumFindings means the check passed; any other text comes back in msg and makes
    // the check fail.
    bool ValidatePrjZBL(QString& msg) override
    {
        log << "ValidatePrjZBL";
        msg = mediumFindings;
        return mediumFindings.isEmpty();
    }
    void lockShellForRun() override { log << "lock"; }
    void showWait(const QString&, const QString&) override { log << "wait"; }
    void hideWait() override { log << "unwait"; }
    bool BuildServerZBL() override
    {
        log << "BuildServerZBL";
        // The collection runs even when buildOk is false, so a test can fill the registry and
        // still report a failed build.
        if (build)
            build();
        return buildOk;
    }
    int ValidateClone(bool) override
    {
        log << "ValidateClone";
        return cloneCheck;
    }
    void unloadValidationDetails() override { log << "unloadDetails"; }
    QString projectId() const override { return "{P1}"; }
    void armStateUpdate(int ms) override { log << QStringLiteral("arm %1").arg(ms); }
    void showRunWindows() override { log << "runWindows"; }
    void setRunButtons(bool monitoring) override
    {
        log << QStringLiteral("buttons %1").arg(monitoring);
    }
    void dispatchTool(const QString& tool) override { log << tool; }
    void dispatchStop(StopCause cause) override
    {
        log << "btStop";
        // The stop command, as the main window's dispatcher runs it.
        if (dispatchRuns) {
            // StopRunMode takes both flags as variables, not literals. With both false it is free
            // to ask its questions, and its steps land in the log right after "btStop", while
            // StartRunMode is still running.
            bool pause = false, noCancel = false;
            StopRunMode(pause, noCancel, cause);
        }
    }
    int askLeaveMonitoring(bool noCancel) override
    {
        log << QStringLiteral("leave %1").arg(noCancel);
        return leaveAnswer;
    }
    bool hasDesignPassword() const override { return designPassword; }
    int askDesignPassword() override
    {
        log << "password";
        return passwordAnswer;
    }
    void relockShell() override { log << "relock"; }
    void unloadRunWindows(bool back) override { log << QStringLiteral("unload %1").arg(back); }
    void unlockShellAfterRun(bool onlyStop) override
    {
        log << QStringLiteral("unlock %1").arg(onlyStop);
    }

    // A reference to the fixture's step list, not a copy: host steps and link events share one
    // list, which is what makes their relative order testable.
    QStringList& log;
    // When true, the start skips ValidatePrjZBL and the confirmation; a project check with
    // warnings still asks text 313.
    bool automatic = false;
    QString mediumFindings;
    std::function<void()> build;
    bool buildOk = true;
    // Result of the project check: -1 lets the start go on, 0 ends it, and 1 leaves the decision
    // to the answer to text 313.
    int cloneCheck = -1;
    // 0 stays in the monitoring, 1 stops it and returns to design, 2 suspends it with the shell
    // locked.
    int leaveAnswer = 1;
    bool designPassword = false;
    // 1 is the right password, 0 a wrong one, which shows text 320, and -1 a request that was not
    // confirmed, which shows no text.
    int passwordAnswer = 1;
    // When false, "btStop" is only recorded. When true, the stop really runs, as the tests of
    // abandoned starts need in order to see how the shell is left.
    bool dispatchRuns = false;
};

class RunMode : public BusFixture
{
protected:
    void SetUp() override
    {
        BusFixture::SetUp();
        host = std::make_unique<RecordingHost>(steps);
        // Only a raw pointer is handed over; the fixture keeps ownership, so TearDown withdraws
        // the pointer before it destroys the host.
        setRunModeHost(host.get());
        // The link's events go into the same list as the host's steps.
        QObject::connect(zbl, &ClassZBL::Online,
                         [this](bool s) { steps << QStringLiteral("Online %1").arg(s); });
        QObject::connect(zbl, &ClassZBL::UpdWSStato,
                         [this](int sys, const QString& h, const QString&, int st) {
                             steps << QStringLiteral("UpdWSStato %1 %2 %3").arg(sys).arg(h).arg(st);
                         });
        // Default collection of two gateways. It runs again on each start that reaches
        // BuildServerZBL, so the old entries are deleted before the two are put in.
        host->build = [this] {
            plant->DeleteServer();
            put("10.0.0.1", "20000", "1");
            put("10.0.0.2", "20000", "2");
        };
        answer = MsgBox::IdYes;
    }
    void TearDown() override
    {
        setRunModeHost(nullptr);
        host.reset();
        BusFixture::TearDown();
    }
    QStringList texts() const
    {
        QStringList out;
        for (const auto& s : shown)
            out << s.prompt;
        return out;
    }

    // Declared before host, so it is destroyed after it; the host holds a reference to this list.
    QStringList steps;
    std::unique_ptr<RecordingHost> host;
};

} // namespace

TEST_F(RunMode, StartAnnouncesEveryGatewayOfflineBeforeOnline)
{
    StartRunMode();
    // With cloneCheck at -1 the start asks no further question. Both gateways are reported with
    // state 0 between "Online 0" and "Online 1", and the state update is armed only after the link
    // is online. The wait window stays up until the run windows are shown.
    EXPECT_EQ(steps,
              (QStringList{"ValidatePrjZBL", "lock", "wait", "BuildServerZBL", "ValidateClone",
                           "unloadDetails", "Online 0", "UpdWSStato 0 10.0.0.1 0", "UpdWSStato 0 10.0.0.2 0",
                           "Online 1", "arm 50", "runWindows", "unwait", "buttons 1", "btHome"}));
    EXPECT_EQ(texts(), QStringList{GetResString(310)});
    EXPECT_TRUE(gl().glRunMode);
    EXPECT_TRUE(zbl->isServiceActive());
    ASSERT_EQ(fakes->all().size(), 2);
    EXPECT_EQ(fakes->all()[0]->starts, 1);
    // No reply has been handled yet: the update is still pending for each gateway, its model is
    // unknown (-1) and its update step is 0.
    for (auto& w : registry()) {
        EXPECT_TRUE(w->FORCE_UPD);
        EXPECT_EQ(w->Tipo, -1);
        EXPECT_EQ(w->StepUPDInprocess, 0);
    }
    // The logging programs run for the monitoring.
    ASSERT_TRUE(gl().glMyLog);
    EXPECT_TRUE(gl().glMyLog->isReady());
    EXPECT_TRUE(gl().glMyQryLog);
    EXPECT_TRUE(gl().myPelidisc);

    // Emptied here so that the next comparison holds the steps of the stop alone.
    steps.clear();
    bool pause = false, noCancel = false;
    EXPECT_TRUE(StopRunMode(pause, noCancel));
    // The host answers 1, back to design: the link goes offline before the windows are unloaded,
    // and the shell is fully unlocked ("unlock 0").
    EXPECT_EQ(steps, (QStringList{"leave 0", "Online 0", "unload 1", "unlock 0", "buttons 0"}));
    EXPECT_FALSE(gl().glRunMode);
    EXPECT_FALSE(zbl->isServiceActive());
    EXPECT_EQ(zbl->server()->instanceCount(), 0);
    EXPECT_FALSE(gl().glMyLog);
    EXPECT_FALSE(gl().myPelidisc);
    EXPECT_TRUE(gl().glDesignMode);
    EXPECT_TRUE(gl().glBackToDesign);
    EXPECT_TRUE(gl().glDesignActive);
    int q = 1;
    // The address belongs to a gateway of the run just ended; once the service is stopped, a
    // command to it is refused with -100.
    EXPECT_EQ(zbl->SendOpenCmd("10.0.0.1", "20000", "1", "*1*1*11##", q), -100);
}

TEST_F(RunMode, AutomaticStartAsksNothingAndActiveAlarmsCarryOver)
{
    // An alarm left open by an earlier monitoring of this project.
    {
        // The project id and database path must match those of the coming run, or the start would
        // not find this event. The inner scope destroys the earlier log object before the start
        // opens the same database.
        Recolta earlier;
        ASSERT_TRUE(earlier.Init("{P1}", "p", "ENG", EventLogDb::path()));
        EventRecord r;
        r.When = QDateTime::currentDateTime();
        r.Action = 1;
        r.EventId = "{A}";
        ASSERT_TRUE(earlier.WriteEvent(r));
    }
    host->automatic = true;
    gl().glAlarmSilenced = true;
    StartRunMode();
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_FALSE(steps.contains("ValidatePrjZBL"));
    EXPECT_TRUE(gl().glRunMode);
    EXPECT_EQ(gl().glAlarmActive, -1);
    // Set to true above: a new start clears the silencing even though it takes over an alarm that
    // is still active.
    EXPECT_FALSE(gl().glAlarmSilenced);
}

TEST_F(RunMode, StartAbandonedOrFailed)
{
    struct Case
    {
        const char* name;
        QString findings;
        // Which of the two texts is asked depends on findings; No to either ends the start before
        // the shell is locked.
        int answerTo309or310;
        int cloneCheck;
        bool buildOk;
        QStringList tail; // steps from the first difference on
        bool shows314;
    } cases[] = {
        {"310 answered No", {}, MsgBox::IdNo, -1, true, {"ValidatePrjZBL"}, false},
        {"medium findings, No", "Lamp 1", MsgBox::IdNo, -1, true, {"ValidatePrjZBL"}, false},
        {"project check errors",
         {},
         MsgBox::IdYes,
         0,
         true,
         {"ValidatePrjZBL", "lock", "wait", "BuildServerZBL", "ValidateClone", "unwait",
          "buttons 1", "Online 0", "btStop", "Online 0", "unload 1", "unlock 0", "buttons 0"},
         false},
        {"gateway collection fails",
         {},
         MsgBox::IdYes,
         -1,
         false,
         {"ValidatePrjZBL", "lock", "wait", "BuildServerZBL", "unwait", "buttons 1", "Online 0",
          "btStop", "Online 0", "unload 1", "unlock 0", "buttons 0"},
         true},
    };
    // The stop command back to design asks neither how to leave a
    // monitoring that never began nor the design password.
    host->dispatchRuns = true;
    host->designPassword = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        steps.clear();
        shown.clear();
        host->mediumFindings = c.findings;
        host->cloneCheck = c.cloneCheck;
        host->buildOk = c.buildOk;
        answer = c.answerTo309or310;
        StartRunMode();
        // The list was emptied before the start, so this covers everything it did. In the last two
        // cases the first "Online 0" comes from the failing start itself and the second from the
        // stop that dispatchStop runs inside it.
        EXPECT_EQ(steps, c.tail);
        EXPECT_FALSE(gl().glRunMode);
        EXPECT_FALSE(zbl->isServiceActive());
        EXPECT_EQ(texts().contains(GetResString(314)), c.shows314);
    }
    // Warnings only: text 313 decides.
    steps.clear();
    shown.clear();
    host->mediumFindings.clear();
    host->buildOk = true;
    host->cloneCheck = 1;
    // One answer serves both questions here: Yes to the confirmation, then Yes to 313, which is
    // therefore the last text shown.
    answer = MsgBox::IdYes;
    StartRunMode();
    EXPECT_TRUE(gl().glRunMode);
    EXPECT_EQ(texts().last(), GetResString(313));
    EXPECT_TRUE(steps.contains("unloadDetails")) << "the start goes on: the report closes";
}

// A start that does not begin its monitoring, other than one the user gave
// in the design (the automatic start of a project with a design password, a
// start from a suspended monitoring), goes back to design only with the
// design password: without it the shell stays locked as a suspended
// monitoring leaves it, and its run starts again.
TEST_F(RunMode, AStartNotBegunOutsideTheDesignAsksTheDesignPassword)
{
    struct Way
    {
        const char* name;
        bool automatic;
        int cloneCheck;
        bool buildOk;
        bool cancelled; // Cancel in the wait window
    } ways[] = {
        {"automatic, project check errors", true, 0, true, false},
        {"automatic, warnings answered No", true, 1, true, false},
        {"automatic, gateway collection fails", true, -1, false, false},
        {"automatic, cancelled in the wait", true, -1, true, true},
        {"from a suspended monitoring, project check errors", false, 0, true, false},
    };
    // A copy of the fixture's collection, taken before host->build is replaced below; calling
    // host->build from inside its own replacement would recurse without end.
    const auto collect = host->build;
    host->dispatchRuns = true;
    host->designPassword = true;
    for (const Way& w : ways)
        for (const int password : {1, 0, -1}) {
            SCOPED_TRACE(QStringLiteral("%1, password answer %2").arg(w.name).arg(password).toStdString());
            host->automatic = w.automatic;
            host->cloneCheck = w.cloneCheck;
            host->buildOk = w.buildOk;
            host->build = [&] {
                collect();
                // Set during the collection, while the wait window is up, as a click on Cancel
                // would be. The other rows write false, which also clears what an earlier pass
                // left.
                gl().glCancel = w.cancelled;
            };
            host->passwordAnswer = password;
            gl().glDesignMode = w.automatic; // a suspended monitoring leaves it false
            answer = w.automatic ? MsgBox::IdNo : MsgBox::IdYes; // 313 No; 309, 310 Yes
            steps.clear();
            shown.clear();
            StartRunMode();
            // The steps before the stop differ from row to row, so only the part from "btStop" on
            // is compared.
            const qsizetype stop = steps.indexOf("btStop");
            ASSERT_GE(stop, 0) << steps.join(", ").toStdString();
            const QStringList back = {"btStop", "password", "Online 0", "unload 1", "unlock 0",
                                      "buttons 0"};
            // The same ending as a suspended monitoring. Answers 0 and -1 both lead here, and
            // neither logs "relock", unlike an unconfirmed password when a running monitoring is
            // stopped.
            const QStringList locked = {"btStop", "password", "Online 0", "unload 0", "unlock 1",
                                        "buttons 0"};
            EXPECT_EQ(steps.mid(stop), password == 1 ? back : locked);
            EXPECT_FALSE(gl().glRunMode);
            EXPECT_FALSE(zbl->isServiceActive());
            // Both directions are covered: automatic rows begin with true and must end false
            // without the password, while the suspended row begins with false and must end true
            // with it.
            EXPECT_EQ(gl().glDesignMode, password == 1);
            EXPECT_EQ(texts().contains(GetResString(320)), password == 0);
        }
    // Without a password there is nothing to guard: back to design.
    host->designPassword = false;
    host->automatic = false;
    host->cloneCheck = 0;
    // The loop's lambda refers to the loop variable, which no longer exists here, so it must be
    // replaced before the next start.
    host->build = collect;
    gl().glDesignMode = false;
    answer = MsgBox::IdYes;
    steps.clear();
    StartRunMode();
    EXPECT_EQ(steps.mid(steps.indexOf("btStop")),
              (QStringList{"btStop", "Online 0", "unload 1", "unlock 0", "buttons 0"}));
    EXPECT_TRUE(gl().glDesignMode);
}

TEST_F(RunMode, StopVariants)
{
    struct Case
    {
        const char* name;
        bool pause, noCancel, recording, designPassword;
        // Scripted answers of the host. They count only if the question is reached: "pause flag"
        // has leave 0 and still stops, because the pause skips that question, and "recording" is
        // turned down before anything is asked.
        int leave, password;
        bool stopped, designMode;
        QStringList steps;
    } cases[] = {
        {"cancel", false, false, false, false, 0, 1, false, false, {"leave 0"}},
        {"suspend",
         false,
         true,
         false,
         false,
         2,
         1,
         true,
         false,
         {"leave 1", "Online 0", "unload 0", "unlock 1", "buttons 0"}},
        {"pause flag",
         true,
         false,
         false,
         false,
         0,
         1,
         true,
         false,
         {"Online 0", "unload 0", "unlock 1", "buttons 0"}},
        {"recording", false, false, true, false, 1, 1, false, false, {}},
        {"wrong design password",
         false,
         false,
         false,
         true,
         1,
         0,
         false,
         false,
         {"leave 0", "password"}},
        {"password not confirmed",
         false,
         false,
         false,
         true,
         1,
         -1,
         false,
         false,
         {"leave 0", "password", "relock"}},
        {"right design password",
         false,
         false,
         false,
         true,
         1,
         1,
         true,
         true,
         {"leave 0", "password", "Online 0", "unload 1", "unlock 0", "buttons 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An automatic start needs no answers, so each case reaches a running monitoring the same
        // way.
        host->automatic = true;
        StartRunMode();
        ASSERT_TRUE(gl().glRunMode);
        steps.clear();
        shown.clear();
        gl().glRecordingBusy = c.recording;
        host->designPassword = c.designPassword;
        host->leaveAnswer = c.leave;
        host->passwordAnswer = c.password;
        // Preset to the opposite of the expected value, so the check after a completed stop passes
        // only if StopRunMode wrote the flag itself.
        gl().glDesignMode = !c.designMode;
        bool pause = c.pause, noCancel = c.noCancel;
        EXPECT_EQ(StopRunMode(pause, noCancel), c.stopped);
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(gl().glRunMode, !c.stopped);
        if (c.stopped) {
            EXPECT_EQ(gl().glDesignMode, c.designMode);
            EXPECT_EQ(gl().glBackToDesign, c.designMode);
            EXPECT_EQ(gl().glDesignActive, c.designMode);
        }
        EXPECT_EQ(texts().contains(GetResString(320)), c.password == 0 && c.designPassword);
        gl().glRecordingBusy = false;
        host->designPassword = false;
        // Some cases leave the monitoring running, and "cancel" would be answered 0 again. The
        // pause flag avoids the leave question, and the recording and password obstacles are
        // removed just above.
        pause = true;
        StopRunMode(pause, noCancel); // leave run mode for the next case
    }
}

TEST_F(RunMode, ViewerThatCannotStartSays319)
{
    // The data folder holds something that is no database where it should be.
    writeFile(EventLogDb::path().mid(root().size() + 1), QByteArray(4096, 'x'));
    // The file written above sits at the database's own path; root and its separator are cut off
    // because writeFile is given a path relative to root.
    EXPECT_FALSE(RunLVQUERY());
    EXPECT_FALSE(gl().glMyQryLog);
    ASSERT_EQ(shown.size(), 1);
    // Only the beginning is compared, since further text follows the line break after 319.
    EXPECT_TRUE(shown[0].prompt.startsWith(GetResString(319) + "\n"));
    EXPECT_EQ(shown[0].style, MsgBox::Critical);
}
