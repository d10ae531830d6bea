// The thermoregulation frames as pure functions: temperature fields and the
// set-point rounding, the unit's operating states and flags, the frames of
// each command, the poll, the zone table and what a frame tells a probe.
#include "widgets/thermo/ThermoFrames.h"
#include "tests/widgets/QtPrinters.h"

#include <gtest/gtest.h>

#include <climits>

using namespace ThermoFrames;

// Feeds tables of inputs to the free functions and small value types of ThermoFrames and compares
// what they return, with no widget, link or event loop. Builders turn arguments into frame texts
// and give an empty list when an argument is out of range; readers turn frame parts into a report
// whose kind says which of its members count. Temperatures cross between the two as tenths of a
// degree behind a sign digit. ZoneTable is the one object that carries state from call to call,
// and it takes zones only after a first clear.
TEST(ThermoTemperatures, SetPointsRoundHalvesAwayFromZeroInEveryField)
{
    const struct
    {
        double celsius;
        // The value is scaled to tenths and then rounded, halves away from zero: 21.25 gives 212.5
        // and so 213, while -0.05 gives -0.5 and so -1.
        int tenths;
        // A sign digit, 0 for plus and 1 for minus, then at least three digits of tenths: -25
        // becomes 1 and 025. The width is a minimum, so 1234 tenths make five characters, which
        // readTemperature would not accept.
        const char* field;
    } cases[] = {
        {21.5, 215, "0215"},  {5, 50, "0050"},       {40, 400, "0400"},      {21.25, 213, "0213"},
        {21.15, 212, "0212"}, {21.149, 211, "0211"}, {0.05, 1, "0001"},      {-0.05, -1, "1001"},
        {-2.5, -25, "1025"},  {0, 0, "0000"},        {123.4, 1234, "01234"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tenthsOf(c.celsius), c.tenths) << c.celsius;
        EXPECT_EQ(temperatureField(c.celsius), QString::fromLatin1(c.field)) << c.celsius;
    }
}

TEST(ThermoTemperatures, AReceivedTemperatureIsFourCharacters)
{
    const struct
    {
        // The length decides whether a field is accepted, not its content. A first character other
        // than 1 counts as plus, so x215 reads as 21.5, and 0a15 is accepted with the value 0.
        const char* field;
        bool read;
        double celsius;
    } cases[] = {
        {"0215", true, 21.5}, {"1025", true, -2.5}, {"0007", true, 0.7}, {"x215", true, 21.5},
        {"215", false, 0},    {"02150", false, 0},  {"", false, 0},      {"0a15", true, 0},
    };
    for (const auto& c : cases) {
        // 99 is a marker: a refused field must leave the caller's variable as it was.
        double t = 99;
        EXPECT_EQ(readTemperature(QString::fromLatin1(c.field), t), c.read) << c.field;
        EXPECT_DOUBLE_EQ(t, c.read ? c.celsius : 99) << c.field;
    }
    EXPECT_DOUBLE_EQ(temperatureAfterHash("110#0215"), 21.5);
    // The four characters after the first hash are read and what follows them is ignored: 1015
    // gives -1.5.
    EXPECT_DOUBLE_EQ(temperatureAfterHash("210#1015#3"), -1.5);
    EXPECT_EQ(wholeNumber("05"), 5);
    // Reading stops at the first character that does not belong to a number, so a leading hash
    // gives 0 and 12ab gives 12.
    EXPECT_EQ(wholeNumber("#5"), 0);
    EXPECT_EQ(wholeNumber("12ab"), 12);
    // This rounding differs from that of the set points: 2.5 goes down to 2 here, where tenthsOf
    // would move a half away from zero.
    EXPECT_EQ(wholeNumber("2.5"), 2) << "halves to even";
    EXPECT_EQ(wholeNumber("3.5"), 4);
}

