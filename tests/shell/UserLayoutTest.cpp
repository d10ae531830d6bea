// The user's toolbar layout: saved at exit, loaded over the factory layout at
// the next start, dropped when the program's version changed, and left alone
// where it must be.
#include "tests/shell/ShellFixture.h"

#include "app/AppState.h"
#include "platform/BandModel.h"
#include "platform/IniFile.h"

#include <QFile>
#include <QWidget>

class UserLayoutTest : public ShellTest
{
protected:
    // A layout the user changed: a toolbar hidden and a family chosen.
    void SetUp() override
    {
        ShellTest::SetUp();
        offerEveryKind(); // the frame button's families are offered
    }
    void changeAndSave()
    {
        main = load();
        band("BandDisegno")->setVisible(false);
        main->runTool("PopupCMDOPEN", "btCarichi");
        main->saveUserLayout();
        main.reset();
    }
    bool userChangesShown()
    {
        return !band("BandDisegno")->visible() &&
               tool("BandProgettazione", "btOpen")->tagVariant().toString() == "btCarichi";
    }
};

TEST_F(UserLayoutTest, SavedAtExitAndLoadedAtTheNextStart)
{
    changeAndSave();
    ASSERT_TRUE(QFile::exists(MDIForm1::userLayoutPath()));
    main = load();
    EXPECT_TRUE(userChangesShown());
    // The factory layout is installed beside it, from the program.
    EXPECT_TRUE(QFile::exists(MDIForm1::factoryLayoutPath()));
}

TEST_F(UserLayoutTest, AnotherVersionStartsFromTheFactoryLayout)
{
    changeAndSave();
    IniFile(gl().glIniFile).writeString("Generale", "MAJOR", "99");
    main = load();
    EXPECT_FALSE(QFile::exists(MDIForm1::userLayoutPath()));
    EXPECT_TRUE(band("BandDisegno")->visible());
    EXPECT_EQ(tool("BandProgettazione", "btOpen")->tagVariant().toString(), "1623");
}

TEST_F(UserLayoutTest, ACorruptUserLayoutLeavesTheFactoryLayout)
{
    QFile f(MDIForm1::userLayoutPath());
    main = load(); // the version is written now
    main.reset();
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(
        "{\"format\":\"custovar-bands\",\"version\":1,\"tools\":[{\"id\":\"x\"}],\"bands\":[]}");
    f.close();
    main = load();
    EXPECT_TRUE(band("BandDisegno")->visible());
    EXPECT_TRUE(tool("BandPrj", "btNew"));
    EXPECT_EQ(tool("BandPrj", "btNew")->caption(), "New project");
}

TEST_F(UserLayoutTest, NeitherLoadedNorSavedWithTheLogSwitch)
{
    changeAndSave();
    gl().glCommLog = true;
    main = load();
    EXPECT_FALSE(userChangesShown());
    band("BandPrj")->setVisible(false);
    main->saveUserLayout();
    main.reset();
    gl().glCommLog = false;
    main = load();
    EXPECT_TRUE(userChangesShown());
    EXPECT_TRUE(band("BandPrj")->visible());
}

TEST_F(UserLayoutTest, ALanguageChangeDropsTheUserLayout)
{
    changeAndSave();
    main = load();
    gl().glLanguageChanged = true;
    main->saveUserLayout();
    EXPECT_FALSE(QFile::exists(MDIForm1::userLayoutPath()));
}

TEST_F(UserLayoutTest, TheSavedLayoutIsAlwaysTheDesignLayout)
{
    main = load();
    // The user's panes: the property window closed, the navigator kept.
    main->runTool("BandProgettazione", "btToolProp");
    main->BloccaMdi(true, false);
    main->saveUserLayout();
    main.reset();
    main = load();
    EXPECT_TRUE(band("BandPrj")->visible());
    EXPECT_TRUE(tool("BandPrj", "btNew")->enabled());
    EXPECT_TRUE(tool("BandProgettazione", "btLinea")->visible());
    EXPECT_TRUE(band("BandToolPrj")->visible());
    EXPECT_TRUE(tool("BandProgettazione", "btToolPrj")->checked());
    EXPECT_FALSE(band("BandToolProp")->visible());
    EXPECT_FALSE(tool("BandProgettazione", "btToolProp")->checked());
}
