// The sound-source console on the default skin with fake sources: its
// binding at run start, opening on a source, the switch to another one, its
// buttons' calls on the sources, and the refresh with its waits and displays.
#include "tests/consoles/sound/SoundConsoleEnv.h"

#include "app/AppState.h"
#include "consoles/sound/frmListS.h"
#include "consoles/sound/frmRegS.h"
#include "consoles/sound/frmSorgenti.h"
#include "platform/FlexGrid.h"
#include "platform/IniFile.h"
#include "platform/SMButton.h"
#include "skin/SkinLabel.h"
#include "tests/widgets/QtPrinters.h"

#include <QTest>

namespace {

QString caption(QWidget* window, int objectId)
{
    auto* l = qobject_cast<SkinLabel*>(FindSkinControl(window, objectId, 0));
    return l ? l->Caption() : QStringLiteral("<none>");
}

bool visible(QWidget* window, int objectId)
{
    QWidget* c = FindSkinControl(window, objectId, 0);
    return c && !c->isHidden();
}

} // namespace

TEST_F(SoundConsoleTest, EachGatewayGetsOneConsoleInTheFirstFreeSlot)
{
    gl().limits.set(LimitKind::Sources, 2);
    source(1, "Radio");
    source(2, "CD");
    source(1, "Other password")->PwdOpen = QStringLiteral("999");
    source(3, "Third gateway", 2, QStringLiteral("10.0.0.9"));
    source(4, "Aux")->ServerIp = QStringLiteral("10.0.0.5"); // back to the first gateway
    bindAll();

    frmSorgenti* first = tables->glSourceConsoles.at(1);
    frmSorgenti* second = tables->glSourceConsoles.at(2);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(tables->glSourceConsoles.at(3), nullptr);
    EXPECT_EQ(first->lcPointerC, 1);
    EXPECT_EQ(second->lcPointerC, 2);
    EXPECT_EQ(first->PwdOpen(), QStringLiteral("12345"));
    EXPECT_EQ(second->PwdOpen(), QStringLiteral("999"));
    EXPECT_EQ(caption(first, frmSorgenti::TitleLabel), QStringLiteral("Sources-10.0.0.5"));
    EXPECT_EQ(caption(first, frmSorgenti::SelectLabel), QStringLiteral("Select sources"));
    // Slot 0 holds none; the sources come in binding order after it.
    ASSERT_EQ(first->sources().size(), 4);
    EXPECT_TRUE(first->sources()[0].isNull());
    EXPECT_EQ(first->sources()[3].Etichetta(), QStringLiteral("Aux"));
    EXPECT_EQ(second->sources().size(), 2);
    // The limit is full: the third gateway's source goes nowhere.
    EXPECT_EQ(tables->consoles(),
              (QVector<ISoundConsole*>{static_cast<ISoundConsole*>(first), second}));
    // Every console has its side windows, hidden, and nothing is shown.
    for (frmSorgenti* c : {first, second}) {
        ASSERT_TRUE(c->listWindow() && c->tunerWindow());
        EXPECT_EQ(c->listWindow()->tag(), QString::number(c->lcPointerC));
        EXPECT_FALSE(c->isVisible() || c->listWindow()->isVisible() ||
                     c->tunerWindow()->isVisible());
        EXPECT_TRUE(c->listWindow()->lcNotActivate);
        EXPECT_TRUE(c->refreshTimer().isActive());
        EXPECT_EQ(c->refreshTimer().interval(), 1000);
    }
    EXPECT_TRUE(takeCalls().isEmpty());
}

