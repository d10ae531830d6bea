/*
 * Checks the request frames built for a sensor, the reports read out of bus text, the reset delay
 * and the activity log lines. The tests walk tables of cases: addr builds the sensor's address,
 * and reports turns what readFrames returns into one short string, so a single comparison covers
 * kind, value and order of the reports. The functions under test get plain values, so no bus link
 * or widget is set up and no case depends on the one before it.
 */
#include "widgets/sensor/SensorFrames.h"

#include <gtest/gtest.h>

using namespace SensorFrames;

namespace {

// The defaults, level 3 and interface 0, describe a sensor on the main bus; a local bus takes
// level 4 with a non-zero interface. The groups stand between bars, as in "|3|7|".
FrameMatch::DeviceAddress addr(int A, int PL, const char* gruppi = "", int level = 3, int iface = 0)
{
    FrameMatch::DeviceAddress a;
    a.A = A;
    a.PL = PL;
    a.Gruppi = QString::fromLatin1(gruppi);
    a.LivelloZBL = level;
    a.AddInterFaceZBL = iface;
    return a;
}

// "P", "S<level>", "H<seconds>", "L<value>" for every report, joined by ";".
QString reports(const QString& text, const FrameMatch::DeviceAddress& a, SensorKind kind = {})
{
    QStringList out;
    // Frames that are passed over add nothing, so an empty string is how a case expects a frame to
    // be ignored.
    for (const Report& r : readFrames(BusFrames::split(text), a, kind)) {
        switch (r.kind) {
        case Report::Presence:
            out << QStringLiteral("P");
            break;
        case Report::Sensitivity:
            out << QStringLiteral("S") + r.value;
            break;
        case Report::HoldTime:
            out << QStringLiteral("H") + QString::number(r.seconds);
            break;
        case Report::LightLevel:
            out << QStringLiteral("L") + r.value;
            break;
        }
    }
    return out.join(QLatin1Char(';'));
}

} // namespace

