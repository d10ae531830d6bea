// The programme window of the thermoregulation console: the choice, the end
// date of a holiday or holidays with the programme that follows, the weekly
// programmes and scenarios, the manual set point, the held buttons and the
// date check.
#include "tests/consoles/ThermoConsoleEnv.h"

#include "platform/MsgBoxEx.h"

namespace {

// Pads to at least two digits, as the date and time fields show them: 7 gives "07". A longer
// number is not cut, so years go in as year % 100.
QString two(int v)
{
    return QString::number(v).rightJustified(2, '0');
}

} // namespace

// Each test gets a shown console, a recorder for message boxes and a clock that stands still.
// Tests open the programme window through the console's own buttons, act on its elements by object
// id, then compare the frames sent and the state left on the console.
class ThermoProgramme : public ThermoConsoleTest
{
protected:
    void SetUp() override
    {
        ThermoConsoleTest::SetUp();
        // Answers every box with Ok and keeps its text as "title: prompt", the form the date test
        // compares with.
        MsgBox::setHook([this](const MsgBox::Request& r) {
            messages << r.title + ": " + r.prompt;
            return int(MsgBox::IdOk);
        });
        // The window reads the fixture's fixed time, so a proposed end or a date equal to now can
        // be compared to the minute however long the test runs. It must be in place before a
        // window is opened.
        frmRegT::setClock([this] { return now; });
        c = console();
        c->Show();
        c->SetCentrale();
    }
    void TearDown() override
    {
        // Both hooks hold a pointer to this fixture and would outlive it, so they are emptied
        // before the next test builds its own.
        MsgBox::setHook({});
        frmRegT::setClock({});
        ThermoConsoleTest::TearDown();
    }
    // The console's programme button, then Next on a row of the choice.
    frmRegT* choose(int row)
    {
        click(c, 45);
        frmRegT* w = c->programmeWindow();
        EXPECT_TRUE(w);
        // ASSERT_TRUE cannot be used in a function that returns a value. A null result is passed
        // on instead, and the callers assert on it.
        if (!w)
            return nullptr;
        gridOf(w, 412)->setCurrentCell(row, 0);
        click(w, 56);
        // Deletions the click has queued are carried out here, since no event loop runs in
        // between. The window is then asked for again, so callers must use the returned pointer
        // and not one they held before.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return c->programmeWindow();
    }
    // Writes the captions directly instead of stepping to them, so that impossible dates can be
    // entered too. The year is given in two digits.
    void setEnd(frmRegT* w, int d, int m, int y, int h, int mi)
    {
        const int ids[] = {123, 124, 125, 126, 127};
        const int values[] = {d, m, y, h, mi};
        for (int i = 0; i < 5; ++i)
            FindSkinControl(w, ids[i], 0)->setProperty("Caption", two(values[i]));
    }
    // Presses and releases a button element without a click.
    void hold(frmRegT* w, int objectId)
    {
        // A failed assertion leaves only this helper, not the test that called it.
        SMButton* b = button(w, objectId);
        ASSERT_TRUE(b) << objectId;
        QTest::mousePress(b, Qt::LeftButton);
    }
    // Does not check that the element exists, so call it after hold with the same id.
    void letGo(frmRegT* w, int objectId)
    {
        QTest::mouseRelease(button(w, objectId), Qt::LeftButton);
    }
    // The window went and the console took back its buttons.
    void expectClosed()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(c->programmeWindow(), nullptr);
        EXPECT_FALSE(c->ViewBottom);
        EXPECT_EQ(c->lcSubMenu, 0);
        EXPECT_FALSE(button(c, 45)->isPressed());
        EXPECT_FALSE(button(c, 46)->isPressed());
    }

    frmCentraleT* c = nullptr;
    // To the minute: the unit counts the days of a vacation from today.
    QDateTime now{QDate::currentDate(),
                  QTime(QTime::currentTime().hour(), QTime::currentTime().minute())};
    // Filled by the message hook. It starts empty in each test, but a test with several cases has
    // to clear it between them.
    QStringList messages;
};