TEST_F(SoundConsoleTest, OpeningOnASourceSwitchesItOnOnlyWhenAnotherIsActive)
{
    FakeSource* radio = source(1, "Radio", 1);
    source(2, "CD");
    frmSorgenti* c = bindAll();
    setActive(1);
    c->SetSingleS(radio);
    EXPECT_EQ(c->MyObj.widget(), radio);
    EXPECT_EQ(c->lcWaitChangeS, 0);
    EXPECT_TRUE(takeCalls().isEmpty());

    // A widget that is not listed but has a listed channel and gateway
    // shows the listed source, which is switched on once.
    FakeSource outside;
    outside.Canale = 2;
    c->SetSingleS(&outside);
    EXPECT_EQ(c->MyObj.Etichetta(), QStringLiteral("CD"));
    EXPECT_EQ(c->lcWaitChangeS, 4);
    EXPECT_EQ(takeCalls(), QStringList{"CD: SetSource(2)"});

    // Another gateway's channel 1, or a channel nobody lists: nothing changes.
    outside.Canale = 1;
    outside.PwdOpen = QStringLiteral("12346");
    c->SetSingleS(&outside);
    outside.Canale = 7;
    outside.PwdOpen = QStringLiteral("12345");
    c->SetSingleS(&outside);
    EXPECT_EQ(c->MyObj.Etichetta(), QStringLiteral("CD"));
    EXPECT_TRUE(takeCalls().isEmpty());
}

TEST_F(SoundConsoleTest, TheFirstOfTwoSourcesOfAChannelIsAlwaysTheOneShown)
{
    source(3, "Kitchen radio", 1);
    source(3, "Hall radio", 1);
    frmSorgenti* c = bindAll();
    setActive(3);
    c->SetSingleS(fakes[1].get());
    EXPECT_EQ(c->MyObj.Etichetta(), QStringLiteral("Kitchen radio"));
}

TEST_F(SoundConsoleTest, TheListIsFilledOnceThenOnlySelected)
{
    const char* labels[] = {"Radio",  "CD",   "Aux",   "Kitchen", "Hall",   "Bath",
                            "Garden", "Pool", "Study", "Attic",   "Cellar", "Garage"};
    for (int n = 0; n < 12; ++n)
        source(n + 1, labels[n]);
    frmSorgenti* c = bindAll();
    FlexGrid* g = c->listWindow()->sourceGrid();
    ASSERT_TRUE(g);
    ASSERT_EQ(g->Rows(), 10);
    setActive(1);
    c->SetSingleS(fakes[0].get());
    EXPECT_TRUE(c->listFilled());
    // The surplus sources get no row: the grid keeps its rows.
    EXPECT_EQ(g->Rows(), 10);
    for (int r = 0; r < 10; ++r) {
        EXPECT_EQ(g->TextMatrix(r, 0), QLatin1String(labels[r]));
        EXPECT_EQ(g->RowData(r).toInt(), r + 1);
        EXPECT_FALSE(g->isRowHidden(r));
    }
    EXPECT_EQ(g->Row(), -1) << "the first opening selects no row";
    EXPECT_FALSE(visible(c->listWindow(), 15)) << "every row is in view";

    // Later openings select the shown source's row and scroll it to the top.
    fakes[4]->Etichetta = QStringLiteral("Renamed");
    setActive(5);
    c->SetSingleS(fakes[4].get());
    EXPECT_EQ(g->Row(), 4);
    EXPECT_EQ(g->TextMatrix(4, 0), QStringLiteral("Hall"));
}

TEST_F(SoundConsoleTest, AShortListHidesItsSpareRows)
{
    source(4, "Radio");
    source(6, "CD");
    frmSorgenti* c = bindAll();
    c->SetSingleS(fakes[1].get());
    FlexGrid* g = c->listWindow()->sourceGrid();
    EXPECT_FALSE(g->isRowHidden(1));
    for (int r = 2; r < g->Rows(); ++r)
        EXPECT_TRUE(g->isRowHidden(r)) << r;
    EXPECT_FALSE(visible(c->listWindow(), 15));
    EXPECT_FALSE(visible(c->listWindow(), 16));
    // Opening clears the closed flag and lets the side windows bring the
    // console up.
    EXPECT_FALSE(c->lcClosed);
    EXPECT_FALSE(c->listWindow()->lcNotActivate);
    EXPECT_FALSE(c->tunerWindow()->lcNotActivate);
}

TEST_F(SoundConsoleTest, ChangingFromTheListSwitchesOnWithoutAWait)
{
    source(1, "Radio", 1);
    source(2, "CD");
    frmSorgenti* c = bindAll();
    setActive(1);
    c->SetSingleS(fakes[0].get());
    c->ChageWS(c->ServerIp(), c->PwdOpen(), 2);
    EXPECT_EQ(c->MyObj.Etichetta(), QStringLiteral("CD"));
    EXPECT_EQ(c->lcWaitChangeS, 0);
    EXPECT_EQ(takeCalls(), QStringList{"CD: SetSource(2)"});
    c->ChageWS(c->ServerIp(), c->PwdOpen(), 9);
    c->ChageWS(c->ServerIp(), QStringLiteral("other"), 1);
    EXPECT_EQ(c->MyObj.Etichetta(), QStringLiteral("CD"));
    EXPECT_TRUE(takeCalls().isEmpty());
}

