// The navigation console with its sheet and filter windows, on real sheets
// (the stand-in sheet tree lists them), the built default skin and a
// recording main window.
#include "app/AppState.h"
#include "app/ValueLists.h"
#include "consoles/navigation/NavigationHost.h"
#include "consoles/navigation/frmFiltri.h"
#include "consoles/navigation/frmLivelli.h"
#include "consoles/navigation/frmTelecomando.h"
#include "page/SheetControl.h"
#include "page/frmWork.h"
#include "platform/FlexGrid.h"
#include "platform/IniFile.h"
#include "platform/SMButton.h"
#include "tests/page/PageTestEnv.h"
#include "tests/skin/SkinDemo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <functional>

namespace {

// Stands in for the main window's side of the console. A command is first noted in tools and then
// handed to onTool, so a test can change the run state, or even destroy the console, while the
// console's click handler is still waiting for ab_ToolClick to return.
class FakeNavigationHost : public NavigationHost
{
public:
    void ab_ToolClick(const QString& tool) override
    {
        tools << tool;
        // The name is already in tools here, so the record stays complete whatever the hook does
        // to the console.
        if (onTool)
            onTool(tool);
    }
    QWidget* mainWindow() const override { return main; }
    void DoEvents() override { ++turns; }

    QStringList tools;
    std::function<void(const QString&)> onTool;
    // Not owned. It stays null unless a test sets it, and a widget put here has to outlive the
    // console opened over it.
    QWidget* main = nullptr;
    int turns = 0;
};

// Each test fills the sheet slots with sheets(), optionally writes keys with store(), and only
// then calls open(), because the console reads both while it loads. The tests look at the result
// through the console's controls, the ini file and the commands noted in host_.
class NavigationConsoleTest : public PageTest
{
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        // A failed assertion leaves SetUp at once, so the run state and the layer table below are
        // set only once the skin is in place.
        ASSERT_TRUE(installBuiltDefaultSkin(binDir()));
        gl().glProjectFile = path("projects/Villa.cvp");
        gl().glRunMode = true; // the console lives in run mode
        gl().glBackToDesign = false;
        LoadresStringsGen(); // the layer table, as the main window's load fills it
    }
    void TearDown() override
    {
        // The console goes while its sheets and the page environment still exist. The deferred
        // deletions are then carried out by hand, since no event loop runs here to do it, and the
        // base class clears up last.
        console.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        PageTest::TearDown();
    }
    // Puts the sheets into slots 1, 2, 3 and so on, in the order of the names, and makes the first
    // one current. Tests count on this order: grid row r shows the sheet of slot r + 1.
    void sheets(const QStringList& names)
    {
        int slot = 0;
        for (const QString& n : names)
            newSheet(++slot, n);
        gl().glCurrentSheet = 1;
    }
    // Loads a console without showing it. A second call builds the new console, destroys the old
    // one on assignment and loads the new one after that, so a reference kept from an earlier call
    // is dead afterwards.
    frmTelecomando& open()
    {
        console = std::make_unique<frmTelecomando>(host_);
        console->Load();
        return *console;
    }
    QString ini() const { return gl().glCacheFolder + "/Villa.ini"; }
    // An absent key and a key with an empty value both read as an empty string; a test that must
    // tell them apart asks hasKey().
    QString stored(const char* section, const QString& key) const
    {
        return IniFile(ini()).readString(section, key);
    }
    void store(const char* section, const QString& key, const QString& value)
    {
        IniFile(ini()).writeString(section, key, value);
    }
    // Runs the button's handler before it returns. Qt ignores click() on a disabled button, so a
    // click may properly do nothing. The assertion leaves only this helper, and the calling test
    // goes on.
    static void click(QWidget* window, int objectId, int element = 0)
    {
        // Element 0 is used for controls that stand alone; the quick page buttons are elements 1
        // to 3.
        auto* b = qobject_cast<QAbstractButton*>(FindSkinControl(window, objectId, element));
        ASSERT_TRUE(b) << objectId;
        b->click();
    }
    QStringList captions() const
    {
        QStringList out;
        for (int n = 1; n <= 3; ++n)
            out << console->quickButton(n)->caption();
        return out;
    }
    // The tag holds the full name of the sheet bound to the button, while the caption may be a
    // shortened form of it, so bindings are compared by tag.
    QStringList tags() const
    {
        QStringList out;
        for (int n = 1; n <= 3; ++n)
            out << console->quickButton(n)->tag();
        return out;
    }

