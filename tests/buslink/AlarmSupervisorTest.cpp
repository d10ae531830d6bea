// Alarm supervision: the alarm timer's ticks are run one by one.
#include "buslink/AlarmSupervisor.h"
#include "app/AppState.h"
#include "app/Texts.h"
#include "buslink/Evantor.h"
#include "buslink/EventLogDb.h"
#include "buslink/Recolta.h"
#include "buslink/RunMode.h"
#include "platform/MsgBoxEx.h"
#include "platform/SMButton.h"
#include "tests/buslink/RunModeFakes.h"
#include "tests/common/TestEnv.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <gtest/gtest.h>

namespace {

// Joins a supervisor, a real event log and fake sheets. Signals emitted by the log change the
// alarm state in AppState, and tick() lets the supervisor act on it; sounds are only noted in a
// list.
class Alarms : public TestHome
{
protected:
    void SetUp() override
    {
        TestHome::SetUp();
        startProgramCore();
        // Each text id gives a different text, so a message can be checked by its id.
        setTextLookup([](int id) { return QStringLiteral("text %1").arg(id); });
        sheets.addSheet(1, "shown");
        sheets.addSheet(2, "not shown");
        supervisor = std::make_unique<AlarmSupervisor>(sheets);
        supervisor->setAlarmIcon(&icon);
        supervisor->setSoundPlayer([this](const QString& f) { sounds << f; });
        log = std::make_shared<Recolta>();
        ASSERT_TRUE(log->Init("{P1}", "p", "ENG", EventLogDb::path()));
        // Makes the log's signal update the shared alarm state, as the tests rely on when they
        // emit it by hand.
        QObject::connect(log.get(), &Recolta::ChangeNumAllarm, log.get(), &AlarmCountChanged);
        gl().glMyLog = log;
        gl().glRunMode = true;
        gl().glBeepOnAlarm = 1;
    }
    void TearDown() override
    {
        // The supervisor goes first, while the sheets, the icon and AppState it works with still
        // exist. Deferred deletions are then carried out here, so that none runs during a later
        // test.
        supervisor.reset();
        log.reset();
        AppState::reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setTextLookup({});
        TestHome::TearDown();
    }
    // Calls the timer's handler directly, so no test has to wait for the 1500 ms interval.
    void tick() { supervisor->tmrALL_Timer(); }
    // An alarm that opened and closed, never acknowledged: pending only.
    void pendingAlarm()
    {
        EventRecord r;
        r.When = QDateTime::currentDateTime();
        r.EventId = "{A}";
        r.Action = 1;
        ASSERT_TRUE(log->WriteEvent(r));
        // The same record again, now with action 2: the shared EventId makes it the end of the
        // alarm opened above.
        r.Action = 2;
        ASSERT_TRUE(log->WriteEvent(r));
    }
    static QPixmap picture(Qt::GlobalColor c)
    {
        QPixmap p(8, 8);
        p.fill(c);
        return p;
    }

    // The sheets and the icon stand before the supervisor that refers to them, so they are
    // destroyed after it.
    FakeSheets sheets;
    QLabel icon;
    std::unique_ptr<AlarmSupervisor> supervisor;
    std::shared_ptr<Recolta> log;
    QStringList sounds;
};

} // namespace

