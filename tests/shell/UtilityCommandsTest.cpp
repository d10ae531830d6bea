// The language choice: only another pack that is there, only on Yes, and
// then RESCLASS is written and the program closes. The colour capture ends
// at the next command.
#include "tests/shell/ShellFixture.h"

#include "app/AppState.h"
#include "app/Settings.h"
#include "platform/BandModel.h"
#include "platform/IniFile.h"

#include <QApplication>

TEST_F(ShellTest, LanguageEntryWritesTheChosenPackAndClosesOnlyOnYes)
{
    main = load();
    main->show();
    Band* menu = band("mnuLang");
    ASSERT_TRUE(menu);
    BandTool* english = nullptr;
    for (int i = 0; i < menu->Tools().count(); ++i)
        if (BandTool* t = menu->Tools().at(i); t && t->tagVariant().toString() == "Custovar_0100ENG")
            english = t;
    ASSERT_TRUE(english) << "the menu offers the pack the enumeration found";
    auto resclass = [] { return Settings::programIni().readString("GENERALE", "RESCLASS"); };
    const QString before = resclass();

    // The pack in use: nothing asked.
    english->setChecked(true);
    main->ab_ToolClick(english);
    EXPECT_TRUE(shown.isEmpty());

    // A tag naming no pack that is there: nothing asked, nothing written.
    BandTool* stray = menu->Tools().add(menu->Tools().count(), "lang");
    stray->setTagVariant("Custovar_0100XYZ");
    main->ab_ToolClick(stray);
    EXPECT_TRUE(shown.isEmpty());

    english->setChecked(false);
    answer = 7; // No
    main->ab_ToolClick(english);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(resclass(), before);
    EXPECT_FALSE(gl().glLanguageChanged);
    EXPECT_TRUE(main->isVisible());

    answer = 6; // Yes; the close then asks nothing more
    main->ab_ToolClick(english);
    EXPECT_EQ(resclass(), "Custovar_0100ENG");
    EXPECT_TRUE(gl().glLanguageChanged);
    EXPECT_FALSE(main->isVisible());
    EXPECT_EQ(shown.size(), 2);
    gl().glLanguageChanged = false;
}

TEST_F(ShellTest, ColourCaptureEndsAtTheNextCommand)
{
    main = load();
    main->runTool("btCaptureColor");
    EXPECT_TRUE(gl().glColourCapture);
    EXPECT_TRUE(QApplication::overrideCursor());
    main->runTool("btPuntatore");
    EXPECT_FALSE(gl().glColourCapture);
    EXPECT_FALSE(QApplication::overrideCursor());
}
