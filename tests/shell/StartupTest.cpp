// The load of the main window: caption, version text, bands and tools the
// start-up sets, the language menu and the docked windows.
#include "tests/shell/ShellFixture.h"

#include "app/AppState.h"
#include "buslink/ClassZBL.h"
#include "buslink/frmServer.h"
#include "platform/BandModel.h"

#include <QTimer>
#include <QWidget>

namespace {

APPConfig config(const char* name, const char* major, const char* minor, const char* build)
{
    APPConfig c;
    c.AppName = QLatin1String(name);
    c.V_MAJOR = QLatin1String(major);
    c.V_MINOR = QLatin1String(minor);
    c.V_BUILD = QLatin1String(build);
    return c;
}

} // namespace

TEST(MainWindowTexts, CaptionAndVersionTextJoinTheConfiguration)
{
    const struct
    {
        APPConfig c;
        const char* caption;
        const char* version;
    } cases[] = {
        {config("Shell", "5", "0", "12"), "Shell 5.0 (Build 12)", "Shell (5.0.12)"},
        {config("Custovar", "1", "0", "87"), "Custovar 1.0 (Build 87)", "Custovar (1.0.87)"},
        {config("Custovar10", "10", "02", "7"), "Custovar10 10.02 (Build 7)",
         "Custovar10 (10.2.7)"},
    };
    for (const auto& t : cases) {
        EXPECT_EQ(MDIForm1::captionOf(t.c), QLatin1String(t.caption));
        EXPECT_EQ(MDIForm1::versionTextOf(t.c), QLatin1String(t.version));
    }
}

TEST_F(ShellTest, LoadLeavesTheShellInDesignModeWithTheConfigurationsCaption)
{
    AppState& st = gl();
    st.glAppConfig.AppName = "Shell";
    st.glAppConfig.V_MAJOR = "5";
    st.glAppConfig.V_MINOR = "0";
    st.glAppConfig.V_BUILD = "12";
    st.glDesignMode = false;
    main = load();
    EXPECT_EQ(main->windowTitle(), "Shell 5.0 (Build 12)");
    EXPECT_EQ(st.glVersionText, "Shell (5.0.12)");
    EXPECT_EQ(st.glSkinFolder, st.glDataFolder + "/skin/skinw");
    EXPECT_TRUE(st.glDesignMode);
    EXPECT_FALSE(st.glRunMode);
    EXPECT_TRUE(main->windowState() & Qt::WindowMaximized);
    EXPECT_TRUE(main->tmrALL->isActive());
    EXPECT_EQ(main->tmrALL->interval(), 1500);
    EXPECT_FALSE(main->tmrRequest->isActive());
    EXPECT_FALSE(main->pctDummy->isVisibleTo(main.get()));

    // The lock tool is hidden and released; the group buttons show their
    // captions and name the entry their face repeats.
    ASSERT_TRUE(tool("BandDisegno", "btBlocca"));
    EXPECT_FALSE(tool("BandDisegno", "btBlocca")->visible());
    EXPECT_FALSE(tool("BandDisegno", "btBlocca")->checked());
    const struct
    {
        const char* tool;
        const char* caption;
        const char* tag;
    } groups[] = {{"btAllinea", "Align", "btAllTop"},
                  {"btCentra", "Centre", "btCentraOrizz"},
                  {"btRidimensiona", "Resize", "btRidAll"}};
    for (const auto& g : groups)
        for (const char* b : {"BandDisegno", "PopDisegno"}) {
            BandTool* t = tool(b, g.tool);
            ASSERT_TRUE(t) << b << " " << g.tool;
            EXPECT_EQ(t->caption(), QLatin1String(g.caption)) << b << " " << g.tool;
            EXPECT_EQ(t->tagVariant().toString(), QLatin1String(g.tag)) << b << " " << g.tool;
        }
    // The help menu names the home page by its name in the configuration.
    EXPECT_EQ(tool("PopupHelp", "mnuHomePage")->caption(), "Home page");
    EXPECT_TRUE(main->ab->interfaceString(33).isEmpty());
    EXPECT_EQ(main->ab->interfaceString(0), "Customize");
}

TEST_F(ShellTest, TheServiceWindowIsDockedOnlyWithTheLogSwitch)
{
    main = load();
    EXPECT_FALSE(band("BandDebug"));
    main.reset();

    gl().glCommLog = true;
    main = load();
    Band* debug = band("BandDebug");
    ASSERT_TRUE(debug);
    Band* open = debug->ChildBands().item("BandOpen");
    ASSERT_TRUE(open);
    ASSERT_TRUE(open->Tools().item("frmServer"));
    EXPECT_EQ(open->Tools().item("frmServer")->hostedWindow(),
              static_cast<QWidget*>(gl().glZblSession->server()));
}

TEST_F(ShellTest, TheNavigatorAndPropertyWindowsAreDockedInTheirPanes)
{
    main = load();
    EXPECT_EQ(tool("BandToolPrj", "frmPrj")->hostedWindow(), main->navigator().frmPrj());
    EXPECT_EQ(tool("BandToolProp", "frmProp")->hostedWindow(), main->propertyWindow().frmProp());
    EXPECT_TRUE(band("BandToolPrj")->visible());
    EXPECT_TRUE(band("BandToolProp")->visible());
}

TEST_F(ShellTest, TheScenarioPlusFamilyBelongsToTheBuildingEdition)
{
    const struct
    {
        const char* target;
        bool shown;
    } cases[] = {{"BUILDING", true}, {"building", true}, {"Home", false}, {"", false}};
    offerEveryKind(); // the frame button's families are offered
    for (const auto& c : cases) {
        gl().glAppConfig.Target = QLatin1String(c.target);
        main = load();
        EXPECT_EQ(tool("PopupCMDOPEN", "btOpenScenariPlus")->visible(), c.shown) << c.target;
        main.reset();
    }
}

TEST_F(ShellTest, TheStatusBandTellsTheReducedMode)
{
    gl().glReducedMode = true;
    main = load();
    EXPECT_EQ(tool("Band13", "tbMode")->caption(), " Limited mode");
    main.reset();
    gl().glReducedMode = false;
    main = load();
    EXPECT_EQ(tool("Band13", "tbMode")->caption(), " ");
}

TEST_F(ShellTest, TheLanguageMenuListsThePacksFound)
{
    programFolderWith({"Custovar_0100ENG.so", "Custovar_0100TST.so"});
    // The class in use written in another letter case still checks its entry.
    gl().glLanguageClass = "custovar_0100eng";
    main = load();
    Band* menu = band("mnuLang");
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->Tools().count(), 3);
    EXPECT_FALSE(menu->Tools().at(0)->visible()); // position 0 keeps the layout's state
    QStringList classes;
    for (int k = 1; k <= 2; ++k) {
        BandTool* t = menu->Tools().at(k);
        EXPECT_EQ(t->name(), "lang");
        EXPECT_TRUE(t->visible());
        EXPECT_TRUE(t->enabled());
        classes << t->tagVariant().toString();
        const bool english = t->tagVariant().toString() == "Custovar_0100ENG";
        EXPECT_EQ(t->caption(), english ? "English" : "Test");
        EXPECT_EQ(t->checked(), english);
    }
    classes.sort();
    EXPECT_EQ(classes, QStringList({"Custovar_0100ENG", "Custovar_0100TST"}));
}
