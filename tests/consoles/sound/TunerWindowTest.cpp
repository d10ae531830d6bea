// The tuner window and the source list window of the sound console, on the
// default skin with fake sources: presses and releases of the frequency
// buttons with their repeat (driven tick by tick), the mode pair, stations
// and the memorise mode, the list's row clicks, scrolling and sliding.
#include "tests/consoles/sound/SoundConsoleEnv.h"

#include "consoles/sound/frmListS.h"
#include "consoles/sound/frmRegS.h"
#include "consoles/sound/frmSorgenti.h"
#include "platform/FlexGrid.h"
#include "platform/SMButton.h"

#include <QTest>

class TunerWindowTest : public SoundConsoleTest
{
protected:
    void SetUp() override
    {
        SoundConsoleTest::SetUp();
        radio = source(1, "Radio", 1);
        source(2, "CD");
        radio->Freq = 98.5;
        console = bindAll();
        setActive(1);
        console->SetSingleS(radio);
        console->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(console));
        tuner = console->tunerWindow();
        ASSERT_TRUE(tuner && tuner->isVisible());
    }

    SMButton* b(int id) const { return button(tuner, id); }
    void press(int id) { QTest::mousePress(b(id), Qt::LeftButton); }
    void release(int id) { QTest::mouseRelease(b(id), Qt::LeftButton); }
    void armMemorise()
    {
        clickAsMouse(tuner, frmRegS::Memorise);
        ASSERT_TRUE(b(frmRegS::Memorise)->isPressed());
        ASSERT_TRUE(tuner->tmrMEM().isActive());
    }
    QString dp() const { return QLocale().decimalPoint(); }

    FakeSource* radio = nullptr;
    frmSorgenti* console = nullptr;
    frmRegS* tuner = nullptr;
};

TEST_F(TunerWindowTest, ItStartsInSeekModeWithItsFrequencyLabelKnown)
{
    EXPECT_TRUE(b(frmRegS::SeekMode)->isLatched());
    EXPECT_TRUE(b(frmRegS::SeekMode)->isPressed());
    EXPECT_TRUE(b(frmRegS::StepMode)->isLatched());
    EXPECT_FALSE(b(frmRegS::StepMode)->isPressed());
    EXPECT_TRUE(b(frmRegS::Memorise)->isLatched());
    EXPECT_GT(tuner->lcFreqIndex, 0);
    EXPECT_FALSE(tuner->tmrScan().isActive());
    EXPECT_FALSE(tuner->tmrMEM().isActive());
    EXPECT_EQ(tuner->tmrMEM().interval(), 10000);
}

TEST_F(TunerWindowTest, SeekModeSeeksOnThePressAndNothingMore)
{
    press(frmRegS::FrequencyUp);
    EXPECT_EQ(takeCalls(), QStringList{"Radio: ScanFreq(1,2)"})
        << "on the press, before any release";
    EXPECT_EQ(tuner->frequencyText(), "98" + dp() + "50");
    EXPECT_FALSE(tuner->tmrScan().isActive());
    release(frmRegS::FrequencyUp);
    EXPECT_TRUE(takeCalls().isEmpty());
    QTest::mouseClick(b(frmRegS::FrequencyDown), Qt::LeftButton);
    EXPECT_EQ(takeCalls(), QStringList{"Radio: ScanFreq(2,2)"});
}

TEST_F(TunerWindowTest, StepModeStepsAtThePressAfterTwoSecondsThenEveryTenthOfASecond)
{
    clickAsMouse(tuner, frmRegS::StepMode);
    ASSERT_TRUE(b(frmRegS::StepMode)->isPressed());
    ASSERT_FALSE(b(frmRegS::SeekMode)->isPressed());
    takeCalls();

    // A short press: one step, the display follows, one frequency request.
    press(frmRegS::FrequencyUp);
    EXPECT_EQ(takeCalls(), QStringList{"Radio: ScanFreq(1,1)"});
    EXPECT_EQ(tuner->frequencyText(), "98" + dp() + "55");
    EXPECT_TRUE(tuner->tmrScan().isActive());
    EXPECT_EQ(tuner->tmrScan().interval(), 2000);
    release(frmRegS::FrequencyUp);
    EXPECT_FALSE(tuner->tmrScan().isActive());
    EXPECT_EQ(takeCalls(), QStringList{"Radio: UpdateFreq()"});

    // Held: the ticks of the repeat, each one step, every 100 ms after the first.
    press(frmRegS::FrequencyDown);
    for (int tick = 0; tick < 3; ++tick) {
        tuner->tmrScan_Timer();
        EXPECT_TRUE(tuner->tmrScan().isActive());
        EXPECT_EQ(tuner->tmrScan().interval(), 100);
    }
    EXPECT_EQ(takeCalls(), QStringList(4, "Radio: ScanFreq(2,1)"));
    EXPECT_EQ(tuner->frequencyText(), "98" + dp() + "35");
    release(frmRegS::FrequencyDown);
    EXPECT_FALSE(tuner->tmrScan().isActive());
    // A tick that was already due does not arm it again.
    tuner->tmrScan_Timer();
    EXPECT_FALSE(tuner->tmrScan().isActive());
    EXPECT_EQ(takeCalls(), (QStringList{"Radio: UpdateFreq()", "Radio: ScanFreq(2,1)"}));
}

