// The real main window in run mode on the demo project, talking to a
// simulated gateway through the real driver: the run start makes the sound
// console of the gateway with the demo's two sources; a click on the radio
// opens it and switches the radio on, the console's and the tuner's buttons
// change the station and the frequency, the source list switches to the CD
// player, and every change shows on the console and in the simulator. With
// CUSTOVAR_SCREENSHOT_DIR set (run under xvfb-run with QT_QPA_PLATFORM=xcb)
// the picture of the console with its windows over the sheet is kept there.
#include "tests/shell/ShellFixture.h"

#include "app/AppState.h"
#include "consoles/sound/frmListS.h"
#include "consoles/sound/frmRegS.h"
#include "consoles/sound/frmSorgenti.h"
#include "page/RunActions.h"
#include "page/SheetControl.h"
#include "page/frmWork.h"
#include "platform/FlexGrid.h"
#include "platform/MsgBoxEx.h"
#include "platform/SMButton.h"
#include "shell/ShellRunHost.h"
#include "skin/SkinLabel.h"
#include "tests/widgets/QtPrinters.h"
#include "tools/gatewaysim/GatewaySimulator.h"
#include "widgets/sound/Ampli.h"
#include "widgets/sound/Sorgente.h"

#include <QPointer>
#include <QTest>

namespace {

class SoundRunTest : public ShellTest
{
protected:
    void TearDown() override
    {
        ShellRunHost::setLeaveAnswerHook({});
        ShellTest::TearDown();
    }
    static frmSorgenti* soundConsole()
    {
        const QVector<ISoundConsole*> all = consoleRegistry().soundConsoles();
        return all.isEmpty() ? nullptr : dynamic_cast<frmSorgenti*>(all.first());
    }
    static void press(QWidget* window, int objectId)
    {
        auto* b = qobject_cast<SMButton*>(FindSkinControl(window, objectId, 0));
        ASSERT_TRUE(b && b->isVisible()) << objectId;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    static QString caption(QWidget* w, int objectId)
    {
        auto* l = qobject_cast<SkinLabel*>(FindSkinControl(w, objectId, 0));
        return l ? l->Caption() : QString();
    }
    static QString cell(frmSorgenti* c, int col)
    {
        FlexGrid* g = c->grid(frmSorgenti::TunerGrid);
        return g ? g->TextMatrix(0, col) : QString();
    }
};

} // namespace

TEST_F(SoundRunTest, TheRadioOpensItsConsoleAndTheConsolesCommandsReachTheGatewayAndComeBack)
{
    GatewaySimOptions o;
    o.password = "12345";
    GatewaySimulator sim(o);
    ASSERT_TRUE(sim.listen());
    GatewayState& gw = sim.state();
    gw.activeSource = 2; // the CD player plays
    gw.sources[1].station = 2;
    gw.sources[1].frequency = 95200;
    gw.amplifiers["11"].on = true;
    gw.amplifiers["11"].volume = 10;
    openDemoAndRun(sim.port());
    if (HasFatalFailure())
        return;
    auto* radio = widgetOf<Sorgente>(1, "SorgenteW", 1);
    auto* cd = widgetOf<Sorgente>(1, "SorgenteW", 2);
    auto* amp = widgetOf<Ampli>(1, "AmpliW", 1);
    ASSERT_TRUE(radio && cd && amp);

    // The run start made one console for the gateway, with both sources, hidden.
    QPointer<frmSorgenti> c = soundConsole();
    ASSERT_TRUE(c);
    EXPECT_EQ(consoleRegistry().soundConsoles().count(nullptr),
              consoleRegistry().soundConsoles().size() - 1);
    ASSERT_EQ(c->sources().size(), 3);
    EXPECT_EQ(c->sources()[1].widget(), radio);
    EXPECT_EQ(c->sources()[2].widget(), cd);
    EXPECT_FALSE(c->isVisible());
    EXPECT_EQ(caption(c, frmSorgenti::TitleLabel), "Sources-127.0.0.1");
    ASSERT_TRUE(
        waitUntil([&] { return radio->NumSourceActive() == 2 && radio->Freq() == 95.2; }, 20000))
        << radio->NumSourceActive() << " " << radio->Freq();

    // A click on the radio opens the console on it and switches it on.
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(radio->width() / 2, radio->height() / 2));
    ASSERT_TRUE(c->isVisible());
    EXPECT_EQ(c->parentWidget(), main.get());
    EXPECT_EQ(c->MyObj.widget(), radio);
    EXPECT_TRUE(c->listWindow()->isVisible());
    EXPECT_TRUE(c->tunerWindow()->isVisible());
    ASSERT_TRUE(waitUntil([&] { return gw.activeSource == 1; }, 5000));
    EXPECT_TRUE(sim.receivedCommands().contains("*16*3*101##"));
    // The radio shows at once; the refresh draws the tuner as the gateway
    // reports it, its station's text once the gateway has given it.
    EXPECT_EQ(caption(c, frmSorgenti::SourceLabel), "Radio");
    ASSERT_TRUE(waitUntil(
        [&] {
            return cell(c, 1).startsWith("95" + QLocale().decimalPoint()) &&
                   caption(c, frmSorgenti::RdsLabel) == "CLASSIC";
        },
        10000))
        << cell(c, 1).toStdString();
    EXPECT_EQ(caption(c, frmSorgenti::SourceLabel), "Radio");
    EXPECT_EQ(caption(c, frmSorgenti::RdsLabel), "CLASSIC");
    EXPECT_EQ(cell(c, 1), "95" + QLocale().decimalPoint() + "20 FM");
    EXPECT_EQ(cell(c, 3), "2");
    EXPECT_EQ(c->listWindow()->sourceGrid()->TextMatrix(1, 0), "CD player");

