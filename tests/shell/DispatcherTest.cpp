// The command dispatcher: which tool names clear the selection of the active
// sheet and which leave it, names in other letter case, tools no command
// bears, and the entry steps every command runs.
#include "tests/shell/ShellFixture.h"

#include "app/AppState.h"
#include "kinds/ElementKinds.h"
#include "page/frmWork.h"
#include "platform/BandModel.h"
#include "shell/CommandTable.h"

#include <QApplication>
#include <QDialog>
#include <QSet>
#include <QTimer>
#include <QWidget>

TEST(CommandTable, SixtyFiveCommandsInTheirOrderEachNameOnceAndTheKindsTools)
{
    // The table holds no insert tool of a kind: each kind's tools are its row's.
    ASSERT_EQ(commandCount(), 65);
    EXPECT_EQ(commandName(Command(0)), "btVerbatrix");
    EXPECT_EQ(commandName(Command(31)), "btPuntatore");
    EXPECT_EQ(commandName(Command(37)), "btRun");
    EXPECT_EQ(commandName(Command(64)), "btToolPrj");
    for (const ElementKind* k : programKinds()) {
        EXPECT_EQ(commandOf(QLatin1String(k->insertTool)), Command::KindTool) << k->insertTool;
        for (const KindToolEntry& t : k->tools)
            EXPECT_EQ(commandOf(QString::fromLatin1(t.tool).toUpper()), Command::KindTool)
                << t.tool;
    }
    QSet<QString> seen;
    for (int i = 0; i < commandCount(); ++i) {
        const QString lower = commandName(Command(i)).toLower();
        EXPECT_FALSE(seen.contains(lower)) << lower.toStdString();
        seen.insert(lower);
        EXPECT_EQ(commandOf(commandName(Command(i))), Command(i));
    }
    EXPECT_EQ(commandOf("BTNEW"), Command::btNew);
    EXPECT_EQ(commandOf("btAllarm"), Command::btAllarme);
    EXPECT_EQ(commandOf("btLogZBL"), Command::None);
    EXPECT_EQ(commandOf(""), Command::None);
}

class DispatcherTest : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        main = load();
        // No modal dialog may stop the clicks.
        main->setDialogs(std::make_unique<ShellDialogs>());
        sheet = addSheet(*main);
        ASSERT_TRUE(sheet);
    }
    // A tool of any name, as a user's customisation could add one.
    BandTool* named(const QString& name) { return scratch.Tools().add(1, name); }

    BandModel scratch;
    QObject element;
    frmWork* sheet = nullptr;
};

TEST_F(DispatcherTest, TheSelectionIsClearedOrKeptByTheCommandsEnding)
{
    // Projects stay as they are: only the dispatcher touches the selection.
    main->setProjectFiles(std::make_unique<ShellProjectFiles>());
    const struct
    {
        const char* tool;
        bool kept;
    } cases[] = {
        {"btPuntatore", true},  {"btLinea", false},      {"BTLINEA", false},
        {"btNew", true},        {"btnew", true},         {"MnuNew", true},
        {"btLogZBL", false},    {"btLink", false},       {"myOwnTool", false},
        {"btconfigZBL", true},  {"btInFront", true},     {"btBotton", true},
        {"btAllTop", true},     {"btRidAll", true},      {"btCentraVert", true},
        {"btAllinea", true},    {"btToolProp", true},    {"btToolPrj", true},
        {"btLayer", true},      {"btConfigPRJ", true},   {"btOpen", true},
        {"btSensorLux", true},  {"btCopia", true},       {"btTaglia", true},
        {"mnuCut", true},       {"btDel", true},         {"btPaste", false},
        {"btBack", false},      {"btNext", false},       {"btAllarme", false},
        {"btAllarm", false},    {"mnuImportPrj", false}, {"mnuExportPrj", false},
        {"btHome", false},      {"btUpdZBL", false},     {"btBlocca", false},
        {"btVerbatrix", true},  {"validate", true},      {"mnuSaveAs", true},
        {"btOpenAutom", false}, {"btLux", false},        {"btCaptureColor", false},
    };
    // A modal window that a command opens is closed once it shows.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            d->reject();
    });
    closer.start(10);
    for (const auto& c : cases) {
        gl().glCurrentCtrl = &element;
        // Tools of the layout are clicked where the layout holds them.
        BandTool* t = main->anyTool(QLatin1String(c.tool));
        if (BandTool* inDesign = tool("BandProgettazione", c.tool))
            t = inDesign;
        if (BandTool* inDrawing = tool("BandDisegno", c.tool))
            t = inDrawing;
        if (!t || t->name() != QLatin1String(c.tool))
            t = named(QLatin1String(c.tool));
        main->ab_ToolClick(t);
        EXPECT_EQ(gl().glCurrentCtrl == &element, c.kept) << c.tool;
    }
}

