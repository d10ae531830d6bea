// The insert tools: the tool code and sub-code each sets, the radio group of
// the design band, and the split buttons that repeat the last entry chosen.
#include "tests/shell/ShellFixture.h"

#include "app/AppState.h"
#include "kinds/ElementKinds.h"
#include "page/ElementFactory.h"
#include "page/PageHost.h"
#include "platform/BandModel.h"
#include "shell/InsertTools.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>

class InsertToolsTest : public ShellTest
{
protected:
    // Every kind can be made (plain widgets stand for those not built), so
    // every tool is offered.
    void SetUp() override
    {
        ShellTest::SetUp();
        offerEveryKind();
        main = load();
    }
    // The tool as the layout holds it: the design band, else a drop-down.
    BandTool* find(const char* name)
    {
        for (const char* b : {"BandProgettazione", "PopupCMDOPEN", "PopupLux", "PopupInserisci"})
            if (BandTool* t = tool(b, name))
                return t;
        // Tools that no band holds, as other code could pass them.
        return scratch.Tools().add(1, QLatin1String(name));
    }
    void click(const char* name) { main->ab_ToolClick(find(name)); }
    QStringList checkedInDesignBand()
    {
        QStringList out;
        for (BandTool* t : band("BandProgettazione")->Tools())
            if (t->checked() && t->name() != "btToolPrj" && t->name() != "btToolProp")
                out << t->name();
        return out;
    }
    BandModel scratch;
};

TEST_F(InsertToolsTest, EachToolSetsItsCodeAndSubCode)
{
    const int keep = -1; // the sub-code stays as it was
    const struct
    {
        const char* tool;
        int code;
        int subCode;
    } cases[] = {
        {"btPuntatore", 0, keep},
        {"btLinea", 1, keep},
        {"btForma", 2, keep},
        {"btLabel", 3, keep},
        {"btImmagine", 4, keep},
        {"all", 5, keep},
        {"btAttuatoreZBL", 31, keep},
        {"btMovimentatore", 32, keep},
        {"btCommandZBL", 33, keep},
        {"receiver", 34, keep},
        {"btCentrAI", 37, keep},
        {"btCamera", 38, keep},
        {"btOrologio", 39, keep},
        {"btAi", 40, keep},
        {"btElettro", 41, keep},
        {"btPPTSTAT", 42, keep},
        {"btSonda", 44, keep},
        {"btCentrTermo", 45, keep},
        {"btSorgente", 46, keep},
        {"btAmpli", 47, keep},
        {"btclock", 48, keep},
        {"btOpenIll", 43, 1},
        {"btOpenAutom", 43, 2},
        {"btOpenScenari", 43, 0},
        {"btOpenScenariPlus", 43, 25},
        {"btVideocontrollo", 43, 6},
        {"btCarichi", 43, 3},
        {"btTermo", 43, 4},
        {"btDiffusione", 43, 16},
        {"btCustom", 43, 9999},
        {"btLuxPres", 49, 51},
        {"btLux", 49, 52},
        {"btPres", 49, 53},
    };
    for (const auto& c : cases) {
        gl().glToolCode = -7;
        gl().glToolSubCode = 777;
        click(c.tool);
        EXPECT_EQ(gl().glToolCode, c.code) << c.tool;
        EXPECT_EQ(gl().glToolSubCode, c.subCode == keep ? 777 : c.subCode) << c.tool;
    }
}

TEST_F(InsertToolsTest, APlainToolIsPressedAloneAndAnEntryPressesNone)
{
    click("btSonda");
    EXPECT_EQ(checkedInDesignBand(), QStringList{"btSonda"});
    // The Insert menu shows the same choice.
    EXPECT_TRUE(tool("PopupInserisci", "btSonda")->checked());
    click("btLinea");
    EXPECT_EQ(checkedInDesignBand(), QStringList{"btLinea"});
    EXPECT_FALSE(tool("PopupInserisci", "btSonda")->checked());
    click("btTermo");
    EXPECT_TRUE(checkedInDesignBand().isEmpty());
    click("btPres");
    EXPECT_TRUE(checkedInDesignBand().isEmpty());
}