TEST_F(TunerWindowTest, TheRepeatRunsOnRealTime)
{
    clickAsMouse(tuner, frmRegS::StepMode);
    takeCalls();
    press(frmRegS::FrequencyUp);
    QTest::qWait(2300);
    release(frmRegS::FrequencyUp);
    const QStringList calls = takeCalls();
    // One at the press, one at 2 s, then about three in the last 300 ms.
    EXPECT_GE(calls.count("Radio: ScanFreq(1,1)"), 3);
    EXPECT_LE(calls.count("Radio: ScanFreq(1,1)"), 6);
    EXPECT_EQ(calls.last(), "Radio: UpdateFreq()");
}

TEST_F(TunerWindowTest, TheModeButtonsWorkAsAPair)
{
    struct
    {
        int click;
        bool seek, step;
    } steps[] = {
        {frmRegS::SeekMode, true, false}, // the one down: nothing changes
        {frmRegS::StepMode, false, true},
        {frmRegS::StepMode, false, true},
        {frmRegS::SeekMode, true, false},
    };
    for (const auto& k : steps) {
        armMemorise();
        clickAsMouse(tuner, k.click);
        EXPECT_EQ(b(frmRegS::SeekMode)->isPressed(), k.seek) << k.click;
        EXPECT_EQ(b(frmRegS::StepMode)->isPressed(), k.step) << k.click;
        EXPECT_FALSE(b(frmRegS::Memorise)->isPressed()) << "a mode click ends the memorise mode";
        EXPECT_FALSE(tuner->tmrMEM().isActive());
    }
    // A double click never leaves a mode button up, and sends nothing.
    doubleClickAsMouse(tuner, frmRegS::SeekMode);
    EXPECT_TRUE(b(frmRegS::SeekMode)->isPressed());
    EXPECT_TRUE(takeCalls().isEmpty());
}

TEST_F(TunerWindowTest, StationsAreRecalledOrMemorised)
{
    clickAsMouse(tuner, 81);
    EXPECT_EQ(takeCalls(), QStringList{"Radio: SetStation(3)"});
    EXPECT_TRUE(b(81)->isPressed());
    clickAsMouse(tuner, 81);
    EXPECT_TRUE(takeCalls().isEmpty()) << "the station down is not recalled again";
    EXPECT_TRUE(b(81)->isPressed());
    clickAsMouse(tuner, 83);
    EXPECT_EQ(takeCalls(), QStringList{"Radio: SetStation(5)"});
    EXPECT_FALSE(b(81)->isPressed());
    EXPECT_TRUE(b(83)->isPressed());

    // Memorise armed: the next station click stores, the others stay.
    armMemorise();
    clickAsMouse(tuner, 80);
    EXPECT_EQ(takeCalls(), QStringList{"Radio: SaveFreq(2)"});
    EXPECT_FALSE(b(frmRegS::Memorise)->isPressed());
    EXPECT_FALSE(tuner->tmrMEM().isActive());
    EXPECT_TRUE(b(83)->isPressed());

    // A double click on a station sends nothing more and leaves it down.
    doubleClickAsMouse(tuner, 83);
    EXPECT_TRUE(b(83)->isPressed());
    EXPECT_TRUE(takeCalls().isEmpty());
}