TEST_F(Alarms, ActiveAlarmBlinksFlashesAndSoundsUntilSilenced)
{
    FakeDevice& unit = sheets.add(1, "CentraleAILNK");
    unit.IsAllarmed = true;
    FakeDevice& away = sheets.add(2, "CentraleAILNK");
    away.IsAllarmed = true;
    FakeDevice& calm = sheets.add(2, "CentraleAILNK");
    // The 0 as last argument marks the device that must not flash, even though it is in alarm.
    FakeDevice& templ = sheets.add(2, "CentraleAILNK", 0);
    templ.IsAllarmed = true;
    ASSERT_TRUE(RunLVQUERY());
    Evantor* viewer = gl().glMyQryLog.get();

    // The first value tells a new alarm (1) from another change (2), the second is the number of
    // alarms. An active alarm is held as -1, not 1.
    emit log->ChangeNumAllarm(1, 1);
    EXPECT_EQ(gl().glAlarmActive, -1);
    tick();
    EXPECT_TRUE(supervisor->alarmIconShown());
    EXPECT_FALSE(icon.isHidden());
    tick();
    EXPECT_FALSE(supervisor->alarmIconShown());
    EXPECT_TRUE(icon.isHidden());
    // Every unit in alarm, on every sheet, in step with the icon.
    EXPECT_EQ(unit.calls, (QStringList{"Flash(1)", "Flash(0)"}));
    EXPECT_EQ(away.calls, unit.calls);
    EXPECT_TRUE(calm.calls.isEmpty());
    EXPECT_TRUE(templ.calls.isEmpty());
    EXPECT_EQ(sounds, (QStringList{"", ""})); // the system beep on each tick

    // The viewer's silencing stops the sound; the blinking goes on.
    emit viewer->ACTStopAllarm();
    tick();
    EXPECT_TRUE(supervisor->alarmIconShown());
    EXPECT_EQ(sounds.size(), 2);
    // A count change without a new alarm changes nothing.
    emit viewer->ACTChangeNumAllarm(2, 3);
    EXPECT_EQ(gl().glAlarmActive, -1);
    EXPECT_TRUE(gl().glAlarmSilenced);
    // A new alarm brings the sound back, with the program's sound file.
    gl().glAlarmWav = "/tmp/alarm.wav";
    emit log->ChangeNumAllarm(1, 2);
    tick();
    EXPECT_EQ(sounds.last(), "/tmp/alarm.wav");
    // Without sound on alarm in the project, nothing sounds.
    gl().glBeepOnAlarm = 0;
    tick();
    EXPECT_EQ(sounds.size(), 3);

    // The last alarm gone: no more blinking, the icon hidden.
    emit log->ChangeNumAllarm(2, 0);
    EXPECT_EQ(gl().glAlarmActive, 0);
    EXPECT_TRUE(gl().glAlarmSilenced);
    tick();
    tick();
    EXPECT_FALSE(supervisor->alarmIconShown());
    // One call for each of the five ticks made during the alarm; the two ticks after its end add
    // none.
    EXPECT_EQ(unit.calls.size(), 5);
}

TEST_F(Alarms, PendingAlarmsShowTheIconSteadilyInBuildingProjectsOnly)
{
    pendingAlarm();
    gl().glAlarmActive = 0;
    // Type 1 comes first, so with type 0 the icon is already showing and the tick has to hide it.
    // Two ticks for each type tell a steady icon from a blinking one.
    for (int type : {1, 0}) {
        gl().glProjectType = type;
        tick();
        EXPECT_EQ(supervisor->alarmIconShown(), type == 1);
        tick();
        EXPECT_EQ(supervisor->alarmIconShown(), type == 1);
    }
    // Sound on alarm is on in the fixture, so the silence comes from the alarm being only pending.
    EXPECT_TRUE(sounds.isEmpty());
}

TEST_F(Alarms, DesignModeOrNoLogServerOnlyHidesTheIcon)
{
    // An active alarm is set on purpose: without the two conditions tested here the ticks would
    // blink and sound.
    gl().glAlarmActive = -1;
    // The first pass is design mode with a log server, the second run mode without one.
    for (bool run : {false, true}) {
        gl().glRunMode = run;
        if (run)
            gl().glMyLog.reset();
        // Shown again before each tick, so that finding it hidden is the tick's doing.
        icon.show();
        tick();
        EXPECT_TRUE(icon.isHidden());
        EXPECT_TRUE(sounds.isEmpty());
        EXPECT_TRUE(supervisor->tmrALL().isActive());
        EXPECT_EQ(supervisor->tmrALL().interval(), 1500);
    }
    // A log server that was never there is no lost one, and no message appears.
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(Alarms, LostLogServerReportedOnceAndTheMonitoringGoesOn)
{
    SMButton button;
    // Copies of a QPixmap share their cacheKey, so comparing keys tells which of the three
    // pictures the button holds.
    const QPixmap normal = picture(Qt::green), disabled = picture(Qt::gray),
                  pressed = picture(Qt::blue);
    button.setPicture(normal);
    button.setDisabledPicture(disabled);
    button.setDownPicture(pressed);
    supervisor->setStateButton(&button);
    // While this is set, each tick swaps the normal and the disabled picture; after two ticks both
    // are back in place.
    gl().glGatewaysUpdating = true;
    tick();
    EXPECT_EQ(button.picture().cacheKey(), disabled.cacheKey());
    EXPECT_EQ(button.disabledPicture().cacheKey(), normal.cacheKey());
    tick();
    EXPECT_EQ(button.picture().cacheKey(), normal.cacheKey());

    log->Close(); // the log server stops answering
    gl().glAlarmActive = -1;
    tick();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].prompt, GetResString(444));
    EXPECT_EQ(shown[0].style, MsgBox::Critical);
    EXPECT_EQ(shown[0].title, GetResString(102));
    // The tick drops the program's reference to the log, so later ticks take the path without a
    // server and the message is not repeated. The fixture's own pointer still keeps the object
    // alive.
    EXPECT_FALSE(gl().glMyLog);
    EXPECT_TRUE(gl().glRunMode);
    // glGatewaysUpdating is still true here, so a picture that stays the same shows that the lost
    // server has stopped the blinking.
    const qint64 after = button.picture().cacheKey();
    for (int i = 0; i < 3; ++i) {
        tick();
        EXPECT_FALSE(supervisor->alarmIconShown());
        EXPECT_EQ(button.picture().cacheKey(), after); // no more blinking
    }
    EXPECT_EQ(shown.size(), 1);
}

