#include "widgets/devices/AlarmUnitState.h"
#include "widgets/devices/AlarmIcon.h"

#include <gtest/gtest.h>

using namespace AlarmUnitState;

namespace {

// A unit as the run start leaves it: reset by the bus link going down,
// then active and with mains.
Unit resetUnit()
{
    Unit u;
    reset(u, true, QStringLiteral("Centrale"));
    return u;
}

QString codes(const QVector<Event>& events)
{
    QStringList out;
    for (const Event& e : events)
        out << QStringLiteral("%1@%2").arg(e.code).arg(e.marker);
    return out.join(QLatin1Char(' '));
}

} // namespace

TEST(AlarmUnitState, FramesOfTheWholeUnitRaiseOnChangeOnly)
{
    // Each row: frames given in order to a reset unit, the events raised.
    struct Case
    {
        const char* text;
        const char* events;
    } cases[] = {
        {"*5*1##*5*0##*5*0##", "69@12 68@12"},
        {"*5*1##*5*1##", "69@12"},
        {"*5*7##*5*6##*5*7##*5*7##", "72@12 71@12 72@12"},
        {"*5*4##*5*4##*5*5##*5*5##", "3@12 4@12"},
        {"*5*10##*5*10##", "3@12 3@12"},
        {"*5*9##", ""}, // a reset unit is already not engaged
        {"*5*8##*5*9##*5*9##", "73@12 0@12 67@12"},
        {"*5*8##*5*8##", "73@12 0@12"},
        {"*5*2##*5*3##*5*14##*5*20##*5*25##*5*99##*5*08##*5*8#1##", ""},
        {"*1*8##*5*8", ""}, // another family; a cut-off frame
        {"*5*8*##", "73@12 0@12"},
    };
    for (const Case& c : cases) {
        Unit u = resetUnit();
        EXPECT_EQ(codes(decode(u, QString::fromLatin1(c.text)).events), c.events) << c.text;
    }
}

TEST(AlarmUnitState, EngagingEndsTheAuxiliariesAndAlarms)
{
    Unit u = resetUnit();
    decode(u, "*5*1##*5*12*#3##*5*12*#5##*5*15*#2##");
    ASSERT_TRUE(u.IsAllarmed);
    ASSERT_EQ(u.zones[2], 1);
    const Decoded d = decode(u, "*5*8##");
    EXPECT_EQ(codes(d.events), "73@12 33@3 35@5 0@12");
    EXPECT_EQ(d.events[1].param, QVariant(3));
    EXPECT_EQ(u.Status, Engaged);
    EXPECT_FALSE(u.IsAllarmed);
    EXPECT_TRUE(d.hideIcon);
    EXPECT_EQ(auxList(u), QVector<int>(9, 0));
    EXPECT_EQ(zoneList(u), QVector<int>(8, 0));
    EXPECT_EQ(u.lcAllInt, 0);
    EXPECT_EQ(u.lcInserito, 0);

    // A flat battery outlives the engage.
    decode(u, "*5*9##*5*4##");
    decode(u, "*5*8##");
    EXPECT_TRUE(u.IsAllarmed);
}

TEST(AlarmUnitState, ASystemNotActiveShowsNotEngaged)
{
    Unit u = resetUnit();
    decode(u, "*5*8##"); // lcImpAttivo still 0 after the reset
    EXPECT_EQ(u.Status, NotEngaged);

    u = resetUnit();
    decode(u, "*5*1##*5*8##");
    EXPECT_EQ(u.Status, Engaged);
    // Maintenance and activation while engaged: the picture stays not
    // engaged until the unit is disengaged and engaged again.
    decode(u, "*5*0##*5*1##");
    EXPECT_EQ(u.Status, NotEngaged);
    decode(u, "*5*8##");
    EXPECT_EQ(u.Status, NotEngaged);
    decode(u, "*5*9##*5*8##");
    EXPECT_EQ(u.Status, Engaged);
}