TEST_F(ThermoProgramme, TheChoiceListsTheFourActionsBelowTheConsole)
{
    click(c, 45);
    frmRegT* w = c->programmeWindow();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->lcView, frmRegT::Choose);
    EXPECT_TRUE(c->ViewBottom);
    EXPECT_TRUE(w->isVisible());
    // The exposed position is kept in twips relative to the console, so it is converted to pixels
    // before being added to the console's place.
    EXPECT_EQ(w->pos(), c->pos() + QPoint(Twips::toPixels(w->lcLeft_Exposed),
                                          Twips::toPixels(w->lcTop_Exposed)));
    EXPECT_GT(w->lcTop_Exposed, 0) << "the skin places it below the console";
    EXPECT_EQ(caption(w, 122), "Temperature control programs");
    FlexGrid* g = gridOf(w, 412);
    ASSERT_TRUE(g);
    const QStringList texts{"ACTIVATE HOLIDAY", "ACTIVATE WEEKLY PROGRAM ", "ACTIVATE SCENARIO",
                            "ACTIVATE HOLIDAYS"};
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(g->TextMatrix(r, 0), texts[r]);
        EXPECT_EQ(g->RowData(r).toInt(), r + 1);
    }
    // The grid has more rows than there are actions, and the spare one must stay out of sight.
    EXPECT_TRUE(g->isRowHidden(4));
    EXPECT_EQ(g->Row(), 0);
    EXPECT_FALSE(shown(w, 15)) << "every choice is in view";
    EXPECT_TRUE(shown(w, 56));

    // Closing without a command gives the console its buttons back.
    click(w, 1);
    expectClosed();
}

TEST_F(ThermoProgramme, OpenedBelowAConsoleByTheScreensBottomItComesOnTheScreenWithIt)
{
    const QRect screen = c->screen()->availableGeometry();
    c->dragPress(1, QPoint(0, 0));
    // A rectangle's bottom is y + height - 1, hence the + 1. With y 100, height 300 and a screen
    // bottom of 1079 the move is 680, and the console's bottom goes from 399 to 1079.
    c->dragMove(QPoint(0, screen.bottom() - c->y() - c->height() + 1));
    c->dragRelease();
    ASSERT_EQ(c->geometry().bottom(), screen.bottom());
    click(c, 45);
    frmRegT* w = c->programmeWindow();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->geometry().bottom(), screen.bottom());
    // It keeps its place below the console, and the zone list its own.
    EXPECT_EQ(w->pos(), c->pos() + QPoint(Twips::toPixels(w->lcLeft_Exposed),
                                          Twips::toPixels(w->lcTop_Exposed)));
    EXPECT_EQ(c->zoneList()->pos(), c->zoneList()->hiddenPos());
}

