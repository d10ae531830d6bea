/*
 * Checks frmStatus, which lists each gateway in a row with its update step and progress and counts
 * the gateways by state. Tests fill the global registry through gateway() and apply(), open the
 * window and call Timer1_Timer() by hand, since that tick carries the counters into the grid and
 * the labels. The window's position goes through an ini file named after the project, so
 * successive windows in one test see what the previous one stored.
 */
#include "app/AppState.h"
#include "app/Texts.h"
#include "buslink/WebServer.h"
#include "consoles/frmStatus.h"
#include "platform/FlexGrid.h"
#include "platform/IniFile.h"
#include "tests/common/TestEnv.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>

namespace {

// Colours hold red in the lowest byte and green in the middle one, the reverse of QRgb.
constexpr quint32 kRed = 0x0000FF;
constexpr quint32 kGreen = 0x00BB00;

// The cases fill this by position, so a change in field order silently changes their meaning.
struct Counters
{
    bool online;
    int total, sysStep, sent, answered, objects, object;
    QString system;
};

// Sets every counter the cases vary, so nothing of an earlier state is left when a test applies a
// second one to the same gateway.
void apply(WebServer& w, const Counters& c)
{
    w.IsOnLine = c.online;
    w.TotalSys2UPD = c.total;
    w.SysStepUPD = c.sysStep;
    w.CounterStepUPD = c.sent;
    w.FrameStepUPD = c.answered;
    w.Obj4Step = c.objects;
    w.CurObjStep = c.object;
    w.CurSysUPDstr = c.system;
}

} // namespace

class StatusWindow : public TestHome
{
protected:
    // The English pack is loaded because the tests compare literal English texts. The project
    // file's base name, Villa, is also the name of the ini file that iniPath() reads.
    void SetUp() override
    {
        TestHome::SetUp();
        startProgramCore();
        loadEnglishPack();
        gl().glWebServers = std::make_shared<WebServers>();
        gl().glProjectFile = path(QStringLiteral("projects/Villa.cvp"));
    }
    // The window goes before the home it works in. If it already deleted itself after a close, the
    // pointer is null and the delete does nothing.
    void TearDown() override
    {
        delete m_window.data();
        TestHome::TearDown();
    }
    // A nonzero system address also switches the address mode, so such a gateway is described by
    // its code and not by its IP. A test may keep the returned reference while adding further
    // gateways.
    WebServer& gateway(const QString& ip, const QString& label = {}, int systemAddress = 0)
    {
        WebServer& w = gl().glWebServers->Add();
        w.IP = ip;
        w.Etichetta = label;
        w.AddressMode = systemAddress ? 1 : 0;
        w.SystemAddress = systemAddress;
        return w;
    }
    // The returned pointer is good only until the window is closed and its deferred deletion runs;
    // m_window then turns null.
    frmStatus* open()
    {
        m_window = new frmStatus(nullptr);
        m_window->Load();
        return m_window;
    }
    QString iniPath() const { return gl().glCacheFolder + QStringLiteral("/Villa.ini"); }
    static QString cell(frmStatus* s, int r, int c) { return s->flex()->TextMatrix(r, c); }
    static QVariant format(frmStatus* s, int property, int r, int c)
    {
        return s->flex()->cell(property, r, c);
    }

    QPointer<frmStatus> m_window;
};

TEST_F(StatusWindow, LoadLaysOutTheHeaderAndAnEmptyRegistryCountsZero)
{
    frmStatus* s = open();
    EXPECT_EQ(s->windowTitle(), "Status request");
    EXPECT_TRUE(s->Timer1().isActive());
    EXPECT_EQ(s->Timer1().interval(), 500);
    FlexGrid* g = s->flex();
    EXPECT_EQ(g->Rows(), 1);
    EXPECT_EQ(g->Cols(), 3);
    EXPECT_EQ(g->FixedRows(), 1);
    EXPECT_EQ(cell(s, 0, 0), "Plant");
    EXPECT_EQ(cell(s, 0, 1), "Step");
    EXPECT_EQ(cell(s, 0, 2), "Progress");
    EXPECT_TRUE(format(s, FlexGrid::CellFontBold, 0, 2).toBool());
    // At 15 twips per pixel, 3500 gives 233 whole pixels, and 233 * 15 = 3495.
    EXPECT_EQ(g->ColWidthTwips(0), 3495); // 3500 twips in whole pixels
    EXPECT_EQ(g->x(), 0);
    EXPECT_EQ(g->y(), 0);
    // The grid and Picture1 together fill the height of the window exactly.
    EXPECT_EQ(g->height() + s->findChild<QWidget*>("Picture1")->height(), s->height());

    s->Timer1_Timer();
    EXPECT_EQ(g->Rows(), 1);
    EXPECT_EQ(s->lblServerKO()->text(), "Not available 0/0");
    EXPECT_EQ(s->lblServerWait()->text(), "Updating 0/0");
    EXPECT_EQ(s->lblServerOK()->text(), "Updated 0/0");

    // Without any registry the window shows the same.
    gl().glWebServers.reset();
    s->Timer1_Timer();
    EXPECT_EQ(s->lblServerOK()->text(), "Updated 0/0");
}