    // Declared before console, so it is destroyed after it: members go in reverse order.
    FakeNavigationHost host_;
    std::unique_ptr<frmTelecomando> console;
};

} // namespace

TEST_F(NavigationConsoleTest, CaptionsAreShortenedFromTheEndUntilTheyFitTheButton)
{
    sheets({"Ground floor"});
    frmTelecomando& c = open();
    SMButton button;
    button.setFont(QFont("DejaVu Sans", 8, QFont::Bold));
    const QFontMetrics fm(button.font());
    const QString longName = "Living room and kitchen";
    const struct
    {
        // The caption asked for. Of the two flags below, whole means it comes back unchanged and
        // empty means nothing comes back; an empty text is both.
        QString text;
        int width; // pixels
        bool whole, empty;
    } cases[] = {
        {longName, fm.horizontalAdvance(longName) + 10, true,
         false}, // exactly fits: 150 twips spare
        {longName, fm.horizontalAdvance(longName) + 9, false, false}, // one pixel short
        {longName, 60, false, false},
        {longName, 9, false, true}, // narrower than 150 twips: nothing fits
        {"", 80, true, true},
    };
    // The button keeps 10 pixels free, which is 150 twips at 15 twips to the pixel. At a width of
    // 60 the caption may therefore take 50 pixels, and at a width of 9 there is less than no room,
    // so the result is empty.
    for (const auto& k : cases) {
        button.resize(k.width, 26);
        const QString s = c.SetCaption4Cmd(k.text, &button);
        EXPECT_TRUE(k.text.startsWith(s)) << k.width;
        EXPECT_EQ(s == k.text, k.whole) << k.width;
        EXPECT_EQ(s.isEmpty(), k.empty) << k.width;
        if (!s.isEmpty()) {
            EXPECT_LE(fm.horizontalAdvance(s), k.width - 10) << k.width;
        }
        // The longest such start: one more character would not fit.
        if (s.size() < k.text.size()) {
            EXPECT_GT(fm.horizontalAdvance(k.text.left(s.size() + 1)), k.width - 10) << k.width;
        }
    }
}

