// The real main window in run mode on the demo project, talking to a
// simulated gateway through the real driver: the demo's amplifier and radio
// show the gateway's sound state, and the amplifier's clicks and held
// button and the radio's commands change it. With CUSTOVAR_SCREENSHOT_DIR
// set (run under xvfb-run with QT_QPA_PLATFORM=xcb) the ground floor in run
// mode is kept there.
#include "tests/shell/ShellFixture.h"

#include "app/AppState.h"
#include "buslink/ClassZBL.h"
#include "buslink/frmServer.h"
#include "page/SheetControl.h"
#include "page/frmWork.h"
#include "platform/MsgBoxEx.h"
#include "platform/SMButton.h"
#include "shell/ShellRunHost.h"
#include "tests/widgets/QtPrinters.h"
#include "tools/gatewaysim/GatewaySimulator.h"
#include "widgets/sound/Ampli.h"
#include "widgets/sound/Sorgente.h"

#include <QDir>
#include <QProgressBar>
#include <QTest>
#include <QTimer>

namespace {

using SoundDemoRun = ShellTest;

} // namespace

TEST_F(SoundDemoRun, TheDemosAmplifierAndRadioShowAndChangeTheGatewaysSound)
{
    GatewaySimOptions o;
    o.password = "12345";
    GatewaySimulator sim(o);
    ASSERT_TRUE(sim.listen());
    GatewayState& gw = sim.state();
    gw.amplifiers["11"].on = true;
    gw.amplifiers["11"].volume = 14;
    gw.activeSource = 1;
    gw.sources[1].station = 2;
    gw.sources[1].frequency = 95200;
    openDemoAndRun(sim.port());
    if (HasFatalFailure())
        return;
    Ampli* amp = widgetOf<Ampli>(1, "AmpliW", 1);
    Sorgente* radio = widgetOf<Sorgente>(1, "SorgenteW", 1);
    ASSERT_TRUE(amp && radio);

    // The state update shows what the gateway holds.
    ASSERT_TRUE(waitUntil(
        [&] {
            return amp->Status() == 1 && amp->volume() == 14 && radio->Status() == 1 &&
                   radio->Channel() == 2 && radio->Freq() == 95.2 && radio->RDS_TEXT() == "CLASSIC";
        },
        20000))
        << amp->Status() << " " << amp->volume() << " " << radio->Status() << " "
        << radio->Channel() << " " << radio->Freq() << " " << radio->RDS_TEXT().toStdString();
    EXPECT_EQ(amp->volumeBar()->value(), 14);
    EXPECT_EQ(radio->NumSourceActive(), 1);
    EXPECT_FALSE(radio->Disabled()) << "the first source of its channel";
    EXPECT_TRUE(sim.receivedCommands().contains("*#16*11*5##")) << "each amplifier is asked";
    EXPECT_TRUE(sim.receivedCommands().contains("*#16*101*7##"));

    // A click on the picture switches the amplifier off, and on again.
    QTest::mouseClick(amp, Qt::LeftButton, {}, QPoint(amp->width() / 2, amp->height() / 3));
    ASSERT_TRUE(waitUntil([&] { return amp->Status() == 0; }, 5000));
    EXPECT_FALSE(gw.amplifiers["11"].on);
    QTest::mouseClick(amp, Qt::LeftButton, {}, QPoint(amp->width() / 2, amp->height() / 3));
    ASSERT_TRUE(waitUntil([&] { return amp->Status() == 1; }, 5000));
    EXPECT_TRUE(gw.amplifiers["11"].on);

    // Held, the volume-up button goes on step by step as the gateway reports.
    SMButton* plus = amp->plusButton();
    QTest::mousePress(plus, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(waitUntil([&] { return amp->volume() == 15; }, 5000));
    EXPECT_EQ(gw.amplifiers["11"].volume, 15);
    ASSERT_TRUE(waitUntil([&] { return amp->volume() >= 17; }, 8000)) << amp->volume();
    QTest::mouseRelease(plus, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::qWait(700);
    const double held = amp->volume();
    QTest::qWait(700);
    EXPECT_EQ(amp->volume(), held) << "released: no further step";
    EXPECT_EQ(gw.amplifiers["11"].volume, int(held));
    QTest::mouseClick(amp->minusButton(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(waitUntil([&] { return amp->volume() == held - 1; }, 5000));

    // The sound console's calls on the radio: a tuner step and the next station.
    radio->ScanFreq(1, 1);
    EXPECT_DOUBLE_EQ(radio->Freq(), 95.25) << "stepped at once";
    ASSERT_TRUE(waitUntil([&] { return gw.sources[1].frequency == 95250; }, 5000));
    radio->ChangeStation(1);
    ASSERT_TRUE(waitUntil([&] { return radio->RDS_TEXT() == "JAZZ FM"; }, 5000));
    EXPECT_EQ(radio->Channel(), 3);
    EXPECT_DOUBLE_EQ(radio->Freq(), 88.8);

    const QString dir = qEnvironmentVariable("CUSTOVAR_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        QTest::qWait(100);
        QDir().mkpath(dir);
        EXPECT_TRUE(SheetAt(1)->grab().toImage().save(dir + "/sound-run.png"));
    }

    // Another source switched on at the gateway: the radio goes off.
    sim.pushMonitor("*16*13*101##*16*3*102##");
    ASSERT_TRUE(waitUntil([&] { return radio->Status() == 0; }, 5000));
    EXPECT_EQ(radio->NumSourceActive(), 2);

    // Every tagged request of the sound step was counted and answered: the
    // state update went on to the later systems (the loads' request) without
    // giving up on a reply that never came.
    EXPECT_TRUE(waitUntil([&] { return sim.receivedCommands().contains("*#3##"); }, 30000));
    for (const QString& line : amp->ZBLConnection()->server()->logListLines())
        EXPECT_FALSE(line.contains("risposte mancanti")) << line.toStdString();

    ShellRunHost::setLeaveAnswerHook([](bool) { return 1; }); // back to design
    main->runTool("BandInterazione", "btStop");
    EXPECT_TRUE(waitUntil([] { return !gl().glRunMode; }, 5000));
    ShellRunHost::setLeaveAnswerHook({});
    EXPECT_EQ(amp->Status(), 0);
    EXPECT_EQ(amp->volume(), 0);
    EXPECT_EQ(radio->Freq(), 0);
}
