#include "platform/GatewayProtocol.h"
#include "tools/gatewaysim/GatewayState.h"

#include <gtest/gtest.h>

using namespace GatewayProtocol;

TEST(GatewayProtocol, PasswordAnswer)
{
    EXPECT_EQ(passwordAnswer(12345, "603356072"), 25280520u);
    // Leading zeros of the nonce leave the value at 0 until a digit starts it.
    EXPECT_EQ(passwordAnswer(12345, "0000"), 0u);
    EXPECT_EQ(passwordAnswer(12345, "9"), ~12345u);
    EXPECT_EQ(passwordNumber("12345"), std::optional<std::uint32_t>(12345));
    EXPECT_EQ(passwordNumber("4294967295"), std::optional<std::uint32_t>(4294967295u));
    EXPECT_FALSE(passwordNumber("4294967296"));
    EXPECT_FALSE(passwordNumber(""));
    EXPECT_FALSE(passwordNumber("12a"));
    EXPECT_EQ(nonceOf("*#603356072##"), std::optional<QByteArray>("603356072"));
    EXPECT_FALSE(nonceOf("*#*1##"));
    EXPECT_FALSE(nonceOf("*#13**15##"));
}

TEST(GatewayProtocol, BufferCutsFramesAcrossChunks)
{
    FrameBuffer b;
    EXPECT_EQ(b.feed("*1*1*11##*1*0*12##*#*"), (QList<QByteArray>{"*1*1*11##", "*1*0*12##"}));
    EXPECT_EQ(b.feed("1##"), (QList<QByteArray>{"*#*1##"}));
    // A frame in two pieces, the "##" itself split.
    EXPECT_TRUE(b.feed("*#13**15*2#").isEmpty());
    EXPECT_EQ(b.feed("#"), (QList<QByteArray>{"*#13**15*2##"}));
    EXPECT_EQ(b.pendingSize(), 0);
    EXPECT_EQ(b.takeDiscarded(), 0);
}

TEST(GatewayProtocol, BufferDropsGarbageAndStaysBounded)
{
    FrameBuffer b;
    // Bytes in front of the star are dropped, the frame kept.
    EXPECT_EQ(b.feed("xx\x01*1*1*11##"), (QList<QByteArray>{"*1*1*11##"}));
    EXPECT_EQ(b.takeDiscarded(), 3);
    // A piece holding control bytes is no frame.
    EXPECT_TRUE(b.feed("*1*\x02*11##").isEmpty());
    EXPECT_EQ(b.takeDiscarded(), 9);
    // More than a kilobyte without "##": dropped, and the next frame comes through.
    EXPECT_TRUE(b.feed(QByteArray(1500, 'z')).isEmpty());
    EXPECT_LE(b.pendingSize(), GarbageLimit);
    EXPECT_EQ(b.takeDiscarded(), 1500);
    EXPECT_EQ(b.feed("*1*0*11##"), (QList<QByteArray>{"*1*0*11##"}));
}

TEST(GatewayProtocol, SplitFrames)
{
    EXPECT_EQ(splitFrames("*1*1*11##*#1*12##rest"), (QList<QByteArray>{"*1*1*11##", "*#1*12##"}));
    EXPECT_TRUE(splitFrames("no frame").isEmpty());
}

// The simulated gateway's answers, as tests elsewhere rely on them.
TEST(GatewayState, AnswersFromItsTable)
{
    GatewayState s;
    s.model = 7;
    struct Case
    {
        QByteArray frame;
        bool understood;
        QList<QByteArray> frames;
        bool echo;
    } cases[] = {
        {"*#13**15##", true, {"*#13**15*7##"}, false},
        {"*1*1*12##", true, {}, true},
        {"*#1*12##", true, {"*1*1*12##"}, false},
        {"*#1*1##", true, {"*1*0*11##", "*1*1*12##", "*1*0*13##", "*1*0*14##", "*1*0*15##"}, false},
        {"*1*0*1##", true, {}, true}, // ambient 1 off
        {"*#1*12##", true, {"*1*0*12##"}, false},
        {"*#1*77##", true, {"*1*0*77##"}, false}, // a point asked first is off
        {"*3*2*#4##", true, {}, true},
        {"*#3*#4##", true, {"*3*2*#4##"}, false},
        {"*#4*2*0##", true, {"*#4*2*0*0210##"}, false},
        {"*#99*1##", true, {}, false}, // unknown request: ACK only
        {"*1*x*11##", false, {}, false},
        {"*13*1*1##", false, {}, false}, // gateway management is requests only
    };
    for (const Case& c : cases) {
        const GatewayState::Result r = s.handle(c.frame);
        EXPECT_EQ(r.understood, c.understood) << c.frame.constData();
        EXPECT_EQ(r.frames, c.frames) << c.frame.constData();
        EXPECT_EQ(r.echo, c.echo) << c.frame.constData();
    }
}