TEST_F(TunerWindowTest, TheMemoriseModeEndsByItselfOrByAPress)
{
    armMemorise();
    tuner->tmrMEM_Timer(); // ten seconds on
    EXPECT_FALSE(b(frmRegS::Memorise)->isPressed());
    EXPECT_FALSE(tuner->tmrMEM().isActive());
    armMemorise();
    clickAsMouse(tuner, frmRegS::Memorise);
    EXPECT_FALSE(b(frmRegS::Memorise)->isPressed());
    EXPECT_FALSE(tuner->tmrMEM().isActive());
    armMemorise();
    press(frmRegS::FrequencyUp);
    EXPECT_FALSE(b(frmRegS::Memorise)->isPressed());
    EXPECT_FALSE(tuner->tmrMEM().isActive());
    release(frmRegS::FrequencyUp);
    EXPECT_EQ(takeCalls(), QStringList{"Radio: ScanFreq(1,2)"});
}

TEST_F(TunerWindowTest, WithoutAFrequencyThePressWritesZero)
{
    // An offline source knows no frequency; the window writes what it has.
    radio->Freq = 0;
    press(frmRegS::FrequencyUp);
    EXPECT_EQ(tuner->frequencyText(), dp() + "00");
    release(frmRegS::FrequencyUp);
}

// -- the source list ----------------------------------------------------------------

TEST_F(TunerWindowTest, ARowClickShowsThatSourceAndWaitsTwoTicks)
{
    frmListS* list = console->listWindow();
    FlexGrid* g = list->sourceGrid();
    ASSERT_TRUE(g);
    armMemorise();
    list->gridClick(1, 0);
    EXPECT_EQ(console->MyObj.Etichetta(), QStringLiteral("CD"));
    EXPECT_EQ(takeCalls(), QStringList{"CD: SetSource(2)"});
    EXPECT_EQ(console->lcWaitChangeS, 2);
    EXPECT_FALSE(b(frmRegS::Memorise)->isPressed());
    EXPECT_FALSE(tuner->tmrMEM().isActive());

    // The gateway plays the CD player and the wait runs out; then a keypad
    // switches the radio on. The active source's row, clicked before the
    // refresh follows: no frame, but it becomes the shown one.
    setActive(2);
    for (int tick = 0; tick < 3; ++tick)
        console->tmrRefresh_Timer();
    ASSERT_EQ(console->MyObj.Etichetta(), QStringLiteral("CD"));
    setActive(1);
    armMemorise();
    list->gridClick(0, 0);
    EXPECT_EQ(console->MyObj.Etichetta(), QStringLiteral("Radio"));
    EXPECT_TRUE(takeCalls().isEmpty());
    EXPECT_EQ(console->lcWaitChangeS, 2);
    EXPECT_FALSE(b(frmRegS::Memorise)->isPressed());

    // Below the last row, or beside the label column: nothing at all.
    armMemorise();
    console->lcWaitChangeS = 0;
    list->gridClick(-1, 0);
    list->gridClick(1, 1);
    EXPECT_EQ(console->MyObj.Etichetta(), QStringLiteral("Radio"));
    EXPECT_EQ(console->lcWaitChangeS, 0);
    EXPECT_TRUE(b(frmRegS::Memorise)->isPressed());
}

TEST_F(TunerWindowTest, TheListScrollsAndSlidesAndEndsTheMemoriseMode)
{
    frmListS* list = console->listWindow();
    const QPoint hidden(int(list->lcLeft_Hidden / 15), int(list->lcTop_Hidden / 15));
    const QPoint exposed(int(list->lcLeft_Exposed / 15), int(list->lcTop_Exposed / 15));
    ASSERT_NE(hidden, exposed);
    EXPECT_EQ(list->pos(), console->pos() + hidden);
    for (int id : {15, 16, 23}) {
        armMemorise();
        clickAsMouse(list, id);
        EXPECT_FALSE(b(frmRegS::Memorise)->isPressed()) << id;
        EXPECT_FALSE(tuner->tmrMEM().isActive()) << id;
    }
    EXPECT_TRUE(list->lcExpand);
    EXPECT_EQ(list->pos(), console->pos() + exposed);
    console->dragPress(1, QPoint(0, 0));
    console->dragMove(QPoint(-20, 15));
    console->dragRelease();
    EXPECT_EQ(list->pos(), console->pos() + exposed);
    clickAsMouse(list, 23);
    EXPECT_FALSE(list->lcExpand);
    EXPECT_EQ(list->pos(), console->pos() + hidden);
}