TEST_F(SoundConsoleTest, TheSourceChangeGoesRoundTheConsolesOwnSources)
{
    source(1, "Radio", 1);
    source(2, "CD");
    source(1, "Radio again"); // a second widget of the radio's channel
    source(5, "Aux");
    frmSorgenti* c = bindAll();
    setActive(1);
    c->SetSingleS(fakes[0].get());
    takeCalls();
    // Each press shows the next source of the list and switches it on, as
    // its row of the list does; the gateway's own next-source command, which
    // also reaches sources without a widget, is never sent.
    const struct
    {
        const char* shown;
        QStringList calls;
    } presses[] = {
        {"CD", {"CD: SetSource(2)"}},
        {"Aux", {"Aux: SetSource(5)"}},
        {"Radio", {}}, // the gateway still reports the radio as on
        {"CD", {"CD: SetSource(2)"}},
    };
    for (const auto& p : presses) {
        c->lcWaitChangeS = 0;
        c->button(frmSorgenti::SourceChange);
        EXPECT_EQ(c->MyObj.Etichetta(), QLatin1String(p.shown));
        EXPECT_EQ(takeCalls(), p.calls) << p.shown;
        EXPECT_EQ(c->lcWaitChangeS, frmSorgenti::ChoiceWait) << p.shown;
    }
    // While the gateway plays a source the console does not list (not
    // configured), the press goes on from the source shown last.
    setActive(7);
    c->button(frmSorgenti::SourceChange);
    EXPECT_EQ(c->MyObj.Etichetta(), QStringLiteral("Aux"));
    EXPECT_EQ(takeCalls(), QStringList{"Aux: SetSource(5)"});
}

// A gateway slower than the user: presses one after the other before it
// reports anything. Each press moves on from the source the press before
// chose, switches it on although the gateway still reports the first one as
// playing (its report of the earlier switch is still on its way) and shows it
// at once, with its row of the list; a row of the list chooses the same way.
TEST_F(SoundConsoleTest, EachChoiceShowsItsSourceAtOnceAndIsSentWhateverTheGatewayStillReports)
{
    FakeSource* radio = source(1, "Radio", 1);
    source(2, "CD");
    source(5, "Aux");
    frmSorgenti* c = bindAll();
    setActive(1);
    radio->RDS_TEXT = QStringLiteral("CLASSIC");
    c->SetSingleS(radio);
    c->tmrRefresh_Timer();
    ASSERT_EQ(caption(c, frmSorgenti::SourceLabel), QStringLiteral("Radio"));
    takeCalls();
    FlexGrid* list = c->listWindow()->sourceGrid();
    const struct
    {
        int row; // the row clicked in the list, -1 for the source change
        const char* shown;
        int shownRow;
        QString call;
        bool tuner;
    } choices[] = {
        {-1, "CD", 1, "CD: SetSource(2)", false},      {-1, "Aux", 2, "Aux: SetSource(5)", false},
        {-1, "Radio", 0, "Radio: SetSource(1)", true}, {2, "Aux", 2, "Aux: SetSource(5)", false},
        {-1, "Radio", 0, "Radio: SetSource(1)", true},
    };
    for (const auto& k : choices) {
        if (k.row < 0)
            c->button(frmSorgenti::SourceChange);
        else
            c->listWindow()->gridClick(k.row, 0);
        EXPECT_EQ(c->MyObj.Etichetta(), QLatin1String(k.shown));
        EXPECT_EQ(takeCalls(), QStringList{k.call}) << k.shown;
        EXPECT_EQ(caption(c, frmSorgenti::SourceLabel), QLatin1String(k.shown));
        EXPECT_EQ(caption(c, frmSorgenti::RdsLabel),
                  k.tuner ? QStringLiteral("CLASSIC") : QString())
            << k.shown;
        EXPECT_EQ(visible(c, frmSorgenti::TunerGrid), k.tuner) << k.shown;
        EXPECT_EQ(list->Row(), k.shownRow) << k.shown;
    }
    // The gateway's reports of the switches come in order; while the wait
    // of the last choice lasts, the display stays on it.
    setActive(2);
    c->tmrRefresh_Timer();
    EXPECT_EQ(caption(c, frmSorgenti::SourceLabel), QStringLiteral("Radio"));
    setActive(1);
    c->tmrRefresh_Timer();
    c->tmrRefresh_Timer();
    EXPECT_EQ(c->MyObj.Etichetta(), QStringLiteral("Radio"));
    EXPECT_EQ(caption(c, frmSorgenti::SourceLabel), QStringLiteral("Radio"));
    EXPECT_TRUE(takeCalls().isEmpty());
    // Once the gateway has caught up, the source it reports playing is
    // chosen again without a frame.
    c->listWindow()->gridClick(1, 0);
    EXPECT_EQ(takeCalls(), QStringList{"CD: SetSource(2)"});
    setActive(2);
    c->tmrRefresh_Timer();
    c->tmrRefresh_Timer();
    c->tmrRefresh_Timer();
    c->listWindow()->gridClick(1, 0);
    EXPECT_TRUE(takeCalls().isEmpty());
    EXPECT_EQ(caption(c, frmSorgenti::SourceLabel), QStringLiteral("CD"));
}