TEST_F(StatusWindow, DescribesEachGatewayByLabelAndAddress)
{
    struct Case
    {
        const char *ip, *label;
        int systemAddress;
        const char* expected;
    } cases[] = {
        {"10.0.0.5", "Hall", 0, "Gateway Hall IP:10.0.0.5"},
        {"10.0.0.6", "10.0.0.6", 0, "Gateway IP:10.0.0.6"},
        {"10.0.0.7", "", 0, "Gateway IP:10.0.0.7"},
        {"10.0.0.8", "Attic", 12, "Gateway Attic Univocal code:12"},
        {"", "", 12, "Gateway Univocal code:12"},
        // A label that already names the gateway does not say it twice.
        {"10.0.0.9", "Gateway", 0, "Gateway IP:10.0.0.9"},
        {"10.0.0.10", "gateway hall", 0, "gateway hall IP:10.0.0.10"},
        {"10.0.0.11", "Gateways", 0, "Gateway Gateways IP:10.0.0.11"},
    };
    // Expected texts follow three rules. A label equal to the IP is dropped, a nonzero system
    // address replaces the IP, and the word "Gateway" is put in front unless the label already
    // starts with it as a whole word in any letter case. So "gateway hall" stays as it is, while
    // "Gateways" gets the prefix.
    for (const Case& k : cases)
        gateway(k.ip, k.label, k.systemAddress);
    frmStatus* s = open();
    s->Timer1_Timer();
    ASSERT_EQ(s->flex()->Rows(), 1 + int(std::size(cases)));
    // Row 0 is the header, so case i is in row i + 1.
    for (int i = 0; i < int(std::size(cases)); ++i)
        EXPECT_EQ(cell(s, i + 1, 0), cases[i].expected) << i;
}

TEST_F(StatusWindow, ShowsEachStateWithItsCountsAndFormats)
{
    const QString automation = GetResString(1860);
    struct Case
    {
        Counters counters;
        const char *step, *progress;
        quint32 colour;
        bool italic;
    } cases[] = {
        // Offline, whatever its counters say.
        {{false, 5, 5, 3, 3, 0, 0, {}}, "-", "Connecting…", kRed, true},
        // Online but its counters were just reset.
        {{true, -1, 0, 0, 0, 0, 0, {}}, "-", "Connecting…", kRed, true},
        // Systems just counted: step 0, no name yet.
        {{true, 5, 0, 0, 0, 0, 0, {}}, "0/5 ", "0/0", 0, false},
        {{true, 5, 2, 4, 3, 20, 7, automation}, "2/5 Automation", "7/20", 0, false},
        // A step past its total shows the total.
        {{true, 5, 6, 4, 3, 20, 21, automation}, "5/5 Automation", "20/20", 0, false},
        // The last system, its last request still unanswered.
        {{true, 5, 5, 4, 3, 20, 20, automation}, "5/5 Automation", "20/20", 0, false},
        {{true, 5, 5, 4, 4, 20, 20, automation}, "-", "Updated", kGreen, false},
    };
    // All seven share one address yet get a row each, so rows stand for registry entries. Offline
    // or a total of -1 means connecting. Updated needs the last step reached and as many answers
    // as requests: at step 5/5, 4 sent and 3 answered is still updating, 4 and 4 is done. A step
    // of 6 out of 5 is shown as 5/5.
    for (const Case& k : cases)
        apply(gateway(QStringLiteral("10.0.0.1")), k.counters);
    frmStatus* s = open();
    s->Timer1_Timer();
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& k = cases[i];
        const int r = i + 1;
        EXPECT_EQ(cell(s, r, 1), k.step) << i;
        EXPECT_EQ(cell(s, r, 2), QString::fromUtf8(k.progress)) << i;
        EXPECT_EQ(format(s, FlexGrid::CellForeColor, r, 2).toUInt(), k.colour) << i;
        EXPECT_TRUE(format(s, FlexGrid::CellFontBold, r, 1).toBool()) << i;
        EXPECT_EQ(format(s, FlexGrid::CellFontItalic, r, 2).toBool(), k.italic) << i;
    }
    // The three counts add up to the total: 2 + 4 + 1 = 7.
    EXPECT_EQ(s->lblServerKO()->text(), "Not available 2/7");
    EXPECT_EQ(s->lblServerWait()->text(), "Updating 4/7");
    EXPECT_EQ(s->lblServerOK()->text(), "Updated 1/7");
}