TEST(ThermoUnit, EachWhatGivesItsStateParameterAndZoneModes)
{
    using K = UnitReport::Kind;
    const struct
    {
        const char* what;
        K kind;
        // The states come in pairs. A code that starts with 1 gives the odd one and the same code
        // with 2 the even one, as 102 and 202 give 1 and 2, or 1103 and 2103 give 9 and 10.
        int state;
        // The number carried by the code: 1103 gives 3, 13005 gives 5, and 115#2 gives 2 from
        // behind the hash. An int 0 in this column means that the code has no parameter; real ones
        // are written as doubles.
        QVariant param;
        // The mode the zones take: 102, 103 and 110, with their counterparts from 202, stand for
        // themselves, and the other states give 111 or 211.
        int profile;
    } cases[] = {
        {"102", K::State, 1, 0, 102},          {"202", K::State, 2, 0, 202},
        {"103", K::State, 3, 0, 103},          {"203", K::State, 4, 0, 203},
        {"1103", K::State, 9, 3.0, 111},       {"110#0215", K::State, 13, 21.5, 110},
        {"210#1015", K::State, 14, -1.5, 210}, {"1101", K::State, 9, 1.0, 111},
        {"2103", K::State, 10, 3.0, 211},      {"13005", K::State, 7, 5.0, 111},
        {"23255", K::State, 8, 255.0, 211},    {"13005#1101", K::Ignored, 0, {}, 0},
        {"1207", K::State, 11, 7.0, 111},      {"2216", K::State, 12, 16.0, 211},
        {"12070", K::Ignored, 0, {}, 0},       {"115#2", K::State, 5, 2.0, 111},
        {"115", K::State, 5, 0, 111},          {"1150", K::ProfilesOnly, 0, {}, 111},
        {"215#3", K::State, 6, 3.0, 211},      {"11023", K::Ignored, 0, {}, 0},
        {"303", K::Ignored, 0, {}, 0},         {"3100", K::Ignored, 0, {}, 0},
    };
    for (const auto& c : cases) {
        const UnitReport r = readUnitWhat(QString::fromLatin1(c.what));
        SCOPED_TRACE(c.what);
        EXPECT_EQ(r.kind, c.kind);
        // For the other kinds just the kind is compared; the remaining columns of their rows are
        // not read.
        if (c.kind != K::State)
            continue;
        EXPECT_EQ(r.state, c.state);
        EXPECT_EQ(r.profile, c.profile);
        EXPECT_EQ(r.param.toDouble(), c.param.toDouble());
        // The type is checked as well as the value, because a missing parameter and a parameter of
        // 0 would compare equal as doubles.
        if (c.param.typeId() == QMetaType::Int)
            EXPECT_EQ(r.param.typeId(), QMetaType::Short) << "a 16-bit 0 without parameter";
        else
            EXPECT_EQ(r.param.typeId(), QMetaType::Double);
    }
    const struct
    {
        const char* what;
        UnitFlag flag;
        // Code 21 takes back the lock that 20 sets, so it is the one row that expects false.
        bool on;
    } flags[] = {{"20", RemoteLock, true},      {"21", RemoteLock, false}, {"22", ProbeOff, true},
                 {"23", ProbeAntiFreeze, true}, {"24", ProbeManual, true}, {"30", Failure, true},
                 {"31", BatteryKO, true}};
    for (const auto& f : flags) {
        const UnitReport r = readUnitWhat(QString::fromLatin1(f.what));
        EXPECT_EQ(r.kind, K::Flag) << f.what;
        EXPECT_EQ(r.flag, f.flag) << f.what;
        EXPECT_EQ(r.on, f.on) << f.what;
    }
}