TEST_F(Alarms, GatewayStateButtonSettlesOnThePressedPicture)
{
    SMButton button;
    const QPixmap pressed = picture(Qt::blue);
    button.setPicture(picture(Qt::green));
    button.setDownPicture(pressed);
    supervisor->setStateButton(&button);
    // With no update under way one tick is enough to show the pressed picture.
    gl().glGatewaysUpdating = false;
    tick();
    EXPECT_EQ(button.picture().cacheKey(), pressed.cacheKey());
}

TEST_F(Alarms, AlarmListStartsTheViewerWhenItIsMissingOrLost)
{
    EXPECT_FALSE(gl().glMyQryLog);
    AlarmSupervisor::LoadAllarmi();
    ASSERT_TRUE(gl().glMyQryLog);
    EXPECT_TRUE(gl().glMyQryLog->isVisible());

    // A viewer that no longer answers is replaced.
    auto lost = std::make_shared<Evantor>();
    gl().glMyQryLog = lost;
    AlarmSupervisor::LoadAllarmi();
    ASSERT_TRUE(gl().glMyQryLog);
    EXPECT_NE(gl().glMyQryLog, lost);
    EXPECT_TRUE(gl().glMyQryLog->isVisible());
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(Alarms, TheAlarmSoundPlaysToItsEndWithoutTheTickWaiting)
{
    // A desktop sound player that notes each start and plays until told to stop.
    const QString bin = path("bin");
    const QString player = writeFile("bin/paplay", "#!/bin/sh\n"
                                                   "d=$(dirname \"$0\")\n"
                                                   "echo \"$1\" >> \"$d/starts\"\n"
                                                   "while [ ! -e \"$d/stop\" ]; do sleep 0.02; done\n");
    // Without the right to execute, the script would not be taken as a program.
    QFile::setPermissions(player, QFile::permissions(player) | QFileDevice::ExeOwner);
    const QByteArray oldPath = qgetenv("PATH");
    // Put in front, so that this script is found before a player installed on the machine; the
    // rest of the path stays, since the script needs dirname and sleep.
    qputenv("PATH", QFile::encodeName(bin) + ':' + oldPath);
    // The path is changed only while the supervisor is built, so the player has to be chosen there
    // and not at the first sound.
    supervisor = std::make_unique<AlarmSupervisor>(sheets); // with its own player
    qputenv("PATH", oldPath);
    gl().glAlarmWav = writeFile("alarm.wav", "RIFF");
    const auto starts = [&] {
        return QString::fromUtf8(readFile(bin + "/starts")).split('\n', Qt::SkipEmptyParts);
    };

    emit log->ChangeNumAllarm(1, 1);
    tick();
    // The player runs as a child object of the supervisor, which is how the test reaches it and
    // why it ends with its owner.
    auto* sound = supervisor->findChild<QProcess*>();
    ASSERT_NE(sound, nullptr);
    ASSERT_TRUE(sound->waitForStarted());
    // A started process has not necessarily run its first lines yet, so the test waits for the
    // note in the file.
    ASSERT_TRUE(QTest::qWaitFor([&] { return starts().size() == 1; }));
    EXPECT_EQ(starts(), QStringList{gl().glAlarmWav});
    const qint64 pid = sound->processId();
    // Ticks while it plays leave it playing: not cut, not waited for.
    for (int i = 0; i < 3; ++i) {
        tick();
        EXPECT_EQ(sound->state(), QProcess::Running);
        // The same process id shows that the sound was neither stopped nor started anew.
        EXPECT_EQ(sound->processId(), pid);
    }
    EXPECT_EQ(starts().size(), 1);

    // Once it has ended, the next tick sounds the alarm again.
    writeFile("bin/stop", "");
    ASSERT_TRUE(QTest::qWaitFor([&] { return sound->state() == QProcess::NotRunning; }));
    // Left in place, this file would end the next run of the script at once.
    QFile::remove(bin + "/stop");
    tick();
    ASSERT_TRUE(sound->waitForStarted());
    ASSERT_TRUE(QTest::qWaitFor([&] { return starts().size() == 2; }));

    // The supervisor's end ends the sound; no process is left behind.
    const qint64 last = sound->processId();
    supervisor.reset();
    // Signal 0 sends nothing and only asks whether the process exists. ESRCH means that it is gone
    // and has been waited for, as an ended process nobody has collected would still be found.
    EXPECT_EQ(::kill(pid_t(last), 0), -1);
    EXPECT_EQ(errno, ESRCH);
}