// A and PL take one digit each until one of them needs two, then both are padded: 1 and 5 give 15,
// 0 and 12 give 0012, 2 and 15 give 0215.
TEST(SensorFrames, RequestsFollowKindAndBus)
{
    struct Case
    {
        FrameMatch::DeviceAddress a;
        // The first flag asks for light with dimension 6, the second for presence with dimensions
        // 5 and 7. With both set the light request goes last; with neither the list is empty.
        SensorKind kind;
        const char* frames;
    } cases[] = {
        {addr(1, 5), {true, true}, "*#1*15*5##|*#1*15*7##|*#1*15*6##"},
        {addr(1, 5), {true, false}, "*#1*15*6##"},
        {addr(1, 5), {false, true}, "*#1*15*5##|*#1*15*7##"},
        {addr(1, 5), {false, false}, ""},
        {addr(1, 5, "", 4, 2), {false, true}, "*#1*15#4#02*5##|*#1*15#4#02*7##"},
        // An interface 0 or the main bus sends no extension.
        {addr(1, 5, "", 4, 0), {true, false}, "*#1*15*6##"},
        {addr(0, 12), {true, false}, "*#1*0012*6##"},
        {addr(10, 3), {true, false}, "*#1*1003*6##"},
        {addr(2, 15), {true, false}, "*#1*0215*6##"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(requestFrames(c.a, c.kind).join(QLatin1Char('|')), QString::fromLatin1(c.frames))
            << c.frames;
    EXPECT_EQ(requestTag(8, 3), QStringLiteral("ILL,8,3"));
}

// A hold time arrives as hours, minutes and seconds, and absent fields count 0: 0*1*30 gives 60 +
// 30 = 90, a lone 2 gives 2 * 3600 = 7200. A group must equal a whole entry of the list, so 3 is
// found in "|3|7|" but not in "|13|".
TEST(SensorFrames, ReportsOfOwnFrames)
{
    struct Case
    {
        const char* text;
        FrameMatch::DeviceAddress a;
        // An empty kind lets both presence and light reports through; naming the flags narrows
        // that down.
        SensorKind kind;
        const char* expected;
    } cases[] = {
        {"*1*34*15##", addr(1, 5), {}, "P"},
        {"*1*34#9*15##", addr(1, 5), {}, "P"},         // WHAT parameters are ignored
        {"*1*1*15##", addr(1, 5), {}, ""},             // another WHAT
        {"*1*34*16##", addr(1, 5), {}, ""},            // another point
        {"*1*34*0##*1*34*1##*1*34*2##", addr(1, 5), {}, "P;P"},
        {"*#1*15*6*350##", addr(1, 5), {}, "L350"},
        {"*#1*15*6*350##", addr(1, 5), {false, true}, ""}, // presence only: no light
        {"*1*34*15##", addr(1, 5), {true, false}, ""},     // light only: no presence
        {"*#1*15*5*2##", addr(1, 5), {}, "S2"},
        {"*#1*15*5*02##", addr(1, 5), {}, "S2"},           // the level as a number
        {"*#1*15*5*x##", addr(1, 5), {}, "S0"},            // not a number counts 0
        {"*#1*15*7*0*1*30##", addr(1, 5), {}, "H90"},
        {"*#1*15*7*2##", addr(1, 5), {}, "H7200"},
        {"*#1*15*9*2##", addr(1, 5), {}, ""},              // unknown dimension
        {"*2*1*15##*#4*15*0*0215##", addr(1, 5), {}, ""}, // other families
        {"*1*34*#3##", addr(1, 5, "|3|7|"), {}, "P"},
        {"*1*34*#3##", addr(1, 5, "|13|"), {}, ""},
        {"*1*34*00##", addr(0, 5), {}, "P"},
        {"*1*34*100##", addr(10, 5), {}, "P"},
        {"*1*34*01003##", addr(10, 3), {}, "P"},           // ambient 10 compared as numbers
        {"*1*34*15", addr(1, 5), {}, ""},                  // no "##"
    };
    for (const Case& c : cases)
        EXPECT_EQ(reports(QString::fromLatin1(c.text), c.a, c.kind), QString::fromLatin1(c.expected))
            << c.text;
}

// A point's frame must carry the extension of the sensor's own interface: #4#01 reaches interface
// 1, but neither interface 2 nor the main bus. The general WHERE 0 reaches a local sensor without
// any extension.
TEST(SensorFrames, LocalBusCheck)
{
    struct Case
    {
        const char* text;
        FrameMatch::DeviceAddress a;
        const char* expected;
    } cases[] = {
        {"*1*34*15#4#01##", addr(1, 5, "", 4, 1), "P"},
        {"*1*34*15#4#01##", addr(1, 5, "", 4, 2), ""},
        {"*1*34*15#4#01##", addr(1, 5), ""},
        {"*1*34*15##", addr(1, 5, "", 4, 1), ""}, // no extension on a local bus
        {"*1*34*0##", addr(1, 5, "", 4, 1), "P"},
        {"*1*34*#2##", addr(1, 5, "|2|", 4, 1), "P"},
        {"*1*34*#12##", addr(1, 5, "|12|", 4, 1), ""},
        {"*1*34*15#3##", addr(1, 5), "P"}, // level 3 is no extension
        {"*1*34*#3#4#01##", addr(1, 5, "|3|", 4, 1), "P"},
        // A frame of another bus does not hide the sensor's frames after it.
        {"*1*34*15#4#02##*#1*15#4#01*6*20##", addr(1, 5, "", 4, 1), "L20"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(reports(QString::fromLatin1(c.text), c.a), QString::fromLatin1(c.expected)) << c.text;
}

TEST(SensorFrames, ResetDelayAndLogLines)
{
    // The delay is a quarter longer than the hold time, and halves go to the even number: 2 gives
    // 2.5 and so 2, 6 gives 7.5 and so 8, 90 gives 112.5 and so 112.
    const std::pair<int, int> delays[] = {{5, 6}, {2, 2}, {6, 8}, {90, 112}, {0, 0}};
    for (auto [hold, after] : delays)
        EXPECT_EQ(resetAfterSeconds(hold), after) << hold;

    EXPECT_EQ(sensitivityWord(QStringLiteral("2")), QStringLiteral("HIGHT"));
    EXPECT_EQ(sensitivityWord(QStringLiteral("4")), QString());

    // Interface 2 shows up as the field after A and PL, so 1|5|2 in the lines below is this
    // address.
    const auto a = addr(1, 5, "", 4, 2);
    const QString ip = QStringLiteral("10.0.0.5");
    EXPECT_EQ(activityLine(LogLine::PresenceOn, ip, a).join(QLatin1Char('|')),
              QStringLiteral("PRESENCE|10.0.0.5|||1|5|2|1||SOMEONE"));
    EXPECT_EQ(activityLine(LogLine::PresenceOff, ip, a).join(QLatin1Char('|')),
              QStringLiteral("PRESENCE|10.0.0.5|||1|5|2|0||NOBODY"));
    EXPECT_EQ(activityLine(LogLine::Sensitivity, ip, a, QStringLiteral("3")).join(QLatin1Char('|')),
              QStringLiteral("PRESENCE_SENSIBILITY|10.0.0.5|||1|5|2|3|MAX|"));
    EXPECT_EQ(activityLine(LogLine::LightLevel, ip, a, QStringLiteral("350")).join(QLatin1Char('|')),
              QStringLiteral("LUX|10.0.0.5|||1|5|2|350|LUX|"));
}