// Stored names are matched first, without regard to case, and only then do the buttons left over
// take free sheets in slot order. In "sheet gone", Cellar matches nothing and buttons 2 and 3 hold
// Hall and Attic, so button 1 gets Kitchen, the first sheet not yet bound.
TEST_F(NavigationConsoleTest, QuickPageButtonsKeepTheirSheetsAndFallBackToTheFirstFreeOnes)
{
    const struct
    {
        const char* name;
        QStringList sheets;
        QStringList file; // PULSANTE1..3 before the load; "-" none
        QStringList bound;
        QStringList fileAfter;
    } cases[] = {
        {"no file",
         {"Hall", "Kitchen", "Garage", "Attic"},
         {"-", "-", "-"},
         {"Hall", "Kitchen", "Garage"},
         {"Hall", "Kitchen", "Garage"}},
        {"stored, other case",
         {"Hall", "Kitchen", "Garage", "Attic"},
         {"ATTIC", "-", "hall"},
         {"Attic", "Kitchen", "Hall"},
         {"Attic", "Kitchen", "Hall"}},
        {"sheet gone",
         {"Hall", "Kitchen", "Garage", "Attic"},
         {"Cellar", "Hall", "Attic"},
         {"Kitchen", "Hall", "Attic"},
         {"Kitchen", "Hall", "Attic"}},
        {"two sheets",
         {"Hall", "Kitchen"},
         {"-", "-", "Cellar"},
         {"Hall", "Kitchen", ""},
         {"Hall", "Kitchen", "Cellar"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // Loading writes the bindings back, so keys left by the case before would otherwise decide
        // this one.
        QFile::remove(ini());
        for (int n = 1; n <= 3; ++n)
            if (k.file[n - 1] != "-")
                store("LIVELLI", QString("PULSANTE%1").arg(n), k.file[n - 1]);
        sheets(k.sheets);
        frmTelecomando& c = open();
        EXPECT_EQ(tags(), k.bound);
        EXPECT_EQ(captions(), k.bound); // short names fit their buttons
        for (int n = 1; n <= 3; ++n) {
            // isEnabledTo() asks about the button's own state up to the console. A button left
            // without a sheet is disabled.
            EXPECT_EQ(c.quickButton(n)->isEnabledTo(&c), !k.bound[n - 1].isEmpty()) << n;
            // The key is read in small letters though it was stored in capitals, as key names
            // ignore case. A matched name is written back in the sheet's own spelling (ATTIC
            // becomes Attic), but a key whose button finds no sheet keeps its old value, as Cellar
            // does in "two sheets".
            EXPECT_EQ(stored("LIVELLI", QString("pulsante%1").arg(n)), k.fileAfter[n - 1]) << n;
        }
        // The console goes before the sheets its buttons are bound to, and the slots are then
        // emptied for the next case.
        console.reset();
        for (int slot = 1; slot < gl().glSheets.size(); ++slot)
            delete gl().glSheets[slot].data();
    }
}

TEST_F(NavigationConsoleTest, QuickPageButtonShowsItsSheetAndKeepsNumberedNames)
{
    sheets({"Hall", "12", "Garage"});
    frmTelecomando& c = open();
    // A sheet named with a number keeps its name on the button.
    EXPECT_EQ(captions(), QStringList({"Hall", "12", "Garage"}));
    EXPECT_EQ(c.control(frmTelecomando::SheetToggle)->property("Caption").toString(), "Layer x");
    EXPECT_EQ(c.control(frmTelecomando::FilterToggle)->property("Caption").toString(), "Filters");

    click(&c, frmTelecomando::QuickPageButton, 3);
    EXPECT_EQ(gl().glCurrentSheet, 3);
    click(&c, frmTelecomando::QuickPageButton, 2);
    EXPECT_EQ(gl().glCurrentSheet, 2);
    EXPECT_TRUE(c.isEnabled());
    // Changing the sheet is the console's own work and sends no command to the host.
    EXPECT_TRUE(host_.tools.isEmpty());
}

TEST_F(NavigationConsoleTest, PositionIsKeptInSectionGeneraleWithTheLeftKeyInSmallLetters)
{
    sheets({"Hall"});
    QWidget main;
    main.setGeometry(100, 60, 800, 600);
    host_.main = &main;
    // Nothing stored: at the main window's left edge, centred on its height.
    {
        frmTelecomando& c = open();
        const QRect m = main.frameGeometry();
        EXPECT_EQ(c.x(), m.x());
        // One pixel of tolerance covers the rounding when the height difference is odd.
        EXPECT_NEAR(c.y(), m.y() + (m.height() - c.height()) / 2, 1);
        // Positions are stored in twips, 15 to the pixel. Loading writes the left value back at
        // once, while the top value is written only by Unload, so it is still missing here.
        EXPECT_EQ(stored("GENERALE", "left"), QString::number(c.x() * 15));
        EXPECT_TRUE(stored("GENERALE", "TOP").isEmpty());
        c.move(40, 70);
        c.Unload();
        // 70 pixels times 15 gives 1050, and 40 times 15 gives 600.
        EXPECT_EQ(stored("GENERALE", "TOP"), "1050");
        EXPECT_EQ(stored("GENERALE", "LEFT"), "600"); // written as "left"
    }
    EXPECT_EQ(open().pos(), QPoint(40, 70));

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const struct
    {
        const char* top;
        const char* left;
        // Expected pixels after the stored twips are divided by 15 and kept on the screen. "-45"
        // would be -3 and becomes 0, "30" gives 2, and "abc" is no number and counts as 0. 999999
        // lies far outside, so the console ends flush with the right and bottom edges.
        int x, y; // -2: the screen's far edge
    } cases[] = {{"-50", "-45", 0, 0}, {"999999", "999999", -2, -2}, {"abc", "30", 2, 0}};
    for (const auto& k : cases) {
        QFile::remove(ini());
        store("GENERALE", "TOP", k.top);
        store("GENERALE", "LEFT", k.left);
        frmTelecomando& c = open();
        const int x = k.x == -2 ? screen.width() - c.width() : k.x;
        const int y = k.y == -2 ? screen.height() - c.height() : k.y;
        EXPECT_EQ(c.pos(), QPoint(x, y)) << k.top;
        // The corrected left value replaces the stored one during the load, so a value off the
        // screen does not stay in the file.
        EXPECT_EQ(stored("GENERALE", "left"), QString::number(x * 15)) << k.top;
    }
    console.reset(); // before its owner window goes
}

TEST_F(NavigationConsoleTest, SideWindowsOpenOneAtATimeBesideTheConsoleAndFollowIt)
{
    sheets({"Hall", "Kitchen"});
    frmTelecomando& c = open();
    c.move(100, 100);
    QWidget* sheetToggle = c.control(frmTelecomando::SheetToggle);
    QWidget* filterToggle = c.control(frmTelecomando::FilterToggle);
    ASSERT_TRUE(sheetToggle && filterToggle);

    click(&c, frmTelecomando::SheetToggle);
    // A guarded pointer, which turns null when the window is really deleted; the checks below
    // depend on that.
    QPointer<frmLivelli> s = c.sheetList();
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->isVisible());
    // The window touches the console's right edge and is level with the button that opened it.
    EXPECT_EQ(s->pos(), QPoint(100 + c.width(), 100 + sheetToggle->y()));
    EXPECT_EQ(s->titleLabel()->property("Caption").toString(), "Levels");

    // The filter window takes its place.
    click(&c, frmTelecomando::FilterToggle);
    // The replaced window is deleted later, not inside the click, so the pending deletion has to
    // be carried out before the pointer can be checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(s.isNull());
    QPointer<frmFiltri> f = c.filterWindow();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->pos(), QPoint(100 + c.width(), 100 + filterToggle->y()));
    EXPECT_EQ(f->titleLabel()->property("Caption").toString(), "Filters");

    // It follows a drag of the console.
    c.dragPress(1, {0, 0});
    // Moves the console by (10, 20), from (100, 100) to (110, 120); the side window has to make
    // the same step.
    c.dragMove({10, 20});
    c.dragRelease();
    EXPECT_EQ(f->pos(), QPoint(110 + c.width(), 120 + filterToggle->y()));

    // The toggle closes it again.
    click(&c, frmTelecomando::FilterToggle);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.isNull());
    EXPECT_EQ(c.filterWindow(), nullptr);
    EXPECT_EQ(c.sheetList(), nullptr);

    // Near the screen's right edge the window opens on the console's left.
    const int screenWidth = QGuiApplication::primaryScreen()->geometry().width();
    // Leaves 20 pixels to the right of the console, too few for the side window.
    c.move(screenWidth - c.width() - 20, 50);
    click(&c, frmTelecomando::SheetToggle);
    ASSERT_TRUE(c.sheetList());
    EXPECT_EQ(c.sheetList()->pos(), QPoint(c.x() - c.sheetList()->width(), 50 + sheetToggle->y()));

    // Closing the console closes it too.
    s = c.sheetList();
    click(&c, frmTelecomando::CloseButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(s.isNull());
    // Closing unloads and hides the console but does not delete it. The fixture still owns the
    // object, so it can be questioned here.
    EXPECT_TRUE(c.isUnloaded());
    EXPECT_FALSE(c.isVisible());
}

