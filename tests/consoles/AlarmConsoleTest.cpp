#include "tests/consoles/ConsoleTestEnv.h"

#include "consoles/frmCentraleAI.h"
#include "platform/FlexGrid.h"
#include "widgets/devices/CentraleAILNK.h"

#include <functional>

namespace {
constexpr const char* kA = "192.168.1.50";
constexpr const char* kB = "192.168.1.51";

// Back colours of the default skin's states.
constexpr quint32 kGreen = 6993199;  // engaged, battery OK, zone active
constexpr quint32 kAmber = 11790591; // not engaged
constexpr quint32 kRed = 5064933;    // battery KO, alarms
constexpr quint32 kPale = 15004636;  // zone inactive, no alarm, gateway
constexpr quint32 kGrey = 16315633;  // not active
} // namespace

class AlarmConsole : public ConsoleTest
{
protected:
    CentraleAILNK* unit(int slot, const char* host, const QString& label = {})
    {
        auto* u = place<CentraleAILNK>(slot, "CentraleAILNK", host, "pw");
        u->setEtichetta(label);
        return u;
    }
    std::unique_ptr<frmCentraleAI> open(const char* host = kA)
    {
        auto c = std::make_unique<frmCentraleAI>(host_);
        c->Load();
        c->ChageWS(host, "pw");
        c->tmrRefresh_Timer();
        return c;
    }
    static FlexGrid* grid(frmCentraleAI& c)
    {
        return qobject_cast<FlexGrid*>(FindSkinControl(&c, 404, 0));
    }
    static quint32 back(FlexGrid* g, int r, int c)
    {
        return g->cell(FlexGrid::CellBackColor, r, c).toUInt();
    }
};

TEST_F(AlarmConsole, UnitThatReportedNothingShowsEveryRowNotActive)
{
    unit(1, kA, "House");
    auto c = open();
    FlexGrid* g = grid(*c);
    ASSERT_TRUE(g);
    EXPECT_TRUE(g->isVisibleTo(c.get()));
    EXPECT_EQ(FindSkinControl(c.get(), 101, 0)->property("Caption").toString(), "House");
    struct Cell
    {
        int row, col;
        const char* text;
        quint32 colour;
    } cells[] = {
        {0, 0, "State", 0},
        {0, 5, "Not active", kGrey},
        {1, 0, "Battery", 0},
        {1, 3, "Not active", kGrey}, // the state row's text
        {2, 4, "4", kGrey},
        {2, 9, "", 0}, // column 9 never written
        {3, 2, "On", kGrey},
        {3, 5, "Aux", kGrey},
        {3, 9, "Control unit", kGrey},
        {4, 9, "9", kGrey},
        {5, 0, "System ", 0},
        {5, 1, kA, kGrey},
    };
    for (const Cell& k : cells) {
        EXPECT_EQ(g->TextMatrix(k.row, k.col), k.text) << k.row << "," << k.col;
        if (k.colour) {
            EXPECT_EQ(back(g, k.row, k.col), k.colour) << k.row << "," << k.col;
        }
    }
    EXPECT_TRUE(g->isRowHidden(6));
    EXPECT_FALSE(c->lcAlarmPresent());
    EXPECT_EQ(g->columnSpan(0, 1), 9); // merged state row
}

TEST_F(AlarmConsole, ActiveUnitStatesAndTheirAlarms)
{
    struct Case
    {
        const char* frames;
        int row, col;
        const char* text;
        quint32 colour;
        bool alarm;
    } cases[] = {
        {"*5*1##*5*8##", 0, 1, "Active Inserted", kGreen, false},
        {"*5*1##*5*9##", 0, 1, "Active Not inserted", kAmber, false},
        {"*5*1##*5*5##", 1, 1, "OK", kGreen, false},
        {"*5*1##*5*4##", 1, 1, "KO", kRed, true},
        {"*5*1##*5*11*#2##", 2, 2, "2", kGreen, false}, // zone active, no alarm
        {"*5*1##*5*18*#2##", 2, 2, "2", kPale, false},  // zone not active
        {"*5*1##*5*15*#4##", 2, 4, "4", kRed, true},    // zone alarm
        {"*5*1##*5*12*#3##", 4, 3, "3", kRed, true},    // technical alarm
        {"*5*1##*5*12*#3##", 4, 2, "2", kPale, true},
        {"*5*1##", 5, 1, kA, kPale, false},
    };
    for (const Case& k : cases) {
        CentraleAILNK* u = unit(1, kA);
        receiveMonitor(kA, k.frames, "pw");
        auto c = open();
        FlexGrid* g = grid(*c);
        EXPECT_EQ(g->TextMatrix(k.row, k.col), k.text) << k.frames;
        EXPECT_EQ(back(g, k.row, k.col), k.colour) << k.frames;
        EXPECT_EQ(c->lcAlarmPresent(), k.alarm) << k.frames;
        host_.sheetsIn = FakeSheets();
        (void)u;
    }
}

