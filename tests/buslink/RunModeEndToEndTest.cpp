// The whole run: light actuators and shutter movers on two simulated
// gateways of one host (one with a password, one without), the run start,
// the state update of both gateways, a monitor frame, and the stop.
#include "buslink/RunModeProcedures.h"
#include "tests/buslink/BusFixture.h"
#include "tests/buslink/RunModeFakes.h"
#include "tools/gatewaysim/GatewaySimulator.h"
#include "widgets/lighting/AttLuciZBL30.h"
#include "widgets/lighting/MovimentatoreZBL30.h"

#include <QElapsedTimer>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// One plain colour per state code, so the painted pixels tell the state.
QColor colourOf(int state)
{
    static const QColor colours[] = {Qt::black, Qt::red, Qt::green, Qt::blue, Qt::yellow};
    return colours[state >= 1 && state <= 4 ? state : 0];
}

class RunModeEndToEnd : public BusFixture
{
protected:
    void SetUp() override
    {
        BusFixture::SetUp();
        fakes.reset(); // real drivers
        for (int state = 1; state <= 4; ++state) {
            QImage img(16, 16, QImage::Format_RGB32);
            img.fill(colourOf(state));
            pictures << path(QStringLiteral("state%1.png").arg(state));
            img.save(pictures.last());
        }
        procedures = std::make_unique<RunModeProcedures>(*plant, sheets);
        procedures->sequencer().setInterval(100);
        setRunModeHost(procedures.get());
        answer = MsgBox::IdYes;
    }
    void TearDown() override
    {
        setRunModeHost(nullptr);
        procedures.reset();
        sheets = FakeSheets();
        sims.clear();
        BusFixture::TearDown();
    }
    GatewaySimulator& gateway(const QString& password, int model)
    {
        GatewaySimOptions o;
        o.password = password;
        o.model = model;
        sims.push_back(std::make_unique<GatewaySimulator>(o));
        EXPECT_TRUE(sims.back()->listen());
        return *sims.back();
    }
    template <typename W>
    W& widget(int slot, GatewaySimulator& g, int A, int PL, const QStringList& properties)
    {
        const char* array = std::is_same_v<W, AttLuciZBL30> ? "AttLuciW" : "MovimentaW";
        W& w = sheets.adopt(slot, array, std::make_unique<W>());
        w.setServerIp(g.host());
        w.setPwdOpen(g.options().password);
        w.setPortIp(QString::number(g.port()));
        w.setConfiguratore_A(A);
        w.setConfiguratore_PL(PL);
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(w.setMember(properties[i], pictures[i]));
        w.show();
        return w;
    }
    AttLuciZBL30& light(int slot, GatewaySimulator& g, int A, int PL)
    {
        return widget<AttLuciZBL30>(slot, g, A, PL,
                                    {"PictureOn", "PictureOff", "PictureUnknow", "PictureGuasto"});
    }
    MovimentatoreZBL30& mover(int slot, GatewaySimulator& g, int A, int PL)
    {
        return widget<MovimentatoreZBL30>(
            slot, g, A, PL, {"PictureSu", "PictureGiu", "PictureUnknow", "PictureStop"});
    }
    static QColor painted(QWidget& w) { return w.grab().toImage().pixelColor(20, 20); }
    static int modelQuestions(const GatewaySimulator& g)
    {
        return int(g.receivedCommands().count(QStringLiteral("*#13**15##")));
    }

    FakeSheets sheets;
    QStringList pictures;
    std::unique_ptr<RunModeProcedures> procedures;
    std::vector<std::unique_ptr<GatewaySimulator>> sims;
};

} // namespace