TEST_F(ThermoProgramme, AHolidayRunsToTheEnteredEndThenTheChosenProgramme)
{
    frmRegT* w = choose(0);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->lcView, frmRegT::EndDate);
    EXPECT_EQ(w->lcSubMenu, 1);
    EXPECT_EQ(c->lcSubMenu, 2) << "the view Next opened";
    EXPECT_EQ(caption(w, 119), "Activate \"Holiday\" until day (DD/MM/YY) at time (HH:MM)");
    EXPECT_EQ(caption(w, 120), "At the end activate weekly program");
    // A week from now proposed.
    const QDateTime end = now.addDays(7);
    EXPECT_EQ(caption(w, 123), two(end.date().day()));
    EXPECT_EQ(caption(w, 124), two(end.date().month()));
    EXPECT_EQ(caption(w, 125), two(end.date().year() % 100));
    EXPECT_EQ(caption(w, 126), two(end.time().hour()));
    EXPECT_EQ(caption(w, 127), two(end.time().minute()));
    FlexGrid* g = gridOf(w, 412);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->TextMatrix(0, 0), "ACTIVATE PROGRAM 1 HEATING");
    // Three heating programmes come first, then three for air conditioning, so row 4 is air
    // conditioning programme 2, the 2102 confirmed further down.
    EXPECT_EQ(g->TextMatrix(5, 0), "ACTIVATE PROGRAM 3 AIR CONDITIONING");
    // Scrolling moves the choice with the top row.
    w->show();
    QCoreApplication::processEvents();
    click(w, 16);
    EXPECT_EQ(g->TopRow(), 1);
    // The selection follows the scroll without a click on the row. The confirmation below
    // therefore sends 1102, programme 2, and not programme 1 of row 0.
    EXPECT_EQ(g->Row(), 1);

    // Drops whatever opening the window has sent, so that only the confirmation's frames are
    // compared.
    clearSent();
    click(w, 57); // the proposed end is accepted
    EXPECT_TRUE(messages.isEmpty());
    const QString endFrames[] = {"*#4*#0*#30*" + end.toString("dd*MM*yyyy") + "##",
                                 "*#4*#0*#31*" + end.toString("hh*mm") + "##"};
    EXPECT_EQ(sentFrames(), (QStringList{"*4*315#1102*#0##", endFrames[0], endFrames[1]}));
    expectClosed();

    // Holidays: seven days from today.
    w = choose(3);
    ASSERT_TRUE(w);
    EXPECT_EQ(caption(w, 119), "Activate \"Holidays\" until day (DD/MM/YY) at time (HH:MM)");
    gridOf(w, 412)->setCurrentCell(4, 0);
    clearSent();
    click(w, 57);
    // The end is the same as before because the clock has not moved. The 7 closing 33007 is the
    // number of days until then.
    EXPECT_EQ(sentFrames(), (QStringList{"*4*33007#2102*#0##", endFrames[0], endFrames[1]}));
    expectClosed();
}

TEST_F(ThermoProgramme, ADateThatDoesNotExistOrHasPassedIsRefusedWithAMessage)
{
    // All five fields of the case come from this one value, so the minute before midnight or New
    // Year also takes the right day, month and year.
    const QDateTime ago = now.addSecs(-60);
    const struct
    {
        int d, m, y, h, mi;
        bool accepted;
    } cases[] = {
        {30, 2, 25, 12, 0, false}, // no 30th of February
        {29, 2, 27, 12, 0, false}, // nor a 29th in a common year
        {29, 2, 28, 12, 0, true},  // in a leap year there is
        {ago.date().day(), ago.date().month(), ago.date().year() % 100, ago.time().hour(),
         ago.time().minute(), false}, // a minute ago
        {now.date().day(), now.date().month(), now.date().year() % 100, now.time().hour(),
         now.time().minute(), true}, // now
        {1, 1, 99, 0, 0, false},     // 99 is 1999
    };
    // Confirming closes the window whether the date is accepted or refused, so each case opens a
    // new one.
    for (const auto& k : cases) {
        frmRegT* w = choose(0);
        ASSERT_TRUE(w);
        setEnd(w, k.d, k.m, k.y, k.h, k.mi);
        messages.clear();
        clearSent();
        click(w, 57);
        if (k.accepted) {
            EXPECT_TRUE(messages.isEmpty()) << k.d << "/" << k.m;
            // The programme, the end date and the end time.
            EXPECT_EQ(sentFrames().size(), 3) << k.d << "/" << k.m;
        } else {
            EXPECT_EQ(messages, QStringList{"Attention: Date/Time entered not correct"})
                << k.d << "/" << k.m;
            EXPECT_TRUE(sentFrames().isEmpty()) << k.d << "/" << k.m;
        }
        expectClosed();
    }
}