TEST(ThermoUnit, CommandsBuildTheirFramesOrNothing)
{
    const QDateTime christmas(QDate(2024, 12, 24), QTime(18, 30));
    // The current time is an argument, which keeps the cases independent of the clock. One minute
    // before midnight shows that vacations count calendar days: from 1 June 23:59 to 6 June 8:05
    // is under five full days, yet the frame says 005.
    const QDateTime now(QDate(2024, 6, 1), QTime(23, 59));
    // The end of a festive period goes out in two frames after the command, first day, month and
    // year, then hour and minute.
    const QStringList christmasEnd{"*#4*#0*#30*24*12*2024##", "*#4*#0*#31*18*30##"};
    const struct
    {
        const char* name;
        // Commands for one zone add a request that reads the zone back; those for all zones or the
        // unit do not.
        QStringList frames;
        // An empty list means the command was refused. Manual set points are taken at 21.5 and 40
        // but not at 4.5 or 40.5, programs at 3 but not 4, scenarios at 16 but not 17, vacations
        // at 0 and 255 days but not at -1 or 256. A first argument of 0 gives 3100 or 3200
        // whatever the second one is.
        QStringList expected;
    } cases[] = {
        {"manual 21.5", zoneModeFrames(5, 4, 21.5), {"*#4*#5*#14*0215*3##", "*#4*5*14##"}},
        {"manual 40", zoneModeFrames(5, 4, 40), {"*#4*#5*#14*0400*3##", "*#4*5*14##"}},
        {"manual 40.5", zoneModeFrames(5, 4, 40.5), {}},
        {"manual 4.5", zoneModeFrames(5, 4, 4.5), {}},
        {"automatic", zoneModeFrames(12, 0, 0), {"*4*311*#12##", "*#4*12##"}},
        {"antifreeze", zoneModeFrames(3, 1, 0), {"*4*102*#3##", "*#4*3##"}},
        {"thermal protection", zoneModeFrames(3, 2, 0), {"*4*202*#3##", "*#4*3##"}},
        {"off", zoneModeFrames(3, 3, 0), {"*4*303*#3##", "*#4*3##"}},
        {"protection", zoneModeFrames(3, 5, 0), {"*4*302*#3##", "*#4*3##"}},
        {"mode 6", zoneModeFrames(3, 6, 20), {}},
        {"all manual 18", allZonesManualFrames(18), {"*#4*#0*#14*0180*3##"}},
        {"all manual 41", allZonesManualFrames(41), {}},
        {"unlock 3", unlockZoneFrames(3), {"*4*40*3##", "*#4*3##"}},
        {"week 1 2", weekProgramFrames(1, 2), {"*4*1102*#0##"}},
        {"week 2 3", weekProgramFrames(2, 3), {"*4*2103*#0##"}},
        {"week 0 9", weekProgramFrames(0, 9), {"*4*3100*#0##"}},
        {"week 1 4", weekProgramFrames(1, 4), {}},
        {"week 3 1", weekProgramFrames(3, 1), {}},
        {"scenario 1 7", scenarioFrames(1, 7), {"*4*1207*#0##"}},
        {"scenario 2 16", scenarioFrames(2, 16), {"*4*2216*#0##"}},
        {"scenario 1 17", scenarioFrames(1, 17), {}},
        {"scenario 3 1", scenarioFrames(3, 1), {}},
        {"scenario 0 0", scenarioFrames(0, 0), {"*4*3200*#0##"}},
        {"festive 1 1", festiveFrames(1, 1, christmas),
         QStringList{"*4*315#1101*#0##"} + christmasEnd},
        {"festive 0 1", festiveFrames(0, 1, christmas), {}},
        {"vacation 2 3 in 5 days",
         vacationFrames(2, 3, QDateTime(now.date().addDays(5), QTime(8, 5)), now),
         {"*4*33005#2103*#0##", "*#4*#0*#30*06*06*2024##", "*#4*#0*#31*08*05##"}},
        {"vacation today", vacationFrames(1, 1, now, now).mid(0, 1), {"*4*33000#1101*#0##"}},
        {"vacation 255 days",
         vacationFrames(1, 1, now.addDays(255), now).mid(0, 1),
         {"*4*33255#1101*#0##"}},
        {"vacation yesterday", vacationFrames(1, 1, now.addDays(-1), now), {}},
        {"vacation 256 days", vacationFrames(1, 1, now.addDays(256), now), {}},
        {"vacation mode 0", vacationFrames(0, 1, now, now), {}},
        {"central off", unitFrame(303), {"*4*303*#0##"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.frames, c.expected) << c.name;
}

TEST(ThermoZones, TheTableKeepsEachNumberOnceBehindItsPlaceholder)
{
    ZoneTable t;
    EXPECT_FALSE(t.add(3, "A")) << "no table before it is first emptied";
    EXPECT_EQ(t.find(3), -1);
    // Without a table the poll still asks for the unit itself, with no zone request between its
    // frames.
    EXPECT_TRUE(pollFrames(true, t) == QStringList({"*#4*#0##", "*#4*#0*30##", "*#4*#0*31##"}));
    // Emptying also creates the placeholder, numbered -1, at index 0; from then on zones are
    // accepted.
    t.clear();
    EXPECT_TRUE(t.add(3, "A"));
    EXPECT_TRUE(t.add(5, "B"));
    // The second entry for 3 is refused and does not rename the first, which is still A below.
    EXPECT_FALSE(t.add(3, "C"));
    EXPECT_TRUE(t.add(0, "zero"));
    // The placeholder and the zones 3, 5 and 0 make four.
    ASSERT_EQ(t.entries().size(), 4);
    EXPECT_EQ(t.entries()[0].ZAZB, -1);
    EXPECT_EQ(t.zone(3)->ZoneName, "A");
    EXPECT_EQ(t.zone(5)->T_Mode, 303);
    EXPECT_FALSE(t.zone(5)->Valido);
    EXPECT_EQ(t.realZones().size(), 2) << "zone 0 and the placeholder are no real zones";

    // Zone requests stand between the unit's first frame and its last two, in the order the zones
    // were added. Zone 0 is left out, as its request would otherwise be mixed up with the unit's
    // number.
    EXPECT_EQ(pollFrames(true, t),
              (QStringList{"*#4*#0##", "*#4*#03##", "*#4*#05##", "*#4*#0*30##", "*#4*#0*31##"}));
    EXPECT_EQ(pollFrames(false, t), (QStringList{"*#4*#03##", "*#4*#05##"}));
    // Unlike the poll, this asks for zone 0 too and skips just the placeholder.
    EXPECT_EQ(updateAllZonesFrames(t), (QStringList{"*#4*3##", "*#4*5##", "*#4*0##"}));
    t.add(212, "x");
    // Numbers are padded to two digits, so 3 gives 03 while 212 is used as it is.
    EXPECT_EQ(pollFrames(false, t).last(), "*#4*#212##");
    t.clear();
    EXPECT_EQ(t.entries().size(), 1);
}

TEST(ThermoRequests, TagsCountTheStepUnlessItIsNegativeOrAtItsLargest)
{
    int step = 7;
    countRequest(step);
    EXPECT_EQ(step, 8);
    EXPECT_EQ(requestTag(step, 3), "TERMO,8,3");
    // A negative step switches counting off: it is not raised, and the tag stays empty.
    step = -1;
    countRequest(step);
    EXPECT_EQ(step, -1);
    EXPECT_EQ(requestTag(step, 3), "");
    // One more would overflow a signed int, which is undefined, so the largest step is kept.
    step = INT_MAX;
    countRequest(step);
    EXPECT_EQ(step, INT_MAX);
}

TEST(ThermoProbe, AddressTextsAndRequests)
{
    const struct
    {
        ProbeAddress a;
        const char* zone;
        // The slave's number goes before the two zone digits, so 2 and 05 make 205. With number 0
        // nothing goes before and the text equals the zone's. The last row shows that it does not
        // depend on MOD.
        const char* slave;
        const char* request;
        const char* digits;
    } cases[] = {
        {{0, 5, 0, 0}, "5", "5", "*#4*5##", "05"},
        {{1, 2, 0, 0}, "12", "12", "*#4*12##", "12"},
        {{0, 0, 0, 0}, "0", "0", "*#4*0##", "00"},
        {{0, 5, 1, 2}, "5", "205", "*#4*005*0##", "05"},
        {{1, 2, 1, 1}, "12", "112", "*#4*012*0##", "12"},
        {{0, 5, 2, 2}, "5", "205", "*#4*5##", "05"}, // any MOD but 1 is a master
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a.zoneText(), c.zone);
        EXPECT_EQ(c.a.slaveText(), c.slave);
        EXPECT_EQ(c.a.requestFrame(), c.request);
        EXPECT_EQ(c.a.zoneDigits(), c.digits);
    }
}

TEST(ThermoProbe, WhatEachFrameTellsAMasterAndASlave)
{
    using K = ProbeReport::Kind;
    const ProbeAddress master{0, 5, 0, 0};
    const ProbeAddress slave{0, 5, 1, 2};
    const ProbeAddress slaveZero{0, 5, 1, 0};
    const struct
    {
        const char* frame;
        // The rows refer to the three addresses above, which must therefore outlive the table.
        const ProbeAddress& a;
        K kind;
        // Measures and set points fill the value, offsets and modes the number; the one not used
        // stays 0. An offset of 2.5 becomes 2, by the rounding of halves to even.
        double value;
        int number;
    } cases[] = {
        {"*#4*5*0*0215", master, K::Measure, 21.5, 0},
        {"*#4*05*0*0215", master, K::Ignored, 0, 0},
        {"*#4*5*0*1025", master, K::Measure, -2.5, 0},
        {"*#4*5*0*215", master, K::Ignored, 0, 0},
        {"*#4*5*14*0200*3", master, K::SetPoint, 20, 0},
        {"*#4*5*12*0230*3", master, K::SetPointWithOffset, 23, 0},
        {"*#4*5*13*11", master, K::Offset, 0, 11},
        {"*#4*5*13*2.5", master, K::Offset, 0, 2},
        {"*#4*5*99*0200", master, K::Ignored, 0, 0},
        {"*4*303*5", master, K::Mode, 0, 303},
        {"*4*303*5", slave, K::Mode, 0, 303},
        {"*4*1*#5", master, K::Ignored, 0, 0},
        {"*#4*205*0*0190", slave, K::Measure, 19, 0},
        {"*#4*5*0*0190", slave, K::Ignored, 0, 0},
        {"*#4*205*14*0200", slave, K::Ignored, 0, 0},
        {"*#4*205*0*0190", master, K::Ignored, 0, 0},
        {"*#4*5*0*0190", slaveZero, K::Ignored, 0, 0}, // its slave text is its zone text
        {"*1*1*5", master, K::Ignored, 0, 0},
        {"*#4*5*0", master, K::Ignored, 0, 0},
    };
    for (const auto& c : cases) {
        // The reader gets the parts between the asterisks, with an empty one in front: the first
        // row splits into an empty text, #4, 5, 0 and 0215. The zone is compared as text, so 05
        // does not match 5, and a frame without its value part is ignored.
        const ProbeReport r = readProbeFrame(QString::fromLatin1(c.frame).split('*'), c.a);
        EXPECT_EQ(r.kind, c.kind) << c.frame;
        EXPECT_DOUBLE_EQ(r.value, c.value) << c.frame;
        EXPECT_EQ(r.number, c.number) << c.frame;
    }
    // The log line carries the two-digit zone, 05, and in the next field the slave's number, which
    // is 0 for a master.
    EXPECT_EQ(measureLogLine("10.0.0.1", slave, "19"),
              (QStringList{"TEMPERATURE", "10.0.0.1", "", "", "05", "2", "0", "19", "°C", ""}));
    EXPECT_EQ(measureLogLine("10.0.0.1", master, "21.5").at(5), "0");
}