TEST_F(RunModeEndToEnd, StartUpdatesEveryWidgetMonitorFramesFollowStopClosesEverything)
{
    GatewaySimulator& a = gateway("12345", 4);
    GatewaySimulator& b = gateway({}, 6);
    a.state().lights["11"] = 1;
    a.state().shutters["41"] = 2;
    b.state().lights["21"] = 1;
    b.state().shutters["42"] = 1;
    sheets.addSheet(1, "Ground floor");
    sheets.addSheet(2, "First floor");
    AttLuciZBL30& a11 = light(1, a, 1, 1);
    AttLuciZBL30& a12 = light(1, a, 1, 2);
    MovimentatoreZBL30& a41 = mover(1, a, 4, 1);
    AttLuciZBL30& b21 = light(2, b, 2, 1);
    AttLuciZBL30& b22 = light(2, b, 2, 2);
    MovimentatoreZBL30& b42 = mover(2, b, 4, 2);

    StartRunMode();
    ASSERT_TRUE(gl().glRunMode);
    EXPECT_EQ(shown.size(), 1); // the confirmation only: no duplicate warning

    // Every gateway collected once, by host and password, with its port.
    ASSERT_EQ(registry().Count(), 2);
    EXPECT_EQ(registry().at(0).PwdOpen, "12345");
    EXPECT_EQ(registry().at(0).Port, QString::number(a.port()));
    EXPECT_EQ(registry().at(1).PwdOpen, "");
    EXPECT_EQ(registry().at(1).Port, QString::number(b.port()));

    // Both gateways are updated to the end.
    ASSERT_TRUE(waitUntil(
        [&] {
            return std::none_of(registry().begin(), registry().end(),
                                [](const auto& w) { return w->FORCE_UPD || !w->IsOnLine; });
        },
        20000));
    EXPECT_EQ(registry().at(0).Tipo, 4);
    EXPECT_EQ(registry().at(1).Tipo, 6);
    EXPECT_GE(modelQuestions(a), 1);
    EXPECT_GE(modelQuestions(b), 1);
    EXPECT_TRUE(gl().glRunMode);

    // Every widget has its gateway's state and shows it.
    const struct
    {
        QWidget* w;
        int status;
        int expected;
    } states[] = {
        {&a11, a11.Status(), AttLuciZBL30::On},
        {&a12, a12.Status(), AttLuciZBL30::Off},
        {&a41, a41.Status(), MovimentatoreZBL30::Down},
        {&b21, b21.Status(), AttLuciZBL30::On},
        {&b22, b22.Status(), AttLuciZBL30::Off},
        {&b42, b42.Status(), MovimentatoreZBL30::Up},
    };
    for (const auto& s : states) {
        EXPECT_EQ(s.status, s.expected) << s.w->objectName().toStdString();
        EXPECT_EQ(painted(*s.w), colourOf(s.expected)) << s.w->objectName().toStdString();
    }
    // The lights were answered by their ambient; only the movers were asked one by one.
    EXPECT_TRUE(a.receivedCommands().contains("*#1*1##"));
    EXPECT_TRUE(a.receivedCommands().contains("*#2*41##"));
    EXPECT_FALSE(a.receivedCommands().contains("*#1*11##"));
    EXPECT_TRUE(b.receivedCommands().contains("*#2*42##"));

    // A monitor frame of a gateway changes its widget.
    QElapsedTimer clock;
    clock.start();
    a.pushMonitor("*1*1*12##");
    ASSERT_TRUE(waitUntil([&] { return a12.Status() == AttLuciZBL30::On; }, 5000));
    RecordProperty("monitor_frame_to_widget_us", int(clock.nsecsElapsed() / 1000));
    EXPECT_EQ(painted(a12), colourOf(AttLuciZBL30::On));
    EXPECT_EQ(b22.Status(), AttLuciZBL30::Off);

    // The stop closes every connection of both gateways.
    bool pause = false, noCancel = false;
    ASSERT_TRUE(StopRunMode(pause, noCancel));
    EXPECT_FALSE(gl().glRunMode);
    ASSERT_TRUE(waitUntil(
        [&] {
            for (const auto& g : sims)
                if (g->commandSessions() + g->monitorSessions() != 0)
                    return false;
            return true;
        },
        5000));
    EXPECT_EQ(zbl->server()->instanceCount(), 0);
    // The sequencer stops by itself after its next tick.
    EXPECT_TRUE(waitUntil([&] { return !procedures->sequencer().tmrRequest().isActive(); }, 1000));
}

// The update of a gateway goes on as soon as what it waits for is in: the
// gateway coming online, its model, the replies of one system. Nothing waits
// for the timer's next tick, which here comes only once, 50 ms after the
// start: one gateway is online by then, the other only comes up later.
TEST_F(RunModeEndToEnd, TheUpdateGoesOnAsTheRepliesComeNotAtTheTimersTicks)
{
    procedures->sequencer().setInterval(3600 * 1000);
    int ticks = 0;
    QObject::connect(&procedures->sequencer().tmrRequest(), &QTimer::timeout, [&] { ++ticks; });
    GatewaySimulator& a = gateway("12345", 4);
    a.state().lights["11"] = 1;
    a.state().shutters["41"] = 2;
    // The second gateway listens only once the run has started.
    GatewaySimOptions lateOptions;
    lateOptions.host = QStringLiteral("127.0.0.2");
    {
        GatewaySimulator probe(lateOptions);
        ASSERT_TRUE(probe.listen());
        lateOptions.port = probe.port();
    }
    sheets.addSheet(1, "Ground floor");
    AttLuciZBL30& a11 = light(1, a, 1, 1);
    AttLuciZBL30& a12 = light(1, a, 1, 2);
    MovimentatoreZBL30& a41 = mover(1, a, 4, 1);
    AttLuciZBL30& late = sheets.adopt(1, "AttLuciW", std::make_unique<AttLuciZBL30>());
    late.setServerIp(lateOptions.host);
    late.setPortIp(QString::number(lateOptions.port));
    late.setConfiguratore_A(2);
    late.setConfiguratore_PL(1);

    StartRunMode();
    ASSERT_TRUE(gl().glRunMode);
    ASSERT_TRUE(waitUntil([&] { return ticks == 1; }, 5000));
    GatewaySimulator lateGateway(lateOptions);
    lateGateway.state().lights["21"] = 1;
    ASSERT_TRUE(lateGateway.listen());

    ASSERT_TRUE(waitUntil(
        [&] {
            return registry().Count() == 2 &&
                   std::none_of(registry().begin(), registry().end(),
                                [](const auto& w) { return w->FORCE_UPD || !w->IsOnLine; });
        },
        20000))
        << "ticks: " << ticks;
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(a11.Status(), AttLuciZBL30::On);
    EXPECT_EQ(a12.Status(), AttLuciZBL30::Off);
    EXPECT_EQ(a41.Status(), MovimentatoreZBL30::Down);
    EXPECT_EQ(late.Status(), AttLuciZBL30::On);
    EXPECT_EQ(modelQuestions(a), 1);
    EXPECT_EQ(modelQuestions(lateGateway), 1);
    EXPECT_FALSE(gl().glGatewaysUpdating);
}