TEST_F(SoundConsoleTest, TheSourceChangeOfAConsoleWithOneSourceDoesNothing)
{
    source(1, "Radio", 1);
    frmSorgenti* c = bindAll();
    setActive(1);
    c->SetSingleS(fakes[0].get());
    takeCalls();
    c->button(frmSorgenti::SourceChange);
    EXPECT_EQ(c->MyObj.Etichetta(), QStringLiteral("Radio"));
    EXPECT_TRUE(takeCalls().isEmpty());
    EXPECT_EQ(c->lcWaitChangeS, 0);
}

TEST_F(SoundConsoleTest, EachButtonCallsTheSourcesMembers)
{
    source(1, "Radio", 1);
    source(2, "CD");
    frmSorgenti* c = bindAll();
    setActive(1);
    c->SetSingleS(fakes[0].get());
    frmRegS* tuner = c->tunerWindow();
    SMButton* memorise = button(tuner, frmRegS::Memorise);
    ASSERT_TRUE(memorise);
    const struct
    {
        int id;
        QStringList calls;
        bool endsMemorise;
    } cases[] = {
        {42, {"Radio: VerStato(-1,-1,-1)", "CD: VerStato(-1,-1,-1)"}, true},
        {72, {"Radio: ChangeStation(1)"}, true},
        {73, {"Radio: ChangeStation(2)"}, true},
        {74, {"CD: SetSource(2)"}, true}, // the next source of the console
        {71, {}, true},
        {128, {}, false}, // a label's id: nothing
        {99, {}, false},
    };
    for (const auto& k : cases) {
        memorise->setPressed(true);
        tuner->tmrMEM().start();
        c->button(k.id);
        EXPECT_EQ(takeCalls(), k.calls) << k.id;
        EXPECT_EQ(memorise->isPressed(), !k.endsMemorise) << k.id;
        EXPECT_EQ(tuner->tmrMEM().isActive(), !k.endsMemorise) << k.id;
        EXPECT_TRUE(c->isEnabledTo(nullptr)) << k.id;
    }
}