TEST_F(NavigationConsoleTest, SheetListKeepsAtMostThreeTicksAndRebindsTheQuickButtons)
{
    sheets({"Hall", "Kitchen", "Garage", "Attic", "Cellar"});
    frmTelecomando& c = open();
    click(&c, frmTelecomando::SheetToggle);
    frmLivelli* s = c.sheetList();
    ASSERT_TRUE(s);
    FlexGrid* g = s->listGrid();
    ASSERT_TRUE(g);
    // Lists the names whose tick cell shows the checked picture. Copies of one pixmap share a
    // cache key, so comparing keys is enough. The lambda holds s and g by reference and so follows
    // them when they are pointed at a reopened window further down.
    auto ticked = [&] {
        QStringList out;
        for (int r = 0; r < g->Rows(); ++r) {
            const QVariant p = g->cell(FlexGrid::CellPicture, r, 1);
            if (!g->isRowHidden(r) &&
                p.value<QPixmap>().cacheKey() == s->skinImage("imgchecked")->Picture().cacheKey())
                out << g->TextMatrix(r, 0);
        }
        return out;
    };
    // One row per sheet, the rest hidden; the ticks are the bound sheets.
    EXPECT_EQ(g->TextMatrix(4, 0), "Cellar");
    EXPECT_EQ(g->RowData(4).toString(), "Cellar");
    EXPECT_TRUE(g->isRowHidden(5));
    EXPECT_EQ(ticked(), QStringList({"Hall", "Kitchen", "Garage"}));
    EXPECT_FALSE(s->control(15)->isVisibleTo(s)); // every row fits

    // A fourth tick drops the topmost other one; the buttons follow the rows.
    s->gridClick(4, 1);
    EXPECT_EQ(ticked(), QStringList({"Kitchen", "Garage", "Cellar"}));
    EXPECT_EQ(tags(), QStringList({"Kitchen", "Garage", "Cellar"}));
    EXPECT_EQ(stored("LIVELLI", "PULSANTE1"), "Kitchen");
    EXPECT_EQ(stored("LIVELLI", "PULSANTE3"), "Cellar");
    s->gridClick(0, 1);
    // Kitchen was the topmost tick apart from the row just clicked, so it is the one that went.
    EXPECT_EQ(ticked(), QStringList({"Hall", "Garage", "Cellar"}));

    // Unticking leaves the last button empty and disabled, its key emptied.
    s->gridClick(2, 1);
    // The ticked rows fill the buttons from the first on without gaps: with Garage gone, Cellar
    // moves up from button 3 to button 2.
    EXPECT_EQ(tags(), QStringList({"Hall", "Cellar", ""}));
    EXPECT_EQ(captions(), QStringList({"Hall", "Cellar", ""}));
    EXPECT_FALSE(c.quickButton(3)->isEnabledTo(&c));
    // The key has to exist with an empty value; reading it alone would not tell this from a
    // missing key.
    EXPECT_TRUE(IniFile(ini()).hasKey("LIVELLI", "PULSANTE3"));
    EXPECT_EQ(stored("LIVELLI", "PULSANTE3"), "");

    // A click on a name shows that sheet.
    s->gridClick(3, 0);
    // Row 3 is slot 4. A click in the name column leaves the ticks alone, as the next line checks.
    EXPECT_EQ(gl().glCurrentSheet, 4);
    EXPECT_EQ(ticked(), QStringList({"Hall", "Cellar"}));

    // The next opening shows the ticks as stored.
    click(&c, frmTelecomando::SheetToggle);
    // The first click closed the list and this one opens a new window, so s and g must be fetched
    // again before they are used.
    click(&c, frmTelecomando::SheetToggle);
    ASSERT_TRUE(c.sheetList());
    s = c.sheetList();
    g = s->listGrid();
    // The third place stays empty although unticked sheets are free: reopening the list does not
    // fill it up.
    EXPECT_EQ(ticked(), QStringList({"Hall", "Cellar"}));
}

