// The simulator's flood over the points of a plant, read by the real drivers
// and widgets, and the control input the benchmarks drive it with.
#include "tests/buslink/BusFixture.h"
#include "tools/gatewaysim/GatewaySimulator.h"
#include "widgets/lighting/AttLuciZBL30.h"
#include "widgets/lighting/MovimentatoreZBL30.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Records, for each widget, the states it reports while the simulator floods the bus, so a test
// can judge the whole sequence and not just the last state.
class GatewaySimFlood : public BusFixture
{
protected:
    void SetUp() override
    {
        BusFixture::SetUp();
        // Without the fakes the widgets are fed through a real connection to the simulator's port.
        fakes.reset(); // real drivers
    }
    // Makes a widget at address A/PL on the local gateway and starts recording before handing it
    // out, so no state is missed. The fixture owns the widget; the reference stays good until the
    // fixture goes.
    template <typename W> W& widget(int A, int PL)
    {
        auto w = std::make_unique<W>();
        w->setServerIp(QStringLiteral("127.0.0.1"));
        w->setConfiguratore_A(A);
        w->setConfiguratore_PL(PL);
        W& ref = *w;
        QObject::connect(&ref, &LightingDevice::ChangeStato,
                         [this, p = &ref](int s) { states[p].append(s); });
        widgets.push_back(std::move(w));
        return ref;
    }
    // Every state after the first differs from the one before it.
    static bool everyOneChanges(const QList<int>& s)
    {
        for (qsizetype i = 1; i < s.size(); ++i)
            if (s[i] == s[i - 1])
                return false;
        return true;
    }
    std::vector<std::unique_ptr<LightingDevice>> widgets;
    // Keyed by widget address, which stays the same when the vector grows because the vector holds
    // pointers.
    std::map<const LightingDevice*, QList<int>> states;
};

} // namespace

TEST_F(GatewaySimFlood, EveryFrameOverThePointsChangesTheWidgetItAddresses)
{
    GatewaySimOptions o;
    o.floodPerSecond = 400;
    // Nine points, 11 to 19, and then 21 make ten; 20 is not a point, so 22 is the eleventh.
    o.floodPoints = 10; // points 11 to 19 and 21
    GatewaySimulator sim(o);
    ASSERT_TRUE(sim.listen());
    AttLuciZBL30& light11 = widget<AttLuciZBL30>(1, 1);
    AttLuciZBL30& light21 = widget<AttLuciZBL30>(2, 1);
    // Shares address 1/1 with light11, so one point has to feed both a light and a shutter.
    MovimentatoreZBL30& shutter11 = widget<MovimentatoreZBL30>(1, 1);
    MovimentatoreZBL30& shutter19 = widget<MovimentatoreZBL30>(1, 9);
    AttLuciZBL30& beyond = widget<AttLuciZBL30>(2, 2); // the eleventh point: never flooded
    ASSERT_TRUE(put("127.0.0.1", QString::number(sim.port()), {}));
    ASSERT_TRUE(zbl->StartBusService());

    const LightingDevice* flooded[] = {&light11, &light21, &shutter11, &shutter19};
    ASSERT_TRUE(waitUntil(
        [&] {
            // Indexing the map creates an empty list for a widget that has not reported yet, so it
            // counts as 0 states and the wait goes on.
            return std::all_of(std::begin(flooded), std::end(flooded),
                               [&](const LightingDevice* w) { return states[w].size() >= 6; });
        },
        20000));
    for (const LightingDevice* w : flooded)
        EXPECT_TRUE(everyOneChanges(states[w])) << w->metaObject()->className();
    EXPECT_TRUE(states[&light11].contains(AttLuciZBL30::On));
    EXPECT_TRUE(states[&light11].contains(AttLuciZBL30::Off));
    for (int s : {MovimentatoreZBL30::Up, MovimentatoreZBL30::Down, MovimentatoreZBL30::Stop})
        EXPECT_TRUE(states[&shutter19].contains(s)) << s;
    EXPECT_TRUE(states[&beyond].isEmpty());
    EXPECT_EQ(sim.floodFramesDropped(), 0);
}