TEST_F(InsertToolsTest, TheSubCodeSurvivesPlainTools)
{
    click("btOpenAutom");
    click("btLinea");
    EXPECT_EQ(gl().glToolCode, 1);
    EXPECT_EQ(gl().glToolSubCode, 2);
}

TEST_F(InsertToolsTest, TheFrameButtonFaceRepeatsTheFamilyLastChosen)
{
    BandTool* face = tool("BandProgettazione", "btOpen");
    BandTool* menuFace = tool("PopupInserisci", "btOpen");
    // Before any choice the tag holds the caption's id: nothing happens.
    gl().glToolCode = 3;
    gl().glToolSubCode = 5;
    main->ab_ToolClick(face);
    EXPECT_EQ(gl().glToolCode, 3);
    EXPECT_EQ(gl().glToolSubCode, 5);

    click("btCarichi");
    EXPECT_EQ(face->tagVariant().toString(), "btCarichi");
    EXPECT_EQ(menuFace->tagVariant().toString(), "btCarichi");
    EXPECT_EQ(face->picture(0).toImage(), InsertTools::imageListPicture("opencarichi").toImage());
    EXPECT_EQ(menuFace->picture(0).toImage(), face->picture(0).toImage());
    click("btLinea");
    main->ab_ToolClick(face);
    EXPECT_EQ(gl().glToolCode, 43);
    EXPECT_EQ(gl().glToolSubCode, 3);
    EXPECT_EQ(face->picture(0).toImage(), InsertTools::imageListPicture("opencarichi").toImage());
    // The menu's face repeats the same family.
    click("btLinea");
    main->ab_ToolClick(menuFace);
    EXPECT_EQ(gl().glToolCode, 43);
}

TEST_F(InsertToolsTest, TheSensorFaceOfTheToolbarRepeatsTheKindTheMenusDoesNot)
{
    BandTool* face = tool("BandProgettazione", "btSensorLux");
    BandTool* menuFace = tool("PopupInserisci", "btSensorLux");
    click("btLux");
    EXPECT_EQ(face->tagVariant().toString(), "btLux");
    EXPECT_EQ(face->picture(0).toImage(), InsertTools::imageListPicture("lux").toImage());
    // The menu's entry shows the picture of the kind's own tool, and no tag.
    EXPECT_EQ(menuFace->picture(0).toImage(), tool("PopupLux", "btLux")->picture(0).toImage());
    EXPECT_NE(menuFace->tagVariant().toString(), "btLux");

    click("btPuntatore");
    main->ab_ToolClick(face);
    EXPECT_EQ(gl().glToolCode, 49);
    EXPECT_EQ(gl().glToolSubCode, 52);
    click("btPuntatore");
    main->ab_ToolClick(menuFace);
    EXPECT_EQ(gl().glToolCode, 0);
}

TEST_F(InsertToolsTest, TheConfigurationToolsLeaveTheToolCode)
{
    click("btCamera");
    click("btOpenIll");
    // The settings windows they open are left as they come.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            w->reject();
    });
    closer.start(10);
    for (const char* name : {"btConfigPRJ", "btconfigZBL"}) {
        click(name);
        EXPECT_EQ(gl().glToolCode, 43) << name;
        EXPECT_EQ(gl().glToolSubCode, 1) << name;
    }
}

TEST(InsertToolTables, EveryEntryHasItsPicture)
{
    int n = 0;
    const InsertTools::Entry* families = InsertTools::frameFamilies(n);
    ASSERT_EQ(n, 9);
    for (int i = 0; i < n; ++i)
        EXPECT_FALSE(InsertTools::imageListPicture(families[i].imageKey).isNull())
            << families[i].imageKey;
    const InsertTools::Entry* kinds = InsertTools::sensorKinds(n);
    ASSERT_EQ(n, 3);
    for (int i = 0; i < n; ++i)
        EXPECT_FALSE(InsertTools::imageListPicture(kinds[i].imageKey).isNull())
            << kinds[i].imageKey;
    // The radio group: the tools of the design band that insert no kind of
    // their own, and each kind's tool once.
    const char* const* radio = InsertTools::radioGroup(n);
    QStringList group, expected{"btPuntatore", "btQuadro", "btLink", "btCentrAI"};
    for (int i = 0; i < n; ++i)
        group << QLatin1String(radio[i]);
    for (const ElementKind* k : programKinds())
        expected << QLatin1String(k->insertTool);
    group.sort(Qt::CaseInsensitive);
    expected.sort(Qt::CaseInsensitive);
    EXPECT_EQ(group.join(' ').toStdString(), expected.join(' ').toStdString());
}