TEST_F(NavigationConsoleTest, SheetListShowsOnlyAsManySheetsAsItHasRows)
{
    QStringList names;
    for (int i = 1; i <= 12; ++i)
        names << QString("Sheet %1").arg(i);
    sheets(names);
    frmTelecomando& c = open();
    click(&c, frmTelecomando::SheetToggle);
    frmLivelli* s = c.sheetList();
    FlexGrid* g = s->listGrid();
    ASSERT_EQ(g->Rows(), 10);
    // The grid has ten rows for twelve sheets, so the last two sheets do not appear in it.
    EXPECT_EQ(g->TextMatrix(9, 0), "Sheet 10");
    for (int r = 0; r < g->Rows(); ++r)
        EXPECT_FALSE(g->isRowHidden(r));
    // Its ten rows are all in view: nothing more can scroll into view.
    EXPECT_FALSE(s->control(15)->isVisibleTo(s));
    EXPECT_FALSE(s->control(16)->isVisibleTo(s));
}

TEST_F(NavigationConsoleTest, FilterTicksSwitchTheLayersOfEverySheet)
{
    sheets({"Hall", "Kitchen"});
    for (LayerRecord& l : gl().valueLists.glLayerTable)
        l.Visible = true;
    // One element per layer on each sheet.
    QVector<SheetControl*> elements;
    for (int slot : {1, 2})
        for (int layer = 0; layer < 7; ++layer) {
            SheetControl* e = SheetAt(slot)->Load("AttLuciW", layer + 1);
            ASSERT_TRUE(e);
            // Gives the element its layer number, which layer() returns in the checks below. Each
            // of the two sheets gets one element for every layer from 0 to 6, fourteen in all.
            qobject_cast<WidgetControl*>(e)->setWhatsThisHelpID(layer);
            e->setVisible(true);
            elements << e;
        }
    frmTelecomando& c = open();
    click(&c, frmTelecomando::FilterToggle);
    frmFiltri* f = c.filterWindow();
    ASSERT_TRUE(f);
    FlexGrid* g = f->listGrid();
    ASSERT_TRUE(g);
    // The row number is the layer's index in glLayerTable, so row 2 stands for entry 2. Seven
    // layers fill rows 0 to 6.
    EXPECT_EQ(g->TextMatrix(2, 0), "Burglar alarm");
    EXPECT_EQ(g->TextMatrix(6, 0), "Sound system");
    EXPECT_TRUE(g->isRowHidden(7));
    EXPECT_FALSE(f->control(16)->isVisibleTo(f));

    f->gridClick(2, 1);
    EXPECT_FALSE(gl().valueLists.glLayerTable[2].Visible);
    // One click reaches the elements of both sheets, not just those of the current one.
    for (SheetControl* e : elements)
        EXPECT_EQ(e->Visible(), e->layer() != 2);

    // A click on a label changes no flag but applies them again.
    elements[0]->setVisible(false);
    // The element was hidden by hand while its layer flag stayed on. Applying the flags again
    // brings it back, so the flags win over a state set on the element itself.
    f->gridClick(0, 0);
    EXPECT_TRUE(gl().valueLists.glLayerTable[0].Visible);
    EXPECT_TRUE(elements[0]->Visible());

    // Reopened, the window shows the flags as they are; a tick turns it back on.
    click(&c, frmTelecomando::FilterToggle);
    click(&c, frmTelecomando::FilterToggle);
    f = c.filterWindow();
    g = f->listGrid();
    const qint64 unchecked = f->skinImage("imgunchecked")->Picture().cacheKey();
    EXPECT_EQ(g->cell(FlexGrid::CellPicture, 2, 1).value<QPixmap>().cacheKey(), unchecked);
    f->gridClick(2, 1);
    EXPECT_TRUE(gl().valueLists.glLayerTable[2].Visible);
    for (SheetControl* e : elements)
        EXPECT_TRUE(e->Visible());
}