TEST(GatewaySimControl, CommandsSetTheFloodAndReport)
{
    GatewaySimulator sim;
    ASSERT_TRUE(sim.listen());
    // The cases run in order on one simulator, so the rate carries over: 250, then 40 through all
    // the refused commands, then 30, then 0. Inserting or moving a case changes the rates expected
    // after it.
    const struct
    {
        const char* line;
        bool ok;
        const char* answer;
        int rate; // the flood afterwards
    } cases[] = {
        {"flood 250", true, "flood 250", 250},
        {"  flood   40 \r", true, "flood 40", 40},
        {"stats", true, "sent 0 dropped 0 monitors 0", 40},
        {"flood -1", false, "unknown command: flood -1", 40},
        {"flood 10000001", false, "unknown command: flood 10000001", 40},
        {"flood fast", false, "unknown command: flood fast", 40},
        {"flood 1 2 3", false, "unknown command: flood 1 2 3", 40},
        {"flood 5 soon", false, "unknown command: flood 5 soon", 40},
        {"flood 5 -2", false, "unknown command: flood 5 -2", 40},
        {"", false, "unknown command: ", 40},
        {"flood 30 2", true, "flood 30 2", 30},
        {"flood 0", true, "flood 0", 0},
    };
    for (const auto& c : cases) {
        QString answer;
        EXPECT_EQ(sim.controlCommand(QString::fromLatin1(c.line), answer), c.ok) << c.line;
        // An accepted command is echoed with its spaces and carriage return tidied, "  flood   40
        // \r" becoming "flood 40". A refused one is quoted after the colon, so an empty line
        // leaves just the trailing space.
        EXPECT_EQ(answer, QLatin1String(c.answer)) << c.line;
        EXPECT_EQ(sim.options().floodPerSecond, c.rate) << c.line;
    }
}

// A timed flood ends by itself, also while nobody reads it.
TEST(GatewaySimControl, TimedFloodStopsByItself)
{
    GatewaySimulator sim;
    ASSERT_TRUE(sim.listen());
    sim.setFlood(1000, 50);
    EXPECT_EQ(sim.options().floodPerSecond, 1000);
    EXPECT_TRUE(waitUntil([&] { return sim.options().floodPerSecond == 0; }, 5000));
    sim.setFlood(1000); // without an end
    // Turns the event loop so that a stop that is due would show; with no second argument the rate
    // must stay at 1000.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    EXPECT_EQ(sim.options().floodPerSecond, 1000);
}

TEST(GatewaySimControl, FloodPointsOptionIsBounded)
{
    // Both ends of the range are tried from inside and outside: 0 and 81 pass, -1 and 82 do not.
    for (const auto& [value, ok] :
         {std::pair{"0", true}, {"81", true}, {"82", false}, {"-1", false}}) {
        GatewaySimOptions o;
        QString error;
        EXPECT_EQ(parseGatewaySimArgs({"--port", "0", "--flood-points", value}, o, error), ok)
            << value;
    }
}

// The program answers on its output and ends with its input, so a
// controlling program that ends (or dies) leaves no simulator behind.
TEST(GatewaySimControl, TheProgramAnswersAndEndsWithItsInput)
{
    QProcess p;
    // Port 0 lets the system choose a free port, which is why only the beginning of the greeting
    // is compared below.
    p.start(QStringLiteral(CUSTOVAR_BIN_DIR "/gatewaysim"), {"--port", "0", "--control"});
    ASSERT_TRUE(p.waitForStarted(5000));
    ASSERT_TRUE(p.waitForReadyRead(5000));
    EXPECT_TRUE(p.readLine().startsWith("listening on 127.0.0.1:"));
    p.write("flood 5\nstats\n");
    QByteArray out;
    // The two answers may arrive in pieces, so output is gathered until both line ends are in.
    // Five seconds of silence also end the loop, and the comparison then fails instead of hanging.
    while (out.count('\n') < 2 && p.waitForReadyRead(5000))
        out += p.readAllStandardOutput();
    EXPECT_EQ(out, "flood 5\nsent 0 dropped 0 monitors 0\n");
    // Closing the channel gives the program an end of file on its input, which has to be enough to
    // make it exit normally with code 0.
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(5000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
}