TEST_F(AlarmConsole, AlarmRowBlinksAndOpensTheAlarmListOnlyDuringAnAlarm)
{
    CentraleAILNK* u = unit(1, kA);
    auto c = open();
    FlexGrid* g = grid(*c);
    g->setCurrentCell(6, 0);
    c->gridClick(g);
    EXPECT_EQ(host_.alarmLists, 0);

    receiveMonitor(kA, "*5*1##*5*12*#3##", "pw");
    const bool hidden[] = {true, false, true};
    for (bool h : hidden) {
        c->tmrRefresh_Timer();
        EXPECT_EQ(g->isRowHidden(6), h);
        EXPECT_EQ(g->TextMatrix(6, 0), "ALARM");
        EXPECT_EQ(g->TextMatrix(6, 9), "ALARM");
    }
    g->setCurrentCell(6, 0);
    c->gridClick(g);
    EXPECT_EQ(host_.alarmLists, 1);
    g->setCurrentCell(2, 0);
    c->gridClick(g);
    EXPECT_EQ(host_.alarmLists, 1);

    u->setlcImpAttivo(0); // nothing counts while not active
    c->tmrRefresh_Timer();
    EXPECT_TRUE(g->isRowHidden(6));
    EXPECT_FALSE(c->lcAlarmPresent());
}

TEST_F(AlarmConsole, StateRequestGoesOnceToTheCurrentUnitsGatewayOnTheLocalNetwork)
{
    unit(1, kB, "Shop");
    unit(2, kA, "House");
    unit(3, kA, "House again");
    auto c = open(kA);
    EXPECT_EQ(c->items().size(), 2);
    EXPECT_EQ(c->selectedText(), "House");
    clearSent();
    host_.medium = 1;
    ASSERT_TRUE(clickButton(c.get(), 42));
    EXPECT_TRUE(sentFrames().isEmpty());
    host_.medium = 2;
    ASSERT_TRUE(clickButton(c.get(), 42));
    EXPECT_EQ(sentFrames(), QStringList({"*#5##"}));
    ASSERT_TRUE(driverFor(kA, "pw"));
    EXPECT_EQ(driverFor(kA, "pw")->sent.value(0).tag, "");
}

TEST_F(AlarmConsole, WithoutAMatchingUnitEveryRowIsNotActive)
{
    unit(1, kB);
    auto c = open(kA); // no unit of this gateway: no current unit
    FlexGrid* g = grid(*c);
    EXPECT_EQ(g->TextMatrix(0, 1), "Not active");
    EXPECT_EQ(g->TextMatrix(5, 1), ""); // the gateway cells keep their text
    EXPECT_EQ(back(g, 5, 1), kGrey);
    ASSERT_TRUE(clickButton(c.get(), 42));
    EXPECT_TRUE(sentFrames().isEmpty());
}

TEST_F(AlarmConsole, LastAlarmCodedRowBlinksAndWithoutOneRowZeroServes)
{
    unit(1, kA);
    receiveMonitor(kA, "*5*1##*5*4##", "pw"); // battery KO: an alarm
    auto c = open();
    FlexGrid* g = grid(*c);
    g->setRowData(3, 1121);
    c->tmrRefresh_Timer(); // the blink's second phase: shown
    EXPECT_EQ(g->TextMatrix(6, 0), "ALARM");
    EXPECT_FALSE(g->isRowHidden(6));
    EXPECT_NE(g->TextMatrix(3, 0), "ALARM"); // not the last alarm row: left alone

    for (int r : {3, 6})
        g->setRowData(r, 0);
    c->tmrRefresh_Timer();
    EXPECT_EQ(g->TextMatrix(0, 0), "ALARM");
    EXPECT_TRUE(g->isRowHidden(0));
}