TEST_F(NavigationConsoleTest, CommandsGoThroughTheDispatcherAndSurviveTheStopClosingTheConsole)
{
    sheets({"Hall"});
    frmTelecomando& c = open();
    // Clicks one button with monitoring on or off and returns a copy of the commands sent. It goes
    // through console.get() and reads the result from the host, so it still works when the click
    // destroys the console.
    auto run = [&](int objectId, bool monitoring) {
        host_.tools.clear();
        gl().glRunMode = monitoring;
        click(console.get(), objectId);
        return host_.tools;
    };
    // Each command only in its state.
    EXPECT_EQ(run(frmTelecomando::RunButton, false), QStringList({"btRun"}));
    EXPECT_TRUE(run(frmTelecomando::RunButton, true).isEmpty());
    EXPECT_TRUE(run(frmTelecomando::StopButton, false).isEmpty());
    EXPECT_TRUE(run(frmTelecomando::UpdateButton, false).isEmpty());
    EXPECT_EQ(run(frmTelecomando::HomeButton, true), QStringList({"btHome"}));
    EXPECT_EQ(run(frmTelecomando::HomeButton, false), QStringList({"btHome"}));
    // The stop button is off while the update runs.
    bool stopEnabled = true;
    // Looks at the console from inside the command: it is disabled as a whole while the command
    // runs and has to be enabled again once the command has returned.
    host_.onTool = [&](const QString&) {
        stopEnabled = c.control(frmTelecomando::StopButton)->isEnabled();
        EXPECT_FALSE(c.isEnabled());
    };
    EXPECT_EQ(run(frmTelecomando::UpdateButton, true), QStringList({"btUpdZBL"}));
    // The flag started as true, so this also shows that the hook ran.
    EXPECT_FALSE(stopEnabled);
    EXPECT_TRUE(c.control(frmTelecomando::StopButton)->isEnabled());
    EXPECT_TRUE(c.isEnabled());

    // A suspended monitoring keeps the console, enabled.
    host_.onTool = [&](const QString&) {
        // Not monitoring and not going back to design is what marks a mere suspension.
        gl().glRunMode = false;
        gl().glBackToDesign = false;
    };
    EXPECT_EQ(run(frmTelecomando::StopButton, true), QStringList({"btStop"}));
    EXPECT_TRUE(c.isEnabled());
    EXPECT_FALSE(c.isUnloaded());

    // Back to design the stop takes the console away while its click runs.
    host_.onTool = [&](const QString&) {
        gl().glRunMode = false;
        gl().glBackToDesign = true;
        // Unload comes first because it stores the position, which is checked at the end. After
        // the reset the console's click handler is still on the stack, so once ab_ToolClick
        // returns it must not use the console without knowing that it still exists. The reference
        // c is dead from here on.
        console->Unload();
        console.reset();
    };
    EXPECT_EQ(run(frmTelecomando::StopButton, true), QStringList({"btStop"}));
    EXPECT_EQ(console, nullptr);
    EXPECT_EQ(stored("GENERALE", "TOP").isEmpty(), false);
}