TEST_F(InsertToolsTest, TheSheetsReadoutReachesTheStatusBand)
{
    IPageHost& host = pageHost(); // the main window installed its own
    host.setToolCaption("Band13", "x", "X=120");
    host.setToolCaption("Band13", "y", "Y=45");
    host.RedrawBand("Band13");
    ASSERT_NE(tool("Band13", "x"), nullptr);
    EXPECT_EQ(tool("Band13", "x")->caption(), "X=120");
    EXPECT_EQ(tool("Band13", "y")->caption(), "Y=45");
    host.setToolCaption("Band13", "nosuchtool", "Z"); // an unknown tool is passed over
}

namespace {

// The program as it is: tools of the kinds the factory cannot make yet.
class OfferedToolsTest : public ShellTest
{
protected:
    // Every instance of the tool (design band, Insert menu, drop-downs).
    QList<BandTool*> instances(const char* name) const
    {
        QList<BandTool*> out;
        for (const char* b : {"BandProgettazione", "PopupInserisci", "PopupCMDOPEN", "PopupLux"})
            if (BandTool* t = tool(b, name))
                out << t;
        return out;
    }
    void expectOffered(const char* name, bool offered) const
    {
        const QList<BandTool*> all = instances(name);
        ASSERT_FALSE(all.isEmpty()) << name;
        for (BandTool* t : all) {
            EXPECT_EQ(t->visible(), offered) << name;
            EXPECT_EQ(t->enabled(), offered) << name;
        }
        EXPECT_EQ(InsertTools::offered(QLatin1String(name)), offered) << name;
    }
};

} // namespace

TEST_F(OfferedToolsTest, AToolIsOfferedOnceTheFactoryMakesItsKind)
{
    // Two kinds the factory cannot make (whatever is built by now), and
    // the frame button's, made by a plain widget.
    setElementCreator("SondaW", {});
    setElementCreator("SendOpenW", {});
    const char* const notBuilt[] = {"btSonda", "btOpen", "btOpenIll", "btOpenScenari"};
    const char* const built[] = {"btPuntatore", "btLinea",   "btAttuatoreZBL", "btCommandZBL",
                                 "btCamera",    "btPPTSTAT", "btSensorLux",    "btLux"};
    main = load();
    for (const char* name : notBuilt)
        expectOffered(name, false);
    for (const char* name : built)
        expectOffered(name, true);

    // Clicked anyway, such a tool does nothing; a run and its end keep it withdrawn.
    gl().glToolCode = 0;
    main->ab_ToolClick(tool("BandProgettazione", "btSonda"));
    main->ab_ToolClick(tool("PopupCMDOPEN", "btOpenIll"));
    EXPECT_EQ(gl().glToolCode, 0);
    EXPECT_FALSE(tool("BandProgettazione", "btSonda")->checked());
    main->BloccaMdi(true, false);
    main->BloccaMdi(false, false);
    expectOffered("btSonda", false);
    expectOffered("btAttuatoreZBL", true);

    // The saved layout does not keep the tools withdrawn: once the kinds
    // join the factory, their tools are there at the next start.
    main->saveUserLayout();
    main.reset();
    setElementCreator("SondaW", [](const ElementTemplate&) { return new QWidget; });
    setElementCreator("SendOpenW", [](const ElementTemplate&) { return new QWidget; });
    main = load();
    for (const char* name : notBuilt)
        expectOffered(name, true);
    main->ab_ToolClick(tool("BandProgettazione", "btSonda"));
    EXPECT_EQ(gl().glToolCode, 44);
}