TEST_F(SoundConsoleTest, TheTunerButtonSlidesTheTunerOutAndIn)
{
    source(1, "Radio", 1);
    frmSorgenti* c = bindAll();
    c->move(200, 100);
    c->LoadSubForm();
    frmRegS* tuner = c->tunerWindow();
    SMButton* b = button(c, frmSorgenti::TunerButton);
    ASSERT_TRUE(b);
    EXPECT_TRUE(b->isLatched());
    const QPoint hidden =
        c->pos() + QPoint(int(tuner->lcLeft_Hidden / 15), int(tuner->lcTop_Hidden / 15));
    const QPoint exposed =
        c->pos() + QPoint(int(tuner->lcLeft_Exposed / 15), int(tuner->lcTop_Exposed / 15));
    ASSERT_NE(hidden, exposed) << "the default skin slides the tuner";
    EXPECT_EQ(tuner->pos(), hidden);
    c->show();
    clickAsMouse(c, frmSorgenti::TunerButton);
    EXPECT_EQ(tuner->pos(), exposed);
    EXPECT_TRUE(b->isPressed()) << "down while the window is out";
    clickAsMouse(c, frmSorgenti::TunerButton);
    EXPECT_EQ(tuner->pos(), hidden);
    EXPECT_FALSE(b->isPressed());

    // A double click moves it once (its first click) and leaves the button
    // down exactly while the window is out.
    doubleClickAsMouse(c, frmSorgenti::TunerButton);
    EXPECT_EQ(tuner->pos(), exposed);
    EXPECT_TRUE(b->isPressed());

    // The console dragged meanwhile: sliding in is worked out from its new place.
    c->dragPress(1, QPoint(0, 0));
    c->dragMove(QPoint(30, 40));
    c->dragRelease();
    EXPECT_EQ(tuner->pos(), exposed + QPoint(30, 40));
    clickAsMouse(c, frmSorgenti::TunerButton);
    EXPECT_EQ(tuner->pos(), hidden + QPoint(30, 40));
}

TEST_F(SoundConsoleTest, CloseHidesEverythingAndTheUnloadWaitsForTheExit)
{
    source(1, "Radio", 1);
    frmSorgenti* c = bindAll();
    setProject(QStringLiteral("Villa"));
    setActive(1);
    c->SetSingleS(fakes[0].get());
    c->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(c));
    EXPECT_TRUE(c->listWindow()->isVisible());
    EXPECT_TRUE(c->tunerWindow()->isVisible());
    c->listWindow()->button(frmListS::SlideButton);
    ASSERT_TRUE(c->listWindow()->lcExpand);
    c->button(frmSorgenti::CloseButton);
    EXPECT_FALSE(c->isVisible() || c->listWindow()->isVisible() || c->tunerWindow()->isVisible());
    EXPECT_TRUE(c->lcClosed);
    EXPECT_FALSE(c->listWindow()->lcExpand);
    EXPECT_TRUE(c->isEnabledTo(nullptr));

    // Opened again it keeps its list.
    c->SetSingleS(fakes[0].get());
    EXPECT_TRUE(c->listFilled());
    EXPECT_FALSE(c->lcClosed);

    c->move(150, 90);
    EXPECT_FALSE(c->Unload());
    EXPECT_FALSE(c->isUnloaded());
    EXPECT_TRUE(c->refreshTimer().isActive());
    QPointer<frmListS> list = c->listWindow();
    tables->unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(tables->glSourceConsoles.at(1), nullptr);
    EXPECT_EQ(tables->glSourceListWindows.at(1), nullptr);
    EXPECT_EQ(tables->glTunerWindows.at(1), nullptr);
    EXPECT_TRUE(list.isNull());
    EXPECT_FALSE(gl().glExiting);
    const IniFile ini(gl().glCacheFolder + "/Villa.ini");
    EXPECT_EQ(ini.readString("frmSorgenti_1", "LEFT"), QStringLiteral("2250"));
    EXPECT_EQ(ini.readString("frmSorgenti_1", "TOP"), QStringLiteral("1350"));
}

// -- refresh ------------------------------------------------------------------------

TEST_F(SoundConsoleTest, TheClickedSourceShowsAtOnceAndStaysThroughTheWaitOfFourTicks)
{
    FakeSource* radio = source(1, "Radio", 1);
    FakeSource* cd = source(2, "CD");
    frmSorgenti* c = bindAll();
    // Last open on the CD player, which still plays.
    setActive(2);
    c->SetSingleS(cd);
    c->tmrRefresh_Timer();
    ASSERT_EQ(caption(c, frmSorgenti::SourceLabel), QStringLiteral("CD"));
    radio->RDS_TEXT = QStringLiteral("RADIO 1");
    c->SetSingleS(radio);
    ASSERT_EQ(c->lcWaitChangeS, 4);
    EXPECT_EQ(caption(c, frmSorgenti::SourceLabel), QStringLiteral("Radio"));
    EXPECT_EQ(caption(c, frmSorgenti::RdsLabel), QStringLiteral("RADIO 1"));
    takeCalls();
    for (int tick = 1; tick <= 4; ++tick) {
        c->tmrRefresh_Timer();
        EXPECT_EQ(caption(c, frmSorgenti::SourceLabel), QStringLiteral("Radio")) << tick;
        EXPECT_EQ(c->lcWaitChangeS, 4 - tick);
        EXPECT_TRUE(c->refreshTimer().isActive());
    }
    setActive(1); // the gateway reports the switch
    c->tmrRefresh_Timer();
    EXPECT_EQ(caption(c, frmSorgenti::RdsLabel), QStringLiteral("RADIO 1"));
    EXPECT_EQ(caption(c, frmSorgenti::SourceLabel), QStringLiteral("Radio"));
    EXPECT_EQ(c->listWindow()->sourceGrid()->Row(), 0);
    EXPECT_TRUE(takeCalls().isEmpty()) << "the refresh sends nothing";
}