// Every request a widget of the program sends is answered from a table, as
// a gateway does: the contacts of its dry-contact interfaces and its
// identity (id code and article) as well.
TEST(GatewayState, AnswersTheContactsAndTheGatewaysIdentity)
{
    GatewayState s;
    s.contacts[QStringLiteral("31")] = 31;
    s.idCode = 4711;
    s.article = QStringLiteral("F4");
    const struct
    {
        QByteArray frame;
        QList<QByteArray> frames;
        bool echo;
    } cases[] = {
        {"*#25*31##", {"*25*31*31##"}, false},
        {"*#25*35##", {"*25*32*35##"}, false}, // a contact asked first is open
        {"*25*31*35##", {}, true},             // the contact closes ...
        {"*#25*35##", {"*25*31*35##"}, false}, // ... and is asked closed
        {"*#25*2##", {}, false},               // no contact address
        {"*#13**13##", {"*#13**13*4711##"}, false},
        {"*#13**27##", {"*#13**27*70#52##"}, false},
    };
    for (const auto& c : cases) {
        const GatewayState::Result r = s.handle(c.frame);
        EXPECT_TRUE(r.understood) << c.frame.constData();
        EXPECT_EQ(r.frames, c.frames) << c.frame.constData();
        EXPECT_EQ(r.echo, c.echo) << c.frame.constData();
    }
}

// A light and presence sensor asked for its sensitivity, light level and
// hold time answers each in its dimension; other dimensions stay lighting.
TEST(GatewayState, LightSensorsAnswerTheirDimensions)
{
    GatewayState s;
    s.sensors[QStringLiteral("27#4#01")].lux = 1200;
    const struct
    {
        QByteArray frame;
        QList<QByteArray> frames;
    } cases[] = {
        {"*#1*16*5##", {"*#1*16*5*2##"}},      {"*#1*16*6##", {"*#1*16*6*350##"}},
        {"*#1*16*7##", {"*#1*16*7*0*1*30##"}}, {"*#1*27#4#01*6##", {"*#1*27#4#01*6*1200##"}},
        {"*#1*12##", {"*1*0*12##"}},
    };
    for (const auto& c : cases) {
        const GatewayState::Result r = s.handle(c.frame);
        EXPECT_TRUE(r.understood) << c.frame.constData();
        EXPECT_EQ(r.frames, c.frames) << c.frame.constData();
    }
    EXPECT_TRUE(s.sensors.contains(QStringLiteral("16"))) << "a sensor asked first is kept";
}

// The simulated gateway's clock takes a date, a time and a time zone.
TEST(GatewayState, ClockWritesAreWhatItsRequestsAnswerLater)
{
    GatewayState s;
    EXPECT_TRUE(s.handle("*#13**#1*00*03*03*2024##").echo);
    EXPECT_TRUE(s.handle("*#13**#0*14*05*09*105##").echo);
    const QList<QByteArray> date = s.handle("*#13**1##").frames;
    ASSERT_EQ(date.size(), 1);
    EXPECT_EQ(date[0], "*#13**1*00*03*03*2024##");
    const QList<QByteArray> time = s.handle("*#13**0##").frames;
    ASSERT_EQ(time.size(), 1);
    EXPECT_TRUE(time[0].startsWith("*#13**0*14*05*")) << time[0].constData();
    EXPECT_TRUE(time[0].endsWith("*105##")) << time[0].constData();
}

// The simulated gateway follows the thermoregulation console's commands: the
// zones' modes and set points, the unit's programmes and scenarios.
TEST(GatewayState, FollowsTheThermoregulationConsolesCommands)
{
    GatewayState s;
    auto said = [&](const QByteArray& request) { return s.handle(request).frames; };
    const struct
    {
        QByteArray command;
        QByteArray request;
        QList<QByteArray> answer;
    } cases[] = {
        {"*4*40*3##",
         "*#4*3##",
         {"*4*1*3##", "*#4*3*0*0215##", "*#4*3*14*0200*3##", "*#4*3*13*0##", "*#4*3*12*0200*3##"}},
        {"*#4*#3*#14*0215*3##", "*#4*3*14##", {"*#4*3*14*0215*3##"}},
        {"*4*311*#3##", "*#4*#3##", {"*4*111*#3##"}},
        {"*4*302*#3##", "*#4*#3##", {"*4*102*#3##"}},
        {"*4*303*#3##", "*#4*#3##", {"*4*103*#3##"}},
        {"*4*302*#0##", "*#4*#0##", {"*4*102*#0##", "*4*21*#0##"}},
        {"*4*303*#0##", "*#4*#0##", {"*4*103*#0##", "*4*21*#0##"}},
        {"*4*1102*#0##", "*#4*#0##", {"*4*1102*#0##", "*4*21*#0##"}},
        {"*4*3100*#0##", "*#4*#0##", {"*4*1101*#0##", "*4*21*#0##"}},
        {"*4*2216*#0##", "*#4*#0##", {"*4*2216*#0##", "*4*21*#0##"}},
        {"*4*3200*#0##", "*#4*#0##", {"*4*2201*#0##", "*4*21*#0##"}},
        {"*4*315#1102*#0##", "*#4*#0##", {"*4*115#2*#0##", "*4*21*#0##"}},
        {"*4*33007#1103*#0##", "*#4*#0##", {"*4*13007*#0##", "*4*21*#0##"}},
        {"*#4*#0*#30*05*01*2027##", "*#4*#0*30##", {"*#4*#0*30*05*01*2027##"}},
        {"*#4*#0*#31*08*30##", "*#4*#0*31##", {"*#4*#0*31*08*30##"}},
        {"*#4*#0*#14*0180*3##", "*#4*#2##", {"*4*110*#2##"}},
    };
    for (const auto& k : cases) {
        const GatewayState::Result r = s.handle(k.command);
        EXPECT_TRUE(r.understood) << k.command.constData();
        EXPECT_TRUE(r.echo) << k.command.constData();
        EXPECT_EQ(said(k.request), k.answer) << k.command.constData();
    }
    EXPECT_EQ(s.zones[2].setPoint, 180);
}
