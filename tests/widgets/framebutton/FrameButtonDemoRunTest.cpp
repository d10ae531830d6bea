// The real main window in run mode on the demo project, talking to a
// simulated gateway: the demo's frame button "Kitchen light", clicked as a
// user clicks it, dims the kitchen light and switches it off in turn.
#include "tests/shell/ShellFixture.h"

#include "app/AppState.h"
#include "platform/GSlider.h"
#include "platform/SMButton.h"
#include "shell/ShellRunHost.h"
#include "tests/widgets/QtPrinters.h"
#include "tools/gatewaysim/GatewaySimulator.h"
#include "widgets/framebutton/SendOpen.h"
#include "widgets/lighting/AttLuciZBL30.h"

#include <QTest>

namespace {

using FrameButtonDemoRun = ShellTest;

// A click through the window system at the middle of the widget, which no
// other window of the main window covers there.
void userClick(QWidget* w)
{
    QWidget* top = w->window();
    const QPoint at = w->mapTo(top, w->rect().center());
    ASSERT_EQ(top->childAt(at), w);
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, at);
}

} // namespace

TEST_F(FrameButtonDemoRun, TheKitchenLightButtonActsOnEveryClickFromTheFirst)
{
    GatewaySimOptions o;
    o.password = "12345";
    GatewaySimulator sim(o);
    ASSERT_TRUE(sim.listen());
    openDemoAndRun(sim.port());
    if (HasFatalFailure())
        return;
    auto* button = widgetOf<SendOpen>(1, "SendOpenW", 1);
    auto* light = widgetOf<AttLuciZBL30>(1, "AttLuciW", 1);
    ASSERT_TRUE(button && light);
    ASSERT_EQ(button->CaptionDown(), "Kitchen light");
    ASSERT_TRUE(waitUntil(
        [&] { return button->Status() == 1 && light->Status() == AttLuciZBL30::Off; }, 20000));

    // On at 70 %, off, on again at the level the light keeps.
    const struct
    {
        int level;
        int shown;
    } clicks[] = {{7, AttLuciZBL30::On},
                  {0, AttLuciZBL30::Off},
                  {1, AttLuciZBL30::On},
                  {0, AttLuciZBL30::Off}};
    int n = 0;
    for (const auto& c : clicks) {
        ++n;
        userClick(button->cmdDown());
        if (HasFatalFailure())
            return;
        waitUntil(
            [&] { return sim.state().lights.value("11") == c.level && light->Status() == c.shown; },
            5000);
        EXPECT_EQ(sim.state().lights.value("11"), c.level) << "click " << n;
        EXPECT_EQ(light->Status(), c.shown) << "click " << n;
    }
    // The slider followed the light's level.
    EXPECT_EQ(button->slider()->value(), 70);

    ShellRunHost::setLeaveAnswerHook([](bool) { return 1; }); // back to design
    main->runTool("BandInterazione", "btStop");
    EXPECT_TRUE(waitUntil([] { return !gl().glRunMode; }, 5000));
    ShellRunHost::setLeaveAnswerHook({});
}