TEST(AlarmUnitState, ZoneAlarmsByWhere)
{
    struct Case
    {
        const char* what;
        const char* where;
        int code, marker;
        QVariant param;
        int textId;
        int zone; // zone entry set, 0: none
    } cases[] = {
        {"15", "#3", 5, 3, "3", 0, 3},
        {"15", "#9", 5, 9, "", 852, 0},
        {"15", "#0", 5, 0, "", 853, 0},
        {"15", "", 5, 0, "", 853, 0},
        {"15", "#12", 5, 12, "", 854, 0},
        {"16", "#8", 6, 8, "8", 0, 8},
        {"16", "#12", 6, 12, "", 854, 0},
        {"17", "#9", 7, 9, "9", 0, 0},
        {"17", "#4", 7, 4, "4", 0, 4},
        {"17", "#11", 7, 11, "11", 0, 0},  // a marker beyond the tables is raised as it is
        {"15", "#2.5", 5, 2, "2.5", 0, 2}, // halves go to the even neighbour
    };
    for (const Case& c : cases) {
        Unit u = resetUnit();
        QVector<Event> events;
        applyFrame(u, c.what, c.where, events);
        ASSERT_EQ(events.size(), 1) << c.what << " " << c.where;
        EXPECT_EQ(events[0], (Event{c.code, c.marker, c.param, c.textId}))
            << c.what << " " << c.where;
        EXPECT_TRUE(u.IsAllarmed) << c.where;
        for (int z = 1; z <= 8; ++z)
            EXPECT_EQ(u.zones[z], z == c.zone ? 1 : 0) << c.where << " zone " << z;
    }

    Unit u = resetUnit();
    QVector<Event> events;
    applyFrame(u, "15", "#10", events);
    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(u.lcAllInt, -1);
    EXPECT_FALSE(u.IsAllarmed);
    applyFrame(u, "15", "#9", events);
    EXPECT_EQ(u.lcAntipanico, 1);
    applyFrame(u, "17", "#9", events);
    EXPECT_EQ(u.lcAntipanico, -1);
    applyFrame(u, "16", "#0", events);
    applyFrame(u, "16", "#12", events);
    EXPECT_EQ(u.lcAll24h, -1);
    EXPECT_EQ(u.lcZonaIns, 1);
    EXPECT_EQ(u.lcZonaCentrale, 1);
}

