// Run and view commands: the forced update of every gateway, the home sheet,
// the panes, the dialogs the commands open, and the web addresses the banner
// and the help menu open.
#include "tests/shell/ShellFixture.h"

#include "app/AppState.h"
#include "buslink/WebServer.h"
#include "platform/BandModel.h"

#include <QTimer>
#include <QWidget>

namespace {

// One log shared by all the fakes, so a test sees the calls in order across consoles, navigator
// and dialogs, and an unexpected one as well.
struct Calls
{
    QStringList log;
};

class FakeConsoles : public ShellConsoles
{
public:
    explicit FakeConsoles(Calls& c) : calls(c) {}
    void showStatusWindow(QWidget*) override { calls.log << "status"; }
    Calls& calls;
};

class FakeNavigator : public ShellNavigator
{
public:
    explicit FakeNavigator(Calls& c) : calls(c) {}
    // The pointer is a QPointer, so if a Qt parent has already deleted the window it is null here
    // and the delete does nothing.
    ~FakeNavigator() override { delete window; }
    QWidget* frmPrj() override
    {
        // Made on first request and then handed out again; once the window has been deleted, the
        // next call makes a new one.
        if (!window)
            window = new QWidget;
        return window;
    }
    bool showHomeSheet(const QString& key) override
    {
        // Logged before the answer, so a key that finds no sheet is recorded too.
        calls.log << "home " + key;
        return key == "Sheet1";
    }
    void showPlantComposition(QWidget*) override { calls.log << "plant"; }
    QPointer<QWidget> window;
    Calls& calls;
};

class FakeDialogs : public ShellDialogs
{
public:
    explicit FakeDialogs(Calls& c) : calls(c) {}
    void showProjectSettings(QWidget*) override { calls.log << "settings"; }
    void showLayers(QWidget*) override { calls.log << "layers"; }
    Calls& calls;
};

WebServer& gateway(const char* ip, const char* port, const char* pwd)
{
    WebServer& w = gl().glWebServers->Add();
    w.IP = QLatin1String(ip);
    w.Port = QLatin1String(port);
    w.PwdOpen = QLatin1String(pwd);
    // The counters start at values other than those a reset leaves, so that it can be seen: 4 and
    // 2 must become 0, and 3 must become -1. Tipo is the one that has to keep its 7.
    w.StepUPDInprocess = 4;
    w.TotalSys2UPD = 3;
    w.SysStepUPD = 2;
    w.Tipo = 7;
    return w;
}

} // namespace

class RunCommandsTest : public ShellTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first and the window is loaded before the fakes go in, because
        // they replace parts of a main window that must already exist.
        ShellTest::SetUp();
        main = load();
        main->setConsoles(std::make_unique<FakeConsoles>(calls));
        main->setNavigator(std::make_unique<FakeNavigator>(calls));
        main->setDialogs(std::make_unique<FakeDialogs>(calls));
    }
    Calls calls;
};

TEST_F(RunCommandsTest, TheUpdateFlagsEveryGatewayAndBringsTheNextTickForward)
{
    WebServer& a = gateway("10.0.0.1", "20000", "12345");
    WebServer& b = gateway("10.0.0.2", "20000", "");
    main->runTool("btUpdZBL");
    for (WebServer* w : {&a, &b}) {
        EXPECT_EQ(w->StepUPDInprocess, 0);
        EXPECT_TRUE(w->FORCE_UPD);
        EXPECT_EQ(w->TotalSys2UPD, -1); // counters cleared
        EXPECT_EQ(w->SysStepUPD, 0);
        EXPECT_EQ(w->Tipo, 7); // the model is known already
    }
    // Comparing the whole log also shows that two gateways bring up a single status window.
    EXPECT_EQ(calls.log, QStringList{"status"});
    // In design mode the timer stays off; its next tick comes after 50 ms.
    EXPECT_EQ(main->tmrRequest->interval(), 50);
    EXPECT_FALSE(main->tmrRequest->isActive());
    EXPECT_TRUE(main->isEnabled());
}

// Communication off suppresses only the window; the next tick is still brought forward to 50.
TEST_F(RunCommandsTest, WithoutCommunicationNoStateWindowOpens)
{
    gl().glCommEnabled = false;
    main->runTool("btUpdZBL");
    EXPECT_TRUE(calls.log.isEmpty());
    EXPECT_EQ(main->tmrRequest->interval(), 50);
}

TEST_F(RunCommandsTest, TheHomeCommandShowsTheHomeSheetOfTheProject)
{
    gl().glHomeSheetKey = "Sheet1";
    main->runTool("btHome");
    // The key has to arrive unchanged from the project's settings.
    EXPECT_EQ(calls.log, QStringList{"home Sheet1"});
}

TEST_F(RunCommandsTest, ThePaneSwitchesShowAndHideTheirPanes)
{
    // The same tool name stands in two bands, and a click on either has to move the pane and the
    // tick in both.
    BandTool* prop = tool("BandProgettazione", "btToolProp");
    ASSERT_TRUE(prop->checked());
    main->ab_ToolClick(prop);
    EXPECT_FALSE(band("BandToolProp")->visible());
    EXPECT_FALSE(prop->checked());
    // The menu's switch shows the same state.
    EXPECT_FALSE(tool("PopStrumenti", "btToolProp")->checked());
    main->ab_ToolClick(prop);
    EXPECT_TRUE(band("BandToolProp")->visible());
    EXPECT_TRUE(prop->checked());

    main->ab_ToolClick(tool("PopStrumenti", "btToolPrj"));
    EXPECT_FALSE(band("BandToolPrj")->visible());
    EXPECT_FALSE(tool("BandProgettazione", "btToolPrj")->checked());

    // btPrj switches the navigator inside its band, which stays as it is.
    BandModel scratch;
    // A tool from a separate model is enough, since the click is acted on by the tool's name.
    BandTool* btPrj = scratch.Tools().add(1, "btPrj");
    main->ab_ToolClick(btPrj);
    // The band was hidden by the click before, so the navigator turns visible inside a band that
    // stays hidden: the two states are independent.
    EXPECT_TRUE(tool("BandToolPrj", "frmPrj")->visible());
    EXPECT_FALSE(band("BandToolPrj")->visible());
    main->ab_ToolClick(btPrj);
    EXPECT_FALSE(tool("BandToolPrj", "frmPrj")->visible());
}

TEST_F(RunCommandsTest, TheDesignDialogsOpenFromTheirTools)
{
    main->runTool("btLayer");
    main->runTool("btConfigPRJ");
    main->runTool("btconfigZBL");
    // The order counts, and so would any further call.
    EXPECT_EQ(calls.log, QStringList({"layers", "settings", "plant"}));
}

TEST_F(RunCommandsTest, OnlyAWebAddressIsHandedToTheBrowser)
{
    // Empty or blank text is ignored without a message, unlike the addresses below.
    main->OpenURL("");
    main->OpenURL("   ");
    EXPECT_TRUE(shown.isEmpty());
    // Two have a scheme that is not a web one, the third is a plain path with no scheme; each must
    // bring exactly one message.
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "/usr/bin/xterm -e sh"}) {
        shown.clear();
        main->OpenURL(QLatin1String(bad));
        ASSERT_EQ(shown.size(), 1) << bad;
        EXPECT_EQ(shown[0].prompt, "Web page not opened.");
        EXPECT_EQ(shown[0].title, "URL failed");
    }
}