// The console with its sheet list and, beside it, its filter window, drawn
// into one PNG. With CUSTOVAR_SCREENSHOT_DIR set (run under xvfb-run with
// QT_QPA_PLATFORM=xcb) the picture is kept there.
TEST_F(NavigationConsoleTest, NavigationWindowsScreenshot)
{
    sheets({"Ground floor", "First floor", "Garden and swimming pool", "Garage"});
    for (LayerRecord& l : gl().valueLists.glLayerTable)
        l.Visible = true;
    // One layer is switched off so that the picture shows an unticked row as well.
    gl().valueLists.glLayerTable[3].Visible = false;
    frmTelecomando& c = open();
    c.move(10, 10);
    c.show();
    click(&c, frmTelecomando::SheetToggle);
    ASSERT_TRUE(c.sheetList());
    // Taken now, because opening the filter window closes the sheet list.
    QImage sheetShot = c.sheetList()->grab().toImage();
    const QPoint sheetAt = c.sheetList()->pos();
    click(&c, frmTelecomando::FilterToggle);
    ASSERT_TRUE(c.filterWindow());
    // Moved aside, since the filter window opens at the console's edge, where the picture already
    // has the sheet list.
    c.filterWindow()->move(sheetAt.x() + c.filterWindow()->width() + 10, sheetAt.y());

    QImage shot(sheetAt.x() + 2 * c.filterWindow()->width() + 30, sheetAt.y() + 320,
                QImage::Format_RGB32);
    shot.fill(QColor(0x8a, 0x97, 0xa6));
    QPainter painter(&shot);
    painter.drawImage(c.pos(), c.grab().toImage());
    painter.drawImage(sheetAt, sheetShot);
    painter.drawImage(c.filterWindow()->pos(), c.filterWindow()->grab().toImage());
    // The painter has to let go of the image before it is saved.
    painter.end();
    const QString dir = qEnvironmentVariable("CUSTOVAR_SCREENSHOT_DIR");
    // Without the variable the windows are still opened and drawn, but no file is written.
    if (!dir.isEmpty()) {
        QDir().mkpath(dir);
        EXPECT_TRUE(shot.save(dir + "/navigation_windows.png"));
    }
}