    // The next station, from the console.
    press(c, frmSorgenti::StationUp);
    ASSERT_TRUE(waitUntil([&] { return caption(c, frmSorgenti::RdsLabel) == "JAZZ FM"; }, 5000));
    EXPECT_EQ(gw.sources[1].station, 3);
    EXPECT_EQ(gw.sources[1].frequency, 88800);
    EXPECT_TRUE(waitUntil([&] { return cell(c, 3) == "3"; }, 3000));

    // The tuner slides out; in step mode a press steps the frequency at once
    // and its release asks the gateway, which agrees.
    press(c, frmSorgenti::TunerButton);
    frmRegS* tuner = c->tunerWindow();
    EXPECT_TRUE(c->skinButton(frmSorgenti::TunerButton)->isPressed());
    press(tuner, frmRegS::StepMode);
    auto* up = tuner->skinButton(frmRegS::FrequencyUp);
    QTest::mousePress(up, Qt::LeftButton);
    EXPECT_EQ(tuner->frequencyText(), "88" + QLocale().decimalPoint() + "85");
    QTest::mouseRelease(up, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return gw.sources[1].frequency == 88850; }, 5000));
    EXPECT_TRUE(waitUntil([&] { return sim.receivedCommands().contains("*#16*101*6##"); }, 5000));
    // Memorised as station 5, recalled from station 1 and back.
    press(tuner, frmRegS::Memorise);
    press(tuner, 83);
    ASSERT_TRUE(
        waitUntil([&] { return gw.sources[1].stations.value(5).frequency == 88850; }, 5000));
    press(tuner, 79);
    ASSERT_TRUE(waitUntil([&] { return radio->Freq() == 101.5; }, 5000));
    EXPECT_EQ(gw.sources[1].station, 1);
    press(tuner, 83);
    ASSERT_TRUE(waitUntil([&] { return radio->Freq() == 88.85; }, 5000));

    // The amplifier's volume, on the sheet beside the console.
    QTest::mouseClick(amp->plusButton(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(waitUntil([&] { return gw.amplifiers["11"].volume == 11; }, 5000));
    EXPECT_TRUE(waitUntil([&] { return amp->volume() == 11; }, 5000));

    if (!qEnvironmentVariable("CUSTOVAR_SCREENSHOT_DIR").isEmpty()) {
        // Beside the living room, with both side windows out and the
        // display refreshed.
        c->move(main->x() + 560, main->y() + 90);
        c->listWindow()->slideOut();
        c->slideTuner(true);
        QTest::qWait(1200);
        keepWindowsShot({c->listWindow(), tuner, c.data()}, "sound-console-run.png");
        c->listWindow()->slideIn();
    }

    // The CD player's row of the source list switches it on; the console
    // shows it without the tuner.
    c->listWindow()->gridClick(1, 0);
    EXPECT_EQ(c->MyObj.widget(), cd);
    ASSERT_TRUE(waitUntil([&] { return gw.activeSource == 2; }, 5000));
    ASSERT_TRUE(
        waitUntil([&] { return caption(c, frmSorgenti::SourceLabel) == "CD player"; }, 6000));
    EXPECT_FALSE(FindSkinControl(c, frmSorgenti::TunerGrid, 0)->isVisible());
    EXPECT_FALSE(c->skinButton(frmSorgenti::TunerButton)->isVisible());
    EXPECT_FALSE(c->skinButton(frmSorgenti::TunerButton)->isPressed());

    // The gateway switches back to the radio by itself (a keypad): the
    // console follows at its next refresh.
    sim.pushMonitor("*16*13*102##*16*3*101##");
    ASSERT_TRUE(waitUntil([&] { return c->MyObj.widget() == radio; }, 5000));
    EXPECT_TRUE(waitUntil([&] { return caption(c, frmSorgenti::SourceLabel) == "Radio"; }, 3000));

    // The close button hides it; the stop unloads it.
    press(c, frmSorgenti::CloseButton);
    EXPECT_FALSE(c->isVisible() || c->listWindow()->isVisible() || tuner->isVisible());
    ShellRunHost::setLeaveAnswerHook([](bool) { return 1; });
    main->runTool("BandInterazione", "btStop");
    ASSERT_FALSE(gl().glRunMode);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(c.isNull());
    EXPECT_EQ(soundConsole(), nullptr);
}

TEST_F(SoundRunTest, SourcesReachedByTheirSystemAddressOpenTheConsoleOfTheirOwnGateway)
{
    GatewaySimOptions o;
    o.host = "127.0.0.2";
    o.password = "12345";
    GatewaySimulator sim(o);
    ASSERT_TRUE(sim.listen());
    // The demo's gateway is reached by system address 7, found at the
    // simulator; a source of another gateway, system address 8 with the
    // same password, is not found.
    openDemoBySystemAddress(sim.port(), 7, sim.host());
    if (HasFatalFailure())
        return;
    auto* radio = widgetOf<Sorgente>(1, "SorgenteW", 1);
    auto* cd = widgetOf<Sorgente>(1, "SorgenteW", 2);
    ASSERT_TRUE(radio && cd);
    SheetControl* otherElement = addBySystemAddress(*SheetAt(1), "SorgenteW", 3, 8, radio);
    ASSERT_TRUE(otherElement);
    auto* other = qobject_cast<Sorgente*>(otherElement->widget());
    ASSERT_TRUE(other);

    runUntilDiscovered(radio, sim.host());
    if (HasFatalFailure())
        return;
    EXPECT_EQ(other->ServerIp(), "127.0.0.1") << "not resolved";

    // Each gateway has its console, with its own sources.
    const QVector<ISoundConsole*> all = consoleRegistry().soundConsoles();
    QPointer<frmSorgenti> c = dynamic_cast<frmSorgenti*>(all.value(0));
    QPointer<frmSorgenti> second = dynamic_cast<frmSorgenti*>(all.value(1));
    ASSERT_TRUE(c && second);
    ASSERT_EQ(c->sources().size(), 3);
    ASSERT_EQ(second->sources().size(), 2);
    EXPECT_EQ(second->sources()[1].widget(), other);

    // A click on the radio opens its console on it and switches it on; the
    // console's source list reaches the CD player of the same gateway.
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(radio->width() / 2, radio->height() / 2));
    ASSERT_TRUE(c->isVisible()) << "the click opens the console";
    EXPECT_FALSE(second->isVisible());
    EXPECT_EQ(c->MyObj.widget(), radio);
    EXPECT_TRUE(waitUntil([&] { return sim.state().activeSource == 1; }, 5000));
    c->listWindow()->gridClick(1, 0);
    EXPECT_EQ(c->MyObj.widget(), cd);
    EXPECT_TRUE(waitUntil([&] { return sim.state().activeSource == 2; }, 5000));

    // The other gateway's source opens the other console.
    press(c, frmSorgenti::CloseButton);
    EXPECT_FALSE(c->isVisible());
    QTest::mouseClick(other, Qt::LeftButton, {}, QPoint(other->width() / 2, other->height() / 2));
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(second->MyObj.widget(), other);
    EXPECT_FALSE(c->isVisible());

    ShellRunHost::setLeaveAnswerHook([](bool) { return 1; });
    main->runTool("BandInterazione", "btStop");
    EXPECT_FALSE(gl().glRunMode);
}