TEST_F(DispatcherTest, AToolNamedInOtherLetterCaseRunsTheSameCommand)
{
    main->ab_ToolClick(named("BTATTUATOREZBL"));
    EXPECT_EQ(gl().glToolCode, 31);
    main->ab_ToolClick(named("btcamera"));
    EXPECT_EQ(gl().glToolCode, 38);
}

TEST_F(DispatcherTest, EveryCommandEndsAPendingColourCapture)
{
    for (const char* name : {"btLinea", "btLogZBL", "btToolProp"}) {
        gl().glColourCapture = true;
        QApplication::setOverrideCursor(Qt::CrossCursor);
        main->ab_ToolClick(main->anyTool(QLatin1String(name)));
        EXPECT_FALSE(gl().glColourCapture) << name;
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << name;
    }
}

TEST_F(DispatcherTest, WithoutASheetCommandsStillRunAndNothingIsCleared)
{
    main->mdiArea()->closeAllSubWindows();
    ASSERT_EQ(main->ActiveForm(), nullptr);
    gl().glCurrentCtrl = &element;
    main->runTool("BandProgettazione", "btLinea");
    EXPECT_EQ(gl().glToolCode, 1);
    EXPECT_EQ(gl().glCurrentCtrl, &element);
    // A lookup that finds no tool passes none: no command, no failure.
    main->runTool("NoSuchBand", "btLinea");
    main->ab_ToolClick(nullptr);
    EXPECT_EQ(gl().glToolCode, 1);
}

TEST_F(DispatcherTest, TheLockCommandFlipsTheLockAndItsTool)
{
    BandTool* lock = tool("BandDisegno", "btBlocca");
    ASSERT_FALSE(gl().glDesignLock);
    main->ab_ToolClick(lock);
    EXPECT_TRUE(gl().glDesignLock);
    EXPECT_TRUE(lock->checked());
    main->ab_ToolClick(lock);
    EXPECT_FALSE(gl().glDesignLock);
    EXPECT_FALSE(lock->checked());
}

TEST_F(DispatcherTest, TheResetGivesSelectedLinesTheirColourAndEmptiesEveryMark)
{
    auto* selected = qobject_cast<LineControl*>(sheet->Load("LineW", 1));
    auto* plain = qobject_cast<LineControl*>(sheet->Load("LineW", 2));
    SheetControl* shape = sheet->Load("AttLuciW", 1);
    ASSERT_TRUE(selected && plain && shape);
    // A selected line shows the selection colour and keeps its own in its tag.
    selected->setBorderColor(255);
    selected->setTag(QString::number(0x336699));
    plain->setBorderColor(0x112233);
    shape->setTag("ALIGN");
    sheet->SelectCtrlMulti(shape, true);

    main->runTool("btToolProp"); // keeps the selection
    EXPECT_EQ(shape->Tag(), "ALIGN");
    EXPECT_EQ(selected->BorderColor(), 255u);

    main->runTool("BandProgettazione", "btLinea");
    EXPECT_EQ(selected->BorderColor(), 0x336699u);
    EXPECT_TRUE(selected->Tag().isEmpty());
    EXPECT_EQ(plain->BorderColor(), 0x112233u);
    EXPECT_TRUE(shape->Tag().isEmpty());
    EXPECT_TRUE(sheet->glCTRLSelect.isEmpty());
}