TEST_F(ThermoProgramme, TheSteppersWrapAndAHeldButtonRepeatsAfter400MsThenEvery100)
{
    frmRegT* w = choose(0);
    ASSERT_TRUE(w);
    // Even buttons step up and odd ones down. The day wraps at 31 whatever the month, so the
    // steppers can reach a 30th of February and the check at confirmation has to catch it. A
    // caption that is no number steps up to 01.
    const struct
    {
        int button, target;
        const char *from, *to;
    } steps[] = {
        {58, 123, "31", "01"}, {59, 123, "01", "31"}, {60, 124, "12", "01"}, {61, 124, "01", "12"},
        {62, 125, "99", "00"}, {63, 125, "00", "99"}, {64, 126, "23", "00"}, {65, 126, "00", "23"},
        {66, 127, "59", "00"}, {67, 127, "00", "59"}, {58, 123, "x", "01"},
    };
    for (const auto& k : steps) {
        FindSkinControl(w, k.target, 0)->setProperty("Caption", k.from);
        hold(w, k.button);
        letGo(w, k.button);
        EXPECT_EQ(caption(w, k.target), k.to) << k.button << " " << k.from;
    }

    // Held: one step at the press, the next after 400 ms, then every 100 ms.
    QTimer& repeat = w->repeatTimer();
    FindSkinControl(w, 123, 0)->setProperty("Caption", "05");
    hold(w, 58);
    EXPECT_EQ(caption(w, 123), "06");
    EXPECT_TRUE(repeat.isActive());
    EXPECT_EQ(repeat.interval(), 400);
    // Calling the tick directly keeps the count exact without waiting: 06 at the press, 07 here,
    // then 08 and 09.
    w->tmrRepeat_Timer(); // 400 ms later
    EXPECT_EQ(caption(w, 123), "07");
    EXPECT_EQ(repeat.interval(), 100);
    EXPECT_TRUE(repeat.isActive());
    w->tmrRepeat_Timer();
    w->tmrRepeat_Timer();
    EXPECT_EQ(caption(w, 123), "09");
    letGo(w, 58);
    EXPECT_FALSE(repeat.isActive());
    EXPECT_EQ(repeat.interval(), 400) << "the next hold waits 400 ms again";
    // The timer itself steps as the ticks do.
    hold(w, 58);
    // From 09 the press gives 10, the first tick 11 after 400 ms and the next 12 after 500 ms,
    // well within the limit.
    ASSERT_TRUE(QTest::qWaitFor([&] { return caption(w, 123) == "12"; }, 2000));
    letGo(w, 58);
    // Read after the release, as one more tick may have come in before it.
    const QString stopped = caption(w, 123);
    // Longer than two repeats of 100 ms, so a timer still repeating would change the caption.
    QTest::qWait(250);
    EXPECT_EQ(caption(w, 123), stopped);
}

TEST_F(ThermoProgramme, WeeklyProgrammesAndScenariosConfirmTheChosenRow)
{
    frmRegT* w = choose(1);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->lcView, frmRegT::List);
    EXPECT_EQ(c->lcSubMenu, 3);
    EXPECT_EQ(caption(w, 121), "Programs available");
    FlexGrid* g = gridOf(w, 417);
    ASSERT_TRUE(g);
    // This row pushes the programmes down by one compared with the list under the end date:
    // programme 2 heating is row 2 here and row 1 there.
    EXPECT_EQ(g->TextMatrix(0, 0), "LAST PROGRAM");
    EXPECT_EQ(g->TextMatrix(6, 0), "ACTIVATE PROGRAM 3 AIR CONDITIONING");
    EXPECT_TRUE(g->isRowHidden(7));
    EXPECT_FALSE(shown(w, 16));
    // Each row confirmed from a window of its own: the one frame it sends.
    const struct
    {
        int choice, row;
        const char* frame;
    } rows[] = {{1, 0, "*4*3100*#0##"}, {1, 2, "*4*1102*#0##"}, {1, 6, "*4*2103*#0##"},
                {2, 0, "*4*3200*#0##"}, {2, 1, "*4*1201*#0##"}, {2, 32, "*4*2216*#0##"}};
    for (const auto& k : rows) {
        // The first pass uses the window opened above. Later passes find null and open the view
        // their row asks for.
        if (!w)
            w = choose(k.choice);
        ASSERT_TRUE(w);
        if (k.choice == 2 && k.row == 0) {
            g = gridOf(w, 417);
            EXPECT_EQ(g->TextMatrix(1, 0), "ACTIVATE SCENARIO 1 HEATING");
            EXPECT_EQ(g->TextMatrix(32, 0), "ACTIVATE SCENARIO 16 AIR CONDITIONING");
            EXPECT_TRUE(shown(w, 15)) << "more scenarios than fit";
        }
        gridOf(w, 417)->setCurrentCell(k.row, 0);
        clearSent();
        click(w, 57);
        EXPECT_EQ(sentFrames(), QStringList{k.frame}) << k.choice << " " << k.row;
        expectClosed();
        w = nullptr;
    }
}