TEST_F(SoundConsoleTest, TheConsoleFollowsTheSourceTheGatewaySwitchesTo)
{
    source(1, "Radio", 1);
    source(2, "CD")->RDS_TEXT = QStringLiteral("Track 4");
    frmSorgenti* c = bindAll();
    setActive(1);
    c->SetSingleS(fakes[0].get());
    c->tmrRefresh_Timer();
    // A keypad switches the CD on: every source reports channel 2 active.
    setActive(2);
    c->tmrRefresh_Timer();
    EXPECT_EQ(c->MyObj.Etichetta(), QStringLiteral("CD"));
    EXPECT_EQ(c->lcWaitChangeS, 0);
    EXPECT_EQ(caption(c, frmSorgenti::SourceLabel), QStringLiteral("CD"));
    EXPECT_EQ(caption(c, frmSorgenti::RdsLabel), QStringLiteral("Track 4"));
    EXPECT_EQ(c->listWindow()->sourceGrid()->Row(), 1);
    EXPECT_TRUE(takeCalls().isEmpty());
}

TEST_F(SoundConsoleTest, AnUnlistedActiveSourceShowsNotConfiguredEveryTick)
{
    source(1, "Radio", 1);
    frmSorgenti* c = bindAll();
    setActive(1);
    c->SetSingleS(fakes[0].get());
    c->tmrRefresh_Timer();
    c->slideTuner(true);
    button(c, frmSorgenti::TunerButton)->setPressed(true);
    ASSERT_EQ(c->listWindow()->sourceGrid()->Row(), 0);
    // The gateway goes off line: its sources report no active source.
    for (int active : {0, 5}) {
        setActive(active);
        c->tmrRefresh_Timer();
        EXPECT_EQ(caption(c, frmSorgenti::RdsLabel), QStringLiteral("NOT CONFIGURED"));
        EXPECT_EQ(caption(c, frmSorgenti::SourceLabel), QString());
        EXPECT_EQ(c->listWindow()->sourceGrid()->Row(), -1);
        EXPECT_FALSE(button(c, frmSorgenti::TunerButton)->isPressed());
        for (int id : {71, 72, 73, 416})
            EXPECT_FALSE(visible(c, id)) << id;
        EXPECT_EQ(c->tunerWindow()->pos(),
                  c->pos() + QPoint(int(c->tunerWindow()->lcLeft_Hidden / 15),
                                    int(c->tunerWindow()->lcTop_Hidden / 15)));
        EXPECT_EQ(c->MyObj.Etichetta(), QStringLiteral("Radio"));
    }
}

