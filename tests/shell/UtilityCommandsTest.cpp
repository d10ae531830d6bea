// The language choice: only another pack that is there, only on Yes, and
// then RESCLASS is written and the program closes. The colour capture ends
// at the next command. The plant import asks for its file and says what
// went wrong.
#include "tests/shell/ShellFixture.h"

#include "app/AppState.h"
#include "app/Settings.h"
#include "platform/BandModel.h"
#include "app/Texts.h"
#include "platform/IniFile.h"
#include "platform/MsgBoxEx.h"
#include "shell/ShellServices.h"
#include "shell/UtilityCommands.h"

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

namespace {
struct FakeImport : ShellPlantImport
{
    bool open = false;
    bool succeeds = true;
    int shows = 0;
    QStringList imported;
    bool ImportPlantFile(QString& path, QString& failure) override
    {
        imported << path;
        failure = succeeds ? QString() : QStringLiteral("no filter file");
        return succeeds;
    }
    bool readerOpen() const override { return open; }
    void showReader() override { ++shows; }
};
} // namespace

TEST_F(ShellTest, PlantImportAsksForAFileAndReportsWhatWentWrong)
{
    main = load();
    int dialogs = 0;
    QString chosen;
    UtilityCommands::setOpenFileDialog([&](QWidget*, const QString& title, const QString& folder,
                                           const QString& filter) {
        ++dialogs;
        EXPECT_EQ(title, GetResString(1948));
        EXPECT_EQ(folder, gl().glDocsFolder);
        EXPECT_TRUE(filter.endsWith("(*.lvz)"));
        return chosen;
    });
    auto owned = std::make_unique<FakeImport>();
    FakeImport& import = *owned;
    main->setPlantImport(std::move(owned));
    const QString plant = writeFile("docs/home.lvz", "plant");
    const struct
    {
        const char* name;
        bool readerOpen;
        QString file;
        bool succeeds;
        int dialogs;       // file windows shown
        int imports;       // ImportPlantFile calls
        int message;       // text shown, 0 none
    } cases[] = {
        {"reader open: shown again", true, plant, true, 0, 0, 0},
        {"window left", false, QString(), true, 1, 0, 0},
        {"file gone", false, path("docs/gone.lvz"), true, 1, 0, 1952},
        {"import fails", false, plant, false, 1, 1, 1953},
        {"imported", false, plant, true, 1, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs = 0;
        shown.clear();
        import.imported.clear();
        import.shows = 0;
        import.open = c.readerOpen;
        import.succeeds = c.succeeds;
        chosen = c.file;
        main->runTool("btVerbatrix");
        EXPECT_EQ(dialogs, c.dialogs);
        EXPECT_EQ(import.imported.size(), c.imports);
        EXPECT_EQ(import.shows, c.readerOpen ? 1 : 0);
        ASSERT_EQ(shown.size(), c.message ? 1 : 0);
        if (c.message) {
            EXPECT_TRUE(shown[0].prompt.startsWith(GetResString(c.message)));
            EXPECT_EQ(shown[0].style, MsgBox::Critical);
        }
        if (c.message == 1953) {
            EXPECT_TRUE(shown[0].prompt.endsWith("\rno filter file")) << "the reason follows";
        }
    }
    UtilityCommands::setOpenFileDialog({});
}