TEST_F(ThermoProgramme, TheManualSetPointOfAllZonesStepsByHalfDegreesWithinItsBounds)
{
    click(c, 46);
    frmRegT* w = c->programmeWindow();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->lcView, frmRegT::Manual);
    EXPECT_EQ(caption(w, 132), "Set the temperature");
    EXPECT_EQ(caption(w, 117), "20.0°C");
    EXPECT_EQ(tag(w, 117), "20");
    // Each press is released before the first repeat, so it counts as a single half-degree step.
    auto press = [&](int id, int times) {
        for (int i = 0; i < times; ++i) {
            hold(w, id);
            letGo(w, id);
        }
    };
    press(70, 12);
    // 20.0 + 12 × 0.5 = 26.0.
    EXPECT_EQ(caption(w, 117), "26.0°C");
    press(70, 40);
    // Forty steps would lead to 46.0, but the upper bound holds it at 40.0.
    EXPECT_EQ(caption(w, 117), "40.0°C");
    press(69, 80);
    // Eighty steps down would reach 0.0, but the value stops at 3.0.
    EXPECT_EQ(caption(w, 117), "03.0°C");
    // The steppers work from the tag, not the caption, which still reads 03.0 here.
    FindSkinControl(w, 117, 0)->setProperty("Tag", "0");
    press(70, 1);
    EXPECT_EQ(caption(w, 117), "18.0°C") << "no half-degree step from 0";

    clearSent();
    click(w, 57);
    // The set point goes out in tenths of a degree with four digits: 18.0 becomes 0180.
    EXPECT_EQ(sentFrames(), QStringList{"*#4*#0*#14*0180*3##"});
    expectClosed();

    // Below five degrees it can be confirmed; the unit sends nothing.
    click(c, 46);
    w = c->programmeWindow();
    ASSERT_TRUE(w);
    FindSkinControl(w, 117, 0)->setProperty("Tag", "4.5");
    clearSent();
    click(w, 57);
    EXPECT_TRUE(sentFrames().isEmpty());
    expectClosed();
}

TEST_F(ThermoProgramme, ItBringsTheConsoleUpOnlyAfterItsFirstDeactivation)
{
    click(c, 46);
    frmRegT* w = c->programmeWindow();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->lcNotActivate);
    // Hidden so that the test can see whether an activation brings it back.
    c->hide();
    QEvent activate(QEvent::WindowActivate), deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(w, &activate);
    EXPECT_FALSE(c->isVisible());
    QCoreApplication::sendEvent(w, &deactivate);
    QCoreApplication::sendEvent(w, &activate);
    EXPECT_TRUE(c->isVisible());
    // The console's activation brings it along while it is open below.
    w->hide();
    QCoreApplication::sendEvent(c, &activate);
    EXPECT_TRUE(w->isVisible());
}