TEST_F(SoundConsoleTest, ATunerShowsItsFrequencyBandAndChannel)
{
    FakeSource* radio = source(1, "Radio", 1);
    frmSorgenti* c = bindAll();
    setActive(1);
    c->SetSingleS(radio);
    FlexGrid* g = c->grid(frmSorgenti::TunerGrid);
    ASSERT_TRUE(g);
    frmRegS* tuner = c->tunerWindow();
    const QString d = QLocale().decimalPoint();
    const struct
    {
        double freq;
        int band;
        double channel;
        QString cell, label, channelCell;
    } cases[] = {
        {98.5, 0, 3, "98" + d + "50 FM", "98" + d + "50", "3"},
        {1602, 2, 0, "1602" + d + "00 AM MW", "1602" + d + "00", ""},
        // A band outside 0 to 3 leaves the cell, the label still changes.
        {0.5, 4, 2, "1602" + d + "00 AM MW", d + "50", "2"},
        {0, 0, 0, "", "", ""},
    };
    for (const auto& k : cases) {
        radio->Freq = k.freq;
        radio->RadioBand = k.band;
        radio->Channel = k.channel;
        c->tmrRefresh_Timer();
        EXPECT_TRUE(visible(c, 416));
        EXPECT_EQ(g->TextMatrix(0, 0), QStringLiteral("Frequency"));
        EXPECT_EQ(g->TextMatrix(0, 1), k.cell) << k.freq;
        EXPECT_EQ(g->TextMatrix(0, 2), QStringLiteral("Channel"));
        EXPECT_EQ(g->TextMatrix(0, 3), k.channelCell) << k.freq;
        EXPECT_EQ(tuner->frequencyText(), k.label) << k.freq;
        EXPECT_TRUE(g->Redraw());
        for (int id : {71, 72, 73})
            EXPECT_TRUE(visible(c, id)) << id;
    }
}

TEST_F(SoundConsoleTest, AnotherSourceSlidesTheTunerInAndKeepsOnlyTheStationButton)
{
    source(1, "Radio", 1);
    source(2, "CD");
    frmSorgenti* c = bindAll();
    setActive(2);
    c->SetSingleS(fakes[1].get());
    c->tmrRefresh_Timer();
    c->slideTuner(true);
    button(c, frmSorgenti::TunerButton)->setPressed(true);
    c->tmrRefresh_Timer();
    EXPECT_FALSE(visible(c, 71));
    EXPECT_TRUE(visible(c, 72));
    EXPECT_FALSE(visible(c, 73));
    EXPECT_FALSE(visible(c, 416));
    EXPECT_FALSE(button(c, frmSorgenti::TunerButton)->isPressed());
    EXPECT_EQ(c->tunerWindow()->pos(), c->pos() + QPoint(int(c->tunerWindow()->lcLeft_Hidden / 15),
                                                         int(c->tunerWindow()->lcTop_Hidden / 15)));
}

TEST_F(SoundConsoleTest, BeforeItIsOpenedATickDoesNothing)
{
    source(1, "Radio", 1);
    frmSorgenti* c = bindAll();
    setActive(1);
    c->tmrRefresh_Timer();
    EXPECT_EQ(caption(c, frmSorgenti::RdsLabel), QString());
    EXPECT_TRUE(c->refreshTimer().isActive());
}

TEST_F(SoundConsoleTest, TheDefaultSkinHasEveryObjectOfTheThreeWindows)
{
    source(1, "Radio", 1);
    frmSorgenti* c = bindAll();
    const std::pair<QWidget*, std::vector<int>> windows[] = {
        {c, {1, 42, 71, 72, 73, 74, 101, 128, 129, 130, 416}},
        {c->listWindow(), {15, 16, 23, 413}},
        {c->tunerWindow(), {75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 120}},
    };
    for (const auto& [w, ids] : windows)
        for (int id : ids)
            EXPECT_TRUE(FindSkinControl(w, id, 0)) << w->objectName().toStdString() << " " << id;
    FlexGrid* g = c->grid(frmSorgenti::TunerGrid);
    ASSERT_TRUE(g);
    QList<int> codes;
    for (int col = 0; col < g->Cols(); ++col)
        codes << g->ColData(col).toInt();
    EXPECT_EQ(codes, (QList<int>{1020, 1021, 1022, 1023}));
    // Slid in, the tuner lies wholly behind the console (the console's own
    // button slides it); the list lies behind it but for its edge with its
    // slide button, which stays in sight beside the console.
    EXPECT_TRUE(c->geometry().contains(c->tunerWindow()->geometry()));
    frmListS* list = c->listWindow();
    QWidget* slide = FindSkinControl(list, frmListS::SlideButton, 0);
    ASSERT_TRUE(slide);
    const QRect button(list->pos() + slide->pos(), slide->size());
    EXPECT_FALSE(c->geometry().intersects(button));
    EXPECT_EQ(button.left(), c->geometry().right() + 5);
    EXPECT_TRUE(c->geometry().contains(list->geometry().topLeft()));
}