TEST_F(StatusWindow, RowsAreWrittenOnceAndFollowTheirGateway)
{
    WebServer& a = gateway(QStringLiteral("10.0.0.5"), QStringLiteral("Hall"));
    // The total of -1 makes the row connecting, which sets the italic that the later check finds
    // still there.
    apply(a, {true, -1, 0, 0, 0, 0, 0, {}});
    frmStatus* s = open();
    s->Timer1_Timer();
    EXPECT_EQ(format(s, FlexGrid::CellFontItalic, 1, 2).toBool(), true);

    // Its label changes and it starts updating: the description stays,
    // column 2 turns black but keeps the italic of before.
    a.Etichetta = QStringLiteral("Kitchen");
    apply(a, {true, 3, 1, 2, 1, 10, 4, QStringLiteral("Lighting")});
    // A gateway added later gets a row at the end.
    gateway(QStringLiteral("10.0.0.9"));
    s->Timer1_Timer();
    ASSERT_EQ(s->flex()->Rows(), 3);
    EXPECT_EQ(cell(s, 1, 0), "Gateway Hall IP:10.0.0.5");
    EXPECT_EQ(cell(s, 1, 1), "1/3 Lighting");
    EXPECT_EQ(format(s, FlexGrid::CellForeColor, 1, 2).toUInt(), 0u);
    EXPECT_TRUE(format(s, FlexGrid::CellFontItalic, 1, 2).toBool());
    EXPECT_EQ(cell(s, 2, 0), "Gateway IP:10.0.0.9");
    EXPECT_EQ(s->lblServerKO()->text(), "Not available 1/2");
    EXPECT_EQ(s->lblServerWait()->text(), "Updating 1/2");

    // A new state update takes the row back to not available.
    a.ResetCounterUPD();
    s->Timer1_Timer();
    EXPECT_EQ(cell(s, 1, 2), QString::fromUtf8("Connecting…"));

    // A new load starts with the header row only.
    s->close();
    // Both gateways are still registered; their rows come with the first tick, not with the load.
    EXPECT_EQ(open()->flex()->Rows(), 1);
}

TEST_F(StatusWindow, KeepsItsPositionPerProjectInsideTheScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Without a stored position it has no place of its own until it shows.
    QPoint created;
    {
        frmStatus* s = open();
        // Without WA_Moved Qt leaves the placing to the window system.
        EXPECT_FALSE(s->testAttribute(Qt::WA_Moved));
        created = s->pos();
        s->close();
    }
    // Closing only schedules the deletion. No event loop runs here, so the deferred delete is sent
    // by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(m_window); // deleted on close
    {
        IniFile ini(iniPath());
        EXPECT_EQ(ini.readString("frmStatus", "TOP", {}, 255).toInt(), created.y() * 15);
    }
    // Stored values are twips, 15 to a pixel: LEFT 150 gives x 10 and TOP 300 gives y 20. Negative
    // values are pulled to 0, and "150abc" counts as 150. As no position can end up negative, -1
    // is free to mark the far edge.
    struct Case
    {
        const char *top, *left;
        int x, y; // pixels; -1 the right or bottom edge
    } cases[] = {
        {"-300", "150", 10, 0},
        {"300", "999999", -1, 20},
        {"150abc", "-15", 0, 10},
        {"999999", "30", 2, -1},
    };
    for (const Case& k : cases) {
        {
            IniFile ini(iniPath());
            ini.writeString("frmStatus", "TOP", k.top);
            ini.writeString("frmStatus", "LEFT", k.left);
        }
        frmStatus* s = open();
        // The far edge depends on the window's size, so it is worked out after opening: the
        // largest position that keeps the whole window on the screen.
        const int x = k.x == -1 ? screen.width() - s->width() : k.x;
        const int y = k.y == -1 ? screen.height() - s->height() : k.y;
        EXPECT_EQ(s->pos(), QPoint(x, y)) << k.top << " " << k.left;
        // Moving to (40, 60) must store LEFT 40 * 15 = 600 and TOP 60 * 15 = 900. The file is read
        // right after close(), before any deferred deletion, so the position has to be written by
        // the close itself.
        s->move(40, 60);
        s->close();
        IniFile ini(iniPath());
        EXPECT_EQ(ini.readString("frmStatus", "TOP", {}, 255), "900");
        EXPECT_EQ(ini.readString("frmStatus", "LEFT", {}, 255), "600");
    }
}