TEST(AlarmUnitState, PartitionsRaiseWhenTheTableChanges)
{
    Unit u = resetUnit();
    Decoded d = decode(u, "*5*11*#2##");
    ASSERT_EQ(d.events.size(), 1);
    EXPECT_EQ(d.events[0], (Event{66, 12, QStringLiteral("01000000"), 0}));
    EXPECT_EQ(raisedParam(66, d.events[0].param).toString(), "PIPPPPPP");
    EXPECT_TRUE(decode(u, "*5*11*#2##").events.isEmpty());
    EXPECT_TRUE(decode(u, "*5*11*#9##").events.isEmpty()); // outside the table
    EXPECT_EQ(codes(decode(u, "*5*11*#8##*5*18*#2##").events), "66@12 66@12");
    EXPECT_EQ(partitionList(u), QVector<int>({0, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(raisedParam(5, QStringLiteral("10")), QVariant(QStringLiteral("10")));
}

TEST(AlarmUnitState, AuxiliaryChannels)
{
    Unit u = resetUnit();
    Decoded d = decode(u, "*5*12*#1##*5*12*#2##");
    EXPECT_EQ(codes(d.events), "21@1 22@2");
    EXPECT_EQ(d.events[0].param, QVariant(QStringLiteral("1")));
    EXPECT_FALSE(d.hideIcon);
    // Channel 1 off while channel 2 is still on: the alarm lasts; the last
    // channel off ends it, so the icon stops blinking.
    d = decode(u, "*5*13*#1##");
    EXPECT_EQ(codes(d.events), "31@1");
    EXPECT_TRUE(u.IsAllarmed);
    EXPECT_FALSE(d.hideIcon);
    EXPECT_EQ(auxList(u), QVector<int>({0, 1, 0, 0, 0, 0, 0, 0, 0}));
    d = decode(u, "*5*13*#2##");
    EXPECT_FALSE(u.IsAllarmed);
    EXPECT_TRUE(d.hideIcon);

    // A channel outside 1 to 9 writes nothing and raises nothing, but still
    // sets the alarm.
    u = resetUnit();
    d = decode(u, "*5*12*#10##");
    EXPECT_TRUE(d.events.isEmpty());
    EXPECT_TRUE(u.IsAllarmed);
    EXPECT_EQ(auxList(u), QVector<int>(9, 0));
    // Battery OK keeps the alarm while a channel is on.
    decode(u, "*5*12*#4##*5*4##*5*5##");
    EXPECT_TRUE(u.IsAllarmed);
}

TEST(AlarmUnitState, TextWithoutFramesOnlyHidesTheIcon)
{
    Unit u = resetUnit();
    Decoded d = decode(u, "garbage");
    EXPECT_FALSE(d.unitFrames);
    EXPECT_TRUE(d.hideIcon);
    decode(u, "*5*4##");
    d = decode(u, "*5*4");
    EXPECT_FALSE(d.hideIcon);
    EXPECT_TRUE(d.events.isEmpty());
}

TEST(AlarmUnitState, ResetByLinkOrGateway)
{
    Unit u = resetUnit();
    decode(u, "*5*1##*5*7##*5*4##*5*11*#1##*5*12*#3##*5*15*#2##*5*8##");
    QVector<Event> events = reset(u, false, QStringLiteral("Unit A"));
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0], (Event{2, -1, QStringLiteral("Unit A"), 0}));
    EXPECT_EQ(u.Status, GatewayOffline);
    EXPECT_EQ(u.lcInserito, -1);
    EXPECT_FALSE(u.IsAllarmed);
    EXPECT_EQ(u.lcImpAttivo, 0);
    EXPECT_EQ(u.lcRete, 0);
    EXPECT_EQ(u.lcBattKO, 0);
    EXPECT_EQ(partitionList(u), QVector<int>(8, 0));
    // After a reset the first mains-present frame is a change.
    EXPECT_EQ(codes(decode(u, "*5*7##").events), "72@12");
    reset(u, true, QString());
    EXPECT_EQ(u.Status, NotEngaged);
}

TEST(AlarmUnitState, EventCodeTable)
{
    struct Case
    {
        int code, textId, action;
    } cases[] = {
        {0, 844, 0},  {1, 0, 0},    {2, 843, -1},  {3, 842, -1},  {4, 0, 0},    {5, 838, -1},
        {6, 837, -1}, {7, 841, -1}, {21, 839, -1}, {29, 839, -1}, {31, 840, 0}, {39, 840, 0},
        {66, 848, 0}, {67, 845, 0}, {68, 847, 0},  {69, 846, 0},  {70, 849, 0}, {71, 850, -1},
        {72, 0, 0},   {73, 844, 0}, {30, 0, 0},    {40, 0, 0},    {8, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(eventTextId(c.code), c.textId) << c.code;
        EXPECT_EQ(eventAction(c.code), c.action) << c.code;
    }
}

TEST(AlarmUnitState, AlarmIconLayoutCentresTheIcon)
{
    struct Case
    {
        QSizeF widget;
        int left, top, width, height;
        QRectF icon;
    } cases[] = {
        {{600, 600}, 50, 50, 100, 100, {0, 0, 600, 600}},
        {{600, 900}, 75, 25, 20, 10, {390, 180, 120, 90}},
        {{600, 600}, 0, 0, 0, 0, {0, 0, 0, 0}}, // no skin values: nothing to see
    };
    for (const Case& c : cases)
        EXPECT_EQ(alarmIconRect(c.widget, c.left, c.top, c.width, c.height), c.icon)
            << c.left << "," << c.top;
}
